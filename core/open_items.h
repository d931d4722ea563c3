#pragma once
// The two files that carry accounts receivable between the screens: each
// customer's open items and the payment log. This module is their one
// reader and writer; the customer screens, invoice processing and the
// receivables screens all go through it.
//
// --- Open items: "actsrec/<n>.mon" ------------------------------------------
// Customer n's file (every digit of n; the World edition's folder is
// "actsrecI01"). It is the only record of what a customer owes: one item
// for every invoice posted to the customer, with the payments received
// against it, in posting order. No balance is kept anywhere else; every
// balance is summed from this file.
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
//                      (" 1050 ")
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
// apostrophe), so that it reads back whole and the values after it stay in
// step; a comma that an older file holds unquoted still ends its value, as
// it always did. Reading takes the leading number of a numeric value (0
// when it holds none), so numbers may be written as plain digits too.
//
// Readers differ in two ways, each a parameter of the reading:
//   - value 2 as text (payment entry, statements on screen, the correction,
//     the invoice road, the customer screen), or as a Single (the ledgers,
//     reports, printed statements and the purge): a number ends at a blank
//     as well, so the two may step differently through a damaged line;
//   - the length test: none (an empty file has no items), at least one
//     byte, or more than nine bytes; a shorter file is skipped (no items).
// The check numbers are kept as the text read (blanks trimmed), so a
// rewrite passes them through unchanged whatever their length.
//
// Failures: a missing file holds no items and reading never creates it; a
// file that ends inside an item is an error naming the file and the item
// ("actsrec/4.mon: entry 3 ends before its 9 values"), nothing is ever
// rewritten from such a read, and no item is appended to it
// (core::appendEntry). A rewrite goes through a temporary file
// renamed over the old one, so it never leaves half a file.
//
// --- The payment log: "PAYDATA.DAT" (World "PAYDATAI01.DAT") ---------------
// One entry for every payment posted on the payment screen, in posting
// order, kept until the log is emptied. Five values an entry:
//   1 CustomerName     text of 25
//   2 InvoiceNumber    value 2 of the item paid, as the payment screen shows it
//   3 PaymentDate      "MM-DD-YYYY"
//   4 PaymentAmount    the payment exactly as typed ("150", "150.00")
//   5 DiscountAmount   the discount exactly as typed
// The log's report reads the invoice number into 5 characters and the two
// amounts as Singles. A missing log is an empty one; a damaged one is
// named with the entry, listed up to it, and takes no new entry until it
// is mended (emptying it still goes on).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "core/write_step.h"

