// The item stock reports: the category passes, the value texts of every
// quantity (all digits kept, a blank on-hand text as it stands), the rows
// of both screens and both printouts with the sales totals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "reports/register.h"
#include "reports/stock_reports.h"

namespace {

using core::ItemRecord;

// Exercises the two item stock reports, adjustments and sales with inventory, from the choice of
// records to the printed page. Items are written to a file, read back grouped by category, and the
// resulting list is handed both to the row functions of the screens and to the print functions, so
// both outputs rest on the same records. The number texts are tested apart, without a file,
// because both reports build their columns from them. Rows are filled with blanks to a fixed
// width, which is cut off here before comparing.
std::string trimmed(std::string t) { return t.erase(t.find_last_not_of(' ') + 1); }

// Each test gets its own folder, a session fixed at 10 March 2026, which the headings print as
// 03-10-2026, and a printer whose jobs are kept for reading.
class StockReports : public ::testing::Test {
protected:
    // The session is built from folder.path(), which works because `folder` is declared before
    // `session`; swapping the two members would use the folder before it exists.
    StockReports() : session(folder.path(), core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 3, 10})) {
        printer.onJob = [this](plat::PrintJob&& j) { jobs.push_back(std::move(j)); };
    }
    // Writes the records one after another in the given order and replaces the file as a whole, so
    // a test states its complete item file in one call.
    void items(const std::vector<ItemRecord>& records, const char* file = "Item.dat") {
        std::string bytes;
        for (const ItemRecord& r : records) bytes += core::encodeRecord(r);
        testsupport::put(folder.path() / file, bytes);
    }
    // Quantities are left as a new record has them; a test sets those it wants to see in a column.
    static ItemRecord item(const char* number, const char* category) {
        ItemRecord r;
        r.ItemNumber = number;
        r.Description = std::string(number) + " DESCRIPTION";
        r.Category = category;
        return r;
    }
    static std::vector<std::string> numbers(const std::vector<ItemRecord>& list) {
        std::vector<std::string> out;
        // Trimmed because a record's number may carry filling blanks, which the expected lists
        // leave out.
        for (const ItemRecord& r : list) out.push_back(trimmed(r.ItemNumber.str()));
        return out;
    }
    testsupport::TempFolder folder{"reports-stock"};
    core::Session session;
    plat::Printer printer;
    std::vector<plat::PrintJob> jobs;
};

TEST_F(StockReports, CategoriesInOrderRecordsInOrderWithinEach) {
    // Records 1 to 9: category texts as stored; three categories in use.
    items({item("A", "2 "), item("B", " 1"), item("C", "02"), item("D", "4 "), item("E", "  "), item("F", ".5"),
           item("OPEN", "1"), item("G", "X"), item("H", "3")});
    // Category 1 takes B from " 1" and OPEN, category 2 takes A from "2 " and C from "02",
    // category 3 takes H. D is in category 4, above the three in use, and the blank, ".5" and "X"
    // texts fall in none of them. An item numbered OPEN keeps its place here.
    EXPECT_EQ(numbers(reports::itemsByCategory(session, 3)),
              (std::vector<std::string>{"B", "OPEN", "A", "C", "H"}));
    EXPECT_EQ(numbers(reports::itemsByCategory(session, 1)), (std::vector<std::string>{"B", "OPEN"}));
    // With no category in use there is no pass at all, so even a full file gives an empty list.
    EXPECT_TRUE(reports::itemsByCategory(session, 0).empty());
    std::filesystem::remove(folder.path() / "Item.dat");
    EXPECT_TRUE(reports::itemsByCategory(session, 3).empty());
    // Reading must not make the missing file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Item.dat"));
}

