// The search for items on order: the saved order of each listed entry,
// named by its number, and the rows of the lines that hold the item.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/write_step.h"
#include "purchasing/items_on_order.h"
#include "purchasing/tests/po_fixture.h"

namespace {

using namespace purchasing;
using po_test::PoTest;

class ItemsOnOrder : public PoTest {
protected:
    void SetUp() override {
        PoTest::SetUp();
        layDownFolder();
    }
    void saveOrder(double number, const std::string& date, std::vector<SavedOrderLine> lines) {
        SavedPurchaseOrder po;
        po.VendorName = "NORTHWIND PARTS";
        po.PoDate = date;
        po.PoNumber = core::generalText(number);
        po.lines = std::move(lines);
        core::WriteStep step(root, "Test");
        writeSavedOrder(step, s(), number, po);
        step.commit();
    }
    static SavedOrderLine line(const std::string& item) { return {item, "D", item, "1", "1", "1"}; }
};

TEST_F(ItemsOnOrder, EachEntryIsReadFromTheOrderOfItsNumber) {
    // " 0312" and "312" both name 312.po; "57abc" names 57.po; 330.po is
    // missing and passed over; 1234567 keeps every digit.
    put(s().fileName("POPRINT.DAT"), " 0312\r\n06-12-2025\r\nA\r\n 0 \r\n 1 \r\n"
                                     "312\r\n06-13-2025\r\nB\r\n 0 \r\n 1 \r\n"
                                     "330\r\n06-14-2025\r\nC\r\n 0 \r\n 1 \r\n"
                                     "57abc\r\n06-15-2025\r\nD\r\n 0 \r\n 1 \r\n"
                                     "1234567\r\n06-16-2025\r\nE\r\n 0 \r\n 1 \r\n");
    saveOrder(312, "06-12-2025", {line("BR200"), line(""), line("BR200")});
    saveOrder(57, "06-15-2025", {line("br200"), line("BR2000000000000X")});
    saveOrder(1234567, "06-16-2025", {line("BR200")});
    const std::string pad19(19, ' '), pad11(11, ' ');
    auto row = [&](const char* number, const char* vendor, const char* date) {
        return number + pad11 + core::padCut(vendor, 25) + pad19 + date;
    };
    const std::vector<ItemOnOrderRow> want = {
        {row("00312", "A", "06-12-2025"), 312},     {row("00312", "A", "06-12-2025"), 312},
        {row("00312", "B", "06-13-2025"), 312},     {row("00312", "B", "06-13-2025"), 312},
        {row("1234567", "E", "06-16-2025"), 1234567},
    };
    EXPECT_EQ(searchItemsOnOrder(s(), "BR200"), want);
    // The first 15 characters are compared, letter case counting.
    EXPECT_EQ(searchItemsOnOrder(s(), "BR2000000000000Y").size(), 1u);
    EXPECT_TRUE(searchItemsOnOrder(s(), "br2000").empty());
    // An empty box matches the empty slots.
    EXPECT_EQ(searchItemsOnOrder(s(), "").size(), 2u);
}

TEST_F(ItemsOnOrder, AMissingListFindsNothingAndADamagedOneIsNamed) {
    EXPECT_TRUE(searchItemsOnOrder(s(), "BR200").empty());
    put(s().fileName("POPRINT.DAT"), " 288\r\n05-30-2025\r\n");
    EXPECT_THROW(searchItemsOnOrder(s(), "BR200"), core::RuntimeError);
}

} // namespace
