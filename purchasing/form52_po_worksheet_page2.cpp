/*
 * Lays out the second worksheet page with the same buildRows() and adds menus that show other
 * screens; printing and emptying are left to Form51.
 */
#include "purchasing/form52_po_worksheet_page2.h"

#include "platform/program.h"

namespace purchasing {

void Form52PoWorksheetPage2::build() {
    caption = "PO Worksheet Page 2";
    width = 10665;
    height = 7695;
    buildRows(600, 960);
    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("back", "&Back to Page 1").Click = [this] { program().show("Form51"); };
}

} // namespace purchasing
