#pragma once
// A customer's open items: the file "actsrec/<n>.mon" of customer n (every
// digit of n; the World edition's folder is "actsrecI01"). It is the only
// record of what a customer owes: one item for every invoice posted to the
// customer, with the payments received against it, in posting order. No
// balance is kept anywhere else; every balance is summed from this file.
//
// Who does what with the file:
//   create empty   adding a customer (masters/customer_files.h)
//   empty          deleting a customer
//   append         invoice processing, one item per processed invoice
//   rewrite whole  payment entry, the correction of open items, the purge
//   read           the receivables screens and reports, the open items
//                  of the invoice road, the customer screen's balance
//
// Format. A sequential file (core/seqfile.h): one value a line, CR LF, no
// header, no count, nothing between items; an empty file holds no items.
// An item is nine values:
//   1 InvoiceDate      text of 10, "MM-DD-YYYY" (the month is its first
//                      two characters, the year its last four)
//   2 InvoiceNumber    the invoice's number: plain digits when posted ("1050"),
//                      a printed number once a purge has rewritten it
//                      (" 1050 "); kept as the file holds it
//   3 CheckNumber1     the check number of a payment, 0 for none
//   4 CheckNumber2     a second check number, 0 for none
//   5 BalanceDue       the amount still owed, double precision; the item is
//                      open while it is not 0 (below 0: overpaid, still open)
//   6 OriginalAmount   the invoice's total when it was posted, a Single
//   7 LastPaymentDate  text of 10, blank when nothing was paid
//   8 PaymentsToDate   the sum of the payments (discounts not included), a Single
//   9 StatementNote    text of 25: the invoice's note, later the statement note
// Texts of a fixed width are written cut or padded with blanks to it;
// numbers in the printed form (" 53 ", " 12.5 ", "-3 "). A text holding a
// comma is written in double quotes (a double quote inside it becomes an
// apostrophe), so that it reads back whole and the values after it stay
// in step. Reading takes the leading number of a numeric value (0 when it
// holds none), so the check numbers may be written as plain digits too.
//
// The screens keep the item they work on in the shared open-item line
// (core::SharedVariables::OpenItem); this file's items are read and written
// only through the functions below.
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"

namespace receivables {

struct CustomerOpenItem {
    std::string InvoiceDate;      // 1, 10 characters
    std::string InvoiceNumber;    // 2, as the file holds it
    float CheckNumber1 = 0;       // 3
    float CheckNumber2 = 0;       // 4
    double BalanceDue = 0;        // 5
    float OriginalAmount = 0;     // 6
    std::string LastPaymentDate;  // 7, 10 characters
    float PaymentsToDate = 0;     // 8
    std::string StatementNote;    // 9, 25 characters

    // Value 2 as the ledgers, statements and the purge take it: its leading
    // number as a Single.
    float invoiceNumberValue() const;
    bool isOpen() const { return BalanceDue != 0; }
    bool operator==(const CustomerOpenItem&) const = default;
};

// The item invoice processing appends: the invoice date (cut or padded to
// 10), the invoice number as plain digits, check numbers 0, the balance due
// as both the balance and (as a Single) the original amount, a blank last
// payment date, no payments, and the invoice note (cut or padded to 25).
// Throws core::RuntimeError(Overflow) for a balance beyond a Single.
CustomerOpenItem invoiceOpenItem(std::string_view invoiceDate, double invoiceNumber, double balanceDue,
                                 std::string_view note);

// The folder of the open-item files and customer n's file in it.
core::fs::path openItemFolder(const core::Session& s);
core::fs::path openItemPath(const core::Session& s, int customer);

// The nine lines of one item.
std::string encodeOpenItem(const CustomerOpenItem& item);
// Every item in file order; the fixed-width texts come back cut or padded
// to their widths. Throws core::RuntimeError naming the file when the file
// ends inside an item (fewer than nine values left) or a number is beyond
// its type.
std::vector<CustomerOpenItem> decodeOpenItems(std::string_view bytes, const std::string& fileName);
// Customer n's items; none for a missing or empty file.
std::vector<CustomerOpenItem> readOpenItems(const core::Session& s, int customer);
// Appends one item to customer n's file, creating the folder and the file
// when they are missing.
void appendOpenItem(const core::Session& s, int customer, const CustomerOpenItem& item);

} // namespace receivables
