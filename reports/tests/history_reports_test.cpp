// The company item and vendor printouts over their files: which records
// print, in which order; the range read from two boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "platform/printer.h"
#include "reports/history_reports.h"

namespace {

namespace fs = std::filesystem;
using reports::HistoryMember;
using testsupport::put;

// Runs the printouts against real files in a temporary folder, under the same fixed date for each
// test. Finished jobs collect in jobs, and blockLabels() expects exactly one, so a test clears
// them between printouts.
class Printouts : public ::testing::Test {
protected:
    Printouts()
        : session(folder.path(), core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 3, 10})) {
        printer.onJob = [this](plat::PrintJob&& j) { jobs.push_back(std::move(j)); };
    }
    // The first 12 characters of each block's first line (after the
    // heading of five lines, a block's first line every five).
    std::vector<std::string> blockLabels() {
        std::vector<std::string> out;
        // More or fewer jobs than one is reported here, and the empty result avoids reading a job
        // that does not exist.
        if (jobs.size() != 1) {
            ADD_FAILURE() << jobs.size() << " jobs";
            return out;
        }
        std::istringstream in(jobs.back().text());
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        // A block is five lines: this year, last year, a rule, the variance and a closing rule.
        // The step of five holds as long as no value is wide enough to carry its row on to another
        // line.
        for (std::size_t i = 5; i < lines.size(); i += 5) out.push_back(lines[i].substr(0, 12));
        return out;
    }
    // Stands before session because members are built in the order of declaration, and the
    // session's constructor already needs the folder's path.
    testsupport::TempFolder folder{"reports-printouts"};
    core::Session session;
    plat::Printer printer;
    std::vector<plat::PrintJob> jobs;
};

// March is the one month set here, so it decides whether the item prints: with 0 the total is zero
// and the item is skipped.
core::ItemRecord item(const char* category, const char* description, float march) {
    core::ItemRecord r;
    r.Category = category;
    r.Description = description;
    r.MonthSales[2] = march;
    return r;
}

TEST_F(Printouts, ItemsPrintCategoryByCategoryInRecordOrderWithinEach) {
    // The category text is read as a number: "01" and " 1" are 1, ".5" and
    // "ab" are no category of a whole number but 0 for "ab".
    put(folder.path() / "Item.dat",
        core::encodeRecord(item("2 ", "B-TWO", 1)) + core::encodeRecord(item("01", "A-ONE", 1)) +
            core::encodeRecord(item(".5", "HALF", 1)) + core::encodeRecord(item(" 1", "C-ONE", 1)) +
            core::encodeRecord(item("ab", "LETTERS", 1)) + core::encodeRecord(item("1 ", "ZERO", 0)) +
            core::encodeRecord(item("3 ", "D-THREE", 1)) + "tail");
    const auto before = testsupport::snapshot(folder.path());
    // Category 1 comes first although a record of category 2 leads the file. Its third record,
    // ZERO, has no sales and is skipped, and category 3 lies outside the range. The four
    // characters after the last record yield no block.
    reports::printCompanyItemHistory(printer, session, HistoryMember::CompanyItems, 1, 2);
    EXPECT_EQ(blockLabels(), (std::vector<std::string>{"01   |A-ONE ", " 1   |C-ONE ", "2    |B-TWO "}));
    EXPECT_EQ(testsupport::snapshot(folder.path()), before);  // a printout writes nothing

    jobs.clear();
    // Of the categories from -5 to 0 just 0 has a record, the one whose text is letters. The .5
    // record stays out, so its category is not rounded to 0.
    reports::printCompanyItemHistory(printer, session, HistoryMember::CompanyItemRange, -5, 0);
    EXPECT_EQ(blockLabels(), (std::vector<std::string>{"ab   |LETTER"}));

    jobs.clear();
    reports::printCompanyItemHistory(printer, session, HistoryMember::CompanyItemRange, 3, 2);
    EXPECT_EQ(blockLabels(), std::vector<std::string>{});  // the heading alone
}

