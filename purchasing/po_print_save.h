#pragma once
// The work of the entry screen's ribbon Print and save: the printed
// purchase order, and the step that numbers it, saves it, lists it as
// unprocessed, gives its vendor an open item and posts its deposit. The
// entry screen's handler gathers its boxes into a PurchaseOrderScreen and
// calls these functions.
//
// Print and save, in order, once the checks have passed:
//   the company headings of company 1 and the run options are read; the
//   order is printed (purchaseOrderPage, printPurchaseOrder); unless a
//   saved order is shown for review (SavedPoShownFlag "Y"), which only
//   prints: under automatic numbering "POSEQ.DAT" becomes the order's
//   number + 1; the saved order porders/<n>.po is written (N line slots,
//   N the screen's line count); the vendor gets its open item
//   (core/vendor_open_items.h: the date, the number, minus the deposit as
//   its balance, subtotal + shipping - discount - (subtotal + shipping) x
//   percent / 100 as its amount, the deposit as its payments, "DEPOSIT"
//   when there is one); "POPRINT.DAT" gets its entry; a deposit above 0 is
//   posted, "GENJOUR" "VENDOR DEPOSIT", debit 109 and credit 101, both
//   balances of each moved; last both work files are emptied. A negative
//   deposit is printed and recorded, never posted.
//
// The whole press is one write step (core/write_step.h): the lock is taken
// before the checks read anything, every write is planned and checked
// before the order prints, and the writes are then made in the order
// above. A refused or failed step leaves the data folder byte for byte as
// it was and the order on the screen, to be pressed again once the cause
// is mended; its one message names the file.
#include <optional>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/vendor_open_items.h"
#include "core/write_step.h"
#include "ledger/gl_transactions.h"
#include "purchasing/po_files.h"

namespace plat {
class Printer;
}

namespace purchasing {

// What the entry screen holds when a ribbon is pressed: the texts of its
// boxes and its form variables. The vendor's name, phone and terms are the
// shared VendorKey and CurrentCustomer's.
struct PurchaseOrderScreen {
    std::string PoNumber;             // Text7
    std::string PoDate;               // Text6
    std::string Address;              // Text2
    std::string CityStateZip;         // Text3
    std::string VendorInvoiceNumber;  // Text4
    std::string Notes;                // Text15
    std::string DueDate;              // Text16
    std::string SubTotal;             // Text68
    std::string Shipping;             // Text8
    std::string DiscountAmount;       // Text1
    std::string DiscountPercent;      // Text5
    std::string Deposit;              // Text69
    std::string BalanceDue;           // Text70, as the totals function last showed it
    float discounttotal = 0;          // the percent discount in money, as the totals function gave it
    std::string DeliveryMethod;
    int vendorRecord = 0;             // xxyz: the vendor picked, 0 for none
    std::string Fax;                  // the vendor's fax
    int lineCount = 0;                // the line slots the order holds: indd - 1, 0 or 24
};

// A refused press: the message, its title and the box that gets the focus
// (empty: none). `emptiesInvoiceBoxes`: the Vendor Inv # and Due Date
// boxes are emptied too.
struct PoRefusal {
    std::string text, title, focus;
    bool emptiesInvoiceBoxes = false;
    bool operator==(const PoRefusal&) const = default;
};

// Whether a saved order is on the screen for review: it only prints.
bool savedOrderShown(const core::SharedVariables& v);

// Whether the number belongs to an order already: its saved order is in
// porders, or an entry of "POPRINT.DAT" carries it (compared as Singles).
// A list that cannot be read, or ends inside an entry, throws naming it.
bool poNumberUsed(const core::Session& s, double number);

// The checks of Print and save, in order; the first that fails:
//   the number of the PO # box is not above 0: "No PO Number" / "PO Number
//     Query" (focus Text7);
//   unless a saved order is shown: the box is not a whole number of 1 to 7
//     digits, blanks around it allowed (core::documentNumber, as an
//     invoice's number; "12.5", "12abc", "1E3"): the same "No PO Number";
//   unless a saved order is shown: no vendor picked (VendorKey blank or
//     vendorRecord 0): "No Vendor Chosen" / "Vendor Choise Query";
//   unless a saved order is shown: the number is used (poNumberUsed): "PO
//     Number Already Used" / "PO Number Query" (Text7).
std::optional<PoRefusal> checkPrintAndSave(const core::Session& s, const PurchaseOrderScreen& po);

// The PO # box of an order never printed and saved, as Print and save
// checks it: "No PO Number" for a number not above 0 or not whole, "PO
// Number Already Used" for a number poNumberUsed finds (focus Text7).
std::optional<PoRefusal> checkUnsavedOrderNumber(const core::Session& s, const PurchaseOrderScreen& po);

// --- The printed order -----------------------------------------------------------
struct PurchaseOrderPageLine {
    std::string Quantity, Product, Description, Sku;  // as printed (product 15, description 23)
    double Cost = 0, Extension = 0;
};
struct PurchaseOrderPage {
    std::string HeadingName, HeadingAddress, HeadingCityStateZip, HeadingPhone;
    std::string PoDate, PoNumber, DeliveryMethod;
    std::string VendorName, VendorPhone, VendorFax, VendorTerms, Address, CityStateZip;
    std::vector<PurchaseOrderPageLine> Lines;  // the slots whose quantity reads other than 0
    double SubTotal = 0, Shipping = 0, DiscountAmount = 0, DiscountPercent = 0, BalanceDue = 0;
    std::string DiscountPercentText;  // the box text, printed as it stands
    float Deposit = 0;
};
// The page of the order: the session's heading lines, the vendor as held,
// the line slots 1 to lineCount whose quantity is not empty and reads other
// than 0 (negative quantities print).
PurchaseOrderPage purchaseOrderPage(const core::SharedVariables& v, const PurchaseOrderScreen& po);
// Prints the order ("courier new"): the title block, the company and the
// order, the vendor, the column headings, a body of 33 lines (the item
// lines, then lines holding a blank), the totals block when there is
// shipping, a discount or a deposit, and the balance due.
void printPurchaseOrder(plat::Printer& pr, const PurchaseOrderPage& page);

// --- The files --------------------------------------------------------------------
// The saved order of the screen: its header, line slots 1 to lineCount and
// trailer.
SavedPurchaseOrder savedOrderOf(const core::SharedVariables& v, const PurchaseOrderScreen& po);
// The open item of the saved order.
core::VendorOpenItem orderOpenItem(const PurchaseOrderScreen& po);

// A journal transaction and the balance changes that go with it.
struct PoPosting {
    ledger::GlTransaction transaction;
    std::vector<ledger::BalanceChange> changes;
};
// "GENJOUR", the date at 11, "VENDOR DEPOSIT": debit 109, credit 101, the
// other four slots " ", 0, 0; 109 up and 101 down by the deposit.
PoPosting depositPosting(std::string_view date, float deposit);

// Plans Print and save of the checked order into `step`, and returns the
// page to print once the step is checked and before it is committed. The
// headings and run options are read here. A shown saved order plans only
// the emptied work files.
PurchaseOrderPage planPrintAndSave(core::WriteStep& step, core::Session& s, const PurchaseOrderScreen& po);

// Once an order is finished (printed and saved, or processed): the order in
// progress held in the shared variables is cleared (the totals, the line
// slots, the review flags but FromUnprocessedPosFlag and
// FromOpenItemSearchFlag, which say where the screen goes back to, the
// vendor name and address held for the pages).
void clearOrderInProgress(core::SharedVariables& v);

} // namespace purchasing
