// The ledger account file: its record byte for byte, the two look-ups,
// posting, adding and changing accounts, the sort and its safe rewrite, the
// built-in accounts of a new data folder and the inventory value.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "core/files.h"
#include "core/recordcodec.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "ledger/tests/ledger_test_support.h"
#include "ledger/register.h"
#include "platform/program.h"

namespace fs = std::filesystem;
using core::GlAccountRecord;

namespace {

using ledgertest::account;
using ledgertest::bytesOf;

// Each test gets a new fixture, and so its own folder and session. The helpers wrap a ledger
// writer in a WriteStep of its own and commit before they return, so a test can compare the file's
// bytes straight after the call. If the ledger call throws, the commit is skipped and the
// exception reaches the test.
class GlAccounts : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }
    // The hook is set through a free function, not held by the fixture, so it would outlast the
    // test. A throwing hook left behind would make the writes of later tests fail. TearDown also
    // runs when an ASSERT ends a test early.
    void TearDown() override { core::setBeforeWriteHook(nullptr); }

    // The writers, each a step of its own.
    int postAmount(double account, float amount) {
        core::WriteStep step(root, "Test");
        int n = ledger::postAmount(step, *session, account, amount);
        step.commit();
        return n;
    }
    int appendAccount(const char* number, const char* description, const char* type) {
        core::WriteStep step(root, "Test");
        int n = ledger::appendAccount(step, *session, number, description, type);
        step.commit();
        return n;
    }
    bool changeAccount(const char* typed, const char* description, const char* type) {
        core::WriteStep step(root, "Test");
        bool changed = ledger::changeAccount(step, *session, typed, description, type);
        step.commit();
        return changed;
    }
    std::vector<GlAccountRecord> sortAccounts() {
        core::WriteStep step(root, "Test");
        std::vector<GlAccountRecord> sorted = ledger::sortAccounts(step, *session);
        step.commit();
        return sorted;
    }

    // Lays down the whole account file directly, without a ledger writer, so a test chooses the
    // exact record order, duplicates included.
    void put(const std::vector<GlAccountRecord>& records) { testsupport::put(root / "Gl.dat", bytesOf(records)); }
    std::string glBytes() const { return testsupport::bytesOf(root / "Gl.dat"); }

    testsupport::TempFolder folder{"gl-accounts"};  // goes last, after the session
    // Initialised from folder, so it must stay declared after it; members are built in the order
    // they are declared.
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
};

TEST(GlAccountRecordLayout, FortyBytesPackedInFileOrder) {
    GlAccountRecord r = account("101", "CASH IN BANK", "A", 1.5f, -2.0f, "C");
    std::string b = core::encodeRecord(r);
    // An ASSERT, because substr below throws when its start lies past the end of a shorter string.
    // The fields add up as 5 + 25 + 1 + 4 + 4 + 1 = 40.
    ASSERT_EQ(b.size(), 40u);
    EXPECT_EQ(b.substr(0, 5), "101  ");
    EXPECT_EQ(b.substr(5, 25), "CASH IN BANK             ");
    EXPECT_EQ(b.substr(30, 1), "A");
    // 1.5 is 3FC00000 in hex and is stored low byte first. The explicit length of 4 is needed,
    // since the leading zero byte would otherwise end the literal at once and give an empty
    // string.
    EXPECT_EQ(b.substr(31, 4), std::string("\x00\x00\xC0\x3F", 4));  // 1.5, little-endian
    EXPECT_EQ(b.substr(35, 4), std::string("\x00\x00\x00\xC0", 4));  // -2
    EXPECT_EQ(b.substr(39, 1), "C");
    EXPECT_EQ(core::decodeRecord<GlAccountRecord>(b), r);
}

