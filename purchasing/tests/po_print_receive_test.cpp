// Print and save, receiving and the list of unprocessed orders: the
// postings and open items they make, and each press as one write step (a
// write failing at any point leaves the data folder byte for byte as it
// was and the order where it stood, and the press done again succeeds).
#include <gtest/gtest.h>

#include <functional>

#include "core/errors.h"
#include "core/files.h"
#include "core/vendor_open_items.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "platform/keys.h"
#include "purchasing/po_files.h"
#include "purchasing/po_print_save.h"
#include "purchasing/po_receive.h"
#include "purchasing/po_totals.h"
#include "purchasing/tests/po_fixture.h"

namespace {

using namespace purchasing;
using po_test::PoTest;
using testsupport::snapshot;
namespace fs = std::filesystem;

// --- Postings ----------------------------------------------------------------------

struct ReceiptCase {
    // Texts as they stand in the boxes; an empty one counts as 0.
    const char *subtotal, *shipping, *discount, *percent, *deposit;
    const char* balance;                                  // Bal. Due as the totals function shows it
    float ap, deposits, purchases, freight, discounts;    // C 210, C 109, D 410, D 420, C 409
};

class ReceiptPostings : public ::testing::TestWithParam<ReceiptCase> {};

// The posting has to agree with the screen, so the boxes go through purchaseOrderTotals first and
// its results are put into the order before receiptPosting reads it. In the first case 100 + 10 -
// 5 - 2 - 20 leaves 83 for account 210.
TEST_P(ReceiptPostings, SlotOneAndAccount210TakeTheBalanceTheBoxesGive) {
    const ReceiptCase& c = GetParam();
    PurchaseOrderScreen po;
    po.PoDate = "06-18-2025";
    po.SubTotal = c.subtotal;
    po.Shipping = c.shipping;
    po.DiscountAmount = c.discount;
    po.DiscountPercent = c.percent;
    po.Deposit = c.deposit;
    // The balance box holds something stale: the totals function decides.
    po.BalanceDue = "999";
    const PoTotals t = purchaseOrderTotals({po.SubTotal, po.Shipping, po.DiscountAmount, po.DiscountPercent, po.Deposit});
    po.BalanceDue = t.balanceText;
    // This holds only the percent part, 2 in the first case. Account 409 is expected to take 7, so
    // the posting has to add the discount amount of 5 itself.
    po.discounttotal = t.discounttotal;
    EXPECT_EQ(t.balanceText, c.balance);

    const PoPosting p = receiptPosting(po);
    EXPECT_EQ(p.transaction.JournalCode.str(), "GENJOUR");
    EXPECT_EQ(p.transaction.TransactionDate.str(), "06-18-2025 ");
    EXPECT_EQ(p.transaction.Description.trimmed(), "VENDOR INVOICE");
    // The three tables run side by side from index 0, while the slots of a transaction count from
    // 1. Slot 6 is unused and must be written as a blank flag with zeros.
    const char* flags[] = {"C", "C", "D", "D", "C", " "};
    const float accounts[] = {210, 109, 410, 420, 409, 0};
    const float amounts[] = {c.ap, c.deposits, c.purchases, c.freight, c.discounts, 0};
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(p.transaction.DebitCredit[slot].str(), flags[slot - 1]);
        EXPECT_EQ(p.transaction.Account[slot], accounts[slot - 1]);
        EXPECT_FLOAT_EQ(p.transaction.Amount[slot], amounts[slot - 1]);
    }
    // 210 moves by slot 1's amount, so debits equal credits.
    using S = ledger::PostSign;
    // The changes come in another order than the slots: 420 and 409 stand before 410. The sign is
    // the account's own: 210 and 409 are credited and grow, while 109 is credited and shrinks,
    // because it was debited when the deposit was paid.
    const std::vector<ledger::BalanceChange> want = {
        {210, c.ap, S::Add}, {109, c.deposits, S::Subtract}, {420, c.freight, S::Add},
        {409, c.discounts, S::Add}, {410, c.purchases, S::Add}};
    ASSERT_EQ(p.changes.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(p.changes[i].account, want[i].account);
        EXPECT_FLOAT_EQ(p.changes[i].amount, want[i].amount);
        EXPECT_EQ(p.changes[i].sign, want[i].sign);
    }
    // In the first case 100 + 10 is debited and 83 + 20 + 7 credited, 110 on each side. The
    // tolerance covers amounts held as Singles.
    EXPECT_NEAR(c.purchases + c.freight, c.ap + c.deposits + c.discounts, 1e-3);
}

// The second case has no discounts: 158.80 + 10 - 25 = 143.80. In the last the percent gives 20
// and the amount 5, so 409 takes 25.
INSTANTIATE_TEST_SUITE_P(
    Receipts, ReceiptPostings,
    ::testing::Values(ReceiptCase{"100", "10", "5", "2", "20", "83.00", 83, 20, 100, 10, 7},
                      ReceiptCase{"158.80", "10", "", "", "25", "143.80", 143.8f, 25, 158.8f, 10, 0},
                      ReceiptCase{"60.50", "", "", "", "", "60.50", 60.5f, 0, 60.5f, 0, 0},
                      // A box typed without Enter counts as the boxes give it.
                      ReceiptCase{"200", "10", "5", "10", "50", "135.00", 135, 50, 200, 10, 25}));

