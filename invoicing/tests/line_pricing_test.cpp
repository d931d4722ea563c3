// The look-up, pricing and extension of an invoice line: the item and
// customer scans, the level and exception prices, deleted slots, the
// readings of the quantity and price, and the page totals.
#include <gtest/gtest.h>

#include <cmath>

#include "invoicing/line_pricing.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "masters/price_exceptions.h"

namespace {

using invoicing::LineFigures;
using invoicing::LinePricing;
using invoicing_test::InvoicingTest;
namespace fs = std::filesystem;

core::ItemRecord stocked(const std::string& number, const std::string& description, const std::string& onHand,
                         float price1, float price3) {
    core::ItemRecord r = invoicing_test::item(number, description, "AB", price1);
    r.OnHand = onHand;
    r.Weight = "2.5";
    r.Price3 = price3;
    return r;
}

class LinePricingTest : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        // Customer 1 ALPHA INC, customer 2 BETA CO.
        masters::appendCustomer(s(), invoicing_test::customer("ALPHA INC", "A", "1"));
        masters::appendCustomer(s(), invoicing_test::customer("BETA CO", "B", "1"));
        for (const core::ItemRecord& r : {
                 stocked("WIDGET", "BLUE WIDGET", "10", 20, 12.5f),  // 1
                 stocked("BOLT", "HEX BOLT", "0", 1, 0.75f),         // 2
                 stocked("", "OPEN", "", 0, 0),                      // 3: deleted on the item screen
                 stocked("OPEN", "OPEN", "", 0, 0),                  // 4: deleted in the inventory centre
                 stocked("OPEN", "SPARE BOX", "3", 7, 7),            // 5: an item numbered OPEN
                 stocked("WIDGET", "SECOND WIDGET", "1", 99, 99),    // 6: a later duplicate
                 stocked("ABCDEFGHIJKLMNO", "LONG", "-4", 5, 5),     // 7
                 stocked("ABC", "SHORT", "", 2, 2),                  // 8
             })
            masters::appendItem(s(), r);
    }
    // Customer 2's exception file: entries of (item number, new price).
    void exceptions(const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string bytes;
        for (const auto& [number, price] : entries) {
            masters::CustomerPriceException e{"1", number, "", "1", price, "0", "SKU-" + number};
            bytes += masters::encodePriceException(e, masters::ExceptionForm::Masked);
        }
        masters::writePriceExceptions(s(), 2, bytes);
    }
    LinePricing price(const std::string& typed, const std::string& level = "3", const std::string& name = "BETA CO") {
        return invoicing::priceLineItem(s(), typed, name, level);
    }
};

