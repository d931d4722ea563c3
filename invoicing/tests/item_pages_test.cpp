// The item pages where the scripts cannot look: the line arrays and page
// values behind the boxes, page 2's load through the hand-over file, Done
// without page 2 loaded and Done that cannot write, and the refusals that
// leave boxes, lines and files as they were.
#include <gtest/gtest.h>

#include "invoicing/form22_item_page1.h"
#include "invoicing/form23_item_page2.h"
#include "invoicing/invoice_files.h"
#include "invoicing/register.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace {

using invoicing_test::InvoicingTest;
namespace fs = std::filesystem;

// Every line value of lines 1 to 24 and the page values, to compare.
std::vector<std::string> linesOf(const core::Session& s) {
    // Turning the values into strings lets one EXPECT_EQ compare them together: 5 page values,
    // then 11 values for each of 24 lines, 269 in all. std::to_string writes six decimals, so a
    // smaller change in a total would not show.
    std::vector<std::string> out{s.ItemsEnteredFlag.str(), std::to_string(s.Page1Subtotal),
                                 std::to_string(s.Page2Subtotal), std::to_string(s.Page1Sum),
                                 std::to_string(s.Page2Sum)};
    for (int i = 1; i <= 24; ++i)
        for (const std::string& v :
             {s.LineItemNumber[i].str(), s.LineFoundItem[i], s.LineQuantity[i], s.LinePrice[i], s.LineExtension[i],
              s.LineDescription[i], std::to_string(s.LineWeight[i]), s.LineSku[i].str(), s.LineStock[i],
              s.LineUnitWeight[i].str(), s.SavedLineProduct[i].str()})
            out.push_back(v);
    return out;
}

// Sets up one customer at price level 3 and one item, so the figures in the tests can be worked
// out by hand: WIDGET sells at 12.50 on level 3, weighs 2.5 and has 10 in stock. A quantity of 4
// thus gives 50.00 and a weight of 10.
class ItemPages : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        core::CustomerRecord beta = invoicing_test::customer("BETA CO", "B", "1");
        beta.PriceLevel = "3";
        masters::appendCustomer(s(), beta);
        core::ItemRecord widget = invoicing_test::item("WIDGET", "BLUE WIDGET", "AB", 20);
        widget.Price3 = 12.5f;
        widget.OnHand = "10";
        widget.Weight = "2.5";
        masters::appendItem(s(), widget);
        put("SYSRUN.DAT", " 1 \r\nY\r\nN\r\nY\r\n");
        put("STATETAX.DAT", " 0 \r\n");
        put("INVSEQEN.DAT", "1050\r\n");
        // The hand-over file is there but empty, so it brings no lines until a test or a page
        // writes some.
        put("importit.dat", "");
        program = invoicing_test::invoicingProgram(session, {"Form13", "Form14", "Form76"});
        // The tests show the pages directly, with no order entry before them, so the customer and
        // the level are put into the session here. Level 3 selects Price3, 12.5, and not the
        // level-1 price of 20.
        s().CustomerKey = "BETA CO";
        s().CurrentCustomer.PriceLevel = "3";
    }
    plat::Control& ctl(const char* form, const std::string& name) { return program->form(form).get(name); }
    void type(const char* form, const std::string& box, const std::string& t) {
        program->typeText(ctl(form, box), t);
    }
    // Counts over the whole life of the program, beeps during preparation included; a test
    // compares with a count taken earlier.
    int beeps() const {
        int n = 0;
        for (const auto& e : program->log()) n += e.kind == "beep";
        return n;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }

    // Built in SetUp once the master and settings files are written. As a member of the derived
    // class it is destroyed before the base fixture.
    std::unique_ptr<plat::Program> program;
};

