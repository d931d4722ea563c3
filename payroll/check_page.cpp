/*
 * Chooses the employees who get a pay check, lays out a page for each and runs the job over a
 * range of record numbers. printChecks gathers the chosen records in memory, sends them one by one
 * through printCheckPage and ends the job once. The year-to-date sums are worked out while
 * printing and stored nowhere. rangeNumber turns typed text into a number that can serve as either
 * end of the range.
 */
#include "payroll/check_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "payroll/employee_file.h"
#include "platform/printer.h"

namespace payroll {

namespace {

constexpr const char* kYearToDateHeading =
    "(YTD) SUM.   REG PAY.   O/T PAY   ADD. INC.    WAGES       FICA   Medicare   FED W/H    ST W/H     OTHER DED.  "
    "     NET PAY";

std::string amount(float v) { return core::formatNumber(v, "#####.00"); }

// The history's year-to-date column of a row plus this period's amount.
float yearToDate(const core::EmployeeRecord& r, int row, double current) {
    // The history must not yet hold this period, or the period counts twice: 1000.50 in the
    // history and 250.25 now print as 1250.75. The sum is made in double and rounded to single
    // once, at the end.
    return core::toSingle(static_cast<double>(r.history(row, core::EmployeeRecord::YearToDate)) + current);
}

// Blank lines take their height from the font in use, as a printed blank
// would, and leave nothing on the page to keep (a check run holds a page of
// each employee until the job ends).
void blankLines(plat::Printer& pr, int n) {
    for (int i = 0; i < n; ++i) pr.endLine();
}

} // namespace

bool printsCheck(const core::EmployeeRecord& r) {
    // The flags are emptyName, openSlot and inactive, in that order. The OPEN test is left off
    // because the net pay of 0 in such a slot already fails the second condition.
    return !skipsEmployee(r, {true, false, true}) && r.CurrentNetPay != 0;
}

void printCheckPage(plat::Printer& pr, const core::EmployeeRecord& r, const std::string& today) {
    using E = core::EmployeeRecord;
    // Goes on from wherever the current line stands and then ends it, so the hours printed just
    // before a call share the line with the pay they earned.
    auto at = [&pr](const char* label, const std::string& value) {
        pr.tab(35).text(label).tab(60).text(value).endLine();
    };
    pr.fontName = "courier new";
    pr.fontBold = false;
    pr.fontSize = 10;
    blankLines(pr, 2);
    pr.text("WEEK ENDING ").text("").text(" PAYCHECK INFORMATION FOR ").text(r.Name.str()).endLine();
    blankLines(pr, 1);
    pr.text("hours-regular ").text(core::formatNumber(r.CurrentHours, " ##.##"));
    at("regular pay ", amount(r.CurrentRegularPay));
    pr.text("hours-o/t ").text(core::formatNumber(r.CurrentOvertimeHours, "##.##"));
    at("overtime pay ", amount(r.CurrentOvertimePay));
    at("total add. income ", amount(r.CurrentAdditionalIncome));
    at("wages ", amount(r.CurrentWages));
    at("F.I.C.A.", amount(r.CurrentFica));
    at("Medicare", amount(r.CurrentMedicare));
    at("federal withholding ", core::formatNumber(static_cast<int>(r.CurrentFedWithholding), "#####"));
    at("state withholding ", amount(r.CurrentStateWithholding));
    at("other deductions ", amount(r.CurrentOtherDeductions));
    at("net pay ", amount(r.CurrentNetPay));
    blankLines(pr, 1);

    // A Courier character is 0.6 of the font size wide, here 3.9 points, so the 189 dashes take
    // about 737 points. At size 10 they would take 1134, wider than a landscape letter sheet.
    pr.fontSize = 6.5;
    pr.text(kYearToDateHeading).endLine();
    pr.text(std::string(189, '-')).endLine();
    pr.tab(15).text(amount(yearToDate(r, E::RegularPayRow, r.CurrentRegularPay)));
    pr.tab(27).text(amount(yearToDate(r, E::OvertimePayRow, r.CurrentOvertimePay)));
    pr.tab(37).text(amount(yearToDate(r, E::AdditionalIncomeRow, r.CurrentAdditionalIncome)));
    pr.tab(48).text(amount(yearToDate(r, E::WagesRow, r.CurrentWages)));
    pr.tab(60).text(amount(yearToDate(r, E::FicaRow, r.CurrentFica)));
    pr.tab(69).text(amount(yearToDate(r, E::MedicareRow, r.CurrentMedicare)));
    pr.tab(79).text(core::formatNumber(yearToDate(r, E::FedWithholdingRow, r.CurrentFedWithholding), "#####"));
    pr.tab(89).text(amount(yearToDate(r, E::StateWithholdingRow, r.CurrentStateWithholding)));
    pr.tab(102).text(amount(yearToDate(r, E::OtherDeductionsRow, r.CurrentOtherDeductions)));
    pr.tab(118).text(amount(yearToDate(r, E::NetPayRow, r.CurrentNetPay)));
    pr.endLine();

    // The size must go back to 10 before the blank lines, since they take their height from it; at
    // 6.5 the date and net pay would print too high on the sheet.
    pr.fontSize = 10;
    blankLines(pr, 12);
    pr.tab(68).text(today).tab(99).text(amount(r.CurrentNetPay)).endLine();
    blankLines(pr, 3);
    pr.tab(10).text(r.Name.str()).endLine();
    pr.newPage();
}

int printChecks(plat::Printer& pr, const core::Session& s, int first, int last) {
    // The whole run read before the first page: a file that cannot be read
    // stops it before anything prints.
    std::vector<core::EmployeeRecord> pages;
    if (first <= last) {
        core::RecordStream in(employeeFilePath(s), core::EmployeeRecord::length);
        // The clamp keeps a negative count from becoming a huge unsigned size. With 40 records, 5
        // to 32768 reserves 36 places, and 50 to 60 gives -9, which becomes 0.
        pages.reserve(static_cast<std::size_t>(std::clamp(std::min(last, in.count()) - std::max(first, 1) + 1, 0, in.count())));
        for (std::string_view b; in.next(b);) {
            if (in.number() < first) continue;
            // Record numbers rise as the stream is read, so the first one past the range ends the
            // reading.
            if (in.number() > last) break;
            core::EmployeeRecord r = in.decode<core::EmployeeRecord>(b);
            if (printsCheck(r)) pages.push_back(r);
        }
    }
    // Leaves before the printer is touched, so its orientation is unchanged as well.
    if (pages.empty()) return 0;
    const std::string today = s.todayText();
    pr.landscape = true;
    for (const core::EmployeeRecord& r : pages) printCheckPage(pr, r, today);
    pr.endDoc();
    return static_cast<int>(pages.size());
}

int rangeNumber(const std::string& text) {
    constexpr int kPastEveryRecord = 32768;
    double v = 0;
    try {
        // 2.5 gives 2 and 3.5 gives 4.
        v = std::nearbyint(core::val(text));  // the nearest, a half to the even one
    } catch (const core::RuntimeError&) {
        return kPastEveryRecord;  // beyond any number
    }
    // Written as a negated range so that a value that is not a number fails it too. The test
    // follows the rounding: 32767.5 becomes 32768 and is out of range.
    if (!(v >= -32768.0 && v <= 32767.0)) return kPastEveryRecord;
    return static_cast<int>(v);
}

} // namespace payroll
