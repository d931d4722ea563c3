// The sales-history closes: the members each close writes and nothing
// else, the bytes after the last whole record, the yearly close over the
// item file, every customer number's history file and the vendor file in
// one step, its failures leaving every file as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "reports/history_close.h"

namespace {

namespace fs = std::filesystem;
using reports::SalesClose;
using testsupport::bytesOf;
using testsupport::put;
using testsupport::snapshot;

// Twelve different values in a row, so counting(100) is 100 to 111. A month moved to the wrong
// place, or taken from the wrong array, then shows up in a comparison.
core::MonthSingles counting(float from) {
    core::MonthSingles m;
    for (std::size_t i = 0; i < 12; ++i) m[i] = from + static_cast<float>(i);
    return m;
}

// An item with every member set, none of them 0.
core::ItemRecord fullItem() {
    core::ItemRecord r;
    r.ItemNumber = "DRILL-BIT-SET";
    r.Description = "DRILL BIT SET 12PC";
    r.Category = "1";
    r.Cost = "12.50";
    r.SKU = "SK1";
    // Differs from the 60 of BeginInventory below, so the monthly close has a visible change to
    // make.
    r.OnHand = "    40";
    r.Reorder = "5";
    r.Weight = "1.2";
    // Gives the nine price levels different values, 11 to 19.
    for (int level = 1; level <= 9; ++level) r.price(level) = 10.0f + static_cast<float>(level);
    r.BeginInventory = 60;
    r.Receipts = 12;
    r.WriteOffs = 2;
    r.TransfersOut = 1;
    r.TransfersIn = 4;
    r.SoldDay = 2;
    r.SoldWeek = 5;
    r.SoldMonth = 27;
    r.SoldYear = 78;
    r.MonthSales = counting(1);
    r.LastYearMonthSales = counting(100);
    r.Reserved = 7;
    return r;
}

// Compares whole records, so a member that a close should leave alone is checked as strictly as
// one it should change.
TEST(SalesCloses, EachCloseWritesItsMembersAndKeepsEveryOther) {
    // Pairs a close with the change expected of it. The change is a plain function pointer, which
    // works because the lambdas below capture nothing.
    struct Case {
        SalesClose close;
        void (*change)(core::ItemRecord&);
    };
    const Case cases[] = {
        {SalesClose::Daily, [](core::ItemRecord& r) { r.SoldDay = 0; }},
        {SalesClose::Weekly, [](core::ItemRecord& r) { r.SoldWeek = 0; }},
        {SalesClose::Monthly,
         [](core::ItemRecord& r) {
             r.SoldMonth = 0;
             r.BeginInventory = 40;  // the on-hand text read; the text itself kept
             r.Receipts = r.WriteOffs = r.TransfersOut = r.TransfersIn = 0;
         }},
        {SalesClose::Yearly,
         [](core::ItemRecord& r) {
             // The values MonthSales had before the close, 1 to 12, replace the 100 to 111 held
             // here. The copy has to be made before the months are zeroed.
             r.LastYearMonthSales = counting(1);
             r.MonthSales = {};
             r.SoldYear = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.close));
        // Both start from the same full item; one goes through the close, the other through the
        // expected change.
        core::ItemRecord got = fullItem(), want = fullItem();
        reports::closeItem(got, c.close);
        c.change(want);
        EXPECT_EQ(got, want);
        // A second close in a row changes nothing more, but for the yearly
        // close, which rolls the months it zeroed.
        core::ItemRecord again = got;
        reports::closeItem(again, c.close);
        // Running the yearly close twice is not harmless: the second run copies the zeroed months
        // over last year's figures, and the sales moved by the first are lost.
        if (c.close == SalesClose::Yearly) {
            EXPECT_EQ(again.LastYearMonthSales, core::MonthSingles{});
        } else {
            EXPECT_EQ(again, got);
        }
    }

    // Only the money rolls over in a history record. Both count arrays keep their values, which is
    // why they are filled here.
    core::CustomerItemHistoryRecord h;
    h.ItemNumber = "DRILL-BIT-SET";
    h.SalesCount = counting(1);
    h.SalesCountSpare = counting(50);
    h.SalesMoney = counting(10);
    h.SalesMoneyLastYear = counting(200);
    core::CustomerItemHistoryRecord wantHistory = h;
    wantHistory.SalesMoneyLastYear = counting(10);
    wantHistory.SalesMoney = {};
    reports::rollHistory(h);
    EXPECT_EQ(h, wantHistory);

    // Purchases roll like the money of a history: this year's values move to last year and this
    // year starts again at zero.
    core::VendorRecord v;
    v.Name = "HARBOR FREIGHT";
    v.PurchasesThisYear = counting(0.25f);
    v.PurchasesLastYear = counting(90);
    core::VendorRecord wantVendor = v;
    wantVendor.PurchasesLastYear = counting(0.25f);
    wantVendor.PurchasesThisYear = {};
    reports::rollVendor(v);
    EXPECT_EQ(v, wantVendor);
}

// The on-hand text becomes the next month's beginning inventory, so how it is read decides that
// figure.
TEST(SalesCloses, TheMonthlyCloseReadsTheOnHandTextAsANumber) {
    struct Case {
        const char* onHand;
        float begin;
    };
    // Blanks inside a number are passed over (" 1 2  " is 12), and reading stops at the first
    // character that does not belong (7 from "7 x"). A text without a number gives 0, and D marks
    // an exponent like E, so "1D3" is 1000.
    for (const Case& c : {Case{"    40", 40}, Case{"      ", 0}, Case{"-3    ", -3}, Case{"7 x   ", 7},
                          Case{"abc   ", 0}, Case{" 1 2  ", 12}, Case{"  45.5", 45.5f}, Case{"1D3", 1000}}) {
        core::ItemRecord r;
        r.OnHand = c.onHand;
        reports::closeItem(r, SalesClose::Monthly);
        EXPECT_EQ(r.BeginInventory, c.begin) << "[" << c.onHand << "]";
        // The close reads the text but does not rewrite it in a tidier form.
        EXPECT_EQ(r.OnHand, c.onHand);
    }
    core::ItemRecord tooBig;
    // A Single ends near 3.4E38, so this reads as a number and still cannot be stored. The close
    // reports an overflow and does not store a false beginning inventory.
    tooBig.OnHand = "1E39";  // beyond a Single
    EXPECT_EQ(testsupport::errorOf([&] { reports::closeItem(tooBig, SalesClose::Monthly); }).kind(),
              core::ErrorKind::Overflow);
}

// Covers files whose length is no multiple of the record length: whole records are closed, and
// what follows them is copied byte for byte.
TEST(SalesCloses, EachPassKeepsTheBytesAfterTheLastWholeRecord) {
    core::ItemRecord item = fullItem();
    // Shorter than an item record, so it cannot be taken for one.
    core::Bytes tail(100, 'x');
    core::ItemRecord closed = item;
    reports::closeItem(closed, SalesClose::Daily);
    EXPECT_EQ(reports::closedItemFile("Item.dat", core::encodeRecord(item) + core::encodeRecord(item) + tail, SalesClose::Daily),
              core::encodeRecord(closed) + core::encodeRecord(closed) + tail);
    // A file without a single whole record comes back as it was.
    EXPECT_EQ(reports::closedItemFile("Item.dat", tail, SalesClose::Yearly), tail);

    core::CustomerItemHistoryRecord h;
    h.SalesMoney[0] = 60;
    core::CustomerItemHistoryRecord rolled = h;
    reports::rollHistory(rolled);
    // Too short for a history record, and all zeros, so this part must survive by its length and
    // not by what it holds.
    const core::Bytes part(238, '\0');
    EXPECT_EQ(reports::rolledHistoryFile("custhist/1.txt", core::encodeRecord(h) + part), core::encodeRecord(rolled) + part);

    core::VendorRecord v;
    v.PurchasesThisYear[2] = 125.75f;
    core::VendorRecord rolledVendor = v;
    reports::rollVendor(rolledVendor);
    // A single byte is enough to count as a tail.
    EXPECT_EQ(reports::rolledVendorFile("VENDOR.dat", core::encodeRecord(v) + "z"), core::encodeRecord(rolledVendor) + "z");
}

// A data folder of three items, three customers of whom only the first
// has a history file, and two vendors.
class YearlyClose : public ::testing::Test {
protected:
    YearlyClose() : session(folder.path(), core::Edition::Usa) {
        core::ItemRecord a = fullItem(), open;
        open.ItemNumber = open.Description = "OPEN";
        // The slot marked OPEN lies between two full items, so the close has to get past it to
        // reach the last one.
        put(root() / "Item.dat", core::encodeRecord(a) + core::encodeRecord(open) + core::encodeRecord(a));
        core::CustomerRecord c;
        c.Name = "HARBOR SUPPLY";
        // The middle customer is a default record, a free slot that still counts as number 2.
        put(root() / "Customer.dat", core::encodeRecord(c) + core::encodeRecord(core::CustomerRecord{}) + core::encodeRecord(c));
        history.ItemNumber = "DRILL-BIT-SET";
        history.SalesCount[1] = 2;
        // This year's money is in the second month and last year's in the tenth. After a roll the
        // 40 stands under last year and the 12 is gone.
        history.SalesMoney[1] = 40;
        history.SalesMoneyLastYear[9] = 12;
        put(root() / "custhist" / "1.txt", core::encodeRecord(history) + core::encodeRecord(history));
        vendor.Name = "HARBOR FREIGHT";
        vendor.PurchasesThisYear[2] = 125.75f;
        vendor.PurchasesLastYear[5] = 60;
        // A full vendor followed by an empty one, which rolling leaves as it is.
        put(root() / "VENDOR.dat", core::encodeRecord(vendor) + core::encodeRecord(core::VendorRecord{}));
    }
    const fs::path& root() const { return folder.path(); }

