// The purchase-order screens as a program runs them: refusals and failed
// writes leave the data folder byte for byte as it was, the item pages'
// road of the grid (its columns, its name box, its menus), the screen's
// own variables across the trips to the pages, the saved-order load's
// edges, and the World program on its own files.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/write_step.h"
#include "platform/keys.h"
#include "purchasing/form10_purchase_orders.h"
#include "purchasing/po_files.h"
#include "purchasing/tests/po_fixture.h"

namespace {

using namespace purchasing;
using po_test::PoTest;
using testsupport::snapshot;
namespace fs = std::filesystem;

// Each test begins on a folder freshly filled by layDownFolder, after the base fixture's SetUp has
// run. The two helpers below cover the saved-order road: saveOrder puts an order on disk, and
// reviewSaved makes the entry screen load it.
class PoScreens : public PoTest {
protected:
    void SetUp() override {
        PoTest::SetUp();
        layDownFolder();
    }
    // The reference stays usable while Form10 is unloaded: tests take it once and go on reading
    // the screen's variables while an item page is open or after Exit.
    Form10PurchaseOrders& form10() { return program().formAs<Form10PurchaseOrders>("Form10"); }
    // Saves order `number` of KESTREL MILLS with a line on page 1 (and one
    // on page 2 when `pageTwo`).
    void saveOrder(double number, bool pageTwo, const std::string& vendorName = "KESTREL MILLS") {
        SavedPurchaseOrder po;
        po.VendorName = vendorName;
        po.Address = "OLD ADDRESS";
        po.PoDate = "05-30-2025";
        // The cast comes first because std::to_string on a double would give "41.000000" where the
        // order number has to read "41".
        po.PoNumber = std::to_string(static_cast<long>(number));
        // An order always has 24 lines, 12 to a page, so index 0 is the first row of page 1 and
        // index 12 the first of page 2. The session's arrays count from 1, so the same rows are
        // LineQuantity[1] and LineQuantity[13].
        po.lines.resize(24);
        po.lines[0] = {"4410", "WING NUT", "4410", "100", ".35", "35.00"};
        if (pageTwo) po.lines[12] = {"PL9", "PULLEY", "PL9", "4", "11.75", "47.00"};
        // The totals agree with the lines: 100 at .35 is 35.00 and 4 at 11.75 is 47.00, so two
        // pages make 82. Less the deposit of 5 that leaves 77, or 30 with page 1 alone.
        po.SubTotal = pageTwo ? "82" : "35";
        po.Deposit = "5";
        po.BalanceDue = pageTwo ? "77" : "30";
        core::WriteStep step(root, "Test");
        writeSavedOrder(step, s(), number, po);
        step.commit();
    }
    // The file name and all three flags have to be set before the show, because showing Form10 is
    // what starts the load. A load that fails blanks them again, so every call sets them afresh.
    void reviewSaved(const std::string& name) {
        s().SavedPoFileName = name;
        s().ReviewSavedPoFlag = "Y";
        s().SavedPoShownFlag = "Y";
        s().FromUnprocessedPosFlag = "Y";
        program().show("Form10");
    }
};

TEST_F(PoScreens, RefusalsLeaveTheFolderAsItWas) {
    plat::Program& p = program();
    s().NewPoFlag = "Y";
    p.show("Form10");
    auto before = snapshot(root);
    // Enter Items without a vendor.
    p.mouseDown(ctl("Form10", "EnterItems2"));
    EXPECT_EQ(messages().back(), "Vendor Choise Query: No Vendor Chosen");
    EXPECT_EQ(snapshot(root), before);

    // On page 1: an unknown item, a vendor no longer named, a quantity that
    // is no number, a row whose number changed without a look-up.
    p.typeText(ctl("Form10", "Text14"), "K");
    p.selectRow(ctl("Form10", "List3"), 0);
    p.selectRow(ctl("Form10", "List2"), 0);
    p.mouseDown(ctl("Form10", "EnterItems2"));
    // Taken again now that page 1 is open, so the comparison below covers the refused entries
    // alone.
    before = snapshot(root);
    const std::size_t logged = p.log().size();
    // Keys after an Enter go to the box that then has the focus, so one string can fill an item
    // number and its quantity. ZZ1 gives the first beep. The next call wipes it, has GS15
    // accepted, and gets the second beep for 3x in the quantity box Text11.
    p.typeText(ctl("Form24", "Text20"), "ZZ1\r");
    p.typeText(ctl("Form24", "Text20"), "\b\b\bGS15\r3x\r");
    // This makes the number GS15X with no Enter, so no look-up follows. The two backspaces in the
    // next call remove 3x, and the good quantity 3 is still refused because the row's number has
    // changed: the third beep.
    p.typeText(ctl("Form24", "Text20"), "X");
    p.typeText(ctl("Form24", "Text11"), "\b\b3\r");
    // The name is set directly, without keystrokes, so it is the look-up of BR200 that meets it
    // and gives the fourth beep.
    ctl("Form24", "Text14").text = "NOBODY";
    p.typeText(ctl("Form24", "Text1"), "BR200\r");
    std::vector<std::string> beeps;
    // Every kind of log entry since the mark is collected, not beeps alone, so anything else
    // logged along the way would fail the comparison too.
    for (std::size_t i = logged; i < p.log().size(); ++i) beeps.push_back(p.log()[i].kind);
    EXPECT_EQ(beeps, (std::vector<std::string>{"beep", "beep", "beep", "beep"}));
    EXPECT_EQ(ctl("Form24", "Text13").text, "");
    EXPECT_EQ(ctl("Form24", "Text2").text, "");
    EXPECT_EQ(s().VendorKey.str(), "KESTREL MILLS            ");
    EXPECT_EQ(s().LineQuantity[1], "");
    EXPECT_EQ(snapshot(root), before);

    // Enter Items once the lines are entered.
    ctl("Form24", "Text14").text = "KESTREL MILLS";
    p.click(ctl("Form24", "vaBtn2"));
    before = snapshot(root);
    p.mouseDown(ctl("Form10", "EnterItems2"));
    EXPECT_EQ(messages().back(), "Enter Items Button Query: Use Review Items for Editing");
    EXPECT_EQ(snapshot(root), before);
    // Exit clears the entered order first, so the review below starts from an empty screen and
    // Form25 is the one form left open.
    p.mouseDown(ctl("Form10", "ExitButton"));

    // A saved order that is not there.
    before = snapshot(root);
    reviewSaved("777.po");
    EXPECT_EQ(messages().back(), "Purchase Order Number Query: Purchase Order Not Found");
    EXPECT_EQ(snapshot(root), before);
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form25"});
    EXPECT_EQ(s().SavedPoFileName, "");
    EXPECT_EQ(s().ReviewSavedPoFlag.str(), " ");
    EXPECT_EQ(s().SavedPoShownFlag.str(), " ");
    EXPECT_EQ(s().FromUnprocessedPosFlag.str(), " ");
}

// Exit writes two files, and the loop makes the first write fail, then the second. With k at 2 the
// first file has already had its turn when the failure comes, yet the folder must be unchanged:
// the pair is written as one step. The order also stays on screen, so the same Exit succeeds once
// the writes work.
TEST_F(PoScreens, ExitEmptiesBothWorkFilesOrNeither) {
    plat::Program& p = program();
    openPageOneForKestrel();
    p.typeText(ctl("Form24", "Text20"), "GS15\r2\r");
    p.click(ctl("Form24", "vaBtn2"));
    const auto before = snapshot(root);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        int writes = 0;
        // The hook holds references to writes and k, which end with the pass or the loop, so it
        // has to be removed inside the same pass.
        core::setBeforeWriteHook([&](const fs::path& f) {
            if (++writes == k) throw core::RuntimeError(core::ErrorKind::FileIo, f.filename().string(), "cannot be written");
        });
        p.mouseDown(ctl("Form10", "ExitButton"));
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(snapshot(root), before);
        EXPECT_EQ(openForms(), std::vector<std::string>{"Form10"});
        EXPECT_EQ(s().ItemsEnteredFlag.str(), "YES");
        // Two GS15 at 6.40 make 12.80.
        EXPECT_EQ(ctl("Form10", "Text68").text, "12.80");
    }
    EXPECT_EQ(messages().back(), "File Status Query: inptvend.dat: cannot be written");
    p.mouseDown(ctl("Form10", "ExitButton"));
    EXPECT_TRUE(openForms().empty());
    EXPECT_EQ(bytes("importit.dat"), "");
    EXPECT_EQ(bytes("inptvend.dat"), "");
    EXPECT_EQ(s().ItemsEnteredFlag.str(), "   ");
    EXPECT_EQ(s().LineFoundItem[1], "");
}

