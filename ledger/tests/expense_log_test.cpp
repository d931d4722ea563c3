// The eight-value entry log: its bytes, the reader's stop at the last whole
// entry, the addition's numbering and its care for what is on file, the
// deletion's renumbering, the amount left after a payment, the list row in
// both screens' layouts, and a payment that writes the log and posts to the
// ledger together or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/errors.h"
#include "core/files.h"
#include "core/write_step.h"
#include "core/recordcodec.h"
#include "core/tests/test_support.h"
#include "ledger/expense_log.h"
#include "ledger/gl_accounts.h"

namespace fs = std::filesystem;
using ledger::ExpenseEntry;
using ledger::ExpenseLog;

namespace {

ExpenseEntry entry(int number, int account, const std::string& payee, const std::string& original = "300",
                   const std::string& current = "300") {
    ExpenseEntry e;
    e.EntryNumber = static_cast<int16_t>(number);
    e.GlAccountNumber = static_cast<int16_t>(account);
    e.Payee = payee;
    e.InvoiceNumber = "R-9";
    e.InvoiceDate = "01-01-2024";
    e.DueDate = "01-31-2024";
    e.OriginalAmount = original;
    e.CurrentAmount = current;
    return e;
}

const std::string kRentBytes =
    " 1 \r\n 520 \r\nRENT                \r\nR-9            \r\n01-01-2024\r\n01-31-2024\r\n300\r\n300\r\n";

std::vector<int> numbers(const ExpenseLog& log) {
    std::vector<int> out;
    for (const ExpenseEntry& e : log) out.push_back(e.EntryNumber);
    return out;
}

TEST(ExpenseLogBytes, EightLinesTextsCutOrPaddedAmountsAsTyped) {
    EXPECT_EQ(ledger::logBytes({entry(1, 520, "RENT")}), kRentBytes);

    // A payee of 25 keeps its first 20; amounts stand as typed, words and
    // empty ones too; a comma is quoted and reads back whole, so nothing
    // after it moves.
    ExpenseEntry e = entry(-3, 0, "LAKESIDE PROPERTIES INC", "1,250.00", "");
    e.InvoiceNumber = "A,B";
    std::string b = ledger::logBytes({e, entry(2, 530, "PHONE", "abc", "12.5")});
    EXPECT_EQ(b.substr(0, 75),
              "-3 \r\n 0 \r\nLAKESIDE PROPERTIES \r\n\"A,B            \"\r\n01-01-2024\r\n01-31-2024\r\n");
    ExpenseLog back = ledger::parseLog(b, "Expenses.Dat");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].EntryNumber, -3);
    EXPECT_EQ(back[0].Payee, "LAKESIDE PROPERTIES ");
    EXPECT_EQ(back[0].InvoiceNumber, "A,B");
    EXPECT_EQ(back[0].OriginalAmount, "1,250.00");
    EXPECT_EQ(back[0].CurrentAmount, "");
    EXPECT_EQ(back[1], entry(2, 530, "PHONE", "abc", "12.5"));
}

TEST(ExpenseLogReading, ADamagedFileIsNamedWithTheEntryAndReadUpToIt) {
    const std::string two = kRentBytes + kRentBytes;
    for (std::size_t cut : {kRentBytes.size() + 1, kRentBytes.size() + 20, two.size() - 5}) {
        SCOPED_TRACE(cut);
        std::string damage;
        EXPECT_EQ(ledger::parseLog(two.substr(0, cut), "Expenses.Dat", &damage).size(), 1u);
        EXPECT_EQ(damage, "Expenses.Dat: entry 2 ends before its 8 values");
        EXPECT_EQ(testsupport::errorOf([&] { ledger::parseLog(two.substr(0, cut), "Expenses.Dat"); }).message(), damage);
    }
    // The last line without its line end, and LF line ends, still read.
    EXPECT_EQ(ledger::parseLog(two.substr(0, two.size() - 2), "Expenses.Dat").size(), 2u);
    EXPECT_EQ(ledger::parseLog(" 1\n 520\nRENT\nR-9\nA\nB\n1\n2\n", "Expenses.Dat").size(), 1u);
    EXPECT_TRUE(ledger::parseLog("", "Expenses.Dat").empty());

    // A number beyond an Integer is an error naming the file and the entry,
    // never a shorter log that a rewrite would then cut.
    core::RuntimeError e = testsupport::errorOf([&] { ledger::parseLog(kRentBytes + " 40000 \r\n" + kRentBytes.substr(7), "Expenses.Dat"); });
    EXPECT_EQ(e.kind(), core::ErrorKind::BadRecord);
    EXPECT_EQ(e.message(), "Expenses.Dat: entry 2, value 1 is out of range");
}

