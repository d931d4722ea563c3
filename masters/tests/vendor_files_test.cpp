// The vendor file, its OPEN slots and the two per-vendor files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "core/vendor_open_items.h"
#include "core/tests/test_support.h"
#include "masters/vendor_files.h"

namespace fs = std::filesystem;

namespace {

// Tests run against a real data folder made afresh for each test, so sizes and bytes can be
// checked on disk beside what the functions return.
class VendorFiles : public ::testing::Test {
protected:
    // The session is opened for the USA edition, which is why the tests can spell out
    // "VENDOR.dat", "vendors" and "vendwks".
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }

    // Fills five of the ten texts; Address2, Phone, Fax, Terms and Notes stay empty unless a test
    // sets them.
    static masters::VendorTexts vendor(const std::string& name, const std::string& alpha = "A") {
        masters::VendorTexts t;
        t.Name = name;
        t.Address = "1 DOCK RD";
        t.CityStateZip = "GARY IN 46401";
        t.CompanyNumber = "1";
        t.AlphaCode = alpha;
        return t;
    }

    testsupport::TempFolder folder{"vend-files"};  // goes last, after the session
    // Initialised from the folder, so it must stay declared after it: members are initialised in
    // order of declaration.
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
};

TEST_F(VendorFiles, AddStartsAmountsAtZeroAndMakesBothFiles) {
    EXPECT_EQ(masters::appendVendor(*session, vendor("ACME SUPPLY")), 1);
    auto r = masters::readVendor(*session, 1);
    // Amounts that are not zero in vendor 1 give the later checks their force: vendor 2 must not
    // take them over, and a change of vendor 1's texts must not lose them.
    r.PurchasesThisYear[3] = 250;
    r.PurchasesLastYear[11] = 75;
    masters::writeVendor(*session, 1, r);
    EXPECT_EQ(masters::appendVendor(*session, vendor("BOLT WORKS", "B")), 2);
    EXPECT_EQ(masters::readVendor(*session, 2).PurchasesThisYear, core::MonthSingles{});
    // Two records of 272 bytes make 544, so the second add wrote one whole record right behind the
    // first.
    EXPECT_EQ(fs::file_size(root / "VENDOR.dat"), 2u * 272);
    // file_size throws for a missing file, so a size of 0 also shows that the file was made.
    EXPECT_EQ(fs::file_size(root / "vendors/2.ven"), 0u);
    EXPECT_EQ(fs::file_size(root / "vendwks/2.txt"), 0u);

    // Change replaces the ten texts and keeps the amounts.
    auto t = vendor("ACME SUPPLY CO", "C");
    t.Notes = "NET 30";
    masters::changeVendor(*session, 1, t);
    auto c = masters::readVendor(*session, 1);
    EXPECT_EQ(c.Name, "ACME SUPPLY CO");
    EXPECT_EQ(c.Notes, "NET 30");
    EXPECT_EQ(c.PurchasesThisYear[3], 250);
    EXPECT_EQ(c.PurchasesLastYear[11], 75);
    // Unlike writeVendor, which throws for a number outside the file, changeVendor returns
    // quietly. The count of 2 shows that the file was not stretched to reach record 7.
    masters::changeVendor(*session, 7, t);  // no such vendor: nothing written
    EXPECT_EQ(masters::vendorCount(*session), 2);
}

TEST_F(VendorFiles, DeleteLeavesTheOpenSlotAndEmptiesBothFiles) {
    // All five take the default alpha code "A", so a later search for "O" can match only the
    // deleted slot.
    for (const char* n : {"ONE", "TWO", "THREE", "FOUR", "FIVE"}) masters::appendVendor(*session, vendor(n));
    auto r = masters::readVendor(*session, 3);
    r.PurchasesThisYear[0] = 10;
    masters::writeVendor(*session, 3, r);
    core::writeFileAtomic(root / "vendors/3.ven", "x\r\n");
    masters::deleteVendor(*session, 3);
    // Record 3 starts behind two whole records, at byte 544.
    std::string rec = core::readFile(root / "VENDOR.dat").substr(2 * 272, 272);
    // The parts add up to one record: 4 + 171 + 1 + 96 = 272. The blanks fill the rest of the name
    // and the other texts, and the 96 zero bytes are the 24 amounts at 4 bytes each.
    EXPECT_EQ(rec, "OPEN" + std::string(171, ' ') + "O" + std::string(96, '\0'));
    EXPECT_EQ(fs::file_size(root / "vendors/3.ven"), 0u);
    // A deleted number is not given out again: the new number is the count of 5 plus 1, not the
    // free slot 3.
    EXPECT_EQ(masters::appendVendor(*session, vendor("SIX")), 6);
    EXPECT_EQ(masters::findVendorsByAlpha(*session, 'O'), (std::vector<int>{3}));
    EXPECT_EQ(masters::findVendorByName(*session, "OPEN"), 3);
    EXPECT_EQ(masters::findVendorByNamePrefix(*session, "OP"), 3);
    // "THREE" became the OPEN slot, which leaves "TWO" as the first name with T; the small t finds
    // nothing because case counts.
    EXPECT_EQ(masters::findVendorByNamePrefix(*session, "T"), 2);
    EXPECT_EQ(masters::findVendorByNamePrefix(*session, "t"), 0);
}

class VendorFilesRefused : public VendorFiles, public ::testing::WithParamInterface<testsupport::Refusal> {};

