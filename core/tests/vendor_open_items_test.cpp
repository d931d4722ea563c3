// The vendor open-item files: reading the sixteen values of each item, the
// rewrite that keeps the vendor invoice items, the two items purchase orders
// append, the files' names in both editions, missing, empty and cut files
// under the length tests, commas, long check numbers, a rewrite that fails
// half-way, and the processing of a purchase order over every vendor.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/records.h"
#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/vendor_open_items.h"

namespace {

using namespace core;
namespace fs = std::filesystem;

const std::string b10(10, ' ');

// The lines of an item, each ended by CR LF.
std::string lines(std::initializer_list<std::string> values) {
    std::string out;
    for (const std::string& v : values) out += v + "\r\n";
    return out;
}

// Vendor 1's three items as purchase orders write them: two vendor invoice
// items and an open purchase-order item with a deposit.
const std::string kItemA =
    lines({"04-03-2025", " 21 ", " 0 ", " 0 ", " 250 ", " 250 ", b10, " 0 ", "", "", "", "", "", "", "5120", "05-03-2025"});
const std::string kItemB =
    lines({"04-18-2025", " 22 ", " 0 ", " 0 ", " 90.5 ", " 90.5 ", b10, " 0 ", "", "", "", "", "", "", "5133", "05-18-2025"});
const std::string kItemC =
    lines({"05-02-2025", " 23 ", " 0 ", " 0 ", "-40 ", " 300 ", b10, " 40 ", "", "DEPOSIT", "", "", "", "", "", ""});

class VendorOpenItems : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"vendoritems"};
    const fs::path root = folder.path();
    Session s{root, Edition::Usa};
    fs::path ven(const std::string& name) const { return root / "vendors" / name; }
};

TEST_F(VendorOpenItems, ReadsSixteenValuesAnItem) {
    testsupport::put(ven("1.ven"), kItemA + kItemB + kItemC);
    const std::vector<VendorOpenItem> items = readVendorOpenItems(s, 1);
    ASSERT_EQ(items.size(), 3u);
    const VendorOpenItem& a = items[0];
    EXPECT_EQ(a.InvoiceDate, "04-03-2025");
    EXPECT_EQ(a.PoNumber, "21");
    EXPECT_EQ(a.poNumberValue(), 21);
    EXPECT_EQ(a.CheckNumber1, "0");
    EXPECT_EQ(a.CheckNumber2, "0");
    EXPECT_EQ(a.BalanceDue, 250.0);
    EXPECT_EQ(a.OriginalAmount, 250.0f);
    EXPECT_EQ(a.LastPaymentDate, b10);
    EXPECT_EQ(a.PaymentsToDate, 0.0f);
    for (const std::string* t : {&a.ReservedText1, &a.EntryKind, &a.ReservedText2, &a.ReservedText3,
                                 &a.ReservedText4, &a.ReservedText5})
        EXPECT_EQ(*t, "");
    EXPECT_EQ(a.InvoiceNumber, "5120");
    EXPECT_EQ(a.DueDate, "05-03-2025");
    EXPECT_TRUE(a.isVendorInvoice());
    EXPECT_EQ(items[1].BalanceDue, 90.5);
    const VendorOpenItem& c = items[2];
    EXPECT_EQ(c.EntryKind, "DEPOSIT");
    EXPECT_EQ(c.InvoiceNumber, "");
    EXPECT_FALSE(c.isVendorInvoice());
    EXPECT_EQ(c.BalanceDue, -40.0);
    EXPECT_EQ(c.PaymentsToDate, 40.0f);
    EXPECT_EQ(vendorBalanceOf(items), 300.5);
}

