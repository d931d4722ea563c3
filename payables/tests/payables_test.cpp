// The payables rules: the payment screen's row and the item after a
// payment, finding the chosen invoice again, a posting whose every write
// may fail leaving every file as it was, the vendor pick, and which items
// monthly processing drops.
#include <gtest/gtest.h>

#include <memory>

#include "core/clock.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/vendor_open_items.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"
#include "masters/vendor_files.h"
#include "payables/ap_payment_posting.h"
#include "payables/monthly_processing.h"
#include "payables/vendor_pick.h"
#include "purchasing/cash_purchase_files.h"

namespace {

using namespace payables;
namespace fs = std::filesystem;

TEST(ApPayments, TheItemAfterAPaymentAndItsRow) {
    core::VendorOpenItem item = core::vendorInvoiceItem("04-03-2025", 21, 250, 0, "5120", "05-03-2025");
    // A start of 10 rather than zero shows that the payment is added to earlier payments: paying
    // 100.1 must give 110.1, where a plain overwrite would give 100.1.
    item.PaymentsToDate = 10;
    // The balance left is the balance less the payment, rounded to the cent. Paying 120.5 on 90.5
    // leaves -30, a payment of -25 on 250 raises it to 275, and 10.005 becomes 10.01 even when
    // nothing is paid. The row pads amounts to five digits before the point, and a larger one such
    // as 123456.00 is shown whole instead of being cut.
    struct Case {
        double balance;
        float payment;
        double left;
        const char* row;
    } cases[] = {
        // 250 less a Single 100.10 is 149.900001525879 unrounded.
        {250, 100.1f, 149.9, "04-03-2025   00005120      003307          000000            00250.00      00149.90"},
        {90.5, 120.5f, -30, "04-03-2025   00005120      003307          000000            00250.00      -00030.00"},
        {250, 0, 250, "04-03-2025   00005120      003307          000000            00250.00      00250.00"},
        {250, -25, 275, "04-03-2025   00005120      003307          000000            00250.00      00275.00"},
        {100.1, 100.1f, 0, "04-03-2025   00005120      003307          000000            00250.00      00000.00"},
        {10.005, 0, 10.01, "04-03-2025   00005120      003307          000000            00250.00      00010.01"},
        {123456, 0, 123456, "04-03-2025   00005120      003307          000000            00250.00      123456.00"},
    };
    // The same item serves all cases and only its balance is set again. This works because
    // paidVendorItem returns the paid item and leaves its argument alone, so payments to date
    // start from 10 each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        item.BalanceDue = c.balance;
        ApPaymentBoxes boxes{"04-03-2025", "5120", "3307", "0", "250.00"};
        core::VendorOpenItem paid = paidVendorItem(item, boxes, c.payment, "05-12-2025");
        EXPECT_EQ(paid.BalanceDue, c.left);
        // The sum is made in double and narrowed to a Single once, at the end, so the expected
        // value must be computed the same way to compare equal.
        EXPECT_EQ(paid.PaymentsToDate, core::toSingle(10.0 + c.payment));
        EXPECT_EQ(paid.LastPaymentDate, "05-12-2025");
        EXPECT_EQ(paid.CheckNumber1, "3307");
        // The order number and the due date have no box on the screen, so they must come through
        // from the item unchanged.
        EXPECT_EQ(paid.PoNumber, item.PoNumber);
        EXPECT_EQ(paid.DueDate, "05-03-2025");
        EXPECT_EQ(apPaymentRow(paid), c.row);
    }
    // Check numbers typed as other than digits stand as typed and push the
    // later columns right.
    item.CheckNumber1 = "A-12";
    // This is the original item, not a paid copy, so the row builder is checked here without a
    // posting. Its original amount is still 250 while the balance is now 5.
    item.BalanceDue = 5;
    EXPECT_EQ(apPaymentRow(item),
              "04-03-2025   00005120      A-12          000000            00250.00      00005.00");
}

