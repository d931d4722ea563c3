#include "payroll/form59_payroll_reports.h"

#include "core/records.h"
#include "core/session.h"
#include "payroll/payroll_reports.h"
#include "platform/program.h"

namespace payroll {

namespace {
constexpr int kPaleGreen = 0xE0FFE0;  // &HBBGGRR
} // namespace

void Form59PayrollReports::build() {
    caption = "Payroll Reports";
    width = 8400;
    height = 6600;
    backColour = kPaleGreen;

    plat::Control& note =
        label("Label1", "      Be sure your printer is on line and paper is lined up correctly ", {360, 360, 7560, 600});
    note.fontSize = 12;
    note.fontBold = true;

    auto reportBox = [this](const char* name, const char* caption, int top) -> plat::Control& {
        plat::Control& box = button(plat::Kind::Check3D, name, caption, {1200, top, 3600, 600});
        box.fontName = "MS Sans Serif";
        box.fontSize = 9.75;
        box.fontBold = true;
        box.MouseEnter = [&box] { box.fontSize = 12; };
        box.MouseExit = [&box] { box.fontSize = 10; };
        return box;
    };
    reportBox("CurPaySumm", "Current pay summary", 1320).Click = [this] {
        printCurrentSummary(program().printer(), session());
    };
    reportBox("MonthlyTotals", "Month-to-date totals ", 2160).Click = [this] {
        printPeriodReport(program().printer(), session(), core::EmployeeRecord::MonthToDate);
    };
    reportBox("QuarterlyTotals", "Quarter-to-date totals", 3000).Click = [this] {
        printPeriodReport(program().printer(), session(), core::EmployeeRecord::QuarterToDate);
    };
    reportBox("YearlyTotals", "Year-to-date totals", 3840).Click = [this] {
        printPeriodReport(program().printer(), session(), core::EmployeeRecord::YearToDate);
    };

    plat::Control& exitButton = button(plat::Kind::CommandButton, "Command1", "E&xit", {5760, 1320, 1680, 1560});
    exitButton.picture = "exit";
    exitButton.Click = [this] { Unload(); };

    addMenu("help", "&Help").Click = [this] { openHelpPage("PaySummaries.htm"); };
}

} // namespace payroll
