#include "purchasing/form56_cash_items_page1.h"

#include <memory>

#include "core/session.h"
#include "platform/program.h"
#include "purchasing/cash_item_road.h"
#include "purchasing/form55_cash_purchases.h"
#include "purchasing/form57_cash_items_page2.h"

namespace purchasing {

Form56CashItemsPage1::Form56CashItemsPage1(plat::Program& p)
    : ItemPageGrid(p, "Form56", 1, std::make_unique<CashPurchaseRoad>()) {}

void Form56CashItemsPage1::build() {
    caption = "Enter Vendor Cash Purchase Items Page 1";
    width = 10665;
    height = 7395;
    buildGrid({"Delete ", "Item Number", "Description", " Order", "   Unit Cost", "   Extension", " Stock", ""});
    // Two ribbons mark the columns to type in, in turn.
    button(plat::Kind::Ribbon, "SSRibbon1", "1", {855, 480, 300, 315}).fontBold = true;
    button(plat::Kind::Ribbon, "SSRibbon2", "2", {6285, 480, 300, 315}).fontBold = true;
    button(plat::Kind::PageButton, "vaBtn1", "More", {9780, 1080, 720, 480}).Click = [this] { more(); };
    button(plat::Kind::PageButton, "vaBtn2", "Done", {9780, 1680, 720, 480}).Click = [this] { done(); };
}

void Form56CashItemsPage1::Load() {
    core::Session& s = session();
    const bool refill = s.ReloadItemsFlag == "YES";
    if (refill) s.LoadPendingItems(core::DocumentRoad::CashPurchase);
    startPage(refill);
}

void Form56CashItemsPage1::more() {
    core::Session& s = session();
    if (!quantitiesFit()) return;
    s.Page1Subtotal = subtotal();
    s.Page1Sum = weight();
    copyRowsToLines(false);
    writeEnteredLines(s, core::DocumentRoad::CashPurchase);
    program().show("Form57");
}

void Form56CashItemsPage1::done() {
    core::Session& s = session();
    if (!quantitiesFit()) return;
    // Page 2's rows count as its Back would take them.
    if (program().isLoaded("Form57")) program().formAs<Form57CashItemsPage2>("Form57").takePage();
    copyRowsToLines(false);
    s.Page1Subtotal = subtotal();
    s.Page1Sum = weight();
    writeEnteredLines(s, core::DocumentRoad::CashPurchase);
    // The cash screen shows the purchase's posting boxes afresh, also when
    // it is open already (opened again from a menu while the pages were up).
    if (program().isLoaded("Form55")) program().formAs<Form55CashPurchases>("Form55").showPurchaseInProgress();
    program().show("Form55");
}

void Form56CashItemsPage1::lastRowEntered() {
    // Lines 1 to 11 go out as their rows were entered; the rows are not
    // taken again.
    core::Session& s = session();
    s.Page1Subtotal = subtotal();
    s.Page1Sum = weight();
    writeEnteredLines(s, core::DocumentRoad::CashPurchase);
    s.SecondPageFlag = "YES";
    program().show("Form57");
}

} // namespace purchasing