// Both ways off page 1 write its lines first: vaBtn2 goes back to the entry screen and vaBtn1 on
// to page 2. When that write fails, neither may leave the page or set its flag. The exact list of
// two messages shows that each button reports once.
TEST_F(PoScreens, APageWhoseLinesCannotBeWrittenStays) {
    plat::Program& p = program();
    openPageOneForKestrel();
    p.typeText(ctl("Form24", "Text20"), "GS15\r2\r");
    core::setBeforeWriteHook([](const fs::path& f) {
        throw core::RuntimeError(core::ErrorKind::FileIo, f.filename().string(), "cannot be written");
    });
    p.click(ctl("Form24", "vaBtn2"));
    p.click(ctl("Form24", "vaBtn1"));
    core::setBeforeWriteHook(nullptr);
    EXPECT_EQ(messages(), (std::vector<std::string>(2, "File Status Query: importit.dat: cannot be written")));
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form24"});
    EXPECT_EQ(bytes("importit.dat"), "");
    // The order has no lines yet: Enter Items would still serve it.
    EXPECT_EQ(s().ItemsEnteredFlag.str(), "   ");
    EXPECT_EQ(s().SecondPageFlag.str(), "   ");
}

TEST_F(PoScreens, ThePagesAreTheGridOnThePurchaseOrderRoad) {
    plat::Program& p = program();
    openPageOneForKestrel();
    for (const char* form : {"Form24", "Form27"}) {
        SCOPED_TRACE(form);
        p.show(form);
        plat::Form& f = p.form(form);
        // Vendor names are held padded with blanks to 25 characters, so comparisons in these tests
        // either spell out the blanks or use trimmed().
        EXPECT_EQ(f.get("Text14").text, "KESTREL MILLS            ");
        EXPECT_EQ(f.get("Text62").foreColour, 0x0000FF);  // the stock column, red, one line
        EXPECT_FALSE(f.get("Text62").multiLine);
        EXPECT_EQ(f.get("Text11").foreColour, 0x0000FF);  // the order column, red
        EXPECT_EQ(f.get("Text10").maxLength, 46);
        // find gives null for a control that is not there, which is how the absence of these
        // twelve boxes is checked.
        for (int n = 74; n <= 85; ++n) EXPECT_EQ(f.find("Text" + std::to_string(n)), nullptr);
        EXPECT_EQ(f.get("Label7").caption, " Stock");
    }
    // The two captions differ by one leading blank, three on page 1 and two on page 2, so they are
    // not interchangeable.
    EXPECT_EQ(p.form("Form24").get("Label5").caption, "   Unit Cost");
    EXPECT_EQ(p.form("Form27").get("Label5").caption, "  Unit Cost");
    EXPECT_TRUE(p.form("Form27").menus.empty());
    p.chooseMenu(p.form("Form24"), {"&Item data base"});
    p.chooseMenu(p.form("Form24"), {"&Item list"});
    EXPECT_TRUE(p.isLoaded("Form76"));
    EXPECT_TRUE(p.isLoaded("Form13"));
}