TEST(ExpenseLogDeletion, DropsNumberZeroAndRenumbers) {
    // Each entry's payee is its place in the log before, so the order of
    // what is kept shows.
    struct Case {
        std::vector<int> before, after;
        std::vector<std::string> kept;
    } cases[] = {
        {{1, 0, 3}, {1, 2}, {"0", "2"}},
        {{1, 7, 3}, {1, 2, 3}, {"0", "1", "2"}},
        {{0, 0}, {}, {}},
        {{5, 2, 0, -1}, {1, 2, 3}, {"0", "1", "3"}},
    };
    for (const Case& c : cases) {
        ExpenseLog log;
        for (int n : c.before) log.push_back(entry(n, 520, std::to_string(log.size())));
        ExpenseLog kept = ledger::dropAndRenumber(log);
        EXPECT_EQ(numbers(kept), c.after);
        std::vector<std::string> payees;
        for (const ExpenseEntry& e : kept) payees.push_back(e.Payee.trimmed());
        EXPECT_EQ(payees, c.kept);
    }
}

TEST(AmountAfterPayment, PlainDecimalOfTheDifference) {
    struct Case {
        const char* current;
        const char* payment;
        const char* left;
    } cases[] = {
        {"300", "120.5", "179.5"}, {"100", "0.25", "99.75"}, {"100", "120", "-20"},  {"100", "-25", "125"},
        {"100.1", "0.1", "100"},   {"1,000", "1", "0"},       {"abc", "5", "-5"},     {"", "0.5", "-0.5"},
        {"  50 dollars", "50", "0"}, {"12345678.9", "0.01", "12345678.89"},
    };
    for (const Case& c : cases) EXPECT_EQ(ledger::amountAfterPayment(c.current, c.payment), c.left) << c.current;
    EXPECT_EQ(testsupport::errorOf([] { ledger::amountAfterPayment("1E308", "-1E308"); }).kind(),
              core::ErrorKind::Overflow);
    EXPECT_EQ(testsupport::errorOf([] { ledger::amountAfterPayment("1E400", "1"); }).kind(), core::ErrorKind::Overflow);
}

