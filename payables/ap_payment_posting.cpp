/*
 * Posts one payment against a vendor's invoice, and builds the text row that shows such an
 * invoice. postApPayment opens the write step, reads the vendor's invoices through it, finds the
 * chosen one with placeOfInvoice, and only then works out the changed item and the journal entry
 * with paidVendorItem and apPaymentTransaction. Items, journal and account balances are handed to
 * that one step and take effect together at its commit. The same rounded amount goes into all of
 * them, which keeps them in agreement.
 */
#include "payables/ap_payment_posting.h"

#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "platform/report_layout.h"

namespace payables {

namespace {

constexpr float kCashAccount = 101, kPayablesAccount = 210;

} // namespace

// When the values fit their masks the row has 83 characters: date at 1, invoice number at 14,
// check numbers at 28 and 44, original amount at 62, balance at 76.
std::string apPaymentRow(const core::VendorOpenItem& item) {
    std::string row = core::padCut(item.InvoiceDate, 10);
    row += plat::blanks(3);
    row += core::formatText(item.InvoiceNumber, "00000000");
    row += plat::blanks(6);
    row += core::formatText(item.CheckNumber1, "000000");
    row += plat::blanks(10);
    row += core::formatText(item.CheckNumber2, "000000");
    row += plat::blanks(12);
    row += core::formatNumber(item.OriginalAmount, "00000.00");
    row += plat::blanks(6);
    row += core::formatNumber(item.BalanceDue, "00000.00");
    return row;
}

// Starts from a copy, so fields not set here, such as the purchase-order number, stay. The balance
// is worked out in double and then rounded: 150.25 less a Single 50.10 (about 50.099998) gives
// 100.15.
core::VendorOpenItem paidVendorItem(const core::VendorOpenItem& item, const ApPaymentBoxes& boxes, float payment,
                                    const std::string& today) {
    core::VendorOpenItem paid = item;
    paid.InvoiceDate = core::padCut(boxes.invoiceDate, 10);
    paid.InvoiceNumber = boxes.invoiceNumber;
    paid.CheckNumber1 = boxes.checkNumber1;
    paid.CheckNumber2 = boxes.checkNumber2;
    paid.BalanceDue = core::toCents(item.BalanceDue - static_cast<double>(payment));
    paid.OriginalAmount = core::toSingle(core::val(boxes.originalShown));
    paid.LastPaymentDate = core::padCut(today, 10);
    paid.PaymentsToDate = core::toSingle(static_cast<double>(item.PaymentsToDate) + payment);
    return paid;
}

// Both slots carry the same amount, so the entry balances. The slots left over are emptied
// explicitly, up to kSlots.
ledger::GlTransaction apPaymentTransaction(const std::string& today, float payment) {
    ledger::GlTransaction t = ledger::newTransaction("GENJOUR", today + " ", "A/P PAYMENTS");
    ledger::setSlot(t, 1, "D", kPayablesAccount, payment);
    ledger::setSlot(t, 2, "C", kCashAccount, payment);
    for (int slot = 3; slot <= ledger::kSlots; ++slot) ledger::emptySlot(t, slot);
    return t;
}

// Amounts and check numbers are left out, so an invoice whose balance has changed since it was
// listed is still found.
bool sameInvoice(const core::VendorOpenItem& a, const core::VendorOpenItem& b) {
    return a.InvoiceDate == b.InvoiceDate && a.PoNumber == b.PoNumber && a.InvoiceNumber == b.InvoiceNumber;
}

// The shown row is tried first because items can be alike in all three fields: with twins at 2 and
// 4, row 4 gives 4, where a plain search would give 2. A row out of range goes straight to the
// search.
int placeOfInvoice(const std::vector<core::VendorOpenItem>& invoices, const core::VendorOpenItem& chosen, int row) {
    if (row >= 1 && static_cast<std::size_t>(row) <= invoices.size() &&
        sameInvoice(invoices[static_cast<std::size_t>(row - 1)], chosen))
        return row;
    for (std::size_t i = 0; i < invoices.size(); ++i)
        if (sameInvoice(invoices[i], chosen)) return static_cast<int>(i + 1);
    return 0;
}

float apPaymentAmount(double typed) { return core::toSingle(core::toCents(typed)); }

ApPostingResult postApPayment(core::Session& s, const ApPaymentRequest& r) {
    // The step first: from here no other program writes until it is done,
    // and the vendor's items are read as they are now.
    core::WriteStep step(s.root(), "A/P payment");
    // A vendor with no items to read becomes an empty list, which ends below as InvoicesChanged.
    // Dropping the purchase-order items here makes the places match those of the list shown.
    std::vector<core::VendorOpenItem> invoices =
        core::vendorInvoiceItems(core::plannedVendorOpenItems(step, s, r.vendor).value_or(std::vector<core::VendorOpenItem>{}));
    const int place = placeOfInvoice(invoices, r.chosen, r.row);
    if (place == 0) return ApPostingResult::InvoicesChanged;

    // The journal and the accounts must be readable where they are.
    core::fileExists(ledger::transactionFilePath(s));
    core::fileExists(ledger::glFilePath(s));

    // One amount, to the cent, for the item, the journal and both accounts.
    const float payment = apPaymentAmount(r.payment);
    const std::string today = s.todayText();
    core::VendorOpenItem& item = invoices[static_cast<std::size_t>(place - 1)];
    // `item` refers into `invoices`, so this assignment changes the list rewritten below. The
    // payment comes off the balance just read, not the one in r.chosen.
    item = paidVendorItem(item, r.boxes, payment, today);
    const ledger::GlTransaction t = apPaymentTransaction(today, payment);

    core::rewriteVendorOpenItems(step, s, r.vendor, invoices);
    ledger::postTransaction(step, s, t,
                            {{kCashAccount, payment, ledger::PostSign::Subtract},
                             {kPayablesAccount, payment, ledger::PostSign::Subtract}});
    step.commit();
    // Set after the commit, so a posting that throws leaves the session's last entry as it was.
    s.GlEntry = t;
    return ApPostingResult::Posted;
}

} // namespace payables