TEST_F(VendorOpenItems, TheRewriteKeepingTheInvoicesWritesNumbersAsTheirText) {
    testsupport::put(ven("1.ven"), kItemA + kItemB + kItemC);
    rewriteVendorOpenItems(s, 1, vendorInvoiceItems(readVendorOpenItems(s, 1)));
    const std::string written = testsupport::bytesOf(ven("1.ven"));
    EXPECT_EQ(written,
              lines({"04-03-2025", "21", "0", "0", " 250 ", " 250 ", b10, " 0 ", "", "", "", "", "", "", "5120",
                     "05-03-2025", "04-18-2025", "22", "0", "0", " 90.5 ", " 90.5 ", b10, " 0 ", "", "", "", "", "",
                     "", "5133", "05-18-2025"}));
    // Written so, the file reads back to the same items, and a second
    // rewrite changes no byte.
    rewriteVendorOpenItems(s, 1, readVendorOpenItems(s, 1));
    EXPECT_EQ(testsupport::bytesOf(ven("1.ven")), written);
}

TEST_F(VendorOpenItems, PurchaseOrdersAppendTheirTwoItemsToFilesTheyCreate) {
    // No vendors folder yet: the append makes it and the file.
    appendVendorOpenItem(s, 5, purchaseOrderItem("05-06-2025", 24, 180, 25));
    EXPECT_EQ(testsupport::bytesOf(ven("5.ven")),
              lines({"05-06-2025", " 24 ", " 0 ", " 0 ", "-25 ", " 180 ", b10, " 25 ", "", "DEPOSIT", "", "", "", "",
                     "", ""}));
    appendVendorOpenItem(s, 6, purchaseOrderItem("05-06-2025", 24, 180, 0));
    EXPECT_EQ(testsupport::bytesOf(ven("6.ven")),
              lines({"05-06-2025", " 24 ", " 0 ", " 0 ", " 0 ", " 180 ", b10, " 0 ", "", "", "", "", "", "", "", ""}));
    appendVendorOpenItem(s, 7, vendorInvoiceItem("05-06-2025", 24, 155, 25, "5150", "06-06-2025"));
    EXPECT_EQ(testsupport::bytesOf(ven("7.ven")),
              lines({"05-06-2025", " 24 ", " 0 ", " 0 ", " 155 ", " 155 ", b10, " 25 ", "", "", "", "", "", "", "5150",
                     "06-06-2025"}));

    // Both kinds in one file, appended as one step with the order's other
    // writes; processing then keeps the invoice item alone.
    testsupport::put(root / "VENDOR.dat", std::string(7 * VendorRecord::length, ' '));
    {
        WriteStep step(root, "Print / Process");
        appendVendorOpenItem(step, s, 7, purchaseOrderItem("05-09-2025", 25, 64, 10));
        ASSERT_EQ(plannedVendorOpenItems(step, s, 7)->size(), 2u);
        step.commit();
    }
    ASSERT_EQ(readVendorOpenItems(s, 7).size(), 2u);
    {
        WriteStep step(root, "Process purchase order");
        appendVendorOpenItem(step, s, 2, vendorInvoiceItem("05-09-2025", 25, 54, 10, "5161", ""));
        keepVendorInvoicesOnly(step, s);
        step.commit();
    }
    EXPECT_EQ(testsupport::bytesOf(ven("5.ven")), "");
    EXPECT_EQ(testsupport::bytesOf(ven("6.ven")), "");
    EXPECT_EQ(testsupport::bytesOf(ven("7.ven")),
              lines({"05-06-2025", "24", "0", "0", " 155 ", " 155 ", b10, " 25 ", "", "", "", "", "", "", "5150",
                     "06-06-2025"}));
    ASSERT_EQ(readVendorOpenItems(s, 2).size(), 1u);
    EXPECT_EQ(readVendorOpenItems(s, 2)[0].InvoiceNumber, "5161");
    // Vendors without a file keep none.
    EXPECT_FALSE(fs::exists(ven("1.ven")));
    EXPECT_FALSE(fs::exists(ven("3.ven")));
}

