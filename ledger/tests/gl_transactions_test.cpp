// The transaction file and the posting step: the 21 lines byte for byte,
// the number text, the append-or-replace rule, the reader's stop at the last
// whole transaction, the signs, and a posting that fails leaving both files
// as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "core/errors.h"
#include "core/files.h"
#include "core/write_step.h"
#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/seqfile.h"
#include "core/tests/test_support.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"

namespace fs = std::filesystem;
using core::GlAccountRecord;
using ledger::BalanceChange;
using ledger::GlTransaction;
using ledger::PostSign;

namespace {

GlAccountRecord account(const std::string& number, const std::string& type, float month = 0, float year = 0,
                        const std::string& flag = " ") {
    GlAccountRecord r{};
    r.AccountNumber = number;
    r.Description = "ACCOUNT " + number;
    r.AccountType = type;
    r.MonthBalance = month;
    r.YearBalance = year;
    r.SpecialFlag = flag;
    return r;
}

const std::string kEmptySlots3 = "X\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n";

// "05-01-2024", "TEST": D 101 12.5, C 401 15.5, D 999 3.
GlTransaction testTransaction() {
    GlTransaction t = ledger::newTransaction("GENJOUR", "05-01-2024", "TEST");
    ledger::setSlot(t, 1, "D", 101, 12.5f);
    ledger::setSlot(t, 2, "C", 401, 15.5f);
    ledger::setSlot(t, 3, "D", 999, 3);
    return t;
}
const std::string kTestBytes = "GENJOUR\r\n05-01-2024 \r\nTEST                     \r\n"
                               "D\r\n 101 \r\n 12.5 \r\nC\r\n 401 \r\n 15.5 \r\nD\r\n 999 \r\n 3 \r\n" +
                               kEmptySlots3;

std::vector<BalanceChange> testChanges() {
    return {{101, 12.5f, PostSign::Debit}, {401, 15.5f, PostSign::Credit}, {999, 3, PostSign::Debit}};
}

class Transactions : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }
    void TearDown() override { core::setBeforeWriteHook(nullptr); }

    void putAccounts(const std::vector<GlAccountRecord>& records) {
        std::string b;
        for (const auto& r : records) b += core::encodeRecord(r);
        testsupport::put(root / "Gl.dat", b);
    }
    std::string gl() const { return testsupport::bytesOf(root / "Gl.dat"); }
    std::string trans() const { return testsupport::bytesOf(root / "GLTRANS.DAT"); }
    std::vector<GlAccountRecord> accounts() const { return ledger::readAllAccounts(*session); }

    testsupport::TempFolder folder{"gl-transactions"};  // goes last, after the session
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
};

TEST(TransactionBytes, TwentyOneLinesTextsCutOrPadded) {
    EXPECT_EQ(ledger::transactionBytes(testTransaction()), kTestBytes);

    // All slots empty; a date of 8 characters gets 3 blanks, a description
    // of 30 keeps its first 25.
    GlTransaction t = ledger::newTransaction("RECEIPT", "5-1-2024", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_EQ(ledger::transactionBytes(t),
              "RECEIPT\r\n5-1-2024   \r\nABCDEFGHIJKLMNOPQRSTUVWXY\r\n" + kEmptySlots3 + kEmptySlots3);

    // A comma in a text is written in double quotes and reads back whole,
    // so no value after it moves.
    t = ledger::newTransaction("GENJOUR", "05,01,2024", "RENT, MAY");
    ledger::setSlot(t, 1, "D", 510, 75);
    std::string b = ledger::transactionBytes(t);
    EXPECT_EQ(b.substr(0, 53), "GENJOUR\r\n\"05,01,2024 \"\r\n\"RENT, MAY                \"\r\n");
    auto back = ledger::parseTransactions(b, "GLTRANS.DAT");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].TransactionDate, "05,01,2024");
    EXPECT_EQ(back[0].Description, "RENT, MAY");
    EXPECT_EQ(back[0].Account[1], 510.0f);
    EXPECT_EQ(back[0].Amount[1], 75.0f);
}

