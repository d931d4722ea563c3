// The 24-month frame: each member's heading and block as printed lines,
// the skip rule, the tab rule that carries a row on when a value is too
// wide for its slot.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/numbers.h"
#include "core/session.h"
#include "platform/printer.h"
#include "reports/history_printout.h"

namespace {

using reports::HistoryMember;
using Months = core::MonthSingles;

// Texts at print columns (from 1), as a job's text shows them: a text
// whose column the line has passed starts a new line at that column.
std::string at(const std::vector<std::pair<int, std::string>>& items) {
    // Starting with one empty line keeps lines.back() valid from the first item on, and an empty
    // item list yields an empty string.
    std::vector<std::string> lines(1);
    for (const auto& [column, text] : items) {
        const std::size_t before = static_cast<std::size_t>(column - 1);
        if (lines.back().size() > before) lines.emplace_back();
        // This can only pad, since a longer line was left behind one step earlier. On a new line
        // the text therefore keeps its column.
        lines.back().resize(before, ' ');
        lines.back() += text;
    }
    std::string out;
    // Trailing blanks are dropped so that labels padded with spaces and empty month texts compare
    // equal to the job's text. Blanks inside a line stay.
    for (std::string& l : lines) {
        while (!l.empty() && l.back() == ' ') l.pop_back();
        out += (out.empty() ? "" : "\n") + l;
    }
    return out;
}

// The month bars and values of a row: "|" at each bar, the text at each value column.
std::vector<std::pair<int, std::string>> months(const std::vector<int>& bars, const std::vector<int>& values,
                                                const std::vector<std::string>& texts) {
    std::vector<std::pair<int, std::string>> out;
    // The three vectors are indexed unchecked, so each must hold twelve entries. Bar and value
    // alternate from left to right because at() reads a step back to the left as a carried row.
    for (std::size_t m = 0; m < 12; ++m) {
        out.emplace_back(bars[m], "|");
        out.emplace_back(values[m], texts[m]);
    }
    return out;
}

// Joins a row's labels to its months, keeping left before right. The left operand has to be
// spelled out as a vector at the call, because a bare braced list cannot stand before an operator.
std::vector<std::pair<int, std::string>> operator+(std::vector<std::pair<int, std::string>> a,
                                                   const std::vector<std::pair<int, std::string>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Here each value starts one column after its bar. The room for a value runs to the next bar:
// February's 28 to 35 is 8 characters, April's 47 to 55 is 9.
const std::vector<int> kBars = {18, 27, 36, 46, 56, 66, 76, 86, 96, 106, 116, 125};
const std::vector<int> kValues = {19, 28, 37, 47, 57, 67, 77, 87, 97, 107, 117, 126};
// Differs from kBars in January alone, whose bar and value both sit one column further left.
const std::vector<int> kCustomerBars = {17, 27, 36, 46, 56, 66, 76, 86, 96, 106, 116, 125};
const std::vector<int> kCustomerValues = {18, 28, 37, 47, 57, 67, 77, 87, 97, 107, 117, 126};
// In the vendor range the gap between bar and value varies from one to three columns, so the
// values cannot be derived from the bars. January has 22 to 26, just five characters.
const std::vector<int> kRangeBars = {20, 27, 36, 46, 56, 66, 76, 86, 96, 106, 116, 125};
const std::vector<int> kRangeValues = {22, 30, 39, 49, 58, 68, 77, 87, 97, 108, 119, 127};
const std::vector<std::string> kHeads = {"| JAN",   "|   FEB", "|   MAR", "|   APR", "|   MAY", "|   JUN",
                                         "|   JUL", "|   AUG", "|   SEP", "|   OCT", "|   NOV", "| DEC"};

// January and December are the two headings whose spacing differs between members. The ten between
// them are shared, so a case states just the two ends.
std::vector<std::string> heads(const std::string& january, const std::string& december) {
    std::vector<std::string> h = kHeads;
    h.front() = january;
    h.back() = december;
    return h;
}

// The same text in every month but those given.
std::vector<std::string> texts(const std::string& each, std::vector<std::pair<int, std::string>> except = {}) {
    std::vector<std::string> t(12, each);
    // Months count from 1 here, unlike the indexes into Months. If a month is given twice the
    // later text wins, and a month outside 1 to 12 would write out of bounds.
    for (const auto& [month, text] : except) t[static_cast<std::size_t>(month - 1)] = text;
    return t;
}

const std::string kHyphens(137, '-');  // the page edge cuts the rules of 240
const std::string kEquals(137, '=');

// Supplies a session whose clock stands at 10 March 2026, which fixes the dates in the titles and
// makes 2025 the year on the second row. The tests hand their figures straight to the printout, so
// the session's folder need not exist. Finished jobs are collected in jobs, which a test clears
// before it starts another printout.
class Frame : public ::testing::Test {
protected:
    Frame() : session("/nonexistent", core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 3, 10})) {
        printer.onJob = [this](plat::PrintJob&& j) { jobs.push_back(std::move(j)); };
    }
    // The job's lines after its heading of five.
    std::vector<std::string> lines() {
        // A check that carries on, because the fatal kind cannot be used in a function that
        // returns a value. With no job the text below is empty and the caller's comparison fails
        // instead of back() reading an empty vector. The result holds the heading's five lines
        // too, and callers that want just the blocks skip them.
        EXPECT_EQ(jobs.size(), 1u);
        std::vector<std::string> out;
        std::istringstream in(jobs.empty() ? std::string() : jobs.back().text());
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    core::Session session;
    plat::Printer printer;
    std::vector<plat::PrintJob> jobs;
};

TEST_F(Frame, EachMemberHeadsItsPrintoutWithItsTitleLabelsAndMonths) {
    // One row per member: the point size of the title, the title itself, the labels left of
    // January, and where the month headings stand.
    struct Case {
        HistoryMember member;
        double firstSize;
        std::string title;
        std::vector<std::pair<int, std::string>> labels;
        std::vector<int> bars;
        std::vector<std::string> heads;
    };
    const std::string category = std::string(26, ' ') + "PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER AS OF  03-10-2026";
    // The blanks before AS OF belong to the customer name, which is handed over padded and is
    // expected to print with its padding.
    const std::string forCustomer = std::string(8, ' ') +
                                    "PRINT-OUT OF 24 MONTH HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  MAPLE DINER"
                                    "              AS OF  03-10-2026";
    // The customer totals write the date as 3/10/2026, without leading zeros, where the other
    // titles have 03-10-2026.
    const std::string totals = std::string(22, ' ') + "PRINT-OUT OF 24 MONTH SALES DOLLAR HISTORY AS OF  3/10/2026";
    const std::vector<Case> cases = {
        {HistoryMember::CompanyItems, 12, category, {{1, "CAT"}, {6, "| DESCRIP."}}, kBars, heads("| JAN", "| DEC")},
        {HistoryMember::CompanyItemRange, 7, category, {{1, "CAT"}, {6, "| DESCRIP."}}, kBars, heads("| JAN", "| DEC")},
        {HistoryMember::CustomerTotalsAll, 12, totals, {{1, "CUST#"}, {6, "| NAME."}}, kCustomerBars,
         heads("| JAN", "|   DEC")},
        {HistoryMember::CustomerTotalsChosen, 12, totals, {{1, "CUST#"}, {6, "| NAME."}}, kCustomerBars,
         heads("| JAN", "|   DEC")},
        {HistoryMember::CustomerItems, 12, forCustomer, {{1, "CAT"}, {4, "| DESCRIP."}}, kBars, heads("|  JAN", "|   DEC")},
        {HistoryMember::CustomerItemRange, 12, forCustomer, {{1, "CAT"}, {4, "| DESCRIP."}}, kBars,
         heads("|  JAN", "|   DEC")},
        {HistoryMember::Vendors, 12, std::string(8, ' ') + "PRINT-OUT OF 24 MONTH HISTORY IN BY VENDOR AS OF  03-10-2026",
         {{1, "REC#"}, {6, "| NAME"}}, kBars, heads("| JAN", "| DEC")},
        {HistoryMember::VendorRange, 12,
         std::string(8, ' ') + "PRINT-OUT OF 24 MONTH HISTORY IN VENDOR RANGE ORDER AS OF  03-10-2026",
         {{1, "REC#"}, {6, "| NAME"}}, kRangeBars, heads("| JAN", "| DEC")},
    };
    for (const Case& c : cases) {
        // Names the member by its number when a check in this round fails, since the checks
        // themselves do not show it.
        SCOPED_TRACE(static_cast<int>(c.member));
        jobs.clear();
        // The customer name goes to each member alike, though just the two customer item titles
        // show it. The others must print their titles unchanged despite it.
        reports::HistoryPrintout out(printer, c.member, session, "MAPLE DINER              ");
        out.heading();
        out.end();
        std::vector<std::pair<int, std::string>> headLine = c.labels;
        // The labels come first and the months after them, so the columns rise and at() builds a
        // single line.
        for (std::size_t m = 0; m < 12; ++m) headLine.emplace_back(c.bars[m], c.heads[m]);
        // The title is cut at the page edge as any line is (137 columns at 7 points).
        EXPECT_EQ(lines(), (std::vector<std::string>{"", c.title.substr(0, 137), "", at(headLine), kHyphens}));
        // The first line at the first size, in courier new; the rest at 7 points.
        const auto& runs = jobs.back().pages.at(0).runs;
        // Fatal, because runs[0] is read next and the loop over the remaining runs would otherwise
        // pass without checking a thing.
        ASSERT_GE(runs.size(), 2u);
        EXPECT_EQ(runs[0].size, c.firstSize);
        EXPECT_EQ(runs[0].font, "courier new");
        for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].size, 7);
    }
}