// Three heading lines are followed by six slots of flag, account and amount. The debit stands in
// slot 1 and the credit in slot 3, with slot 2 written out blank, and the comparison is byte for
// byte because readers of the file depend on the position of each value.
TEST(DepositPosting, DebitsDepositsAndCreditsCashWithBlankSlotsBetween) {
    const PoPosting p = depositPosting("06-18-2025", 50);
    EXPECT_EQ(ledger::transactionBytes(p.transaction),
              "GENJOUR\r\n06-18-2025 \r\nVENDOR DEPOSIT           \r\n"
              "D\r\n 109 \r\n 50 \r\n \r\n 0 \r\n 0 \r\nC\r\n 101 \r\n 50 \r\n"
              " \r\n 0 \r\n 0 \r\n \r\n 0 \r\n 0 \r\n \r\n 0 \r\n 0 \r\n");
    // Paying the deposit moves cash into 109. A receipt later subtracts the same amount from 109,
    // so a deposit that was paid and then received leaves nothing there.
    ASSERT_EQ(p.changes.size(), 2u);
    EXPECT_EQ(p.changes[0].account, 109);
    EXPECT_EQ(p.changes[0].sign, ledger::PostSign::Add);
    EXPECT_EQ(p.changes[1].account, 101);
    EXPECT_EQ(p.changes[1].sign, ledger::PostSign::Subtract);
}

// --- Open items --------------------------------------------------------------------

struct OrderItemCase {
    const char *subtotal, *shipping, *discount, *percent, *deposit;
    const char* lines;  // the 16 values as written, "|" between
};

class OrderOpenItems : public ::testing::TestWithParam<OrderItemCase> {};

// The open item takes its percent from sub total and shipping together, while the totals function
// takes it from the sub total alone, so the two figures differ for the same order. The deposit is
// not taken off the total: it stands in a value of its own, and once more with its sign turned.
TEST_P(OrderOpenItems, TakeTheTotalBeforeTheDepositWithThePercentOfSubtotalAndShipping) {
    const OrderItemCase& c = GetParam();
    PurchaseOrderScreen po;
    po.PoDate = "06-18-2025";
    po.PoNumber = "310";
    po.SubTotal = c.subtotal;
    po.Shipping = c.shipping;
    po.DiscountAmount = c.discount;
    po.DiscountPercent = c.percent;
    po.Deposit = c.deposit;
    std::string want = c.lines;
    // The expected text is kept on one line with bars. Bars become line feeds and the carriage
    // returns are dropped from the encoded item, so both sides compare value by value; the last
    // line end is added because the table leaves it out.
    for (char& ch : want)
        if (ch == '|') ch = '\n';
    std::string got = core::encodeVendorOpenItem(orderOpenItem(po));
    std::erase(got, '\r');
    EXPECT_EQ(got, want + "\n");
}

// In the second case 10 % of 1050 is 105, leaving 945, and the deposit of 100 stays out of it. The
// word DEPOSIT appears for a positive deposit and is absent for a negative one or none.
INSTANTIATE_TEST_SUITE_P(
    PrintAndSave, OrderOpenItems,
    ::testing::Values(
        // 183.5 + 15 - 4.5 - 198.5 x 10 %: the screen's balance would hold 175.65.
        OrderItemCase{"183.50", "15", "4.5", "10", "50",
                      "06-18-2025| 310 | 0 | 0 |-50 | 174.15 |          | 50 ||DEPOSIT||||||"},
        OrderItemCase{"1000", "50", "", "10", "100",
                      "06-18-2025| 310 | 0 | 0 |-100 | 945 |          | 100 ||DEPOSIT||||||"},
        // A negative deposit: paid negative, owed positive, no kind.
        OrderItemCase{"42.25", "", "", "", "-15", "06-18-2025| 310 | 0 | 0 | 15 | 42.25 |          |-15 ||||||||"},
        OrderItemCase{"60.5", "", "", "", "", "06-18-2025| 310 | 0 | 0 | 0 | 60.5 |          | 0 ||||||||"}));

// --- The steps -----------------------------------------------------------------------

// F-RC: F-PO with its ledger, the list of unprocessed orders 288, 301 and
// 305 and the open items print and save left.
class PoSteps : public PoTest {
public:
    using PoTest::bytes;
    using PoTest::ctl;
    using PoTest::messages;
    using PoTest::openForms;
    using PoTest::program;
    using PoTest::root;
    using PoTest::s;

    // Order 288 reviewed from the item search, as its Review opens it.
    void openSavedOrderFromTheSearch() {
        // The flags say which order to show and where it was opened from, so they are set before
        // Form10 is shown. Form49 is opened first and stays beneath it, as a receipt returns
        // there.
        s().SavedPoFileName = "288.po";
        s().ReviewSavedPoFlag = "Y";
        s().SavedPoShownFlag = "Y";
        s().FromOpenItemSearchFlag = "Y";
        program().show("Form49");
        program().show("Form10");
    }

