#pragma once
// The two item stock reports, category by category: the month's stock
// movements of every item ("Inventory Adjustment Report", Form41) and the
// day, week, month and year sales with the stock on hand ("Sales &
// Inventory Report", Form12).
//
// Selection (both): categories 1 to those in use, each item under the
// category its two-character text reads as, in record order within a
// category; items of any other category (0, above those in use, a
// fraction, letters, blanks) are left out; free slots are not skipped.
// "Item.dat" (World "ItemI01.dat") is read once a run, at its full path.
//
// Value texts: a quantity as held through a mask of zeros (rounded to a
// whole number, a half away from zero, filled with leading zeros), every
// digit kept however long (1234567890 is held, and shown, as 1234567936);
// the stored on-hand text goes through the mask itself, a text that is no
// number (all blanks) shown as it stands.
//
// Adjustments, screen row (160, blank-filled): the item number (15), 3
// blanks, begin "000000", 6, current (on hand) "000000", 6, receipts
// "0000", 6, transfers in "0000", 6, transfers out "0000", 5, write-offs
// "0000", 6, month sales "0000", 3, the first 20 of the description.
// Adjustments, printout: " " in the printer's font; "courier new" 10;
// " "; the title and today's MM-DD-YYYY; " "; "BEGIN" at 20, "CUR." at 33,
// "TRANS" at 46 and 52; "  ITEM #     " at 1, "INV" at 20 and 33, "RCPTS"
// at 40, "IN" at 46, "OUT" at 52, "WOF" at 58, "SALES" at 63,
// "DESCRIPTION" at 70; 96 "-"; per item the number at 1, begin at 20,
// current at 31, receipts at 40, transfers in at 46, out at 52, write-offs
// at 58, month sales ("00000") at 63, the first 25 of the description at
// 70. No totals.
//
// Sales and inventory, screen row (160): the item number (15), 5 blanks,
// day, 3, week, 3, month, 3, year (each "000000"), 3, on hand "00000", 7,
// the description (30). No totals.
// Sales and inventory, printout: " " in the printer's font; "courier new"
// 10; " "; the title and today's MM-DD-YYYY; " "; " "; the heads; 84 "-";
// per item the number at 1, "|" at 16, the description at 17, "|" at 49,
// day at 50, "|" at 56, week at 57, "|" at 63, month at 64, "|" at 70, year
// at 71, "|" at 77, on hand at 78 (all "#####": zero prints nothing), then
// 84 "-"; the totals (single precision, added before anything prints: a
// total beyond a Single refuses the report, "Overflow: the total of the
// year's sales does not fit a single-precision number; the report was not
// printed") "|" at 49 and day "0000" at 50, "|"
// at 56 and week "00000", "|" at 63 and month "00000", "|" at 70 and year
// "000000" (no on-hand total); 34 blanks and 50 "=".
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session.h"

namespace plat {
class Printer;
}

namespace reports {

// The items of categories 1 to `categoriesInUse`, in the order listed.
std::vector<core::ItemRecord> itemsByCategory(const core::Session& s, int categoriesInUse);

// A quantity through a mask of zeros, every digit kept.
std::string quantityText(float v, std::string_view mask);
// The stored on-hand text through a mask.
std::string onHandText(const core::ItemRecord& r, std::string_view mask);

std::string adjustmentRow(const core::ItemRecord& r);
void printAdjustments(plat::Printer& pr, const core::Session& s, const std::vector<core::ItemRecord>& items);

std::string salesAndInventoryRow(const core::ItemRecord& r);
void printSalesAndInventory(plat::Printer& pr, const core::Session& s, const std::vector<core::ItemRecord>& items);

} // namespace reports