namespace core {

struct CustomerOpenItem {
    std::string InvoiceDate;      // 1, 10 characters
    std::string InvoiceNumber;    // 2, the text read (a reader by number: the printed Single)
    std::string CheckNumber1;     // 3, the text read
    std::string CheckNumber2;     // 4, the text read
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

// How a reader takes value 2.
enum class InvoiceNumberAs { Text, Single };
// The test a reader makes of the file's length before it reads.
enum class OpenItemLengthTest {
    None,               // an empty file has no items
    AtLeastOneByte,     // a file of 0 bytes is skipped
    MoreThanNineBytes,  // a file of 9 bytes or fewer is skipped
};
struct OpenItemReading {
    InvoiceNumberAs invoiceNumber = InvoiceNumberAs::Text;
    OpenItemLengthTest lengthTest = OpenItemLengthTest::None;
};

// The item invoice processing appends: the invoice date (cut or padded to
// 10), the invoice number as plain digits, check numbers 0, the balance due
// as both the balance and (as a Single) the original amount, a blank last
// payment date, no payments, and the invoice note (cut or padded to 25).
// Throws core::RuntimeError(Overflow) for a balance beyond a Single.
CustomerOpenItem invoiceOpenItem(std::string_view invoiceDate, double invoiceNumber, double balanceDue,
                                 std::string_view note);

// The folder of the open-item files and customer n's file in it.
fs::path openItemFolder(const Session& s);
inline constexpr std::string_view kOpenItemExtension = ".mon";  // "<n>.mon"
fs::path openItemPath(const Session& s, int customer);
// Customer n's file among the names of the folder, listed once for a walk
// over every customer.
fs::path openItemPath(const FolderNames& folder, int customer);

// The nine lines of one item; the lines of several.
std::string encodeOpenItem(const CustomerOpenItem& item);
std::string encodeOpenItems(const std::vector<CustomerOpenItem>& items);
// How a writer takes the texts of fixed width (the two dates and the note).
enum class OpenItemTexts {
    FixedWidths,  // cut or padded to their widths (every writer but one)
    AsHeld,       // as the items hold them: the correction writes what was
                  // typed, a note longer than 25 whole (readers keep 25)
};
std::string encodeOpenItems(const std::vector<CustomerOpenItem>& items, OpenItemTexts texts);
// Every item in file order; the fixed-width texts come back cut or padded
// to their widths. Throws core::RuntimeError(BadRecord) naming the file
// and the item when the file ends inside one (entryCutShort), and
// RuntimeError(Overflow) when a number is beyond its type.
std::vector<CustomerOpenItem> decodeOpenItems(std::string_view bytes, const std::string& fileName,
                                              InvoiceNumberAs invoiceNumber = InvoiceNumberAs::Text);

// Whether a file of `length` bytes is read under the test.
bool passesLengthTest(std::uintmax_t length, OpenItemLengthTest test);
// The items of an open-item file named by its path; none for a missing
// file or one the length test skips.
std::vector<CustomerOpenItem> readOpenItemFile(const fs::path& file, OpenItemReading reading = {});
// Customer n's items, read as above.
std::vector<CustomerOpenItem> readOpenItems(const Session& s, int customer, OpenItemReading reading = {});
// The sum of the balances due, in double precision.
double balanceOf(const std::vector<CustomerOpenItem>& items);

// Writes customer n's file anew from `items`, in their order, through a
// temporary file renamed over the old one; a failure leaves the old file
// as it was. Each writer is a step of its own (core/write_step.h), or, given
// a WriteStep, one write of a larger step.
void rewriteOpenItems(const Session& s, int customer, const std::vector<CustomerOpenItem>& items);
void rewriteOpenItems(const Session& s, int customer, const std::vector<CustomerOpenItem>& items,
                      OpenItemTexts texts);
void rewriteOpenItems(WriteStep& step, const Session& s, int customer, const std::vector<CustomerOpenItem>& items,
                      OpenItemTexts texts = OpenItemTexts::FixedWidths);
// Appends one item to customer n's file, creating the folder and the file
// when they are missing; a file that ends inside an item refuses it, naming
// the item (core::appendEntry).
void appendOpenItem(const Session& s, int customer, const CustomerOpenItem& item);
void appendOpenItem(WriteStep& step, const Session& s, int customer, const CustomerOpenItem& item);

// --- The payment log ---------------------------------------------------------

// An entry as the payment screen writes it.
struct PaymentDataEntry {
    std::string CustomerName;    // 25 characters
    std::string InvoiceNumber;
    std::string PaymentDate;     // 10 characters
    std::string PaymentAmount;   // as typed
    std::string DiscountAmount;  // as typed
};
// An entry as the log's report reads it.
struct LoggedPayment {
    std::string CustomerName;   // 25 characters
    std::string InvoiceNumber;  // 5 characters: a longer number keeps its first five
    std::string PaymentDate;    // 10 characters
    float PaymentAmount = 0;
    float DiscountAmount = 0;
};

fs::path paymentLogPath(const Session& s);
std::string encodePaymentEntry(const PaymentDataEntry& e);
// Appends one entry, creating the log when it is missing. A log (as the
// step leaves it so far) that ends inside an entry refuses the entry, naming
// it, and nothing is planned: the new entry never joins a broken one
// (core::appendEntry).
void appendPaymentEntry(const Session& s, const PaymentDataEntry& e);
void appendPaymentEntry(WriteStep& step, const Session& s, const PaymentDataEntry& e);
// Every entry in file order; none for a missing log. A damaged log (one
// that ends inside an entry, or an amount beyond a Single) throws
// core::RuntimeError(BadRecord) naming the log and the entry ("PAYDATA.DAT:
// entry 3 ends before its 5 values"); with `damage`, it gives the entries
// before the damage and the message there.
std::vector<LoggedPayment> readPaymentLog(const Session& s, std::string* damage = nullptr);
// The same entries visited in file order, each read into one entry reused
// from entry to entry (valid during the call), so a walk over the log
// copies only what it keeps. Damage as above: it throws, or with `damage`
// the entries before it are visited and its message put there.
void forEachLoggedPayment(const Session& s, const std::function<void(const LoggedPayment&)>& f,
                          std::string* damage = nullptr);
// Cuts the log to 0 bytes, creating it when it is missing.
void emptyPaymentLog(const Session& s);
void emptyPaymentLog(WriteStep& step, const Session& s);

} // namespace core