TEST_F(PoScreens, TheScreensVariablesOutliveItsTripsToThePages) {
    plat::Program& p = program();
    openPageOneForKestrel();
    Form10PurchaseOrders& f = form10();
    EXPECT_FALSE(p.isLoaded("Form10"));
    // KESTREL is the second vendor in the file, hence 2; NORTHWIND, the first, gives 1 in the
    // name-box test.
    EXPECT_EQ(f.xxyz, 2);
    EXPECT_EQ(f.Fax, "302-555-0191");
    EXPECT_EQ(f.indd, 1.0f);
    EXPECT_EQ(s().CurrentCustomer.Terms.trimmed(), "NET 30");
    p.typeText(ctl("Form24", "Text20"), "GS15\r2\r");
    p.click(ctl("Form24", "vaBtn2"));
    EXPECT_EQ(f.xxyz, 2);
    // A single line was entered, yet indd ends at 25, one past the order's 24 lines. It is no
    // count of filled lines.
    EXPECT_EQ(f.indd, 25.0f);
    EXPECT_EQ(s().LineReceived[1], 2.0f);
    EXPECT_EQ(s().ItemsReviewedFlag.str(), "N");
    p.typeText(ctl("Form10", "Text5"), "10\r");
    // Ten percent of the 12.80 subtotal is 1.28.
    EXPECT_EQ(f.discounttotal, 1.28f);
    // Exit keeps the vendor's number, fax, phone, terms and the page sums.
    s().Page1Sum = 5;
    p.mouseDown(ctl("Form10", "ExitButton"));
    EXPECT_EQ(f.xxyz, 2);
    EXPECT_EQ(f.Fax, "302-555-0191");
    EXPECT_EQ(s().CurrentCustomer.Phone.trimmed(), "302-555-0190");
    EXPECT_EQ(s().Page1Sum, 5.0f);
    EXPECT_EQ(f.discounttotal, 0.0f);
    EXPECT_EQ(f.vendname, "");
    // The key is cleared to 25 blanks, not to an empty string, so a test for emptiness has to
    // allow for the padding.
    EXPECT_EQ(s().VendorKey.str(), std::string(25, ' '));
    EXPECT_EQ(s().NewPoFlag.str(), " ");
}

