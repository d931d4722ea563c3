// The history step of invoice processing: one record per item number in
// the customer's file, the month's quantity and money added, category and
// description refreshed, and the file's record limit.
#include <gtest/gtest.h>

#include <cstring>

#include "core/recordfile.h"
#include "core/recordlayouts.h"
#include "core/recordscan.h"
#include "invoicing/customer_history.h"
#include "invoicing/invoice_files.h"
#include "invoicing/tests/invoicing_fixture.h"

namespace {

using invoicing_test::InvoicingTest;
namespace fs = std::filesystem;
using History = core::CustomerItemHistoryRecord;

class CustomerHistory : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        addAcmeAndWidget();
        s().CustomerKey = "ACME SUPPLY";
    }
    // Slot i of the invoice: item number, quantity and unit price as typed.
    void line(int i, const std::string& number, const std::string& quantity, const std::string& price) {
        s().LineItemNumber[i] = number;
        s().SavedLineQuantity[i] = quantity;
        s().LinePrice[i] = price;
    }
    void invoice(const std::string& date, int lines = 24) {
        s().OpenItemDate = date;
        invoicing::updateCustomerHistory(s(), lines);
        invoicing::clearLineSlots(s());
        for (int i = 1; i <= 24; ++i) s().SavedLineQuantity[i] = "";
    }
    std::vector<History> history(int customer = 1) {
        return core::readAllRecords<History>(root / "custhist" / (std::to_string(customer) + ".txt"));
    }
    float singleAt(const std::string& file, std::size_t offset) {
        std::string b = bytes(file);
        float f = 0;
        std::memcpy(&f, b.data() + offset, 4);
        return f;
    }
};

TEST_F(CustomerHistory, OneRecordPerItemWithTheMonthsAmounts) {
    line(1, "W100", "3", "10");
    line(2, "X999", "5", "1");  // no such item: nothing
    line(3, "W100", "1", "10");
    invoice("03-15-2024");
    EXPECT_EQ(bytes("custhist/1.txt").size(), 239u);
    // Element m of a block at block + 4 (m - 1): count(3) at 55, money(3) at 151.
    EXPECT_EQ(singleAt("custhist/1.txt", 55), 4);
    EXPECT_EQ(singleAt("custhist/1.txt", 151), 40);

    line(1, "W100", "1", "4.5");
    invoice("11-02-2024");
    EXPECT_EQ(singleAt("custhist/1.txt", 87), 1);
    EXPECT_EQ(singleAt("custhist/1.txt", 183), 4.5f);

    // The record as the record dump shows it, member by member.
    auto fields = core::describeRecordFields("custhist/1.txt", bytes("custhist/1.txt"), 1);
    ASSERT_TRUE(fields);
    std::vector<std::string> want = {"ItemNumber=[W100           ]", "Category=[AB]",
                                     "Description=[WIDGET                        ]"};
    for (int m = 1; m <= 12; ++m)
        want.push_back("SalesCount(" + std::to_string(m) + ")=[" + (m == 3 ? "4" : m == 11 ? "1" : "0") + "]");
    for (int m = 1; m <= 12; ++m) want.push_back("SalesCountSpare(" + std::to_string(m) + ")=[0]");
    for (int m = 1; m <= 12; ++m)
        want.push_back("SalesMoney(" + std::to_string(m) + ")=[" + (m == 3 ? "40" : m == 11 ? "4.5" : "0") + "]");
    for (int m = 1; m <= 12; ++m) want.push_back("SalesMoneyLastYear(" + std::to_string(m) + ")=[0]");
    EXPECT_EQ(*fields, want);
    EXPECT_EQ(s().CurrentHistory, history()[0]);
    EXPECT_EQ(s().currentFolder(), root);
    EXPECT_FALSE(s().slots.isOpen(11));
}

TEST_F(CustomerHistory, UpdatesKeepOtherMembersAndRefreshTheItemTexts) {
    masters::appendItem(s(), invoicing_test::item("w100", "SMALL WIDGET", "CD", 2));
    // A record from before, with last year's money and the spare block filled.
    History old;
    old.ItemNumber = "W100";
    old.Category = "ZZ";
    old.Description = "OLD NAME";
    old.SalesCount[2] = 7;
    old.SalesCountSpare[0] = 99;
    old.SalesMoney[2] = 70;
    old.SalesMoneyLastYear[2] = 55;
    core::RecordFile(root / "custhist/1.txt", History::length).append(old);

    line(1, "W100", "2", "4.50");
    line(2, "     X", "9", "9");  // five blanks: an empty slot
    line(3, "w100", "-1", "2");   // another item by its letter case; a return
    line(4, "W100", "1234567", "1");  // the quantity counts by its six characters
    invoice("03-01-2024");
    std::vector<History> h = history();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].Category, "AB");
    EXPECT_EQ(h[0].Description, "WIDGET");
    EXPECT_EQ(h[0].SalesCount[2], 7 + 2 + 123456);
    EXPECT_EQ(h[0].SalesMoney[2], 70 + 9 + 123456);
    EXPECT_EQ(h[0].SalesCountSpare[0], 99);
    EXPECT_EQ(h[0].SalesMoneyLastYear[2], 55);
    EXPECT_EQ(h[1].ItemNumber, "w100");
    EXPECT_EQ(h[1].SalesCount[2], -1);
    EXPECT_EQ(h[1].SalesMoney[2], -2);

    // A date whose month is not "01" to "12" writes the records with their
    // amounts as they were; a unit price that is not a number reads as its
    // leading number.
    masters::appendItem(s(), invoicing_test::item("N1", "NEW ONE", "EF", 1));
    line(1, "N1", "3", "abc");
    line(2, "W100", "3", "1");
    invoice("3-01-2024");
    h = history();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[2].ItemNumber, "N1");
    EXPECT_EQ(h[2].Description, "NEW ONE");
    EXPECT_EQ(h[2].SalesCount, core::MonthSingles{});
    EXPECT_EQ(h[2].SalesMoney, core::MonthSingles{});
    EXPECT_EQ(h[0].SalesCount[2], 7 + 2 + 123456);
    line(1, "N1", "2", "1.5x");
    invoice("12-24-2024");
    EXPECT_EQ(history()[2].SalesMoney[11], 3);
}

