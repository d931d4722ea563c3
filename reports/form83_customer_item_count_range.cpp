/*
 * Prints one customer's item counts for a typed range of categories. The customer is not chosen
 * here: print() looks up the name in the session's CustomerKey on every run, so a change to that
 * key changes what the next run prints. Whether a run prints, refuses or fails, it ends by closing
 * the print job and emptying the boxes.
 */
#include "reports/form83_customer_item_count_range.h"

#include "core/session.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "reports/customer_sales.h"
#include "reports/history_reports.h"
#include "reports/report_screens.h"

namespace reports {

void Form83CustomerItemCountRange::build() {
    caption = "Customer Item Sales Count By Range";
    width = 7680;
    height = 4080;

    // Makes the boxes and buttons that get() fetches below, so it has to come first.
    buildRangeScreen(*this, {" Enter Category Range From:", " Enter Category Range To:", "Print Now",
                             "Be sure your printer is on line and paper is lined up correctly ", true});
    get("Check1").Click = [this] { print(); };
    get("Command4").Click = [this] {
        session().GoToDataFolder();
        program().unload("Form81");
        Unload();
    };
    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("custitemcntbyrng-1094.htm"); };
}

void Form83CustomerItemCountRange::print() {
    plat::Printer& pr = program().printer();
    core::Session& s = session();
    // Whatever the change did, the job ends (one that printed nothing sends
    // nothing) and both boxes are emptied.
    auto finish = [this, &pr] {
        pr.endDoc();
        for (const char* box : {"Text1", "Text2"}) get(box).text.clear();
    };
    try {
        s.GoToDataFolder();
        // The test is for no range, yet r stays in scope in the else branch, where it holds from
        // and to.
        if (const std::optional<TypedRange> r = typedRange(get("Text1").text, get("Text2").text); !r) {
            refuse(kRangeOutOfBounds, "Category Range Query");
        } else {
            s.ReadRunOptions();  // read, though the range is not bounded by it
            // A name that no customer has prints nothing and gives no message.
            if (const NamedCustomer c = customerNamed(s, s.CustomerKey.str())) {
                s.CurrentRecordNumber = static_cast<int16_t>(c.number);
                printCountSection(pr, s, kCountTitleRange, c.name, readCustomerHistory(s, c.number), r->from, r->to);
                s.setCurrentFolder(s.accountFolder("custhist"));  // the history's folder stays current
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

} // namespace reports
