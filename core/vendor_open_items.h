#pragma once
// Each vendor's open items: what the company owes it. This module is the
// one reader and writer of the files; the vendor screen's balance, vendor
// Add and Delete, the payables screens and the purchase orders all go
// through it.
//
// --- "vendors/<n>.ven" ----------------------------------------------------------
// Vendor n's file (every digit of n; the World edition's folder is
// "vendorsI01"; "Vendors" and "vendors" are one folder, names being matched
// without regard to case). No balance owed to a vendor is kept anywhere
// else.
//
// Who does what with the file:
//   create empty   adding a vendor (masters/vendor_files.h)
//   empty          deleting a vendor (the file stays, 0 bytes)
//   append         printing and saving a purchase order (an open
//                  purchase-order item), processing it (a vendor invoice item)
//   rewrite whole  a payment (keeps the vendor invoice items), monthly
//                  processing (drops the paid items of a month), processing a
//                  purchase order (every vendor's file, invoice items only)
//   read           the payables screens and reports, the vendor screen
//
// Format. A sequential file (core/seqfile.h): one value a line, CR LF, no
// header, no count, nothing between items; an empty file holds no items.
// An item is sixteen values:
//   1  InvoiceDate      text of 10, "MM-DD-YYYY" of the order; its first two
//                       characters are the item's month
//   2  PoNumber         the purchase order's number
//   3  CheckNumber1     check numbers of the payments, 0 for none
//   4  CheckNumber2
//   5  BalanceDue       what is still owed, double precision: 0 paid,
//                       below 0 a deposit paid ahead or an overpayment
//   6  OriginalAmount   a Single
//   7  LastPaymentDate  text of 10, blank when nothing was paid
//   8  PaymentsToDate   the deposit and the payments, a Single
//   9  ReservedText1    no meaning: written empty, passed through as read
//   10 EntryKind        "DEPOSIT" on an open purchase-order item with a deposit
//   11-14 ReservedText2 to ReservedText5, as value 9
//   15 InvoiceNumber    the vendor's invoice number; empty on an open
//                       purchase-order item (no invoice yet)
//   16 DueDate          the invoice's due date as typed, up to 10
// Two kinds of item: an open purchase-order item (no invoice number), which
// every payment and every purchase-order processing drops, and a vendor
// invoice item, which payments are posted against.
//
// Values 2 to 4 are numbers; an item keeps them as the text read (blanks
// trimmed), so a rewrite passes them through unchanged whatever their
// length, and a payment's check numbers are written as typed. New items
// write them as printed numbers (" 24 ", " 0 "). The balance is written as a
// printed Double, the original amount and the payments as printed Singles,
// every text as it stands; a text holding a comma is written in double
// quotes so that it reads back whole, while a comma that an older file
// holds unquoted still ends its value.
//
// Readers differ in the test they make of the file's length before they
// read: none (an empty file has no items), at least one byte, or more than
// nine bytes (core::OpenItemLengthTest); a shorter file holds no items.
//
// Failures: a missing file holds no items and reading never creates it (the
// readers that need to tell it from an empty file can); a file that ends
// inside an item is an error naming the file, and nothing is ever rewritten
// from such a read. Every writer has a form that is one write of a larger
// step (core/write_step.h), and one that is a step of its own; a rewrite
// goes through a temporary file renamed over the old one.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/open_items.h"
#include "core/session.h"
#include "core/write_step.h"

namespace core {

struct VendorOpenItem {
    std::string InvoiceDate;      // 1, 10 characters
    std::string PoNumber;         // 2, the text read
    std::string CheckNumber1;     // 3, the text read
    std::string CheckNumber2;     // 4, the text read
    double BalanceDue = 0;        // 5
    float OriginalAmount = 0;     // 6
    std::string LastPaymentDate;  // 7, 10 characters
    float PaymentsToDate = 0;     // 8
    std::string ReservedText1;    // 9
    std::string EntryKind;        // 10, "DEPOSIT" or empty
    std::string ReservedText2;    // 11
    std::string ReservedText3;    // 12
    std::string ReservedText4;    // 13
    std::string ReservedText5;    // 14
    std::string InvoiceNumber;    // 15, empty on an open purchase-order item
    std::string DueDate;          // 16

