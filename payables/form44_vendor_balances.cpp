/*
 * Builds the vendor balance screen and runs its report to the list or to the printer. Both buttons
 * lead to run, which has vendorBalances work out the lines and the total first and then sends that
 * one result either way. While it works, one callback traps a failing step with a message and the
 * other shows the number being read.
 */
#include "payables/form44_vendor_balances.h"

#include "core/numbers.h"
#include "core/session.h"
#include "ledger/report_screen.h"
#include "payables/vendor_balances.h"
#include "platform/program.h"

namespace payables {

namespace {
constexpr int kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF;
// kBottom is the top of the boxes under the list: 1560 + 4200 + 180 = 5940. It follows the list's
// height if that is changed.
constexpr int kListWidth = 9000, kListHeight = 4200, kBottom = 1560 + kListHeight + 180;
} // namespace

void Form44VendorBalances::build() {
    caption = "Vendor Balances";
    width = 9960;
    height = 7560;
    backColour = kBlack;

    // Has to come first: the buttons fetched by name below are made here. The action given is the
    // printed run, and the Screen button gets its own further down.
    ledger::buildReportScreen(*this, {3960, kListWidth, kListHeight}, [this] { run(true); },
                              [] { return std::vector<std::string>{}; });
    // Screen at the left, Print at the right, Exit between them.
    plat::Control& screen = get("cmdScreen");
    screen.rect.left = 360;
    screen.Click = [this] { run(false); };
    get("cmdPrint").rect.left = 7305;

    ledger::addColumnHeads(*this, {
                                      {"Label5", "Vendor #", 0, kWhite},
                                      {"Label1", "Name", 11, kWhite},
                                      {"Label7", "     Address", 36, kWhite},
                                      {"Label8", "  Balance", 68, kWhite},
                                  });

    plat::Control& readingLabel = label("Label3", "  Reading #", {360, kBottom + 45, 1200, 255});
    plat::Control& reading = textBox("Text2", {1620, kBottom, 1200, 315});
    plat::Control& totalLabel = label("Label2", "  Total Due=", {6060, kBottom + 45, 1200, 255});
    plat::Control& total = textBox("Text1", {7260, kBottom, 1800, 315});
    total.foreColour = kRed;
    for (plat::Control* l : {&readingLabel, &totalLabel}) {
        l->fontBold = true;
        l->foreColour = kWhite;
    }
    for (plat::Control* t : {&reading, &total}) {
        t->locked = true;
        t->tabStop = false;
    }

    addMenu("help", "&Help").Click = [this] { openHelpPage("vendorbalances-1102.htm"); };
}

void Form44VendorBalances::run(bool printed) {
    core::Session& s = session();
    s.GoToDataFolder();
    plat::Control& reading = get("Text2");
    // The callbacks refer to this form and its box, which is enough as long as they are used
    // during the call.
    const VendorBalances b = vendorBalances(
        s,
        [this](const std::function<void()>& step) {
            return program().trapStep(step, "Bad OR Missing Data for Above Vendor (Click OK Twice)");
        },
        [&reading](int n) { reading.text = core::signText(n); });
    // A lastRead of 0 leaves the box as it stands.
    if (b.lastRead > 0) reading.text = core::signText(b.lastRead);
    // A printed run leaves the list and the total box as they were.
    if (printed) {
        printVendorBalances(s, program().printer(), b);
    } else {
        plat::Control& list = get("List1");
        for (const VendorBalanceLine& l : b.lines) list.AddItem(vendorBalanceRow(l));
        get("Text1").text = core::formatNumber(b.totalDue, "000000.00");
    }
    s.GoToDataFolder();
}

} // namespace payables
