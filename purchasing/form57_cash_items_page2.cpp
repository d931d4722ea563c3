/*
 * Carries the second grid of a cash purchase between the screen and the session: loading may fill
 * the rows from the pending lines, and Back hands rows and page totals to the session, writes the
 * lines and shows page 1. Page 1's Done calls takePage itself while this page is loaded.
 */
#include "purchasing/form57_cash_items_page2.h"

#include <memory>

#include "core/session.h"
#include "platform/program.h"
#include "purchasing/cash_item_road.h"

namespace purchasing {

Form57CashItemsPage2::Form57CashItemsPage2(plat::Program& p)
    : ItemPageGrid(p, "Form57", 13, std::make_unique<CashPurchaseRoad>()) {}

void Form57CashItemsPage2::build() {
    caption = "Enter Vendor Cash Purchase Items Page 2";
    width = 10665;
    height = 7395;
    buildGrid({"Delete ", "Item Number", "Description", " Order", "  Unit Cost", "   Extension", " Stock", ""});
    button(plat::Kind::PageButton, "vaBtn2", "Back", {9780, 1080, 720, 480}).Click = [this] { back(); };
}

void Form57CashItemsPage2::Load() {
    core::Session& s = session();
    const bool refill = s.SecondPageFlag == "YES";
    if (refill) s.LoadPendingItems(core::DocumentRoad::CashPurchase);
    startPage(refill);
}

void Form57CashItemsPage2::takePage() {
    core::Session& s = session();
    s.Page2Subtotal = subtotal();
    s.Page2Sum = weight();
    copyRowsToLines(false);
}

void Form57CashItemsPage2::back() {
    core::Session& s = session();
    // Checked first, so a refusal leaves before takePage and the write have run.
    if (!quantitiesFit()) return;
    takePage();
    writeEnteredLines(s, core::DocumentRoad::CashPurchase);
    s.ReloadItemsFlag = "YES";
    program().show("Form56");
}

} // namespace purchasing
