#pragma once
// The invoice transaction list "INVOICE.DAT" (World "INVOICEI01.DAT"): one
// entry for every processed invoice, in the order processed. Invoice
// processing appends to it and nothing else writes it; the zeroing screen
// empties it. The invoice transaction list, the recall screen and the
// salesman report read it.
//
// A sequential file (core/seqfile.h) of one value a line, five values an
// entry, no header and nothing between entries:
//   1 InvoiceNumber  the text of the invoice-number box as it stands (" 1050")
//   2 InvoiceDate    the text of the date box ("03-15-2024")
//   3 CustomerName   the first 25 characters of the customer box
//   4 BalanceDue     the text of the balance box ("53.00")
//   5 Salesperson    the first 2 characters of the salesperson box
// The writer writes the texts as they are given, not padded; a text holding
// a comma is written in double quotes and reads back whole. The readers
// take the number as text, the date as 10 characters, the name as 25, the
// balance as a double-precision number and the salesperson as 2.
//
// A damaged list (one that ends inside an entry, or a balance beyond a
// double) is named with the entry ("INVOICE.DAT: entry 3 ends before its 5
// values"): the screens list the entries before the damage, the printouts
// print nothing, and processing appends no entry to one that ends inside an
// entry until it is mended (the zeroing still empties it).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "core/write_step.h"

namespace invoicing {

// What processing appends: the texts as written.
struct InvoiceTransactionTexts {
    std::string InvoiceNumber, InvoiceDate, CustomerName, BalanceDue, Salesperson;
};

// An entry as the readers take it.
struct InvoiceTransaction {
    std::string InvoiceNumber;  // as written
    std::string InvoiceDate;    // 10 characters
    std::string CustomerName;   // 25 characters
    double BalanceDue = 0;
    std::string Salesperson;    // 2 characters
    bool operator==(const InvoiceTransaction&) const = default;
};

core::fs::path invoiceTransactionsPath(const core::Session& s);
std::string encodeInvoiceTransaction(const InvoiceTransactionTexts& t);
// Every entry in file order. A damaged file throws core::RuntimeError
// (BadRecord) naming the file and the entry; with `damage`, the entries
// before the damage come back and its message is put there.
std::vector<InvoiceTransaction> decodeInvoiceTransactions(std::string_view bytes, const std::string& fileName,
                                                          std::string* damage = nullptr);
// Every entry; none for a missing or empty file. Damage as above.
std::vector<InvoiceTransaction> readInvoiceTransactions(const core::Session& s, std::string* damage = nullptr);
// Each entry in file order, handed to `f` as it is read (one entry held at
// a time); none for a missing or empty file. Returns the number of entries
// handed on. Damage as above: without `damage`, the entries before it have
// been handed on when the error is thrown.
std::size_t forEachInvoiceTransaction(const core::Session& s, const std::function<void(InvoiceTransaction&)>& f,
                                      std::string* damage = nullptr);
// Whether an entry of the list carries `number` as its invoice number
// (value 1, " 1050", as a number); false for a missing list. The answer and
// any error are the list's own reader's: a damaged list, wherever the
// damage stands, throws as forEachInvoiceTransaction does. The list is read
// through a small buffer, a block of whole entries at a time, and what a
// walk found is kept for the program's next check: while the list is the
// same file (its device and inode), no shorter, with the same first bytes
// and the same last bytes where it ended then, only the entries appended
// since (by this program or another) are read. Any other list is walked
// again.
bool invoiceNumberListed(const core::Session& s, double number);

// Appends one entry, creating the file when it is missing: one write of
// `step`, or a step of its own. A file (as the step leaves it so far) that
// ends inside an entry refuses the entry, naming it (core::appendEntry);
// nothing is planned. The list is a long log (ledger::appendToLongLog):
// when its last few kilobytes end after a whole entry as processing writes
// it, only they are read; anything else is left to core::appendEntry.
void appendInvoiceTransaction(core::WriteStep& step, const core::Session& s, const InvoiceTransactionTexts& t);
void appendInvoiceTransaction(const core::Session& s, const InvoiceTransactionTexts& t);
// Empties the list (length 0), a step of its own; a missing file is
// created empty, spelt "Invoice.dat".
void emptyInvoiceTransactions(const core::Session& s);

} // namespace invoicing
