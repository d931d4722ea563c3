#pragma once
// The files that carry an invoice between screens and keep it outside them.
//
// Hand-over files of the data folder (the same names in both editions):
//   "importit.dat"  the lines of the document in progress with its page
//                   totals: 6 header values and always 24 rows of 9 values
//                   (222 lines). Invoices, purchase orders and cash
//                   purchases share the layout. Read by
//                   core::Session::LoadPendingItems.
//   "inptcust.dat"  the customer header of the invoice in progress: 13 texts.
//   "Custpick.DAT"  the record number of the customer last picked: one Integer.
// Invoice files:
//   invoices/<digits>.inv  one saved or processed invoice: 8 header values,
//                   the line count N, N rows of 7 values, 10 trailer values.
//   "INVPRINT.DAT"  the list of saved, unprocessed invoices: 5 values an entry.
//
// Every file is a sequential file of one value a line (core::SeqWriter,
// core::SeqReader): a text value holding a comma is written in double quotes
// and reads back whole. Every writer plans its write into a write step
// (core/write_step.h): given a WriteStep, as one write of a larger step;
// without one, as a step of its own. Whole files are rewritten through a
// temporary file; a file is emptied by cutting it to no bytes.
// The readers read value by value; a file that is missing or cut short
// reads its missing values as empty texts and zeros, without an error; a
// path that cannot be read as a file is named ("inptcust.dat: cannot be
// read"). Writers write texts as they are given: the caller cuts or pads a
// value to the width its writer holds it at (see each writer).
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/session.h"
#include "core/write_step.h"
#include "masters/item_files.h"

