/*
 * Runs the first item page of a purchase order. Load may refill the rows from the pending lines,
 * and each way off the page puts the subtotal and weight into the session and writes the lines
 * before another form is shown. SecondPageFlag ties the two pages together: moving on to page 2
 * raises it, and Done reads it to choose between page 2 and the entry screen.
 */
#include "purchasing/form24_po_items_page1.h"

#include <memory>

#include "core/session.h"
#include "platform/program.h"
#include "purchasing/po_item_road.h"

namespace purchasing {

Form24PoItemsPage1::Form24PoItemsPage1(plat::Program& p)
    : ItemPageGrid(p, "Form24", 1, std::make_unique<PurchaseOrderRoad>()) {}

void Form24PoItemsPage1::build() {
    caption = "Enter Purchase Order Items Page 1";
    width = 10665;
    height = 7695;
    buildGrid({"Delete ", "Item Number", "Description", " Order", "   Unit Cost", "   Extension", " Stock", ""});
    button(plat::Kind::PageButton, "vaBtn1", "More", {9780, 1080, 720, 480}).Click = [this] { more(); };
    button(plat::Kind::PageButton, "vaBtn2", "Done", {9780, 1680, 720, 480}).Click = [this] { done(); };
    addMenu("itemdatabase", "&Item data base").Click = [this] { program().show("Form76"); };
    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
}

void Form24PoItemsPage1::Load() {
    core::Session& s = session();
    const bool refill = s.ReloadItemsFlag == "YES";
    // Has to come before startPage, which is then told to fill the rows from the lines just
    // loaded.
    if (refill) s.LoadPendingItems(core::DocumentRoad::PurchaseOrder);
    startPage(refill);
}

void Form24PoItemsPage1::more() {
    core::Session& s = session();
    if (!quantitiesFit()) return;
    s.Page1Subtotal = subtotal();
    s.Page1Sum = weight();
    copyRowsToLines(false);
    writeEnteredLines(s, core::DocumentRoad::PurchaseOrder);
    // Raised before Form27 is shown, because that form's Load reads it to decide whether to
    // refill.
    s.SecondPageFlag = "YES";
    program().show("Form27");
}

void Form24PoItemsPage1::done() {
    core::Session& s = session();
    if (!quantitiesFit()) return;
    copyRowsToLines(false);
    s.Page1Subtotal = subtotal();
    s.Page1Sum = weight();
    writeEnteredLines(s, core::DocumentRoad::PurchaseOrder);
    if (s.SecondPageFlag == "YES") {
        program().show("Form27");
        return;
    }
    // Page 2 can still be loaded here, since its Back shows page 1 without unloading itself.
    program().unload("Form27");
    program().unload("Form24");
    program().show("Form10");
}

void Form24PoItemsPage1::lastRowEntered() {
    // Lines 1 to 11 go out as their rows were entered; the rows are not
    // taken again.
    core::Session& s = session();
    s.Page1Subtotal = subtotal();
    s.Page1Sum = weight();
    writeEnteredLines(s, core::DocumentRoad::PurchaseOrder);
    s.SecondPageFlag = "YES";
    program().show("Form27");
}

} // namespace purchasing