TEST_F(GlAccounts, LookUpsByValueAndByTypedNumberFirstMatchWins) {
    put({account("1015", "FIRST 101", "A"), account("101", "SECOND 101", "A"), account("50", "POSTAGE", "X"),
         account("050", "OLD POSTAGE", "X"), account("10", "TEN", "A")});
    // The expected results are positions in the file counted from 1, with 0 for no match.
    struct Case {
        const char* typed;
        int byTyped;
        double value;
        int byValue;
    } cases[] = {
        {"101", 1, 101, 1},   // "1015" answers to 101 both ways, before the later "101"
        {"1015", 1, 1015, 0}, // the typed key is three characters; the value is the whole number
        {"50", 0, 50, 3},     // "50" is stored "50   ": as text only with its blank
        {"50 ", 3, 50, 3},
        {"050", 4, 50, 3},    // "050" and "50" are one account by value
        {"10", 0, 10, 5},
        {"13", 0, 13, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ledger::AccountMatch t = ledger::findAccountByTyped(*session, c.typed);
        EXPECT_EQ(t.number, c.byTyped);
        // The value look-up compares against the number made by the first three stored characters.
        // "1015" therefore gives 101 and answers to 101 but not to 1015, while "10 " gives 10,
        // which the typed text "10" without its blank misses.
        EXPECT_EQ(ledger::findAccountByValue(*session, c.value).number, c.byValue);
    }
    EXPECT_EQ(ledger::findAccountByTyped(*session, "050").record.Description, "OLD POSTAGE");
    // Either way of matching makes a typed number in use.
    EXPECT_TRUE(ledger::accountInUse(*session, "50"));
    // No match on a leading part: "50 " is neither the text "5" nor the value 5. "10" on the next
    // line is in use through its value alone.
    EXPECT_FALSE(ledger::accountInUse(*session, "5"));
    EXPECT_TRUE(ledger::accountInUse(*session, "10"));
    EXPECT_FALSE(ledger::accountInUse(*session, "102"));
}

TEST_F(GlAccounts, AMissingOrEmptyFileFindsNothing) {
    // A match converts to false when no record was found, so callers can test it directly.
    EXPECT_FALSE(ledger::findAccountByValue(*session, 101));
    EXPECT_FALSE(ledger::findAccountByTyped(*session, "101"));
    EXPECT_EQ(ledger::accountCount(*session), 0);
    EXPECT_EQ(postAmount(101, 5), 0);
    EXPECT_FALSE(fs::exists(root / "Gl.dat")) << "a posting to no account writes nothing";
}

TEST_F(GlAccounts, PostingAddsToBothBalancesInSinglePrecision) {
    put({account("401", "SALES", "I", 10, 20), account("101", "CASH", "A", 5, 6, "C"), account("101", "CASH 2", "A")});
    // The result is the position of the record posted, counted from 1. Account 101 is the second
    // record, and its balances go from 5 and 6 to 7.5 and 8.5.
    EXPECT_EQ(postAmount(101, 2.5f), 2);
    EXPECT_EQ(postAmount(401.0, -30), 1);
    auto all = ledger::readAllAccounts(*session);
    EXPECT_EQ(all[1].MonthBalance, 7.5f);
    EXPECT_EQ(all[1].YearBalance, 8.5f);
    EXPECT_EQ(all[1].SpecialFlag, "C");
    EXPECT_EQ(all[2].MonthBalance, 0.0f) << "only the first match is posted";
    EXPECT_EQ(all[0].MonthBalance, -20.0f);
    EXPECT_EQ(all[0].YearBalance, -10.0f);

    // Digits beyond single precision are lost, as the balances keep them.
    put({account("110", "RECEIVABLES", "A", 16777216.0f, 0.1f)});
    // 16777216 is 2^24, above which a single can hold only even whole numbers. Adding 1 gives
    // 16777217, which rounds back to 16777216, so the month balance does not move, while 0.1 + 1
    // in the year balance does.
    postAmount(110, 1);
    GlAccountRecord r = ledger::readAllAccounts(*session)[0];
    EXPECT_EQ(r.MonthBalance, 16777216.0f);
    EXPECT_EQ(r.YearBalance, 1.1f);

    // An account not on file: the file stays byte for byte.
    std::string before = glBytes();
    EXPECT_EQ(postAmount(999, 1), 0);
    EXPECT_EQ(glBytes(), before);
}

TEST_F(GlAccounts, AppendSetsTheFlagFromTheNumberAndStartsAtZero) {
    // The flag depends on the number alone: 101 gets C, 301 gets R, 302 gets E, and the other two
    // get a blank. The type passed is the same for all five.
    for (const char* n : {"101", "301", "302", "102", "1"}) appendAccount(n, "ACCOUNT", "A");
    auto all = ledger::readAllAccounts(*session);
    ASSERT_EQ(all.size(), 5u);
    const char* flags[] = {"C", "R", "E", " ", " "};
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].SpecialFlag, flags[i]) << i;
    // Number, description and type take 31 bytes, the two zero balances 8 zero bytes, and the flag
    // the last one, 40 in all.
    EXPECT_EQ(glBytes().substr(0, 40), std::string("101  ACCOUNT                  A") + std::string(8, '\0') + "C");

    // A full file refuses the next account and is left as it was.
    testsupport::put(root / "Gl.dat", std::string(32767u * 40u, ' '));
    // The file already holds 32767 records, so this one would be number 32768. The unchanged size
    // checked below shows that nothing was appended before the refusal.
    auto e = testsupport::errorOf([&] { appendAccount("103", "ONE TOO MANY", "A"); });
    EXPECT_EQ(e.kind(), core::ErrorKind::Refused);
    EXPECT_EQ(fs::file_size(root / "Gl.dat"), 32767u * 40u);
}

