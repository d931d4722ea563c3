#pragma once
// The monthly A/P ledger and its past-due report. For a chosen month and
// year the ledger prints, vendor by vendor, a block of the vendor's open
// items (with the tests of payables/ap_items.h), one deposit line for each
// order of the vendor saved and not yet processed ("POPRINT.DAT"), and the
// vendor's amount due; then the month's payments, purchases and total
// amount due; then the past-due report of the items it collected. The
// past-due report also prints alone for a range of vendor numbers. Nothing
// here changes a file.
//
// Per item of a vendor's file:
//   - a deposit item opens the block and prints its balance line; its
//     payments (the deposit) are taken off the vendor's month due;
//   - of the chosen month: its balance counts in the vendor's month due and
//     its original amount (when not 0) in the month's purchases; it is
//     never past due;
//   - any other item with a balance counts in the amount due and is
//     collected for the past-due report;
//   - an item paid in the chosen month adds its payments to date to the
//     month's payments;
//   - a block whose items print no line still closes with its amount due.
// A vendor's deposit lines stand after its items, each with the order's
// own date, number and deposit; they change no total.
//
// Files: the vendor file and "POPRINT.DAT" (World "POPRINTI01.DAT") are
// read before the job starts, so one that cannot be read prints nothing.
// "POPRINT.DAT" of fewer than 3 bytes or missing gives no deposit lines.
// Each vendor's open items are read as its block is printed: a file of
// fewer than 10 bytes, or a missing one, adds nothing; one that ends inside
// an item (or cannot be read) throws core::RuntimeError naming it, and the
// job is left open with what it printed so far (the event's boundary ends
// it, plat::Program::run).
#include <string>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "core/vendor_open_items.h"
#include "payables/ap_items.h"
#include "purchasing/po_files.h"

namespace plat { class Printer; }

namespace payables {

// Which vendors a ledger reads: every record of the vendor file, those
// whose company number has the value `company` (a blank one never
// matches), or the numbers `from` to `to` cut to the records of the file.
struct LedgerVendors {
    enum class Kind { All, Company, Range };
    Kind kind = Kind::All;
    double company = 0;
    int from = 0, to = 0;
};

// One entry of the past-due report.
struct ApPastDueEntry {
    std::string VendorName;  // 25 characters
    float InvoiceNumber = 0;  // the vendor's invoice number (ledgerInvoiceNumber)
    std::string InvoiceDate;  // 10 characters, as read
    double BalanceDue = 0;
    std::string Phone;        // 12 characters
};
ApPastDueEntry apPastDueEntry(const core::VendorRecord& vendor, const core::VendorOpenItem& item);

// A printed line of a vendor's block.
struct VendorLedgerLine {
    enum class Form { Full, Balance, Deposit };
    Form form = Form::Balance;
    core::VendorOpenItem item;           // Full and Balance
    purchasing::PendingPurchaseOrder order;  // Deposit
};

// One vendor's part of the ledger.
struct VendorLedger {
    int number = 0;
    std::string name, address, city;  // 25 characters each
    bool headed = false;              // an item opened the block
    std::vector<VendorLedgerLine> lines;
    double monthDue = 0;     // balances of the chosen month, less the deposits
    double pastDueDue = 0;   // balances of the past-due items
    double payments = 0;     // payments to date of the items paid in the month
    double purchases = 0;    // original amounts of the items of the month
    std::vector<ApPastDueEntry> pastDue;
    double amountDue() const { return monthDue + pastDueDue; }
};

// The vendor's part from its items and the saved orders of its name (its
// deposit lines, in their order).
VendorLedger vendorLedger(const core::VendorRecord& vendor, int number, const std::vector<core::VendorOpenItem>& items,
                          const std::vector<const purchasing::PendingPurchaseOrder*>& orders, ChosenMonth m);

// What a ledger run adds up.
struct ApLedgerTotals {
    double monthPayments = 0;   // PAYMENTS FOR CURRENT MON
    double monthPurchases = 0;  // CURRENT MONTH PURCHASES
    double totalDue = 0;        // TOTAL AMOUNT DUE
    std::vector<ApPastDueEntry> pastDue;
    double pastDueTotal = 0;
};

// The title line: "PRINTER A/P LEDGER FOR  " and today's date, or for a
// company "PRINTER A/P LEDGER FOR COMPANY # ", the company's first digit,
// "  AS OF " and today's date.
std::string apLedgerTitle(const core::Session& s, const LedgerVendors& vendors);

// The whole print job: a blank line, the font "courier new" 10, the
// title, a rule of 83 "-"; the vendors' blocks; the month's totals; the
// past-due report; the end of the job. Returns what it added up.
ApLedgerTotals printApLedger(const core::Session& s, plat::Printer& pr, ChosenMonth m, const LedgerVendors& vendors);

// The items of vendors `from` to `to` (cut to the vendor file's records)
// that are past due by range, in vendor and file order. Every vendor's
// file is read once (one of fewer than 10 bytes, or a missing one, holds
// nothing); one that ends inside an item throws core::RuntimeError naming
// it.
std::vector<ApPastDueEntry> apPastDueByRange(const core::Session& s, ChosenMonth m, int from, int to);

// Prints the report into the job that is open, without ending it: a blank
// line, the font "courier new" 10, the title, a blank line, the column
// heads, a blank line; one line per entry (the name at 5, the invoice
// number printed plain at 30, the date at 40, the balance through
// "######.00" at 55, the phone at 68); two blank lines and "PAST DUE TOTAL
// =" at 36 with the total at 55. Returns the total.
double printApPastDueReport(plat::Printer& pr, const std::vector<ApPastDueEntry>& entries);

} // namespace payables
