/*
 * Ties the 36 screen boxes to the PayHistory cells of one employee, and builds the pick list and
 * the save around them. One table holds label, box names and history row together, and
 * historyCellOf searches it to place a box. The list is filled from raw record bytes, one row for
 * each record, so a row's position gives the record number that planHistorySave checks again
 * before it plans a write.
 */
#include "payroll/pay_history_grid.h"

#include "core/numbers.h"
#include "core/session.h"
#include "core/write_step.h"
#include "payroll/employee_file.h"

namespace payroll {

using E = core::EmployeeRecord;

// The box numbers follow no formula (Medicare has Text34 to Text36, the next row Text1, Text2 and
// Text12), so the mapping has to be a table.
const std::array<HistoryGridRow, 12> kHistoryGrid = {{
    {"   Regular pay", {"Text3", "Text14", "Text25"}, E::RegularPayRow},
    {"   Overtime pay", {"Text4", "Text15", "Text26"}, E::OvertimePayRow},
    {"Additional income", {"Text5", "Text16", "Text27"}, E::AdditionalIncomeRow},
    {"    Wages", {"Text6", "Text17", "Text28"}, E::WagesRow},
    {"    F.I.C.A.", {"Text7", "Text18", "Text29"}, E::FicaRow},
    {"  Medicare", {"Text34", "Text35", "Text36"}, E::MedicareRow},
    {"  Non Tax Ded.", {"Text1", "Text2", "Text12"}, E::NonTaxDeductionRow},
    {"   Federal W/H", {"Text8", "Text19", "Text30"}, E::FedWithholdingRow},
    {"    State W/H", {"Text9", "Text20", "Text31"}, E::StateWithholdingRow},
    {"    Insurance", {"Text13", "Text23", "Text24"}, E::InsuranceRow},
    {" Other Deductioins", {"Text10", "Text21", "Text32"}, E::OtherDeductionsRow},
    {"  Net pay", {"Text11", "Text22", "Text33"}, E::NetPayRow},
}};

const std::array<const char*, 3> kHistoryColumns = {"   Month", " Quarter", "    Year"};

std::optional<HistoryCell> historyCellOf(std::string_view box) {
    // boxes counts from 0 and PayHistory columns from 1: "Text26" is found in the overtime row at
    // c = 2 and gives column 3.
    for (const HistoryGridRow& r : kHistoryGrid)
        for (int c = 0; c < 3; ++c)
            if (box == r.boxes[static_cast<std::size_t>(c)]) return HistoryCell{r.historyRow, c + 1};
    return std::nullopt;
}

std::string historyBoxText(float v) { return core::formatNumber(v, "#####.00"); }

float historyValueOf(std::string_view text) { return core::toSingle(core::val(text)); }

std::string historyListRow(const E& r) {
    std::string row = r.Name.str().substr(0, 12);
    row.resize(50, ' ');
    return row;
}

std::vector<std::string> historyListRows(const core::Session& s) {
    // The name is read where it lies; the rest of the record is not decoded.
    static const core::PackedField name = core::packedField(&E::Name);
    core::RecordStream in(employeeFilePath(s), E::length);
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(in.count()));
    for (std::string_view b; in.next(b);) {
        std::string row(50, ' ');
        row.replace(0, 12, core::fieldOf(b, name).substr(0, 12));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool planHistorySave(core::WriteStep& step, const core::Session& s, int n, std::string_view pickedName,
                     const E::History& h) {
    if (n < 1 || n > employeeCount(s)) return false;
    E r = readEmployee(s, n);
    // The full stored name is compared, so pickedName must not be the list row's text, which is
    // cut to 12 characters.
    if (r.Name.str() != pickedName) return false;  // not the employee picked any more
    r.PayHistory = h;
    writeEmployee(step, s, n, r);
    return true;
}

} // namespace payroll