TEST_F(ItemPages, PageTwoLoadsFromTheHandOverFileButKeepsPageOne) {
    // The file as an earlier Done left it: line 1 WIDGET, line 13 BOLT.
    s().LineItemNumber[1] = "WIDGET";
    s().LineFoundItem[1] = "WIDGET";
    s().LineStock[1] = "10";
    s().LineItemNumber[13] = "BOLT";
    s().LineExtension[13] = "3.00";
    s().ItemsEnteredFlag = "YES";
    s().Page1Subtotal = 50;
    s().Page2Subtotal = 3;
    s().Page1Sum = 10;
    s().Page2Sum = 1;
    invoicing::writeItemLines(s());
    // Page 1 has since given line 1 another item; its totals are new.
    invoicing::clearLineSlots(s());
    s().LineItemNumber[1] = "GEAR";
    s().LineFoundItem[1] = "GEAR";
    // Memory and file now differ in the page 1 values checked below, so a value wrongly taken from
    // the file would show.
    s().ItemsEnteredFlag = "";
    s().Page1Subtotal = 8;
    s().Page1Sum = 50;
    s().Page2Subtotal = 0;
    // Set after the file was written. It is still 7 after the load, so the load neither clears
    // this field nor fills it from the file.
    s().LineUnitWeight[13] = "7";

    invoicing::loadPendingPageTwo(s());
    EXPECT_EQ(s().LineItemNumber[1], "GEAR");
    EXPECT_EQ(s().LineFoundItem[1], "GEAR");
    EXPECT_EQ(s().LineStock[1], "");
    EXPECT_EQ(s().ItemsEnteredFlag, "");
    EXPECT_EQ(s().Page1Subtotal, 8);
    EXPECT_EQ(s().Page1Sum, 50);
    EXPECT_EQ(s().LineItemNumber[13], "BOLT");
    EXPECT_EQ(s().LineExtension[13], "3.00");
    EXPECT_EQ(s().Page2Subtotal, 3);
    EXPECT_EQ(s().Page2Sum, 1);
    EXPECT_EQ(s().LineUnitWeight[13], "7");

    // A missing file reads as empty: nothing changes.
    fs::remove(root / "importit.dat");
    auto before = linesOf(s());
    invoicing::loadPendingPageTwo(s());
    EXPECT_EQ(linesOf(s()), before);
}

TEST_F(ItemPages, PageTwoShowsItsLinesOnlyThroughTheHandOverFile) {
    // These lines are in the session arrays and not in the file, so the boxes can get them from
    // the arrays alone.
    s().LineItemNumber[13] = "BOLT";
    s().LineQuantity[13] = "2";
    s().LineWeight[13] = 0;
    s().LineWeight[14] = 1.5f;
    program->show("Form22");
    program->show("Form23");
    EXPECT_EQ(ctl("Form23", "Text20").text, "");  // PageTwoHasLinesFlag is not "YES"
    program->unload("Form23");
    // The flag is read when the form loads, which is why the form is unloaded above and shown
    // again below.
    s().PageTwoHasLinesFlag = "YES";
    program->show("Form23");  // the empty file changes nothing
    // The item number comes back padded with blanks to its 15 characters.
    EXPECT_EQ(ctl("Form23", "Text20").text, "BOLT           ");
    EXPECT_EQ(ctl("Form23", "Text11").text, "2");
    EXPECT_EQ(ctl("Form23", "Text62").text, "");  // a weight of 0 shows nothing
    EXPECT_EQ(ctl("Form23", "Text63").text, "1.5");
}

TEST_F(ItemPages, DoneWithoutPageTwoLoadedTotalsItsLinesFromTheArrays) {
    // A stored invoice under review: lines 13 and 14 were loaded, page 2
    // never shown. Page2Subtotal holds what order entry left.
    s().NewInvoiceFlag = "";
    s().LineExtension[13] = "4.00";
    // The total takes the leading number of the text: 2.50x counts as 2.5, and 4.00 + 2.50 gives
    // the 6.5 expected below.
    s().LineExtension[14] = "2.50x";
    s().LineWeight[13] = 1.5f;
    s().LineWeight[14] = 2;
    // Stale totals that Done has to replace. If it kept them, order entry would show 109.00 and
    // not 16.50.
    s().Page2Subtotal = 99;
    s().Page2Sum = 99;
    program->show("Form22");
    // The boxes are filled without Enter, so no look-up or pricing runs. Done has to take the
    // extension of 10 and the weight of 3 as they stand.
    type("Form22", "Text11", "1");
    type("Form22", "Text12", "10");
    type("Form22", "Text13", "10");
    type("Form22", "Text62", "3");
    program->click(ctl("Form22", "vaBtn2"));
    EXPECT_EQ(s().Page1Subtotal, 10);
    EXPECT_EQ(s().Page2Subtotal, 6.5);
    EXPECT_EQ(s().Page2Sum, 3.5f);
    EXPECT_EQ(s().ItemsEnteredFlag, "YES");
    // Order entry shows both pages together: 10 + 6.5.
    EXPECT_EQ(ctl("Form8", "Text68").text, "16.50");
    // The third line of the hand-over file is page 2's subtotal, written with a blank on each
    // side.
    EXPECT_EQ(lines("importit.dat")[2], " 6.5 ");
}

