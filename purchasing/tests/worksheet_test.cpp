// The purchase worksheet: its months, its look-up key, its printout line
// for line, and its two pages as a person uses them (rows stored, titles,
// deletes, the close box, Exit, a printer that does not take the job). The
// worksheet writes nothing: every test ends with the folder as it began.
#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/errors.h"
#include "platform/keys.h"
#include "purchasing/tests/po_fixture.h"
#include "purchasing/worksheet.h"

namespace {

using namespace purchasing;
using po_test::PoTest;
using testsupport::snapshot;
namespace fs = std::filesystem;

// The month in each pair counts from 1 and the record's array from 0, so {7, 9} puts 9 at index 6.
// Months not listed keep the zero of the value-initialised record and come out of a look-up as
// "0".
core::ItemRecord wsItem(const std::string& number, const std::string& description, const std::string& onHand,
                        std::vector<std::pair<int, float>> lastYear = {}) {
    core::ItemRecord r{};
    r.ItemNumber = number;
    r.Description = description;
    r.OnHand = onHand;
    for (auto [m, q] : lastYear) r.LastYearMonthSales[m - 1] = q;
    return r;
}

// Gives each test a fixed date, a small item file and a snapshot of the folder. A test that
// changes the item file itself has to take the snapshot again before it ends, or TearDown reports
// its own change as the worksheet's.
class Worksheet : public PoTest {
protected:
    // The base set-up runs first because the session and the folder are used straight after it.
    // The snapshot comes last, so the item file written here counts as part of the starting state.
    void SetUp() override {
        PoTest::SetUp();
        // June makes months 6, 7 and 8 the sold columns and 06-15-2025 the printed date. The
        // pointer is kept so a test can move the date after the session has taken the clock.
        clock = std::make_shared<core::FixedClock>(core::Date{2025, 6, 15});
        // Each record serves a case: KB-7 has a fraction and sales on both sides of the year's
        // end, MOUSEPAD-LARGE is longer than the five characters printed, and kb-9 differs from
        // typed capitals by case alone.
        s().setClock(clock);
        // F-PW: KB-7, a slot deleted on the inventory centre, MOUSEPAD-LARGE,
        // and kb-9 in small letters.
        putRecords<core::ItemRecord>(
            s().fileName("Item.dat"),
            {wsItem("KB-7", "KEYBOARD TRAY", "    30", {{6, 14}, {7, 9}, {8, 2.5f}, {11, 7}, {12, 11}, {1, 4}}),
             wsItem("OPEN", "OPEN", "      "),
             wsItem("MOUSEPAD-LARGE", "MOUSE PAD XL", "     5", {{6, 120}, {7, 80}, {8, 100}}),
             wsItem("kb-9", "LOWER CASE ITEM", "")});
        before = snapshot(root);
    }
    void TearDown() override { EXPECT_EQ(snapshot(root), before) << "the worksheet wrote to the folder"; }

    std::string text(const std::string& form, const std::string& name) { return ctl(form, name).text; }
    // Gives an empty string when no control has the focus, so such a case fails as a plain
    // mismatch instead of reading through a null pointer.
    std::string focus(const std::string& form) {
        plat::Control* c = program().form(form).focus();
        return c ? c->name() : "";
    }
    // A "\r" in the text acts as the Enter key, so "3\r" fills an order box and then stores it,
    // while "12" alone only fills the box.
    void type(const std::string& form, const std::string& name, const std::string& t) {
        program().typeText(ctl(form, name), t);
    }
    void menu(const std::string& form, const std::string& caption) {
        program().chooseMenu(program().form(form), {caption});
    }
    // The newest job's text, or an empty string when there is none, since back() must not be
    // called on an empty list.
    std::string job() { return program().printJobs().empty() ? "" : program().printJobs().back().text(); }

