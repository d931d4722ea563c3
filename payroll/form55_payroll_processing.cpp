/*
 * Lays out the screen and ties its four boxes to the payroll steps they run. build() makes the
 * rows from one table and attaches the clicks afterwards by box name. A click goes to
 * currentPayroll() or period(), which hand the session to the processing functions and then light
 * the lamp of the same row.
 */
#include "payroll/form55_payroll_processing.h"

#include "core/records.h"
#include "core/session.h"
#include "payroll/payroll_processing.h"
#include "platform/program.h"

namespace payroll {

namespace {
constexpr int kGreen = 0x8000;        // a lit lamp
constexpr int kLightGrey = 0xE0E0E0;  // &HBBGGRR
} // namespace

void Form55PayrollProcessing::build() {
    caption = "Payroll Processing";
    width = 9600;
    height = 6600;
    backColour = kLightGrey;

    plat::Control& text = label("Label1",
                                "     Current payroll will zero (Present) payroll and update employee         pay "
                                "history.  Monthly, Quarterly and Yearly processing will just zero            out "
                                "employee pay history for those selected periods.",
                                {480, 240, 8640, 900});
    text.fontBold = true;

    // The lamp numbers do not follow the rows: the first row has vaBtn2 and the second vaBtn1. The
    // click handlers after the loop name the lamps again, so both places must keep the same pairs.
    struct Step {
        const char* box;
        const char* caption;
        const char* lamp;
    };
    const Step steps[] = {{"WeeklyProc", "Current payroll", "vaBtn2"},
                          {"MonthlyProc", "Monthly processing", "vaBtn1"},
                          {"QuarterlyProc", "Quarterly processing", "vaBtn3"},
                          {"YearlyProc", "Yearly  processing", "vaBtn4"}};
    int y = 1440;
    for (const Step& s : steps) {
        plat::Control& box = button(plat::Kind::Check3D, s.box, s.caption, {1200, y, 3600, 600});
        box.fontSize = 10;
        box.fontBold = true;
        // Capturing box by reference reaches the control itself, not the loop's variable, so the
        // handler still works after the loop has ended.
        box.MouseEnter = [&box] { box.fontSize = 12; };
        box.MouseExit = [&box] { box.fontSize = 10; };
        add(plat::Kind::Lamp, s.lamp).rect = {5040, y, 600, 600};
        y += 840;
    }
    get("WeeklyProc").Click = [this] { currentPayroll(); };
    get("MonthlyProc").Click = [this] { period(core::EmployeeRecord::MonthToDate, "vaBtn1"); };
    get("QuarterlyProc").Click = [this] { period(core::EmployeeRecord::QuarterToDate, "vaBtn3"); };
    get("YearlyProc").Click = [this] { period(core::EmployeeRecord::YearToDate, "vaBtn4"); };

    plat::Control& exitButton = button(plat::Kind::CommandButton, "Command1", "E&xit", {7200, 1440, 1680, 1680});
    exitButton.picture = "exit";
    exitButton.Click = [this] { Unload(); };

    addMenu("helpweek", "&Help on Current").Click = [this] { openHelpPage("WeeklyPayProcessing.htm"); };
    addMenu("helpmonth", "&Help on Monthly").Click = [this] { openHelpPage("MonthlyPayProcessing.htm"); };
    addMenu("helpquarter", "&Help on Quarterly").Click = [this] { openHelpPage("QuarterlyPayProcessing.htm"); };
    addMenu("helpyear", "&Help on Yearly").Click = [this] { openHelpPage("YearlyPayProcessing.htm"); };
}

void Form55PayrollProcessing::currentPayroll() {
    const CurrentPayrollResult done = processCurrentPayroll(session());
    // A refusal comes back as text in the result. Returning here keeps the lamp from reporting a
    // step that was not done.
    if (!done.refusal.empty()) {
        refuse(done.refusal, kProcessingQueryTitle);
        return;
    }
    get("vaBtn2").lightLamp(kGreen);
}

void Form55PayrollProcessing::period(int column, const char* lamp) {
    // The cast checks nothing, so callers must pass a HistoryColumn value. The lamp is lit after
    // the call, so an exception from it leaves the lamp unlit.
    processPeriod(session(), static_cast<core::EmployeeRecord::HistoryColumn>(column));
    get(lamp).lightLamp(kGreen);
}

} // namespace payroll