TEST_F(VendorOpenItems, ProcessingAPurchaseOrderWritesNothingWhenAFileIsCut) {
    testsupport::put(root / "VENDOR.dat", std::string(2 * VendorRecord::length, ' '));
    testsupport::put(ven("1.ven"), kItemA + kItemC);
    testsupport::put(ven("2.ven"), kItemB.substr(0, 30));
    const auto before = testsupport::snapshot(root);
    WriteStep step(root, "Process purchase order");
    appendVendorOpenItem(step, s, 1, vendorInvoiceItem("05-09-2025", 25, 54, 10, "5161", ""));
    EXPECT_EQ(testsupport::errorOf([&] { keepVendorInvoicesOnly(step, s); }).message(),
              "vendors/2.ven: entry 1 ends before its 16 values");
    EXPECT_EQ(testsupport::snapshot(root), before);
}

TEST_F(VendorOpenItems, NamesUseEveryDigitAndTheEditionsFolder) {
    EXPECT_EQ(vendorOpenItemPath(s, 7), root / "vendors" / "7.ven");
    EXPECT_EQ(vendorOpenItemPath(s, 12345), root / "vendors" / "12345.ven");
    Session world(root, Edition::World);
    EXPECT_EQ(vendorOpenItemPath(world, 7), root / "vendorsI01" / "7.ven");
    // A folder spelt "Vendors" on disk is the same folder.
    testsupport::put(root / "Vendors" / "7.ven", kItemA);
    EXPECT_EQ(vendorOpenItemPath(s, 7), root / "Vendors" / "7.ven");
    ASSERT_EQ(readVendorOpenItems(s, 7).size(), 1u);
    appendVendorOpenItem(s, 7, purchaseOrderItem("05-06-2025", 24, 180, 0));
    EXPECT_EQ(readVendorOpenItems(s, 7).size(), 2u);
    EXPECT_EQ(testsupport::names(root), (std::vector<std::string>{"Vendors"}));
}

TEST_F(VendorOpenItems, MissingEmptyAndCutFilesUnderTheLengthTests) {
    // A missing file: no items, told from an empty one, and not created.
    EXPECT_TRUE(readVendorOpenItems(s, 9).empty());
    EXPECT_FALSE(readVendorOpenItemsIfPresent(s, 9).has_value());
    EXPECT_FALSE(fs::exists(ven("9.ven")));
    testsupport::put(ven("9.ven"), "");
    ASSERT_TRUE(readVendorOpenItemsIfPresent(s, 9).has_value());
    EXPECT_TRUE(readVendorOpenItemsIfPresent(s, 9)->empty());

    // A file cut after 20 lines: an error naming the file under every test.
    testsupport::put(ven("1.ven"), kItemA + lines({"04-18-2025", " 22 ", " 0 ", " 0 "}));
    for (OpenItemLengthTest t :
         {OpenItemLengthTest::None, OpenItemLengthTest::AtLeastOneByte, OpenItemLengthTest::MoreThanNineBytes})
        EXPECT_EQ(testsupport::errorOf([&] { readVendorOpenItems(s, 1, t); }).message(),
                  "vendors/1.ven: entry 2 ends before its 16 values");

    // One empty line (2 bytes): no items under the 10-byte test, the error
    // when read to the end.
    testsupport::put(ven("2.ven"), "\r\n");
    EXPECT_TRUE(readVendorOpenItems(s, 2, OpenItemLengthTest::MoreThanNineBytes).empty());
    EXPECT_EQ(testsupport::errorOf([&] { readVendorOpenItems(s, 2); }).message(),
              "vendors/2.ven: entry 1 ends before its 16 values");
    EXPECT_EQ(testsupport::errorOf([&] { readVendorOpenItems(s, 2, OpenItemLengthTest::AtLeastOneByte); }).kind(),
              ErrorKind::BadRecord);

    // A folder standing where the file should be cannot be read.
    fs::create_directories(ven("3.ven"));
    EXPECT_EQ(testsupport::errorOf([&] { readVendorOpenItems(s, 3); }).message(), "vendors/3.ven: cannot be read");
}

