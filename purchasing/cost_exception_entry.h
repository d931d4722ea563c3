#pragma once
// The work of the vendor cost exceptions screen: one row per item record
// for the picked vendor, showing the item's cost and the vendor's new cost;
// a clicked row marked for writing; and the save that rewrites the
// vendor's exception file (purchasing/cost_exceptions.h).
//
// The rows live as long as the screen and grow with the item file. Each
// row keeps the entry a save writes for it: the entry read from the file
// (the first one for its record number; value 4 as the number it reads as,
// "12.50" kept as "12.5") or the box texts of its last pick. Only rows read
// from the file or picked since the vendor was picked are marked, and only
// marked rows are written.
#include <cstdint>
#include <string>
#include <vector>

#include "core/session.h"
#include "purchasing/cost_exceptions.h"

namespace purchasing {

struct CostExceptionRow {
    int record = 0;
    std::string itemNumber;   // 15
    std::string description;  // 30
    std::string costText;     // the item's cost text, 8
    float newCost = 0;        // the new cost of the row's entry; 0 without one
    VendorCostException entry;  // what the next save writes for the row
    bool marked = false;
};

struct CostExceptionSheet {
    int vendor = 0;                   // record number of the picked vendor; 0 for none
    std::uintmax_t fileLength = 0;    // the exception file's length at the last listing
    int rowCount = 0;                 // rows of the current list
    std::vector<CostExceptionRow> rows;  // at least rowCount; row r is rows[r - 1]
};

// A row's line of the list: record "0000", two blanks, item number (15),
// two blanks, description (30), eight blanks, the item's cost "00000.00",
// six blanks, the new cost "0000.00".
std::string costExceptionRowLine(const CostExceptionRow& row);

// Lists the sheet's vendor: one row per record of the item file (deleted
// slots included), every mark cleared, then the rows of the file's entries
// (a file of 9 bytes or fewer holds none) marked with those entries.
// Returns the lines of the list. Throws core::RuntimeError naming the
// exception file when it cannot be read or is damaged.
std::vector<std::string> listCostExceptions(const core::Session& s, CostExceptionSheet& sheet);

// Row `picked` clicked: the box texts it shows (Text4, Text3, Text6,
// Text5, Text11) as an entry's five values: the record number in digits,
// the description, the item number, the cost "####.00", the new cost
// "####.00". The row takes them as its entry and is marked.
VendorCostException pickCostExceptionRow(CostExceptionRow& row);

// The save of row `picked` with the boxes as they stand: the row's value 5
// becomes the typed new cost; the file is rewritten with one entry of the
// boxes as they stand when it held fewer than 4 bytes at the listing, else
// with every marked row in record order (value 1 a printed number, the
// others as held). Nothing is written when no vendor or no row (1 to
// rowCount) is picked, nor when a value written would not read back: the
// file's readers take the Rec # as a 16-bit whole number and the costs as
// Singles, so a Rec # of 40000 or a new cost of "1E40" would leave a file
// that no screen can read (a text that is no number reads as 0 and is kept).
enum class CostSave {
    Saved,
    NothingPicked,
    RecordOutOfRange,  // the Rec # box, written into an empty file as typed
    CostOutOfRange,    // the Cost box, written into an empty file as typed
    NewCostOutOfRange,
};
CostSave saveCostExceptionRow(const core::Session& s, CostExceptionSheet& sheet, int picked,
                              const VendorCostException& boxes);

} // namespace purchasing
