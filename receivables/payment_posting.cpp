#include "receivables/payment_posting.h"

#include <cctype>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "ledger/log_append.h"
#include "platform/report_layout.h"

namespace receivables {

namespace {

constexpr float kCashAccount = 101, kReceivablesAccount = 110, kDiscountsAccount = 511;
constexpr int kPaymentValues = 5;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

using core::toCents;

bool isDate(std::string_view v) {
    if (v.size() != 10 || v[2] != '-' || v[5] != '-') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!isDigit(v[i])) return false;
    return true;
}

// A whole entry of the payment log as the screen writes it: the name at
// its 25 characters, the invoice number, the date "MM-DD-YYYY", the payment
// a plain decimal number and the discount one or nothing. The last lines
// of a log that ends inside an entry put a number or a name where the date
// stands, or the date where the payment does.
bool wholePaymentEntry(const ledger::LastEntryLines& lines) {
    return lines[0].size() == 25 && isDate(lines[2]) && isPlainDecimal(lines[3]) &&
           (ledger::valueOf(lines[4]).empty() || isPlainDecimal(lines[4]));
}

} // namespace

bool isPlainDecimal(std::string_view text) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) ++i, ++digits;
    }
    while (i < n && text[i] == ' ') ++i;
    return digits > 0 && i == n;
}

std::string paymentListRow(const core::CustomerOpenItem& item) {
    return core::padCut(item.InvoiceDate, 10) + plat::blanks(2) + core::formatText(item.InvoiceNumber, "00000") +
           plat::blanks(4) + core::formatText(item.CheckNumber1, "000000") + plat::blanks(4) +
           core::formatText(item.CheckNumber2, "000000") + plat::blanks(6) +
           core::formatNumber(item.OriginalAmount, "00000.00") + plat::blanks(3) +
           core::formatNumber(item.BalanceDue, "00000.00");
}

core::CustomerOpenItem paidItem(const core::CustomerOpenItem& item, const PaymentBoxes& boxes, float payment,
                                float discount, const std::string& today) {
    core::CustomerOpenItem paid = item;
    paid.InvoiceDate = core::padCut(boxes.invoiceDate, 10);
    paid.InvoiceNumber = boxes.invoiceNumber;
    paid.CheckNumber1 = boxes.checkNumber1;
    paid.CheckNumber2 = boxes.checkNumber2;
    paid.BalanceDue = toCents(item.BalanceDue - static_cast<double>(payment) - static_cast<double>(discount));
    paid.OriginalAmount = core::toSingle(core::val(boxes.originalShown));
    paid.LastPaymentDate = core::padCut(today, 10);
    paid.PaymentsToDate = core::toSingle(static_cast<double>(item.PaymentsToDate) + payment);
    paid.StatementNote = core::padCut(" ", 25);
    return paid;
}

ledger::GlTransaction paymentTransaction(const std::string& today, float payment, float discount) {
    ledger::GlTransaction t = ledger::newTransaction("GENJOUR", today + " ", "A/R PAYMENTS");
    ledger::setSlot(t, 1, "D", kCashAccount, payment);
    ledger::setSlot(t, 2, "C", kReceivablesAccount, core::toSingle(static_cast<double>(payment) + discount));
    ledger::setSlot(t, 3, "D", kDiscountsAccount, discount);
    for (int slot = 4; slot <= ledger::kSlots; ++slot) ledger::emptySlot(t, slot);
    return t;
}

PostingResult postPayment(core::Session& s, const PaymentRequest& r) {
    // One step: the data folder is locked before the customer's items are
    // read again, so no other program's posting lands in between.
    core::WriteStep step(s.root(), "Payment");
    // The customer's items as they are now: a posting made meanwhile by
    // another screen is kept, and the payment goes to the chosen invoice
    // only while it still stands at its place.
    std::vector<core::CustomerOpenItem> now = core::readOpenItems(s, r.customer);
    if (r.row < 1 || static_cast<std::size_t>(r.row) > now.size()) return PostingResult::ItemsChanged;
    core::CustomerOpenItem& item = now[static_cast<std::size_t>(r.row - 1)];
    if (item.InvoiceDate != r.chosen.InvoiceDate || item.InvoiceNumber != r.chosen.InvoiceNumber)
        return PostingResult::ItemsChanged;

    const std::string today = s.todayText();
    item = paidItem(item, r.boxes, r.payment, r.discount, today);
    const ledger::GlTransaction t = paymentTransaction(today, r.payment, r.discount);
    const core::PaymentDataEntry logged{r.customerName, r.boxes.invoiceNumber, today, r.boxes.payment,
                                        r.boxes.discount};

    // The open items, the journal and its balances, the log: in this order.
    core::rewriteOpenItems(step, s, r.customer, now);
    ledger::postTransaction(step, s, t,
                            {{kCashAccount, r.payment, ledger::PostSign::Add},
                             {kReceivablesAccount, t.Amount[2], ledger::PostSign::Subtract},
                             {kDiscountsAccount, r.discount, ledger::PostSign::Add}});
    ledger::appendToLongLog(step, core::paymentLogPath(s), kPaymentValues, core::encodePaymentEntry(logged),
                            wholePaymentEntry);
    step.commit();
    s.GlEntry = t;
    return PostingResult::Posted;
}

std::string postedButNotListedText(const core::RuntimeError& e) {
    return "The payment was posted, but the invoices cannot be listed again (" + e.message() +
           "). Pick again once the file can be read";
}

} // namespace receivables