TEST(ApPayments, TheChosenInvoiceIsFoundAgainByDatePoAndNumber) {
    // Amount and due date are the same for all items, which leaves date, order number and invoice
    // number as the only things that can tell them apart.
    auto inv = [](const char* date, float po, const char* number) {
        return core::vendorInvoiceItem(date, po, 10, 0, number, "");
    };
    // Places count from 1, and 0 means not found. Items 2 and 3 are identical on purpose, to show
    // which of two equal invoices is taken.
    const std::vector<core::VendorOpenItem> now = {inv("04-03-2025", 21, "5120"), inv("04-18-2025", 22, "5133"),
                                                   inv("04-18-2025", 22, "5133"), inv("05-09-2025", 25, "5161")};
    EXPECT_EQ(placeOfInvoice(now, inv("04-03-2025", 21, "5120"), 1), 1);
    // A plain search from the top would stop at 2. The old place is tried first, so the user's own
    // choice among equal invoices is kept.
    EXPECT_EQ(placeOfInvoice(now, inv("04-18-2025", 22, "5133"), 3), 3);  // its own place first
    // Place 2 now holds invoice 5133, so the old place does not match and the search goes on
    // through the list to 4.
    EXPECT_EQ(placeOfInvoice(now, inv("05-09-2025", 25, "5161"), 2), 4);  // moved
    EXPECT_EQ(placeOfInvoice(now, inv("04-03-2025", 21, "5121"), 1), 0);  // another number
    EXPECT_EQ(placeOfInvoice(now, inv("04-04-2025", 21, "5120"), 1), 0);  // another date
    EXPECT_EQ(placeOfInvoice(now, inv("04-03-2025", 24, "5120"), 1), 0);  // another order
    // With an empty list the old place 1 is already past the end, so the place must be checked
    // against the size before it is read.
    EXPECT_EQ(placeOfInvoice({}, inv("04-03-2025", 21, "5120"), 1), 0);
}

// Each test gets its own folder with four vendors, open items for vendor 1, two ledger accounts
// and an empty journal. Tests rely on these exact numbers, so a change to the setup moves expected
// values in several of them.
class Payables : public ::testing::Test {
protected:
    void SetUp() override {
        // Vendors are numbered in the order they are appended, 1 to 4. Numbers 1 and 4 share a
        // name, which the pick tests need to tell the first match from a later one.
        for (auto [name, alpha] : {std::pair{"NORTHWIND METALS", "N"}, {"OPEN", "O"}, {"NOVA PAPER CO", "N"},
                                   {"NORTHWIND METALS", "N"}}) {
            masters::VendorTexts t;
            t.Name = name;
            t.AlphaCode = alpha;
            t.Address = std::string(name).substr(0, 4) + " RD";
            masters::appendVendor(s, t);
        }
        core::appendVendorOpenItem(s, 1, core::vendorInvoiceItem("04-03-2025", 21, 250, 0, "5120", "05-03-2025"));
        core::appendVendorOpenItem(s, 1, core::vendorInvoiceItem("04-18-2025", 22, 90.5, 0, "5133", "05-18-2025"));
        core::appendVendorOpenItem(s, 1, core::purchaseOrderItem("05-02-2025", 23, 300, 40));
        // Account 101 starts at 900 for the month and 4000 for the year, 210 at 600 and 1500.
        // Later balances are worked from these, such as 900 less 100.10 giving 799.90.
        for (auto [number, month, year] : {std::tuple{"101  ", 900.0f, 4000.0f}, {"210  ", 600.0f, 1500.0f}}) {
            core::GlAccountRecord r{};
            r.AccountNumber = number;
            r.AccountType = number[0] == '1' ? "A" : "L";
            r.MonthBalance = month;
            r.YearBalance = year;
            // The encoded records are also kept in the fixture, so that a test which removes the
            // account file can put back exactly the same bytes.
            gl += core::encodeRecord(r);
        }
        testsupport::put(root / "Gl.dat", gl);
        testsupport::put(root / "GLTRANS.DAT", "");
    }

    // The row counts from 1 among the vendor's invoices only, leaving out purchase orders, and
    // must exist because the index is not checked. The files are read at the time of the call, so
    // a request made earlier can go stale, which one test uses.
    ApPaymentRequest request(int row) {
        ApPaymentRequest r;
        r.vendor = 1;
        r.row = row;
        r.chosen = core::vendorInvoiceItems(core::readVendorOpenItems(s, 1))[static_cast<std::size_t>(row - 1)];
        r.boxes = {r.chosen.InvoiceDate, r.chosen.InvoiceNumber, "3307", "0",
                   core::formatNumber(r.chosen.OriginalAmount, "######.00")};
        r.payment = 100.1f;
        return r;
    }

    // Members are built in this order and destroyed in reverse. The root needs the folder and the
    // session needs the root, so reordering these declarations would break the setup or remove the
    // folder while the session still exists.
    testsupport::TempFolder folder{"payables"};  // goes last, after the session
    const fs::path root = folder.path();
    // The fixed date is where the last payment date of 05-12-2025 comes from; with a real clock
    // the expected text would change daily.
    core::Session s{root, core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2025, 5, 12})};
    std::string gl;
};