TEST_F(Frame, BlocksOfEachMemberUnderItsMasksAndColumns) {
    // This year: January 3, December 1.5; last year: January 5, June 0.5.
    Months thisYear{}, lastYear{};
    // Month 0 is January. Both 1.5 and 0.5 are exact in binary, so the rounding tested is that of
    // a true half. The variance is this year less last year: January 3 - 5 = -2, June 0 - 0.5 =
    // -0.5, December 1.5 - 0 = 1.5.
    thisYear[0] = 3;
    thisYear[11] = 1.5f;
    lastYear[0] = 5;
    lastYear[5] = 0.5f;
    struct Case {
        HistoryMember member;
        std::string key, name;
        std::vector<std::string> block;
    };
    // Whole-number masks show zero as nothing and round a half away from zero.
    const std::vector<std::string> itemBlock = {
        at(std::vector<std::pair<int, std::string>>{{1, "2 "}, {6, "|"}, {7, "HEX NUT 8M"}} +
           months(kBars, kValues, texts("", {{1, "3"}, {12, "2"}}))),
        at(std::vector<std::pair<int, std::string>>{{6, "|"}, {7, " 2025 "}} +
           months(kBars, kValues, texts("", {{1, "5"}, {6, "1"}}))),
        kHyphens,
        at(std::vector<std::pair<int, std::string>>{{5, "VARIENCE ="}} +
           months(kBars, kValues, texts("", {{1, "-2"}, {6, "-1"}, {12, "2"}}))),
        kEquals,
    };
    // The money masks differ from the whole-number ones in two ways seen here: a zero month prints
    // .00 instead of nothing, and an amount below one has no leading zero, as in -.50.
    auto money = [](std::string jan, std::string jun, std::string dec) {
        return texts(".00", {{1, std::move(jan)}, {6, std::move(jun)}, {12, std::move(dec)}});
    };
    // The names are longer than their slots on purpose. Ten characters print for the company
    // items, the vendors and the customer totals, so HEX NUT 8MM loses its last M, while the
    // customer item range has room for twelve. The this-year row of the vendors also puts July at
    // 78 where its other rows use 77.
    const std::vector<Case> cases = {
        {HistoryMember::CompanyItems, "2 ", "HEX NUT 8MM", itemBlock},
        {HistoryMember::CompanyItemRange, "2 ", "HEX NUT 8MM", itemBlock},
        {HistoryMember::CustomerTotalsAll, " 12 ", "MAPLE DINER",
         {at(std::vector<std::pair<int, std::string>>{{1, " 12 "}, {6, "MAPLE DINE"}} +
             months(kCustomerBars, kCustomerValues, money("3.00", ".00", "1.50"))),
          at(std::vector<std::pair<int, std::string>>{{7, " 2025 "}} +
             months(kCustomerBars, kCustomerValues, money("5.00", ".50", ".00"))),
          kHyphens,
          at(std::vector<std::pair<int, std::string>>{{1, "    "}, {6, "|VARIENCE ="}} +
             months(kCustomerBars, kCustomerValues, money("-2.00", "-.50", "1.50"))),
          kEquals}},
        {HistoryMember::CustomerItemRange, "2 ", "HEX NUT 8MM METRIC",
         {at(std::vector<std::pair<int, std::string>>{{1, "2 "}, {5, "HEX NUT 8MM "}} +
             months(kBars, kValues, money("3.00", ".00", "1.50"))),
          at(std::vector<std::pair<int, std::string>>{{5, " 2025 "}} + months(kBars, kValues, money("5.00", ".50", ".00"))),
          kHyphens,
          at(std::vector<std::pair<int, std::string>>{{5, "VARIENCE ="}} +
             months(kBars, kValues, money("-2.00", "-.50", "1.50"))),
          kEquals}},
        {HistoryMember::Vendors, " 7 ", "NORTHWIND PAPER",
         {at(std::vector<std::pair<int, std::string>>{{1, " 7 "}, {6, "|"}, {7, "NORTHWIND "}} +
             months(kBars, {19, 28, 37, 47, 57, 67, 78, 87, 97, 107, 117, 126}, money("3.00", ".00", "1.50"))),
          at(std::vector<std::pair<int, std::string>>{{6, "|"}, {7, " 2025 "}} +
             months(kBars, kValues, money("5.00", ".50", ".00"))),
          kHyphens,
          at(std::vector<std::pair<int, std::string>>{{5, "VARIENCE ="}} +
             months(kBars, kValues, money("-2.00", "-.50", "1.50"))),
          kEquals}},
        {HistoryMember::VendorRange, " 7 ", "NORTHWIND PAPER",
         {at(std::vector<std::pair<int, std::string>>{{1, " 7 "}, {6, "|"}, {7, "NORTHWIND "}} +
             months(kRangeBars, kRangeValues, money("3.00", ".00", "1.50"))),
          at(std::vector<std::pair<int, std::string>>{{6, "|"}, {7, " 2025 "}} +
             months(kRangeBars, kRangeValues, money("5.00", ".50", ".00"))),
          kHyphens,
          at(std::vector<std::pair<int, std::string>>{{5, "VARIENCE ="}} +
             months(kRangeBars, kRangeValues, money("-2.00", "-.50", "1.50"))),
          kEquals}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.member));
        jobs.clear();
        reports::HistoryPrintout out(printer, c.member, session);
        out.heading();
        // True means that the block was printed. These figures add up to -1, so the skip for a
        // zero total does not apply.
        EXPECT_TRUE(out.block({c.key, c.name, thisYear, lastYear}));
        out.end();
        std::vector<std::string> got = lines();
        // Drops the heading. The smaller of five and the line count keeps the erase in bounds when
        // a printout came out short, so the test fails on the comparison instead of crashing.
        got.erase(got.begin(), got.begin() + std::min<std::ptrdiff_t>(5, static_cast<std::ptrdiff_t>(got.size())));
        EXPECT_EQ(got, c.block);
    }
}

