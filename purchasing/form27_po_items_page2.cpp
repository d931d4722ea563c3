#include "purchasing/form27_po_items_page2.h"

#include <memory>

#include "core/session.h"
#include "platform/program.h"
#include "purchasing/po_item_road.h"

namespace purchasing {

Form27PoItemsPage2::Form27PoItemsPage2(plat::Program& p)
    : ItemPageGrid(p, "Form27", 13, std::make_unique<PurchaseOrderRoad>()) {}

void Form27PoItemsPage2::build() {
    caption = "Enter Purchase Order Items Page 2";
    width = 10665;
    height = 7395;
    buildGrid({"Delete ", "Item Number", "Description", " Order", "  Unit Cost", "   Extension", " Stock", ""});
    button(plat::Kind::PageButton, "vaBtn2", "Back", {9780, 1080, 720, 480}).Click = [this] { back(); };
}

void Form27PoItemsPage2::Load() {
    core::Session& s = session();
    const bool refill = s.SecondPageFlag == "YES";
    if (refill) s.LoadPendingItems(core::DocumentRoad::PurchaseOrder);
    startPage(refill);
}

void Form27PoItemsPage2::back() {
    core::Session& s = session();
    if (!quantitiesFit()) return;
    s.Page2Subtotal = subtotal();
    s.Page2Sum = weight();
    copyRowsToLines(false);
    writeEnteredLines(s, core::DocumentRoad::PurchaseOrder);
    s.ReloadItemsFlag = "YES";
    // With the flag lowered, Done on page 1 goes to the entry screen instead of coming back here.
    // A quantity that does not fit returns earlier and leaves it raised.
    s.SecondPageFlag = "";
    program().show("Form24");
}

} // namespace purchasing