TEST_F(Printouts, VendorsOutsideTheFileAreNotRead) {
    core::VendorRecord v;
    // One amount in November of last year keeps the three records from being skipped as zero.
    // Nothing else is set, so the record number is what tells them apart.
    v.PurchasesLastYear[10] = 45.25f;
    put(folder.path() / "VENDOR.dat", core::encodeRecord(v) + core::encodeRecord(v) + core::encodeRecord(v));
    struct Case {
        int from, to;
        std::vector<std::string> labels;
    };
    // The bounds reach far past the three records on both sides. The largest int as the upper end
    // also shows that the loop ends with the file and does not count on to an overflow.
    for (const Case& c : {Case{1, std::numeric_limits<int>::max(), {" 1   |", " 2   |", " 3   |"}},
                          Case{-32768, 2, {" 1   |", " 2   |"}}, Case{3, 32766, {" 3   |"}}, Case{2, 1, {}},
                          Case{4, 9, {}}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        jobs.clear();
        reports::printVendorPurchases(printer, session, HistoryMember::VendorRange, c.from, c.to);
        std::vector<std::string> got = blockLabels();
        // Six characters reach from the number to its bar and leave out the name, which this test
        // does not set.
        for (std::string& l : got) l = l.substr(0, 6);
        EXPECT_EQ(got, c.labels);
    }
}

TEST_F(Printouts, AMissingFilePrintsTheHeadingAloneAnUnreadableOneNothing) {
    reports::printVendorPurchases(printer, session, HistoryMember::Vendors, 1, 10);
    reports::printCompanyItemHistory(printer, session, HistoryMember::CompanyItems, 1, 10);
    EXPECT_TRUE(testsupport::names(folder.path()).empty());  // no file made
    // Two jobs are expected, one per printout, so blockLabels() cannot be used and the line breaks
    // of the heading are counted instead.
    ASSERT_EQ(jobs.size(), 2u);
    for (const plat::PrintJob& j : jobs) {
        const std::string text = j.text();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    }

    jobs.clear();
    // A folder under the file's name makes the path exist without being readable as a file, which
    // sets this case apart from the missing one.
    fs::create_directories(folder.path() / "VENDOR.dat");
    EXPECT_EQ(testsupport::errorOf([&] { reports::printVendorPurchases(printer, session, HistoryMember::Vendors, 1, 10); })
                  .message(),
              "VENDOR.dat: cannot be read");
    // The failed printout must leave no job open and send none, not even a heading.
    EXPECT_FALSE(printer.jobOpen());
    EXPECT_TRUE(jobs.empty());
}

TEST(TypedRange, EachBoxReadAsANumberToTheEvenNeighbour) {
    struct Case {
        const char* from;
        const char* to;
        std::optional<std::pair<int, int>> range;
    };
    // The two ends have different limits: the first may be 32767, the second at most 32766.
    // Rounding comes before the check, so 32767.5 becomes 32768 and is refused. A first number
    // above the second is accepted as it stands.
    const Case cases[] = {
        {"4", "4", std::pair{4, 4}},
        {" ", " ", std::pair{0, 0}},          // blank boxes read 0
        {"", "abc", std::pair{0, 0}},
        {"2.5", "3.5", std::pair{2, 4}},      // halves to the even neighbour
        {" 1 2", "-3", std::pair{12, -3}},    // blanks anywhere ignored
        {"-32768", "32766", std::pair{-32768, 32766}},
        {"1", "32767", std::nullopt},         // the counter cannot step past the last
        {"1", "40000", std::nullopt},
        {"-32769", "1", std::nullopt},
        {"32767.5", "1", std::nullopt},
        {"1E400", "1", std::nullopt},         // beyond any number
        {"32767", "32766", std::pair{32767, 32766}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " / " + c.to);
        std::optional<reports::TypedRange> r = reports::typedRange(c.from, c.to);
        // Fatal, so that a refused range never reaches the comparison below, where the expected
        // pair is read without a further check.
        ASSERT_EQ(r.has_value(), c.range.has_value());
        if (r) {
            EXPECT_EQ(std::pair(static_cast<int>(r->from), static_cast<int>(r->to)), *c.range);
        }
    }
}

} // namespace
