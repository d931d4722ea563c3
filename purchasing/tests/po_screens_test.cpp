// The purchase-order screens as a program runs them: refusals and failed
// writes leave the data folder byte for byte as it was, the item pages'
// road of the grid (its columns, its name box, its menus), the screen's
// own variables across the trips to the pages, the saved-order load's
// edges, and the World program on its own files.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/write_step.h"
#include "purchasing/form10_purchase_orders.h"
#include "purchasing/po_files.h"
#include "purchasing/tests/po_fixture.h"

namespace {

using namespace purchasing;
using po_test::PoTest;
using testsupport::snapshot;
namespace fs = std::filesystem;

class PoScreens : public PoTest {
protected:
    void SetUp() override {
        PoTest::SetUp();
        layDownFolder();
    }
    Form10PurchaseOrders& form10() { return program().formAs<Form10PurchaseOrders>("Form10"); }
    // Saves order `number` of KESTREL MILLS with a line on page 1 (and one
    // on page 2 when `pageTwo`).
    void saveOrder(double number, bool pageTwo, const std::string& vendorName = "KESTREL MILLS") {
        SavedPurchaseOrder po;
        po.VendorName = vendorName;
        po.Address = "OLD ADDRESS";
        po.PoDate = "05-30-2025";
        po.PoNumber = std::to_string(static_cast<long>(number));
        po.lines.resize(24);
        po.lines[0] = {"4410", "WING NUT", "4410", "100", ".35", "35.00"};
        if (pageTwo) po.lines[12] = {"PL9", "PULLEY", "PL9", "4", "11.75", "47.00"};
        po.SubTotal = pageTwo ? "82" : "35";
        po.Deposit = "5";
        po.BalanceDue = pageTwo ? "77" : "30";
        core::WriteStep step(root, "Test");
        writeSavedOrder(step, s(), number, po);
        step.commit();
    }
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
    before = snapshot(root);
    const std::size_t logged = p.log().size();
    p.typeText(ctl("Form24", "Text20"), "ZZ1\r");
    p.typeText(ctl("Form24", "Text20"), "\b\b\bGS15\r3x\r");
    p.typeText(ctl("Form24", "Text20"), "X");
    p.typeText(ctl("Form24", "Text11"), "\b\b3\r");
    ctl("Form24", "Text14").text = "NOBODY";
    p.typeText(ctl("Form24", "Text1"), "BR200\r");
    std::vector<std::string> beeps;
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

TEST_F(PoScreens, ExitEmptiesBothWorkFilesOrNeither) {
    plat::Program& p = program();
    openPageOneForKestrel();
    p.typeText(ctl("Form24", "Text20"), "GS15\r2\r");
    p.click(ctl("Form24", "vaBtn2"));
    const auto before = snapshot(root);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        int writes = 0;
        core::setBeforeWriteHook([&](const fs::path& f) {
            if (++writes == k) throw core::RuntimeError(core::ErrorKind::FileIo, f.filename().string(), "cannot be written");
        });
        p.mouseDown(ctl("Form10", "ExitButton"));
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(snapshot(root), before);
        EXPECT_EQ(openForms(), std::vector<std::string>{"Form10"});
        EXPECT_EQ(s().ItemsEnteredFlag.str(), "YES");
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
        EXPECT_EQ(f.get("Text14").text, "KESTREL MILLS            ");
        EXPECT_EQ(f.get("Text62").foreColour, 0x0000FF);  // the stock column, red, one line
        EXPECT_FALSE(f.get("Text62").multiLine);
        EXPECT_EQ(f.get("Text11").foreColour, 0x0000FF);  // the order column, red
        EXPECT_EQ(f.get("Text10").maxLength, 46);
        for (int n = 74; n <= 85; ++n) EXPECT_EQ(f.find("Text" + std::to_string(n)), nullptr);
        EXPECT_EQ(f.get("Label7").caption, " Stock");
    }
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
    EXPECT_EQ(f.xxyz, 2);
    EXPECT_EQ(f.Fax, "302-555-0191");
    EXPECT_EQ(f.indd, 1.0f);
    EXPECT_EQ(s().CurrentCustomer.Terms.trimmed(), "NET 30");
    p.typeText(ctl("Form24", "Text20"), "GS15\r2\r");
    p.click(ctl("Form24", "vaBtn2"));
    EXPECT_EQ(f.xxyz, 2);
    EXPECT_EQ(f.indd, 25.0f);
    EXPECT_EQ(s().LineReceived[1], 2.0f);
    EXPECT_EQ(s().ItemsReviewedFlag.str(), "N");
    p.typeText(ctl("Form10", "Text5"), "10\r");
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
    EXPECT_EQ(s().VendorKey.str(), std::string(25, ' '));
    EXPECT_EQ(s().NewPoFlag.str(), " ");
}

TEST_F(PoScreens, ASavedOrdersLoadTakesTheVendorFileAsItIsNow) {
    saveOrder(41, false);
    reviewSaved("41.po");
    Form10PurchaseOrders& f = form10();
    EXPECT_EQ(ctl("Form10", "Text2").text, "OLD ADDRESS");
    EXPECT_EQ(s().CurrentCustomer.Address1.trimmed(), "9 RIVER ST");
    EXPECT_EQ(f.xxyz, 2);
    EXPECT_EQ(f.indd, 25.0f);
    EXPECT_EQ(s().PoDeposit, 5.0f);
    EXPECT_FALSE(ctl("Form10", "Text69").enabled);
    // Nothing on page 2: SecondPageFlag as it was.
    EXPECT_EQ(s().SecondPageFlag.str(), "   ");
    EXPECT_EQ(s().LineSku[1].str(), "SKU-4410       ");
    EXPECT_EQ(s().SavedLineItemNumber[1], "4410");
    program().mouseDown(ctl("Form10", "ExitButton"));

    // A vendor no longer in the file: the boxes as saved, the vendor's
    // values as they were held.
    saveOrder(42, true, "GONE CO");
    f.xxyz = 9;
    reviewSaved("42.po");
    EXPECT_EQ(ctl("Form10", "List3").rows, std::vector<std::string>{"GONE CO"});
    EXPECT_EQ(f.xxyz, 9);
    EXPECT_EQ(s().SecondPageFlag.str(), "YES");
    EXPECT_EQ(ctl("Form10", "Text68").text, "82");
}

TEST_F(PoScreens, ASavedOrderThatCannotBeReadIsNamed) {
    fs::create_directories(root / "porders" / "43.po");
    const auto before = snapshot(root);
    reviewSaved("43.po");
    EXPECT_EQ(messages().back(), "File Status Query: porders/43.po: cannot be read");
    EXPECT_EQ(snapshot(root), before);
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

class PoWorld : public PoScreens {
protected:
    core::Edition edition() const override { return core::Edition::World; }
};

TEST_F(PoWorld, TheWorldProgramOpensTheSameScreensOnItsOwnFiles) {
    put("POSEQI01.DAT", " 57 \r\n");
    saveOrder(41, false);
    ASSERT_TRUE(fs::exists(root / "pordersI01" / "41.po"));
    plat::Program& p = program();
    p.show("Form10");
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
    EXPECT_EQ(lines("importit.dat").at(0), "YES");
    p.mouseDown(ctl("Form10", "ExitButton"));
    reviewSaved("41.po");
    EXPECT_EQ(ctl("Form10", "Text68").text, "35");
}

} // namespace