TEST(StockReportValues, EveryDigitKeptAndAHalfRoundsAwayFromZero) {
    struct Case {
        float v;
        const char* four;
        const char* six;
        const char* shown;  // "#####"
    };
    // The zeros of a pattern set the least number of digits, not the most: 12345 under "0000"
    // stays 12345. The minus comes before the filled digits, as in -0002. Under "#####" a zero
    // leaves an empty text, and 2.5 rounds up to 3 in all three patterns.
    for (const Case& c : {Case{0, "0000", "000000", ""}, Case{7, "0007", "000007", "7"}, Case{2.5f, "0003", "000003", "3"},
                          Case{-2, "-0002", "-000002", "-2"}, Case{12345, "12345", "012345", "12345"},
                          Case{123456, "123456", "123456", "123456"}, Case{1234567, "1234567", "1234567", "1234567"},
                          // Held as 1234567936: every digit as held, not a 7-digit cut.
                          Case{1234567890.0f, "1234567936", "1234567936", "1234567936"}}) {
        EXPECT_EQ(reports::quantityText(c.v, "0000"), c.four) << c.v;
        EXPECT_EQ(reports::quantityText(c.v, "000000"), c.six) << c.v;
        EXPECT_EQ(core::formatNumber(c.v, "#####"), c.shown) << c.v;
    }
    struct OnHand {
        const char* text;
        const char* six;
        const char* five;
        const char* shown;
    };
    // On-hand is stored as text, and its blanks may stand on either side of the number. A blank
    // text comes back as its six blanks whatever the pattern, so it stays distinct from a stored
    // 0, which becomes zeros, or nothing under "#####".
    for (const OnHand& c : {OnHand{"    35", "000035", "00035", "35"}, OnHand{"      ", "      ", "      ", "      "},
                            OnHand{"-2    ", "-000002", "-00002", "-2"}, OnHand{"  9999", "009999", "09999", "9999"},
                            OnHand{"     0", "000000", "00000", ""}}) {
        ItemRecord r;
        r.OnHand = c.text;
        EXPECT_EQ(reports::onHandText(r, "000000"), c.six) << c.text;
        EXPECT_EQ(reports::onHandText(r, "00000"), c.five) << c.text;
        EXPECT_EQ(reports::onHandText(r, "#####"), c.shown) << c.text;
    }
}

TEST_F(StockReports, AdjustmentRowsAndPrintout) {
    ItemRecord a = item("BRACKET-L", "2");
    a.Description = "L BRACKET 4IN ZINC PLATED";
    a.OnHand = "   133";
    a.BeginInventory = 120;
    a.Receipts = 25;
    a.TransfersIn = 3;
    a.TransfersOut = 10;
    a.WriteOffs = 1;
    a.SoldMonth = 4;
    ItemRecord b = item("HINGE-BRASS", "1");
    b.Description = "BRASS HINGE 3IN PAIR";
    b.OnHand = "  9999";
    b.BeginInventory = 12345;
    b.Receipts = 12345;
    b.SoldMonth = 123456;
    ItemRecord open = item("OPEN", "1");
    open.Description = "OPEN";
    items({a, b, open});
    // The file holds the category 2 item first; the list turns that round to HINGE-BRASS, OPEN,
    // BRACKET-L, the order the rows and the printout below rely on.
    const std::vector<ItemRecord> list = reports::itemsByCategory(session, 2);
    // The rows below are taken by index, so a wrong count must stop the test.
    ASSERT_EQ(list.size(), 3u);
    // The full width is checked once, before trimming; the other comparisons cannot see the
    // filling.
    EXPECT_EQ(reports::adjustmentRow(list[0]).size(), 160u);
    // 12345 receipts and 123456 sold are wider than their four-digit patterns and still appear in
    // full.
    EXPECT_EQ(trimmed(reports::adjustmentRow(list[0])),
              "HINGE-BRASS       012345      009999      12345      0000      0000     0000      123456   BRASS HINGE 3IN PAIR");
    // A new record's quantities show as zeros, but its on-hand text is blank, so that column stays
    // empty.
    EXPECT_EQ(trimmed(reports::adjustmentRow(list[1])),
              "OPEN              000000                  0000      0000      0000     0000      0000   OPEN");
    // The screen row cuts the description to 20 characters, ending in "ZINC P"; the printout below
    // has it in full.
    EXPECT_EQ(trimmed(reports::adjustmentRow(list[2])),
              "BRACKET-L         000120      000133      0025      0003      0010     0001      0004   L BRACKET 4IN ZINC P");

    reports::printAdjustments(printer, session, list);
    ASSERT_EQ(jobs.size(), 1u);
    // On paper the sales column is filled to five digits, 00004, where the screen row has 0004.
    EXPECT_EQ(jobs[0].text(),
              "\n"
              "\n"
              "                     ADJUSTMENTS TO INVENTORY    03-10-2026\n"
              "\n"
              "                   BEGIN        CUR.         TRANS TRANS\n"
              "  ITEM #           INV          INV    RCPTS IN    OUT   WOF  SALES  DESCRIPTION\n"
              "------------------------------------------------------------------------------------------------\n"
              "HINGE-BRASS        012345     009999   12345 0000  0000  0000 123456 BRASS HINGE 3IN PAIR\n"
              "OPEN               000000              0000  0000  0000  0000 00000  OPEN\n"
              "BRACKET-L          000120     000133   0025  0003  0010  0001 00004  L BRACKET 4IN ZINC PLATED\n");
}

