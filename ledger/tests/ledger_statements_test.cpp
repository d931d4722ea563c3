// The income rule the statement and the close share, the close's passes,
// and a close that is refused or fails leaving both files as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/errors.h"
#include "core/files.h"
#include "core/recordcodec.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "ledger/form42_manual_balance_adjustment.h"
#include "ledger/form68_profit_and_loss.h"
#include "ledger/gl_transactions.h"
#include "ledger/gl_accounts.h"
#include "ledger/ledger_statements.h"
#include "ledger/tests/ledger_test_support.h"

namespace fs = std::filesystem;
using core::GlAccountRecord;
using ledger::ClosePeriod;

namespace {

using ledgertest::account;
using ledgertest::bytesOf;

// Month sales 1000, inventory purchases 400, freight in 50, expenses 300:
// revenue 550, net 250. The year balances are the month's plus 100 each.
std::vector<GlAccountRecord> chart() {
    // The tests pick accounts by position: 2 is retained earnings, 3 current earnings, 8 wages.
    // Add new accounts at the end, or those indexes and the record numbers expected below move.
    // The type i account and the second E account are there to be passed over.
    return {
        account("101", "CASH", "A", 60, 70, "C"),
        account("210", "LOANS", "L", 80, 90),
        account("301", "RETAINED EARNINGS", "P", 7, 5000, "R"),
        account("302", "CURRENT EARNINGS", "P", 3, 1000, "E"),
        account("401", "SALES", "I", 1000, 1100),
        account("410", "INVENTORY PURCHASES", "I", 400, 500),
        account("420", "FREIGHT IN", "I", 50, 150),
        account("450", "ODD", "i", 9, 9),
        account("510", "WAGES", "X", 300, 400),
        account("303", "SECOND EARNINGS", "P", 4, 4, "E"),
    };
}


// The description is matched from its first character and may run on: FREIGHT INWARD counts as
// freight in, but a leading blank, small letters or a missing last S make the account plain
// revenue.
TEST(IncomeRule, NegativeIncomesByDescriptionInCapitals) {
    struct Case {
        const char* description;
        ledger::IncomeKind kind;
    } cases[] = {
        {"INVENTORY PURCHASES", ledger::IncomeKind::InventoryPurchases},
        {"INVENTORY PURCHASES - RAW", ledger::IncomeKind::InventoryPurchases},
        {"INVENTORY PURCHASE", ledger::IncomeKind::Revenue},
        {"FREIGHT IN", ledger::IncomeKind::FreightIn},
        {"FREIGHT INWARD", ledger::IncomeKind::FreightIn},
        {"Freight In", ledger::IncomeKind::Revenue},
        {" FREIGHT IN", ledger::IncomeKind::Revenue},
        {"SALES", ledger::IncomeKind::Revenue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(ledger::incomeKind(account("401", c.description, "I", 0, 0)), c.kind);
    }
    // Purchases and freight are stored as positive balances and subtracted: for the year 1100 -
    // 500 - 150 = 450, less expenses of 400 leaves 50. The type i account's 9 is in neither total.
    ledger::IncomeTotals t = ledger::incomeTotals(chart());
    EXPECT_EQ(t.monthRevenue, 550);
    EXPECT_EQ(t.yearRevenue, 450);
    EXPECT_EQ(t.monthExpenses, 300);
    EXPECT_EQ(t.yearExpenses, 400);
    EXPECT_EQ(t.monthNet(), 250);
    EXPECT_EQ(t.yearNet(), 50);
}

// Account 409 has zero in both balances and gets no line. Account 511 has a zero month but -40 for
// the year, and one balance other than zero is enough to be listed.
TEST(ProfitAndLoss, ListsOnlyIncomeAndExpenseAccountsWithABalance) {
    std::vector<GlAccountRecord> records = chart();
    records.push_back(account("409", "DISCOUNTS GIVEN", "I", 0, 0));
    records.push_back(account("511", "DISCOUNTS TAKEN", "X", 0, -40));
    ledger::ProfitAndLoss pl = ledger::profitAndLoss(records, ledger::StatementCopy::Printed);
    ASSERT_EQ(pl.incomeLines.size(), 3u);
    // A negative income is shown in parentheses with its amount unsigned. The opening parenthesis
    // takes the place of the fifth blank, so names and amounts stay in column: 4 + 21 + 13 and 4 +
    // 12 + 22 both come to 38.
    EXPECT_EQ(pl.incomeLines[1], "    (INVENTORY PURCHASES)" + std::string(13, ' ') + "000400.00" + std::string(15, ' ') +
                                     "000500.00");
    EXPECT_EQ(pl.incomeLines[2], "    (FREIGHT IN)" + std::string(22, ' ') + "000050.00" + std::string(15, ' ') +
                                     "000150.00");
    ASSERT_EQ(pl.expenseLines.size(), 2u);
    // A negative amount is one character wider and pushes the rest right.
    EXPECT_EQ(ledger::profitAndLossLine(records.back(), ledger::StatementCopy::Screen),
              "     DISCOUNTS TAKEN" + std::string(10 + 8, ' ') + "000000.00" + std::string(16, ' ') + "-000040.00");
    // The negative expense lowers the total: 400 - 40 = 360.
    EXPECT_EQ(pl.totals.yearExpenses, 360);
}

TEST(CloseInMemory, MonthThenYearCarriesTheStatementsNet) {
    std::vector<GlAccountRecord> records = chart();
    // Taken before the close, which sets the income and expense months to 0; afterwards the net
    // would be 0 too.
    const double monthNet = ledger::incomeTotals(records).monthNet();
    ledger::CloseChanges changes;
    // A false result means no refusal; the records themselves are changed in place.
    ASSERT_FALSE(ledger::closeAccounts(records, ClosePeriod::Month, "Gl.dat", changes));
    const std::vector<GlAccountRecord> before = chart();
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].AccountNumber.str());
        const std::string type = records[i].AccountType.str();
        if (type == "I" || type == "X") {
            EXPECT_EQ(records[i].MonthBalance, 0);
            EXPECT_EQ(records[i].YearBalance, before[i].YearBalance) << "the month close keeps the year";
        } else if (records[i].AccountNumber == "302") {
            EXPECT_EQ(records[i].MonthBalance, 3);
            EXPECT_EQ(records[i].YearBalance, 1000 + monthNet);
        } else {
            // Comparing encoded records covers the stored members together, so a change to a
            // description or flag would show as well as one to a balance.
            EXPECT_EQ(core::encodeRecord(records[i]), core::encodeRecord(before[i])) << "never changed";
        }
    }
    // Counted from 1: account 302, which the month close updates, is the fourth record. After the
    // year close the value is 3, for account 301.
    EXPECT_EQ(changes.lastExamined, 4);

    // Runs on the records the month close left, so 302 already holds 1250 and the months are 0.
    // The net is therefore not carried twice: 5000 + 1250 + 0 = 6250.
    ASSERT_FALSE(ledger::closeAccounts(records, ClosePeriod::Year, "Gl.dat", changes));
    EXPECT_EQ(records[2].YearBalance, 5000 + 1000 + 250) << "301 takes 302's year and the month's net (0 now)";
    EXPECT_EQ(records[2].MonthBalance, 7);
    EXPECT_EQ(records[3].YearBalance, 0);
    EXPECT_EQ(records[3].MonthBalance, 3);
    for (int i : {4, 5, 6, 8}) {
        EXPECT_EQ(records[i].MonthBalance, 0);
        EXPECT_EQ(records[i].YearBalance, 0);
    }
    EXPECT_EQ(records[7].MonthBalance, 9) << "type \"i\" is neither summed nor zeroed";
    EXPECT_EQ(records[9].YearBalance, 4) << "a second account flagged E is left alone";
    EXPECT_EQ(changes.lastExamined, 3);

    // A year close alone ends with the same retained earnings.
    std::vector<GlAccountRecord> alone = chart();
    // Here the months are still open, so the year close brings in their net itself: 5000 + 1000 +
    // 250 = 6250, the same as closing the month first.
    ASSERT_FALSE(ledger::closeAccounts(alone, ClosePeriod::Year, "Gl.dat", changes));
    EXPECT_EQ(alone[2].YearBalance, records[2].YearBalance);

    // More expenses than income: current earnings fall.
    std::vector<GlAccountRecord> loss = chart();
    // Revenue stays 550, so the net is 550 - 900 = -350 and current earnings end at 650.
    loss[8].MonthBalance = 900;
    ASSERT_FALSE(ledger::closeAccounts(loss, ClosePeriod::Month, "Gl.dat", changes));
    EXPECT_EQ(loss[3].YearBalance, 1000 - 350);
}

