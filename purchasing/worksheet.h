#pragma once
// The purchase worksheet's plain work, apart from its two pages: the months
// its sold columns show, the look-up that fills a row, the row store and
// the printout.
//
// Rows 1 to 24 live in the Worksheet arrays of the shared variables: page 1
// holds rows 1 to 12, page 2 rows 13 to 24. A row is filled only by a
// look-up that found its item; the order is stored by Enter in its box. The
// printout reads the arrays, never the boxes, and nothing is written to a
// file.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/fixedtext.h"

namespace core { class Session; struct SharedVariables; }
namespace plat { class Printer; }

namespace purchasing {

constexpr int kWorksheetRows = 24;

// The three months of the sold columns from month m (1 to 12): m and the
// two after it, January after December, with their titles "Last Jun".
struct WorksheetMonths {
    std::array<int, 3> months{};
    std::array<std::string, 3> titles;
};
WorksheetMonths worksheetMonths(int month);

// The item a row's look-up found.
struct WorksheetItem {
    int record = 0;
    core::FixedText<15> key;          // the typed number, cut or padded to 15
    std::string description;          // 30 characters, trailing blanks kept
    std::string onHand;               // 6 characters
    std::array<std::string, 3> sold;  // last year's quantities of the three months
};
// Looks `typed` up in the item file (read once, at its full path): the
// first record whose 15-character item number equals the typed text cut or
// padded to 15, letter case and blanks counting, deleted slots compared as
// any record; nullopt when none does (a missing file holds none). The sold
// texts are the quantities of the three months from `month`.
std::optional<WorksheetItem> lookUpWorksheetItem(const core::Session& s, std::string_view typed, int month);

// Row r (1 to 24) of the seven arrays emptied; all 24 of them.
void emptyWorksheetRow(core::SharedVariables& v, int r);
void emptyWorksheet(core::SharedVariables& v);

// The printout "PO Worksheet for MM-DD-YYYY": the heads with `titles` over
// the sold columns, then every row that holds both an item number and an
// order, then "End Of Report"; the job is ended. Throws core::RuntimeError
// when the printer could not take the job.
void printWorksheet(plat::Printer& pr, const core::SharedVariables& v, const std::array<std::string, 3>& titles,
                    const std::string& today);

} // namespace purchasing