TEST_F(PoScreens, ANameBoxChangedToAnotherVendorTakesThatVendorWhole) {
    plat::Program& p = program();
    // NORTHWIND's phone, fax and terms are rewritten before any screen opens, giving values that
    // can be told apart from KESTREL's when the vendor is switched.
    std::vector<core::VendorRecord> vendors = core::readAllRecords<core::VendorRecord>(masters::vendorFilePath(s()));
    vendors[0].Phone = "503-555-0140";
    vendors[0].Fax = "503-555-0141";
    vendors[0].Terms = "NET 10";
    putRecords(s().fileName("VENDOR.dat"), vendors);
    put("HEADINGS.DAT", "HALVERSON SUPPLY CO\r\n220 MARKET ST\r\nEUGENE OR 97401\r\n541-555-0100\r\n");
    openPageOneForKestrel();
    // A name that is no vendor's: the beep, and the order stays KESTREL's.
    ctl("Form24", "Text14").text = "NOBODY";
    p.typeText(ctl("Form24", "Text20"), "BR200\r");
    EXPECT_EQ(p.log().back().kind, "beep");
    EXPECT_EQ(s().VendorKey.trimmed(), "KESTREL MILLS");
    // NORTHWIND's name: its look-ups, and on the entry screen the whole
    // vendor, whose file takes the order's open item.
    ctl("Form24", "Text14").text = "NORTHWIND PARTS";
    // BR200 is still in the box from the refused attempt. The first Enter looks it up again, now
    // under NORTHWIND, and the 2 that follows is its quantity.
    p.typeText(ctl("Form24", "Text20"), "\r2\r");
    p.click(ctl("Form24", "vaBtn2"));
    Form10PurchaseOrders& f = form10();
    EXPECT_EQ(f.xxyz, 1);
    EXPECT_EQ(f.Fax, "503-555-0141");
    EXPECT_EQ(f.vendname, "NORTHWIND PARTS          ");
    EXPECT_EQ(ctl("Form10", "List3").rows, std::vector<std::string>{"NORTHWIND PARTS          "});
    EXPECT_EQ(ctl("Form10", "Text2").text, "40 HARBOR RD             ");
    EXPECT_EQ(ctl("Form10", "Text3").text, "SALEM OR 97301           ");
    EXPECT_EQ(ctl("Form10", "Text14").text, "N");
    EXPECT_EQ(s().CurrentCustomer.Phone.trimmed(), "503-555-0140");
    EXPECT_EQ(s().CurrentCustomer.Terms.trimmed(), "NET 10");
    p.typeText(ctl("Form10", "Text69"), "\b10\r");
    p.mouseDown(ctl("Form10", "PrintandSave"));
    EXPECT_EQ(messages(), std::vector<std::string>{});
    const std::string printed = program().printJobs().back().text();
    for (const char* t : {"NORTHWIND PARTS", "40 HARBOR RD", "PHONE #: 503-555-0140", "FAX #: 503-555-0141",
                          "TERMS: NET 10"})
        EXPECT_NE(printed.find(t), std::string::npos) << t;
    // The open item goes to the vendor named at the end: NORTHWIND's file 1.ven gains the lines,
    // while 2.ven, belonging to the vendor the order began with, stays empty.
    EXPECT_EQ(lines("vendors/1.ven").size(), 16u);
    EXPECT_EQ(bytes("vendors/2.ven"), "");
    EXPECT_EQ(lines("porders/310.po")[0], "NORTHWIND PARTS          ");
}

