/*
 * Prints the item money of one customer for a typed range of categories. The customer is not
 * chosen here: the name arrives in the session's CustomerKey, set by Form31 before this form
 * loads. printTypedRange deals with the boxes and hands the range to the lambda in print, which
 * looks the customer up afresh for each printout.
 */
#include "reports/form32_customer_item_money_range.h"

#include "core/session.h"
#include "platform/program.h"
#include "reports/customer_sales.h"
#include "reports/history_reports.h"
#include "reports/report_screens.h"

namespace reports {

void Form32CustomerItemMoneyRange::build() {
    caption = "Printer 24 Month Customer Item Sales Money";
    width = 6750;
    height = 5250;

    buildRangeScreen(*this, {" Enter Category Range From:", " Enter Category Range To:", "Print Now",
                             "Be sure your printer is on line and paper is lined up correctly "});
    get("Check1").Click = [this] { print(); };
    get("Command4").Click = [this] {
        session().GoToDataFolder();
        Unload();
        // Reached through this form after its own Unload, so the form object must outlive that
        // call.
        program().unload("Form31");
    };
    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("custsalesbycat-1095.htm"); };
}

void Form32CustomerItemMoneyRange::Load() { program().unload("Form31"); }

void Form32CustomerItemMoneyRange::print() {
    plat::Printer& pr = program().printer();
    core::Session& s = session();
    // A click that printed nothing sends nothing.
    printTypedRange(*this, pr, {"Category Range Query", /*dataFolderFirst=*/true}, [&](const TypedRange& r) {
        // A name that no customer has skips the whole block: no printout is made and the folder is
        // not changed here.
        if (const NamedCustomer c = customerNamed(s, s.CustomerKey.str())) {
            s.CurrentRecordNumber = static_cast<int16_t>(c.number);
            HistoryPrintout out(pr, HistoryMember::CustomerItemRange, s, c.name);
            const CustomerHistory h = readCustomerHistory(s, c.number);
            out.heading();
            // The typed limits take the place of Form31's 1 and CategoriesInUse: From 3 and To 5
            // ask for categories 3, 4 and 5.
            printCustomerItems(out, h, r.from, r.to);
            s.setCurrentFolder(s.accountFolder("custhist"));  // the history's folder stays current
        }
    });
}

} // namespace reports