// The close's sums are Singles, each addition rounded (past 2^24 a Single
// holds even numbers only), so the close carries what they hold; the
// statement keeps its totals in double precision over the same income rule.
TEST(CloseInMemory, TheSumsAreSinglesPastTwoToTheTwentyFour) {
    // The order of the incomes matters. Were the two ones added together first, 16777216 + 2 =
    // 16777218 would fit a Single and nothing would be lost. Here current earnings come before
    // retained earnings, so index 0 is 302 and index 1 is 301.
    const std::vector<GlAccountRecord> chart = {
        account("302", "CURRENT EARNINGS", "P", 0, 0, "E"),
        account("301", "RETAINED EARNINGS", "P", 0, 0, "R"),
        account("401", "SALES", "I", 16777216, 16777216),
        account("402", "SHIPPING", "I", 1, 1),
        account("403", "SERVICE", "I", 1, 1),
        account("410", "INVENTORY PURCHASES", "I", 3, 3),
        account("510", "WAGES", "X", 5, 5),
    };
    // 16777216 + 1 rounds back to 16777216, twice; less 3 it is 16777213.
    const ledger::CloseSums sums = ledger::closeSums(chart);
    EXPECT_EQ(sums.income, 16777213.0f);
    EXPECT_EQ(sums.expenses, 5.0f);
    // In double precision both ones survive: 16777216 + 1 + 1 - 3 - 5 = 16777210, two more than
    // the 16777208 the month close carries below.
    EXPECT_EQ(ledger::incomeTotals(chart).monthNet(), 16777210.0);

    ledger::CloseChanges changes;
    std::vector<GlAccountRecord> month = chart;
    ASSERT_FALSE(ledger::closeAccounts(month, ClosePeriod::Month, "Gl.dat", changes));
    EXPECT_EQ(month[0].YearBalance, 16777208.0f);
    std::vector<GlAccountRecord> year = chart;
    year[0].YearBalance = 2;
    ASSERT_FALSE(ledger::closeAccounts(year, ClosePeriod::Year, "Gl.dat", changes));
    EXPECT_EQ(year[1].YearBalance, 16777210.0f) << "16777213 + 2 - 5, carried as a Single";
    EXPECT_EQ(year[0].YearBalance, 0);
}