    // Comes before session because the session's constructor uses its path.
    testsupport::TempFolder folder{"reports-close"};
    core::Session session;
    core::CustomerItemHistoryRecord history;
    core::VendorRecord vendor;
};

// Runs the close on real files and compares them with what the functions tested above give for the
// old bytes, so this checks the reading, naming and writing of files.
TEST_F(YearlyClose, RollsEveryFileAndMakesTheMissingHistoryFilesEmpty) {
    // Copies of the old contents, kept because the close writes over the files in place.
    const std::string customers = bytesOf(root() / "Customer.dat");
    const std::string items = bytesOf(root() / "Item.dat");
    reports::runSalesClose(session, SalesClose::Yearly);

    EXPECT_EQ(bytesOf(root() / "Item.dat"), reports::closedItemFile("Item.dat", items, SalesClose::Yearly));
    core::CustomerItemHistoryRecord h = history;
    reports::rollHistory(h);
    EXPECT_EQ(bytesOf(root() / "custhist" / "1.txt"), core::encodeRecord(h) + core::encodeRecord(h));
    // Every customer number has its file, the free slot's included.
    for (const char* n : {"2.txt", "3.txt"}) {
        EXPECT_TRUE(fs::is_regular_file(root() / "custhist" / n)) << n;
        EXPECT_EQ(fs::file_size(root() / "custhist" / n), 0u) << n;
    }
    core::VendorRecord v = vendor;
    reports::rollVendor(v);
    EXPECT_EQ(bytesOf(root() / "VENDOR.dat"), core::encodeRecord(v) + core::encodeRecord(core::VendorRecord{}));
    // The customer file is used for its number of records only and must not change.
    EXPECT_EQ(bytesOf(root() / "Customer.dat"), customers);
    // Once the step has finished no journal may be left behind in the data folder.
    EXPECT_FALSE(fs::exists(root() / core::kJournalFileName));
}

TEST_F(YearlyClose, AFailingWriteLeavesEveryFileAsItWasWhicheverWriteFails) {
    // The writes of the step, counted on a copy of the folder.
    std::vector<std::string> writes;
    {
        // A copy is used because this run really closes the year, and the fixture's own folder
        // must still be open for the failures below.
        testsupport::TempFolder copy{"reports-close-count"};
        fs::copy(root(), copy.path(), fs::copy_options::recursive);
        // Notes the name of each file about to be written and lets the write go ahead.
        core::setBeforeWriteHook([&](const fs::path& p) { writes.push_back(p.filename().string()); });
        reports::runSalesClose(core::Session(copy.path(), core::Edition::Usa), SalesClose::Yearly);
        // Cleared here so that the counting does not go on during the runs below.
        core::setBeforeWriteHook(nullptr);
    }
    // In order: the item file, the history files in customer order, the vendor file.
    ASSERT_EQ(writes, (std::vector<std::string>{"Item.dat", "1.txt", "2.txt", "3.txt", "VENDOR.dat"}));

    // One snapshot serves all the runs, since each must leave the folder exactly like this.
    const auto before = snapshot(root());
    for (std::size_t k = 1; k <= writes.size(); ++k) {
        SCOPED_TRACE("write " + std::to_string(k));
        // The counter lives in the lambda, so each round starts again at 0 and only the k-th write
        // fails. With k = 4 the writes of Item.dat, 1.txt and 2.txt are let through and 3.txt
        // fails.
        core::setBeforeWriteHook([k, n = std::size_t{0}](const fs::path& p) mutable {
            if (++n == k) throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "cannot be written");
        });
        core::RuntimeError e = testsupport::errorOf([&] { reports::runSalesClose(session, SalesClose::Yearly); });
        // Removed before the checks, so that a failed check cannot leave a throwing hook in place.
        core::setBeforeWriteHook(nullptr);
        // The message must name the file whose write failed, the k-th in the list.
        EXPECT_EQ(e.message(), writes[k - 1] + ": cannot be written");
        // Files that came before the failing one must hold their old bytes again. This also gives
        // the next round the same starting data.
        EXPECT_EQ(snapshot(root()), before);
    }
}

