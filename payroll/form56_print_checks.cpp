/*
 * Lays out the check printing screen: one box prints straight away, the other opens the range
 * screen, and the notice, boxes and exit button come from helpers that take this form.
 */
#include "payroll/form56_print_checks.h"

#include "core/session.h"
#include "payroll/check_page.h"
#include "payroll/print_screen_parts.h"
#include "platform/program.h"

namespace payroll {

namespace {
constexpr int kPaleYellow = 0xC0FFFF;  // &HBBGGRR
} // namespace

void Form56PrintChecks::build() {
    caption = "Print Payroll Checks";
    width = 8400;
    height = 5400;
    backColour = kPaleYellow;

    addPrinterNotice(*this);

    addPrintBox(*this, "PrintAllChecks", "Print all checks", 1440).Click = [this] {
        core::Session& s = session();
        // The full run is a range run from 1 to 32767, the largest number 16 bits can hold with a
        // sign.
        printChecks(program().printer(), s, 1, 32767);
    };
    addPrintBox(*this, "ChecksByRange", "Print checks by range", 2400).Click = [this] { program().show("Form57"); };

    addExitButton(*this, 1440);

    addMenu("help", "&Help").Click = [this] { openHelpPage("PrintChecks.htm"); };
}

} // namespace payroll