TEST(ReadingTransactions, ADamagedTailIsNamedWithTheTransactionsBeforeIt) {
    const std::string two = kTestBytes + kTestBytes;
    // Cut anywhere inside the second transaction: the first stands, and the
    // second is named (the register lists the first, then names it).
    for (std::size_t cut : {kTestBytes.size() + 1, kTestBytes.size() + 30, two.size() - 8, two.size() - 4}) {
        SCOPED_TRACE(cut);
        const std::string bytes = two.substr(0, cut);
        std::string damage;
        auto got = ledger::parseTransactions(bytes, "GLTRANS.DAT", &damage);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(ledger::transactionBytes(got[0]), kTestBytes);
        EXPECT_EQ(damage, "GLTRANS.DAT: entry 2 ends before its 21 values");
        EXPECT_EQ(ledger::transactionFileCut(bytes, "GLTRANS.DAT"), damage);
        EXPECT_EQ(testsupport::errorOf([&] { ledger::parseTransactions(bytes, "GLTRANS.DAT"); }).message(), damage);
    }
    EXPECT_EQ(ledger::parseTransactions(two, "GLTRANS.DAT").size(), 2u);
    EXPECT_EQ(ledger::transactionFileCut(two, "GLTRANS.DAT"), "");
    // A number out of range is named as well; the file is whole, so no cut.
    std::string garbled = two;
    garbled.replace(kTestBytes.size() + 53, 4, "1E99");  // slot 1's account
    std::string damage;
    EXPECT_EQ(ledger::parseTransactions(garbled, "GLTRANS.DAT", &damage).size(), 1u);
    EXPECT_EQ(damage, "GLTRANS.DAT: entry 2, value 5 is out of range");
    EXPECT_EQ(ledger::transactionFileCut(garbled, "GLTRANS.DAT"), "");
    // Line feeds alone are read as line ends.
    std::string lf;
    for (char c : kTestBytes)
        if (c != '\r') lf += c;
    EXPECT_EQ(ledger::parseTransactions(lf, "GLTRANS.DAT").size(), 1u);
    // Five bytes or fewer hold nothing, and are no damage.
    EXPECT_TRUE(ledger::parseTransactions("GEN\r\n", "GLTRANS.DAT").empty());
    EXPECT_EQ(ledger::transactionFileCut("GEN\r\n", "GLTRANS.DAT"), "");
}

TEST(ReadingTransactions, FlagsAndPostings) {
    GlTransaction t = ledger::newTransaction("GENJOUR", "", "");
    ledger::setSlot(t, 1, "D", 101, 5);
    ledger::setSlot(t, 2, "C", 401, 0);   // an amount of 0 is no posting
    ledger::setSlot(t, 3, "x", 401, 2);   // only a capital X empties a slot
    ledger::setSlot(t, 4, "X", 401, 2);
    ledger::setSlot(t, 5, "Q", 401, -1);  // any flag but D is a credit
    const bool posting[] = {true, false, true, false, true, false};
    const bool debit[] = {true, false, false, false, false, false};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ledger::isPosting(t, n), posting[n - 1]);
        EXPECT_EQ(ledger::isDebit(t, n), debit[n - 1]);
    }
}

