/*
 * Prints the company item history for a typed range of categories. printTypedRange reads the boxes
 * and calls the lambda in print with the range, which goes on unchanged to
 * printCompanyItemHistory.
 */
#include "reports/form3_item_history_range.h"

#include "core/session.h"
#include "platform/program.h"
#include "reports/history_reports.h"
#include "reports/report_screens.h"

namespace reports {

void Form3ItemHistoryRange::build() {
    caption = "Company 24 Month Item History";
    width = 7680;
    height = 4080;

    buildRangeScreen(*this, {" Enter Category Range From:", "  Enter Category Range To:", "Start Printing",
                             " Be sure your printer is on line and paper is lined up correctly "});
    get("Check1").Click = [this] { print(); };
    get("Command4").Click = [this] {
        // Closing here also closes Form29, the screen this one is opened from. Form29 goes first,
        // while this form is still loaded.
        program().unload("Form29");
        Unload();
    };
    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("24mobycatrange-1093.htm"); };
}

void Form3ItemHistoryRange::print() {
    plat::Printer& pr = program().printer();
    // Only the title for the query is given, so the folder and focus settings that other range
    // screens name keep their defaults.
    printTypedRange(*this, pr, {"Category Range Query"}, [&](const TypedRange& r) {
        printCompanyItemHistory(pr, session(), HistoryMember::CompanyItemRange, r.from, r.to);
    });
}

} // namespace reports
