// The no-buy report: the month names, the checks, the buy-code filter and
// the sum that makes a customer a non-buyer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/recordcodec.h"
#include "core/records.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "reports/no_buy.h"

namespace {

namespace fs = std::filesystem;
using reports::MonthChoice;
using reports::NoBuyOption;
using reports::NoBuyQuery;

// Covers the no-buy report from its input boxes to its finished rows: month texts are parsed, the
// query is checked, customers are filtered by buy code, and the sales of the two chosen months are
// summed. The first three tests call the functions on plain values. The last one writes a customer
// file and numbered history files into a temporary folder, then runs the whole report over them,
// so there the order in which customers are written decides which history file belongs to whom.
TEST(NoBuy, MonthNamesInCapitalsOnly) {
    const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int m = 1; m <= 12; ++m) {
        const std::string name = months[m - 1];
        EXPECT_EQ(reports::monthChoice(name), (MonthChoice{false, m})) << name;
        EXPECT_EQ(reports::monthChoice(name + "LAST"), (MonthChoice{true, m})) << name;
    }
    struct Case {
        const char* box;
        std::optional<MonthChoice> chosen;
    };
    // The text is matched from its start: JANUARY is read by its first three letters, and
    // DECLASTING has LAST right after DEC. MARLAS lacks the T, so it stays a month of this year.
    // Small letters, a leading blank or fewer than three letters name no month.
    for (const Case& c : {Case{"JANUARY", MonthChoice{false, 1}}, Case{"DECLASTING", MonthChoice{true, 12}},
                          Case{"MARLAS", MonthChoice{false, 3}}, Case{"jan", std::nullopt},
                          Case{"Janlast", std::nullopt}, Case{" MAR", std::nullopt}, Case{"", std::nullopt},
                          Case{"MA", std::nullopt}, Case{"X JAN", std::nullopt}})
        EXPECT_EQ(reports::monthChoice(c.box), c.chosen) << c.box;
    // Month 1 is read without its leading blanks, Month 2 as typed.
    EXPECT_EQ(reports::monthChoice(reports::readMonth1(" MAR")), (MonthChoice{false, 3}));
    // The kept blank pushes MAR out of first place, so the same typing that works in Month 1 names
    // nothing in Month 2.
    EXPECT_EQ(reports::monthChoice(reports::readMonth2(" MAR")), std::nullopt);
}

TEST(NoBuy, ChecksInTheScreensOrder) {
    // Folds the answer into one string, so a case compares title, text and the focus flag
    // together; "none" stands for a query that may run.
    auto check = [](NoBuyOption o, const char* m1, const char* m2, std::array<std::string, 3> codes) {
        NoBuyQuery q{m1, m2, codes, o};
        const auto r = reports::checkNoBuy(q);
        return r ? r->title + ": " + r->text + (r->focusMonth1 ? " (Text1)" : "") : std::string("none");
    };
    EXPECT_EQ(check(NoBuyOption::None, "", "", {}), "none");
    // The months are empty here too, yet the buy-code message is the one given: the code check
    // comes before the month check. A code in box 1 does not help when Code2 is chosen.
    EXPECT_EQ(check(NoBuyOption::Code2, "", "", {"A", "", ""}), "Buy Code 2 Query: No Buy Code Entered");
    // A single blank in box 3 counts as no code.
    EXPECT_EQ(check(NoBuyOption::Code3, "", "", {"", "", " "}), "Buy Code 3 Query: No Buy Code Entered");
    // With a code present the month check is reached. Blanks in Month 1 count as empty, and so
    // does an X that stands after seven blanks in Month 2.
    EXPECT_EQ(check(NoBuyOption::Code1, "  ", "       X", {"A", "", ""}),
              "Months Chosen Query: Choose at least One Month (Text1)");
    EXPECT_EQ(check(NoBuyOption::Code1, "", "JAN", {"A", "", ""}), "none");
    // AllCodes needs no typed code, but it still needs a month.
    EXPECT_EQ(check(NoBuyOption::AllCodes, "", "", {}), "Months Chosen Query: Choose at least One Month (Text1)");
    EXPECT_EQ(check(NoBuyOption::AllCodes, "XYZ", "", {}), "none");  // text naming no month is not blank
}

TEST(NoBuy, BuyCodesComparedBlockByBlock) {
    struct Case {
        NoBuyOption option;
        std::array<std::string, 3> typed;
        const char* customer;  // the three codes
        bool passes;
    };
    // Each typed code is held against the customer's code in the same place, so "B  " fails a B
    // typed in box 2. Where B and C are both typed, one match is enough: "  C" and " B " pass,
    // while "C A" has its C in the wrong place. Under None a typed code still filters, as the XYW
    // case shows; AllCodes ignores what is typed.
    for (const Case& c : {
             Case{NoBuyOption::Code2, {"", "B", ""}, "ABC", true},
             Case{NoBuyOption::Code2, {"", "B", ""}, "B  ", false},
             Case{NoBuyOption::Code2, {"", "B", ""}, "   ", false},
             Case{NoBuyOption::Code2, {"", "b", ""}, " B ", false},
             Case{NoBuyOption::Code2, {"", "B", "C"}, "  C", true},
             Case{NoBuyOption::Code2, {"", "B", "C"}, " B ", true},
             Case{NoBuyOption::Code2, {"", "B", "C"}, "CB ", true},
             Case{NoBuyOption::Code2, {"", "B", "C"}, "C A", false},
             Case{NoBuyOption::AllCodes, {"A", "", ""}, "XYZ", true},
             Case{NoBuyOption::None, {"", "", ""}, "XYZ", true},  // no code typed: no filter
             Case{NoBuyOption::None, {"", "", ""}, "   ", true},
             Case{NoBuyOption::None, {" ", "", "Z"}, "XYZ", true},
             Case{NoBuyOption::None, {"", "", "Z"}, "XYW", false},
         }) {
        NoBuyQuery q{"JAN", "", c.typed, c.option};
        const std::string k = c.customer;
        EXPECT_EQ(reports::passesBuyCodes(q, k.substr(0, 1), k.substr(1, 1), k.substr(2, 1)), c.passes)
            << c.typed[0] << "|" << c.typed[1] << "|" << c.typed[2] << " against [" << k << "]";
    }
}