namespace invoicing {

// --- The invoice's customer -------------------------------------------------------
// The record number of the first customer of the edition's customer file
// ("Customer.dat", World "CustomerI01.dat") whose stored name equals `name`
// padded to 25; 0 when none.
int findInvoiceCustomer(const core::Session& s, std::string_view name);

// --- The invoice's items ----------------------------------------------------------
// The item records of the item numbers of line slots 1 to `lineCount`
// (LineItemNumber) whose number does not begin with five blanks: every
// record carrying each number, in record order, read through the item
// index (masters::itemsByNumber), so the step reads the records of the
// invoice and not the whole file.
masters::ItemsByNumber invoiceItems(const core::Session& s, int lineCount);
// The first record carrying the 15-character item number; nullptr when none.
const std::pair<int, core::ItemRecord>* firstItemOf(const masters::ItemsByNumber& items, const std::string& number);
// The current customer of the record type's edition: CurrentCustomer, or
// WorldCurrentCustomer.
inline core::CustomerRecord& currentCustomerOf(core::SharedVariables& v, std::type_identity<core::CustomerRecord>) {
    return v.CurrentCustomer;
}
inline core::WorldCustomerRecord& currentCustomerOf(core::SharedVariables& v,
                                                    std::type_identity<core::WorldCustomerRecord>) {
    return v.WorldCurrentCustomer;
}

// --- "importit.dat" ----------------------------------------------------------
core::fs::path itemLinesPath(const core::Session& s);
// The file's bytes for the shared variables: ItemsEnteredFlag, Page1Subtotal,
// Page2Subtotal, the literal 24, Page1Sum and Page2Sum, then for slots 1 to
// 24 LineItemNumber, LineFoundItem, LineQuantity, LinePrice, LineExtension,
// LineDescription, LineWeight, LineSku and LineStock. An empty slot is empty
// texts and a weight of 0.
std::string encodeItemLines(const core::SharedVariables& v);
// Writes the file from the shared variables and sets LineCount to 24. The
// form without a step is a step of its own that holds the invoice in
// progress (core::Session::holdDocument).
void writeItemLines(core::Session& s);
void writeItemLines(core::WriteStep& step, core::Session& s);
// Empties the file (length 0): the next load of order entry takes no lines.
void emptyItemLines(const core::Session& s);
void emptyItemLines(core::WriteStep& step, const core::Session& s);
// Empties line slots 1 to 24 of the shared variables: the nine values of a
// row, the texts to empty text and LineWeight to 0; with `keepSku` the SKU
// of each line stays (processing and saving keep it).
void clearLineSlots(core::SharedVariables& v, bool keepSku = false);

// --- "inptcust.dat" ----------------------------------------------------------
// The 13 values in file order. Widths as the writers hold them: name,
// address lines, city, notes and terms 25; alpha, price level and company 1;
// delivery up to 20; salesperson 2; invoice number and P.O. as typed.
struct InvoiceCustomerHeader {
    std::string CustomerName, Address1, Address2, City, Alpha, InvoiceNumber, PriceLevel, CustomerNotes, Terms,
        CompanyNumber, DeliveryMethod, PoNumber, Salesperson;
    bool operator==(const InvoiceCustomerHeader&) const = default;
};
core::fs::path customerHeaderPath(const core::Session& s);
std::string encodeCustomerHeader(const InvoiceCustomerHeader& h);
InvoiceCustomerHeader decodeCustomerHeader(std::string_view bytes, const std::string& fileName = "inptcust.dat");
// The form without a step is a step of its own that holds the invoice in
// progress.
void writeCustomerHeader(core::Session& s, const InvoiceCustomerHeader& h);
void writeCustomerHeader(core::WriteStep& step, const core::Session& s, const InvoiceCustomerHeader& h);
// Read under the lock, for the invoice road (refused while another road or
// program holds the document in progress).
InvoiceCustomerHeader readCustomerHeader(const core::Session& s);
void emptyCustomerHeader(const core::Session& s);
void emptyCustomerHeader(core::WriteStep& step, const core::Session& s);

// --- "Custpick.DAT" ----------------------------------------------------------
void writeLastCustomerPick(const core::Session& s, int recordNumber);
void writeLastCustomerPick(core::WriteStep& step, const core::Session& s, int recordNumber);

// --- Saved-invoice files -----------------------------------------------------
// One row: item number (15), description, product (the save step: the item
// number as typed, 15; processing: the found item number, 30), quantity,
// unit price and extension (processing cuts or pads them to 6, 10 and 10)
// and the suggested selling price.
struct SavedInvoiceLine {
    std::string ItemNumber, Description, Product, Quantity, UnitPrice, Extension;
    float SSP = 0;
    bool operator==(const SavedInvoiceLine&) const = default;
};
// Header and trailer values are the texts of order entry's boxes as they
// stand, but the name (25), the customer notes (25), the terms (25) and the
// weight (Page1Sum through "####.###"). The line count is lines.size().
struct SavedInvoice {
    std::string CustomerName, Address, Address2, PoNumber, InvoiceDate, InvoiceNumber, Salesperson, DeliveryMethod;
    std::vector<SavedInvoiceLine> lines;
    std::string CustomerNotes, SubTotal, Shipping, Discount, SalesTax, AmountTendered, BalanceDue, TaxExempt, Weight,
        Terms;
    bool operator==(const SavedInvoice&) const = default;
};
// The file name of an invoice number typed in a box: every digit of its
// value, no blanks, then ".inv" (" 1042" gives "1042.inv").
std::string savedInvoiceFileName(std::string_view invoiceNumberText);
// The folder of the saved-invoice files ("invoices", World "invoicesI01").
core::fs::path savedInvoiceFolder(const core::Session& s);
std::string encodeSavedInvoice(const SavedInvoice& inv);
// Reads value by value. A line count below 0 reads no rows; rows past the
// end of the file are not made, and the trailer of a short file is empty.
SavedInvoice decodeSavedInvoice(std::string_view bytes, const std::string& fileName);
// Writes invoices/<fileName> anew, making the folder when it is missing.
void writeSavedInvoice(const core::Session& s, std::string_view fileName, const SavedInvoice& inv);
void writeSavedInvoice(core::WriteStep& step, const core::Session& s, std::string_view fileName,
                       const SavedInvoice& inv);
// Throws core::RuntimeError(BadRecord) naming `fileName` and where it ends
// when the bytes are not a whole saved invoice: fewer than its 9 header
// values, the rows its count gives (7 values each, none for a count below
// 0) or its 10 trailer values, or a quoted value never closed
// ("invoicesI01/2041.inv: row 2 ends before its 7 values", "... the
// trailer ends before its 10 values").
void checkSavedInvoiceWhole(std::string_view bytes, const std::string& fileName);
// The invoice of invoices/<fileName>; nullopt when there is no such file or
// the name is not a plain file name (a name holding a folder separator or
// "..", which would reach outside the folder). Something at its path that
// cannot be read as a file (a folder) throws, naming it. Values missing
// at the end read as empty (the fax screen takes the name alone).
std::optional<SavedInvoice> readSavedInvoice(const core::Session& s, std::string_view fileName);
// As readSavedInvoice, for order entry's recall: a file that is not whole
// (checkSavedInvoiceWhole) throws, naming it, so a cut-short invoice is
// never loaded with its totals, weight and terms read as empty.
std::optional<SavedInvoice> readWholeSavedInvoice(const core::Session& s, std::string_view fileName);

// --- "INVPRINT.DAT" ----------------------------------------------------------
// An entry as the lists and the rewrite hold it: the number and the amount
// tendered as Singles, the date as read, the name cut or padded to 25.
struct PendingInvoice {
    float InvoiceNumber = 0;
    std::string InvoiceDate;
    std::string CustomerName;
    float AmountTendered = 0;
    double BalanceDue = 0;
    bool operator==(const PendingInvoice&) const = default;
};
// What the save step appends: the texts of Text7, Text6, the whole of
// Text14, Text69 and Text70.
struct PendingInvoiceTexts {
    std::string InvoiceNumber, InvoiceDate, CustomerName, AmountTendered, BalanceDue;
};
// Five values an entry.
inline constexpr int kPendingInvoiceValues = 5;
core::fs::path pendingInvoicesPath(const core::Session& s);
// Appends one entry, creating the file when it is missing. A file (as the
// step leaves it so far) that ends inside an entry refuses the entry,
// naming it, and nothing is planned: the new entry never joins a broken one
// (core::appendEntry). An entry holding a number beyond its type does not
// stop it: the new entry starts in step.
void appendPendingInvoice(const core::Session& s, const PendingInvoiceTexts& e);
void appendPendingInvoice(core::WriteStep& step, const core::Session& s, const PendingInvoiceTexts& e);
// Every entry in file order; none for a missing or empty file. A damaged
// file (one that ends inside an entry, or a number beyond its type) throws
// core::RuntimeError(BadRecord) naming the file and the entry
// ("INVPRINT.DAT: entry 3 ends before its 5 values", "INVPRINT.DAT: entry
// 3, value 4 is out of range"); with `damage`, the entries before the
// damage come back and its message is put there.
std::vector<PendingInvoice> readPendingInvoices(const core::Session& s, std::string* damage = nullptr);
// Rewrites the file without every entry numbered `number` (compared as
// Singles) and without every entry numbered 0, the others in their order:
// numbers and amounts tendered as numbers, dates as read, names at 25. A
// file of 0 or 1 byte is left as it is. Processing a completed saved
// invoice and the saved-invoice screen's Delete both use it. Returns the
// number of entries left out. Given a step, the file is read as the step
// leaves it so far. A file out of step is never rewritten: one that ends
// inside an entry, or an entry whose value 1, 4 or 5 is neither empty nor a
// decimal number (blanks around it aside; an old name holding an unquoted
// comma spills into value 4), throws core::RuntimeError naming the file
// and the entry by its number in the file ("INVPRINT.DAT: entry 3, value 4
// is not a number", "INVPRINT.DAT: entry 5 ends before its 5 values"), and
// nothing is planned.
int removePendingInvoices(const core::Session& s, float number);
int removePendingInvoices(core::WriteStep& step, const core::Session& s, float number);

} // namespace invoicing