    // layDownFolder comes before the files below because it writes the vendors' open item files
    // empty; called later it would wipe the items put into them.
    void SetUp() override {
        PoTest::SetUp();
        layDownFolder();
        put("HEADINGS.DAT", "HALVERSON SUPPLY CO\r\n220 MARKET ST\r\nEUGENE OR 97401\r\n541-555-0100\r\n");
        // Tests pick accounts by position as well as by number: index 1 is 109 and index 2 is 210.
        // The 25 in 109 is the deposit of order 288, posted by the transaction written next.
        putRecords<core::GlAccountRecord>("Gl.dat", {account("101", 900, 4000), account("109", 25, 25),
                                                     account("210", 0, 1200), account("409", 0, 0),
                                                     account("410", 0, 0), account("420", 0, 0)});
        put("GLTRANS.DAT", ledger::transactionBytes(depositPosting("05-30-2025", 25).transaction));
        // The values are number, date, vendor, deposit and balance. The balance is what is left
        // after the deposit: 178 + 10 - 25 = 163 for order 288.
        put("POPRINT.DAT", encodePendingOrder({" 288", "05-30-2025", "KESTREL MILLS", 25, 163}) +
                               encodePendingOrder({" 301", "06-02-2025", "NORTHWIND PARTS", 0, 60.5}) +
                               encodePendingOrder({" 305", "06-10-2025", "KITE SUPPLY", -15, 42.25}));
        SavedPurchaseOrder po;
        po.VendorName = "KESTREL MILLS";
        po.Address = "9 RIVER ST";
        po.CityStateZip = "DOVER DE 19901";
        po.DeliveryMethod = "UPS";
        po.PoDate = "05-30-2025";
        po.PoNumber = "288";
        // An order is saved with its full set of lines, filled or not. The thirteenth is filled so
        // that reviewing this order also passes through Form27. The extensions 35 + 96 + 47 make
        // the sub total of 178.
        po.lines.resize(24);
        po.lines[0] = {"4410", "WING NUT", "4410", "100", ".35", "35.00"};
        po.lines[1] = {"BR200", "BRASS HINGE", "BR200", "30", "3.20", "96.00"};
        po.lines[12] = {"PL9", "PULLEY", "PL9", "4", "11.75", "47.00"};
        po.Notes = "SHIP TO DOCK 2";
        po.SubTotal = "178.00";
        po.Shipping = "10";
        po.Deposit = "25";
        po.BalanceDue = "163.00";
        put("porders/288.po", encodeSavedOrder(po));
        // Tests delete 301 and 305 or leave them listed but do not open them on a screen, so a
        // vendor and a number are enough.
        for (auto [number, vendor] : {std::pair{"301", "NORTHWIND PARTS"}, std::pair{"305", "KITE SUPPLY"}}) {
            SavedPurchaseOrder none;
            none.VendorName = vendor;
            none.PoNumber = number;
            put(std::string("porders/") + number + ".po", encodeSavedOrder(none));
        }
        // NORTHWIND PARTS has one item of an order and one of an invoice. A receipt's purge must
        // drop the first kind and keep the second, which needs both in one file.
        put("vendors/1.ven", core::encodeVendorOpenItems(
                                 {core::purchaseOrderItem("06-02-2025", 301, 60.5, 0),
                                  core::vendorInvoiceItem("04-11-2025", 0, 212.4, 0, "N-77", "05-11-2025")}));
        // The item holds the total before the deposit: 188 less 25 is the 163 of the list. For
        // 305, 27.25 less -15 gives 42.25.
        put("vendors/2.ven", core::encodeVendorOpenItem(core::purchaseOrderItem("05-30-2025", 288, 188, 25)));
        put("vendors/4.ven", core::encodeVendorOpenItem(core::purchaseOrderItem("06-10-2025", 305, 27.25, -15)));
    }
    // The hooks are global and capture locals of the test that set them. An assertion that leaves
    // a test early would otherwise hand the next one a hook pointing at variables that are gone.
    void TearDown() override {
        core::setBeforeWriteHook(nullptr);
        core::setRewriteFaultHook(nullptr);
    }
    static core::GlAccountRecord account(const char* number, float month, float year) {
        core::GlAccountRecord r{};
        r.AccountNumber = number;
        r.Description = "ACCOUNT";
        r.AccountType = "A";
        r.MonthBalance = month;
        r.YearBalance = year;
        return r;
    }
    // The new order of KESTREL MILLS with three lines and its totals typed,
    // ready to print and save.
    void newOrderReady() {
        // A \r in typed text is Enter and a \b takes out a character already in the box. The lines
        // are 12 GS15 at KESTREL's 6.40 and 20 BR200 at 3.20, which make 140.80.
        plat::Program& p = program();
        openPageOneForKestrel();
        p.typeText(ctl("Form24", "Text20"), "GS15\r12\r");
        p.typeText(ctl("Form24", "Text1"), "BR200\r20\r");
        p.click(ctl("Form24", "vaBtn2"));
        p.typeText(ctl("Form10", "Text8"), "15\r");
        p.typeText(ctl("Form10", "Text69"), "\b50\r");
    }
    // Order 288 reviewed from the list, its items reviewed, the vendor's
    // invoice typed: ready to process.
    void receiptReady() {
        // The steps follow the screens in order: the list opens the order on Form10, ReviewItems
        // leads through both item pages and back, and the invoice number and due date come last.
        // ProcessPO refuses the receipt without these two, so leaving one out changes which
        // message a test sees.
        plat::Program& p = program();
        p.show("Form25");
        ctl("Form25", "Text2").text = "288";
        p.mouseDown(ctl("Form25", "ReviewPO"));
        p.mouseDown(ctl("Form10", "ReviewItems"));
        p.click(ctl("Form24", "vaBtn2"));
        p.click(ctl("Form27", "vaBtn2"));
        p.click(ctl("Form24", "vaBtn2"));
        p.typeText(ctl("Form10", "Text4"), "K-5521\r");
        p.typeText(ctl("Form10", "Text16"), "07-18-2025");
    }
    std::vector<std::string> forms() { return openForms(); }
    std::size_t jobs() { return program().printJobs().size(); }
};

// One folder and program of its own, as a step case needs two.
class StepWorld final : public PoSteps {
public:
    // The test runner does not drive this object, so the constructor and destructor do its set-up
    // and clean-up. The class is final, so the virtual calls made from them reach the right
    // overrides. The destructor also clears the hooks, which matters when several worlds follow
    // each other in one test.
    StepWorld() { SetUp(); }
    ~StepWorld() override { TearDown(); }
    // Pure virtual in the base class, so it needs a body before an object can be made.
    void TestBody() override {}
};

// arrange brings the screen to the moment before the press and act is that single press. The test
// calls act twice in one world without arranging again, so a case must not put set-up work into
// act.
struct StepCase {
    const char* name;
    std::function<void(PoSteps&)> arrange;
    std::function<void(PoSteps&)> act;
    std::function<bool(PoSteps&)> kept;  // the screen as it was before the press
};