    // Shared with the session: a clock->set in the middle of a test changes the month the next
    // look-up uses, but not the rows already filled.
    std::shared_ptr<core::FixedClock> clock;
    std::map<std::string, std::string> before;
};

TEST(WorksheetMonths, EachMonthAndTheTwoAfterIt) {
    struct Case {
        int month;
        std::array<int, 3> months;
        std::array<const char*, 3> titles;
    };
    // All twelve starts are listed because the wrap matters in just two of them: month 11 gives
    // 11, 12, 1 and month 12 gives 12, 1, 2.
    const Case cases[] = {
        {1, {1, 2, 3}, {"Last Jan", "Last Feb", "Last Mar"}},   {2, {2, 3, 4}, {"Last Feb", "Last Mar", "Last Apr"}},
        {3, {3, 4, 5}, {"Last Mar", "Last Apr", "Last May"}},   {4, {4, 5, 6}, {"Last Apr", "Last May", "Last Jun"}},
        {5, {5, 6, 7}, {"Last May", "Last Jun", "Last Jul"}},   {6, {6, 7, 8}, {"Last Jun", "Last Jul", "Last Aug"}},
        {7, {7, 8, 9}, {"Last Jul", "Last Aug", "Last Sep"}},   {8, {8, 9, 10}, {"Last Aug", "Last Sep", "Last Oct"}},
        {9, {9, 10, 11}, {"Last Sep", "Last Oct", "Last Nov"}}, {10, {10, 11, 12}, {"Last Oct", "Last Nov", "Last Dec"}},
        {11, {11, 12, 1}, {"Last Nov", "Last Dec", "Last Jan"}}, {12, {12, 1, 2}, {"Last Dec", "Last Jan", "Last Feb"}},
    };
    for (const Case& c : cases) {
        const WorksheetMonths m = worksheetMonths(c.month);
        EXPECT_EQ(m.months, c.months) << c.month;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(m.titles[i], c.titles[i]) << c.month;
    }
}

TEST_F(Worksheet, TheKeyIsTheTypedTextInFifteenCharacters) {
    // Replaces the fixture's item file, so the records count from 1 in this order. ABC stands
    // before AB on purpose: a look-up that compared only the typed characters would stop at record
    // 1 for "AB".
    putRecords<core::ItemRecord>(s().fileName("Item.dat"),
                                 {wsItem("ABC", "THREE", "1"), wsItem("AB", "TWO", "2"), wsItem("", "BLANK", "3"),
                                  wsItem("OPEN", "OPEN", ""), wsItem("123456789012345", "FULL", "4"),
                                  wsItem("kb-9", "SMALL", "5")});
    struct Case {
        const char* typed;
        // The record number expected, counted from 1; 0 stands for no match.
        int record;
    };
    // These go straight to the look-up, without the page's change to capitals, which is why small
    // letters can match here.
    const Case cases[] = {
        {"AB", 2},               // padded with blanks: not ABC
        {"ABC", 1},
        {"   ", 3},              // blanks only look for fifteen blanks
        {"OPEN", 4},             // a deleted slot is compared as any record
        {"123456789012345", 5},  // fifteen characters compared whole
        {"1234567890123456", 5}, // cut after fifteen
        {"KB-9", 0},             // letter case counts
        {"kb-9", 6},
        {"\r\nAB", 0},           // a line break stays in the key
        {"ab", 0},
    };
    for (const Case& c : cases) {
        auto f = lookUpWorksheetItem(s(), c.typed, 6);
        EXPECT_EQ(f ? f->record : 0, c.record) << c.typed;
    }
    auto f = lookUpWorksheetItem(s(), "AB", 6);
    ASSERT_TRUE(f);
    // Fields come back at full width: "AB" with 13 blanks makes 15, "TWO" with 27 makes 30, and
    // "2" with 5 makes 6.
    EXPECT_EQ(f->key.str(), "AB             ");
    EXPECT_EQ(f->description, "TWO" + std::string(27, ' '));
    EXPECT_EQ(f->onHand, "2     ");
    // The test replaced the item file, so the snapshot is taken again for TearDown to compare
    // with.
    before = snapshot(root);
}

TEST_F(Worksheet, ACutShortLastRecordIsLookedUpAsARecord) {
    // A last record of 259 bytes that begins with the number looked for.
    std::string b = bytes(s().fileName("Item.dat"));
    // The division counts the whole records and the added 1 is the number of the short one: after
    // four whole records it is 5.
    const int tail = static_cast<int>(b.size() / core::ItemRecord::length) + 1;
    // The item number fills the first 15 bytes, so it survives the cut and can still be compared.
    b += core::encodeRecord(wsItem("TAIL", "TAIL", "1")).substr(0, 259);
    put(s().fileName("Item.dat"), b);
    auto found = lookUpWorksheetItem(s(), "TAIL", 6);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->record, tail);
    // The short tail must not disturb the whole records in front of it.
    EXPECT_TRUE(lookUpWorksheetItem(s(), "MOUSEPAD-LARGE", 6));
    // No item file: nothing found, nothing made.
    fs::remove(root / s().fileName("Item.dat"));
    EXPECT_FALSE(lookUpWorksheetItem(s(), "KB-7", 6));
    // A look-up that opened the file in a creating mode would leave an empty one behind; this
    // catches it.
    EXPECT_FALSE(fs::exists(root / s().fileName("Item.dat")));
    before = snapshot(root);
}

