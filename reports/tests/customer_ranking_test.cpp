// The customer rankings' engine: which history records count, the totals
// and their order, and the history files it leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/recordcodec.h"
#include "core/records.h"
#include "core/session.h"
#include "core/write_step.h"
#include "core/files.h"
#include "core/tests/test_support.h"
#include "platform/printer.h"
#include "reports/customer_ranking.h"

namespace {

namespace fs = std::filesystem;
using reports::RankingMeasure;

// Puts both amounts in the first month, so a record's total is simply the figure passed in.
core::CustomerItemHistoryRecord history(const char* category, const char* description, float money, float count = 0) {
    core::CustomerItemHistoryRecord r;
    r.Category = category;
    r.Description = description;
    r.SalesMoney[0] = money;
    r.SalesCount[0] = count;
    return r;
}

// Checks the reading of the category text and the range test side by side, so a wrong result shows
// which of the two failed.
TEST(CustomerRanking, CategoryRangeCountsWholeReadingsOfTheCategoryText) {
    struct Case {
        const char* category;
        double reads;
        bool inOneToThree;
    };
    for (const Case& c : {Case{"1 ", 1, true}, Case{" 1", 1, true}, Case{"01", 1, true}, Case{"1A", 1, true},
                          Case{"A1", 0, false}, Case{"  ", 0, false}, Case{"3", 3, true}, Case{"4", 4, false},
                          Case{".5", 0.5, false}, Case{"-1", -1, false}}) {
        const core::CustomerItemHistoryRecord h = history(c.category, "X", 1);
        // Exact comparison is sound here, as 0.5 and small whole numbers have exact double values.
        EXPECT_EQ(reports::historyCategory(h), c.reads) << c.category;
        EXPECT_EQ(reports::categoryRanking(RankingMeasure::Money, 1, 3).counts(h), c.inOneToThree) << c.category;
    }
    // -1 to 1 takes the blank and non-numeric categories (read 0); 3 to 1 none.
    EXPECT_TRUE(reports::categoryRanking(RankingMeasure::Count, -1, 1).counts(history("  ", "X", 1)));
    EXPECT_TRUE(reports::categoryRanking(RankingMeasure::Count, -1, 1).counts(history("A1", "X", 1)));
    EXPECT_FALSE(reports::categoryRanking(RankingMeasure::Count, 3, 1).counts(history("2", "X", 1)));
    // The bounds of the range are part of the heading, so each range prints its own title.
    EXPECT_EQ(reports::categoryRanking(RankingMeasure::Money, 1, 5).heading,
              "  PRINT-OUT OF CUSTOMER ITEM SALES DOLLAR RANKING FOR CATS 1 TO 5 ");
}

// Gives each test a data folder of its own with an empty history folder, a fixed date and a
// printer whose jobs are kept in memory.
class Ranking : public ::testing::Test {
protected:
    Ranking()
        : session(folder.path(), core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 3, 10})) {
        // Finished jobs are moved into jobs, where a test can count them and read their text.
        printer.onJob = [this](plat::PrintJob&& j) { jobs.push_back(std::move(j)); };
        fs::create_directories(folder.path() / "custhist");
    }
    // A name's place in the list is its customer number, counted from 1. "OPEN" takes a number
    // too, so the names after it keep theirs.
    void customers(const std::vector<const char*>& names) {
        std::string bytes;
        for (const char* n : names) {
            core::CustomerRecord c;
            c.Name = n;
            bytes += core::encodeRecord(c);
        }
        testsupport::put(folder.path() / "Customer.dat", bytes);
    }
    // Replaces the whole history file of customer n, named by the number: 4 goes to
    // custhist/4.txt.
    void historyOf(int n, const std::vector<core::CustomerItemHistoryRecord>& records) {
        std::string bytes;
        for (const auto& r : records) bytes += core::encodeRecord(r);
        testsupport::put(folder.path() / "custhist" / (std::to_string(n) + ".txt"), bytes);
    }
    // Declared before session, because members are built in this order and the session is given
    // the folder's path.
    testsupport::TempFolder folder{"customer-ranking"};
    core::Session session;
    plat::Printer printer;
    std::vector<plat::PrintJob> jobs;
};