class PoStepCases : public ::testing::TestWithParam<StepCase> {
protected:
    void TearDown() override { core::setBeforeWriteHook(nullptr); }
};

// Each case is a press that writes several files. kept looks at what the user would lose if the
// screen were cleared too early: the form, the typed values and the flags that allow the press to
// be made again.
const StepCase kSteps[] = {
    {"PrintAndSave", [](PoSteps& t) { t.newOrderReady(); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "PrintandSave")); },
     [](PoSteps& t) {
         return t.forms() == std::vector<std::string>{"Form10"} && t.ctl("Form10", "Text7").text == "310" &&
                t.s().ItemsEnteredFlag == "YES";
     }},
    {"PrintOfAShownOrder",
     [](PoSteps& t) {
         t.program().show("Form25");
         t.ctl("Form25", "Text2").text = "288";
         t.program().mouseDown(t.ctl("Form25", "ReviewPO"));
     },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "PrintandSave")); },
     [](PoSteps& t) { return t.forms() == std::vector<std::string>{"Form10"} && t.s().SavedPoShownFlag == "Y"; }},
    {"Receipt", [](PoSteps& t) { t.receiptReady(); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "ProcessPO")); },
     [](PoSteps& t) {
         // LineReceived counts from 1, and 100 is the quantity of order 288's first line, item
         // 4410.
         return t.forms() == std::vector<std::string>{"Form10"} && t.ctl("Form10", "Text4").text == "K-5521" &&
                t.s().ItemsReviewedFlag == "Y" && t.s().LineReceived[1] == 100;
     }},
    {"ReceiptWithoutItsVendor",
     [](PoSteps& t) {
         t.receiptReady();
         // Changed after the order is ready, so no vendor record carries the name when the receipt
         // looks for it. The receipt still writes, as the test demands at least one write of every
         // case.
         t.s().VendorKey = "KESTREL MILLS INC";
     },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "ProcessPO")); },
     [](PoSteps& t) { return t.forms() == std::vector<std::string>{"Form10"}; }},
    {"DeleteFromTheList",
     [](PoSteps& t) {
         t.program().show("Form25");
         // The number is matched by value, so "0301" deletes order 301, and after a failed press
         // the box must still show it as it was typed.
         t.ctl("Form25", "Text2").text = "0301";
     },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form25", "DeletePO")); },
     [](PoSteps& t) {
         return t.forms() == std::vector<std::string>{"Form25"} && t.ctl("Form25", "List1").rows.size() == 3 &&
                t.ctl("Form25", "Text2").text == "0301";
     }},
};