TEST_F(Worksheet, SoldQuantitiesInTheirShortestForm) {
    auto f = lookUpWorksheetItem(s(), "KB-7", 6);
    ASSERT_TRUE(f);
    // Whole quantities show no decimal point and 2.5 keeps its fraction.
    EXPECT_EQ(f->sold, (std::array<std::string, 3>{"14", "9", "2.5"}));
    // From November the third column is January, read from the same last-year array: 7, 11, then 4
    // from index 0.
    f = lookUpWorksheetItem(s(), "KB-7", 11);
    EXPECT_EQ(f->sold, (std::array<std::string, 3>{"7", "11", "4"}));
    // The deleted slot is found like any record, and its months without sales read "0", not empty
    // text.
    f = lookUpWorksheetItem(s(), "OPEN", 6);
    EXPECT_EQ(f->sold, (std::array<std::string, 3>{"0", "0", "0"}));
}

// The code prints blank lines as a single blank, yet a bare line break is expected here, because
// the job's text drops blanks at the end of a line. SOLD starts in column 50, after 49 blanks.
const char* const kHeads =
    "\n"
    "                                PO Worksheet for 06-15-2025\n"
    "\n"
    "                                                 SOLD      SOLD      SOLD\n";

TEST_F(Worksheet, PrintoutLineForLine) {
    // The rows are put straight into the arrays, with no page open, since the printout reads
    // nothing else. Rows 1 and 24 test both ends of the loop.
    core::SharedVariables v;
    v.WorksheetItemNumber[1] = "KB-7           ";
    v.WorksheetDescription[1] = "KEYBOARD TRAY                 ";
    v.WorksheetOnHand[1] = "    30";
    v.WorksheetSoldMonth1[1] = "14";
    v.WorksheetSoldMonth2[1] = "9";
    v.WorksheetSoldMonth3[1] = "2.5";
    v.WorksheetOrderQuantity[1] = "3";
    v.WorksheetItemNumber[2] = "MOUSEPAD-LARGE ";  // no order: not printed
    v.WorksheetOrderQuantity[3] = "7";             // no item: not printed
    v.WorksheetItemNumber[24] = "MOUSEPAD-LARGE ";
    v.WorksheetDescription[24] = "MOUSE PAD XL                  ";
    v.WorksheetOnHand[24] = "     5";
    // Eleven characters from column 50 fill columns 50 to 60. Column 60 is then already passed, so
    // the next tab moves to a new line and 80, 100 and the order follow there.
    v.WorksheetSoldMonth1[24] = "12345678901";  // past the next column
    v.WorksheetSoldMonth2[24] = "80";
    v.WorksheetSoldMonth3[24] = "100";
    v.WorksheetOrderQuantity[24] = "  ";  // blanks stored with Enter count
    plat::Printer pr;
    std::string out;
    // Each job overwrites the text, so the second check below sees the second printout alone.
    pr.onJob = [&out](plat::PrintJob&& j) { out = j.text(); };
    printWorksheet(pr, v, {"Last Jun", "Last Jul", "Last Aug"}, "06-15-2025");
    // Item numbers are cut to five characters, which turns MOUSEPAD-LARGE into MOUSE. The two
    // blanks of row 24's order let the row print but vanish at the line's end.
    EXPECT_EQ(out, std::string(kHeads) +
                       "ITEM #   DESCRIPTION                    ON HAND  Last Jun  Last Jul  Last Aug  ORDER\n"
                       "\n"
                       "KB-7     KEYBOARD TRAY                      30   14        9         2.5       3\n"
                       "MOUSE    MOUSE PAD XL                        5   12345678901\n"
                       "                                                           80        100\n"
                       "\n"
                       "                                   End Of Report\n");
    // No row: the heads with empty titles and the end line.
    printWorksheet(pr, core::SharedVariables{}, {"", "", ""}, "06-15-2025");
    // ON HAND ends in column 47 and ORDER starts in column 80, which leaves 32 blanks where the
    // empty titles stand.
    EXPECT_EQ(out, std::string(kHeads) +
                       "ITEM #   DESCRIPTION                    ON HAND" + std::string(32, ' ') + "ORDER\n"
                       "\n"
                       "\n"
                       "                                   End Of Report\n");
}