// Each test gets its own folder and USA session. The helpers read the files' raw bytes from disk
// and not through the session, so they show what a close really left there.
class Close : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }
    // The hook is set for the whole process and not for one session; left in place it would make
    // writes fail in later tests.
    void TearDown() override { core::setBeforeWriteHook(nullptr); }

    std::string gl() const { return testsupport::bytesOf(root / "Gl.dat"); }
    std::string trans() const { return testsupport::bytesOf(root / "GLTRANS.DAT"); }
    void expectUnchanged(const std::string& glBefore) const {
        EXPECT_EQ(gl(), glBefore);
        EXPECT_EQ(trans(), kJournal);
    }

    static inline const std::string kJournal =
        ledger::transactionBytes(ledger::newTransaction("GENJOUR", "03-15-2024", "TEST"));
    testsupport::TempFolder folder{"ledger-close"};  // goes last, after the session
    // Members are initialised in the order declared, so this must stay below folder, whose path it
    // takes.
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
};

// A month close needs only the E account, a year close both E and R. The refusal comes back as a
// value, not as an exception, and must leave both files byte for byte as they were.
TEST_F(Close, AChartWithoutItsEarningsAccountsIsRefusedAndNothingChanges) {
    testsupport::put(root / "GLTRANS.DAT", kJournal);
    struct Case {
        const char* drop;  // the flag taken off
        ClosePeriod period;
        const char* text;
    } cases[] = {
        {"E", ClosePeriod::Month, "No Current Earnings Account (flag E) in Gl.dat"},
        {"E", ClosePeriod::Year, "No Current Earnings Account (flag E) in Gl.dat"},
        {"R", ClosePeriod::Year, "No Retained Earnings Account (flag R) in Gl.dat"},
    };
    for (const Case& c : cases) {
        std::vector<GlAccountRecord> records = chart();
        // Clears the flag wherever it occurs: the chart has two E accounts, and taking it off 302
        // alone would leave 303 flagged.
        for (auto& r : records)
            if (r.SpecialFlag == c.drop) r.SpecialFlag = " ";
        testsupport::put(root / "Gl.dat", bytesOf(records));
        std::optional<ledger::CloseRefusal> refusal = ledger::closeLedger(*session, c.period);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->title, "Ledger Close Query");
        expectUnchanged(bytesOf(records));
    }
    // A missing account file is not made.
    fs::remove(root / "Gl.dat");
    EXPECT_TRUE(ledger::closeLedger(*session, ClosePeriod::Month));
    EXPECT_FALSE(fs::exists(root / "Gl.dat"));
    EXPECT_EQ(trans(), kJournal);
}

