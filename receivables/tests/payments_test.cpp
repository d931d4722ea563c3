// Payment entry's rules: which amounts are plain numbers, the item after a
// payment, the customer pick shared with the statement and correction
// screens, and a posting that fails on the way leaving every file as it was.
#include <gtest/gtest.h>

#include <limits>

#include "core/clock.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/open_items.h"
#include "core/recordcodec.h"
#include "core/records.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "ledger/gl_transactions.h"
#include "masters/customer_files.h"
#include "receivables/customer_pick.h"
#include "receivables/payment_posting.h"

namespace {

using namespace receivables;
namespace fs = std::filesystem;

TEST(PaymentAmounts, OnlyPlainDecimalNumbersAreTaken) {
    struct Case {
        const char* typed;
        bool plain;
    } cases[] = {
        {"100", true},  {"2.5", true},  {" 150.00 ", true}, {"+12", true},  {"-3.25", true}, {".5", true},
        {"7.", true},   {"0", true},    {"", false},        {" ", false},   {"1,5", false},  {"abc", false},
        {"1E3", false}, {"12a", false}, {"- 5", false},     {"1.2.3", false}, {".", false},  {"$5", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isPlainDecimal(c.typed), c.plain) << '"' << c.typed << '"';
}

TEST(PaymentAmounts, TheItemAfterAPayment) {
    core::CustomerOpenItem item = core::invoiceOpenItem("04-02-2026", 2001, 150, "NET 30");
    item.PaymentsToDate = 10;
    struct Case {
        double balance;
        float payment, discount;
        double left;
        const char* row;
    } cases[] = {
        {150, 100, 0, 50, "04-02-2026  02001    004417    000000      00150.00   00050.00"},
        {100, 98, 2, 0, "04-02-2026  02001    004417    000000      00150.00   00000.00"},
        {150, 200, 0, -50, "04-02-2026  02001    004417    000000      00150.00   -00050.00"},
        {150, -25, 0, 175, "04-02-2026  02001    004417    000000      00150.00   00175.00"},
        // A Single payment of 100.10 on a balance of 100.10 leaves no trace.
        {100.1, 100.1f, 0, 0, "04-02-2026  02001    004417    000000      00150.00   00000.00"},
        {10.005, 0, 0, 10.01, "04-02-2026  02001    004417    000000      00150.00   00010.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        item.BalanceDue = c.balance;
        PaymentBoxes boxes{"04-02-2026", "2001", "4417", "0", "150.00", "", ""};
        core::CustomerOpenItem paid = paidItem(item, boxes, c.payment, c.discount, "04-20-2026");
        EXPECT_EQ(paid.BalanceDue, c.left);
        EXPECT_EQ(paid.PaymentsToDate, core::toSingle(10.0 + c.payment));
        EXPECT_EQ(paid.LastPaymentDate, "04-20-2026");
        EXPECT_EQ(paid.StatementNote, std::string(25, ' '));
        EXPECT_EQ(paid.CheckNumber1, "4417");
        EXPECT_EQ(paymentListRow(paid), c.row);
    }
}

class Payments : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [name, alpha] : {std::pair{"HARBOR SUPPLY", "H"}, {"OPEN", "O"}, {"HILLTOP FARM", "H"},
                                   {"HARBOR SUPPLY", "H"}}) {
            core::CustomerRecord r{};
            r.Name = name;
            r.AlphaCode = alpha;
            r.Address1 = std::string(name) + " ST";
            masters::appendCustomer(s, r);
        }
        core::appendOpenItem(s, 1, core::invoiceOpenItem("03-05-2026", 1950, 60, "NET 30"));
        core::appendOpenItem(s, 1, core::invoiceOpenItem("04-02-2026", 2001, 150, ""));
        testsupport::put(folder.path() / "GLTRANS.DAT", "");
    }

    // 101, 110 and 511 with the balances given.
    void accounts(float cash, float receivables) {
        std::string bytes;
        for (auto [number, balance] : {std::pair{"101", cash}, {"110", receivables}, {"511", 0.0f}}) {
            core::GlAccountRecord r{};
            r.AccountNumber = number;
            r.AccountType = "A";
            r.MonthBalance = r.YearBalance = balance;
            bytes += core::encodeRecord(r);
        }
        testsupport::put(folder.path() / "Gl.dat", bytes);
    }

