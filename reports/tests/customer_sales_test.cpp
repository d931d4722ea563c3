// The customer sales reports over the item histories: which records count
// for a category, the category totals and item blocks, the month typed,
// the monthly scan's skips, the count section's lines and skips, and the
// history file made empty where it is missing.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "platform/printer.h"
#include "reports/customer_sales.h"

namespace {

using core::CustomerItemHistoryRecord;
using testsupport::put;

// Puts every amount in index 2, which is March, the month of the fixture's fixed date. The
// description is made from the item number, so the two can be told apart in printed lines.
CustomerItemHistoryRecord history(const char* item, const char* category, float marchMoney, float marchLastYear,
                                  float marchCount = 0) {
    CustomerItemHistoryRecord r;
    r.ItemNumber = item;
    r.Category = category;
    r.Description = std::string(item) + " DESCRIPTION";
    r.SalesMoney[2] = marchMoney;
    r.SalesMoneyLastYear[2] = marchLastYear;
    r.SalesCount[2] = marchCount;
    return r;
}

// Holds a temporary data folder with an empty history folder, a session dated 03-10-2026 and a
// printer whose finished jobs collect in jobs.
class CustomerSales : public ::testing::Test {
protected:
    CustomerSales()
        : session(folder.path(), core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 3, 10})) {
        printer.onJob = [this](plat::PrintJob&& j) { jobs.push_back(std::move(j)); };
        std::filesystem::create_directory(folder.path() / "custhist");
    }
    // Splits the text of the latest job only and gives no lines if none has finished. A test must
    // therefore end its document before calling this.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        if (jobs.empty()) return out;
        std::istringstream in(jobs.back().text());
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    // Writes the customer file in the order given, so the first name is customer 1 and "OPEN" uses
    // up a number like the others.
    void customers(std::initializer_list<const char*> names) {
        std::string bytes;
        for (const char* n : names) {
            core::CustomerRecord c;
            c.Name = n;
            bytes += core::encodeRecord(c);
        }
        put(folder.path() / "Customer.dat", bytes);
    }
    // Overwrites the history of customer n. Customers for whom this is not called have no history
    // file.
    void historyOf(int n, const std::vector<CustomerItemHistoryRecord>& records) {
        std::string bytes;
        for (const auto& r : records) bytes += core::encodeRecord(r);
        put(folder.path() / "custhist" / (std::to_string(n) + ".txt"), bytes);
    }
    // Must stay ahead of session, which takes its path while the fixture is being built.
    testsupport::TempFolder folder{"reports-customer-sales"};
    core::Session session;
    plat::Printer printer;
    std::vector<plat::PrintJob> jobs;
};

TEST(CustomerSalesCategories, ACategoryIsItsTextReadAsANumber) {
    // Three categories in use: "1 ", " 1", "01" and "1A" are 1; blank is 0;
    // "4 " lies above those in use and never counts in categories 1 to 3.
    struct Case {
        const char* text;
        int category;
    };
    for (const Case& c : {Case{"1 ", 1}, Case{" 1", 1}, Case{"01", 1}, Case{"1A", 1}, Case{"  ", 0}, Case{"AB", 0},
                          Case{"4 ", 4}, Case{"-3", -3}}) {
        const CustomerItemHistoryRecord r = history("X", c.text, 1, 0);
        // Tries every category from -9 to 99, so a record is shown to belong to its own category
        // and to none of the other 108.
        for (int k = -9; k <= 99; ++k) EXPECT_EQ(reports::isOfCategory(r, k), k == c.category) << c.text << " " << k;
    }
}

TEST(CustomerSalesCategories, CategoryMoneyAddsTheCategorysRecordsMonthByMonth) {
    // Two records of category 2: March 100 + 50 this year, 120 + 0 last year.
    const reports::CustomerHistory h = {history("A", "2", 100, 120), history("B", "1", 9, 9), history("C", "02", 50, 0)};
    // Record C is included although its text is "02" and not "2": March is 100 + 50 this year and
    // 120 + 0 last year.
    const reports::CategoryMoney m = reports::categoryMoney(h, 2, {"a month's sales money", ""});
    EXPECT_EQ(m.thisYear[2], 150.0f);
    EXPECT_EQ(m.lastYear[2], 120.0f);
    // Months without money stay at zero.
    EXPECT_EQ(m.thisYear[0], 0.0f);
}

