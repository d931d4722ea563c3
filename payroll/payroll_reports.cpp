/*
 * Prints payroll summaries as fixed columns of amounts. Slot i of an employee's Amounts goes with
 * slot i of the Columns and slot i of the totals, so position alone ties a figure to its place on
 * the sheet. Each public print function fills a ReportShape and hands printReport a function that
 * takes the amounts from a record; selection, layout and summing are then common to both. The
 * functions that return a single line go through the same employeeLine and column tables.
 */
#include "payroll/payroll_reports.h"

#include <array>
#include <span>

#include "core/numbers.h"
#include "core/recordscan.h"
#include "payroll/employee_file.h"
#include "platform/printer.h"

namespace payroll {

namespace {

using E = core::EmployeeRecord;

constexpr const char* kCurrentHeading =
    "EMP #  NAME               HOURS    O/T HRS    ADD. INC.    WAGES     FICA  Medicare  Non Tax Ded.   FED W/H   "
    "ST. W/H   INSUR.  OTHER DED.  NET PAY";
constexpr const char* kPeriodHeading =
    "EMP #  NAME               REG PAY   O/T PAY   ADD. INC.   WAGES      FICA   Medicare   Non Tax Ded.   FED W/H   "
    "ST. W/H   INSUR.  OTHER DED  NET PAY";

// An amount column: where and how an employee's amount prints, and where
// and how its total does.
struct AmountColumn {
    int column;
    const char* mask;
    int totalColumn;
    const char* totalMask;
};
// An amount added or moved must change at the same position in both column tables and in
// kPeriodRows and currentAmounts. A list that is too short still compiles: the slots left over are
// zeroed, which for a column means a null mask.
constexpr std::size_t kAmounts = 12;
using Amounts = std::array<float, kAmounts>;
using Columns = std::array<AmountColumn, kAmounts>;

constexpr Columns kCurrentColumns = {{
    {27, "000.00", 27, "000.00"},        // hours
    {36, "000.00", 36, "000.00"},        // overtime hours
    {47, "00000.00", 47, "00000.00"},    // additional income
    {58, "00000.00", 58, "00000.00"},    // wages
    {69, "000.00", 69, "000.00"},        // FICA
    {78, "000.00", 78, "000.00"},        // Medicare
    {89, "0000.00", 89, "0000.00"},      // non-taxable deduction
    {101, "0000", 101, "0000"},          // federal withholding
    {111, "000.00", 111, "000.00"},      // state withholding
    {121, "000.00", 121, "000.00"},      // insurance
    {130, "000.00", 130, "000.00"},      // other deductions
    {141, "00000.00", 141, "00000.00"},  // net pay
}};

// The period reports; the federal mask is the report's.
Columns periodColumns(E::HistoryColumn column) {
    // Month to date has room for four digits of federal withholding, quarter and year for five.
    // Employee lines and totals share the mask.
    const char* federal = column == E::MonthToDate ? "0000" : "00000";
    return {{
        {27, "00000.00", 27, "00000.00"},  // regular pay
        {38, "000.00", 37, "0000.00"},     // overtime pay: the total one column left, one place more
        {47, "00000.00", 47, "00000.00"},  // additional income
        {58, "00000.00", 58, "00000.00"},  // wages
        {69, "000.00", 69, "000.00"},      // FICA
        {78, "000.00", 78, "000.00"},      // Medicare
        {89, "0000.00", 89, "0000.00"},    // non-taxable deduction
        {103, federal, 103, federal},      // federal withholding
        {113, "000.00", 113, "000.00"},    // state withholding
        {123, "000.00", 123, "000.00"},    // insurance
        {133, "000.00", 133, "000.00"},    // other deductions
        {142, "00000.00", 142, "00000.00"},  // net pay
    }};
}

// The history rows in the order of the period report's columns.
constexpr std::array<int, kAmounts> kPeriodRows = {
    E::RegularPayRow, E::OvertimePayRow,      E::AdditionalIncomeRow, E::WagesRow,
    E::FicaRow,       E::MedicareRow,         E::NonTaxDeductionRow,  E::FedWithholdingRow,
    E::StateWithholdingRow, E::InsuranceRow, E::OtherDeductionsRow,   E::NetPayRow,
};

Amounts currentAmounts(const E& r) {
    return {r.CurrentHours,          r.CurrentOvertimeHours,          r.CurrentAdditionalIncome,
            r.CurrentWages,          r.CurrentFica,                   r.CurrentMedicare,
            r.CurrentNonTaxDeduction, static_cast<float>(r.CurrentFedWithholding), r.CurrentStateWithholding,
            r.CurrentInsurance,      r.CurrentOtherDeductions,        r.CurrentNetPay};
}

Amounts periodAmounts(const E& r, E::HistoryColumn column) {
    Amounts a{};
    for (std::size_t i = 0; i < kAmounts; ++i) a[i] = r.history(kPeriodRows[i], column);
    return a;
}

std::vector<plat::ReportItem> employeeLine(const E& r, const Columns& columns, const Amounts& amounts) {
    std::vector<plat::ReportItem> items;
    items.reserve(2 + kAmounts);
    items.push_back({1, core::printedNumber(static_cast<int>(r.EmployeeNumber))});
    // Seventeen characters from column 7 end at column 23, clear of the first amount at 27. A
    // shorter name is taken whole.
    items.push_back({7, r.Name.str().substr(0, 17)});
    for (std::size_t i = 0; i < kAmounts; ++i)
        items.push_back({columns[i].column, core::formatNumber(amounts[i], columns[i].mask)});
    return items;
}

// Uses the total's own column and mask, which differ from the employee's for overtime pay in the
// period reports: 000.00 at 38 and 0000.00 at 37 both put the decimal point in column 41.
std::vector<plat::ReportItem> totalsLine(int labelColumn, const std::string& label, const Columns& columns,
                                         const Amounts& totals) {
    std::vector<plat::ReportItem> items;
    items.reserve(1 + kAmounts);
    items.push_back({labelColumn, label});
    for (std::size_t i = 0; i < kAmounts; ++i)
        items.push_back({columns[i].totalColumn, core::formatNumber(totals[i], columns[i].totalMask)});
    return items;
}

// What a report prints besides its lines.
struct ReportShape {
    std::string title;
    double blankLineSize;  // the size of the blank line under the title
    const char* heading;
    int totalsColumn;
    std::string totalsLabel;
    Columns columns;
};

// The employees listed, read before the first line prints.
std::vector<E> listedEmployees(const core::Session& s) {
    std::vector<E> out;
    core::RecordStream in(employeeFilePath(s), E::length);
    out.reserve(static_cast<std::size_t>(in.count()));
    for (std::string_view b; in.next(b);) {
        E r = in.decode<E>(b);
        if (listedInReports(r)) out.push_back(std::move(r));
    }
    return out;
}

// Fetches the employees before touching the printer, so a failing read leaves no partial report.
// amountsOf runs once per employee, and that one result feeds both the line and the totals.
template <class AmountsOf>
void printReport(plat::Printer& pr, const core::Session& s, const ReportShape& shape, AmountsOf amountsOf) {
    const std::vector<E> employees = listedEmployees(s);
    pr.landscape = true;
    pr.fontName = "courier new";
    pr.fontSize = 10;
    pr.text(" ").endLine();
    pr.fontBold = true;
    plat::printReportLine(pr, {{1, shape.title}, {40, "REPORT DATED  "}, {0, s.todayText()}});
    pr.fontSize = shape.blankLineSize;
    plat::printReportLine(pr, {{1, " "}});
    pr.fontBold = false;
    pr.fontSize = 6;
    plat::printReportLine(pr, {{0, shape.heading}});
    pr.tab(1).text(std::string(192, '-'));
    Amounts totals{};
    for (const E& r : employees) {
        const Amounts a = amountsOf(r);
        plat::printReportLine(pr, employeeLine(r, shape.columns, a));
        // The addition is done in double and brought back to single after each employee, so the
        // result can depend on the order of the records. From 131072 up neighbouring singles are
        // 1/64 apart, so cents there are approximate.
        for (std::size_t i = 0; i < kAmounts; ++i) totals[i] = core::toSingle(static_cast<double>(totals[i]) + a[i]);
    }
    pr.text(std::string(156, '='));
    plat::printReportLine(pr, totalsLine(shape.totalsColumn, shape.totalsLabel, shape.columns, totals));
    pr.endDoc();
}

// The year case breaks out to the final return, so a value outside the enumeration also reads as
// YEARLY and every path returns a string.
const char* periodName(E::HistoryColumn column) {
    switch (column) {
    case E::MonthToDate: return "MONTHLY";
    case E::QuarterToDate: return "QUARTERLY";
    case E::YearToDate: break;
    }
    return "YEARLY";
}

} // namespace

// listedEmployees filters with this same test, so asking it about a record tells whether the
// reports print that employee.
bool listedInReports(const E& r) { return !skipsEmployee(r, {true, true, true}); }

// Does not apply listedInReports; a record the report would leave out still gets a line here.
std::vector<plat::ReportItem> currentSummaryLine(const E& r) {
    return employeeLine(r, kCurrentColumns, currentAmounts(r));
}

std::vector<plat::ReportItem> periodReportLine(const E& r, E::HistoryColumn column) {
    return employeeLine(r, periodColumns(column), periodAmounts(r, column));
}

void printCurrentSummary(plat::Printer& pr, const core::Session& s) {
    const ReportShape shape{"WEEKLY PAYROLL", 6, kCurrentHeading, 7, "WEEKLY TOTALS", kCurrentColumns};
    printReport(pr, s, shape, [](const E& r) { return currentAmounts(r); });
}

void printPeriodReport(plat::Printer& pr, const core::Session& s, E::HistoryColumn column) {
    // Held as a std::string so that + joins it to the literals: MonthToDate gives MONTHLY PAYROLL
    // as the title and MONTHLY TOTALS as the label.
    const std::string name = periodName(column);
    const ReportShape shape{name + " PAYROLL", 10, kPeriodHeading, 2, name + " TOTALS", periodColumns(column)};
    printReport(pr, s, shape, [column](const E& r) { return periodAmounts(r, column); });
}

} // namespace payroll
