#pragma once
// The invoice list: one layout for the three screens that list invoices
// with the total of their balances due and print the same list: the
// invoice transactions (Form30, "INVOICE.DAT"), the recall screen (Form28,
// "INVOICE.DAT") and the saved invoices (Form53, "INVPRINT.DAT").
//
// Screen row (160 characters, blank-filled):
//   the number through "00000" (a longer number kept whole), 6 blanks, the
//   date (10), 11 blanks, the name (25), 10 blanks, the balance due through
//   "000000.00"; the total under the list through "000000.00".
// Printout, on one job with no page breaks of its own:
//   " " in the printer's font; then "courier new" 10 points;
//   the title and today's date at column 25; " ";
//   "Invoice" at 2, " Date " at 12, " Name " at 34, " Total " at 71; " ";
//   per entry the number as read at 2, the date at 12, the name at 34 and
//   the balance through "######.00" at 71; " ";
//   "TOTAL" at 60, "=" at 68 and the total through "######.00" at 71.
// Every fill and every printout sums its own total from zero, in double
// precision, in file order.
#include <functional>
#include <string>
#include <vector>

#include "core/session.h"

namespace plat {
class Form;
class Printer;
}

namespace invoicing {

// One entry as the lists read it.
struct InvoiceListEntry {
    std::string InvoiceNumber;  // the number as read (blanks around it dropped)
    std::string InvoiceDate;    // 10 characters
    std::string CustomerName;   // 25 characters
    double BalanceDue = 0;
    bool operator==(const InvoiceListEntry&) const = default;
};

// The printout titles; today's date follows.
inline constexpr const char* kInvoiceListTitle = "LIST OF INVOICES AS OF ";
inline constexpr const char* kSavedInvoiceListTitle = "LIST OF SAVED INVOICES AS OF ";

// Where a list's entries come from: each entry handed to the visitor as
// its file is read, in file order. A damaged file (one that ends inside an
// entry, or a number beyond its type) throws core::RuntimeError(BadRecord)
// naming the file and the entry, after the entries before the damage;
// given `damage`, its message is put there instead.
using InvoiceListVisitor = std::function<void(const InvoiceListEntry&)>;
using InvoiceListSource = void (*)(const core::Session&, const InvoiceListVisitor&, std::string* damage);
// The entries of "INVOICE.DAT", balance the fourth value; none for a
// missing or empty file.
void forEachInvoiceTransactionEntry(const core::Session& s, const InvoiceListVisitor& f,
                                    std::string* damage = nullptr);
// The entries of "INVPRINT.DAT", balance the fifth value (the amount
// tendered is passed over); none for a missing or empty file.
void forEachSavedInvoiceEntry(const core::Session& s, const InvoiceListVisitor& f, std::string* damage = nullptr);
// A source's entries gathered; a damaged file throws, so a printout of it
// prints nothing.
std::vector<InvoiceListEntry> invoiceListEntries(const core::Session& s, InvoiceListSource source);
inline std::vector<InvoiceListEntry> invoiceTransactionList(const core::Session& s) {
    return invoiceListEntries(s, forEachInvoiceTransactionEntry);
}
inline std::vector<InvoiceListEntry> savedInvoiceList(const core::Session& s) {
    return invoiceListEntries(s, forEachSavedInvoiceEntry);
}

// The screen row of an entry.
std::string invoiceListRow(const InvoiceListEntry& e);
// The sum of the balances due, in file order.
double invoiceListTotal(const std::vector<InvoiceListEntry>& entries);
// The total as the box under the list shows it ("000000.00").
std::string invoiceListTotalText(double total);

// What a list screen shows: its rows and the text of its total box; for a
// damaged file, the rows before the damage and the damage's message.
struct InvoiceListScreen {
    std::vector<std::string> rows;
    std::string total;
    std::string damage;
};
InvoiceListScreen invoiceListScreen(const std::vector<InvoiceListEntry>& entries);
// The same in one pass over a source, no entry kept.
InvoiceListScreen invoiceListScreen(const core::Session& s, InvoiceListSource source);

// The list part of a list screen: the column captions "   INV #", "   DATE",
// " NAME" and "   TOTAL" (bold, white) at `captionTop`, the list List1
// (Courier New 8.25) under them, `listHeight` high, and at the foot the
// total box Text1 (green on white) with its caption " Total =" (Label7).
void addInvoiceListControls(plat::Form& f, int captionTop, int listHeight);
// Shows the source's rows in List1 and their total in Text1; a damaged
// file's rows before the damage, then its message ("File Status Query").
void showInvoiceList(plat::Form& f, const core::Session& s, InvoiceListSource source);

// Prints the list as one job and ends it; `title` is one of the titles
// above, `date` today's date.
void printInvoiceList(plat::Printer& pr, const std::string& title, const std::string& date,
                      const std::vector<InvoiceListEntry>& entries);

} // namespace invoicing
