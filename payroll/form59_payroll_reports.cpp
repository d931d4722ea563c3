/*
 * Lays out the reports screen and links its four boxes to their printing functions. The first box
 * has a function of its own, while the other three share printPeriodReport() and differ in the
 * history column they pass.
 */
#include "payroll/form59_payroll_reports.h"

#include "core/records.h"
#include "core/session.h"
#include "payroll/payroll_reports.h"
#include "payroll/print_screen_parts.h"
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

    addPrinterNotice(*this);

    // The printer and the session are asked for inside the handler, so a report uses those in
    // force at the click and not those at build time.
    addPrintBox(*this, "CurPaySumm", "Current pay summary", 1320).Click = [this] {
        printCurrentSummary(program().printer(), session());
    };
    addPrintBox(*this, "MonthlyTotals", "Month-to-date totals ", 2160).Click = [this] {
        printPeriodReport(program().printer(), session(), core::EmployeeRecord::MonthToDate);
    };
    addPrintBox(*this, "QuarterlyTotals", "Quarter-to-date totals", 3000).Click = [this] {
        printPeriodReport(program().printer(), session(), core::EmployeeRecord::QuarterToDate);
    };
    addPrintBox(*this, "YearlyTotals", "Year-to-date totals", 3840).Click = [this] {
        printPeriodReport(program().printer(), session(), core::EmployeeRecord::YearToDate);
    };

    addExitButton(*this, 1320);

    addMenu("help", "&Help").Click = [this] { openHelpPage("PaySummaries.htm"); };
}

} // namespace payroll
