// The posting functions of every posting screen, through the one check each
// posting passes (ledger::checkPosting, made by ledger::postTransaction):
// what each makes of ordinary amounts balances, and what would post an
// amount that is no number, or debits that differ from the credits, is
// refused with a message. The areas meet here, where the programs are
// linked whole.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/tests/test_support.h"
#include "invoicing/invoice_processing.h"
#include "ledger/expense_log.h"
#include "ledger/gl_transactions.h"
#include "payables/ap_payment_posting.h"
#include "payroll/payroll_processing.h"
#include "purchasing/cash_purchase_files.h"
#include "purchasing/po_print_save.h"
#include "purchasing/po_receive.h"
#include "receivables/payment_posting.h"

namespace {

using ledger::BalanceChange;
using ledger::GlTransaction;

// Compares false with every number, so a test of the form "difference greater than the limit"
// would let it through; it has to be refused in its own right.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Unlike kNaN this is refused as "out of range", so the two cases expect different messages.
constexpr float kInf = std::numeric_limits<float>::infinity();
const std::string kToday = "04-20-2026";

// The common shape for the modules' own posting types: the entry and the account balances it
// changes. Cases that test the entry alone leave changes empty.
struct Posting {
    GlTransaction transaction;
    std::vector<BalanceChange> changes;
};

// With tax 8.25, shipping 5, discount 3 and 20 tendered fixed, a subtotal of 100 gives credits of
// 113.25, and the balance must be 113.25 - 3 - 20 = 90.25 to match. A balance of 95 makes the
// debits 118.00.
invoicing::InvoiceTotals invoiceTotals(double subtotal, double balance) {
    invoicing::InvoiceTotals t;
    t.subtotal = subtotal;
    t.salesTax = 8.25;
    t.shipping = 5;
    t.discount = 3;
    t.tendered = 20;
    t.balance = balance;
    return t;
}

Posting invoice(const invoicing::InvoiceTotals& totals) {
    const invoicing::InvoicePosting p = invoicing::invoicePosting("04-20-2026", totals);
    return {p.transaction, p.changes};
}

// The balance due that fits these boxes is 250 + 12.5 - 10 - 50 = 202.5. Passing 212.5 brings the
// credits to 272.50 against debits of 262.50.
purchasing::PurchaseOrderScreen receivedOrder(const std::string& balanceDue) {
    purchasing::PurchaseOrderScreen po;
    po.PoDate = "04-20-2026";
    po.SubTotal = "250";
    po.Shipping = "12.5";
    po.DiscountAmount = "10";
    po.Deposit = "50";
    po.BalanceDue = balanceDue;
    return po;
}

Posting receipt(const purchasing::PurchaseOrderScreen& po) {
    const purchasing::PoPosting p = purchasing::receiptPosting(po);
    return {p.transaction, p.changes};
}

Posting deposit(float amount) {
    const purchasing::PoPosting p = purchasing::depositPosting("04-20-2026", amount);
    return {p.transaction, p.changes};
}

// The debits go to accounts 410 and 512, the payment to 101. What the payment leaves short is made
// up on 210: debits of 38 + 62 with 80 paid leave 20. A payment above the debits is not evened out
// and is refused.
Posting cashPurchase(const char* debit410, const char* debit512, const char* credit101) {
    purchasing::CashPurchase p;
    p.vendor = 1;
    p.debit410 = debit410;
    p.debit512 = debit512;
    p.credit101 = credit101;
    return {purchasing::cashTransaction(kToday, p), purchasing::cashBalanceChanges(p)};
}

// Wages are the debit side and must equal net + tax + other, as in 620 + 135 + 45 = 800.
Posting payrollEntry(double wages, double net, double tax, double other) {
    payroll::PayrollTotals t;
    t.wages = wages;
    t.net = net;
    t.tax = tax;
    t.other = other;
    return {payroll::payrollTransaction(kToday, t), payroll::payrollBalanceChanges(t)};
}

// The posting is a function so that each entry is built inside the loop, under its own trace, and
// not while the table is set up.
struct Case {
    const char* name;
    std::function<Posting()> posting;
    const char* refusal;  // nullptr: the posting balances
};

} // namespace

