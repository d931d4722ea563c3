/*
 * Turns a reviewed purchase order into one set of planned writes, or into a refusal.
 * checkReceiptScreen looks at flags and boxes alone and has to pass before planReceipt is called.
 * planReceipt then reads the files, works out the stock, vendor record, saved order and ledger
 * posting in memory, and only afterwards hands the writes to the caller's WriteStep. It does not
 * commit that step, so the caller acts on the ReceiptOutcome to put the plan on disk.
 */
#include "purchasing/po_receive.h"

#include <algorithm>

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/vendor_open_items.h"
#include "masters/vendor_files.h"

namespace purchasing {

namespace {

constexpr int kSlots = 24;

bool isYes(const core::FixedText<1>& flag) { return flag.str()[0] == 'Y'; }
bool isNo(const core::FixedText<1>& flag) { return flag.str()[0] == 'N'; }
bool blank(const std::string& text) { return core::trimRight(text).empty(); }
float single(const std::string& box) { return core::toSingle(core::val(box)); }

// The month of a date text "MM-...": 1 to 12, 0 for anything else.
int monthOf(const std::string& date) {
    // The size test comes first so that date[0] and date[1] exist. A text such as "13-..." or
    // "00-..." passes this line and is turned into 0 by the range test below.
    if (date.size() < 2 || date[0] < '0' || date[0] > '1' || date[1] < '0' || date[1] > '9') return 0;
    const int m = (date[0] - '0') * 10 + (date[1] - '0');
    return m >= 1 && m <= 12 ? m : 0;
}

// Whether the vendor's file holds the invoice item of this invoice number
// and order number already.
bool receivedBefore(const core::Session& s, int vendor, const PurchaseOrderScreen& po) {
    for (const core::VendorOpenItem& item :
         core::readVendorOpenItems(s, vendor, core::OpenItemLengthTest::MoreThanNineBytes))
        if (item.InvoiceNumber == po.VendorInvoiceNumber && item.PoNumber == po.PoNumber) return true;
    return false;
}

// Exact equality works because the caller has already rounded the typed number to a Single.
bool listed(const core::Session& s, float number) {
    for (const PendingPurchaseOrder& e : readPendingOrders(s, PendingListTest::List))
        if (e.PoNumber == number) return true;
    return false;
}

} // namespace

// The first flag refuses only on Y and the second only on N, so a flag holding a blank passes
// either test.
std::optional<PoRefusal> checkReceiptScreen(const core::SharedVariables& v, const PurchaseOrderScreen& po) {
    if (isYes(v.NewPoFlag))
        return PoRefusal{"You have to Print and Save before Processing", "Process Purchase Order Query", "Text69", true};
    if (isNo(v.ItemsReviewedFlag))
        return PoRefusal{"You have to Review Items before Processing", "Review Items Query", ""};
    if (blank(po.VendorInvoiceNumber)) return PoRefusal{"No Invoice Number", "Invoice Number Query", "Text4"};
    if (blank(po.DueDate)) return PoRefusal{"No Due Date", "Due Date Query", "Text16"};
    return std::nullopt;
}

// Debits equal credits because the balance is itself the subtotal plus shipping less the discounts
// and the deposit. With subtotal 100, shipping 10, discount amount 5, discounttotal 2 and deposit
// 20 the balance is 83: credits 83 + 20 + 7 and debits 100 + 10 both make 110. A balance box out
// of step with the other boxes would break this.
PoPosting receiptPosting(const PurchaseOrderScreen& po) {
    const float balance = single(po.BalanceDue), deposit = single(po.Deposit), subtotal = single(po.SubTotal),
                shipping = single(po.Shipping);
    // The two discounts are added in double and rounded once; slot 5 and the change to 409 share
    // the result.
    const float discounts = core::toSingle(core::val(po.DiscountAmount) + static_cast<double>(po.discounttotal));
    PoPosting p{ledger::newTransaction("GENJOUR", core::padCut(po.PoDate, 11), "VENDOR INVOICE"), {}};
    ledger::setSlot(p.transaction, 1, "C", 210, balance);
    ledger::setSlot(p.transaction, 2, "C", 109, deposit);
    ledger::setSlot(p.transaction, 3, "D", 410, subtotal);
    ledger::setSlot(p.transaction, 4, "D", 420, shipping);
    ledger::setSlot(p.transaction, 5, "C", 409, discounts);
    ledger::setSlot(p.transaction, 6, " ", 0, 0);
    using ledger::PostSign;
    p.changes = {{210, balance, PostSign::Add},
                 {109, deposit, PostSign::Subtract},
                 {420, shipping, PostSign::Add},
                 {409, discounts, PostSign::Add},
                 {410, subtotal, PostSign::Add}};
    return p;
}

std::vector<masters::StockReceipt> lineReceipts(const core::SharedVariables& v, int lineCount) {
    std::vector<masters::StockReceipt> out;
    // A count above 24 stops at slot 24 and a negative one gives an empty list. Slots are numbered
    // from 1, so slot 0 is not read.
    const int n = std::clamp(lineCount, 0, kSlots);
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        out.push_back({v.LineItemNumber[at].str(), v.LineReceived[at]});
    }
    return out;
}