TEST_F(StockReports, SalesAndInventoryRowsAndPrintoutWithTotals) {
    ItemRecord a = item("BRACKET-L", "2");
    a.Description = "L BRACKET 4IN ZINC PLATED";
    a.OnHand = "   133";
    a.SoldDay = 2;
    a.SoldWeek = 9;
    a.SoldMonth = 4;
    a.SoldYear = 310;
    ItemRecord b = item("HINGE-BRASS", "1");
    b.Description = "BRASS HINGE 3IN PAIR";
    b.OnHand = "  9999";
    b.SoldMonth = 123456;
    b.SoldYear = 1234567;
    ItemRecord open = item("OPEN", "1");
    open.Description = "OPEN";
    // Lies in category 3 while the list is drawn for two categories. Its 1000 sold this year must
    // therefore be missing from the printed year total.
    ItemRecord above = item("CATCH-9", "3");
    above.SoldYear = 1000;
    items({a, b, open, above});
    const std::vector<ItemRecord> list = reports::itemsByCategory(session, 2);
    ASSERT_EQ(list.size(), 3u);
    // The four sales columns are filled to six digits and on-hand to five; the seven digits of
    // 1234567 simply make the year column wider.
    EXPECT_EQ(trimmed(reports::salesAndInventoryRow(list[0])),
              "HINGE-BRASS         000000   000000   123456   1234567   09999       BRASS HINGE 3IN PAIR");
    EXPECT_EQ(trimmed(reports::salesAndInventoryRow(list[1])),
              "OPEN                000000   000000   000000   000000                OPEN");
    // This screen shows the whole description, unlike the adjustment rows.
    EXPECT_EQ(trimmed(reports::salesAndInventoryRow(list[2])),
              "BRACKET-L           000002   000009   000004   000310   00133       L BRACKET 4IN ZINC PLATED");

    // Two runs on one printer, the second with no items: sums carried over from the first would
    // show up in the second job.
    reports::printSalesAndInventory(printer, session, list);
    reports::printSalesAndInventory(printer, session, {});  // totals start at 0 each run
    ASSERT_EQ(jobs.size(), 2u);
    // The same line of dashes stands under the heading and after each item, so it is built once.
    const std::string rule(84, '-');
    const std::string head = "\n"
                             "\n"
                             "      PRINT-OUT OF SALES & INVENTORY IN BRAND NUMBER ORDER AS OF 03-10-2026\n"
                             "\n"
                             "\n"
                             "ITEM#          | DESCRIPTION                    |DAY   |WEEK  |MONTH |YEAR  |ON HAND\n" +
                             rule + "\n";
    const std::string closing = "                                  " + std::string(50, '=') + "\n";
    // Zero sales print as blanks, while the year 1234567 overruns its six columns and pushes the
    // on-hand figure to the next line. The totals cover the listed items: 123456 + 4 = 123460 for
    // the month and 1234567 + 310 = 1234877 for the year.
    EXPECT_EQ(jobs[0].text(), head +
                                  "HINGE-BRASS    |BRASS HINGE 3IN PAIR            |      |      |123456|1234567\n"
                                  "                                                                            |9999\n" +
                                  rule + "\n" +
                                  "OPEN           |OPEN                            |      |      |      |      |\n" + rule +
                                  "\n" + "BRACKET-L      |L BRACKET 4IN ZINC PLATED       |2     |9     |4     |310   |133\n" +
                                  rule + "\n" +
                                  "                                                |0002  |00009 |123460|1234877\n" + closing);
    // Totals of nothing still print, as zeros, where an item line would leave blanks; heading and
    // closing line appear as usual.
    EXPECT_EQ(jobs[1].text(), head + "                                                |0000  |00000 |00000 |000000\n" + closing);
}

TEST(StockReportWindows, SalesAndInventoryIsBorderlessWithoutATaskbarButton) {
    testsupport::TempFolder folder{"stock-windows"};
    // Uses its own program instead of the fixture, since it looks at window settings and needs no
    // items or printer.
    plat::Program program(plat::ProgramId::Usa, std::make_shared<core::Session>(folder.path(), core::Edition::Usa));
    reports::registerForms(program);
    program.show("Form12");
    program.show("Form41");
    const plat::Form& sales = program.form("Form12");
    EXPECT_EQ(sales.borderStyle, plat::BorderStyle::None);
    EXPECT_FALSE(sales.showInTaskbar);
    // The adjustments window serves as the contrast: it keeps a sizable border and a taskbar
    // button, so the borderless look belongs to Form12 and not to both stock screens.
    const plat::Form& adjustments = program.form("Form41");
    EXPECT_EQ(adjustments.borderStyle, plat::BorderStyle::Sizable);
    EXPECT_TRUE(adjustments.showInTaskbar);
}

} // namespace