TEST_F(GlAccounts, ChangeRewritesNumberDescriptionAndTypeOnly) {
    put({account("050", "POSTAGE", "X", 3, 4), account("101", "CASH", "A", 5, 6, "C"),
         account("520", "RENT", "X", 7, 8)});
    // The record is found under the typed text "050", but its number is written back from its
    // value, so it is stored as "50" afterwards. The balances 3 and 4 stay.
    EXPECT_TRUE(changeAccount("050", "POSTAGE AND MAIL", "X"));
    // The type field holds one character, so "AB" is stored as "A".
    EXPECT_TRUE(changeAccount("520", "OFFICE RENT", "AB"));
    auto all = ledger::readAllAccounts(*session);
    EXPECT_EQ(all[0], account("50", "POSTAGE AND MAIL", "X", 3, 4));
    EXPECT_EQ(all[2], account("520", "OFFICE RENT", "A", 7, 8));

    // A built-in account, or a number not on file, is left alone.
    std::string before = glBytes();
    EXPECT_FALSE(changeAccount("101", "CHECKING", "A"));
    EXPECT_FALSE(changeAccount("777", "NOTHING", "X"));
    EXPECT_EQ(glBytes(), before);
}

TEST_F(GlAccounts, SortPutsRecordsInTextOrderKeepingEveryByte) {
    auto sales = account("401", "SALES", "I", 10, 20);
    auto cash = account("101", "CASH", "A", 5, 6, "C");
    auto loans = account("210", "LOANS", "L", 1, 2);
    auto postage = account("50", "POSTAGE", "X");
    auto fees = account("5", "FEES", "X");
    auto big = account("499", "OTHER INCOME", "I");
    auto wide = account("1010", "PETTY CASH", "A");
    auto eleven = account("11", "SAVINGS", "a");
    put({sales, cash, loans, postage, fees, big, wide, eleven});
    auto sorted = sortAccounts();
    // Text order, not numeric order: "1010" follows "101" and comes before "11", and "5" comes
    // after "499" because its first character decides. The blank that pads "5" sorts before the 0
    // of "50".
    std::vector<GlAccountRecord> want = {cash, wide, eleven, loans, sales, big, fees, postage};
    // The returned list and the rewritten file must agree, since a caller may list from the result
    // without reading the file again.
    EXPECT_EQ(sorted, want);
    EXPECT_EQ(glBytes(), bytesOf(want));

    // Two records sharing a number are both kept, each whole, in file order.
    auto first = account("130", "INVENTORY", "A", 1, 1);
    auto second = account("130", "INVENTORY TWO", "A", 2, 2);
    // The record named second stands before first in the file, so only a sort that keeps equal
    // numbers in their order gives the result below.
    put({second, cash, first});
    sortAccounts();
    EXPECT_EQ(glBytes(), bytesOf({cash, second, first}));
}