TEST_F(Close, RewritesTheAccountsThenEmptiesTheJournal) {
    const std::string tail = "PART";  // bytes after the last whole record stay
    testsupport::put(root / "Gl.dat", bytesOf(chart()) + tail);
    testsupport::put(root / "GLTRANS.DAT", kJournal);
    ASSERT_FALSE(ledger::closeLedger(*session, ClosePeriod::Month));
    EXPECT_EQ(trans(), "");
    EXPECT_EQ(gl().substr(gl().size() - 4), tail);
    std::vector<GlAccountRecord> after = ledger::readAllAccounts(*session);
    // The month's net of 250 is added to 1000. The session's current account is then the updated
    // 302, so it must match the record read back from the file.
    EXPECT_EQ(after[3].YearBalance, 1250);
    EXPECT_EQ(core::encodeRecord(session->CurrentAccount), core::encodeRecord(after[3]));
    // No working copy or backup may remain in the folder after a close.
    EXPECT_EQ(testsupport::names(root), (std::vector<std::string>{"GLTRANS.DAT", "Gl.dat"}));

    // The World edition closes its own files.
    core::Session world(root, core::Edition::World);
    // Both editions' files lie in the same folder, so a close that mixed up the names would show:
    // the USA file is compared with its bytes from before.
    testsupport::put(root / "GlI01.dat", bytesOf(chart()));
    testsupport::put(root / "GLTRANSI01.dat", kJournal);
    const std::string usa = gl();
    ASSERT_FALSE(ledger::closeLedger(world, ClosePeriod::Year));
    EXPECT_EQ(testsupport::bytesOf(root / "GLTRANSI01.dat"), "");
    EXPECT_EQ(ledger::readAllAccounts(world)[2].YearBalance, 6250);
    EXPECT_EQ(gl(), usa);
}

TEST_F(Close, AFailedCloseLeavesBothFilesAsTheyWere) {
    testsupport::put(root / "GLTRANS.DAT", kJournal);
    // A carried balance beyond a Single: nothing is written.
    std::vector<GlAccountRecord> records = chart();
    // Each balance fits a Single, but their sum, 6e38, is beyond its largest value of about
    // 3.4e38. The overflow is thrown, unlike a missing earnings account, which is returned as a
    // refusal.
    records[2].YearBalance = 3e38f;
    records[3].YearBalance = 3e38f;
    testsupport::put(root / "Gl.dat", bytesOf(records));
    core::RuntimeError e = testsupport::errorOf([&] { ledger::closeLedger(*session, ClosePeriod::Year); });
    EXPECT_EQ(e.kind(), core::ErrorKind::Overflow);
    EXPECT_EQ(e.file(), "Gl.dat");
    expectUnchanged(bytesOf(records));

    // The account file cannot be replaced, or the journal cannot be emptied
    // after the accounts were written: the accounts are put back.
    testsupport::put(root / "Gl.dat", bytesOf(chart()));
    for (const char* failing : {"Gl.dat", "GLTRANS.DAT"}) {
        SCOPED_TRACE(failing);
        // Throws for just one file, so the second round lets the accounts be written and fails at
        // the journal. The name is captured by value because the hook outlives the loop's body.
        core::setBeforeWriteHook([failing](const fs::path& p) {
            if (p.filename() == failing) throw core::RuntimeError(core::ErrorKind::FileIo, failing, "cannot be replaced");
        });
        e = testsupport::errorOf([&] { ledger::closeLedger(*session, ClosePeriod::Month); });
        EXPECT_EQ(e.file(), failing);
        expectUnchanged(bytesOf(chart()));
        EXPECT_EQ(testsupport::names(root), (std::vector<std::string>{"GLTRANS.DAT", "Gl.dat"}));
    }
}