TEST_P(VendorFilesRefused, AddAndDeleteChangeNothingWhenAFileCannotBeWritten) {
    SKIP_WHEN_MODES_DO_NOT_REFUSE(GetParam());
    masters::appendVendor(*session, vendor("ACME SUPPLY"));
    // Gives the open-item file some content, so a delete that emptied it before failing would
    // show.
    core::writeFileAtomic(root / "vendors/1.ven", "x\r\n");
    const std::string before = core::readFile(root / "VENDOR.dat");
    {
        // Each refusal lives in its own block and ends with it, so the next one starts from a
        // writable folder.
        testsupport::Unwritable ro(GetParam(), {root / "vendwks"});
        EXPECT_EQ(testsupport::errorOf([&] { masters::appendVendor(*session, vendor("BOLT CO")); }).message(),
                  "vendwks: folder cannot be written");
        // The add plans 2.ven before it comes to vendwks, so this shows that the earlier part of a
        // failed step does not stay behind.
        EXPECT_FALSE(fs::exists(root / "vendors/2.ven"));
    }
    {
        testsupport::Unwritable ro(GetParam(), {root / "VENDOR.dat"});
        EXPECT_EQ(testsupport::errorOf([&] { masters::appendVendor(*session, vendor("BOLT CO")); }).message(),
                  "VENDOR.dat: cannot be written");
        EXPECT_EQ(testsupport::errorOf([&] { masters::deleteVendor(*session, 1); }).message(),
                  "VENDOR.dat: cannot be written");
    }
    {
        // This is the last file a delete plans, behind the record and the open items, so both of
        // those must come through unchanged.
        testsupport::Unwritable ro(GetParam(), {root / "vendwks/1.txt"});
        EXPECT_EQ(testsupport::errorOf([&] { masters::deleteVendor(*session, 1); }).message(),
                  "vendwks/1.txt: cannot be written");
    }
    EXPECT_EQ(core::readFile(root / "VENDOR.dat"), before);
    EXPECT_EQ(core::readFile(root / "vendors/1.ven"), "x\r\n");
    // The failed adds used up no number: the next vendor is still 2.
    EXPECT_EQ(masters::appendVendor(*session, vendor("BOLT CO")), 2);
}

INSTANTIATE_TEST_SUITE_P(VendorFiles, VendorFilesRefused,
                         ::testing::Values(testsupport::Refusal::ByMode, testsupport::Refusal::ByHook),
                         testsupport::refusalName);

TEST_F(VendorFiles, BalanceSumsValueFiveWithDeposits) {
    masters::appendVendor(*session, vendor("ACME SUPPLY"));
    // With no items the sum is 0, and the mask has no forced digit before the point, so the text
    // is ".00" and not "0.00".
    EXPECT_EQ(masters::balanceText(masters::vendorBalance(*session, 1), "#####.00"), ".00");
    // Builds one item of 16 lines with the balance as the fifth: eight lines, six empty ones, then
    // the invoice number and a date.
    auto item = [](const char* balance) {
        std::string e = "01-02-2026\r\n 12 \r\n 0 \r\n 0 \r\n" + std::string(balance) + "\r\n 0 \r\n\r\n 0 \r\n";
        for (int i = 0; i < 6; ++i) e += "\r\n";
        return e + "INV1\r\n02-01-2026\r\n";
    };
    // 1500 - 265.5 = 1234.5; the blanks around the numbers do not disturb the reading.
    core::writeFileAtomic(root / "vendors/1.ven", item(" 1500 ") + item("-265.5 "));
    EXPECT_EQ(masters::balanceText(masters::vendorBalance(*session, 1), "#####.00"), "1234.50");
    core::writeFileAtomic(root / "vendors/1.ven", item("-20 "));
    EXPECT_EQ(masters::balanceText(masters::vendorBalance(*session, 1), "#####.00"), "-20.00");
    fs::remove_all(root / "vendors");
    // A missing folder counts as no open items, not as an error.
    EXPECT_EQ(masters::vendorBalance(*session, 1), 0);
}

TEST_F(VendorFiles, BalanceReadsThroughTheOpenItemModule) {
    // Two vendor invoices and an open purchase order with a deposit of 40,
    // as purchase orders append them: 250 + 90.5 - 40.
    masters::appendVendor(*session, vendor("NORTHWIND METALS", "N"));
    core::appendVendorOpenItem(*session, 1, core::vendorInvoiceItem("04-03-2025", 21, 250, 0, "5120", "05-03-2025"));
    core::appendVendorOpenItem(*session, 1, core::vendorInvoiceItem("04-18-2025", 22, 90.5, 0, "5133", "05-18-2025"));
    // The 300 does not enter the balance; the deposit of 40 lowers it.
    core::appendVendorOpenItem(*session, 1, core::purchaseOrderItem("05-02-2025", 23, 300, 40));
    EXPECT_EQ(masters::balanceText(masters::vendorBalance(*session, 1), "#####.00"), "300.50");
    // A file that ends inside an item is named, not summed short.
    const std::string whole = core::readFile(root / "vendors/1.ven");
    // Cutting 20 bytes off the end damages only the third item, so the message must name entry 3
    // though the first two are whole.
    core::writeFileAtomic(root / "vendors/1.ven", whole.substr(0, whole.size() - 20));
    EXPECT_EQ(testsupport::errorOf([&] { masters::vendorBalance(*session, 1); }).message(),
              "vendors/1.ven: entry 3 ends before its 16 values");
    // Delete empties it through the module; the file stays.
    masters::deleteVendor(*session, 1);
    EXPECT_EQ(core::readFile(root / "vendors/1.ven"), "");
    EXPECT_EQ(masters::vendorBalance(*session, 1), 0);
}

} // namespace
