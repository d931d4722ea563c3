// The item sales ranking: an item's money, which records rank and in
// which order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/recordcodec.h"
#include "core/records.h"
#include "core/recordscan.h"
#include "core/clock.h"
#include "core/session.h"
#include "platform/printer.h"
#include "core/tests/test_support.h"
#include "reports/item_ranking.h"

namespace {

// Pins the item sales ranking at three levels: the money of one record, the order of records over
// a small file, and the printed lines. The helper puts one text in both number and description and
// fills the first month alone, so an item's money is simply price times january. The ranking and
// print tests encode such records into Item.dat in a temporary folder, where a record's place in
// the file, counted from 1, is the number the ranking gives back.
core::ItemRecord item(const char* number, const char* category, float price, float january) {
    core::ItemRecord r;
    r.ItemNumber = number;
    r.Description = number;
    r.Category = category;
    r.Price1 = price;
    r.MonthSales[0] = january;
    return r;
}

TEST(ItemRanking, MoneyIsPriceTimesThisYearsMonthsInSinglePrecision) {
    core::ItemRecord r;
    r.Price1 = 12.5f;
    r.MonthSales[2] = 2;
    r.MonthSales[10] = 1;
    r.LastYearMonthSales[0] = 100;  // last year takes no part
    // 2 and 1 pieces at 12.5 give 25 + 12.5; last year's 100 would have added 1250.
    EXPECT_EQ(reports::itemSalesMoney(r), 37.5f);
    // Each product is a Single before it is added: 0.1 times 3, twelve times.
    r = {};
    r.Price1 = 0.1f;
    for (float& m : r.MonthSales) m = 3;
    float expected = 0;
    // 3.0 makes the product a double, and the inner cast rounds it before the sum. EXPECT_EQ is
    // exact, so rounding at another step could show up as a different last bit.
    for (int i = 0; i < 12; ++i) expected = static_cast<float>(expected + static_cast<float>(0.1f * 3.0));
    EXPECT_EQ(reports::itemSalesMoney(r), expected);
}

TEST(ItemRanking, EqualMoneyKeepsCategoryThenRecordOrder) {
    testsupport::TempFolder folder{"item-ranking"};
    const std::vector<core::ItemRecord> items = {
        item("A", "2", 10, 1),     // 1: 10, category 2
        item("B", "1", 5, 2),      // 2: 10, category 1
        item("C", "01", 20, 1),    // 3: 20, category 1 read from "01"
        item("D", " 2", 10, 1),    // 4: 10, category 2 read from " 2"
        item("E", "1A", 1, -3),    // 5: -3, category 1 read from "1A"
        item("F", "2", 0, 9),      // 6: money 0
        item("OPEN", "1", 1, 50),  // 7: item number OPEN
        item("G", "A1", 1, 50),    // 8: category 0
        item("H", ".5", 1, 50),    // 9: no whole category
    };
    std::string bytes;
    for (const core::ItemRecord& r : items) bytes += core::encodeRecord(r);
    testsupport::put(folder.path() / "Item.dat", bytes);
    const core::RecordImage image(folder.path() / "Item.dat", core::ItemRecord::length);

    auto ranks = [&](int from, int to) {
        std::vector<int> out;
        for (const reports::RankedItem& r : reports::rankItems(image, from, to)) out.push_back(r.record);
        return out;
    };
    // Record 3 leads with 20. Records 2, 1 and 4 tie at 10: 2 comes first for its category 1, then
    // 1 and 4 as they stand in the file. Record 5 is last with -3, as negative money still ranks,
    // while 6 and 7 drop out.
    EXPECT_EQ(ranks(1, 2), (std::vector<int>{3, 2, 1, 4, 5}));
    EXPECT_EQ(ranks(2, 2), (std::vector<int>{1, 4}));
    EXPECT_EQ(ranks(0, 0), (std::vector<int>{8}));
    // A range that starts above its end ranks nothing; the two ends are not swapped.
    EXPECT_EQ(ranks(2, 1), std::vector<int>{});
}

TEST(ItemRanking, AFiveDigitRecordNumberCarriesTheRestOfItsLineOn) {
    testsupport::TempFolder folder{"item-ranking-wide"};
    const core::Session s(folder.path(), core::Edition::Usa,
                          std::make_shared<core::FixedClock>(core::Date{2026, 3, 10}));
    std::string bytes;
    for (int n = 1; n <= 10000; ++n) {
        // Two records of the 10000 have a price: record 12 makes 2 * 5 = 10 and ranks first,
        // record 10000 makes 2 * 1 = 2. The rest have money 0 and stay off the page.
        const bool sold = n == 12 || n == 10000;
        bytes += core::encodeRecord(item(n == 12 ? "KB-12" : "KB-10000", "3", sold ? 2 : 0, n == 12 ? 5 : 1));
    }
    testsupport::put(folder.path() / "Item.dat", bytes);
    plat::Printer pr;
    std::string text;
    pr.onJob = [&text](plat::PrintJob&& j) { text = j.text(); };
    reports::printItemSalesRanking(pr, s, 3, 3);
    EXPECT_NE(text.find("\n       12    1      KB-12            KB-12           | 10.00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n       10000\n             2      KB-10000         KB-10000        | 2.00\n"),
              std::string::npos)
        << text;
}

} // namespace