TEST_F(YearlyClose, AFileThatCannotBeReadIsNamedAndNothingChanges) {
    // A folder with the name of a history file stands in for a file that cannot be read.
    fs::create_directories(root() / "custhist" / "2.txt");
    const auto before = snapshot(root());
    // The message gives the path from the data folder down, so the user can tell which customer's
    // file is meant.
    EXPECT_EQ(testsupport::errorOf([&] { reports::runSalesClose(session, SalesClose::Yearly); }).message(),
              "custhist/2.txt: cannot be read");
    EXPECT_EQ(snapshot(root()), before);

    fs::remove_all(root() / "custhist");
    // A plain file now has the history folder's name, so no history file can be reached below it.
    put(root() / "custhist", "not a folder");
    // A new snapshot is needed because the test itself has just changed the folder.
    const auto withFile = snapshot(root());
    EXPECT_EQ(testsupport::errorOf([&] { reports::runSalesClose(session, SalesClose::Yearly); }).message(),
              "custhist: cannot be read");
    EXPECT_EQ(snapshot(root()), withFile);
}

// Tells what is missing from what is unreadable: the test before stops on an unreadable file,
// while here the close goes on and creates what is not there.
TEST_F(YearlyClose, AMissingHistoryFolderIsMadeAndMissingMasterFilesEmpty) {
    fs::remove_all(root() / "custhist");
    fs::remove(root() / "VENDOR.dat");
    reports::runSalesClose(session, SalesClose::Yearly);
    // The first customer's file is included, since its history went with the folder.
    for (const char* n : {"1.txt", "2.txt", "3.txt"}) EXPECT_EQ(bytesOf(root() / "custhist" / n), "") << n;
    EXPECT_TRUE(fs::is_regular_file(root() / "VENDOR.dat"));
    EXPECT_EQ(fs::file_size(root() / "VENDOR.dat"), 0u);

    // An empty folder: the closes make the item (and the yearly close the
    // customer and vendor) files empty, and no history folder.
    testsupport::TempFolder empty{"reports-close-empty"};
    core::Session s(empty.path(), core::Edition::Usa);
    // The daily close touches the item file alone, so no customer or vendor file appears yet.
    reports::runSalesClose(s, SalesClose::Daily);
    EXPECT_EQ(testsupport::names(empty.path()), (std::vector<std::string>{"Item.dat"}));
    reports::runSalesClose(s, SalesClose::Yearly);
    // An empty customer file means no customer numbers, hence no history files and no folder for
    // them.
    EXPECT_EQ(testsupport::names(empty.path()), (std::vector<std::string>{"Customer.dat", "Item.dat", "VENDOR.dat"}));
}