TEST_F(Payables, TheVendorPickListsOpenSlotsAndTakesTheFirstOfOneName) {
    // Names come back in file order, padded to 25 characters, and a name held by two vendors is
    // listed twice. This call must stay ahead of the one with '5', which reuses the letter N asked
    // for here.
    EXPECT_EQ(vendorsOfAlphaKey(s, 'N'),
              (std::vector<std::string>{"NORTHWIND METALS         ", "NOVA PAPER CO            ",
                                        "NORTHWIND METALS         "}));
    // A key that is no letter keeps the letter.
    EXPECT_EQ(vendorsOfAlphaKey(s, '5').size(), 3u);
    EXPECT_EQ(vendorsOfAlphaKey(s, 'O'), (std::vector<std::string>{"OPEN                     "}));
    // Records 1 and 4 both match this name and the lower number wins. The lookup also leaves the
    // record number in the session, as a number and as text with a leading blank.
    PickedVendor v = vendorOfRow(s, "NORTHWIND METALS         ");
    EXPECT_EQ(v.number, 1);
    EXPECT_EQ(v.address, "NORT RD                  ");
    EXPECT_EQ(s.CurrentRecordNumber, 1);
    EXPECT_EQ(s.RecordNumberText, " 1");
    EXPECT_FALSE(vendorOfRow(s, "NORTHWIND"));  // 25 characters are compared
    // The key is set to the padded search text even though that lookup found nothing.
    EXPECT_EQ(s.VendorKey.str(), "NORTHWIND                ");

    // The step after a pick takes the record the pick found while it bears
    // the row's name; another row, a number past the file or a record
    // renamed meanwhile is looked up by name again.
    struct Case {
        const char* row;
        int picked;
        int found;
    } cases[] = {{"NORTHWIND METALS", 1, 1}, {"NOVA PAPER CO", 1, 3}, {"NORTHWIND METALS", 9, 1}, {"NOVA", 3, 0}};
    // In the second case record 1 does not bear the row's name, so the search gives 3. In the
    // third, 9 is past the four vendors. In the last, NOVA is only the start of a name, so nothing
    // is found and the number is 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Cleared so that a number left by the case before cannot satisfy the check below.
        s.CurrentRecordNumber = 0;
        EXPECT_EQ(vendorPicked(s, c.row, c.picked).number, c.found);
        EXPECT_EQ(s.VendorKey.str(), core::padCut(c.row, 25));
        EXPECT_EQ(s.CurrentRecordNumber, c.found);
    }
    // Record 1 loses the name it was picked under. The search by name then passes over it and
    // reaches record 4, the other vendor with that name.
    masters::VendorTexts renamed = masters::vendorTexts(masters::readVendor(s, 1));
    renamed.Name = "NORTHWIND METAL";
    masters::changeVendor(s, 1, renamed);
    EXPECT_EQ(vendorPicked(s, "NORTHWIND METALS", 1).number, 4);
}

TEST_F(Payables, APostingIsOneStepWhoseEveryWriteMayFail) {
    const auto before = testsupport::snapshot(root);
    // Each of the three writes (the vendor's file, the journal, the
    // accounts) failing in turn: every file as it was.
    for (int k = 1; k <= 3; ++k) {
        // The count starts again for each k, so the hook lets k - 1 writes through and throws on
        // the next one.
        int writes = 0;
        core::setBeforeWriteHook([&writes, k](const fs::path& p) {
            if (++writes == k) throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "cannot be written");
        });
        const core::RuntimeError e = testsupport::errorOf([&] { postApPayment(s, request(1)); });
        // The hook holds a reference to the counter of this pass, so it must be taken off before
        // the counter goes out of scope. Left on, it would also act on later writes.
        core::setBeforeWriteHook(nullptr);
        // The name in the message also fixes the order of the writes: 1.ven first, then
        // GLTRANS.DAT, then Gl.dat.
        EXPECT_EQ(e.message(), std::vector<std::string>({"1.ven", "GLTRANS.DAT", "Gl.dat"})[k - 1] + ": cannot be written");
        EXPECT_EQ(testsupport::snapshot(root), before) << k;
    }
    // An account file that cannot be read refuses the posting first.
    fs::remove(root / "Gl.dat");
    // A folder under the file's name makes the path exist but fail to open as a file, which gives
    // a read error without relying on permissions.
    fs::create_directories(root / "Gl.dat");
    EXPECT_EQ(testsupport::errorOf([&] { postApPayment(s, request(1)); }).message(), "Gl.dat: cannot be read");
    fs::remove(root / "Gl.dat");
    testsupport::put(root / "Gl.dat", gl);
    EXPECT_EQ(testsupport::snapshot(root), before);

    // Then it posts once.
    EXPECT_EQ(postApPayment(s, request(1)), ApPostingResult::Posted);
    const std::vector<core::VendorOpenItem> now = core::readVendorOpenItems(s, 1);
    // SetUp appended three items for this vendor, two invoices and a purchase order; two are read
    // back after the posting, the paid invoice first.
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].BalanceDue, 149.9);
    EXPECT_EQ(now[0].CheckNumber1, "3307");
    EXPECT_EQ(now[0].LastPaymentDate, "05-12-2025");
    EXPECT_EQ(ledger::readTransactions(s).size(), 1u);
    EXPECT_EQ(ledger::findAccountByValue(s, 101).record.MonthBalance, 799.9f);
    // A payment lowers both sides: cash in 101, and what is owed in 210, here 1500 less 100.10.
    EXPECT_EQ(ledger::findAccountByValue(s, 210).record.YearBalance, 1399.9f);
    EXPECT_EQ(s.GlEntry.Description.str(), "A/P PAYMENTS             ");

    // The chosen invoice dropped meanwhile by another screen: nothing is
    // written.
    const ApPaymentRequest chosen = request(1);
    // Only invoice 5133 is left and it now stands in row 1. Going by the row alone would pay it in
    // place of the chosen 5120, so the posting has to compare the invoice itself.
    core::rewriteVendorOpenItems(s, 1, {now[1]});
    // Taken after the rewrite, which itself changes the vendor's file, so that the comparison
    // covers the refused posting alone.
    const auto after = testsupport::snapshot(root);
    EXPECT_EQ(postApPayment(s, chosen), ApPostingResult::InvoicesChanged);
    EXPECT_EQ(testsupport::snapshot(root), after);
}