TEST_F(GlAccounts, SortKeepsEveryRecordOfALargeFile) {
    std::vector<GlAccountRecord> records;
    // The remainder makes numbers repeat: 1 to 100 occur three times and the other 600 twice, 1500
    // records in all. The description holds i, so each record is unique and a lost or doubled one
    // shows up in the comparison of the sets.
    for (int i = 1500; i >= 1; --i) records.push_back(account(std::to_string(i % 700), "N" + std::to_string(i), "X"));
    put(records);
    auto sorted = sortAccounts();
    ASSERT_EQ(sorted.size(), 1500u);
    // The strict comparison lets equal neighbours pass, which the repeated numbers need.
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.AccountNumber.str() < b.AccountNumber.str();
    }));
    EXPECT_EQ(fs::file_size(root / "Gl.dat"), 1500u * 40u);
    std::multiset<std::string> before, after;
    for (const auto& r : records) before.insert(core::encodeRecord(r));
    for (const auto& r : ledger::readAllAccounts(*session)) after.insert(core::encodeRecord(r));
    EXPECT_EQ(before, after);
}

TEST_F(GlAccounts, AFailedRewriteLeavesTheFileWhole) {
    put({account("401", "SALES", "I", 10, 20), account("101", "CASH", "A", 5, 6, "C")});
    std::string before = glBytes();
    // Throws just before a write, standing in for a disk that fails during the rewrite.
    core::setBeforeWriteHook([](const fs::path&) {
        throw core::RuntimeError(core::ErrorKind::FileIo, "Gl.dat", "disk full");
    });
    auto e = testsupport::errorOf([&] { sortAccounts(); });
    EXPECT_EQ(e.kind(), core::ErrorKind::FileIo);
    EXPECT_EQ(glBytes(), before);
    EXPECT_EQ(testsupport::names(root), std::vector<std::string>{"Gl.dat"}) << "no temporary file is left";

    // An empty or missing file is not rewritten at all.
    testsupport::put(root / "Gl.dat", "");
    // The hook is still set, so an attempt to write would throw here instead of returning an empty
    // list.
    EXPECT_TRUE(sortAccounts().empty());
    fs::remove(root / "Gl.dat");
    EXPECT_TRUE(sortAccounts().empty());
    EXPECT_FALSE(fs::exists(root / "Gl.dat"));
}

TEST_F(GlAccounts, TheChartReportsAFailedRewriteAndListsNothing) {
    put({account("401", "SALES", "I", 10, 20), account("101", "CASH", "A", 5, 6, "C")});
    std::string before = glBytes();
    plat::Program program(plat::ProgramId::Usa, std::make_shared<core::Session>(root, core::Edition::Usa));
    ledger::registerForms(program);
    program.show("Form67");
    plat::Form& chart = program.form("Form67");
    core::setBeforeWriteHook([](const fs::path& p) {
        // The error carries the name of the file about to be written, which the message check
        // below looks for.
        throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "cannot be replaced");
    });
    program.click(chart.get("cmdPrint"));
    program.click(chart.get("cmdScreen"));
    EXPECT_EQ(glBytes(), before);
    EXPECT_TRUE(program.printJobs().empty()) << "no job is started before the file is in order";
    EXPECT_EQ(chart.get("List1").ListCount(), 0);
    std::vector<std::string> messages;
    for (const auto& e : program.log())
        if (e.kind == "message") messages.push_back(e.text);
    // One message for each of the two clicks: each button tries the sort for itself and reports
    // its own failure.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Gl.dat"), std::string::npos) << messages[0];
    core::setBeforeWriteHook(nullptr);
    // The same click works once writing succeeds again, so the earlier failure has not left the
    // form unusable.
    program.click(chart.get("cmdScreen"));
    EXPECT_EQ(chart.get("List1").ListCount(), 12);
}