TEST_F(PoScreens, AQuantityItsFilesCannotHoldWholeIsRefusedAtThePage) {
    plat::Program& p = program();
    openPageOneForKestrel();
    p.typeText(ctl("Form24", "Text20"), "GS15\r");
    const struct {
        const char* typed;
        // The limit is on characters as typed, with leading blanks counted: "  15000" has seven
        // and is refused, while "  1500" has six and is kept, blanks included. "1500.75" is
        // refused rather than cut to "1500.7", which would be a different quantity.
        bool fits;
    } cases[] = {{"1500.75", false}, {"1234567", false}, {"  15000", false}, {"1500.7", true}, {"  1500", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied on each pass, so that a quantity accepted earlier cannot pass for the result of
        // this case.
        s().LineQuantity[1].clear();
        const std::size_t told = messages().size();
        ctl("Form24", "Text11").text = c.typed;
        p.pressKey(ctl("Form24", "Text11"), plat::key::Enter);
        if (c.fits) {
            EXPECT_EQ(messages().size(), told);
            EXPECT_EQ(s().LineQuantity[1], c.typed);
            continue;
        }
        EXPECT_EQ(messages().back(),
                  "Quantity Query: The quantity " + std::string(c.typed) + " will not fit in 6 characters");
        EXPECT_EQ(s().LineQuantity[1], "");
        // A refused quantity stays in its box with the focus on it, ready to be corrected, while
        // the order's own line remains empty.
        EXPECT_EQ(ctl("Form24", "Text11").text, c.typed);
        EXPECT_EQ(p.form("Form24").focus()->name(), "Text11");
    }
    // Typed without Enter on page 2 or page 1, each page button refuses it.
    ctl("Form24", "Text5").text = "1500.75";
    const auto before = snapshot(root);
    for (const char* button : {"vaBtn1", "vaBtn2"}) {
        p.click(ctl("Form24", button));
        EXPECT_EQ(messages().back(), "Quantity Query: The quantity 1500.75 will not fit in 6 characters");
        EXPECT_EQ(snapshot(root), before);
        EXPECT_FALSE(p.isLoaded("Form27"));
    }
    // With the box emptied the same button goes through, so it was the quantity alone that held
    // the page.
    ctl("Form24", "Text5").text = "";
    p.click(ctl("Form24", "vaBtn1"));
    ctl("Form27", "Text11").text = "1500.75";
    p.click(ctl("Form27", "vaBtn2"));
    EXPECT_EQ(messages().back(), "Quantity Query: The quantity 1500.75 will not fit in 6 characters");
    EXPECT_EQ(s().LineQuantity[13], "");
}

TEST_F(PoScreens, ASavedOrdersLoadTakesTheVendorFileAsItIsNow) {
    saveOrder(41, false);
    reviewSaved("41.po");
    Form10PurchaseOrders& f = form10();
    // The two addresses differ on purpose: the box shows what was saved with the order, while
    // CurrentCustomer is filled from today's vendor file.
    EXPECT_EQ(ctl("Form10", "Text2").text, "OLD ADDRESS");
    EXPECT_EQ(s().CurrentCustomer.Address1.trimmed(), "9 RIVER ST");
    EXPECT_EQ(f.xxyz, 2);
    EXPECT_EQ(f.indd, 25.0f);
    EXPECT_EQ(s().PoDeposit, 5.0f);
    EXPECT_FALSE(ctl("Form10", "Text69").enabled);
    // Nothing on page 2: SecondPageFlag as it was.
    EXPECT_EQ(s().SecondPageFlag.str(), "   ");
    // The saved line carries 4410 and no SKU, so this value is looked up during the load.
    EXPECT_EQ(s().LineSku[1].str(), "SKU-4410       ");
    EXPECT_EQ(s().SavedLineItemNumber[1], "4410");
    program().mouseDown(ctl("Form10", "ExitButton"));

    // A vendor no longer in the file: the boxes as saved, the vendor's
    // values as they were held.
    saveOrder(42, true, "GONE CO");
    // A planted number that is no vendor's place here. With GONE CO not found, the load must leave
    // it untouched.
    f.xxyz = 9;
    reviewSaved("42.po");
    EXPECT_EQ(ctl("Form10", "List3").rows, std::vector<std::string>{"GONE CO"});
    EXPECT_EQ(f.xxyz, 9);
    EXPECT_EQ(s().SecondPageFlag.str(), "YES");
    EXPECT_EQ(ctl("Form10", "Text68").text, "82");
}

TEST_F(PoScreens, ASavedOrderThatCannotBeReadIsNamedAndItsReviewEnds) {
    // A folder in the order's place, and an order cut short after row 1:
    // named, nothing written, the screen back at the list; the order never
    // reaches the screen, so it can be neither received nor written again.
    fs::create_directories(root / "porders" / "43.po");
    saveOrder(44, true);
    const std::string whole = bytes("porders/44.po");
    // The text searched for is 12 characters long: 35.00 padded to ten, then the line end. Adding
    // 12 puts the cut exactly after a complete value, so the load fails on the number of values
    // and not on a broken line.
    put("porders/44.po", whole.substr(0, whole.find("35.00     \r\n") + 12));
    const struct {
        const char *name, *message;
    } cases[] = {{"43.po", "File Status Query: porders/43.po: cannot be read"},
                 {"44.po", "File Status Query: porders/44.po: the order ends before its 160 values"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = snapshot(root);
        reviewSaved(c.name);
        EXPECT_EQ(messages().back(), c.message);
        EXPECT_EQ(snapshot(root), before);
        EXPECT_EQ(openForms(), std::vector<std::string>{"Form25"});
        EXPECT_EQ(s().SavedPoShownFlag.str(), " ");
        EXPECT_EQ(s().SavedPoFileName, "");
        // Closed here so that the next pass finds Form25 open only if its own failed load brought
        // it back.
        program().unload("Form25");
    }
}

TEST_F(PoScreens, MenusAndRibbons) {
    plat::Program& p = program();
    p.show("Form10");
    p.chooseMenu(p.form("Form10"), {"&Vendor list"});
    EXPECT_EQ(s().FromPurchaseOrderFlag.str(), "Y");
    EXPECT_TRUE(p.isLoaded("Form11"));
    p.chooseMenu(p.form("Form10"), {"&Vendor data base"});
    EXPECT_TRUE(p.isLoaded("Form77"));
    p.chooseMenu(p.form("Form10"), {"&Help"});
    EXPECT_EQ(p.log().back().kind, "help");
    EXPECT_NE(p.log().back().text.find("enterpurchorders-1070.htm"), std::string::npos);
    const struct {
        const char* name;
        double size, hover;
    } ribbons[] = {{"EnterItems2", 12, 14}, {"ReviewItems", 12, 14}, {"PrintandSave", 8, 10}, {"ProcessPO", 8, 10}};
    // Hovering enlarges a ribbon's lettering by two points, 12 to 14 or 8 to 10, and leaving must
    // restore the first size exactly, or it would drift with each pass of the mouse.
    for (const auto& r : ribbons) {
        plat::Control& c = ctl("Form10", r.name);
        EXPECT_EQ(c.fontSize, r.size) << r.name;
        p.hover(c);
        EXPECT_EQ(c.fontSize, r.hover) << r.name;
        p.leave(c);
        EXPECT_EQ(c.fontSize, r.size) << r.name;
    }
    // Print and save and Process PO on an empty order: refused, nothing
    // printed or written.
    const auto before = snapshot(root);
    p.click(ctl("Form10", "PrintandSave"));
    p.click(ctl("Form10", "ProcessPO"));
    EXPECT_EQ(snapshot(root), before);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Vendor Choise Query: No Vendor Chosen",
                                                    "Review Items Query: You have to Review Items before Processing"}));
    EXPECT_TRUE(p.printJobs().empty());
}

