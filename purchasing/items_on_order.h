#pragma once
// The search for items on order: which unprocessed orders ("POPRINT.DAT")
// hold an item on one of their lines, and the printout of every line of
// every unprocessed order.
//
// Each entry's saved order is named from the number its first value begins
// with (numberedFileName, purchasing/po_files.h), so an order whose number
// was typed "0312" is read from "312.po", where print and save wrote it.
// An entry whose saved order is missing is passed over; a missing list
// holds no orders.
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "purchasing/po_files.h"

namespace plat {
class Printer;
}

namespace purchasing {

// One row of the search: the PO number in "00000", 11 blanks, the vendor
// (25), 19 blanks, the date (10); and the number of the order it names.
struct ItemOnOrderRow {
    std::string line;
    double poNumber = 0;
    bool operator==(const ItemOnOrderRow&) const = default;
};
std::string itemOnOrderLine(const PendingPurchaseOrder& e);
// The number an entry's saved order is named by: the number its first
// value begins with, every digit kept.
double pendingOrderNumber(const PendingPurchaseOrder& e);

// A row for every line, of every listed order in list order, whose item
// number (its first 15 characters, as read back) equals the first 15
// characters of `typed`, letter case counting: an order holding the item
// on two lines gives two rows, and an empty `typed` matches every empty
// line slot. Throws core::RuntimeError naming a file that cannot be read
// or a list that ends inside an entry.
std::vector<ItemOnOrderRow> searchItemsOnOrder(const core::Session& s, std::string_view typed);

// "Print ( All ) Items": a blank line, then in courier new 10 a blank
// line, the title "PRINT-OUT OF ITEMS ON ORDER AS OF " with `today` and a
// blank line; for each listed order with its saved order, its bold block
// (number, vendor, date), the headings, a line for each row holding an
// item number (item, description, quantity) and a rule of equals signs.
void printItemsOnOrder(plat::Printer& pr, const core::Session& s, const std::string& today);

} // namespace purchasing