TEST(ExpenseLogRow, ColumnsOfBothScreens) {
    const std::string lead = "00001   RENT                      R-9            ";
    struct Case {
        int number;
        const char* original;
        const char* current;
        const char* tail;  // after the payee and invoice number, from the invoice date on
    } cases[] = {
        {1, "300", "179.5", "   01-01-2024 01-31-2024  00300.00   00179.50"},
        {1, "100", "-20", "   01-01-2024 01-31-2024  00100.00   -00020.00"},
        {1, "123456.789", "0", "   01-01-2024 01-31-2024  123456.79   00000.00"},
        {1, "abc", "", "   01-01-2024 01-31-2024  abc   "},
        {1, "", "12x", "   01-01-2024 01-31-2024     12x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ledger::logRow(entry(c.number, 520, "RENT", c.original, c.current), ledger::kExpenseRow), lead + c.tail);
    ExpenseEntry e = entry(-7, 520, "RENT");
    EXPECT_EQ(ledger::logRow(e, ledger::kExpenseRow).substr(0, 6), "-00007");

    // The cash-purchase log lines up its own way: two blanks before the
    // invoice date, four between the amounts, "0000.00".
    const ledger::LogRowLayout cashPurchases{2, "0000.00", 4};
    EXPECT_EQ(ledger::logRow(entry(1, 0, "RENT", "125.5", "12345.678"), cashPurchases),
              "00001   RENT                      R-9              01-01-2024 01-31-2024  0125.50    12345.68");
}

// --- On file -------------------------------------------------------------------

class ExpenseLogFile : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }
    void TearDown() override { core::setBeforeWriteHook(nullptr); }

    std::string bytes(const std::string& name) const { return testsupport::bytesOf(root / name); }

    // The writers, each a step of its own.
    std::optional<ExpenseLog> appendToLog(ExpenseEntry e) {
        core::WriteStep step(root, "Test");
        std::optional<ledger::LogRead> grown = ledger::appendToLog(step, log, std::move(e));
        step.commit();
        if (!grown) return std::nullopt;
        EXPECT_EQ(grown->bytes, bytes(log.filename().string())) << "the bytes returned are the file's";
        return grown->entries;
    }
    ExpenseLog rewriteLog(const ExpenseLog& entries) {
        core::WriteStep step(root, "Test");
        ledger::LogRead written = ledger::rewriteLog(step, log, entries);
        step.commit();
        EXPECT_EQ(written.bytes, bytes(log.filename().string())) << "the bytes returned are the file's";
        return written.entries;
    }
    ExpenseLog payFromLog(const ExpenseLog& entries, int16_t account, float payment) {
        core::WriteStep step(root, "Test");
        ExpenseLog written = ledger::payFromLog(step, *session, log, entries, account, payment);
        step.commit();
        return written;
    }

    testsupport::TempFolder folder{"expense-log"};
    const fs::path root = folder.path();
    const fs::path log = root / "Expenses.Dat";
    std::unique_ptr<core::Session> session;
};

TEST_F(ExpenseLogFile, AnAdditionTakesTheCountPlusOne) {
    // A missing file is an empty log, created by the first addition.
    EXPECT_TRUE(ledger::readLog(log).empty());
    std::optional<ExpenseLog> grown = appendToLog(entry(99, 520, "RENT"));
    ASSERT_TRUE(grown);
    EXPECT_EQ(bytes("Expenses.Dat"), kRentBytes);
    EXPECT_EQ(numbers(*grown), std::vector<int>{1});

    // Numbers 1, 2 and 5 on file: the next is 4. What is on file stays byte
    // for byte, and a last line without its line end gets one.
    std::string onFile = ledger::logBytes({entry(1, 520, "A"), entry(2, 520, "B"), entry(5, 520, "C")});
    onFile.resize(onFile.size() - 2);
    testsupport::put(log, onFile);
    grown = appendToLog(entry(0, 530, "D"));
    ASSERT_TRUE(grown);
    EXPECT_EQ(numbers(*grown), (std::vector<int>{1, 2, 5, 4}));
    EXPECT_EQ(bytes("Expenses.Dat"), onFile + "\r\n" + ledger::logBytes({entry(4, 530, "D")}));
    EXPECT_EQ(ledger::readLog(log), *grown);

    // A cut tail is neither joined to the new entry nor dropped: the
    // addition and a rewrite are refused, the file left as it is.
    const std::string damaged = kRentBytes + " 2 \r\n 520 \r\nHALF";
    testsupport::put(log, damaged);
    EXPECT_EQ(testsupport::errorOf([&] { appendToLog(entry(0, 530, "D")); }).message(),
              "Expenses.Dat: entry 2 ends before its 8 values");
    EXPECT_EQ(testsupport::errorOf([&] { rewriteLog({entry(1, 520, "RENT")}); }).message(),
              "Expenses.Dat: entry 2 ends before its 8 values");
    EXPECT_EQ(bytes("Expenses.Dat"), damaged);
}

TEST_F(ExpenseLogFile, AFullLogTakesNoMore) {
    ExpenseLog full(ledger::kMaxLogEntries, entry(1, 520, "RENT"));
    rewriteLog(full);
    const std::string before = bytes("Expenses.Dat");
    EXPECT_FALSE(appendToLog(entry(0, 520, "ONE TOO MANY")));
    EXPECT_EQ(bytes("Expenses.Dat"), before);
    full.pop_back();
    rewriteLog(full);
    EXPECT_TRUE(appendToLog(entry(0, 520, "THE LAST")));
    EXPECT_EQ(ledger::readLog(log).back().EntryNumber, 5000);
}

