#pragma once
// The monthly A/R ledger: for a chosen month and year, a block for each
// customer with something to list (its name, first address line and city,
// a line for each open item that still has a balance, was paid in the
// month or is an invoice of the month with payments, and its amount due),
// then the month's payments, the month's sales and the total due, then the
// past-due report of the items it collected (receivables/past_due.h).
// Customers are all of the customer file, those of one company number, or a
// range of numbers. Nothing here changes a file.
//
// Per item (receivables/ar_items.h for the tests):
//   - of the chosen month: its balance counts in the customer's amount due
//     and its original amount in the month's sales; it is never past due;
//   - any other item with a balance counts in the amount due and is
//     collected for the past-due report;
//   - an item paid in the chosen month adds its whole payments to date to
//     the month's payments;
//   - the customer's block opens with its first printed line, so a
//     customer whose items print nothing gets no block.
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "receivables/ar_items.h"
#include "receivables/past_due.h"

namespace plat { class Printer; }

namespace receivables {

// Which customers a ledger reads: every record of the customer file, those
// whose company number has the value `company` (a blank one never
// matches), or the numbers `from` to `to` cut to the records of the file.
struct LedgerCustomers {
    enum class Kind { All, Company, Range };
    Kind kind = Kind::All;
    double company = 0;
    int from = 0, to = 0;
};

struct LedgerLine {
    LedgerLineForm form = LedgerLineForm::None;
    core::CustomerOpenItem item;
};

struct LedgerBlock {
    int number = 0;
    std::string name, address1, city;  // 25 characters each; `city` is the World second address line
    std::vector<LedgerLine> lines;
    double amountDue = 0;
};

struct ArLedger {
    std::vector<LedgerBlock> blocks;
    double monthPayments = 0;  // PAYMENTS FOR CURRENT MON
    double monthSales = 0;     // CURRENT MONTH SALES
    double totalDue = 0;       // TOTAL AMOUNT DUE
    std::vector<PastDueEntry> pastDue;
};

// Reads the customers and their open items (each file once; a file of 9
// bytes or fewer, or a missing one, holds nothing) into the ledger. An
// open-item file that ends inside an item throws core::RuntimeError naming
// it.
ArLedger arLedger(const core::Session& s, ChosenMonth m, const LedgerCustomers& customers);

// The title line: "PRINTER A/R LEDGER FOR " and today's date, or for a
// company "PRINTER A/R LEDGER FOR COMPANY # ", the company's first digit,
// "  AS OF " and today's date.
std::string ledgerTitle(const core::Session& s, const LedgerCustomers& customers);

// The whole print job: a blank line, the font "courier new" 10, the title,
// a rule of 83 "-"; the customer blocks; the totals block; the past-due
// report; the end of the job.
void printArLedger(plat::Printer& pr, const std::string& title, const ArLedger& ledger);

} // namespace receivables