TEST_F(CustomerHistory, AnInvoiceOfEmptyLinesMakesTheFileAndNothingElse) {
    fs::remove(root / "custhist/1.txt");
    invoice("03-15-2024");
    EXPECT_TRUE(fs::exists(root / "custhist/1.txt"));
    EXPECT_EQ(bytes("custhist/1.txt"), "");
    // A customer no record carries: nothing at all.
    s().CustomerKey = "NOBODY";
    line(1, "W100", "1", "1");
    auto before = snapshot();
    invoice("03-15-2024");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CustomerHistory, FilesAreNamedByEveryDigitOfTheCustomer) {
    s().CurrentRecordNumber = 12345;
    s().RecordNumberText = "12345";
    s().OpenCustomerHistory();
    s().slots.close(11);
    EXPECT_TRUE(fs::exists(root / "custhist/12345.txt"));
    EXPECT_FALSE(fs::exists(root / "custhist/2345.txt"));
    // Customer 7 keeps its one-digit name.
    for (int n = 2; n <= 7; ++n) masters::appendCustomer(s(), invoicing_test::customer("C" + std::to_string(n), "C", "1"));
    s().CustomerKey = "C7";
    line(1, "W100", "1", "1");
    invoice("01-02-2024");
    EXPECT_EQ(history(7).size(), 1u);
}

// A history file whose last record is cut short: the record is the item's
// (its missing bytes zeros), so an invoice of that item adds to it and
// writes it whole; a new item goes after it, leaving its bytes as they are.
TEST_F(CustomerHistory, ACutShortLastRecordIsAddedToOrLeftAsItIs) {
    masters::appendItem(s(), invoicing_test::item("G200", "GEAR", "CD", 4.5f));
    History w;
    w.ItemNumber = "W100";
    w.Category = "AB";
    w.Description = "WIDGET";
    w.SalesCount[2] = 7;  // March, within the 100 bytes kept
    const std::string cut = core::encodeRecord(w).substr(0, 100);
    History g;
    g.ItemNumber = "G200";
    put("custhist/1.txt", core::encodeRecord(g) + cut);
    EXPECT_EQ(history().size(), 2u);
    EXPECT_EQ(history()[1].SalesCount[2], 7);

    // A new item: record 3, after the cut one, whose bytes stay.
    masters::appendItem(s(), invoicing_test::item("H300", "HINGE", "CD", 1));
    line(1, "H300", "1", "1");
    invoice("03-15-2024");
    EXPECT_EQ(bytes("custhist/1.txt").size(), 3u * 239u);
    EXPECT_EQ(bytes("custhist/1.txt").substr(239, 239), cut + std::string(139, '\0'));
    EXPECT_EQ(history()[2].ItemNumber, "H300");

    // Cut again, then an invoice of the cut record's item: added to its
    // count of 7 and written whole.
    put("custhist/1.txt", core::encodeRecord(g) + cut);
    line(1, "W100", "2", "10");
    invoice("03-20-2024");
    EXPECT_EQ(bytes("custhist/1.txt").size(), 2u * 239u);
    EXPECT_EQ(history()[1].SalesCount[2], 9);
    EXPECT_EQ(history()[1].SalesMoney[2], 20);
}

TEST_F(CustomerHistory, AFullFileTakesNoNewItemAndIsLeftAsItWas) {
    masters::appendItem(s(), invoicing_test::item("G200", "GEAR", "CD", 4.5f));
    History filler;
    filler.ItemNumber = "W100";
    std::string one = core::encodeRecord(filler), all;
    all.reserve(one.size() * core::kMaxRecordNumber);
    for (int n = 0; n < core::kMaxRecordNumber; ++n) all += one;
    put("custhist/1.txt", all);

    // An item already on file still has room.
    line(1, "W100", "1", "1");
    EXPECT_EQ(invoicing::customerHistoryAppends(s(), 24), 0);
    EXPECT_TRUE(invoicing::customerHistoryHasRoom(s(), 24));
    // A new one, twice on the invoice, is one append: refused before any write.
    line(2, "G200", "1", "1");
    line(3, "G200", "1", "1");
    EXPECT_EQ(invoicing::customerHistoryAppends(s(), 24), 1);
    EXPECT_FALSE(invoicing::customerHistoryHasRoom(s(), 24));
    core::RuntimeError e = testsupport::errorOf([&] { invoicing::updateCustomerHistory(s(), 24); });
    EXPECT_EQ(e.kind(), core::ErrorKind::Refused);
    EXPECT_EQ(e.file(), "custhist/1.txt");
    EXPECT_TRUE(bytes("custhist/1.txt") == all);
    EXPECT_EQ(s().currentFolder(), root);
    EXPECT_FALSE(s().slots.isOpen(11));
}

} // namespace
