#pragma once
// The inventory centre's work on its files, apart from the screen: the
// category code list "Item.Txt", the fixed-column lines of the item list,
// the edit row of one item, and the Save and Delete of that row.
//
// "Item.Txt" lies in the data folder under the same name in both editions.
// It is read value by value (a comma also ends a value); each value's first
// two characters, filled with blanks, make one code, in file order. Nothing
// in the system writes it: a missing file is an empty list, and it is not
// created.
//
// The screen lists records by a table of record numbers (one a row), so
// a pick or a Delete names the record of its row whatever its line shows,
// also past record 9999 where the record number outgrows its four digits.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session.h"

namespace masters {

// --- The category code list -------------------------------------------------
core::fs::path categoryCodeListPath(const core::Session& s);
// One code of a value: its first two characters, filled with blanks.
std::string categoryCode(std::string_view value);
// Every code of "Item.Txt" in file order; empty when the file is missing.
// ListedCategoryCode holds the last code read.
std::vector<std::string> readCategoryCodes(core::Session& s);
// The code list's line of a code: the code filled with blanks to four.
std::string codeListLine(std::string_view code);

// --- The item list ----------------------------------------------------------
// The list's line of record n: the 31 pieces at their masks (139 characters
// when every value keeps its mask's width), filled or cut to 160.
std::string centreLine(const core::ItemRecord& r, int n);
// Record numbers 1 to `count`: every record in record order.
std::vector<int> recordsInOrder(std::size_t count);
// Record numbers (from 1) of the records whose category is exactly `code`
// (two characters; letter case and blanks count), in record order.
std::vector<int> recordsOfCode(const std::vector<core::ItemRecord>& items, std::string_view code);
// The grouping by code: for each code in turn, its records in record order.
// A record of no code is left out; a code given twice lists its records twice.
std::vector<int> recordsGroupedByCode(const std::vector<core::ItemRecord>& items,
                                      const std::vector<std::string>& codes);

// --- The edit row -----------------------------------------------------------
// The sixteen boxes of the edit row, left to right, with what each shows.
enum class CentreBox {
    Rec, Category, ItemNumber, Description, Cost, Price1, OnHand, Reorder,
    SoldDay, SoldWeek, SoldMonth, SoldYear, Receipts, TransfersIn, TransfersOut, WriteOffs,
};
constexpr std::size_t kCentreBoxes = 16;
using CentreTexts = std::array<std::string, kCentreBoxes>;
inline std::string& boxText(CentreTexts& t, CentreBox b) { return t[static_cast<std::size_t>(b)]; }
inline const std::string& boxText(const CentreTexts& t, CentreBox b) { return t[static_cast<std::size_t>(b)]; }

// What a pick of record n shows: the record number through "0000", cost and
// first price through "0.00", the counters in plain form, the rest as stored.
CentreTexts centreTextsOf(const core::ItemRecord& r, int n);
// `base` with the fifteen members the boxes set: the category, on hand and
// reorder as the plain form of the number typed, the item number,
// description and cost as typed, the first price and the counters as
// numbers. `misfit` names the first box whose value the record cannot hold
// whole (a category past two characters, on hand or reorder past six, a cost
// past eight that would read otherwise when cut, a number beyond a Single);
// the record is then not to be written.
struct CentreEdit {
    core::ItemRecord record;
    std::optional<CentreBox> misfit;
};
CentreEdit centreEdited(const core::ItemRecord& base, const CentreTexts& t);

// The working record number of a text (the box "Working on Rec #"): its
// leading number rounded to a whole one; 0 when it is none or beyond 16 bits.
int workingRecordNumber(std::string_view text);

// --- Save and Delete --------------------------------------------------------
enum class CentreSave {
    Nothing,   // no working record, or one outside the file: nothing written
    Appended,  // a new item at the end of the file
    Rewritten, // the working record rewritten in place
    Misfit,    // a box that does not fit: nothing written
};
struct CentreSaveResult {
    CentreSave outcome = CentreSave::Nothing;
    int record = 0;                       // the record written
    CentreBox misfit = CentreBox::Rec;    // with Misfit
};
// Save of the edit row: a new entry appends a blank record set from the
// boxes; otherwise record `working` (1 to the count) is read and set from
// them. Every box is checked before anything is written.
CentreSaveResult saveCentreRow(const core::Session& s, const CentreTexts& t, int working, bool newEntry);
// Delete: record `working`, when it is in the file, becomes the inventory
// centre's free slot. Returns whether a record was written.
bool deleteCentreRecord(const core::Session& s, int working);

} // namespace masters