// One long session on both pages. The steps build on each other: the rows, the clock and the
// titles left by one step are what later steps and the final printout check.
TEST_F(Worksheet, PageOneFillsRowsStoresOrdersAndPrints) {
    plat::Program& p = program();
    p.show("Form51");
    EXPECT_EQ(p.form("Form51").caption, "PO Worksheet Page 1");
    // Letters are raised as they are typed, before any look-up. An item stored in small letters,
    // such as kb-9, therefore cannot be reached by typing it on a page.
    type("Form51", "Text20", "kb-7");
    EXPECT_EQ(text("Form51", "Text20"), "KB-7");
    type("Form51", "Text20", "\r");
    EXPECT_EQ(text("Form51", "Text10"), "KEYBOARD TRAY" + std::string(17, ' '));
    EXPECT_EQ(text("Form51", "Text11"), "    30");
    EXPECT_EQ(text("Form51", "Text12") + "|" + text("Form51", "Text13") + "|" + text("Form51", "Text62"), "14|9|2.5");
    EXPECT_EQ(text("Form51", "Text85") + "|" + text("Form51", "Text86") + "|" + text("Form51", "Text87"),
              "Last Jun|Last Jul|Last Aug");
    // A hit moves the focus to the row's order box, and Enter there moves it to the next row's
    // item box, so a person can work down the page with Enter alone.
    EXPECT_EQ(focus("Form51"), "Text14");
    type("Form51", "Text14", "3\r");
    EXPECT_EQ(focus("Form51"), "Text1");
    EXPECT_EQ(s().WorksheetOrderQuantity[1], "3");
    // Row 2: titles untouched by a row other than the first.
    clock->set({2025, 11, 20});
    // The clock now says November, so this row's columns are November, December and January, in
    // which the item sold nothing. Only page row 1 sets titles, so they still name June to August.
    type("Form51", "Text1", "mousepad-large\r");
    EXPECT_EQ(text("Form51", "Text85"), "Last Jun");
    EXPECT_EQ(text("Form51", "Text3") + "|" + text("Form51", "Text4") + "|" + text("Form51", "Text63"), "0|0|0");
    EXPECT_EQ(focus("Form51"), "Text74");
    type("Form51", "Text74", "12");  // no Enter: not stored
    // Text in an order box does not count until Enter stores it. Row 2 therefore has an item but
    // no order, and is missing from the printout below.
    EXPECT_EQ(s().WorksheetOrderQuantity[2], "");
    // A miss on a filled row changes nothing and keeps the focus.
    type("Form51", "Text1", "X\r");
    // A miss returns before anything is set, so both the boxes and the stored row keep the earlier
    // item.
    EXPECT_EQ(focus("Form51"), "Text1");
    EXPECT_EQ(s().WorksheetItemNumber[2], "MOUSEPAD-LARGE ");
    EXPECT_EQ(text("Form51", "Text2"), "MOUSE PAD XL" + std::string(18, ' '));
    // Enter in an empty item box is the box's: a line break, the focus stays.
    type("Form51", "Text6", "\r");
    EXPECT_EQ(text("Form51", "Text6"), "\r\n");
    EXPECT_EQ(focus("Form51"), "Text6");
    // Row 12's order keeps the focus.
    type("Form51", "Text57", "KB-7\r");
    // The order is stored exactly as typed, with its blanks; nothing trims it or checks that it is
    // a number.
    type("Form51", "Text84", " 5 \r");
    // Row 12 is the last on the page, so there is no next item box to move to.
    EXPECT_EQ(focus("Form51"), "Text84");
    EXPECT_EQ(s().WorksheetOrderQuantity[12], " 5 ");
    // Delete: every click empties the row and its store.
    p.click(ctl("Form51", "Check12"));
    EXPECT_EQ(ctl("Form51", "Check12").value, 1);
    EXPECT_EQ(text("Form51", "Text57") + text("Form51", "Text58") + text("Form51", "Text84"), "");
    EXPECT_EQ(s().WorksheetItemNumber[12] + s().WorksheetOrderQuantity[12] + s().WorksheetSoldMonth1[12], "");
    EXPECT_EQ(focus("Form51"), "Text57");
    type("Form51", "Text57", "KB-7\r");
    // The first click left the box ticked and this one empties the row all the same: the handler
    // acts on the click and does not read the tick.
    p.click(ctl("Form51", "Check12"));
    EXPECT_EQ(s().WorksheetItemNumber[12], "");
    // Neither row 12's look-ups in November nor its deletes touch the titles.
    EXPECT_EQ(text("Form51", "Text85"), "Last Jun");

    // Page 2 holds rows 13 to 24 and its own titles.
    menu("Form51", "&Next Page");
    EXPECT_EQ(p.form("Form52").caption, "PO Worksheet Page 2");
    EXPECT_TRUE(p.isLoaded("Form51"));
    type("Form52", "Text20", "KB-7\r");
    // Page row 1 of page 2 sets that page's titles from the current month, November, while page 1
    // keeps its June titles.
    EXPECT_EQ(text("Form52", "Text85"), "Last Nov");
    type("Form52", "Text14", "6\r");
    // Page 2's first row is stored at index 13, so the two pages never share a row of the arrays.
    EXPECT_EQ(s().WorksheetItemNumber[13], "KB-7           ");
    EXPECT_EQ(s().WorksheetSoldMonth1[13], "7");
    EXPECT_EQ(s().WorksheetOrderQuantity[13], "6");
    // The close box closes page 2 alone; its rows stay and print.
    p.closeBox(p.form("Form52"));
    EXPECT_FALSE(p.isLoaded("Form52"));
    menu("Form51", "&Next Page");
    // The reopened page starts with empty boxes although row 13 is still stored; boxes are not
    // refilled from the arrays.
    EXPECT_EQ(text("Form52", "Text20"), "");
    menu("Form52", "&Back to Page 1");
    clock->set({2025, 6, 15});
    menu("Form51", "&Print Worksheet");
    // Page 1's titles head both rows, though row 13 was looked up in November: its 7, 11 and 4 are
    // the quantities of November, December and January. The heading's date comes from the clock,
    // which was set back to June.
    EXPECT_EQ(job(), std::string(kHeads) +
                         "ITEM #   DESCRIPTION                    ON HAND  Last Jun  Last Jul  Last Aug  ORDER\n"
                         "\n"
                         "KB-7     KEYBOARD TRAY                      30   14        9         2.5       3\n"
                         "KB-7     KEYBOARD TRAY                      30   7         11        4         6\n"
                         "\n"
                         "                                   End Of Report\n");
    // A job that was taken ends the worksheet: both pages close and all 24 rows are emptied.
    EXPECT_FALSE(p.isLoaded("Form51"));
    EXPECT_FALSE(p.isLoaded("Form52"));
    for (int r = 1; r <= kWorksheetRows; ++r) EXPECT_EQ(s().WorksheetItemNumber[r] + s().WorksheetOrderQuantity[r], "");
}