TEST_F(ItemPages, DoneThatCannotWriteTheHandOverFileLeavesThePagesUp) {
    program->show("Form22");
    type("Form22", "Text11", "1");
    type("Form22", "Text12", "10");
    type("Form22", "Text13", "10");
    auto before = snapshot();
    core::setWriteRefusalHook([](const fs::path& p) { return p.filename() == "importit.dat"; });
    program->click(ctl("Form22", "vaBtn2"));
    // The hook outlives the click, so it is taken off before the checks: a failed ASSERT leaves
    // the test at once and would keep refusing writes in later tests.
    core::setWriteRefusalHook(nullptr);
    EXPECT_EQ(snapshot(), before);
    // An ASSERT, since messages()[0] below must not be read from an empty list.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("importit.dat"), std::string::npos) << messages()[0];
    EXPECT_FALSE(program->isLoaded("Form8"));
    EXPECT_EQ(program->frontForm(), &program->form("Form22"));
}

TEST_F(ItemPages, ARefusedEnterChangesNoBoxNoLineAndNoFile) {
    // BETA CO is customer 1. An empty file holds no exception, so WIDGET keeps its level price of
    // 12.50.
    masters::writePriceExceptions(s(), 1, "");
    program->show("Form22");
    // Each \r acts as Enter: the first looks the item up, the second extends the quantity, 4 x
    // 12.50 = 50.00. findLineItem counts case and would not find "widget", so the page has to
    // raise it to capitals first.
    type("Form22", "Text20", "widget\r4\r");  // row 1 entered
    ASSERT_EQ(ctl("Form22", "Text13").text, "50.00");
    auto boxes = [&] {
        std::vector<std::string> out;
        for (const auto& c : program->form("Form22").controls) out.push_back(c->name() + "=" + c->text);
        return out;
    };
    const int beepsBefore = beeps();
    // Each refusal is undone by hand (its typing only) before the next.
    auto refused = [&](std::function<void()> setUp, const char* box, const char* focus, std::function<void()> undo) {
        // The typing comes before the copies are taken, so the comparison sees just what Enter
        // itself does.
        setUp();
        auto linesBefore = linesOf(s());
        auto boxesBefore = boxes();
        auto filesBefore = snapshot();
        program->pressKey(ctl("Form22", box), plat::key::Enter);
        EXPECT_EQ(linesOf(s()), linesBefore);
        EXPECT_EQ(boxes(), boxesBefore);
        EXPECT_EQ(snapshot(), filesBefore);
        // The focus goes to the box at fault, which need not be the one where Enter was pressed:
        // in the last case Enter is in the quantity and the focus goes to the item number.
        EXPECT_EQ(program->form("Form22").focus(), &ctl("Form22", focus));
        // Typing adds to what is in a box, so a leftover would spoil the next case and could cause
        // its refusal for the wrong reason.
        undo();
    };
    // An unknown item in row 2.
    refused([&] { type("Form22", "Text1", "NOSUCH"); }, "Text1", "Text1",
            [&] { type("Form22", "Text1", std::string(6, '\b')); });
    // A name that matches no customer.
    refused([&] { ctl("Form22", "Text14").text = "NOBODY"; type("Form22", "Text1", "WIDGET"); }, "Text1", "Text1",
            [&] { ctl("Form22", "Text14").text = "BETA CO"; });
    // A quantity that is not wholly a number.
    refused([&] { type("Form22", "Text11", "x"); }, "Text11", "Text11", [&] { type("Form22", "Text11", "\b"); });
    // Row 1's item number changed without a look-up.
    refused([&] { type("Form22", "Text20", "Z"); }, "Text11", "Text20", [&] { type("Form22", "Text20", "\b"); });
    // One beep for each of the four refusals and no message box.
    EXPECT_EQ(beeps() - beepsBefore, 4);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ItemPages, AQuantityOfMoreThanSixCharactersIsRefusedWithAMessage) {
    masters::writePriceExceptions(s(), 1, "");
    program->show("Form22");
    type("Form22", "Text20", "widget\r");
    // Blanks in front count towards the six characters, blanks behind do not: "  15000" is 7 and
    // refused, while "12     " is cut to 2 and fits.
    const struct {
        const char* typed;
        bool fits;
    } cases[] = {{"1500.75", false}, {"1234567", false}, {"  15000", false},
                 {"1500.7", true},   {"  1500", true},    {"12     ", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto linesBefore = linesOf(s());
        const std::size_t told = messages().size();
        // Set directly, since typing would add to the text left by the case before.
        ctl("Form22", "Text11").text = c.typed;
        program->pressKey(ctl("Form22", "Text11"), plat::key::Enter);
        if (c.fits) {
            // 1500 is far beyond the stock of 10, yet that brings no message; the message is for
            // the length alone.
            EXPECT_EQ(messages().size(), told);
            // The quantity is stored without its trailing blanks but with the leading ones.
            EXPECT_EQ(s().LineQuantity[1], core::trimRight(c.typed));
            continue;
        }
        ASSERT_EQ(messages().size(), told + 1);
        EXPECT_EQ(messages().back(), "Quantity Query: The quantity " + core::trimRight(c.typed) +
                                         " will not fit in 6 characters");
        EXPECT_EQ(linesOf(s()), linesBefore);
        EXPECT_EQ(program->form("Form22").focus(), &ctl("Form22", "Text11"));
    }
    // Typed without Enter, the page buttons refuse it too.
    ctl("Form22", "Text11").text = "1500.75";
    const auto linesBefore = linesOf(s());
    const auto filesBefore = snapshot();
    // Done checks the quantity before it stores or writes anything, so lines and files stay as
    // they were and the page stays up.
    program->click(ctl("Form22", "vaBtn2"));
    EXPECT_EQ(messages().back(), "Quantity Query: The quantity 1500.75 will not fit in 6 characters");
    EXPECT_EQ(linesOf(s()), linesBefore);
    EXPECT_EQ(snapshot(), filesBefore);
    EXPECT_TRUE(program->isLoaded("Form22"));
}

TEST_F(ItemPages, TheQuantityRecordsTheLineOfItsOwnRowsLookUp) {
    // With this flag on, entering a quantity also fills the line's SavedLineProduct.
    s().CompletingSavedInvoice = "Y";
    program->show("Form22");
    type("Form22", "Text20", "widget\r");
    // Row 2 is a line typed by hand, its item box empty: it has no item.
    type("Form22", "Text3", "2.00");
    // 3 x 2.00 gives the extension of 6.00 without any item look-up.
    type("Form22", "Text5", "3\r");
    // Row 1's quantity after row 2 was entered: still row 1's item.
    type("Form22", "Text11", "4\r");
    // Row 2 was the last row entered. Had the page kept a single "last item" for all rows, row 1
    // would now get the wrong details or none.
    EXPECT_EQ(s().LineItemNumber[1], "WIDGET");
    EXPECT_EQ(s().LineFoundItem[1], "WIDGET         ");
    EXPECT_EQ(s().LineDescription[1], "BLUE WIDGET                   ");
    EXPECT_EQ(s().LineQuantity[1], "4");
    EXPECT_EQ(s().LinePrice[1], "12.50");
    EXPECT_EQ(s().LineExtension[1], "50.00");
    EXPECT_EQ(s().LineStock[1], "10    ");
    // The quantity times the unit weight: 4 x 2.5.
    EXPECT_EQ(s().LineWeight[1], 10);
    EXPECT_EQ(s().LineUnitWeight[1], "2.5");
    EXPECT_EQ(s().SavedLineProduct[1], "WIDGET");
    EXPECT_EQ(s().LineFoundItem[2], "");
    EXPECT_EQ(s().LineExtension[2], "6.00");
    EXPECT_EQ(s().SavedLineProduct[2], "");
    // Not completing a saved invoice: the product text stays.
    s().CompletingSavedInvoice = "";
    // The \b takes out the 4, so the box holds 5 and not 45.
    type("Form22", "Text11", "\b5\r");
    EXPECT_EQ(s().SavedLineProduct[1], "WIDGET");
    EXPECT_EQ(s().LineQuantity[1], "5");
    // The working item and the exception procedure of the page.
    EXPECT_EQ(s().CurrentItem.ItemNumber, "WIDGET");
    EXPECT_EQ(s().RecordCounter, 1);
    auto& page = program->formAs<invoicing::Form22ItemPage1>("Form22");
    EXPECT_FLOAT_EQ(page.itemprice, 12.5f);
    // Written after the look-up, so itemprice still holds 12.5 until the call below reads the
    // exception file again and takes the price and the SKU from its entry.
    masters::writePriceExceptions(
        s(), 1,
        masters::encodePriceException({"1", "WIDGET", "", "12.5", "9.95", "0", "W-SKU"}, masters::ExceptionForm::Masked));
    page.CUSTWKSFILEIO();
    EXPECT_FLOAT_EQ(page.itemprice, 9.95f);
    EXPECT_EQ(s().CurrentItem.SKU, "W-SKU");
}

TEST_F(ItemPages, RowTwelveOpensPageTwoAndMarksItForLinesOnceVisited) {
    program->show("Form22");
    type("Form22", "Text20", "widget\r1\r");
    // Text57 is the item box of row 12, the last of the page. Its quantity totals the page, 12.50
    // + 25.00 = 37.50 with a weight of 3 x 2.5 = 7.5, and then opens page 2.
    type("Form22", "Text57", "widget\r2\r");
    EXPECT_EQ(s().ItemsEnteredFlag, "YES");
    EXPECT_DOUBLE_EQ(s().Page1Subtotal, 37.5);
    EXPECT_FLOAT_EQ(s().Page1Sum, 7.5f);
    // Page 2 has not been visited yet, so it is not told to fill its boxes from the lines.
    EXPECT_EQ(s().PageTwoHasLinesFlag, "");
    EXPECT_EQ(program->frontForm(), &program->form("Form23"));
    // Row 12 of page 2: the line, and the focus stays.
    type("Form23", "Text57", "widget\r1\r");
    EXPECT_EQ(s().LineExtension[24], "12.50");
    EXPECT_EQ(program->form("Form23").focus(), &ctl("Form23", "Text61"));
    EXPECT_EQ(s().Page2Subtotal, 0);  // only Back totals page 2
    program->click(ctl("Form23", "vaBtn2"));
    EXPECT_EQ(s().PageTwoVisitedFlag, "YES");
    // Row 12 goes from 2 to 3, so the page comes to 12.50 + 37.50 = 50. Since page 2 has now been
    // visited, the flag that makes it show its lines is set this time.
    type("Form22", "Text61", "\b3\r");
    EXPECT_EQ(s().PageTwoHasLinesFlag, "YES");
    EXPECT_DOUBLE_EQ(s().Page1Subtotal, 50);
}

TEST_F(ItemPages, TheRowsAreCopiedIntoTheLinesAsTheyStand) {
    program->show("Form22");
    // 17 characters typed; the line holds the first 15.
    type("Form22", "Text20", "ABCDEFGHIJKLMNOPQ");
    type("Form22", "Text62", "2.5kg");
    type("Form22", "Text74", "7");
    type("Form22", "Text1", "ABC");
    program->click(ctl("Form22", "vaBtn1"));  // More
    EXPECT_EQ(s().LineItemNumber[1], "ABCDEFGHIJKLMNO");
    // The str() call brings out the padding to 15 characters.
    EXPECT_EQ(s().LineItemNumber[2].str(), "ABC            ");
    EXPECT_EQ(s().LineWeight[1], 2.5f);
    EXPECT_EQ(s().LineStock[1], "7");
    // More sets this flag without an earlier visit to page 2, unlike row 12, and leaves
    // ItemsEnteredFlag empty.
    EXPECT_EQ(s().PageTwoHasLinesFlag, "YES");
    EXPECT_EQ(s().ItemsEnteredFlag, "");
    // Done leaves the stock alone.
    program->click(ctl("Form23", "vaBtn2"));
    // The box now differs from the stored 7. More copied the stock box into the line; Done does
    // not.
    type("Form22", "Text74", "8");
    program->click(ctl("Form22", "vaBtn2"));
    EXPECT_EQ(s().LineStock[1], "7");
}

} // namespace
