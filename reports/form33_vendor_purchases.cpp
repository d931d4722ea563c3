/*
 * Offers the purchase history for all vendors or for a range of them. All vendors are printed from
 * here through printVendorPurchases, the same function that Form35 calls with typed limits; the
 * range choice only swaps this screen for Form35.
 */
#include "reports/form33_vendor_purchases.h"

#include <limits>

#include "core/session.h"
#include "platform/program.h"
#include "reports/history_reports.h"
#include "reports/report_screens.h"

namespace reports {

namespace {
constexpr int kTrue = -1;  // a 3-D check box set to true
}

void Form33VendorPurchases::build() {
    caption = "Printer 24 Month Purchases";
    width = 7680;
    height = 4080;

    addStepLabel(*this, "Label2", "1", {360, 1140, 480, 555});
    struct Box {
        const char* name;
        const char* caption;
        int top;
    };
    for (const Box& b : {Box{"PrintAllVendors", "Print All Vendors", 960}, Box{"PrintSelVendors", "Print Selected Vendors", 1620}}) {
        plat::Control& box = button(plat::Kind::Check3D, b.name, b.caption, {1080, b.top, 3600, 495});
        box.value = kTrue;
        box.fontName = "MS Sans Serif";
        box.fontBold = true;
        // Captures the control itself, not the loop's own variable, so the handler works after the
        // loop as long as the control stays at its address while others are added.
        box.MouseEnter = [&box] { box.fontSize = 10; };
        box.MouseExit = [&box] { box.fontSize = 8; };
    }
    get("PrintAllVendors").MouseDown = [this] { printAll(); };
    get("PrintSelVendors").MouseDown = [this] {
        // This screen goes first, then the range screen opens; program() is still called on this
        // form after its Unload.
        Unload();
        program().show("Form35");
    };

    label("Label1", "Be sure your printer is on line and paper is lined up correctly ", {1080, 2520, 3840, 495})
        .fontBold = true;
    addCloseButton(*this, {5400, 960, 1695, 1155}).Click = [this] { Unload(); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("vendoritempurchcost-1083.htm"); };
}

void Form33VendorPurchases::printAll() {
    core::Session& s = session();
    s.GoToDataFolder();
    // Prints all vendors as a range from 1 to the largest int, so no count of vendors has to be
    // known here.
    printVendorPurchases(program().printer(), s, HistoryMember::Vendors, 1, std::numeric_limits<int>::max());
    s.GoToDataFolder();
}

} // namespace reports