TEST_F(LinePricingTest, TheItemIsFoundByItsWholeNumberAndDeletedSlotsNever) {
    struct Case {
        const char* typed;
        int record;
    } cases[] = {
        {"WIDGET", 1},
        {"WIDGET         ", 1},  // the first of two
        {"widget", 0},           // case counts
        {"WIDG", 0},
        {"AB", 0},
        {"ABC", 8},              // not ABCDEFGHIJKLMNO
        {"ABCDEFGHIJKLMNOPQ", 7},  // looked up by its first 15
        {"OPEN", 5},             // the deleted slot numbered OPEN is passed over
        {"   ", 0},              // blanks only: never a deleted slot
        {"NOSUCH", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(invoicing::findLineItem(s(), c.typed), c.record);
    }
    // A missing item file finds nothing and is not made.
    fs::remove(root / "Item.dat");
    EXPECT_EQ(invoicing::findLineItem(s(), "WIDGET"), 0);
    EXPECT_FALSE(fs::exists(root / "Item.dat"));
}

TEST_F(LinePricingTest, TheLevelPriceAndTheExceptionPrice) {
    exceptions({{"BOLT", "0.6"}, {"GEAR", "3"}, {"WIDGET", "0"}, {"BOLT", "0.5"}});
    struct Case {
        const char* typed;
        const char* level;
        float price;
    } cases[] = {
        {"WIDGET", "3", 12.5f},  // an exception of 0 is none: the level price
        {"WIDGET", "1", 20},
        {"WIDGET", "", 20},      // no level 1 to 9: the level-1 price
        {"WIDGET", "X", 20},
        {"BOLT", "3", 0.6f},     // the first entry for the item
        {"BOLT", "0", 0.6f},     // the exception whatever the level
        {"ABC", "3", 2},         // entries for other items only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at level " + c.level);
        LinePricing p = price(c.typed, c.level);
        ASSERT_EQ(p.outcome, LinePricing::Outcome::Priced);
        EXPECT_EQ(p.customer, 2);
        EXPECT_FLOAT_EQ(p.price, c.price);
    }
    // The entry the reading ended on gives the SKU: the item's own, or the
    // file's last when none is the item's.
    EXPECT_EQ(price("BOLT").exception.lastRead->SKU, "SKU-BOLT");
    EXPECT_TRUE(price("BOLT").exception.matched);
    EXPECT_EQ(price("ABC").exception.lastRead->SKU, "SKU-BOLT");
    EXPECT_FALSE(price("ABC").exception.matched);
}

TEST_F(LinePricingTest, AnEmptyOrMissingExceptionFileOrFolderHoldsNoException) {
    masters::writePriceExceptions(s(), 2, "");
    EXPECT_FLOAT_EQ(price("BOLT").price, 0.75f);
    EXPECT_FALSE(price("BOLT").exception.lastRead);
    fs::remove(masters::priceExceptionPath(s(), 2));
    EXPECT_FLOAT_EQ(price("BOLT").price, 0.75f);
    fs::remove_all(masters::priceExceptionFolder(s()));
    EXPECT_FLOAT_EQ(price("BOLT").price, 0.75f);
}

TEST_F(LinePricingTest, AnUnknownItemOrCustomerIsNotPriced) {
    exceptions({{"BOLT", "0.6"}});
    EXPECT_EQ(price("NOSUCH").outcome, LinePricing::Outcome::NoItem);
    EXPECT_EQ(price("BOLT", "3", "NOBODY").outcome, LinePricing::Outcome::NoCustomer);
    EXPECT_EQ(price("BOLT", "3", "beta co").outcome, LinePricing::Outcome::NoCustomer);
    // ALPHA INC has no exception file: the level price.
    LinePricing alpha = price("BOLT", "3", "ALPHA INC");
    EXPECT_EQ(alpha.customer, 1);
    EXPECT_FLOAT_EQ(alpha.price, 0.75f);
}

TEST_F(LinePricingTest, StockOfZeroOrLessIsOutOfStock) {
    EXPECT_FALSE(price("WIDGET").outOfStock);  // "10"
    EXPECT_TRUE(price("BOLT").outOfStock);     // "0"
    EXPECT_TRUE(price("ABCDEFGHIJKLMNO").outOfStock);  // "-4"
    EXPECT_TRUE(price("ABC").outOfStock);      // blanks
}

TEST(LineExtension, QuantityTimesPriceAndWeight) {
    using O = LineFigures::Outcome;
    struct Case {
        const char *quantity, *price, *unitWeight, *stock;
        O outcome;
        const char* extension;
        float weight;
        bool beyondStock;
    } cases[] = {
        {"2.5", "1.99", "", "9", O::Extended, "4.98", 0, false},  // 4.975 at 15 digits rounds up
        {"3", ".10", "", "9", O::Extended, ".30", 0, false},
        {"-2", "10.00", "5", "0", O::Extended, "-20.00", -10, false},
        {"1", ".50", "", "9", O::Extended, ".50", 0, false},
        {"5 ", "1", "", "5", O::Extended, "5.00", 0, false},  // equal to the stock
        {"6", "1", "", "5", O::Extended, "6.00", 0, true},
        {"1", "1", "", "", O::Extended, "1.00", 0, true},     // an empty stock box
        {"4", "1", "25", "9", O::Extended, "4.00", 100, false},
        {"4", "1", "2.5lb", "9", O::Extended, "4.00", 10, false},
        {"2", "1234.5", "", "9", O::Extended, "2469.00", 0, false},
        {"0", "1", "", "9", O::ZeroQuantity, "", 0, false},
        {"", "1", "", "9", O::ZeroQuantity, "", 0, false},
        {"abc", "1", "", "9", O::ZeroQuantity, "", 0, false},
        {"0.00", "1", "", "9", O::ZeroQuantity, "", 0, false},
        {"0x", "", "", "9", O::ZeroQuantity, "", 0, false},  // silent before anything else is read
        {"3x", "1", "", "9", O::Refused, "", 0, false},
        {"3", "", "", "9", O::Refused, "", 0, false},  // the price box of a failed look-up
        {"3", "1.2.3", "", "9", O::Refused, "", 0, false},
        {"3", "1,000", "", "9", O::Refused, "", 0, false},
        {"1E20", "1", "1E20", "9", O::Refused, "", 0, false},  // the weight beyond a Single
        {"1E200", "1E200", "", "9", O::Refused, "", 0, false},  // the product beyond a Double
        {"1E400", "1", "", "9", O::Refused, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.price);
        LineFigures f = invoicing::extendLine(c.quantity, c.price, c.unitWeight, c.stock);
        EXPECT_EQ(f.outcome, c.outcome);
        EXPECT_EQ(f.extension, c.extension);
        EXPECT_FLOAT_EQ(f.weight, c.weight);
        EXPECT_EQ(f.beyondStock, c.beyondStock);
    }
}

TEST(PageTotals, TheLeadingNumberOfEachBox) {
    EXPECT_DOUBLE_EQ(invoicing::extensionTotal({"12.50", "12.50abc", " 7", "abc", "", "-1"}), 31);
    EXPECT_DOUBLE_EQ(invoicing::extensionTotal({}), 0);
    EXPECT_FLOAT_EQ(invoicing::weightTotal({"2.5", "", "1.5x"}), 4);
    // A sum past a Single is a run-time error, not a wrong weight.
    EXPECT_THROW(invoicing::weightTotal({"1E39"}), core::RuntimeError);
}

} // namespace