// The payment is taken to the cent before anything is written, so the
// item, the journal, 101, 210 and the payments to date all move by the
// same amount.
TEST_F(Payables, APaymentIsPostedToTheCentEverywhere) {
    // The cases build on each other in one set of files: the balance goes from 250 to 250, 239.99,
    // back to 250, then 149.90. An amount that rounds to zero is still posted and still adds a
    // journal entry.
    const struct {
        double typed;
        float posted;
    } cases[] = {{0.004, 0}, {10.006, 10.01f}, {-10.006, -10.01f}, {100.1, 100.1f}};
    EXPECT_EQ(apPaymentAmount(0.005), 0.01f);  // a half away from zero, as typed
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(apPaymentAmount(c.typed), c.posted);
        // Read again in each pass, because the posting before has already moved the item and both
        // accounts.
        const core::VendorOpenItem item = core::vendorInvoiceItems(core::readVendorOpenItems(s, 1))[0];
        const float cash = ledger::findAccountByValue(s, 101).record.MonthBalance;
        const float payables = ledger::findAccountByValue(s, 210).record.YearBalance;
        ApPaymentRequest r = request(1);
        r.payment = core::toSingle(c.typed);  // as typed, unrounded: the posting rounds it
        ASSERT_EQ(postApPayment(s, r), ApPostingResult::Posted);
        const core::VendorOpenItem paid = core::vendorInvoiceItems(core::readVendorOpenItems(s, 1))[0];
        EXPECT_EQ(paid.BalanceDue, core::toCents(item.BalanceDue - static_cast<double>(c.posted)));
        EXPECT_EQ(paid.PaymentsToDate, core::toSingle(static_cast<double>(item.PaymentsToDate) + c.posted));
        EXPECT_EQ(ledger::findAccountByValue(s, 101).record.MonthBalance, core::toSingle(static_cast<double>(cash) - c.posted));
        EXPECT_EQ(ledger::findAccountByValue(s, 210).record.YearBalance,
                  core::toSingle(static_cast<double>(payables) - c.posted));
        // The newest entry is the last in the journal, so this is the one just posted. Its two
        // amounts must be equal for the entry to balance.
        const ledger::GlTransaction t = ledger::readTransactions(s).back();
        EXPECT_EQ(t.Amount[1], c.posted);
        EXPECT_EQ(t.Amount[2], c.posted);
    }
}

