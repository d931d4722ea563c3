#pragma once
// The four payroll summaries of Form59, each one print job across a
// landscape sheet, of the employees the processing takes (a name beginning
// with a blank or "OPEN", or an inactive one, gets no line; every other
// employee gets one, even of zeros):
//   - the current pay summary "WEEKLY PAYROLL": the current pay block;
//   - the month-, quarter- and year-to-date reports "MONTHLY PAYROLL",
//     "QUARTERLY PAYROLL", "YEARLY PAYROLL": one column of the pay history.
// Layout: "courier new" 10, a blank line; bold, the title at column 1 and
// "REPORT DATED  " with today at column 40; a blank line (size 6 in the
// current summary, 10 in the others); regular weight at size 6: the column
// heading, a rule of 192 "-" without a line end, one line per employee, a
// rule of 156 "=" without a line end (with no employee it follows the "-"
// rule on its line), the totals line. Totals are summed in single
// precision from 0 at every report. No page breaks of its own.
#include <string>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "platform/report_layout.h"

namespace plat {
class Printer;
}

namespace payroll {

// The selection of every summary.
bool listedInReports(const core::EmployeeRecord& r);

// One employee's line of the current pay summary.
std::vector<plat::ReportItem> currentSummaryLine(const core::EmployeeRecord& r);
// One employee's line of a period report over a history column.
std::vector<plat::ReportItem> periodReportLine(const core::EmployeeRecord& r,
                                               core::EmployeeRecord::HistoryColumn column);

// The whole reports; the file is read whole before the first line prints.
void printCurrentSummary(plat::Printer& pr, const core::Session& s);
void printPeriodReport(plat::Printer& pr, const core::Session& s, core::EmployeeRecord::HistoryColumn column);

} // namespace payroll
