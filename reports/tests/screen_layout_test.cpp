// Where the report screens place what the user sees first: Form31's tab
// stops and ticks at opening, Form47's printer buttons and range caption,
// Form83's printer line at the top; and the sales closes of Form63, which
// answer the mouse only.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/tests/test_support.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "reports/register.h"

namespace {

// Opens the report screens in a real program object and inspects what stands on them: starting
// values, tab order, pictures, captions and positions. The fixture registers the report forms once
// in its constructor, and each test then shows a form by name and reads its controls. The last
// test goes further, sending keys and a mouse click and comparing the folder on disk before and
// after.
class ReportScreens : public ::testing::Test {
protected:
    ReportScreens() { reports::registerForms(program); }
    // Shown first and fetched after, so the tests see the form in the state its opening leaves.
    plat::Form& open(const char* form) {
        program.show(form);
        return program.form(form);
    }

    testsupport::TempFolder folder{"report-screens"};
    // The session takes its path from `folder`, and members are built in the order they are
    // declared, so `folder` must stay above this one.
    plat::Program program{plat::ProgramId::Usa, std::make_shared<core::Session>(folder.path(), core::Edition::Usa)};
};

TEST_F(ReportScreens, CustomerSalesMoneyOpensWithItsBoxesTickedAndTheCustomerBoxATabStop) {
    plat::Form& f = open("Form31");
    for (const char* box : {"PrintAllItems", "PrintSelectedItems", "PrintSelectedCustomer", "PrintAllCustomers"})
        EXPECT_EQ(f.get(box).value, -1) << box;
    std::vector<std::string> order;
    for (plat::Control* c : f.tabOrder()) order.push_back(c->name());
    // front() on an empty vector is undefined, so an empty tab order has to end the test here.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "Text15");
    EXPECT_NE(std::find(order.begin(), order.end(), "Text1"), order.end());
    EXPECT_EQ(std::find(order.begin(), order.end(), "Text2"), order.end()) << "the address is only shown";
}

TEST_F(ReportScreens, RankingPrintButtonsShowThePrinterAndNoCaption) {
    plat::Form& f = open("Form47");
    for (const char* button : {"cmdPrint", "PrinterOp2"}) {
        EXPECT_EQ(f.get(button).picture, "printer") << button;
        EXPECT_EQ(f.get(button).caption, "") << button;
    }
    const plat::Rect range = f.get("Label4").rect;
    EXPECT_EQ((std::vector<int>{range.left, range.top, range.width}), (std::vector<int>{960, 3960, 1455}));
}

TEST_F(ReportScreens, CountRangeScreenHasItsPrinterLineAtTheTop) {
    plat::Form& f = open("Form83");
    const int printerLine = f.get("Label6").rect.top;
    // Compares the lower edge of the printer line, top plus height, with the upper edge of each
    // control, so touching counts as a failure too.
    for (const char* below : {"Text1", "Text2", "Check1", "Label3", "Command4"})
        EXPECT_LT(printerLine + f.get("Label6").rect.height, f.get(below).rect.top) << below;
}

TEST_F(ReportScreens, TheSalesClosesAnswerTheMouseOnly) {
    // Gives the closes an item file to work on, written before the snapshot so that it does not
    // count as a change itself.
    testsupport::put(folder.path() / "Item.dat", std::string(260, ' '));
    const auto before = testsupport::snapshot(folder.path());
    plat::Form& f = open("Form63");
    for (const char* box : {"DailyProc", "WeeklyProc", "MonthlyProc", "YearlyProc"}) {
        SCOPED_TRACE(box);
        f.get(box).SetFocus();
        // Focus is set first, so the keys meet the box as they would from a user; neither Space
        // nor Enter may clear the tick or start a close.
        program.pressKey(f.get(box), plat::key::Space);
        program.pressKey(f.get(box), plat::key::Enter);
        EXPECT_EQ(f.get(box).value, -1) << "the box keeps its tick";
    }
    for (const char* lamp : {"vaBtn1", "vaBtn2", "vaBtn3", "vaBtn4"}) EXPECT_FALSE(f.get(lamp).lampOn) << lamp;
    EXPECT_EQ(testsupport::snapshot(folder.path()), before) << "no close ran";
    // The mouse runs them.
    program.click(f.get("DailyProc"));
    // The lamp numbers do not follow the order of the boxes: the daily close lights vaBtn3.
    EXPECT_TRUE(f.get("vaBtn3").lampOn);
    EXPECT_NE(testsupport::snapshot(folder.path()), before);
}

} // namespace