TEST_F(Frame, AValueTooWideForItsSlotCarriesTheRestOfItsRowOnTheNextLine) {
    struct Case {
        const char* what;
        HistoryMember member;
        std::string key;
        Months thisYear, lastYear;
        std::vector<std::string> firstLines;  // the rows up to the hyphen rule
    };
    Months wideJuly{}, none{}, wideJanuary{};
    // Nine characters from column 78 end on 86, the column of August's bar, so that bar and the
    // months after it go to a second line. From column 77, where the other vendor rows start July,
    // the same text would end on 85 and fit.
    wideJuly[6] = 123456;
    // In the vendor range 250.00 runs from column 22 to 27, which is February's bar column, so the
    // row goes on below from that bar. With the vendors' columns it runs from 19 to 24 and fits,
    // which leaves the four-digit number as the sole cause of the carry in the last case.
    wideJanuary[0] = 250;
    const std::vector<std::string> noneMonths = texts(".00");
    const std::vector<Case> cases = {
        // The vendors' this-year July slot holds 8 characters: "123456.00" is 9.
        {"july of the vendors' this-year row", HistoryMember::Vendors, " 2 ", wideJuly, none,
         {at(std::vector<std::pair<int, std::string>>{{1, " 2 "}, {6, "|"}, {7, "HARBOR FRE"}} +
             months(kBars, {19, 28, 37, 47, 57, 67, 78, 87, 97, 107, 117, 126}, texts(".00", {{7, "123456.00"}}))),
          at(std::vector<std::pair<int, std::string>>{{6, "|"}, {7, " 2025 "}} + months(kBars, kValues, noneMonths))}},
        // The vendor range's January room is 5: " 250.00" is cut at February's bar.
        {"january of the vendor range", HistoryMember::VendorRange, " 2 ", wideJanuary, none,
         {at(std::vector<std::pair<int, std::string>>{{1, " 2 "}, {6, "|"}, {7, "HARBOR FRE"}} +
             months(kRangeBars, kRangeValues, texts(".00", {{1, "250.00"}}))),
          at(std::vector<std::pair<int, std::string>>{{6, "|"}, {7, " 2025 "}} +
             months(kRangeBars, kRangeValues, noneMonths))}},
        // A vendor number of four digits fills columns 1 to 6: its bar goes on.
        {"a four-digit vendor number", HistoryMember::Vendors, " 1234 ", wideJanuary, none,
         {at(std::vector<std::pair<int, std::string>>{{1, " 1234 "}, {6, "|"}, {7, "HARBOR FRE"}} +
             months(kBars, {19, 28, 37, 47, 57, 67, 78, 87, 97, 107, 117, 126}, texts(".00", {{1, "250.00"}}))),
          at(std::vector<std::pair<int, std::string>>{{6, "|"}, {7, " 2025 "}} + months(kBars, kValues, noneMonths))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        jobs.clear();
        reports::HistoryPrintout out(printer, c.member, session);
        out.heading();
        EXPECT_TRUE(out.block({c.key, "HARBOR FREIGHT LINES", c.thisYear, c.lastYear}));
        out.end();
        std::vector<std::string> got = lines();
        std::vector<std::string> want;
        // A carried row is one expected string with a line break inside. Splitting it gives one
        // entry per printed line, so the two rows of a case become three lines here.
        for (const std::string& l : c.firstLines) {
            std::istringstream in(l);
            for (std::string part; std::getline(in, part);) want.push_back(part);
        }
        // The rule must follow directly after the rows, which shows that the carry added one line
        // and no more.
        want.push_back(kHyphens);
        // At least, not exactly, because the variance row and the closing rule follow and are not
        // compared here. It is fatal since the iterators below would otherwise run past the end.
        ASSERT_GE(got.size(), 5 + want.size());
        EXPECT_EQ(std::vector<std::string>(got.begin() + 5, got.begin() + 5 + static_cast<std::ptrdiff_t>(want.size())), want);
    }
}

TEST_F(Frame, EntitiesWhoseFiguresAddUpToZeroPrintNothing) {
    Months zero{}, plus{}, minus{};
    // March is 5 this year and -5 last year. The rows themselves would not be empty, yet the total
    // over both years is 0, and the total decides.
    plus[2] = 5;
    minus[2] = -5;
    reports::HistoryPrintout out(printer, HistoryMember::CompanyItems, session);
    out.heading();
    EXPECT_FALSE(out.block({"1 ", "OPEN", zero, zero}));
    EXPECT_FALSE(out.block({"3 ", "RETURNED KIT", plus, minus}));
    out.end();
    EXPECT_EQ(lines().size(), 5u);  // the heading alone
    EXPECT_EQ(reports::historyTotal(plus, minus, ""), 0);
    // The sum is single precision, this year first: 1E8 + 1 - 1E8 is 0 there.
    Months big{}, back{};
    // Singles near 1E8 are 8 apart, so adding 1 changes nothing, and taking 1E8 away leaves 0. In
    // double precision, or with last year added first, the result would be 1 and the entity would
    // print.
    big[0] = 1e8f;
    big[1] = 1;
    back[0] = -1e8f;
    EXPECT_EQ(reports::historyTotal(big, back, ""), 0);
}

TEST(PreviousYear, IsTheDatesLastFourCharactersLessOne) {
    // The year is taken from the end of a date in month-day-year form, so text in another order
    // would give a wrong year.
    EXPECT_EQ(reports::previousYear("03-10-2026"), 2025);
    EXPECT_EQ(reports::previousYear("01-01-2000"), 1999);
}

} // namespace

// Money under a mask takes the Double of the amount a Single holds to the
// cent: it must print exactly as the Single does, around every power of ten
// and every binade where the Single's spacing changes, for the values
// beside each cent too, and for values with no cents amount (nothing).
TEST(CentsAmount, PrintsAsTheSingleItStandsFor) {
    const char* masks[] = {"#####.00", "####.00", "#.####", "00000.0"};
    int fast = 0;
    auto check = [&](float v) {
        const std::optional<double> amount = reports::centsAmount(v);
        // No amount is a valid answer and is not counted. The count at the end makes sure that
        // this way out does not swallow the whole test.
        if (!amount) return;
        ++fast;
        // The fatal check leaves just this lambda, so the values after a mismatch are still tried.
        for (const char* m : masks) ASSERT_EQ(core::formatNumber(*amount, m), core::formatNumber(v, m)) << v << " " << m;
    };
    // The centres are in cents: 100 is 1.00, and 819200, 1638400, 3276800 and 6553600 are 8192,
    // 16384, 32768 and 65536, where the spacing of singles doubles. The last run crosses
    // 100000.00, beyond which no amount is expected.
    for (long centre : {100L, 1000L, 10000L, 100000L, 819200L, 1000000L, 1638400L, 3276800L, 6553600L, 9999999L})
        for (long c = centre - 3000; c <= centre + 3000; ++c)
            for (long sign : {1L, -1L}) {
                // Dividing in double precision and narrowing once gives the single nearest to the
                // cents value. The two neighbours checked after it are the closest singles that
                // are not.
                const auto v = static_cast<float>(static_cast<double>(sign * c) / 100.0);
                check(v);
                check(std::nextafter(v, 1e9f));
                check(std::nextafter(v, -1e9f));
            }
    // The loops make 10 x 6001 x 2 x 3 = 360060 checks. A version that mostly answers with nothing
    // would pass the comparisons but fail here.
    EXPECT_GT(fast, 100000);
    for (float v : {0.0f, 0.5f, -0.99f, 100000.0f, 123456.78f, 1e30f, std::nanf("")})
        EXPECT_FALSE(reports::centsAmount(v)) << v;
    // The single nearest to 17888.43 is 17888.4296875. The amount must be the double written
    // 17888.43, not that single widened.
    EXPECT_EQ(reports::centsAmount(17888.43f), 17888.43);
}
