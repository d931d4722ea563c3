#pragma once
// The list of unprocessed purchase orders ("POPRINT.DAT", the orders
// printed and saved and not yet received): its rows and sums on the
// screen, its two printouts, and the deletion of one order. A missing list
// is an empty one; a list that ends inside an entry is named, never
// rewritten.
#include <string>
#include <vector>

#include "core/session.h"
#include "purchasing/po_files.h"

namespace plat {
class Printer;
}

namespace purchasing {

// One row of the screen's list, into `row`: the vendor name (25), two
// blanks, the date, six blanks, the balance due in "00000.00", six blanks,
// the deposit in "00000.00", six blanks, the number in "####".
void unprocessedRow(std::string& row, const PendingOrderView& e);

// The screen's list: a row for each entry of the list, in file order, and
// the sums of the balances and of the deposits in "######.00"; both sums
// empty for an empty or missing list.
struct UnprocessedList {
    std::vector<std::string> rows;
    std::string balanceTotal, depositTotal;
};
UnprocessedList unprocessedList(const core::Session& s);

// "Print This List": the title "Unprocessed PO's as of " and `today`, the
// headings and a rule of 97 hyphens; when the list holds an entry, a line
// for each, the rule again and the totals ("PO TOT.=", "DEP. TOT.=").
void printUnprocessedList(plat::Printer& pr, const core::Session& s, const std::string& today);
// "Print PO Deposits": "OUTSTANDING DEPOSITS ON PO'S AS OF " and the short
// date `today`, the headings, a line for each entry whose deposit is not 0
// and "TOTAL =" their sum (".00" for none). The list is read to its end
// whatever its length.
void printOutstandingDeposits(plat::Printer& pr, const core::Session& s, const std::string& today);

// Whether an entry of the list carries the number (compared as Singles).
bool listsOrder(const std::vector<PendingPurchaseOrder>& entries, float number);

// Deletes order `number` as one step of its own: every entry of the number
// and every entry numbered 0 leave the list (the others in their order),
// and its saved order is removed (a missing one is no write). Nothing is
// written, and false returned, when no entry carries the number.
bool deleteUnprocessedOrder(const core::Session& s, double number);

} // namespace purchasing