    // Value 2 as the readers take it: its leading number.
    double poNumberValue() const;
    // A vendor invoice item: it has an invoice number.
    bool isVendorInvoice() const { return !InvoiceNumber.empty(); }
    bool operator==(const VendorOpenItem&) const = default;
};

// The item printing and saving a purchase order appends: the order's date
// (cut or padded to 10) and number, check numbers 0, minus the deposit as
// the balance, the order's total as the original amount, a blank last
// payment date, the deposit (a Single) as the payments, "DEPOSIT" when the
// deposit is above 0, no invoice number and no due date. Throws
// core::RuntimeError(Overflow) for an amount beyond a Single.
VendorOpenItem purchaseOrderItem(std::string_view orderDate, float poNumber, double orderTotal, double deposit);
// The item processing a purchase order appends: the order's date and
// number, check numbers 0, the order's balance due as both the balance and
// (a Single) the original amount, a blank last payment date, the deposit
// (a Single) as the payments, the invoice number and due date as typed.
VendorOpenItem vendorInvoiceItem(std::string_view orderDate, float poNumber, double balanceDue, double deposit,
                                 std::string_view invoiceNumber, std::string_view dueDate);

// The folder of the files and vendor n's file in it.
fs::path vendorOpenItemFolder(const Session& s);
inline constexpr std::string_view kVendorOpenItemExtension = ".ven";  // "<n>.ven"
fs::path vendorOpenItemPath(const Session& s, int vendor);
// Vendor n's file among the names of the folder, listed once for a walk
// over every vendor.
fs::path vendorOpenItemPath(const FolderNames& folder, int vendor);

// The sixteen lines of one item; the lines of several.
std::string encodeVendorOpenItem(const VendorOpenItem& item);
std::string encodeVendorOpenItems(const std::vector<VendorOpenItem>& items);
// Every item in file order; the dates of 10 come back cut or padded to 10.
// Throws core::RuntimeError(BadRecord) naming the file and the item when it
// ends inside one ("vendors/2.ven: entry 3 ends before its 16 values"), and RuntimeError(Overflow) when a number is beyond its type.
std::vector<VendorOpenItem> decodeVendorOpenItems(std::string_view bytes, const std::string& fileName);

// The items of the file at `file`: nothing when it is missing, none when
// the length test skips it. A path that cannot be read as a file throws
// "n.ven: cannot be read".
std::optional<std::vector<VendorOpenItem>> readVendorOpenItemFileIfPresent(
    const fs::path& file, OpenItemLengthTest test = OpenItemLengthTest::None);
// Vendor n's items, read as above; none for a missing file.
std::vector<VendorOpenItem> readVendorOpenItems(const Session& s, int vendor,
                                                OpenItemLengthTest test = OpenItemLengthTest::None);
std::optional<std::vector<VendorOpenItem>> readVendorOpenItemsIfPresent(
    const Session& s, int vendor, OpenItemLengthTest test = OpenItemLengthTest::None);
// Vendor n's items as the step will leave the file (what it holds, with
// the writes planned so far); nothing when it will be missing.
std::optional<std::vector<VendorOpenItem>> plannedVendorOpenItems(
    const WriteStep& step, const Session& s, int vendor, OpenItemLengthTest test = OpenItemLengthTest::None);

// The sum of the balances due, in double precision.
double vendorBalanceOf(const std::vector<VendorOpenItem>& items);
// The vendor invoice items, in their order: what a payment and the
// processing of a purchase order keep.
std::vector<VendorOpenItem> vendorInvoiceItems(std::vector<VendorOpenItem> items);

// --- Writers -------------------------------------------------------------------
// Each makes the folder when it is missing.

// Writes vendor n's file anew from `items`, in their order.
void rewriteVendorOpenItems(WriteStep& step, const Session& s, int vendor, const std::vector<VendorOpenItem>& items);
void rewriteVendorOpenItems(const Session& s, int vendor, const std::vector<VendorOpenItem>& items);
// Appends one item, creating the file when it is missing; a file that ends
// inside an item refuses it, naming the item (core::appendEntry).
void appendVendorOpenItem(WriteStep& step, const Session& s, int vendor, const VendorOpenItem& item);
void appendVendorOpenItem(const Session& s, int vendor, const VendorOpenItem& item);
// Makes vendor n's file empty: created so for a new vendor, cut to 0 bytes
// for a deleted one.
void emptyVendorOpenItems(WriteStep& step, const Session& s, int vendor);
void emptyVendorOpenItems(const Session& s, int vendor);

// Processing a purchase order: the file of every vendor record of the
// edition's vendor file (as the step leaves it), OPEN slots included,
// rewritten with its vendor invoice items only, as part of `step`. A
// missing file is left missing. Throws core::RuntimeError naming the file
// when one ends inside an item (nothing of the step is then written).
void keepVendorInvoicesOnly(WriteStep& step, const Session& s);

} // namespace core