TEST_F(ExpenseLogFile, TheWorldEditionHasItsOwnLog) {
    EXPECT_EQ(ledger::expenseLogPath(*session).filename(), "Expenses.Dat");
    core::Session world(root, core::Edition::World);
    EXPECT_EQ(ledger::expenseLogPath(world).filename(), "ExpensesI01.dat");
}

// --- Paying -------------------------------------------------------------------

core::GlAccountRecord account(const std::string& number, const std::string& type, float balance) {
    core::GlAccountRecord r{};
    r.AccountNumber = number;
    r.Description = "ACCOUNT " + number;
    r.AccountType = type;
    r.MonthBalance = balance;
    r.YearBalance = balance;
    return r;
}

class ExpensePayment : public ExpenseLogFile {
protected:
    void SetUp() override {
        ExpenseLogFile::SetUp();
        std::string gl;
        for (const auto& r : {account("101", "A", 500), account("520", "X", 0), account("530", "X", 3e38f)}) gl += core::encodeRecord(r);
        testsupport::put(root / "Gl.dat", gl);
        session->setClock(std::make_shared<core::FixedClock>(core::Date{2024, 5, 2}));
        rewriteLog({entry(1, 520, "RENT")});
    }
    std::vector<std::string> files() const { return {bytes("Expenses.Dat"), bytes("GLTRANS.DAT"), bytes("Gl.dat")}; }
};

TEST_F(ExpensePayment, TheLogAndTheLedgerTogether) {
    ExpenseLog paid = payFromLog({entry(1, 520, "RENT", "300", "179.5")}, 520, 120.5f);
    EXPECT_EQ(paid, ExpenseLog{entry(1, 520, "RENT", "300", "179.5")});
    EXPECT_EQ(bytes("Expenses.Dat"), ledger::logBytes(paid));
    EXPECT_EQ(bytes("GLTRANS.DAT"),
              "DISBURS\r\n05-02-2024 \r\nEXPENSE PAYMENTS         \r\nD\r\n 520 \r\n 120.5 \r\nC\r\n 101 \r\n 120.5 \r\n"
              "X\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(session->GlEntry.JournalCode, "DISBURS");
    std::vector<core::GlAccountRecord> accounts = ledger::readAllAccounts(*session);
    EXPECT_EQ(accounts[0].MonthBalance, 379.5f);
    EXPECT_EQ(accounts[0].YearBalance, 379.5f);
    EXPECT_EQ(accounts[1].MonthBalance, 120.5f);
    EXPECT_EQ(accounts[1].YearBalance, 120.5f);
}

TEST_F(ExpensePayment, AFailedPostingLeavesAllThreeFilesAsTheyWere) {
    testsupport::put(root / "GLTRANS.DAT", "");
    const std::vector<std::string> before = files();
    const ExpenseLog changed{entry(1, 520, "RENT", "300", "179.5")};

    // The account file's rewrite fails after the log and the transaction
    // were written: both are taken back.
    core::setBeforeWriteHook([](const fs::path& p) {
        if (p.filename() == "Gl.dat") throw core::RuntimeError(core::ErrorKind::FileIo, "Gl.dat", "disk full");
    });
    EXPECT_EQ(testsupport::errorOf([&] { payFromLog(changed, 520, 120.5f); }).file(), "Gl.dat");
    EXPECT_EQ(files(), before);
    core::setBeforeWriteHook(nullptr);

    // A balance beyond a Single is refused before the transaction is written.
    EXPECT_EQ(testsupport::errorOf([&] { payFromLog(changed, 530, 1e38f); }).kind(),
              core::ErrorKind::Overflow);
    EXPECT_EQ(files(), before);

    // A transaction file that may not be written: nothing is written at all.
    {
        testsupport::Unwritable ro(testsupport::Refusal::ByHook, {root / "GLTRANS.DAT"});
        EXPECT_EQ(testsupport::errorOf([&] { payFromLog(changed, 520, 1); }).file(),
                  "GLTRANS.DAT");
    }
    EXPECT_EQ(files(), before);
}

} // namespace