TEST(Signs, ByTypeOrFixed) {
    struct Case {
        const char* type;
        int debit, credit;
    } cases[] = {{"A", 1, -1}, {"X", 1, -1}, {"L", -1, 1}, {"P", -1, 1}, {"I", -1, 1}, {"a", 0, 0}, {" ", 0, 0}, {"B", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GlAccountRecord r = account("101", c.type);
        EXPECT_EQ(ledger::signFor(PostSign::Debit, r), c.debit);
        EXPECT_EQ(ledger::signFor(PostSign::Credit, r), c.credit);
        EXPECT_EQ(ledger::signFor(PostSign::Add, r), 1);
        EXPECT_EQ(ledger::signFor(PostSign::Subtract, r), -1);
    }
}

TEST(PostingRule, TheFirstRecordWithTheSameThreeCharactersByValue) {
    struct Case {
        const char* number;
        double account;
        bool posts;
    } cases[] = {
        {"101", 101, true},  {"1015", 101, true},  {"101", 1015, true}, {"1015", 1019, true},
        {"50", 50, true},    {"050", 50, true},    {"5", 50, false},    {"101", 10, false},
        {"102", 101, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + std::to_string(c.account));
        EXPECT_EQ(ledger::postsTo(account(c.number, "A"), c.account), c.posts);
    }
}

TEST_F(Transactions, AShortFileIsReplacedALongerOneAppendedToAfterWholeTransactions) {
    putAccounts({account("101", "A", 0, 0, "C"), account("401", "I"), account("201", "L", 50, 50)});
    const std::string glBefore = gl();
    const std::string whole = kTestBytes;
    struct Case {
        const char* name;
        std::optional<std::string> before;  // nullopt: no file
        ledger::AppendRule rule;
        std::string after;    // empty: refused, the file as it was
        const char* refusal;  // the refusal's message
    } cases[] = {
        {"missing", std::nullopt, ledger::AppendRule::ReplaceShort, kTestBytes, nullptr},
        {"empty", "", ledger::AppendRule::ReplaceShort, kTestBytes, nullptr},
        {"five bytes", "JUNK\n", ledger::AppendRule::ReplaceShort, kTestBytes, nullptr},
        {"whole", whole, ledger::AppendRule::ReplaceShort, whole + kTestBytes, nullptr},
        // Row 8: a last line without its line end gets it first.
        {"no last line end", whole.substr(0, whole.size() - 2), ledger::AppendRule::ReplaceShort, whole + kTestBytes,
         nullptr},
        // Row 9: a transaction cut short takes none after it.
        {"cut", "JUNK\r\n", ledger::AppendRule::ReplaceShort, "",
         "GLTRANS.DAT: entry 1 ends before its 21 values"},
        {"cut in the second", whole + whole.substr(0, 60), ledger::AppendRule::ReplaceShort, "",
         "GLTRANS.DAT: entry 2 ends before its 21 values"},
        {"cash purchase, missing", std::nullopt, ledger::AppendRule::AppendWhenNotEmpty, kTestBytes, nullptr},
        {"cash purchase, empty", "", ledger::AppendRule::AppendWhenNotEmpty, kTestBytes, nullptr},
        {"cash purchase, one byte", "J", ledger::AppendRule::AppendWhenNotEmpty, "",
         "GLTRANS.DAT: entry 1 ends before its 21 values"},
        {"cash purchase, whole", whole, ledger::AppendRule::AppendWhenNotEmpty, whole + kTestBytes, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::removeFile(root / "GLTRANS.DAT");
        if (c.before) testsupport::put(root / "GLTRANS.DAT", *c.before);
        if (c.refusal) {
            EXPECT_EQ(testsupport::errorOf([&] { ledger::postTransaction(*session, testTransaction(), testChanges(), c.rule); })
                          .message(),
                      c.refusal);
            EXPECT_EQ(trans(), *c.before);
            EXPECT_EQ(gl(), glBefore) << "no balance moves";
            continue;
        }
        ledger::postTransaction(*session, testTransaction(), {}, c.rule);
        EXPECT_EQ(trans(), c.after);
        EXPECT_EQ(ledger::transactionBytes(ledger::readTransactions(*session).back()), kTestBytes);
    }
    EXPECT_EQ(gl(), glBefore) << "no balance change, no write";

    // The file keeps the spelling it has.
    core::removeFile(root / "GLTRANS.DAT");
    testsupport::put(root / "GLTRANS.dat", kTestBytes);
    ledger::postTransaction(*session, testTransaction(), {});
    EXPECT_EQ(testsupport::names(root), (std::vector<std::string>{"GLTRANS.dat", "Gl.dat"}));
}

// A journal longer than what is read of its end, cut at every byte of its
// last transaction: the posting appends, or refuses naming the entry, just
// as the check of the whole file does; so does one whose last description
// is quoted.
TEST_F(Transactions, ALongJournalCutAnywhereInItsLastTransactionIsRefusedAsWhole) {
    putAccounts({account("101", "A"), account("401", "I")});
    std::string earlier;
    for (int i = 0; i < 40; ++i) earlier += kTestBytes;
    GlTransaction quoted = ledger::newTransaction("RECEIPT", "05-02-2024", "RENT, MAY");
    ledger::setSlot(quoted, 1, "C", 101, 75);
    ledger::setSlot(quoted, 2, "D", 510, 75);
    for (const std::string& last : {kTestBytes, ledger::transactionBytes(quoted)}) {
        for (std::size_t cut = 0; cut <= last.size(); ++cut) {
            SCOPED_TRACE(last.substr(0, 30) + " cut after " + std::to_string(cut));
            const std::string before = earlier + last.substr(0, cut);
            testsupport::put(root / "GLTRANS.DAT", before);
            std::string expected, refusal;
            try {
                expected = before + core::entryAppendBytes(before, "GLTRANS.DAT", 21, kTestBytes);
            } catch (const core::RuntimeError& e) {
                refusal = e.message();
            }
            if (refusal.empty()) {
                ledger::postTransaction(*session, testTransaction(), {});
                EXPECT_EQ(trans(), expected);
            } else {
                EXPECT_EQ(testsupport::errorOf([&] { ledger::postTransaction(*session, testTransaction(), {}); })
                              .message(),
                          refusal);
                EXPECT_EQ(trans(), before);
            }
        }
    }
}

TEST_F(Transactions, PostingMovesBothBalancesInOrder) {
    putAccounts({account("101", "A", 0, 0, "C"), account("401", "I"), account("201", "L", 50, 50)});
    testsupport::put(root / "GLTRANS.DAT", "JUNK\n");
    ledger::postTransaction(*session, testTransaction(), testChanges());
    EXPECT_EQ(trans(), kTestBytes);
    auto all = accounts();
    ASSERT_EQ(all.size(), 3u) << "an account not on file is not added";
    EXPECT_EQ(gl().size(), 120u);
    EXPECT_EQ(all[0].MonthBalance, 12.5f);
    EXPECT_EQ(all[0].YearBalance, 12.5f);
    EXPECT_EQ(all[1].MonthBalance, 15.5f) << "a credit raises an income account";
    EXPECT_EQ(all[2].MonthBalance, 50.0f);

    // A second posting is appended; a debit lowers a liability; two
    // changes to one account both apply, in order.
    GlTransaction t = ledger::newTransaction("GENJOUR", "05-02-2024", "AGAIN");
    ledger::postTransaction(*session, t,
                            {{201, 10, PostSign::Debit}, {201, 2.5f, PostSign::Credit}, {101, 4, PostSign::Subtract}});
    EXPECT_EQ(trans().substr(0, kTestBytes.size()), kTestBytes);
    ASSERT_EQ(ledger::readTransactions(*session).size(), 2u);
    all = accounts();
    EXPECT_EQ(all[2].MonthBalance, 42.5f);
    EXPECT_EQ(all[2].YearBalance, 42.5f);
    EXPECT_EQ(all[0].YearBalance, 8.5f);
    EXPECT_EQ(all[2].SpecialFlag, " ") << "the rest of the record stays";
}

TEST_F(Transactions, AFailedPostingLeavesBothFilesAsTheyWere) {
    putAccounts({account("101", "A", 3e38f, 3e38f, "C"), account("401", "I")});
    std::string tail = "PART";  // a partial record after the last is kept as it is
    testsupport::put(root / "Gl.dat", gl() + tail);
    const std::string glBefore = gl();

    // A sum beyond a Single: refused before anything is written.
    for (const char* before : {"", "JUNK\n", "GENJOUR\r\nMORE\r\n"}) {
        SCOPED_TRACE(before);
        testsupport::put(root / "GLTRANS.DAT", before);
        core::ErrorKind kind{};
        std::string file;
        try {
            ledger::postTransaction(*session, testTransaction(),
                                    {{401, 5, PostSign::Credit}, {101, 1e38f, PostSign::Add}});
        } catch (const core::RuntimeError& e) {
            kind = e.kind();
            file = e.file();
        }
        EXPECT_EQ(kind, core::ErrorKind::Overflow);
        EXPECT_EQ(file, "Gl.dat");
        EXPECT_EQ(trans(), before);
        EXPECT_EQ(gl(), glBefore);
    }

    // The account file cannot be rewritten: the transaction is taken back,
    // whether it was appended, replaced a short file, or made a new one.
    core::setBeforeWriteHook([](const fs::path& p) {
        if (p.filename() == "Gl.dat") throw core::RuntimeError(core::ErrorKind::FileIo, "Gl.dat", "cannot be replaced");
    });
    for (const char* before : std::initializer_list<const char*>{kTestBytes.c_str(), "JUNK\n", "", nullptr}) {
        SCOPED_TRACE(before ? before : "(missing)");
        core::removeFile(root / "GLTRANS.DAT");
        if (before) testsupport::put(root / "GLTRANS.DAT", before);
        EXPECT_THROW(ledger::postTransaction(*session, testTransaction(), {{401, 5, PostSign::Credit}}),
                     core::RuntimeError);
        EXPECT_EQ(fs::exists(root / "GLTRANS.DAT"), before != nullptr);
        EXPECT_EQ(trans(), before ? before : "");
        EXPECT_EQ(gl(), glBefore);
    }
    core::setBeforeWriteHook(nullptr);
    ledger::postTransaction(*session, testTransaction(), {{401, 5, PostSign::Credit}});
    EXPECT_EQ(gl().substr(80), tail);
    EXPECT_EQ(accounts()[1].MonthBalance, 5.0f);
}

class TransactionsRefused : public Transactions, public ::testing::WithParamInterface<testsupport::Refusal> {};

TEST_P(TransactionsRefused, AFileThatCannotBeWrittenIsRefusedBeforeAnyWrite) {
    SKIP_WHEN_MODES_DO_NOT_REFUSE(GetParam());
    putAccounts({account("101", "A", 0, 0, "C"), account("401", "I")});
    testsupport::put(root / "GLTRANS.DAT", kTestBytes);
    const std::string glBefore = gl();
    for (const char* name : {"Gl.dat", "GLTRANS.DAT"}) {
        SCOPED_TRACE(name);
        testsupport::Unwritable ro(GetParam(), {root / name});
        core::RuntimeError e = testsupport::errorOf(
            [&] { ledger::postTransaction(*session, testTransaction(), {{401, 5, PostSign::Credit}}); });
        EXPECT_EQ(e.kind(), core::ErrorKind::FileIo);
        EXPECT_EQ(e.file(), name);
        EXPECT_EQ(trans(), kTestBytes);
        EXPECT_EQ(gl(), glBefore);
    }
    // A posting that moves no balance does not need the account file.
    testsupport::Unwritable ro(GetParam(), {root / "Gl.dat"});
    ledger::postTransaction(*session, testTransaction(), {{999, 5, PostSign::Credit}});
    EXPECT_EQ(trans(), kTestBytes + kTestBytes);
}

INSTANTIATE_TEST_SUITE_P(Transactions, TransactionsRefused,
                         ::testing::Values(testsupport::Refusal::ByMode, testsupport::Refusal::ByHook),
                         testsupport::refusalName);

TEST_F(Transactions, TheWorldEditionHasItsOwnFiles) {
    core::Session world(root, core::Edition::World);
    std::string b = core::encodeRecord(account("101", "A", 0, 0, "C"));
    testsupport::put(root / "GlI01.dat", b);
    ledger::postTransaction(world, testTransaction(), testChanges());
    EXPECT_EQ(testsupport::bytesOf(root / "GLTRANSI01.dat"), kTestBytes);
    EXPECT_EQ(ledger::readAllAccounts(world)[0].MonthBalance, 12.5f);
    EXPECT_FALSE(fs::exists(root / "GLTRANS.DAT"));
    EXPECT_EQ(ledger::readTransactions(world).size(), 1u);
    EXPECT_TRUE(ledger::readTransactions(*session).empty()) << "a missing file holds nothing";
}

} // namespace