// A run without faults counts the writes and records the folder and messages it leaves. For each
// write a new world is then built in which that one fails; the folder must be as before, and a
// second press must end exactly where the faultless run did. Nothing may be posted twice and no
// order number may be skipped.
TEST_P(PoStepCases, EachWriteFailingLeavesTheFolderAsItWasAndTheStepDoneAgainSucceeds) {
    const StepCase& c = GetParam();
    // A run that does not fail: its writes counted, and what it leaves.
    std::string messagesOfClean;
    std::map<std::string, std::string> done;
    int writes = 0;
    {
        StepWorld clean;
        c.arrange(clean);
        // arrange may have logged messages of its own, so the ones kept for comparison start from
        // this count.
        const std::size_t logged = clean.messages().size();
        core::setBeforeWriteHook([&writes](const fs::path&) { ++writes; });
        c.act(clean);
        core::setBeforeWriteHook(nullptr);
        for (std::size_t i = logged; i < clean.messages().size(); ++i) messagesOfClean += clean.messages()[i] + "\n";
        done = snapshot(clean.root);
    }
    // Without a write the loop below would run no turn and the test would pass having checked
    // nothing.
    ASSERT_GT(writes, 0);

    for (int k = 1; k <= writes; ++k) {
        SCOPED_TRACE("write " + std::to_string(k) + " of " + std::to_string(writes));
        StepWorld w;
        c.arrange(w);
        const auto before = snapshot(w.root);
        const std::size_t jobs = w.jobs(), logged = w.messages().size();
        std::string failed;
        int n = 0;
        core::setBeforeWriteHook([&](const fs::path& p) {
            // Throws for the k-th write alone; a write that comes after it is let through. The
            // file's name is kept because the message has to name the file that failed.
            if (++n != k) return;
            failed = p.filename().string();
            throw core::RuntimeError(core::ErrorKind::FileIo, failed, "cannot be written");
        });
        c.act(w);
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(snapshot(w.root), before);
        // One message and no more: the failure is reported once, and the success messages of the
        // step must not follow it.
        ASSERT_EQ(w.messages().size(), logged + 1);
        EXPECT_EQ(w.messages().back(), "File Status Query: " + failed + ": cannot be written");
        EXPECT_TRUE(c.kept(w));

        // Taken before the second press, which prints a copy of its own, so it counts the failed
        // press alone.
        const std::size_t printed = w.jobs() - jobs;
        // The same world and the same screen, with nothing typed again. The hook is off, so this
        // press has to succeed from what the failed one left standing.
        c.act(w);
        std::string again;
        for (std::size_t i = logged + 1; i < w.messages().size(); ++i) again += w.messages()[i] + "\n";
        EXPECT_EQ(again, messagesOfClean);
        EXPECT_EQ(snapshot(w.root), done);
        // The failed press printed at most its one copy before its writes.
        EXPECT_LE(printed, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Purchasing, PoStepCases, ::testing::ValuesIn(kSteps),
                         [](const auto& i) { return std::string(i.param.name); });

// This fault strikes later than the one before a write: the new bytes are already on disk but have
// not replaced the old file. The old file must stay whole and no leftover may remain, since the
// snapshot takes in the folder as a whole.
TEST_F(PoSteps, ARewriteStoppedBeforeItsRenameLeavesTheListAndEveryOpenItemFileWhole) {
    receiptReady();
    const auto before = snapshot(root);
    // Each rewrite of the receipt in turn stops after its new bytes are
    // written and before they take the old file's place.
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        int n = 0;
        std::string stopped;
        core::setRewriteFaultHook([&](const fs::path& p) {
            // k grows by one with each press until a press makes fewer than k rewrites. Then
            // nothing is stopped and that press goes through, so the number of rewrites need not
            // be known. One world serves all turns because a stopped press leaves the folder
            // unchanged.
            if (++n != k) return;
            stopped = p.filename().string();
            throw core::RuntimeError(core::ErrorKind::FileIo, stopped, "disk full");
        });
        program().mouseDown(ctl("Form10", "ProcessPO"));
        core::setRewriteFaultHook(nullptr);
        if (stopped.empty()) break;  // every rewrite has been stopped once
        EXPECT_EQ(snapshot(root), before) << "stopped at " << stopped;
        EXPECT_EQ(messages().back(), "File Status Query: " + stopped + ": disk full");
        EXPECT_EQ(openForms(), std::vector<std::string>{"Form10"});
    }
    // The last press went through.
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form25"});
    // Sixteen lines are one open item. The vendor's order item is gone and the invoice has taken
    // its place.
    EXPECT_EQ(lines("vendors/2.ven").size(), 16u);
    // The purge reaches other vendors too: the item of order 305 is dropped although 305 itself
    // stays listed. Only 288 leaves the list, so two of three remain.
    EXPECT_EQ(bytes("vendors/4.ven"), "");
    EXPECT_EQ(readPendingOrders(s()).size(), 2u);
}

// A line of the print is made of runs with their own size, weight and slant. The test finds runs
// by their opening text, since a heading and the date can share a line and still differ in style.
TEST_F(PoSteps, ThePrintedOrderChangesStyleWithinItsLines) {
    newOrderReady();
    program().printer().fontSize = 12;  // left by an earlier job
    program().mouseDown(ctl("Form10", "PrintandSave"));
    ASSERT_EQ(jobs(), 1u);
    const plat::PrintJob& job = program().printJobs().back();
    ASSERT_EQ(job.pages.size(), 1u);
    auto run = [&](const std::string& text) -> const plat::PrintRun& {
        // rfind with position 0 matches at the start of the text alone. When no run matches, a
        // failure is recorded and the first run is returned, so the remaining checks go on with a
        // valid reference.
        for (const plat::PrintRun& r : job.pages[0].runs)
            if (r.text.rfind(text, 0) == 0) return r;
        ADD_FAILURE() << "no run " << text;
        return job.pages[0].runs.front();
    };
    // The first two lines in the size the printer had.
    EXPECT_EQ(job.pages[0].runs[0].size, 12);
    EXPECT_EQ(run("     *****").size, 14);
    EXPECT_TRUE(run("     *****").bold);
    EXPECT_EQ(run("Powered by").size, 8);
    EXPECT_TRUE(run("Powered by").italic);
    EXPECT_TRUE(run("Support:").italic);
    EXPECT_TRUE(run("HALVERSON SUPPLY CO").bold);
    // The company name is bold and the date beside it is plain, so the style has to change in the
    // middle of the line.
    EXPECT_EQ(run("HALVERSON SUPPLY CO").line, run("DATE: ").line);
    EXPECT_FALSE(run("DATE: ").bold);
    EXPECT_FALSE(run("DATE: ").italic);
    EXPECT_EQ(run("DATE: ").column(), 62);
    EXPECT_EQ(run("=====").size, 10);
    EXPECT_FALSE(run("=====").bold);
    EXPECT_EQ(run("=====").font, "courier new");
}

// The refusals are tried one after another on the same order. Each must leave the screen usable,
// or the next press would fail for a reason other than the one checked.
TEST_F(PoSteps, RefusedPressesPrintNothingAndWriteNothing) {
    plat::Program& p = program();
    // Print and save without a number.
    newOrderReady();
    auto before = snapshot(root);
    ctl("Form10", "Text7").text = "";
    p.mouseDown(ctl("Form10", "PrintandSave"));
    EXPECT_EQ(messages().back(), "PO Number Query: No PO Number");
    // The focus moves to the box that has to be filled in.
    EXPECT_EQ(p.form("Form10").focus()->name(), "Text7");
    EXPECT_EQ(snapshot(root), before);
    // A number that is not a whole number of 1 to 7 digits, as an invoice's:
    // no porders/12.5.po, and "POSEQ.DAT" never becomes 13.5.
    for (const char* notWhole : {"12.5", "12abc", "1E3", "12345678", "-5"}) {
        SCOPED_TRACE(notWhole);
        ctl("Form10", "Text7").text = notWhole;
        p.mouseDown(ctl("Form10", "PrintandSave"));
        EXPECT_EQ(messages().back(), "PO Number Query: No PO Number");
        EXPECT_EQ(snapshot(root), before);
    }
    // A number already listed or saved.
    for (const char* used : {"301", "250"}) {
        SCOPED_TRACE(used);
        // 301 is on the list, while 250 exists only as a file in porders. An empty file is enough
        // to mark the number as used, because saving would overwrite it.
        if (std::string(used) == "250") put("porders/250.po", "");
        // Taken again because the test has just added a file itself; the later checks compare with
        // this state.
        before = snapshot(root);
        ctl("Form10", "Text7").text = used;
        p.mouseDown(ctl("Form10", "PrintandSave"));
        EXPECT_EQ(messages().back(), "PO Number Query: PO Number Already Used");
        EXPECT_EQ(snapshot(root), before);
    }
    // No vendor picked.
    ctl("Form10", "Text7").text = "311";
    // The number 311 is free, so the press passes the number checks and stops at the vendor.
    s().VendorKey = "";
    p.mouseDown(ctl("Form10", "PrintandSave"));
    EXPECT_EQ(messages().back(), "Vendor Choise Query: No Vendor Chosen");
    // The order has not been printed and saved: no receipt either.
    ctl("Form10", "Text4").text = "X1";
    ctl("Form10", "Text16").text = "07-01-2025";
    p.mouseDown(ctl("Form10", "ProcessPO"));
    EXPECT_EQ(messages().back(), "Process Purchase Order Query: You have to Print and Save before Processing");
    // This refusal clears the invoice number and the due date, unlike those of print and save,
    // which leave the order's boxes alone.
    EXPECT_EQ(ctl("Form10", "Text4").text, "");
    EXPECT_EQ(ctl("Form10", "Text16").text, "");
    EXPECT_EQ(p.form("Form10").focus()->name(), "Text69");
    // Counted over the whole test, so none of the presses above may have printed.
    EXPECT_EQ(jobs(), 0u);
    EXPECT_EQ(snapshot(root), before);
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form10"});
}

// Refusals from the boxes come first, then those found while the files are read. The second kind
// is the harder one: a receipt touches items, ledger, list and open items, so everything has to be
// read and checked before the first write.
TEST_F(PoSteps, AReceiptRefusedOnTheScreenOrByTheFilesWritesNothing) {
    plat::Program& p = program();
    receiptReady();
    const auto before = snapshot(root);
    struct Case {
        const char *invoice, *due, *message;
    };
    // Blanks alone count as an empty box. The last two cases carry an invoice number so that the
    // due date is what stops them.
    for (const Case& c : {Case{"   ", "07-18-2025", "Invoice Number Query: No Invoice Number"},
                          Case{"K-1", "", "Due Date Query: No Due Date"},
                          Case{"K-1", "  ", "Due Date Query: No Due Date"}}) {
        ctl("Form10", "Text4").text = c.invoice;
        ctl("Form10", "Text16").text = c.due;
        p.mouseDown(ctl("Form10", "ProcessPO"));
        EXPECT_EQ(messages().back(), c.message);
    }
    // The invoice number K-1 is still in its box from the last case, so the screen is now
    // complete.
    ctl("Form10", "Text16").text = "07-18-2025";
    // An on-hand quantity that would not fit, then one that fits without
    // its sign blank.
    std::vector<core::ItemRecord> items = core::readAllRecords<core::ItemRecord>(masters::itemFilePath(s()));
    // The receipt adds 100: 999950 + 100 is 1000050, seven characters for a field of six. It is
    // refused, since a cut quantity would be a wrong one.
    items[3].OnHand = "999950";
    putRecords("Item.dat", items);
    const auto overflow = snapshot(root);
    p.mouseDown(ctl("Form10", "ProcessPO"));
    EXPECT_EQ(messages().back(), "Quantity Query: The new quantity on hand of item 4410 will not fit in 6 characters");
    EXPECT_EQ(snapshot(root), overflow);
    // A vendor's file the purge would rewrite ends inside an item.
    items[3].OnHand = " 99950";
    // 99950 + 100 is 100050, which fills all six characters. The sign blank is given up and no
    // digit is lost, so this quantity is accepted once the other file is mended.
    putRecords("Item.dat", items);
    const std::string kite = bytes("vendors/4.ven");
    // The order belongs to vendor 2, but the purge goes through the other vendors' files as well.
    // A file that ends inside an item stops the receipt, because rewriting it would lose the part
    // that could not be read.
    put("vendors/4.ven", kite.substr(0, kite.size() - 4));
    const auto damaged = snapshot(root);
    p.mouseDown(ctl("Form10", "ProcessPO"));
    EXPECT_EQ(messages().back(), "File Status Query: vendors/4.ven: entry 1 ends before its 16 values");
    EXPECT_EQ(snapshot(root), damaged);
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form10"});
    // Mended: the receipt goes through, 4410 stored without its sign blank.
    put("vendors/4.ven", kite);
    p.mouseDown(ctl("Form10", "ProcessPO"));
    EXPECT_EQ(masters::readItem(s(), 4).OnHand.str(), "100050");
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form25"});
    (void)before;

    // The same order reviewed again by its file: no longer listed, refused.
    put("POPRINT.DAT", "");
    // The flags are set by hand, as the list no longer offers the order. Reviewing it still works
    // from its saved file, so the refusal has to come from the list when ProcessPO is pressed.
    s().SavedPoFileName = "288.po";
    s().ReviewSavedPoFlag = "Y";
    s().SavedPoShownFlag = "Y";
    s().FromUnprocessedPosFlag = "Y";
    p.show("Form10");
    p.mouseDown(ctl("Form10", "ReviewItems"));
    p.click(ctl("Form24", "vaBtn2"));
    p.click(ctl("Form27", "vaBtn2"));
    p.click(ctl("Form24", "vaBtn2"));
    p.typeText(ctl("Form10", "Text4"), "K-5522\r07-18-2025");
    const auto processed = snapshot(root);
    p.mouseDown(ctl("Form10", "ProcessPO"));
    EXPECT_EQ(messages().back(), "PO Process Query: Purchase Order Already Processed");
    EXPECT_EQ(snapshot(root), processed);
    // Form10 stays open above the list, with the order still on it.
    EXPECT_EQ(openForms(), (std::vector<std::string>{"Form25", "Form10"}));
}

// The file is renamed and not deleted, so the same contents can return. The message says that it
// is not found, which differs from the wording for a file that is there but cannot be read.
TEST_F(PoSteps, AReceiptWithoutTheItemFileIsRefusedNamingIt) {
    plat::Program& p = program();
    receiptReady();
    fs::rename(root / "Item.dat", root / "Item.away");
    const auto before = snapshot(root);
    p.mouseDown(ctl("Form10", "ProcessPO"));
    EXPECT_EQ(messages().back(), "File Status Query: Item.dat: file not found");
    EXPECT_EQ(snapshot(root), before);
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form10"});
    // Back in place, the same order is received.
    fs::rename(root / "Item.away", root / "Item.dat");
    p.mouseDown(ctl("Form10", "ProcessPO"));
    // 200 on hand and 100 received, stored with the sign blank and two blanks of padding.
    EXPECT_EQ(masters::readItem(s(), 4).OnHand.str(), " 300  ");
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form25"});
}

TEST_F(PoSteps, AListEntryWhoseNumberIsNoNumberIsNamedAndNeverDropped) {
    // 301's number damaged: a Delete of another order and a receipt each
    // read the list whole before rewriting it, so both are refused; the
    // list's printouts read it whole before their first line, so neither
    // prints the entry before it.
    const std::string damaged = " 288\r\n05-30-2025\r\nKESTREL MILLS            \r\n 25 \r\n 163 \r\n"
                                "A301\r\n06-02-2025\r\nNORTHWIND PARTS          \r\n 0 \r\n 60.5 \r\n"
                                " 305\r\n06-10-2025\r\nKITE SUPPLY              \r\n-15 \r\n 42.25 \r\n";
    // The message gives the entry's place in the file and the text found there. Skipping the entry
    // would drop an order from the list at the next rewrite.
    const std::string named = "File Status Query: POPRINT.DAT: entry 2: \"A301\" is not a number";
    const struct {
        const char* name;
        std::function<void(PoSteps&)> arrange, act;
    } cases[] = {
        {"Delete",
         [](PoSteps& t) {
             t.program().show("Form25");
             t.ctl("Form25", "Text2").text = "305";
         },
         [](PoSteps& t) { t.program().mouseDown(t.ctl("Form25", "DeletePO")); }},
        {"Receipt", [](PoSteps& t) { t.receiptReady(); },
         [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "ProcessPO")); }},
        {"PrintAndSave", [](PoSteps& t) { t.newOrderReady(); },
         [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "PrintandSave")); }},
        {"ListPrinted", [](PoSteps& t) { t.program().show("Form25"); },
         [](PoSteps& t) { t.program().mouseDown(t.ctl("Form25", "cmdPrint")); }},
        {"DepositsPrinted", [](PoSteps& t) { t.program().show("Form25"); },
         [](PoSteps& t) { t.program().mouseDown(t.ctl("Form25", "PrintDeposits")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StepWorld w;
        c.arrange(w);
        // Written after arrange, because Form25 reads the list when it is shown; damaged any
        // earlier, it would stop the case before its press.
        testsupport::put(w.root / "POPRINT.DAT", damaged);
        const auto before = snapshot(w.root);
        const std::size_t jobs = w.jobs();
        c.act(w);
        EXPECT_EQ(w.messages().back(), named);
        EXPECT_EQ(snapshot(w.root), before);
        // Two of the cases only print. A count that has not moved shows that no half list came out
        // of the printer.
        EXPECT_EQ(w.jobs(), jobs);
    }
}

// The flag marks an order as opened from the search. If it outlived print and save, the next order
// would be handled as one from the search, so the test goes on to enter a new order in the same
// session.
TEST_F(PoSteps, PrintAndSaveOfAnOrderFromTheSearchLeavesNoSearchFlag) {
    plat::Program& p = program();
    openSavedOrderFromTheSearch();
    p.mouseDown(ctl("Form10", "PrintandSave"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(jobs(), 1u);
    EXPECT_EQ(s().FromOpenItemSearchFlag.str(), " ");
    // A new order from the menu takes Enter Items.
    openPageOneForKestrel();
    EXPECT_TRUE(messages().empty());
    // Form49 is still open from the search, and Form24 is the item page of the new order.
    EXPECT_EQ(openForms(), (std::vector<std::string>{"Form49", "Form24"}));
}

// --- Files that cannot be read ---------------------------------------------------------

struct UnreadableCase {
    const char* name;
    const char* file;                       // a folder is made in its place
    std::function<void(PoSteps&)> arrange;  // before the folder stands there
    std::function<void(PoSteps&)> act;
};

class PoUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

// Each case names a file that its action needs, and together they cover the reads of each press.
// The purge case uses vendors/3.ven, the file of a deleted vendor who has no part in the order:
// the purge goes by slot number, so an unreadable file there stops the receipt too.
const UnreadableCase kUnreadable[] = {
    {"ListLoad", "POPRINT.DAT", [](PoSteps&) {}, [](PoSteps& t) { t.program().show("Form25"); }},
    {"ListPrinted", "POPRINT.DAT", [](PoSteps& t) { t.program().show("Form25"); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form25", "cmdPrint")); }},
    {"DepositsPrinted", "POPRINT.DAT", [](PoSteps& t) { t.program().show("Form25"); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form25", "PrintDeposits")); }},
    {"Delete", "POPRINT.DAT",
     [](PoSteps& t) {
         t.program().show("Form25");
         t.ctl("Form25", "Text2").text = "288";
     },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form25", "DeletePO")); }},
    {"Review", "porders/288.po",
     [](PoSteps& t) {
         t.program().show("Form25");
         t.ctl("Form25", "Text2").text = "288";
     },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form25", "ReviewPO")); }},
    {"PrintAndSaveList", "POPRINT.DAT", [](PoSteps& t) { t.newOrderReady(); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "PrintandSave")); }},
    {"PrintAndSaveLedger", "Gl.dat", [](PoSteps& t) { t.newOrderReady(); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "PrintandSave")); }},
    {"ReceiptItems", "Item.dat", [](PoSteps& t) { t.receiptReady(); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "ProcessPO")); }},
    {"ReceiptVendors", "VENDOR.dat", [](PoSteps& t) { t.receiptReady(); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "ProcessPO")); }},
    {"ReceiptLedger", "Gl.dat", [](PoSteps& t) { t.receiptReady(); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "ProcessPO")); }},
    {"ReceiptList", "POPRINT.DAT", [](PoSteps& t) { t.receiptReady(); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "ProcessPO")); }},
    {"ReceiptPurge", "vendors/3.ven", [](PoSteps& t) { t.receiptReady(); },
     [](PoSteps& t) { t.program().mouseDown(t.ctl("Form10", "ProcessPO")); }},
};

