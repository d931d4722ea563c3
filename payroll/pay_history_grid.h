#pragma once
// The pay history change screen's data: the grid of 36 boxes over the
// twelve PayHistory rows of an employee (month, quarter and year to date),
// the employee list it picks from, and the Save of one record's history.
//
// The grid shows its rows in an order of its own, not the record's: screen
// row 2 is the overtime row (history row 3) and screen row 10 the
// insurance row (history row 2). Each box shows its value through
// "#####.00"; a typed box is read as every typed number is (its leading
// number, 0 when there is none) and stored as a Single, so a value beyond
// a Single's range is refused. Nothing is derived: the quarter and year are
// not worked out from the month, nor net pay from the other rows.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace core {
class Session;
class WriteStep;
} // namespace core

namespace payroll {

// One row of the grid, top to bottom as the screen shows it.
struct HistoryGridRow {
    const char* label;                 // as the screen shows it
    std::array<const char*, 3> boxes;  // month, quarter and year to date
    int historyRow;                    // the PayHistory row (from 1) the boxes hold
};

// The grid's twelve rows in screen order.
extern const std::array<HistoryGridRow, 12> kHistoryGrid;
// The captions of the three columns.
extern const std::array<const char*, 3> kHistoryColumns;

// Where a box's value lies: its PayHistory row and column (from 1; column 1
// the month, 2 the quarter, 3 the year to date).
struct HistoryCell {
    int row = 0;
    int column = 0;
    bool operator==(const HistoryCell&) const = default;
};
std::optional<HistoryCell> historyCellOf(std::string_view box);

// A value as its box shows it: "#####.00" (0 shows ".00", -3 "-3.00").
std::string historyBoxText(float v);
// A box's text as the value stored: its leading number in single
// precision, 0 when it holds none. Throws RuntimeError(Overflow) for a
// number beyond the range of a Single.
float historyValueOf(std::string_view text);

// The list row of a record: the first 12 characters of its Name, blanks to
// 50. Names alike in their first 12 characters show alike: the row's place
// in the list, not its text, picks the record.
std::string historyListRow(const core::EmployeeRecord& r);
// The rows of every record in record order, OPEN slots and empty records
// included, in one walk of the file.
std::vector<std::string> historyListRows(const core::Session& s);

// Plans the Save into the step: record n read again (the step's lock held)
// and written back in place with its PayHistory replaced, every other
// member as stored. False, and nothing planned, when the file holds no
// record n, or record n no longer holds the employee picked: its name is
// not `pickedName` (deleted meanwhile, its slot now "OPEN").
bool planHistorySave(core::WriteStep& step, const core::Session& s, int n, std::string_view pickedName,
                     const core::EmployeeRecord::History& h);

} // namespace payroll
