#pragma once
// The past-due report: open items that still carry a balance, with the
// customer's name and phone, so that the office can chase them. Printed at
// the end of every A/R ledger (from the items the ledger collected by its
// own rule, receivables/ar_ledger.h) and on its own for a range of
// customer numbers (items whose invoice year and month come before the
// chosen ones). Nothing here changes a file.
#include <string>
#include <vector>

#include "core/session.h"
#include "receivables/ar_items.h"

namespace plat { class Printer; }

namespace receivables {

struct PastDueEntry {
    std::string CustomerName;  // 25 characters
    float InvoiceNumber = 0;
    std::string InvoiceDate;   // 10 characters, as read
    double BalanceDue = 0;
    std::string Phone;         // 12 characters
};
PastDueEntry pastDueEntry(const core::CustomerRecord& customer, const core::CustomerOpenItem& item);
PastDueEntry pastDueEntry(const core::WorldCustomerRecord& customer, const core::CustomerOpenItem& item);

// The items of customers `from` to `to` (cut to the customer file's
// records) that are past due before the chosen month, in customer and file
// order. Every customer's open-item file is read once (a file of 9 bytes or
// fewer, or a missing one, holds nothing); one that ends inside an item
// throws core::RuntimeError naming it.
std::vector<PastDueEntry> pastDueByRange(const core::Session& s, ChosenMonth m, int from, int to);

// Prints the report into the job that is open, without ending it: the font
// "courier new" 10, a blank line, the title, a blank line, the column heads
// (the entry columns stand apart from them), a blank line; one line per
// entry whose invoice number is not 0 (the name at 5, the number in the
// printed form at 30, the date at 40, the balance through "#####.00" at 54,
// the phone at 68); two blank lines and "PAST DUE TOTAL =" at 36 with the
// total of the entries printed at 54. Returns that total.
double printPastDueReport(plat::Printer& pr, const std::vector<PastDueEntry>& entries);

} // namespace receivables