// The folder is put in the file's place after arrange, so the screen is reached with whole files
// and the press itself meets the fault.
TEST_P(PoUnreadable, IsNamedAndNothingIsPrintedOrWritten) {
    const UnreadableCase& c = GetParam();
    StepWorld w;
    c.arrange(w);
    const fs::path p = w.root / c.file;
    fs::remove(p);
    // Something of that name exists but cannot be read as a file. An absent file would not do, as
    // it can be a normal state with a meaning of its own.
    fs::create_directories(p);
    // Taken with the folder already in place, so the comparison shows what the press changed and
    // not what the test did.
    const auto before = snapshot(w.root);
    const std::size_t jobs = w.jobs();
    c.act(w);
    EXPECT_EQ(w.messages().back(), "File Status Query: " + core::messageName(p) + ": cannot be read");
    // Print and save must have read what it needs before its first printed line; otherwise a paper
    // order would exist that was never saved.
    EXPECT_EQ(w.jobs(), jobs);
    EXPECT_EQ(snapshot(w.root), before);
}

INSTANTIATE_TEST_SUITE_P(Purchasing, PoUnreadable, ::testing::ValuesIn(kUnreadable),
                         [](const auto& i) { return std::string(i.param.name); });

// --- The roads of a receipt ----------------------------------------------------------------

