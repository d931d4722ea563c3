// The suggested selling price: the percent read from a box, the mark-up in
// single precision, the plain and the rounded-to-nine forms, and the
// customer's exceptions taking precedence.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "masters/price_lists.h"

namespace {

using masters::markedUpPrice;
using masters::markupPercent;

TEST(SuggestedSellingPrice, WorkedExamples) {
    struct {
        float price;
        const char* percent;
        const char *plain, *rounded;
    } cases[] = {
        {10.00f, "15", "11.50", "11.49"},  {12.50f, "20", "15.00", "14.99"}, {9.99f, "10", "10.99", "10.99"},
        {7.77f, "12", "8.70", "8.69"},     {11.35f, "0", "11.35", "11.39"},  {11.36f, "", "11.36", "11.39"},
        {123.45f, "0", "123.45", "123.49"}, {13.02f, "0", "13.02", "12.99"}, {13.00f, "x", "13.00", "12.99"},
        {11.50f, "0", "11.50", "11.49"},   {0.5f, "0", ".50", "0.49"},       {10.00f, "-10", "9.00", "8.99"},
        // A price of 0, or one that would round below zero, has the SSP 0.
        {0.00f, "15", ".00", "0"},         {0.03f, "0", ".03", "0"},         {0.05f, "0", ".05", "0.09"},
        // Below zero the rule goes on downwards.
        {-0.01f, "0", "-.01", "-0.03"},
    };
    for (const auto& c : cases) {
        float total = markedUpPrice(c.price, markupPercent(c.percent));
        EXPECT_EQ(masters::plainSsp(total), c.plain) << c.price << " @" << c.percent;
        EXPECT_EQ(masters::sspRoundedToNine(total), c.rounded) << c.price << " @" << c.percent;
        // As the lists print it.
        EXPECT_EQ(core::formatText(masters::sspRoundedToNine(total), "#####.00"),
                  core::formatText(c.rounded, "#####.00"));
    }
}

TEST(SuggestedSellingPrice, PercentIsAWholeNumberRoundedHalfToEven) {
    struct {
        const char* typed;
        double percent;
    } cases[] = {{"7.5", 8}, {"8.5", 8}, {"-10", -10}, {"abc", 0}, {"", 0}, {" 12%", 12}, {"40000", 40000}};
    for (const auto& c : cases) EXPECT_EQ(markupPercent(c.typed), c.percent) << c.typed;
}

TEST(SuggestedSellingPrice, TheCustomersExceptionsComeFirst) {
    using masters::customerSsp;
    // No exception: price 1 marked up.
    auto none = customerSsp(10, {}, 15, true);
    EXPECT_EQ(none.base, 10.0f);
    EXPECT_EQ(none.ssp, "11.49");
    // A new price is the base, marked up by the percent.
    auto price = customerSsp(10, {8, 0}, 15, false);
    EXPECT_EQ(price.base, 8.0f);
    EXPECT_EQ(price.ssp, "9.20");
    // An SSP of its own is the SSP: through ".00" in the plain list, as it
    // stands (not rounded to nine) in the rounded one.
    EXPECT_EQ(customerSsp(10, {0, 12.34f}, 15, true).ssp, "12.34");
    EXPECT_EQ(customerSsp(10, {0, 12.5f}, 15, false).ssp, "12.50");
    EXPECT_EQ(customerSsp(10, {9, 12.5f}, 15, false).base, 9.0f);
}

} // namespace
