#pragma once
// The files of a purchase order, from entry to receipt.
//
// Names. One function names every file of the area from a number, never
// from typed text: all the digits of the number, then the extension. A
// saved order is "porders/<number>.po" (7.po, 123456.po: a number above
// 99999 keeps all its digits, so it never takes the file of another
// order), a vendor's cost exceptions "vendwks/<record>.txt" (12345.txt).
// The World edition's folders are "pordersI01" and "vendwksI01".
//
// Work files of the data folder (the same names in both editions):
//   "inptvend.dat"  the vendor header of the order in progress: 11 texts
//                   (PurchaseOrderVendorHeader), written whole by Enter
//                   Items and Review Items, emptied when the order is
//                   finished or abandoned. A missing file, or one cut
//                   short, reads its missing values as empty.
//   "importit.dat"  the lines (invoicing/invoice_files.h, the layout every
//                   item page shares), written whole by the item pages and
//                   by the load of a saved order.
// Order files:
//   porders/<n>.po  one saved order (SavedPurchaseOrder): 8 header values,
//                   the rows, 8 trailer values. Read value by value; a file
//                   cut short is named, never shown, received or rewritten.
//   "POPRINT.DAT"   (World "POPRINTI01.DAT") the orders printed and saved
//                   and not yet received: 5 values an entry, appended by
//                   print and save, rewritten without an order by
//                   receiving and by deletion. A list that ends inside an
//                   entry, or whose entry holds a number that begins with
//                   no number, is named when read, never rewritten and takes
//                   no new entry (core::appendEntry).
//
// Every file is a sequential file of one value a line (core::SeqWriter):
// a text value holding a comma is written in double quotes and reads back
// whole. Writers plan their writes into a core::WriteStep, so that a later
// step (print and save, receiving) makes them part of its own; the work
// files have a form that is a step of its own as well. A path that cannot
// be read as a file (a folder standing there) is named, never taken for a
// missing or empty file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "core/write_step.h"

