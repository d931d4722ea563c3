/*
 * Prints the item sales ranking for a typed range of categories. The print box leads to print,
 * where printTypedRange reads both limits and the lambda passes them on to printItemSalesRanking.
 */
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
    // The limits go on as printTypedRange delivers them. The session is fetched inside the lambda,
    // so it is asked for only when there is a range to print.
    printTypedRange(*this, pr, {"Category Range Query"},
                    [&](const TypedRange& r) { printItemSalesRanking(pr, session(), r.from, r.to); });
}

} // namespace reports