TEST(NoBuy, NonBuyerWhenTheTwoMonthsSumToZero) {
    testsupport::TempFolder folder{"no-buy"};
    const core::Session s(folder.path(), core::Edition::Usa,
                          std::make_shared<core::FixedClock>(core::Date{2026, 3, 10}));
    fs::create_directories(folder.path() / "custhist");
    std::string customers;
    // The place in this list is the customer's number: CANCELS is 1, OPENING is 4 and NO HISTORY
    // is 6. Moving a name means changing the historyOf calls and the expected lists as well.
    for (const char* name : {"CANCELS", "CENT", "TWICE", "OPENING", "TWO RECORDS", "NO HISTORY"}) {
        core::CustomerRecord c;
        c.Name = name;
        customers += core::encodeRecord(c);
    }
    testsupport::put(folder.path() / "Customer.dat", customers);
    // Each pair becomes one history record with two filled months, January of this year and
    // February of last year; several pairs make several records in the same customer's file.
    auto historyOf = [&](int n, std::vector<std::pair<float, float>> janAndFebLast) {
        std::string bytes;
        for (auto [jan, febLast] : janAndFebLast) {
            core::CustomerItemHistoryRecord h;
            h.SalesMoney[0] = jan;
            h.SalesMoneyLastYear[1] = febLast;
            bytes += core::encodeRecord(h);
        }
        testsupport::put(folder.path() / "custhist" / (std::to_string(n) + ".txt"), bytes);
    };
    historyOf(1, {{50, -50}});         // cancelling months: listed
    historyOf(2, {{0.01f, 0}});        // a cent: not listed
    historyOf(3, {{0, 7}});            // FEBLAST chosen twice: 14
    historyOf(5, {{5, 0}, {-5, 0}});   // records summing to 0: listed
    auto listed = [&](const char* m1, const char* m2) {
        std::vector<int> out;
        // No option and no typed codes let every buy code through, so the month sums decide who is
        // listed.
        for (const reports::NonBuyer& c : reports::noBuyCustomers(s, {m1, m2, {}, NoBuyOption::None})) out.push_back(c.number);
        return out;
    };
    // Customer 1 sums to 50 - 50 = 0 and customer 5 to 5 - 5 = 0 over two records. Customer 6 has
    // no history and so also sums to 0. Customer 2 keeps 0.01 and customer 3 keeps 7.
    EXPECT_EQ(listed("JAN", "FEBLAST"), (std::vector<int>{1, 5, 6}));
    // A month chosen in both boxes is added twice: customer 1 gets -100 and customer 3 gets 14.
    // Customer 2 has nothing in that month and is now listed.
    EXPECT_EQ(listed("FEBLAST", "FEBLAST"), (std::vector<int>{2, 5, 6}));  // -50 twice is not 0
    EXPECT_EQ(listed("XX", "jan"), (std::vector<int>{1, 2, 3, 5, 6}));  // no month named: every customer
    EXPECT_FALSE(fs::exists(folder.path() / "custhist" / "4.txt"));  // an OPEN name is not read
    // Clears away any file the runs above may have left, so the check further down can pass only
    // if the listing itself makes it.
    fs::remove(folder.path() / "custhist" / "6.txt");

    // The listing makes the missing history files, empty, and writes nothing else.
    const auto before = testsupport::snapshot(folder.path());
    // January alone leaves customers 3, 5 and 6 at 0, which gives the three rows.
    const std::vector<std::string> rows = reports::listNoBuyCustomers(s, {"JAN", "", {}, NoBuyOption::None});
    EXPECT_FALSE(fs::exists(folder.path() / "custhist" / "4.txt"));
    EXPECT_EQ(fs::file_size(folder.path() / "custhist" / "6.txt"), 0u);
    // The one expected new file goes before the comparison; whatever else the listing had changed
    // would then show as a difference.
    fs::remove(folder.path() / "custhist" / "6.txt");
    EXPECT_EQ(testsupport::snapshot(folder.path()), before);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 130u);
    // The name fills 27 columns and the customer number follows in four digits.
    EXPECT_EQ(rows[1].substr(0, 31), "TWO RECORDS                0005");
    EXPECT_EQ(rows[2].substr(0, 31), "NO HISTORY                 0006");
}

} // namespace