TEST_F(VendorOpenItems, CommasAndLongCheckNumbersPassThrough) {
    VendorOpenItem item = vendorInvoiceItem("05-06-2025", 24, 155, 0, "51,20", "06-06-2025");
    item.CheckNumber1 = "12345678";
    rewriteVendorOpenItems(s, 1, {item});
    const std::string written = testsupport::bytesOf(ven("1.ven"));
    EXPECT_NE(written.find("\r\n12345678\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\n\"51,20\"\r\n"), std::string::npos);
    std::vector<VendorOpenItem> back = readVendorOpenItems(s, 1);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].InvoiceNumber, "51,20");
    EXPECT_EQ(back[0].CheckNumber1, "12345678");
    EXPECT_EQ(back[0].DueDate, "06-06-2025");
    // Read back and written again, the numbers are the text read; from
    // then on a rewrite changes no byte.
    rewriteVendorOpenItems(s, 1, back);
    const std::string again = testsupport::bytesOf(ven("1.ven"));
    EXPECT_EQ(again.substr(0, 29), "05-06-2025\r\n24\r\n12345678\r\n0\r\n");
    rewriteVendorOpenItems(s, 1, readVendorOpenItems(s, 1));
    EXPECT_EQ(testsupport::bytesOf(ven("1.ven")), again);

    // An older file with the comma unquoted: "51" ends value 15, the rest
    // becomes value 16, and the due date starts the next item.
    testsupport::put(ven("2.ven"), lines({"05-06-2025", " 24 ", " 0 ", " 0 ", " 155 ", " 155 ", b10, " 25 ", "", "", "",
                                          "", "", "", "51,20", "06-06-2025"}));
    EXPECT_EQ(testsupport::errorOf([&] { readVendorOpenItems(s, 2); }).message(),
              "vendors/2.ven: entry 2 ends before its 16 values");
    const std::vector<VendorOpenItem> split = decodeVendorOpenItems(
        lines({"05-06-2025", " 24 ", " 0 ", " 0 ", " 155 ", " 155 ", b10, " 25 ", "", "", "", "", "", "", "51,20"}),
        "2.ven");
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].InvoiceNumber, "51");
    EXPECT_EQ(split[0].DueDate, "20");
}

TEST_F(VendorOpenItems, AFailedWriteLeavesEveryFileAsItWas) {
    testsupport::put(ven("1.ven"), kItemA + kItemB + kItemC);
    testsupport::put(ven("2.ven"), kItemB);
    const auto before = testsupport::snapshot(root);
    const std::vector<VendorOpenItem> kept = vendorInvoiceItems(readVendorOpenItems(s, 1));
    // A step of four writes, the k-th of which fails as a failing disk
    // would: whichever it is, every file is as it was.
    for (int k = 1; k <= 4; ++k) {
        int writes = 0;
        core::setBeforeWriteHook([&writes, k](const fs::path& p) {
            if (++writes == k) throw RuntimeError(ErrorKind::FileIo, p.filename().string(), "cannot be written");
        });
        WriteStep step(root, "Vendor open items");
        rewriteVendorOpenItems(step, s, 1, kept);
        appendVendorOpenItem(step, s, 2, kept[0]);
        emptyVendorOpenItems(step, s, 3);
        appendVendorOpenItem(step, s, 4, kept[1]);
        EXPECT_EQ(testsupport::errorOf([&] { step.commit(); }).kind(), ErrorKind::FileIo) << k;
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(testsupport::snapshot(root), before) << k;
    }
    // A read-only file is refused before anything is written.
    {
        testsupport::Unwritable ro(testsupport::Refusal::ByHook, {ven("1.ven")});
        EXPECT_EQ(testsupport::errorOf([&] { rewriteVendorOpenItems(s, 1, kept); }).message(),
                  "vendors/1.ven: cannot be written");
        EXPECT_EQ(testsupport::errorOf([&] { emptyVendorOpenItems(s, 1); }).message(), "vendors/1.ven: cannot be written");
    }
    EXPECT_EQ(testsupport::snapshot(root), before);
    emptyVendorOpenItems(s, 1);
    EXPECT_EQ(testsupport::bytesOf(ven("1.ven")), "");
}

} // namespace
