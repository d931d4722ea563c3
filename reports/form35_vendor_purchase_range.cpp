/*
 * Prints the purchase history of a typed range of vendors. A click on the print box goes to print,
 * where printTypedRange works out the range and passes it to printVendorPurchases. Form33 has
 * already closed itself by the time it opens this screen, so closing unloads this form alone.
 */
#include "reports/form35_vendor_purchase_range.h"

#include "core/session.h"
#include "platform/program.h"
#include "reports/history_reports.h"
#include "reports/report_screens.h"

namespace reports {

void Form35VendorPurchaseRange::build() {
    caption = "Printer 24 Month Vendor Purchases";
    width = 7680;
    height = 4080;

    buildRangeScreen(*this, {" Enter Vendor Range From:", " Enter Vendor Range To:", "Print Now",
                             "Be sure your printer is on line and paper is lined up correctly "});
    get("Check1").Click = [this] { print(); };
    get("Command4").Click = [this] {
        session().GoToDataFolder();
        Unload();
    };
    addMenu("vendorlist", "&Vendor list").Click = [this] { program().show("Form11"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("vendpurbyrange-1097.htm"); };
}

void Form35VendorPurchaseRange::print() {
    plat::Printer& pr = program().printer();
    // Unlike the category range screens, this one turns focusFrom off. The data folder is asked
    // for first, as on Form32.
    printTypedRange(*this, pr, {"Vendor Range Query", /*dataFolderFirst=*/true, /*focusFrom=*/false},
                    [&](const TypedRange& r) {
                        printVendorPurchases(pr, session(), HistoryMember::VendorRange, r.from, r.to);
                    });
}

} // namespace reports