TEST_F(PoSteps, AReceiptFromTheSearchGoesBackToTheSearch) {
    plat::Program& p = program();
    openSavedOrderFromTheSearch();
    // Order 288 has lines on both item pages, so the way back to Form10 leads through Form27.
    p.mouseDown(ctl("Form10", "ReviewItems"));
    p.click(ctl("Form24", "vaBtn2"));
    p.click(ctl("Form27", "vaBtn2"));
    p.click(ctl("Form24", "vaBtn2"));
    p.typeText(ctl("Form10", "Text4"), "K-5521\r07-18-2025");
    p.mouseDown(ctl("Form10", "ProcessPO"));
    EXPECT_TRUE(messages().empty());
    // The receipt returns to the form it came from, here the search and not the list, and clears
    // the flag so that the next order does not take the same road.
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form49"});
    EXPECT_EQ(s().FromOpenItemSearchFlag.str(), " ");
    EXPECT_EQ(readPendingOrders(s()).size(), 2u);
}

// No number has been printed and saved here, so there is no entry to take off the list. The
// vendor's open items, the stock and the ledger are still posted.
TEST_F(PoSteps, AnOrderFromTheMainGateIsReceivedWithoutPrintAndSave) {
    // The Main Gate sets no NewPoFlag: the order is received as it stands,
    // its deposit credited to 109 without a debit before it.
    plat::Program& p = program();
    p.show("Form10");
    p.typeText(ctl("Form10", "Text14"), "N");
    p.selectRow(ctl("Form10", "List3"), 0);
    p.selectRow(ctl("Form10", "List2"), 0);
    p.mouseDown(ctl("Form10", "EnterItems2"));
    p.typeText(ctl("Form24", "Text20"), "PL9\r2\r");
    p.click(ctl("Form24", "vaBtn2"));
    // End puts the cursor behind what the box holds, so the backspace removes that character
    // before the 5 is typed.
    p.pressKey(ctl("Form10", "Text69"), plat::key::End);
    p.typeText(ctl("Form10", "Text69"), "\b5\r");
    p.mouseDown(ctl("Form10", "ReviewItems"));
    // The order has a single line, so one press on Form24 leads straight back to Form10.
    p.click(ctl("Form24", "vaBtn2"));
    p.typeText(ctl("Form10", "Text4"), "N-90\r07-01-2025");
    p.mouseDown(ctl("Form10", "ProcessPO"));
    EXPECT_TRUE(messages().empty());
    // There was neither a list nor a search beneath Form10, so no form is left open.
    EXPECT_TRUE(openForms().empty());
    EXPECT_EQ(masters::readItem(s(), 3).OnHand.trimmed(), " 2");
    const std::vector<core::VendorOpenItem> items = core::readVendorOpenItems(s(), 1);
    ASSERT_EQ(items.size(), 2u);  // N-77 and the new invoice; 301's order item dropped
    EXPECT_EQ(items[0].InvoiceNumber, "N-77");
    EXPECT_EQ(items[1].InvoiceNumber, "N-90");
    // 2 x 11.75 is 23.50, less the deposit of 5. Account 210 grows by the same 18.50, so ledger
    // and open items agree.
    EXPECT_EQ(items[1].BalanceDue, 18.5);
    EXPECT_EQ(items[1].PaymentsToDate, 5);
    const std::vector<core::GlAccountRecord> accounts = ledger::readAllAccounts(s());
    EXPECT_EQ(accounts[1].MonthBalance, 20);  // 109: 25 less the deposit
    EXPECT_EQ(accounts[2].MonthBalance, 18.5f);
    // Order 301 is still listed although the purge dropped its open item, so the list and the open
    // items do not have to match after a receipt.
    EXPECT_EQ(readPendingOrders(s()).size(), 3u);
}

} // namespace
