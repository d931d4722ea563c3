/*
 * Offers one check box that empties the payment log when pressed and a lamp that shows it was
 * done. The work hangs on MouseDown and not on the box's value, so the same press can be repeated.
 */
#include "receivables/form4_delete_payment_data.h"

#include "platform/program.h"
#include "receivables/payment_log_report.h"

namespace receivables {

namespace {
constexpr int kGreen = 0x8000;
} // namespace

void Form4DeletePaymentData::build() {
    caption = "Delete Daily A/R Payment Data";
    width = 6240;
    height = 4200;

    plat::Control& banner = add(plat::Kind::Image, "Image1");
    banner.rect = {240, 240, 1440, 1440};
    banner.picture = "ledger-book";

    plat::Control& zero = button(plat::Kind::Check3D, "ZeroTrans", "Zero Transactions", {1920, 600, 2760, 555});
    zero.fontSize = 10;
    zero.fontBold = true;
    // The handlers hold a reference to the control and run long after build has returned, so the
    // control must keep its address while the screen lives.
    zero.MouseEnter = [&zero] { zero.fontSize = 12; };
    zero.MouseExit = [&zero] { zero.fontSize = 10; };
    // Any press empties the log again, whatever the box shows.
    zero.MouseDown = [this] {
        // The purge comes before the lamp: if it throws, the lamp is not lit by this press.
        purgePaymentLog(session());
        get("vaBtn2").lightLamp(kGreen);
    };
    plat::Control& lamp = add(plat::Kind::Lamp, "vaBtn2");
    lamp.rect = {4920, 660, 435, 435};

    plat::Control& exit = button(plat::Kind::Button3D, "Command4", "E&xit", {1920, 2160, 1815, 615});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { Unload(); };

    addMenu("help", "&Help").Click = [this] { openHelpPage("delarpaydata-1040.htm"); };
}

} // namespace receivables