ReceiptPlan planReceipt(core::WriteStep& step, core::Session& s, const PurchaseOrderScreen& po) {
    s.GoToDataFolder();
    const float number = single(po.PoNumber);
    // A saved order no longer on the list has been received or deleted since it was shown, and
    // going on would bring its stock in again.
    if (isYes(s.SavedPoShownFlag) && !listed(s, number))
        return {ReceiptOutcome::Refused, PoRefusal{"Purchase Order Already Processed", "PO Process Query", ""}};
    // An order never printed and saved is received under a number of its
    // own: another order's would lose that order's file and entry.
    if (!isYes(s.SavedPoShownFlag))
        if (std::optional<PoRefusal> r = checkUnsavedOrderNumber(s, po)) return {ReceiptOutcome::Refused, r};
    // The stock the order brings is the item file's: without it nothing is
    // received, and the order stays listed.
    if (const core::fs::path items = masters::itemFilePath(s); !core::fileExists(items))
        throw core::RuntimeError(core::ErrorKind::FileNotFound, core::messageName(items), "file not found");

    const int vendor = masters::findVendorByName(s, s.VendorKey.str());
    // Unlike a refusal, this outcome and AlreadyProcessed leave something in the step: the
    // emptying of the work files, which takes effect only when the caller commits.
    if (vendor == 0) {
        emptyWorkFiles(step, s);
        return {ReceiptOutcome::VendorNotFound, std::nullopt};
    }
    if (receivedBefore(s, vendor, po)) {
        emptyWorkFiles(step, s);
        return {ReceiptOutcome::AlreadyProcessed, std::nullopt};
    }

    // Everything is worked out before the first write is planned.
    const core::RecordImage items = masters::readItemImage(s);
    const masters::StockUpdates stock = masters::receivedStockUpdates(items, lineReceipts(s, po.lineCount));
    // One misfit refuses the whole order, not just its line. Nothing is in the step yet, so
    // returning here changes no file.
    if (!stock.misfit.empty())
        return {ReceiptOutcome::Refused,
                PoRefusal{"The new quantity on hand of item " + stock.misfit + " will not fit in 6 characters",
                          "Quantity Query", ""}};
    const double balance = core::val(po.BalanceDue);
    const core::VendorOpenItem invoice = core::vendorInvoiceItem(po.PoDate, number, balance, single(po.Deposit),
                                                                 po.VendorInvoiceNumber, po.DueDate);
    core::VendorRecord record = masters::readVendor(s, vendor);
    // A date with no readable month gives 0 and leaves the yearly purchases alone while the rest
    // of the receipt goes on. "07-08-2025" gives 7 and raises element 6.
    if (const int month = monthOf(po.PoDate)) {
        float& purchases = record.PurchasesThisYear[static_cast<std::size_t>(month - 1)];
        purchases = core::toSingle(static_cast<double>(purchases) + core::val(po.SubTotal));
    }
    const SavedPurchaseOrder saved = savedOrderOf(s, po);
    const PoPosting posting = receiptPosting(po);

    // From here on the calls only add to the step. If one of them throws, the step stays
    // uncommitted and the earlier ones have no effect.
    core::appendVendorOpenItem(step, s, vendor, invoice);
    for (const auto& [n, r] : stock.records) masters::writeItem(step, s, n, r);
    masters::writeVendor(step, s, vendor, record);
    // The saved order goes by the number in double precision, while the pending list below is
    // matched on the Single.
    writeSavedOrder(step, s, core::val(po.PoNumber), saved, FoundItemWidth::Receiving);
    ledger::postTransaction(step, s, posting.transaction, posting.changes);
    core::keepVendorInvoicesOnly(step, s);
    removePendingOrders(step, s, number, PendingListTest::Receiving);
    emptyWorkFiles(step, s);
    s.GoToDataFolder();
    return {ReceiptOutcome::Received, std::nullopt};
}

} // namespace purchasing
