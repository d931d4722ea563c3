#include "reports/form40_item_sales_ranking.h"

#include "core/session.h"
#include "platform/program.h"
#include "reports/history_reports.h"
#include "reports/item_ranking.h"
#include "reports/report_screens.h"

namespace reports {

void Form40ItemSalesRanking::build() {
    caption = "Item Sales Ranking";
    width = 7680;
    height = 4080;

    buildRangeScreen(*this, {" Enter Category Range From:", "  Enter Category Range To:", "Start Printing",
                             "Be sure your printer is on line and paper is lined up correctly "});
    get("Check1").Click = [this] { print(); };
    get("Command4").Click = [this] { Unload(); };
    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("itemsalesrank-1052.htm"); };
}

void Form40ItemSalesRanking::print() {
    plat::Printer& pr = program().printer();
    // Whatever the click did, the document ends, both boxes are blanked and
    // the From box takes the focus.
    auto finish = [this, &pr] {
        pr.endDoc();
        blankRangeBoxes(*this);
        get("Text1").SetFocus();
    };
    try {
        if (get("Check1").value != 0) {
            if (std::optional<TypedRange> r = typedRange(get("Text1").text, get("Text2").text))
                printItemSalesRanking(pr, session(), r->from, r->to);
            else
                refuse(kRangeOutOfBounds, "Category Range Query");
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

} // namespace reports