// The edition is the one thing changed, so the set-up and helpers of PoScreens run as they are,
// but on the World program's files.
class PoWorld : public PoScreens {
protected:
    core::Edition edition() const override { return core::Edition::World; }
};

TEST_F(PoWorld, TheWorldProgramOpensTheSameScreensOnItsOwnFiles) {
    put("POSEQI01.DAT", " 57 \r\n");
    saveOrder(41, false);
    // An assertion that stops the test, since the review at the end needs this order to be in the
    // World folder.
    ASSERT_TRUE(fs::exists(root / "pordersI01" / "41.po"));
    plat::Program& p = program();
    p.show("Form10");
    // The trailing blank of the file's " 57 " is dropped and the leading one kept.
    EXPECT_EQ(ctl("Form10", "Text7").text, " 57");
    p.typeText(ctl("Form10", "Text14"), "K");
    EXPECT_EQ(ctl("Form10", "List3").rows.size(), 2u);
    p.selectRow(ctl("Form10", "List3"), 0);
    p.selectRow(ctl("Form10", "List2"), 0);
    p.mouseDown(ctl("Form10", "EnterItems2"));
    p.typeText(ctl("Form24", "Text20"), "GS15\r");
    EXPECT_EQ(ctl("Form24", "Text12").text, "6.40");  // vendwksI01/2.txt
    p.typeText(ctl("Form24", "Text11"), "1\r");
    p.click(ctl("Form24", "vaBtn2"));
    EXPECT_EQ(ctl("Form10", "Text68").text, "6.40");
    // This work file has the same name in both editions, unlike the order and vendor folders,
    // which carry I01 in theirs.
    EXPECT_EQ(lines("importit.dat").at(0), "YES");
    p.mouseDown(ctl("Form10", "ExitButton"));
    reviewSaved("41.po");
    EXPECT_EQ(ctl("Form10", "Text68").text, "35");
}

} // namespace