// What a cash purchase leaves unpaid is a payable the A/P payment screen
// pays: 210 and the vendor's items agree with the journal after both.
TEST_F(Payables, WhatACashPurchaseLeftUnpaidIsPaidHere) {
    purchasing::CashPurchase purchase;
    // Vendor 3 has no open items from SetUp, so the single item found later can only be the one
    // this purchase makes.
    purchase.vendor = 3;  // NOVA PAPER CO
    purchase.entry.Payee = "NOVA PAPER CO";
    purchase.entry.InvoiceNumber = "NP-9";
    purchase.entry.InvoiceDate = "05-10-2025";
    purchase.entry.DueDate = "06-10-2025";
    purchase.entry.OriginalAmount = "100";
    purchase.entry.CurrentAmount = "20";
    purchase.payment = "80";
    purchase.debit410 = "0";
    // The debit of 100 is met by 80 out of account 101 and the 20 still owed, which goes to 210.
    purchase.debit512 = "100";
    purchase.credit101 = "80";
    {
        // The purchase is planned into the step and reaches the files at commit. A refusal ends
        // the test before that, and the block closes the step before the payment starts its own
        // writes.
        core::WriteStep step(root, "Add Entry");
        ASSERT_FALSE(purchasing::planCashPurchase(step, s, purchase).refusal);
        step.commit();
    }
    // The unpaid 20 raises 210 from 1500 to 1520, while the 80 paid takes 101 from 4000 to 3920.
    EXPECT_EQ(ledger::findAccountByValue(s, 210).record.YearBalance, 1520.0f);
    EXPECT_EQ(ledger::findAccountByValue(s, 101).record.YearBalance, 3920.0f);
    std::vector<core::VendorOpenItem> owed = core::vendorInvoiceItems(core::readVendorOpenItems(s, 3));
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed[0].BalanceDue, 20);
    EXPECT_EQ(owed[0].InvoiceNumber, "NP-9");
    EXPECT_EQ(owed[0].DueDate, "06-10-2025");

    ApPaymentRequest r;
    r.vendor = 3;
    r.row = 1;
    r.chosen = owed[0];
    r.boxes = {owed[0].InvoiceDate, owed[0].InvoiceNumber, "3308", "0", "20.00"};
    r.payment = 20;
    EXPECT_EQ(postApPayment(s, r), ApPostingResult::Posted);
    owed = core::vendorInvoiceItems(core::readVendorOpenItems(s, 3));
    // An invoice paid down to zero stays in the vendor's file; the posting does not remove it.
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed[0].BalanceDue, 0);
    EXPECT_EQ(ledger::findAccountByValue(s, 210).record.YearBalance, 1500.0f);
    EXPECT_EQ(ledger::findAccountByValue(s, 101).record.YearBalance, 3900.0f);
    const std::vector<ledger::GlTransaction> journal = ledger::readTransactions(s);
    ASSERT_EQ(journal.size(), 2u);
    // One entry comes from the purchase and one from the payment, and the check throws if either
    // is out of balance.
    for (const ledger::GlTransaction& t : journal) EXPECT_NO_THROW(ledger::checkPosting(t, {}, ledger::PostingCheck::Balanced));
}

TEST(MonthlyProcessing, WhichItemsAreDropped) {
    // An item is dropped when its month matches, its order number is not zero and its balance
    // rounds to zero cents. So -0.004 is dropped, while 0.005 and -0.005 round to a cent and stay.
    // The year is not looked at, and month 13 matches nothing.
    struct Case {
        const char* date;
        float po;
        double balance;
        double month;
        bool dropped;
    } cases[] = {
        {"04-07-2025", 19, 0, 4, true},       {"04-11-2024", 17, 0, 4, true},   // any year
        {"04-22-2025", 0, 0, 4, false},       {"04-25-2025", 20, 0.01, 4, false},
        {"04-25-2025", 20, -40, 4, false},    {"03-14-2025", 18, 0, 4, false},
        {"04-07-2025", 19, 1.4210854715202e-14, 4, true},
        {"04-07-2025", 19, -0.004, 4, true},  {"04-07-2025", 19, 0.005, 4, false},
        {"04-07-2025", 19, -0.005, 4, false}, {"4-07-2025 ", 19, 0, 4, true},   // "4-" reads 4
        {"12-01-2025", 19, 0, 12, true},      {"04-07-2025", 19, 0, 13, false},
    };
    for (const Case& c : cases) {
        core::VendorOpenItem item = core::vendorInvoiceItem(c.date, c.po, c.balance, 0, "1", "");
        EXPECT_EQ(monthlyProcessingDrops(item, c.month), c.dropped) << c.date << " " << c.po << " " << c.balance;
    }
    // An open purchase order saved without a deposit is dropped too.
    EXPECT_TRUE(monthlyProcessingDrops(core::purchaseOrderItem("04-02-2025", 30, 120, 0), 4));
    // The deposit of 10 is the only difference from the order above, and it is enough to keep the
    // item.
    EXPECT_FALSE(monthlyProcessingDrops(core::purchaseOrderItem("04-02-2025", 30, 120, 10), 4));
}

} // namespace