// Category 1 cancels across the two years, 5 this year against -5 last year, so a block depends on
// the sum of both and not on this year alone.
TEST_F(CustomerSales, TotalsPrintABlockForEachCategoryWithMoneyInCategoryOrder) {
    // Categories in use: 3. Category 1 cancels out, "2 "+" 2" add up, "3A"
    // is 3, "5 " is above those in use, blank is none.
    const reports::CustomerHistory h = {history("A", "3A", 7, 0),  history("B", "1 ", 5, 0), history("C", "1 ", 0, -5),
                                        history("D", "2 ", 1, 0),  history("E", " 2", 2, 0), history("F", "5 ", 9, 0),
                                        history("G", "  ", 9, 0)};
    reports::HistoryPrintout out(printer, reports::HistoryMember::CustomerTotalsChosen, session);
    reports::printCustomerTotals(out, 12, "TWELVE CUSTOMER", h, 3);
    // Ends the job, which puts it into jobs for lines() to read.
    out.end();
    const std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 15u);  // heading of five, two blocks of five
    // The customer's name is cut to ten characters in the block's first line.
    EXPECT_EQ(l[5].substr(0, 30), " 12  TWELVE CUS |.00      |.00");
    // The March cell starts at character 35, counted from 0. Category 2 shows 1 + 2 as 3.00 here,
    // and the next block, five lines on, shows the 7 of category 3.
    EXPECT_EQ(l[5].substr(35, 6), "|3.00 ");
    EXPECT_EQ(l[10].substr(35, 6), "|7.00 ");
}

TEST_F(CustomerSales, ItemsPrintEachRecordWithMoneyByCategoryThenRecordOrder) {
    const reports::CustomerHistory h = {history("A", "2 ", 1, 0), history("B", "1A", 1, 0),  history("C", "01", 4, -4),
                                        history("D", "  ", 1, 0), history("E", "1 ", 0, 2),  history("F", "9 ", 1, 0)};
    // Prints one range as a job of its own and returns the first six characters of each item
    // block: the two-character category text, two blanks and the item. Blocks are five lines each
    // and start after the five heading lines, hence the start and step of the loop.
    auto labels = [&](int from, int to) {
        jobs.clear();
        reports::HistoryPrintout out(printer, reports::HistoryMember::CustomerItemRange, session, "X");
        out.heading();
        reports::printCustomerItems(out, h, from, to);
        out.end();
        std::vector<std::string> found;
        const std::vector<std::string> l = lines();
        for (std::size_t i = 5; i < l.size(); i += 5) found.push_back(l[i].substr(0, 6));
        return found;
    };
    // B comes before E because both read as category 1 and record order decides. A, first in the
    // file, follows them as category 2.
    EXPECT_EQ(labels(1, 3), (std::vector<std::string>{"1A  B ", "1   E ", "2   A "}));  // C cancels out
    EXPECT_EQ(labels(0, 0), (std::vector<std::string>{"    D "}));
    // A range whose start lies above its end selects nothing and is not turned round.
    EXPECT_EQ(labels(3, 1), std::vector<std::string>{});
    // Five of the six records print over the widest range. The missing one is C, whose 4 and -4
    // add up to zero.
    EXPECT_EQ(labels(-32768, 32766).size(), 5u);
}

// Covers what may be typed for a month: the result is the month from 1 to 12, or no value at all.
TEST(CustomerSalesMonth, OnlyAWholeMonthFromOneToTwelveIsTaken) {
    struct Case {
        const char* typed;
        std::optional<int> month;
    };
    // Text after a number is ignored, so "3A" is 3, and "123" is taken as 12 because only its
    // first two characters count. ".5" is a number but not a whole month.
    for (const Case& c : {Case{"1", 1}, Case{"01", 1}, Case{" 4", 4}, Case{"12", 12}, Case{"1.", 1}, Case{"3A", 3},
                          Case{"", std::nullopt}, Case{" ", std::nullopt}, Case{"AB", std::nullopt},
                          Case{"0", std::nullopt}, Case{"00", std::nullopt}, Case{"13", std::nullopt},
                          Case{"99", std::nullopt}, Case{"-1", std::nullopt}, Case{".5", std::nullopt},
                          Case{"123", 12}})
        EXPECT_EQ(reports::typedMonth(c.typed), c.month) << '"' << c.typed << '"';
}

