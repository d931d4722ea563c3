#pragma once
// The work of the entry screen's ribbon Process PO: the order reviewed,
// its quantities set to what came, received into stock, payables and the
// ledger. The entry screen's handler gathers its boxes into a
// PurchaseOrderScreen (purchasing/po_print_save.h), shows the balance the
// totals function gives (purchasing/po_totals.h) and calls these functions.
//
// Receiving, in order, once the checks have passed and the vendor (the
// first record named VendorKey, OPEN slots included) is found:
//   the vendor's invoice item is appended to its open items (the date, the
//   number, the balance due B as its balance and amount, the deposit as
//   paid, the invoice number and due date as typed); the stock of each
//   line received rises (masters::receivedStockUpdates); the vendor's
//   purchases of the order's month (the Date box's first two characters,
//   "01" to "12") rise by the subtotal; the saved order is written again
//   with the quantities received; "GENJOUR" "VENDOR INVOICE" is posted
//   (credit 210 B, credit 109 the deposit, debit 410 the subtotal, debit
//   420 the shipping, credit 409 the discounts; each account's balances
//   moved by its slot, 109 down); every vendor's open-item file keeps only
//   its vendor invoice items; "POPRINT.DAT" loses every entry of the
//   number (and every entry numbered 0); both work files are emptied.
// When no vendor carries the name, or the vendor already holds an item of
// this invoice number and order number, nothing is written but the two
// emptied work files: the order stays listed for a later review.
//
// The receipt is one write step (core/write_step.h), as is each of those
// closings: the lock is taken before anything is read, every write is
// planned and checked before the first, and a refused or failed step
// leaves the data folder byte for byte as it was and the order on the
// screen; its one message names the file.
#include <optional>
#include <string>

#include "core/session.h"
#include "core/write_step.h"
#include "masters/item_files.h"
#include "purchasing/po_print_save.h"

namespace purchasing {

// The checks of Process PO made on the screen alone, in order; the first
// that fails:
//   NewPoFlag "Y": "You have to Print and Save before Processing" /
//     "Process Purchase Order Query" (the Vendor Inv # and Due Date boxes
//     emptied, focus Text69);
//   ItemsReviewedFlag "N": "You have to Review Items before Processing" /
//     "Review Items Query";
//   the Vendor Inv # box empty or blanks only: "No Invoice Number" /
//     "Invoice Number Query" (Text4);
//   the Due Date box empty or blanks only: "No Due Date" / "Due Date Query"
//     (Text16).
std::optional<PoRefusal> checkReceiptScreen(const core::SharedVariables& v, const PurchaseOrderScreen& po);

// The amounts of a receipt: B the balance due as the box shows it once the
// totals function has worked it out, P the percent discount in money.
PoPosting receiptPosting(const PurchaseOrderScreen& po);

// The receipts of the line slots 1 to lineCount: the typed item number and
// LineReceived.
std::vector<masters::StockReceipt> lineReceipts(const core::SharedVariables& v, int lineCount);

enum class ReceiptOutcome {
    Received,          // every write planned
    Refused,           // nothing planned; the refusal says why
    VendorNotFound,    // only the work files emptied
    AlreadyProcessed,  // the vendor holds the invoice item already: only the work files emptied
};
struct ReceiptPlan {
    ReceiptOutcome outcome = ReceiptOutcome::Refused;
    std::optional<PoRefusal> refusal;
};

// Plans the receipt of the order on the screen (checked by
// checkReceiptScreen) into `step`. Refused before anything is planned:
//   a saved order shown for review whose number no entry of "POPRINT.DAT"
//     carries any more: "Purchase Order Already Processed" / "PO Process
//     Query";
//   an order never printed and saved (the Main Gate's road) whose number
//     Print and save would refuse (checkUnsavedOrderNumber): "No PO
//     Number", or "PO Number Already Used" for a number listed or saved;
//   a missing item file: core::RuntimeError naming "Item.dat";
//   a line whose item's new on-hand text fits its six characters neither
//     as it is nor without its sign blank: "The new quantity on hand of item
//     4410 will not fit in 6 characters" / "Quantity Query".
// A file the receipt reads that cannot be read, or a sequential file that
// ends inside an entry (a vendor's open-item file the purge would write,
// "POPRINT.DAT"), throws naming it; the step is then never committed and
// nothing is written.
ReceiptPlan planReceipt(core::WriteStep& step, core::Session& s, const PurchaseOrderScreen& po);

} // namespace purchasing