TEST_F(YearlyClose, HistoryFilesAreNamedByEveryDigitOfTheCustomerNumber) {
    // 12345 customers; the history of the last is "12345.txt", not "2345.txt".
    put(root() / "Customer.dat", std::string(12345 * core::CustomerRecord::length, ' '));
    put(root() / "custhist" / "12345.txt", core::encodeRecord(history));
    // This is where the last customer's figures would go if the number were cut to its last four
    // digits. It is also customer 2345's own file, so it is read and stays empty.
    put(root() / "custhist" / "2345.txt", "");
    reports::runSalesClose(session, SalesClose::Yearly);
    core::CustomerItemHistoryRecord h = history;
    reports::rollHistory(h);
    EXPECT_EQ(bytesOf(root() / "custhist" / "12345.txt"), core::encodeRecord(h));
    EXPECT_EQ(bytesOf(root() / "custhist" / "2345.txt"), "");
    // Files are made for every number up to the count of customer records and for none above it.
    EXPECT_TRUE(fs::exists(root() / "custhist" / "12344.txt"));
    EXPECT_FALSE(fs::exists(root() / "custhist" / "12346.txt"));
}

// Both editions' files lie in one folder with the same contents, so a close that opened the wrong
// one would change bytes that are checked at the end.
TEST(WorldYearlyClose, ClosesTheWorldFilesAndLeavesTheUsaOnes) {
    testsupport::TempFolder folder{"reports-close-world"};
    const fs::path root = folder.path();
    core::ItemRecord item = fullItem();
    core::CustomerItemHistoryRecord h;
    h.SalesMoney[0] = 60;
    core::VendorRecord v;
    v.PurchasesThisYear[0] = 5;
    for (const char* name : {"Item.dat", "ItemI01.dat"}) put(root / name, core::encodeRecord(item));
    put(root / "CustomerI01.dat", std::string(2 * core::WorldCustomerRecord::length, ' '));  // two World customers
    // Three customers here against two in the World file, so the history files made show which
    // customer file was counted.
    put(root / "Customer.dat", std::string(3 * core::CustomerRecord::length, ' '));
    for (const char* folderName : {"custhist", "custhistI01"}) put(root / folderName / "1.txt", core::encodeRecord(h));
    for (const char* name : {"VENDOR.dat", "VENDORI01.dat"}) put(root / name, core::encodeRecord(v));
    // The bytes of the USA files before the close, to be found unchanged after it.
    const std::string usaItems = bytesOf(root / "Item.dat"), usaHistory = bytesOf(root / "custhist" / "1.txt"),
                      usaVendors = bytesOf(root / "VENDOR.dat");

    reports::runSalesClose(core::Session(root, core::Edition::World), SalesClose::Yearly);

    EXPECT_EQ(bytesOf(root / "ItemI01.dat"), reports::closedItemFile("Item.dat", core::encodeRecord(item), SalesClose::Yearly));
    EXPECT_EQ(bytesOf(root / "custhistI01" / "1.txt"), reports::rolledHistoryFile("custhist/1.txt", core::encodeRecord(h)));
    // Number 2 gets a file and number 3 does not, which matches the World count of two.
    EXPECT_TRUE(fs::exists(root / "custhistI01" / "2.txt"));
    EXPECT_FALSE(fs::exists(root / "custhistI01" / "3.txt"));
    EXPECT_EQ(bytesOf(root / "VENDORI01.dat"), reports::rolledVendorFile("VENDOR.dat", core::encodeRecord(v)));
    EXPECT_EQ(bytesOf(root / "Item.dat"), usaItems);
    EXPECT_EQ(bytesOf(root / "custhist" / "1.txt"), usaHistory);
    // The USA customer file has a second customer, but the World close makes no history for it.
    EXPECT_FALSE(fs::exists(root / "custhist" / "2.txt"));
    EXPECT_EQ(bytesOf(root / "VENDOR.dat"), usaVendors);
}

} // namespace