TEST_F(Worksheet, AFailedPrintKeepsTheWorksheet) {
    plat::Program& p = program();
    p.show("Form51");
    // One string fills two boxes: the first Enter finds the item and moves the focus to the order
    // box, where "2" and the second Enter land.
    type("Form51", "Text20", "KB-7\r2\r");
    menu("Form51", "&Next Page");
    type("Form52", "Text20", "MOUSEPAD-LARGE\r9\r");
    menu("Form52", "&Back to Page 1");
    // Fails one job only, so the second print further down goes through.
    p.failNextPrint("The report could not be saved: no room");
    menu("Form51", "&Print Worksheet");
    EXPECT_EQ(messages(), std::vector<std::string>{"File Status Query: Printer: The report could not be saved: no room"});
    EXPECT_TRUE(p.printJobs().empty());
    // After the failure the pages and the stored orders must still be there, so the person can
    // print again without typing anything anew.
    EXPECT_TRUE(p.isLoaded("Form51"));
    EXPECT_TRUE(p.isLoaded("Form52"));
    EXPECT_EQ(s().WorksheetOrderQuantity[1], "2");
    EXPECT_EQ(s().WorksheetOrderQuantity[13], "9");
    menu("Form51", "&Print Worksheet");
    // The failed attempt left no job, so exactly one is expected.
    ASSERT_EQ(p.printJobs().size(), 1u);
    EXPECT_NE(job().find("KB-7     KEYBOARD TRAY"), std::string::npos);
    EXPECT_NE(job().find("MOUSE    MOUSE PAD XL                        5   120       80        100       9"),
              std::string::npos);
    EXPECT_FALSE(p.isLoaded("Form51"));
}