// A journal that ends inside a transaction is never emptied by a close:
// the close is refused naming the transaction, and nothing changes. Mended,
// the same close runs.
TEST_F(Close, AJournalCutInsideATransactionRefusesTheClose) {
    // One whole transaction and the first 40 bytes of a second, which is why the message names
    // entry 2.
    const std::string cut = kJournal + kJournal.substr(0, 40);
    testsupport::put(root / "Gl.dat", bytesOf(chart()));
    for (ClosePeriod period : {ClosePeriod::Month, ClosePeriod::Year}) {
        testsupport::put(root / "GLTRANS.DAT", cut);
        std::optional<ledger::CloseRefusal> refusal = ledger::closeLedger(*session, period);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, "GLTRANS.DAT: entry 2 ends before its 21 values; nothing was closed");
        EXPECT_EQ(refusal->title, "File Status Query");
        EXPECT_EQ(gl(), bytesOf(chart()));
        EXPECT_EQ(trans(), cut);
    }
    testsupport::put(root / "GLTRANS.DAT", kJournal + kJournal);
    EXPECT_FALSE(ledger::closeLedger(*session, ClosePeriod::Month));
    EXPECT_EQ(trans(), "");
}

// A balance no writer stores (NaN, infinite) refuses the close, naming the
// file, the record and the member; nothing is carried or emptied.
TEST_F(Close, ABalanceNoWriterStoresRefusesTheCloseNamingIt) {
    testsupport::put(root / "GLTRANS.DAT", kJournal);
    struct Case {
        ClosePeriod period;
        std::size_t offset;  // in record 3
        const char* bytes;
        const char* says;
    };
    const Case cases[] = {
        {ClosePeriod::Month, 31, "\x00\x00\xc0\x7f",
         "Gl.dat: record 3, MonthBalance is not a number - Monthly Processing not done"},
        {ClosePeriod::Year, 35, "\xff\xff\xff\xff",
         "Gl.dat: record 3, YearBalance is not a number - Yearly Processing not done"},
        {ClosePeriod::Year, 31, "\x00\x00\x80\xff", "Gl.dat: record 3, MonthBalance is infinite - Yearly Processing not done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::string b = bytesOf(chart());
        // The length of 4 is needed because some of the byte strings contain zeros, at which a
        // plain conversion would stop. Skipping two whole records puts the offset inside the
        // third.
        b.replace(2 * GlAccountRecord::length + c.offset, 4, std::string(c.bytes, 4));
        testsupport::put(root / "Gl.dat", b);
        std::optional<ledger::CloseRefusal> refusal = ledger::closeLedger(*session, c.period);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, c.says);
        EXPECT_EQ(refusal->title, "Ledger Close Query");
        EXPECT_EQ(gl(), b);
        EXPECT_EQ(trans(), kJournal);
    }
}

class CloseRefused : public Close, public ::testing::WithParamInterface<testsupport::Refusal> {};

TEST_P(CloseRefused, AFileThatCannotBeWrittenIsRefusedBeforeAnyWrite) {
    SKIP_WHEN_MODES_DO_NOT_REFUSE(GetParam());
    testsupport::put(root / "GLTRANS.DAT", kJournal);
    testsupport::put(root / "Gl.dat", bytesOf(chart()));
    for (const char* name : {"Gl.dat", "GLTRANS.DAT"}) {
        SCOPED_TRACE(name);
        // Lives for one round only: in the second, Gl.dat must be writable again for the error to
        // name GLTRANS.DAT.
        testsupport::Unwritable ro(GetParam(), {root / name});
        core::RuntimeError e = testsupport::errorOf([&] { ledger::closeLedger(*session, ClosePeriod::Month); });
        EXPECT_EQ(e.kind(), core::ErrorKind::FileIo);
        EXPECT_EQ(e.file(), name);
        expectUnchanged(bytesOf(chart()));
    }
}

// Runs the test once for each way of refusing a write, by file mode and by hook.
INSTANTIATE_TEST_SUITE_P(Close, CloseRefused,
                         ::testing::Values(testsupport::Refusal::ByMode, testsupport::Refusal::ByHook),
                         testsupport::refusalName);

TEST(ManualAdjustment, TypedBalancesRoundToCents) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"12.346", 12.35f}, {"1,000", 1}, {"", 0}, {".00", 0}, {"  40", 40}, {"-5.555", -5.56f}, {"abc", 0}, {"100x", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ledger::typedBalance(c.text), c.value);
    }
}

} // namespace
