// The suggested selling price, plain and rounded to end in nine.
#include <gtest/gtest.h>

#include <string>

#include "invoicing/selling_price.h"

namespace {

TEST(SellingPrice, TableOfCases) {
    const struct {
        float price, percent;
        float markupPer, total, plain, nine;
    } cases[] = {
        {10.00f, 35, 0.35f, 13.5f, 13.5f, 13.49f},
        {10.00f, 33.5f, 0.34f, 13.4f, 13.4f, 13.39f},  // 33.5 is taken as 34
        {10.00f, 32.5f, 0.32f, 13.2f, 13.2f, 13.19f},  // 32.5 as 32
        {9.99f, 0, 0, 9.99f, 9.99f, 9.99f},
        {12.31f, 0, 0, 12.31f, 12.31f, 12.29f},
        {12.32f, 0, 0, 12.32f, 12.32f, 12.29f},
        {12.33f, 0, 0, 12.33f, 12.33f, 12.29f},
        {12.34f, 0, 0, 12.34f, 12.34f, 12.29f},
        {12.30f, 0, 0, 12.3f, 12.3f, 12.29f},
        {12.35f, 0, 0, 12.35f, 12.35f, 12.39f},
        {12.36f, 0, 0, 12.36f, 12.36f, 12.39f},
        {12.37f, 0, 0, 12.37f, 12.37f, 12.39f},
        {12.38f, 0, 0, 12.38f, 12.38f, 12.39f},
        {12.00f, 0, 0, 12, 12, 11.99f},
        {0, 50, 0, 0, 0, 0},          // no price, no percent: 0 (not -0.01)
        {0.03f, 0, 0, 0.03f, 0.03f, 0},  // not -0.05
        {0.09f, 0, 0, 0.09f, 0.09f, 0.09f},
        {0.10f, 0, 0, 0.1f, 0.1f, 0.09f},
        {4.00f, -150, -1.5f, -2, 0, 0},  // a mark-down below nothing is no price
        // Six whole digits: the plain price goes through its 7-digit text;
        // the rounding keeps the cents held, so it ends in 9 too.
        {123456.71f, 0, 0, 123456.71f, 123456.7f, 123456.69f},
        {123456.75f, 0, 0, 123456.75f, 123456.8f, 123456.79f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " at " + std::to_string(c.percent));
        invoicing::SspResult plain = invoicing::GetPlainSSP(c.price, c.percent);
        EXPECT_EQ(plain.MarkupPer, c.markupPer);
        EXPECT_EQ(plain.TotalSSP, c.total);
        EXPECT_EQ(plain.SspValue, c.plain);
        std::string text;
        invoicing::SspResult nine = invoicing::RoundSSPToNine(c.price, c.percent, text);
        EXPECT_EQ(nine.TotalSSP, c.total);
        EXPECT_EQ(nine.SspValue, c.nine);
    }
}

TEST(SellingPrice, TheMarkUpStepsAreSingles) {
    invoicing::SspResult r = invoicing::GetPlainSSP(19.99f, 15);
    EXPECT_EQ(r.MarkupPer, 0.15f);
    EXPECT_EQ(r.MarkupSubTotal, 19.99f * 0.15f);
    EXPECT_EQ(r.TotalSSP, 19.99f * 0.15f + 19.99f);
    EXPECT_EQ(r.SspValue, 22.9885f);  // through its 7-digit text
    std::string text;
    EXPECT_EQ(invoicing::RoundSSPToNine(19.99f, 15, text).SspValue, 22.99f);
    EXPECT_EQ(text, " 22.99");
}

} // namespace