    PaymentRequest request(int row, float payment, float discount) {
        PaymentRequest r;
        r.customer = 1;
        r.customerName = "HARBOR SUPPLY";
        r.row = row;
        r.chosen = core::readOpenItems(s, 1)[static_cast<std::size_t>(row - 1)];
        r.boxes = {r.chosen.InvoiceDate, r.chosen.InvoiceNumber, "4417", "0", "150.00",
                   core::generalText(payment), core::generalText(discount)};
        r.payment = payment;
        r.discount = discount;
        return r;
    }

    std::string bytes(const std::string& rel) const { return testsupport::bytesOf(folder.path() / rel); }

    testsupport::TempFolder folder{"payments"};
    core::Session s{folder.path(), core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 4, 20})};
};

TEST_F(Payments, TheAlphaPickAndThePickByName) {
    // The payment and statement lists leave the free slot out, the
    // correction list does not; a key that is no letter repeats the last.
    EXPECT_EQ(customersOfAlphaKey(s, 'H', true),
              (std::vector<std::string>{"HARBOR SUPPLY            ", "HILLTOP FARM             ",
                                        "HARBOR SUPPLY            "}));
    EXPECT_EQ(s.AlphaLetter.str(), "H");
    EXPECT_EQ(customersOfAlphaKey(s, 'O', true), std::vector<std::string>{});
    EXPECT_EQ(customersOfAlphaKey(s, '5', false), (std::vector<std::string>{"OPEN                     "}));
    EXPECT_EQ(s.AlphaLetter.str(), "O");

    // Either HARBOR SUPPLY row picks the first of the name.
    PickedCustomer c = customerOfRow(s, "HARBOR SUPPLY            ");
    EXPECT_EQ(c.number, 1);
    EXPECT_EQ(c.address1, "HARBOR SUPPLY ST         ");
    EXPECT_EQ(s.CurrentRecordNumber, 1);
    EXPECT_EQ(s.CustomerKey.str(), "HARBOR SUPPLY            ");
    EXPECT_FALSE(customerOfRow(s, "HARBOR"));
    EXPECT_EQ(s.CurrentRecordNumber, 1);

    // The step after a pick takes the record the pick found while it bears
    // the row's name; a record renamed meanwhile, a row other than the one
    // picked, or a number past the file is looked up by name again.
    struct Case {
        const char* row;
        int picked;
        int found;
    } cases[] = {{"HARBOR SUPPLY", 1, 1}, {"HILLTOP FARM", 1, 3}, {"HARBOR SUPPLY", 9, 1}, {"HARBOR", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        s.CurrentRecordNumber = 0;
        EXPECT_EQ(customerPicked(s, c.row, c.picked).number, c.found);
        EXPECT_EQ(s.CustomerKey.str(), core::padCut(c.row, 25));
        EXPECT_EQ(s.CurrentRecordNumber, c.found);
    }
    core::CustomerRecord renamed = masters::readCustomer(s, 1);
    renamed.Name = "HARBOUR SUPPLY";
    masters::writeCustomer(s, 1, renamed);
    EXPECT_EQ(customerPicked(s, "HARBOR SUPPLY", 1).number, 4);
    EXPECT_EQ(customerPicked(s, "HARBOUR SUPPLY", 1).address1, "HARBOR SUPPLY ST         ");
    EXPECT_EQ(customerItems(s, 1).size(), 2u);
    EXPECT_TRUE(customerItems(s, 3).empty());
}

// A pick after the letter's list of a settled file takes the first
// customer of the name, whatever its letter, as a walk would; a write to
// the file since the list is seen, even one that leaves the record the
// list found still carrying the name.
TEST_F(Payments, APickAfterTheListTakesTheFirstOfTheNameAndSeesWritesSince) {
    core::CustomerRecord other = masters::readCustomer(s, 2);
    other.Name = "HILLTOP FARM";
    other.AlphaCode = "X";
    masters::writeCustomer(s, 2, other);
    testsupport::settleFile(folder.path() / "Customer.dat");
    ASSERT_EQ(customersOfAlphaKey(s, 'H', true).size(), 3u);
    EXPECT_EQ(customerOfRow(s, "HILLTOP FARM").number, 2);
    const PickedCustomer harbor = customerOfRow(s, "HARBOR SUPPLY");
    EXPECT_EQ(harbor.number, 1);
    EXPECT_EQ(harbor.address1, "HARBOR SUPPLY ST         ");
    EXPECT_EQ(s.CurrentRecordNumber, 1);

    core::CustomerRecord first = masters::readCustomer(s, 1);
    first.Name = "HILLTOP FARM";
    masters::writeCustomer(s, 1, first);
    EXPECT_EQ(customerOfRow(s, "HILLTOP FARM").number, 1);
    EXPECT_EQ(customerOfRow(s, "HARBOR SUPPLY").number, 4);
}

TEST_F(Payments, APostingWritesTheFourFilesInTurn) {
    accounts(500, 210);
    ASSERT_EQ(postPayment(s, request(2, 100, 2.5f)), PostingResult::Posted);
    EXPECT_EQ(core::readOpenItems(s, 1)[1].BalanceDue, 47.5);
    EXPECT_EQ(ledger::readTransactions(s).size(), 1u);
    EXPECT_EQ(s.GlEntry.Amount[2], 102.5f);
    EXPECT_EQ(bytes("PAYDATA.DAT"), "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n100\r\n2.5\r\n");
}

// A payment log longer than what is read of its end, cut at every byte of
// its last entry: the payment is logged, or refused naming the entry, just
// as the check of the whole log does.
TEST_F(Payments, ALongLogCutAnywhereInItsLastEntryIsRefusedAsWhole) {
    accounts(500, 210);
    const std::string entry = "HILLTOP FARM             \r\n1950\r\n04-19-2026\r\n12.5\r\n\r\n";
    std::string earlier;
    for (int i = 0; i < 100; ++i) earlier += entry;
    const std::string logged = "HARBOR SUPPLY            \r\n2001\r\n04-20-2026\r\n0.01\r\n0\r\n";
    for (std::size_t cut = 0; cut <= entry.size(); ++cut) {
        SCOPED_TRACE("cut after " + std::to_string(cut));
        const std::string before = earlier + entry.substr(0, cut);
        testsupport::put(folder.path() / "PAYDATA.DAT", before);
        std::string expected, refusal;
        try {
            expected = before + core::entryAppendBytes(before, "PAYDATA.DAT", 5, logged);
        } catch (const core::RuntimeError& e) {
            refusal = e.message();
        }
        if (refusal.empty()) {
            ASSERT_EQ(postPayment(s, request(2, 0.01f, 0)), PostingResult::Posted);
            EXPECT_EQ(bytes("PAYDATA.DAT"), expected);
        } else {
            EXPECT_EQ(testsupport::errorOf([&] { postPayment(s, request(2, 0.01f, 0)); }).message(), refusal);
            EXPECT_EQ(bytes("PAYDATA.DAT"), before);
        }
    }
}

TEST_F(Payments, APostingThatFailsOnTheWayLeavesEveryFileAsItWas) {
    // The cash account cannot take the payment: the open items written
    // first are put back.
    accounts(std::numeric_limits<float>::max(), 210);
    const std::string items = bytes("actsrec/1.mon"), gl = bytes("Gl.dat");
    PaymentRequest r = request(2, 3e38f, 0);
    core::RuntimeError e = testsupport::errorOf([&] { postPayment(s, r); });
    EXPECT_EQ(e.kind(), core::ErrorKind::Overflow);
    EXPECT_EQ(e.file(), "Gl.dat");
    EXPECT_EQ(bytes("actsrec/1.mon"), items);
    EXPECT_EQ(bytes("Gl.dat"), gl);
    EXPECT_EQ(bytes("GLTRANS.DAT"), "");
    EXPECT_FALSE(fs::exists(folder.path() / "PAYDATA.DAT"));

    // A file that may not be written is refused before the first write.
    accounts(500, 210);
    for (const char* name : {"Gl.dat", "GLTRANS.DAT", "PAYDATA.DAT", "actsrec/1.mon"}) {
        SCOPED_TRACE(name);
        const std::string glNow = bytes("Gl.dat");
        testsupport::Unwritable ro(testsupport::Refusal::ByHook, {folder.path() / name});
        EXPECT_EQ(testsupport::errorOf([&] { postPayment(s, request(2, 10, 0)); }).kind(), core::ErrorKind::FileIo);
        EXPECT_EQ(bytes("actsrec/1.mon"), items);
        EXPECT_EQ(bytes("Gl.dat"), glNow);
        EXPECT_EQ(bytes("GLTRANS.DAT"), "");
        EXPECT_FALSE(fs::exists(folder.path() / "PAYDATA.DAT"));
    }
}

} // namespace