TEST_F(Ranking, EqualTotalsKeepCustomerOrderZeroTotalsAndOpenSlotsLeftOut) {
    customers({"ONE", "TWO", "OPEN", "FOUR", "FIVE", "SIX"});
    historyOf(1, {history("2", "LAMP", 10, 1), history("7", "LAMP", 5, 1)});  // 15 over two categories
    historyOf(2, {history("2", "LAMP", 15, 2)});
    // Large enough to head every ranking if the free slot were read.
    historyOf(3, {history("2", "LAMP", 99, 9)});
    // The OTHER record must stay out of the item rankings but count in the category ranking, where
    // -3 + 500 gives 497.
    historyOf(4, {history("2", "LAMP", -3, -1), history("2", "OTHER", 500, 5)});
    // 8 and -8 add up to 0, so customer 5 has records for the item and still no place in the
    // ranking.
    historyOf(5, {history("2", "LAMP", 8, 1), history("2", "LAMP", -8, -1)});
    // Customer 6 has no history file.
    core::ItemRecord lamp;
    // Only the description is set, on the item as in the histories, so it is what ties them
    // together here.
    lamp.Description = "LAMP";
    auto order = [&](const reports::RankingReport& r) {
        std::vector<std::pair<int, double>> out;
        for (const reports::RankingEntry& e : reports::rankCustomers(session, r)) out.emplace_back(e.customer, e.total);
        return out;
    };
    using V = std::vector<std::pair<int, double>>;
    // Customers 1 and 2 tie at 15 and stay in number order. Customer 4 shows that a negative total
    // is ranked, last, and that only a zero drops out.
    EXPECT_EQ(order(reports::itemRanking(RankingMeasure::Money, lamp)), (V{{1, 15}, {2, 15}, {4, -3}}));
    EXPECT_EQ(order(reports::itemRanking(RankingMeasure::Count, lamp)), (V{{1, 2}, {2, 2}, {4, -1}}));
    // Customer 1 falls to 10, since the 5 in category 7 lies outside the range 2 to 2.
    EXPECT_EQ(order(reports::categoryRanking(RankingMeasure::Money, 2, 2)), (V{{4, 497}, {2, 15}, {1, 10}}));
    EXPECT_EQ(fs::file_size(folder.path() / "custhist" / "6.txt"), 0u);  // a missing history is made empty
}

TEST_F(Ranking, PrintedRankingMakesMissingHistoriesAndWritesNothingElse) {
    customers({"ONE", "OPEN", "THREE"});
    historyOf(1, {history("1", "LAMP", 0.25f, 7)});
    // Taken after the set-up, so any later difference comes from the printing.
    const auto before = testsupport::snapshot(folder.path());
    core::ItemRecord lamp;
    lamp.Description = "LAMP";
    reports::printCustomerRanking(printer, session, reports::itemRanking(RankingMeasure::Money, lamp));
    ASSERT_EQ(jobs.size(), 1u);
    // 0.25 prints without a leading zero.
    EXPECT_NE(jobs[0].text().find("       1    ONE                      | .25        |  1"), std::string::npos)
        << jobs[0].text();
    EXPECT_TRUE(fs::exists(folder.path() / "custhist" / "3.txt"));
    EXPECT_EQ(fs::file_size(folder.path() / "custhist" / "3.txt"), 0u);
    EXPECT_FALSE(fs::exists(folder.path() / "custhist" / "2.txt"));  // an OPEN slot is not read
    // With the one new file taken away the folder must equal the snapshot, which shows that
    // nothing else changed. It also makes the next run try to create the file again, and so meet
    // the failing write.
    fs::remove(folder.path() / "custhist" / "3.txt");
    EXPECT_EQ(testsupport::snapshot(folder.path()), before);

    // A history folder that cannot take the file: the ranking prints, and
    // nothing is made or said.
    core::setBeforeWriteHook([](const fs::path& p) { throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "disk full"); });
    // Leaves only the second run's job to be counted.
    jobs.clear();
    EXPECT_NO_THROW(reports::printCustomerRanking(printer, session, reports::itemRanking(RankingMeasure::Count, lamp)));
    // The hook outlasts the call it was set for, so it is cleared before later code writes files.
    core::setBeforeWriteHook(nullptr);
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_EQ(testsupport::snapshot(folder.path()), before);
}

} // namespace