TEST_F(Worksheet, ExitEmptiesTheRowsAndClosesBothPages) {
    plat::Program& p = program();
    p.show("Form51");
    type("Form51", "Text20", "KB-7\r1\r");
    menu("Form51", "&Next Page");
    menu("Form52", "&Back to Page 1");
    // Moves the session to another folder first, so the check after Exit proves that Exit goes
    // back to the root.
    s().GoToHelpFolder();
    menu("Form51", "&Exit");
    EXPECT_EQ(s().currentFolder(), s().root());
    EXPECT_FALSE(p.isLoaded("Form51"));
    EXPECT_FALSE(p.isLoaded("Form52"));
    EXPECT_EQ(s().WorksheetItemNumber[1] + s().WorksheetOrderQuantity[1], "");
}

TEST_F(Worksheet, TabOrderPairsTheItemAndOrderBoxes) {
    plat::Program& p = program();
    p.show("Form51");
    std::vector<std::string> order;
    for (plat::Control* c : p.form("Form51").tabOrder()) order.push_back(c->name());
    // Only the first three rows are compared. Item boxes take stop 2 * (p - 1) and order boxes the
    // one after, so row 3 has stops 4 and 5.
    order.resize(6);
    EXPECT_EQ(order, (std::vector<std::string>{"Text20", "Text14", "Text1", "Text74", "Text6", "Text75"}));
    // The limit equals the key's 15 characters, so text typed here is not cut by the look-up.
    EXPECT_EQ(ctl("Form51", "Text20").maxLength, 15);
    EXPECT_TRUE(ctl("Form51", "Text20").multiLine);
    EXPECT_EQ(ctl("Form51", "Text10").maxLength, 46);
}

} // namespace

namespace {

// Where the worksheet's boxes stand (twips): the columns of both pages, the
// rows 480 apart from row 1 at 1080 on page 1 and at 960 on page 2, the
// month titles at 720 and 600, the headings level with them and " SOLD" a
// line above.
TEST_F(Worksheet, BothPagesPlaceTheirRowsAndHeadingsAtTheirOwnHeights) {
    struct Page {
        const char* form;
        int titleTop, firstRowTop;
    };
    struct Box {
        const char* row1;  // the box of page row 1
        const char* row12; // of page row 12
        int left, width;
    };
    // The order of this table matters: the title checks below take the three sold columns from
    // indexes 4 to 6.
    const Box boxes[] = {
        {"Check1", "Check12", 240, 255},   {"Text20", "Text57", 720, 1455}, {"Text10", "Text58", 2280, 3135},
        {"Text11", "Text61", 5520, 735},   {"Text12", "Text59", 6360, 855}, {"Text13", "Text60", 7320, 855},
        {"Text62", "Text73", 8280, 855},   {"Text14", "Text84", 9720, 735},
    };
    plat::Program& p = program();
    for (const Page& page : {Page{"Form51", 720, 1080}, Page{"Form52", 600, 960}}) {
        SCOPED_TRACE(page.form);
        p.show(page.form);
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.row1);
            const plat::Rect first = ctl(page.form, b.row1).rect, last = ctl(page.form, b.row12).rect;
            EXPECT_EQ(first.left, b.left);
            EXPECT_EQ(first.width, b.width);
            EXPECT_EQ(first.top, page.firstRowTop);
            EXPECT_EQ(last.left, b.left);
            // Row 12 lies eleven steps below row 1: 1080 + 5280 = 6360 on page 1 and 960 + 5280 =
            // 6240 on page 2.
            EXPECT_EQ(last.top, page.firstRowTop + 11 * 480);
        }
        const char* titles[] = {"Text85", "Text86", "Text87"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ctl(page.form, titles[i]).rect.left, boxes[4 + i].left);
            EXPECT_EQ(ctl(page.form, titles[i]).rect.top, page.titleTop);
            // Label6 to Label8 are the SOLD headings, one label height of 240 above the titles: at
            // 480 on page 1 and 360 on page 2.
            EXPECT_EQ(ctl(page.form, "Label" + std::to_string(6 + i)).rect.top, page.titleTop - 240);
        }
        for (const char* heading : {"Label2", "Label3", "Label4", "Label5"})
            EXPECT_EQ(ctl(page.form, heading).rect.top, page.titleTop) << heading;
        EXPECT_EQ(ctl(page.form, "Label5").rect.left, 9720);
        EXPECT_EQ(ctl(page.form, "Label1").rect.left, 240);
    }
}

} // namespace