TEST(PostingCheck, EveryPostingScreensPostingBalancesOrIsRefused) {
    const Case cases[] = {
        // Invoice processing (and the World edition's, which posts the same).
        {"invoice", [] { return invoice(invoiceTotals(100, 90.25)); }, nullptr},
        {"invoice, tax exempt", [] {
             // Subtotal and tax are 0 and the sale stands in taxExempt: 40 + 5 - 3 - 20 = 22, the
             // balance set below.
             invoicing::InvoiceTotals t = invoiceTotals(0, 0);
             t.taxExempt = 40;
             t.salesTax = 0;
             t.balance = 22;
             return invoice(t);
         }, nullptr},
        {"invoice whose balance is not its totals", [] { return invoice(invoiceTotals(100, 95)); },
         "SALES INVOICE does not balance: debits 118.00, credits 113.25; nothing was posted"},
        // A/R payment.
        {"A/R payment", [] { return Posting{receivables::paymentTransaction(kToday, 98, 2), {}}; }, nullptr},
        {"A/R payment of no number", [] {
             // The entry is built from good amounts and slot 1 is then overwritten, so the bad
             // amount is the only reason for the refusal and the message must name its account.
             ledger::GlTransaction t = receivables::paymentTransaction(kToday, 98, 2);
             ledger::setSlot(t, 1, "D", 101, kNaN);
             return Posting{t, {}};
         },
         "A/R PAYMENTS: the amount of account 101 is not a number; nothing was posted"},
        // A/P payment.
        {"A/P payment", [] { return Posting{payables::apPaymentTransaction(kToday, 123456.78f), {}}; }, nullptr},
        {"A/P payment out of range", [] { return Posting{payables::apPaymentTransaction(kToday, kInf), {}}; },
         "A/P PAYMENTS: the amount of account 210 is out of range; nothing was posted"},
        // Purchase order: the deposit at Print and save, the receipt.
        {"PO deposit", [] { return deposit(50); }, nullptr},
        {"PO deposit of no number", [] { return deposit(kNaN); },
         "VENDOR DEPOSIT: the amount of account 109 is not a number; nothing was posted"},
        {"PO receipt", [] { return receipt(receivedOrder("202.5")); }, nullptr},
        {"PO receipt, a percent discount shown to the cent", [] {
             // The discount is 16.6667, so the exact balance is 195.8333 while the box shows
             // 195.83. The difference of about 0.0033 is less than half a cent and must not refuse
             // the receipt.
             purchasing::PurchaseOrderScreen po = receivedOrder("195.83");
             po.DiscountAmount = "";
             po.discounttotal = 16.6667f;
             return receipt(po);
         }, nullptr},
        {"PO receipt whose balance box was not worked out again", [] { return receipt(receivedOrder("212.5")); },
         "VENDOR INVOICE does not balance: debits 262.50, credits 272.50; nothing was posted"},
        // Cash purchase: what the payment leaves unpaid is credited to 210.
        {"cash purchase paid whole", [] { return cashPurchase("60", "40", "100"); }, nullptr},
        {"cash purchase, 80 paid of 100", [] { return cashPurchase("38", "62", "80"); }, nullptr},
        {"cash purchase, 50 paid of items of 60", [] { return cashPurchase("60", "0", "50"); }, nullptr},
        {"cash purchase paid past its debits", [] { return cashPurchase("60", "40", "120"); },
         "VENDOR CASH PURCHASE does not balance: debits 100.00, credits 120.00; nothing was posted"},
        // Current payroll.
        {"payroll", [] { return payrollEntry(800, 620, 135, 45); }, nullptr},
        {"payroll of 20,000 employees' Single sums", [] {
             // Each total is the exact sum rounded once: they balance to a
             // Single's rounding.
             double wages = 0, net = 0, tax = 0, other = 0;
             // The wages come to about 25.65 million, where neighbouring Singles are 2 apart, so a
             // limit fixed at a cent could refuse a correct payroll of this size.
             for (int n = 0; n < 20000; ++n) {
                 const float w = 1234.56f + static_cast<float>(n % 97), t = 187.31f, o = 41.07f;
                 // Worked in double and rounded once, so each net pay is at most one Single
                 // rounding away from wages less the two deductions.
                 const float pay = core::toSingle(static_cast<double>(w) - t - o);
                 wages += w;
                 net += pay;
                 tax += t;
                 other += o;
             }
             return payrollEntry(wages, net, tax, other);
         }, nullptr},
        {"payroll of a garbage employee file", [] { return payrollEntry(12345678, 1, 0, 0); },
         "PAYROLL ENTRY does not balance: debits 12345678.00, credits 1.00; nothing was posted"},
        // Expense payment.
        {"expense payment", [] {
             return Posting{ledger::paymentTransaction(kToday, 520, 75.5f),
                            {{520, 75.5f, ledger::PostSign::Add}, {101, 75.5f, ledger::PostSign::Subtract}}};
         }, nullptr},
        {"expense payment of no number", [] {
             // The entry is built from a good 10; only the balance change to 520 is bad. The
             // message speaks of "the change to account 520", so the changes are checked as well
             // as the entry.
             return Posting{ledger::paymentTransaction(kToday, 520, 10),
                            {{520, kNaN, ledger::PostSign::Add}, {101, 10, ledger::PostSign::Subtract}}};
         }, "EXPENSE PAYMENTS: the change to account 520 is not a number; nothing was posted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Posting p = c.posting();
        if (!c.refusal) {
            EXPECT_NO_THROW(ledger::checkPosting(p.transaction, p.changes, ledger::PostingCheck::Balanced));
            continue;
        }
        const core::RuntimeError e = testsupport::errorOf(
            [&] { ledger::checkPosting(p.transaction, p.changes, ledger::PostingCheck::Balanced); });
        // The whole message is compared, so the entry's name, the account and the amounts to two
        // decimals are all held fixed.
        EXPECT_EQ(e.message(), c.refusal);
    }
}

// A journal entry typed by hand (the general journal, the cash journals)
// is posted as typed: its debits need not equal its credits, but its
// amounts must be numbers.
TEST(PostingCheck, AJournalEntryAsTypedNeedNotBalanceButHoldsNumbers) {
    // The messages below name the entry by the third argument, "RENT", not by "GENJOUR".
    GlTransaction t = ledger::newTransaction("GENJOUR", kToday, "RENT");
    ledger::setSlot(t, 1, "D", 520, 100);
    ledger::setSlot(t, 2, "C", 101, 80);
    // The same entry, 100 against 80, passes as AsTyped and is refused as Balanced, so the mode
    // alone makes the difference.
    EXPECT_NO_THROW(ledger::checkPosting(t, {}, ledger::PostingCheck::AsTyped));
    EXPECT_EQ(testsupport::errorOf([&] { ledger::checkPosting(t, {}, ledger::PostingCheck::Balanced); }).message(),
              "RENT does not balance: debits 100.00, credits 80.00; nothing was posted");
    ledger::setSlot(t, 2, "C", 101, kNaN);
    EXPECT_EQ(testsupport::errorOf([&] { ledger::checkPosting(t, {}, ledger::PostingCheck::AsTyped); }).message(),
              "RENT: the amount of account 101 is not a number; nothing was posted");
    // To the cent: a cent apart is refused, a half cent (a box shown
    // rounded) is not.
    ledger::setSlot(t, 2, "C", 101, 100.01f);
    // Writing slot 2 again replaces what it held, so the NaN from the step before is gone and only
    // the distance from the debit of 100 counts.
    EXPECT_THROW(ledger::checkPosting(t, {}, ledger::PostingCheck::Balanced), core::RuntimeError);
    ledger::setSlot(t, 2, "C", 101, 100.005f);
    EXPECT_NO_THROW(ledger::checkPosting(t, {}, ledger::PostingCheck::Balanced));
}
