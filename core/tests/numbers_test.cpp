/*
 * Pins how core reads text as numbers, rounds and narrows them, and writes them back as general,
 * signed, masked and file text. The table tests pair inputs with expected results and trace the
 * row, so a failure tells which input broke a rule. Others check against an independent result,
 * such as strtod or integer arithmetic on cents, with generators seeded by constants so that a
 * failing input comes again on the next run. Refusals go through testsupport::errorOf and are
 * judged by their kind, or by the exact message where the wording is part of the rule. The tests
 * share no state and need no order.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/tests/test_support.h"

using namespace core;

namespace {

// Keeps only the kind of the error, for checks where the wording does not matter; tests that pin a
// message call errorOf themselves.
template <class F>
ErrorKind kindThrown(F&& f) {
    return testsupport::errorOf(std::forward<F>(f)).kind();
}

} // namespace

// val reads as far as the text makes a number and drops the rest, so "1,500" is 1 and "12abc" is
// 12. A text that does not begin with a number is 0, not an error; "&o8" is 0 too, since 8 is no
// octal digit. Too small a value sinks to 0 (1E-400), while too large a one throws.
TEST(Numbers, LeadingNumberRule) {
    struct Case { std::string text; double expected; };
    const std::vector<Case> cases = {
        {"", 0},
        {"12", 12},
        {"  12  ", 12},
        {"0041", 41},
        {"12abc", 12},
        {"3x", 3},
        {"1,000", 1},
        {"1,500", 1},
        {"15%", 15},
        {"abc", 0},
        {"$5", 0},
        {"--5", 0},
        {"+7", 7},
        {"-3", -3},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"  -12.50 ", -12.5},
        {"1 2 3", 123},              // blanks anywhere are ignored
        {"\t-\n5", -5},              // tabs and line feeds too
        {"1 . 5", 1.5},
        {"\r12", 0},                 // a carriage return is not passed over
        {"1E3", 1000},
        {"1e-2", 0.01},
        {"2D2", 200},
        {"2d+2", 200},
        {"1E", 1},                   // an exponent letter without digits ends the number
        {"1E+", 1},
        {"1Ex", 1},
        {"&HFF", 255},
        {"&hff", 255},
        {"&O17", 15},
        {"&o8", 0},
        {"&H", 0},
        {"&X1", 0},
        {"1E-400", 0},
        {"0.000", 0},
        {"99999.99", 99999.99},
        {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("val(\"" + c.text + "\")");
        EXPECT_DOUBLE_EQ(val(c.text), c.expected);
    }
    // The table could not catch this: a comparison of doubles takes -0 and 0 as equal, so the sign
    // bit is looked at by itself.
    EXPECT_FALSE(std::signbit(val("-0"))) << "no negative zero";
    EXPECT_EQ(kindThrown([] { val("1E400"); }), ErrorKind::Overflow);
    // This value is far inside a double's range, so the "&H" form has a narrower limit of its own.
    EXPECT_EQ(kindThrown([] { val("&H1FFFFFFFFFFFFFFFF"); }), ErrorKind::Overflow);
}

// wholeNumber takes a text only if all of it, apart from the blanks around it, is one number.
// Texts that val reads in part give no value here: "3x" is 3 to val, "1 2" is 12 and "" is 0, but
// all three are nullopt. A number too large is nullopt as well, not an error.
TEST(Numbers, WholeTextConversion) {
    struct Case { std::string text; std::optional<double> expected; };
    const std::vector<Case> cases = {
        {"12", 12},
        {" 12 ", 12},
        {"12    ", 12},                  // a fixed-width text padded with blanks
        {"\t7\r\n", 7},
        {"-3.5", -3.5},
        {"+.5", 0.5},
        {"5.", 5},
        {"1E3", 1000},
        {"2.5D-1", 0.25},
        {"&HFF", 255},
        {"0041", 41},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"3x", std::nullopt},
        {"1,000", std::nullopt},
        {"1 2", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1E", std::nullopt},
        {"$5", std::nullopt},
        {"15%", std::nullopt},
        {"1E400", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("wholeNumber(\"" + c.text + "\")");
        auto got = wholeNumber(c.text);
        // Must stop the test on a mismatch: after it, a value in got means there is one in
        // c.expected, which the next lines dereference.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected);
        }
    }
    EXPECT_DOUBLE_EQ(toNumberOrThrow(" 2.5 "), 2.5);
    // wholeNumber answers nullopt both for "3x" and for "1E400"; toNumberOrThrow tells them apart,
    // Conversion for a text that is no number and Overflow for one too large.
    EXPECT_EQ(kindThrown([] { toNumberOrThrow("3x"); }), ErrorKind::Conversion);
    EXPECT_EQ(kindThrown([] { toNumberOrThrow(""); }), ErrorKind::Conversion);
    EXPECT_EQ(kindThrown([] { toNumberOrThrow("1E400"); }), ErrorKind::Overflow);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is judged on the rounded
// value, so -32768.5 passes as -32768 and 32767.4 as 32767, while 32767.5 would become 32768 and
// is refused.
TEST(Numbers, Rounding) {
    struct Case { double v; int expected; };
    const std::vector<Case> toInt = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {32767.4, 32767}, {-32768.5, -32768},
        {12, 12},
    };
    for (const auto& c : toInt) {
        SCOPED_TRACE("toInteger(" + std::to_string(c.v) + ")");
        EXPECT_EQ(toInteger(c.v), c.expected);
        // toLong rounds by the same rule, so one expected value serves both; they part only in the
        // range they accept.
        EXPECT_EQ(toLong(c.v), c.expected);
    }
    for (double bad : {32767.5, 40000.0, -32769.0, std::nan("")}) {
        SCOPED_TRACE("toInteger(" + std::to_string(bad) + ")");
        EXPECT_EQ(kindThrown([bad] { toInteger(bad); }), ErrorKind::Overflow);
    }
    // Past the range of toInteger the half still goes to the even side, down to 100000 here. At
    // the upper end 2147483647.5 would round to 2147483648, one more than 32 bits hold, and so
    // overflows.
    EXPECT_EQ(toLong(100000.5), 100000);
    EXPECT_EQ(toLong(2147483647.0), 2147483647);
    EXPECT_EQ(toLong(-2147483648.0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(kindThrown([] { toLong(2147483647.5); }), ErrorKind::Overflow);

    struct Whole { double v, floorV, truncV; };
    // The two differ only below zero: for -2.5 intFloor goes down to -3 and fixTrunc drops the
    // fraction, leaving -2. Whole values pass both unchanged.
    const std::vector<Whole> whole = {{2.7, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, 0}, {5, 5, 5}};
    for (const auto& c : whole) {
        SCOPED_TRACE("Int/Fix of " + std::to_string(c.v));
        EXPECT_EQ(intFloor(c.v), c.floorV);
        EXPECT_EQ(fixTrunc(c.v), c.truncV);
    }

    EXPECT_EQ(toSingle(4.975), 4.975f);
    EXPECT_EQ(toSingle(-1.5), -1.5f);
    // A plain cast to float would not report a value beyond about 3.4E+38; toSingle refuses it,
    // and an infinity too.
    EXPECT_EQ(kindThrown([] { toSingle(1e39); }), ErrorKind::Overflow);
    EXPECT_EQ(kindThrown([] { toSingle(-std::numeric_limits<double>::infinity()); }), ErrorKind::Overflow);

    // A product of doubles can carry a binary tail past its true decimal value. Rounding to 15
    // significant digits yields the very double that the literal 4.975 gives, hence the exact
    // comparison.
    EXPECT_EQ(roundToSignificant(2.5 * 1.99, 15), 4.975);
    EXPECT_EQ(roundToSignificant(123456.78125, 7), 123456.8);
    EXPECT_EQ(roundToSignificant(0.0, 7), 0.0);
}

// A double shows up to 15 significant digits and a float up to 7, which is why 0.1 + 0.2 reads
// "0.3" and 123456.78f reads "123456.8". The exponent form starts where the whole digits outnumber
// that count (1e15, 12345678.0f) and, for small values, between 0.0001 and 0.00001. The zero
// before the point stays, unlike in signText.
TEST(Numbers, GeneralText) {
    struct D { double v; const char* expected; };
    const std::vector<D> doubles = {
        {12.5, "12.5"}, {0, "0"}, {-0.0, "0"}, {-3, "-3"}, {0.5, "0.5"}, {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"}, {100, "100"}, {2.5 * 1.99, "4.975"}, {99.75, "99.75"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E+15"}, {1.5e16, "1.5E+16"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"}, {-1.5e-7, "-1.5E-07"}, {1e100, "1E+100"},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE("generalText(double " + std::to_string(c.v) + ")");
        EXPECT_EQ(generalText(c.v), c.expected);
    }
    struct F { float v; const char* expected; };
    const std::vector<F> floats = {
        {12.5f, "12.5"}, {40.0f, "40"}, {0.1f, "0.1"}, {2.5f, "2.5"}, {0.0f, "0"},
        {99999.99f, "99999.99"}, {123456.78f, "123456.8"}, {1234567.891f, "1234568"},
        {12345678.0f, "1.234568E+07"}, {-0.25f, "-0.25"}, {4.975f, "4.975"},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE("generalText(float " + std::to_string(c.v) + ")");
        EXPECT_EQ(generalText(c.v), c.expected);
    }
    EXPECT_EQ(generalText(12), "12");
    EXPECT_EQ(generalText(-32768), "-32768");
    EXPECT_EQ(generalText(0), "0");
    // The second argument sets the count of significant digits in place of the type's own.
    // signText also holds a place for the sign, a blank when there is no minus, and drops the zero
    // before the point: -0.25 gives "-.25".
    EXPECT_EQ(generalText(12.345678, 7), "12.34568");
    EXPECT_EQ(signText(12.345678, 7), " 12.34568");
    // The float nearest 123456.69 is 123456.6875; eight digits round that back to 123456.69, where
    // seven would give 123456.7.
    EXPECT_EQ(signText(static_cast<double>(123456.69f), 8), " 123456.69");
    EXPECT_EQ(signText(-0.25, 7), "-.25");
}

// Both forms are taken from the same value, so each row shows that the printed one is the sign
// text with one blank after it. The type of the literal chooses the overload and with it the
// digits kept: 123456.78f comes out as 123456.8.
TEST(Numbers, SignPositionAndPrintedNumber) {
    struct Case { std::string sign, printed, label; };
    const std::vector<std::pair<Case, std::pair<std::string, std::string>>> rows = {
        {{signText(12), printedNumber(12), "int 12"}, {" 12", " 12 "}},
        {{signText(-3), printedNumber(-3), "int -3"}, {"-3", "-3 "}},
        {{signText(0), printedNumber(0), "int 0"}, {" 0", " 0 "}},
        {{signText(101), printedNumber(101), "int 101"}, {" 101", " 101 "}},
        {{signText(0.5f), printedNumber(0.5f), "float .5"}, {" .5", " .5 "}},
        {{signText(-0.5f), printedNumber(-0.5f), "float -.5"}, {"-.5", "-.5 "}},
        {{signText(12.0f), printedNumber(12.0f), "float 12"}, {" 12", " 12 "}},
        {{signText(1234.5f), printedNumber(1234.5f), "float 1234.5"}, {" 1234.5", " 1234.5 "}},
        {{signText(0.0f), printedNumber(0.0f), "float 0"}, {" 0", " 0 "}},
        {{signText(123456.78f), printedNumber(123456.78f), "float 123456.78"}, {" 123456.8", " 123456.8 "}},
        {{signText(0.00001f), printedNumber(0.00001f), "float 1E-05"}, {" 1E-05", " 1E-05 "}},
        {{signText(0.25), printedNumber(0.25), "double .25"}, {" .25", " .25 "}},
        {{signText(-12.125), printedNumber(-12.125), "double -12.125"}, {"-12.125", "-12.125 "}},
        {{signText(-0.0), printedNumber(-0.0), "double -0"}, {" 0", " 0 "}},
        {{signText(0.1 + 0.2), printedNumber(0.1 + 0.2), "double .1+.2"}, {" .3", " .3 "}},
    };
    for (const auto& [got, want] : rows) {
        SCOPED_TRACE(got.label);
        EXPECT_EQ(got.sign, want.first);
        EXPECT_EQ(got.printed, want.second);
    }
}

// In a mask 0 always shows a digit and # only one that counts, so 0 gives "0000" in one and
// nothing in the other. Whole digits beyond the mask are never cut: 12345 under "0000" stays
// 12345. The mask's point stays even with nothing after it ("40."), and a minus goes before a
// literal sign ("-$5.00"). Halves go away from zero, so 12.5 under "#####" is 13, unlike the even
// rule of toInteger.
TEST(Numbers, FormatDouble) {
    struct Case { double v; const char* mask; const char* expected; };
    const std::vector<Case> cases = {
        {1234.5, "######.00", "1234.50"},
        {0, "######.00", ".00"},
        {0.5, "######.00", ".50"},
        {-12.5, "######.00", "-12.50"},
        {1234567.891, "######.00", "1234567.89"},
        {1e20, "######.00", "100000000000000000000.00"},
        {2.5 * 1.99, "######.00", "4.98"},          // 15 digits first: 4.975, then the half goes up
        {0.5 * 0.25, "######.00", ".13"},
        {3 * 0.10, "######.00", ".30"},
        {2.675, "######.00", "2.68"},
        {0.125, "#####.00", ".13"},
        {-0.125, "#####.00", "-.13"},
        {-0.01, "#####.00", "-.01"},
        {-0.001, "######.00", ".00"},               // rounds to zero: no sign
        {99999.99, "#####.00", "99999.99"},
        {12, "###.00", "12.00"},
        {12.5, "####.00", "12.50"},
        {-20, "000000.00", "-000020.00"},
        {1234.5, "000000.00", "001234.50"},
        {0, "000000.00", "000000.00"},
        {-12.5, "000000.00", "-000012.50"},
        {850, "00000.00", "00850.00"},
        {12.5, "0000.00", "0012.50"},
        {0, "0000.00", "0000.00"},
        {12345.6, "0000.00", "12345.60"},
        {1234.5, "000.00", "1234.50"},
        {12.5, "#0000.00", "0012.50"},
        {0.2537, ".##", ".25"},
        {-0.5, ".##", "-.5"},
        {1, ".##", "1."},
        {0.001, ".##", "."},                        // the mask leaves no digit
        {12.5, ".00", "12.50"},
        {0.5, ".00", ".50"},
        {0, ".00", ".00"},
        {0.005, ".00", ".01"},
        {0.5, "0.00", "0.50"},
        {12, "0.00", "12.00"},
        {0, "0.00", "0.00"},
        {0, "#####", ""},
        {12.4, "#####", "12"},
        {12.5, "#####", "13"},
        {-7, "#####", "-7"},
        {0.4, "######", ""},
        {1234567, "######", "1234567"},
        {15, "###", "15"},
        {0, "###", ""},
        {7, "####", "7"},
        {123, "0000", "0123"},
        {12345, "0000", "12345"},
        {7, "0000", "0007"},
        {0, "0000", "0000"},
        {123, "00000", "00123"},
        {42, "000000", "000042"},
        {42, "0000000", "0000042"},
        {42, "00000000", "00000042"},
        {5, "000", "005"},
        {5, "##000", "005"},
        {123456, "##000", "123456"},
        {0, "$#####.00", "$.00"},
        {1234.5, "$#####.00", "$1234.50"},
        {123456.5, "$#####.00", "$123456.50"},
        {-5, "$#####.00", "-$5.00"},
        {0, "$#####", "$"},
        {1234.4, "$#####", "$1234"},
        {12, "$###.00", "$12.00"},
        {40, " ##.##", " 40."},
        {12.345, " ##.##", " 12.35"},
        {0, " ##.##", " ."},
        {99.999, "##.##", "100."},
        {0.5, "##.##", ".5"},
        {12.5, "####.###", "12.5"},
        {12, "####.###", "12."},
        {0.1234, "####.###", ".123"},
        {12.5, "", "12.5"},                         // no mask: the general text
        {0.1 + 0.2, "#.00000000000000000", ".30000000000000004"},  // 15 digits do not read back
        {123456789.125, "#########.00", "123456789.13"},
        {9007199254740993.0, "0", "9007199254740992"},  // from 2^53 every whole digit as held
        {1180591620717411303424.0, "0", "1180591620717411303424"},  // 2^70
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("formatNumber(double ") + std::to_string(c.v) + ", \"" + c.mask + "\")");
        EXPECT_EQ(formatNumber(c.v, c.mask), c.expected);
    }
}

// A float is masked from a decimal text that reads back as it, not from the seven digits of
// generalText. 123456.78f is held as 123456.78125; "123456.8" would read back as another float, so
// the mask shows 123456.78. 0.1f does read back from "0.1", and ten places therefore show zeros
// after the 1.
TEST(Numbers, FormatSingleAndInteger) {
    struct F { float v; const char* mask; const char* expected; };
    const std::vector<F> floats = {
        {4.975f, "######.00", "4.98"},              // 4.975 reads back as it: the half goes up
        {1.035f, "######.00", "1.04"},              // held a hair below 1.035: still its text's half
        {123456.78f, "######.00", "123456.78"},     // the value held, not seven digits of it
        {1000000.49f, "######.00", "1000000.50"},   // held as 1000000.5
        {1234567.891f, "######.00", "1234567.88"},  // held as 1234567.875
        {-123456.78f, "000000.00", "-123456.78"},
        {8388607.5f, "#######", "8388608"},
        {8388607.5f, "#######.#", "8388607.5"},
        {12345678.0f, "######", "12345678"},
        {16777217.0f, "0000", "16777216"},          // a Single holds 16777216
        {1234567890.0f, "######", "1234567936"},    // every whole digit as held
        {1e10f, "0", "10000000000"},
        {3.4e38f, "0", "339999995214436424907732413799364296704"},
        {0.1f, "#.0000000000", ".1000000000"},      // no binary tail: 0.1 reads back as it
        {0.00001f, ".000000", ".000010"},
        {99999.99f, "######.00", "99999.99"},
        {0.5f, ".00", ".50"},
        {0.0f, "#####.00", ".00"},
        {-12.5f, "#####.00", "-12.50"},
        {40.0f, " ##.##", " 40."},
        {12.5f, "####.###", "12.5"},
        {8.0f, "0000", "0008"},
        {12.5f, "", "12.5"},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(std::string("formatNumber(float ") + std::to_string(c.v) + ", \"" + c.mask + "\")");
        EXPECT_EQ(formatNumber(c.v, c.mask), c.expected);
    }
    // Whole numbers meet the same mask rules. The minus uses up no digit place: -32768 under six
    // zeros is padded to 032768 and then signed.
    struct I { int v; const char* mask; const char* expected; };
    const std::vector<I> ints = {
        {0, "#####", ""},
        {123, "0000", "0123"},
        {12345, "0000", "12345"},
        {-32768, "000000", "-032768"},
        {5, "##000", "005"},
        {7, "000", "007"},
        {12, "####.###", "12."},
        {12, "######.00", "12.00"},
        {-3, "", "-3"},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(std::string("formatNumber(int ") + std::to_string(c.v) + ", \"" + c.mask + "\")");
        EXPECT_EQ(formatNumber(c.v, c.mask), c.expected);
    }
}

// The text must be a number as a whole before the mask applies; otherwise it is returned as it
// came, so "3x" is not shown as 0003. An empty text stays empty, unlike the number 0, which
// "0000.00" shows as "0000.00". "-12.5" under "0000" rounds away from zero to 13 and is padded:
// "-0013".
TEST(Numbers, FormatText) {
    struct Case { std::string text; const char* mask; std::string expected; };
    const std::vector<Case> cases = {
        {"12", "0000", "0012"},
        {"12    ", "0000", "0012"},           // a padded text is still its number
        {"123", "00000", "00123"},
        {"-12.5", "0000", "-0013"},
        {"1234.5", "######.00", "1234.50"},
        {"0", "#####", ""},
        {"      ", "00000", "      "},         // a text that holds no number shows unchanged
        {"", "######.00", ""},
        {"", "0000.00", ""},
        {"abc", "#####", "abc"},
        {"3x", "0000", "3x"},
        {"1,000", "#####", "1,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("formatText(\"" + c.text + "\", \"" + c.mask + "\")");
        EXPECT_EQ(formatText(c.text, c.mask), c.expected);
    }
}

// A walk formats its numbers into the row it builds: the same digits as a
// text of their own, after what the row holds.
TEST(Numbers, AppendingFormatsAsATextOfItsOwn) {
    struct Case { double v; const char* mask; };
    const Case cases[] = {{1234.5, "######.00"}, {-12.5, "000000.00"}, {0, "#####"}, {2.675, "######.00"},
                          {1e20, "######.00"}, {-0.001, "######.00"}, {12.5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + generalText(c.v));
        // The row starts with text so that a function that replaced it instead of adding to it
        // would fail. The three calls then run on one row, each adding to what the last one left.
        std::string row = "row ";
        appendNumber(row, c.v, c.mask);
        appendNumber(row, static_cast<float>(c.v), c.mask);
        appendNumber(row, static_cast<int>(c.v), c.mask);
        EXPECT_EQ(row, "row " + formatNumber(c.v, c.mask) + formatNumber(static_cast<float>(c.v), c.mask) +
                           formatNumber(static_cast<int>(c.v), c.mask));
    }
    // Covers both ways through appendText: numbers, which take the mask, and texts that are none,
    // which must be added unchanged.
    for (const char* text : {"  12", "1,000", "", "abc", "-3.5"}) {
        std::string row = "#";
        appendText(row, text, "00000");
        EXPECT_EQ(row, "#" + formatText(text, "00000")) << text;
    }
}

// An amount to the cent, up to 13 whole digits, shows exactly its cents.
TEST(Numbers, CentAmountsShowTheirCents) {
    std::mt19937_64 rng(11);
    // 999999999999999 cents is 9999999999999.99, which uses all 15 significant digits a double is
    // sure to keep.
    std::uniform_int_distribution<long long> cents(-999999999999999LL, 999999999999999LL);
    for (int i = 0; i < 20000; ++i) {
        // The first 200 rounds walk from -100 to 99 cents, where the sign and the zero before the
        // point are easiest to lose. After that the shift by 0 to 39 bits spreads the sizes;
        // without it nearly every amount would be close to the longest.
        const long long m = i < 200 ? i - 100 : cents(rng) >> (i % 40);
        const long long a = m < 0 ? -m : m;
        std::string want = std::to_string(a / 100) + "." + std::to_string(a % 100 / 10) + std::to_string(a % 10);
        // The sign is added last because integer division loses it for amounts under one unit: -5
        // cents has 0 whole units, and the text is built as "0.05", then "-0.05".
        if (m < 0) want = "-" + want;
        ASSERT_EQ(formatNumber(static_cast<double>(m) / 100.0, "0.00"), want) << m;
    }
}

// A decimal text reads as the double nearest its value, whatever the count
// of digits and the power of ten (the short ones take a quicker road).
TEST(Numbers, DecimalTextsReadAsTheNearestDouble) {
    std::mt19937 rng(7);
    // With at most 19 digits and powers from -30 to 30, the values stay far from the limits of a
    // double, so val has no reason to throw here.
    std::uniform_int_distribution<int> digits(1, 19), digit(0, 9), point(0, 20), power(-30, 30), coin(0, 1);
    for (int i = 0; i < 50000; ++i) {
        std::string text = coin(rng) ? "-" : "";
        const int n = digits(rng), at = point(rng);
        for (int k = 0; k < n; ++k) {
            // A point drawn at or beyond the digit count is never written, which gives whole
            // numbers as well; one drawn at 0 leads the text, as in ".5".
            if (k == at) text += '.';
            text += static_cast<char>('0' + digit(rng));
        }
        if (coin(rng)) text += "E" + std::to_string(power(rng));
        SCOPED_TRACE(text);
        // Compared exactly, not within a few units of the last place: a neighbouring double is a
        // failure. A negative zero from strtod still equals val's plain zero.
        ASSERT_EQ(val(text), std::strtod(text.c_str(), nullptr));
    }
    // Chosen at the edges: 9007199254740993 is 2^53 + 1, halfway between two doubles; 1E22 is the
    // largest power of ten a double holds exactly, and 1E23 is the first it does not.
    for (const char* text : {"0.1", "123456.78", "999999999999999", "9007199254740993", "1E22", "1E23",
                             "123456789012345E-22", ".000001", "4.35", "-0.0"}) {
        EXPECT_EQ(val(text), std::strtod(text, nullptr)) << text;
    }
}

// A number written to a file is the shortest text that reads back as the
// value held: the legacy seven digits where they do, so every value they
// hold is written byte for byte as before.
TEST(Numbers, FileNumberReadsBackAsTheValueHeld) {
    struct F { float v; const char* text; };
    const std::vector<F> singles = {
        {101, " 101 "},           {12.5f, " 12.5 "},           {0.5f, " .5 "},           {-3, "-3 "},
        {-0.25f, "-.25 "},        {0, " 0 "},                  {1234567, " 1234567 "},   {0.1f, " .1 "},
        {99999.99f, " 99999.99 "}, {1e10f, " 1E+10 "},         {0.00001f, " 1E-05 "},   {4.975f, " 4.975 "},
        {12345678, " 12345678 "}, {123456.78f, " 123456.78 "}, {-123456.78f, "-123456.78 "},
        {1000000.49f, " 1000000.5 "}, {16777215, " 16777215 "},
        {1234567890.0f, " 1.234568E+09 "},  // held as 1234567936, which these seven digits read back as
        {3.4e38f, " 3.4E+38 "},
    };
    for (const F& c : singles) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fileNumber(c.v), c.text);
        // Reads the expected text the way a file is read back, through a double and then narrowed.
        // This also guards the table itself: a row whose text lost the value would fail here.
        EXPECT_EQ(toSingle(val(c.text)), c.v) << "reads back as the same Single";
    }
    // A Double keeps its 15 digits.
    struct D { double v; const char* text; };
    // The overload for doubles does not lengthen its text to read back exactly, so 0.1 + 0.2 is
    // written as .3. A float widened to a double before the call falls under this rule and shows
    // its binary tail, as 177.6f does.
    const std::vector<D> doubles = {
        {12.5, " 12.5 "}, {0.1 + 0.2, " .3 "}, {2.5 * 1.99, " 4.975 "}, {1e15, " 1E+15 "},
        {static_cast<double>(177.6f), " 177.600006103516 "}, {123456.78, " 123456.78 "},
    };
    for (const D& c : doubles) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fileNumber(c.v), c.text);
    }
    EXPECT_EQ(fileNumber(-32768), "-32768 ");
}

// "Inf" and "NaN" are never shown, printed or written: each form refuses.
TEST(Numbers, NoNumberIsNeverShown) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    for (double v : {inf, -inf, nan}) {
        const float f = static_cast<float>(v);
        // The lambdas hold v and f by reference, which is sound because each is called within the
        // same pass of the outer loop.
        for (const auto& form : std::vector<std::function<std::string()>>{
                 [&] { return generalText(v); }, [&] { return generalText(f); }, [&] { return signText(f); },
                 [&] { return printedNumber(v); }, [&] { return formatNumber(v, "#####.00"); },
                 [&] { return formatNumber(f, "0000"); }, [&] { return fileNumber(f); },
                 [&] { return fileNumber(v); }}) {
            const RuntimeError e = testsupport::errorOf(form);
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
            // The message is shown too, so it must not carry the forbidden words either.
            EXPECT_EQ(e.message().find("Inf"), std::string::npos) << e.message();
            EXPECT_EQ(e.message().find("NaN"), std::string::npos) << e.message();
        }
    }
    EXPECT_EQ(testsupport::errorOf([&] { toSingle(nan); }).message(),
              "Overflow: a value that is not a number does not fit a single-precision number");
}

TEST(Numbers, CheckedResultsNameWhatOverflowed) {
    // The first field names the result and the second says what did not happen because of it; the
    // message joins them around the type's limit. With an empty second field the semicolon goes as
    // well.
    const NamedResult total{"the total of the year's sales", "nothing was printed"};
    EXPECT_EQ(addSingle(1.5f, 2.25, total), 3.75f);
    EXPECT_EQ(addSingle(0.1f, 0.2f, total), 0.1f + 0.2f) << "the sum of Singles as single precision gives it";
    EXPECT_EQ(checkedSingle(-3.4e38, total), -3.4e38f);
    const float big = std::numeric_limits<float>::max();
    EXPECT_EQ(testsupport::errorOf([&] { addSingle(big, big, total); }).message(),
              "Overflow: the total of the year's sales does not fit a single-precision number; nothing was printed");
    EXPECT_EQ(testsupport::errorOf([&] { checkedSingle(std::nan(""), {"the commission", ""}); }).message(),
              "Overflow: the commission does not fit a single-precision number");
    // Whose result it is, as a record holds it: the blanks around it go.
    EXPECT_EQ(testsupport::errorOf([&] {
                  // Twice 3e38 is still an ordinary double, so the excess shows only when the
                  // result is narrowed. The third field follows the name after one blank, with the
                  // record's padding removed.
                  checkedSingle(2 * 3e38, {"a month's sales money of item", "the ranking was not printed", " W-100     "});
              }).message(),
              "Overflow: a month's sales money of item W-100 does not fit a single-precision number; the ranking was "
              "not printed");
    // Only the sum is judged, not the size of what goes in: these two cancel to 0, while 1e308
    // twice passes the limit of about 1.8e308.
    EXPECT_EQ(addDouble(1e308, -1e308, total), 0.0);
    EXPECT_EQ(testsupport::errorOf([&] { addDouble(1e308, 1e308, {"the balance", "nothing was posted"}); }).message(),
              "Overflow: the balance does not fit a double-precision number; nothing was posted");
}

// Only digits with blanks around them count, so signs, points, exponents and tabs that val would
// accept give nullopt. Zeros in front do not use up the seven digits allowed: "00001234567" passes
// and "12345678" does not. A document number 0 is a value, distinct from none.
TEST(Numbers, DocumentNumbersAreWholeNumbers) {
    struct Case { const char* text; std::optional<long> number; };
    const std::vector<Case> cases = {
        {"12", 12},       {" 0012 ", 12},     {"1234567", 1234567}, {"00001234567", 1234567}, {"0", 0},
        {"000", 0},       {"12.5", {}},       {"12.", {}},          {"12abc", {}},            {"1e3", {}},
        {"-3", {}},       {"+3", {}},         {"1 2", {}},          {"", {}},                 {"   ", {}},
        {"12345678", {}}, {"&H10", {}},       {"\t12", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("documentNumber(\"") + c.text + "\")");
        EXPECT_EQ(documentNumber(c.text), c.number);
    }
    // The second argument replaces the limit of seven digits, here by five.
    EXPECT_EQ(documentNumber("99999", 5), 99999);
    EXPECT_EQ(documentNumber("100000", 5), std::nullopt);
}

// Random texts must never crash the readers; the whole-text number, when
// there is one, agrees with the leading number; formatted values read back
// within half of the mask's last place.
TEST(Numbers, RandomInputs) {
    std::mt19937 rng(20240611);
    const std::string alphabet = "0123456789+-.eEdD&hHoOfF ,$%\t\nx";
    std::uniform_int_distribution<int> len(0, 24), pick(0, static_cast<int>(alphabet.size()) - 1),
        byte(0, 255), coin(0, 3);
    for (int i = 0; i < 20000; ++i) {
        std::string s;
        int n = len(rng);
        // One character in four is any byte at all; the rest come from the alphabet of number
        // signs, so that many texts get some way into the readers before they fail.
        for (int k = 0; k < n; ++k)
            s += coin(rng) == 0 ? static_cast<char>(byte(rng)) : alphabet[static_cast<std::size_t>(pick(rng))];
        SCOPED_TRACE("input #" + std::to_string(i));
        double leading = 0;
        bool overflow = false;
        try {
            leading = val(s);
        } catch (const RuntimeError& e) {
            // Overflow is the one error val may raise on such texts. Any other kind stops the
            // test.
            ASSERT_EQ(e.kind(), ErrorKind::Overflow);
            overflow = true;
        }
        std::optional<double> whole;
        ASSERT_NO_THROW(whole = wholeNumber(s));
        ASSERT_NO_THROW(formatText(s, "######.00"));
        // The two readers treat a carriage return differently: val stops at it, while wholeNumber
        // passes it at the end of a text. Texts with one, or with a vertical tab or form feed, are
        // left out of the comparison.
        if (whole && !overflow && s.find('\r') == std::string::npos &&
            s.find_first_of("\v\f") == std::string::npos) {
            EXPECT_EQ(*whole, leading) << "text [" << s << "]";
        }
    }

    std::uniform_real_distribution<double> mant(-1.0, 1.0);
    std::uniform_int_distribution<int> exp10(-6, 12);
    for (int i = 0; i < 5000; ++i) {
        double v = mant(rng) * std::pow(10.0, exp10(rng));
        SCOPED_TRACE("value " + generalText(v, 17));
        auto back = wholeNumber(generalText(v));
        ASSERT_TRUE(back.has_value());
        // generalText keeps 15 digits, so what comes back is v rounded to 15 digits and not always
        // v itself.
        EXPECT_EQ(*back, roundToSignificant(v, 15));
        EXPECT_EQ(val(printedNumber(v)), roundToSignificant(v, 15));
        std::string masked = formatNumber(v, "######.00");
        // The two zeros of the mask leave digits even for a value that rounds to 0 (".00"), so the
        // text is always a number; a mask such as "##.##" could leave a bare point, which
        // wholeNumber refuses.
        auto m = wholeNumber(masked);
        ASSERT_TRUE(m.has_value()) << masked;
        // Half a cent is the most the mask's rounding may move the value. The share of v allows
        // for the limits of a double's own digits: near 1E+12 it adds 0.01.
        EXPECT_LE(std::fabs(*m - v), 0.005 + std::fabs(v) * 1e-14) << masked;
        float f = static_cast<float>(v);
        EXPECT_EQ(val(signText(f)), roundToSignificant(f, 7));
    }
}