// Each customer stands for one reason to be listed or passed over; only the first and the last are
// listed.
TEST_F(CustomerSales, MonthlyMoneySkipsFreeAndBlankNamesAndCustomersAtZero) {
    customers({"FIRST", "OPEN", "    BLANK START", "CANCELS", "NO HISTORY", "NEGATIVE"});
    historyOf(1, {history("A", "1", 10, 0), history("B", "1", 2.5f, 0)});
    historyOf(2, {history("A", "1", 99, 0)});
    historyOf(3, {history("A", "1", 99, 0)});
    // 5 and -5 leave the customer at zero for the month, which keeps it out of the list although
    // it has records.
    historyOf(4, {history("A", "1", 5, 0), history("B", "1", -5, 0)});
    historyOf(6, {history("A", "1", -12.5f, 0)});
    // Months are counted from 1 here, so 3 picks the amounts that history() stores at index 2.
    const reports::MonthlyMoney m = reports::monthlyCustomerMoney(session, 3);
    ASSERT_EQ(m.customers.size(), 2u);
    EXPECT_EQ(m.customers[0].number, 1);
    // 10 + 2.5 is exact in a float, so it can be compared without a tolerance.
    EXPECT_EQ(m.customers[0].money, 12.5f);
    EXPECT_EQ(m.customers[1].number, 6);
    // The negative customer is listed and subtracted: 12.5 - 12.5 leaves 0.
    EXPECT_EQ(m.total, 0.0f);
    // The row adds up to 160 characters: 5 for the number, 12 blanks, 8 for the name, 39 blanks,
    // 10 for the money and 86 blanks.
    EXPECT_EQ(reports::monthlyMoneyRow(6, m.customers[1].name, m.customers[1].money),
              "00006" + std::string(12, ' ') + "NEGATIVE" + std::string(17 + 22, ' ') + "-000012.50" +
                  std::string(86, ' '));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "custhist" / "5.txt"));  // made empty
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "custhist" / "5.txt"), 0u);
    // The same histories hold nothing for April, so nobody is listed.
    EXPECT_TRUE(reports::monthlyCustomerMoney(session, 4).customers.empty());
}

// No history folder is no empty history: it is named, and not made again.
TEST_F(CustomerSales, AMissingHistoryFolderIsNamedNotReadAsEmpty) {
    // Takes away the folder that the fixture has just made.
    std::filesystem::remove_all(folder.path() / "custhist");
    try {
        reports::readCustomerHistory(session, 7);
        // Reached only if the call above returns, so a missing exception is reported as a failure
        // too.
        ADD_FAILURE() << "read as empty";
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.kind(), core::ErrorKind::FileNotFound);
        EXPECT_EQ(e.message(), "custhist: the customers' item history folder is missing; nothing was printed");
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "custhist"));
}

TEST_F(CustomerSales, TheCountSectionLeavesOutItemsThatSumToZeroAndCategoriesOutsideTheRange) {
    // The one record of the five that should print for categories 1 to 3.
    CustomerItemHistoryRecord drill = history("DRILL-BIT-SET", "1", 0, 0, 4);
    drill.Description = "DRILL BIT SET 12PC";
    CustomerItemHistoryRecord returned = history("RETURNED", "1", 0, 0, 3);
    // March has 3 and June -3, so the year's sum is zero though two months are not. The sum
    // decides.
    returned.SalesCount[5] = -3;  // bought and returned
    // NOCAT reads as 0 and HIGH as 4, both outside 1 to 3. MONEY is inside the range but has no
    // count, and this section looks at counts.
    const reports::CustomerHistory h = {drill, returned, history("NOCAT", "  ", 0, 0, 1), history("HIGH", "4", 0, 0, 1),
                                        history("MONEY", "1", 9, 0, 0)};
    reports::printCountSection(printer, session, reports::kCountTitleAll, "HARBOR", h, 1, 3);
    // The section leaves its document open, so the test ends it before reading the lines.
    printer.endDoc();
    const std::vector<std::string> l = lines();
    // Five heading lines, the drill's line, its rule and the closing rule.
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[1], std::string(reports::kCountTitleAll) + "HARBOR                   AS OF  03-10-2026");
    EXPECT_EQ(l[3].substr(0, 26), "ITEM | DESCRIP.    | JAN  ");
    EXPECT_EQ(l[3].substr(124), "| DEC  | TOT.");
    // The item number is cut to 5 characters and the description to 12. The 4 stands in the March
    // cell and again as the total.
    EXPECT_EQ(l[5], "DRILL|DRILL BIT SE |      |        |4        |         |         |         |         |         |"
                    "         |         |        |      |4");
    EXPECT_EQ(l[6], std::string(137, '-'));
    EXPECT_EQ(l[7], std::string(137, '='));

    // The range 0 to 0 takes the record of no category only.
    jobs.clear();
    reports::printCountSection(printer, session, reports::kCountTitleRange, "HARBOR", h, 0, 0);
    printer.endDoc();
    EXPECT_EQ(lines()[5].substr(0, 20), "NOCAT|NOCAT DESCRI |");
}

TEST_F(CustomerSales, EveryCustomersCountsPassOverFreeSlotsOnly) {
    // Only "OPEN" is passed over. The empty name and the one with leading blanks get their
    // sections, although the monthly money scan leaves out a name that starts with blanks.
    customers({"FIRST", "OPEN", "", "    FOURTH"});
    reports::printAllCustomerCounts(printer, session, 3);
    ASSERT_EQ(jobs.size(), 1u);
    int sections = 0;
    // Adds 1 for each line that holds the section title, so the sum is the number of sections
    // within the single job.
    for (const std::string& l : lines()) sections += l.find("ITEM SALES COUNT HISTORY") != std::string::npos;
    EXPECT_EQ(sections, 3);
}

} // namespace