namespace purchasing {

// --- Names -------------------------------------------------------------------
// Every digit of `number` (its shortest text), then `extension`:
// 7 gives "7.po", 123456 "123456.po", 12345 with ".txt" "12345.txt".
std::string numberedFileName(double number, std::string_view extension);
// The folder of the saved orders ("porders", World "pordersI01").
core::fs::path savedOrderFolder(const core::Session& s);
// porders/<number>.po.
core::fs::path savedOrderPath(const core::Session& s, double number);

// --- "inptvend.dat" ------------------------------------------------------------
// The 11 values in file order, texts as the screen holds them (the fixed
// members with their trailing blanks).
struct PurchaseOrderVendorHeader {
    std::string VendorName, Address, CityStateZip, Alpha, VendorInvoiceNumber, ReservedFlag, Notes, CompanyNumber,
        DeliveryMethod, PoNumber, Salesperson;
    bool operator==(const PurchaseOrderVendorHeader&) const = default;
};
core::fs::path vendorHeaderPath(const core::Session& s);
std::string encodeVendorHeader(const PurchaseOrderVendorHeader& h);
PurchaseOrderVendorHeader decodeVendorHeader(std::string_view bytes, const std::string& fileName = "inptvend.dat");
// Whether the file holds a header: false for a missing or empty file. Both
// readers read under the lock, for the purchase-order road (refused while
// another road or program holds the document in progress).
bool holdsVendorHeader(const core::Session& s);
PurchaseOrderVendorHeader readVendorHeader(const core::Session& s);
void writeVendorHeader(core::WriteStep& step, const core::Session& s, const PurchaseOrderVendorHeader& h);
// A step of its own that holds the order in progress for this program.
void writeVendorHeader(core::Session& s, const PurchaseOrderVendorHeader& h);

// --- "importit.dat" ------------------------------------------------------------
// The lines of the order in progress from the shared variables (the item
// pages' codec); LineCount becomes 24, the count the file holds.
void writePendingItems(core::WriteStep& step, core::Session& s);
// A step of its own that holds the document of `road` (the order, or the
// cash purchase whose pages write the same file).
void writePendingItems(core::Session& s, core::DocumentRoad road);
// Empties both work files (zero length): the order in progress is gone, and
// this program's hold on it ends (refused while another road or program
// holds the document in progress).
void emptyWorkFiles(core::WriteStep& step, core::Session& s);

// --- Saved orders --------------------------------------------------------------
// One row: item number (written padded to 15), description (as held),
// found item number (46 as print and save writes it, 30 as receiving
// does), quantity (6 as print and save writes it, as held by receiving),
// unit cost (10) and extension (10). A slot without a line is written as
// empty texts padded to those widths.
struct SavedOrderLine {
    std::string ItemNumber, Description, FoundItemNumber, Quantity, UnitCost, Extension;
    bool operator==(const SavedOrderLine&) const = default;
};
// The header and trailer texts as the entry screen's boxes hold them, but
// the vendor name (written padded to 25) and the number (written as the
// number its text reads as, a Double; read back as the text). The row count
// is lines.size().
struct SavedPurchaseOrder {
    std::string VendorName, Address, CityStateZip, VendorInvoiceNumber, DeliveryMethod, PoDate, PoNumber;
    std::vector<SavedOrderLine> lines;
    std::string Notes, DueDate, SubTotal, Shipping, DiscountDollars, DiscountPercent, Deposit, BalanceDue;
    bool operator==(const SavedPurchaseOrder&) const = default;
};
enum class FoundItemWidth { PrintAndSave = 46, Receiving = 30 };
std::string encodeSavedOrder(const SavedPurchaseOrder& po, FoundItemWidth width = FoundItemWidth::PrintAndSave);
// Reads value by value, every value as the text it holds (without the
// blanks around it). A row count below 0 reads no rows. A file that ends
// before its 8 header values, its rows and its 8 trailer values throws
// core::RuntimeError(BadRecord) naming it ("porders/288.po: the order ends
// before its 160 values"): no reader takes part of an order for the whole.
SavedPurchaseOrder decodeSavedOrder(std::string_view bytes, const std::string& fileName);
// The order saved under `number`; nullopt when there is no such file.
std::optional<SavedPurchaseOrder> readSavedOrder(const core::Session& s, double number);
// Writes porders/<number>.po anew, making the folder when it is missing.
void writeSavedOrder(core::WriteStep& step, const core::Session& s, double number, const SavedPurchaseOrder& po,
                     FoundItemWidth width = FoundItemWidth::PrintAndSave);

// --- "POPRINT.DAT" -------------------------------------------------------------
// What print and save appends: the PO # box as it stands, the date box, the
// vendor name (padded to 25), the deposit as a Single and the balance due
// as a Double.
struct PendingOrderTexts {
    std::string PoNumber, PoDate, VendorName;
    float Deposit = 0;
    double BalanceDue = 0;
};
// An entry as the readers take it: value 1 as the text it holds (its
// leading blanks dropped) and as a Single, the date as read, the name cut
// or padded to 25.
struct PendingPurchaseOrder {
    std::string PoNumberText;
    float PoNumber = 0;
    std::string PoDate;
    std::string VendorName;
    float Deposit = 0;
    double BalanceDue = 0;
    bool operator==(const PendingPurchaseOrder&) const = default;
};
// Below how many bytes a reader takes the list for empty.
enum class PendingListTest : std::uintmax_t {
    ToTheEnd = 0,         // the search for items on order reads whatever there is
    List = 1,             // the list of unprocessed orders: 0 bytes
    Deletion = 2,         // deletion: at most 1 byte
    PayablesLedger = 3,   // the A/P ledger: under 3 bytes
    PayablesTotals = 13,  // the A/P totals on screen: at most 12 bytes
    Receiving = 13,       // receiving: under 13 bytes
};
core::fs::path pendingOrdersPath(const core::Session& s);
std::string encodePendingOrder(const PendingOrderTexts& e);
// Every entry in file order. Throws core::RuntimeError(BadRecord) naming
// the file and the entry when it ends inside an entry or an entry's
// number, deposit or balance is a text that begins with no number ("A301";
// an empty value reads as 0, "57abc" as 57), RuntimeError(Overflow) for a
// number beyond its type.
// So no rewrite ever drops such an entry as one numbered 0.
std::vector<PendingPurchaseOrder> decodePendingOrders(std::string_view bytes, const std::string& fileName);
// An entry as a walk over the list sees it: the texts view the bytes read
// (valid during the call), the name as stored, neither cut nor padded.
struct PendingOrderView {
    std::string_view PoNumberText;
    float PoNumber = 0;
    std::string_view PoDate;
    std::string_view VendorName;
    float Deposit = 0;
    double BalanceDue = 0;
};
// Every entry in file order, read and checked as decodePendingOrders reads
// them, handed to `f` without a copy: a list or printout formats its lines
// from the bytes.
void forEachPendingOrder(std::string_view bytes, const std::string& fileName,
                         const std::function<void(const PendingOrderView&)>& f);
// The list's bytes, empty for a missing list or one shorter than the
// reader's test, and its name for messages.
struct PendingListBytes {
    core::Bytes bytes;
    std::string fileName;
};
PendingListBytes readPendingList(const core::Session& s, PendingListTest test);
// The entries of the list; none for a missing list or one shorter than the
// reader's test.
std::vector<PendingPurchaseOrder> readPendingOrders(const core::Session& s,
                                                    PendingListTest test = PendingListTest::List);
// Appends one entry, creating the list when it is missing; a list that ends
// inside an entry refuses it, naming the entry.
void appendPendingOrder(core::WriteStep& step, const core::Session& s, const PendingOrderTexts& e);
// Rewrites the list (as the step leaves it so far) without every entry
// numbered `number` and every entry numbered 0 (compared as Singles), the
// others in their order: the number, deposit and balance as numbers, the
// date and name as read. A list shorter than the test is left as it is.
// Removing the last entry leaves an empty list. Returns the number of
// entries left out.
int removePendingOrders(core::WriteStep& step, const core::Session& s, float number, PendingListTest test);

} // namespace purchasing
