/*
 * Builds a screen with a box for a month and a press box that starts the processing, by mouse or
 * by key. process() checks the month first and then hands the walk over the vendors to
 * processPaidVendorItems(), which calls back once for each vendor number. The callback runs that
 * vendor's work in the program's trap and shows the number reached. The files themselves are
 * rewritten after the last callback, so a failure at that point is thrown out of process() and
 * does not pass through the trap.
 */
#include "payables/form59_ap_monthly_processing.h"

#include <string>

#include "core/numbers.h"
#include "core/session.h"
#include "payables/monthly_processing.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "receivables/screen_parts.h"

namespace payables {

namespace {
// Colours hold red in the lowest byte and blue in the highest, so 0x0000FF is red and 0x800000 a
// half-strength blue.
constexpr int kRed = 0x0000FF;
constexpr int kNavy = 0x800000;
} // namespace

void Form59ApMonthlyProcessing::build() {
    caption = "A/P Monthly Processing";
    width = 8400;
    height = 4500;

    plat::Control& heading =
        label("Label1", "      Processing will delete all Accounts Payable paid invoices  ", {240, 240, 7800, 360});
    heading.fontName = "MS Sans Serif";
    heading.fontSize = 12;
    heading.fontBold = true;
    heading.foreColour = kNavy;

    plat::Control& frame = add(plat::Kind::Frame, "frame1");
    frame.rect = {360, 900, 2880, 900};
    plat::Control& question = label("Label3", "Last Months Number ?", {480, 1140, 1800, 255});
    question.container = "frame1";
    question.fontBold = true;
    plat::Control& month = textBox("Text1", {2400, 1080, 600, 315});
    month.container = "frame1";
    month.maxLength = 2;
    month.fontName = "Courier New";
    month.fontSize = 9;

    receivables::addPressBox(*this, "ProcAllMnths", "Process All Prior Months", {3600, 1080, 3000, 495}, 10, 12,
                             [this] { process(); });
    // From the keyboard: Space or Enter on the box presses it.
    get("ProcAllMnths").KeyPress = [this](int& k) {
        if (k != plat::key::Space && k != plat::key::Enter) return;
        k = 0;
        process();
    };

    label("Label4", "Processing Account", {360, 2160, 1800, 255}).fontBold = true;
    plat::Control& shown = textBox("Text2", {360, 2430, 1800, 360});
    shown.foreColour = kRed;
    shown.locked = true;
    shown.tabStop = false;

    // Decoration without events.
    add(plat::Kind::Frame, "SSFrame1").rect = {6720, 900, 1320, 1320};
    plat::Control& picture3 = add(plat::Kind::PictureBox, "Picture3");
    picture3.rect = {6840, 1020, 1080, 1080};
    picture3.container = "SSFrame1";
    picture3.enabled = false;
    plat::Control& alerts = button(plat::Kind::Button3D, "cmdAlerts", "", {6960, 2400, 735, 735});
    alerts.picture = "alerts";
    alerts.tabStop = false;

    // The exit: a button over its picture.
    plat::Control& picture2 = add(plat::Kind::PictureBox, "Picture2");
    picture2.rect = {3600, 2280, 1815, 615};
    picture2.enabled = false;
    plat::Control& exit = button(plat::Kind::CommandButton, "Command4", "E&xit", {3600, 2280, 1815, 615});
    exit.picture = "exit";
    exit.tooltip = "Click to Exit";
    exit.Click = [this] { Unload(); };

    addMenu("help", "&Help").Click = [this] { openHelpPage("apmoprocessing-1106.htm"); };
}

void Form59ApMonthlyProcessing::process() {
    core::Session& s = session();
    plat::Control& box = get("Text1");
    // The check is on the value and not on the text: "0" and "00" are turned away just as a
    // missing month is.
    const double month = core::val(box.text);
    if (month == 0) return refuse("No Delete Month", "Delete Month Query", &box);
    s.SelectedMonth = box.text.substr(0, 2);
    // Compared as numbers, so a typed "6" meets the "06" of a June date. SelectedMonth has been
    // set by then and keeps the refused month.
    if (core::val(s.SelectedMonth) == core::val(s.todayText().substr(0, 2))) {
        program().beep();
        return refuse("Delete Month Same as Current Month", "Delete Month Query", &box);
    }
    plat::Control& shown = get("Text2");
    processPaidVendorItems(s, core::val(s.SelectedMonth), [this, &shown](int n, const std::function<void()>& one) {
        // The number is shown after the trapped step returns, so while a failure is being reported
        // Text2 still holds the vendor before.
        program().trapStep(one, "Open Items of Vendor " + std::to_string(n) + " Not Processed", "Processing Query");
        shown.text = std::to_string(n);
    });
}

} // namespace payables