TEST_F(GlAccounts, ANewDataFolderGetsTheSeventeenBuiltInAccounts) {
    ledger::installDefaultAccounts(*session);
    auto all = ledger::readAllAccounts(*session);
    ASSERT_EQ(all.size(), 17u);
    std::string numbers, types, flags;
    for (const auto& r : all) {
        numbers += r.AccountNumber.trimmed() + " ";
        types += r.AccountType.str();
        // Taken untrimmed, so each account adds exactly one character and the blanks keep the
        // positions in step: R and E stand ninth and tenth, under 301 and 302.
        flags += r.SpecialFlag.str();
        EXPECT_EQ(r.MonthBalance, 0.0f);
        EXPECT_EQ(r.YearBalance, 0.0f);
        EXPECT_TRUE(ledger::isBuiltInAccount(ledger::accountValue(r)));
    }
    EXPECT_EQ(numbers, "101 109 110 130 210 211 212 213 301 302 401 402 409 410 420 510 511 ");
    EXPECT_EQ(types, "AAAALLLLPPIIIIIXX");
    EXPECT_EQ(flags, "C       RE       ");
    EXPECT_EQ(all[3].Description, "INVENTORY");
    EXPECT_EQ(all[13].Description, "INVENTORY PURCHASES");
    EXPECT_EQ(all[14].Description, "FREIGHT IN");
    EXPECT_FALSE(ledger::isBuiltInAccount(102));

    // An existing file, whatever its case, is never touched.
    fs::remove(root / "Gl.dat");
    testsupport::put(root / "GL.DAT", "");
    ledger::installDefaultAccounts(*session);
    // The existing file is empty and still counts as present; a second name here would mean that
    // the look-up had missed it because of its capitals.
    EXPECT_EQ(testsupport::names(root), std::vector<std::string>{"GL.DAT"});

    // The World program lays down its own file.
    core::Session world(root, core::Edition::World);
    ledger::installDefaultAccounts(world);
    // The USA file in the same folder does not stop this one from being made.
    EXPECT_EQ(fs::file_size(root / "GlI01.dat"), 17u * 40u);
}

TEST_F(GlAccounts, InventoryValueSumsCostTimesOnHandOverEveryItem) {
    EXPECT_EQ(ledger::inventoryValue(*session), 0.0);
    auto item = [](const char* cost, const char* onHand, const char* description = "WIDGET") {
        core::ItemRecord r{};
        r.ItemNumber = "W1";
        r.Description = description;
        r.Cost = cost;
        r.OnHand = onHand;
        return core::encodeRecord(r);
    };
    // Free slots count too; a text that is no number counts 0.
    testsupport::put(root / "Item.dat", item("7.5", "12") + item("2.50", "4", "OPEN") + item("", "9") +
                                            item("1,000", "2") + item("0.1", "3"));
    // The items give 7.5 * 12 = 90, 2.50 * 4 = 10 for the free slot, 0 for the empty cost, 2
    // because "1,000" is read only up to its comma as 1, and 0.3, together 102.3. The comparison
    // allows for rounding, as 0.1 has no exact binary form.
    EXPECT_DOUBLE_EQ(ledger::inventoryValue(*session), 90 + 10 + 0 + 2 + 0.1 * 3);

    GlAccountRecord inventory = account("130", "INVENTORY", "A", 5, 6);
    GlAccountRecord other = account("131", "OTHER STOCK", "A", 5, 6);
    // Account 130 shows the computed stock value in place of the balance of 5 passed in, rounded
    // to single precision; account 131 shows the balance it was given.
    EXPECT_EQ(ledger::shownBalance(*session, inventory, inventory.MonthBalance), 102.3f);
    EXPECT_EQ(ledger::shownBalance(*session, other, other.YearBalance), 6.0f);
}

} // namespace
