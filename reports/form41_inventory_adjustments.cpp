/*
 * Prints or lists the month's stock movements of the items, category by category. Both ways read
 * the run options first, since CategoriesInUse tells itemsByCategory how far to go, and then turn
 * the same records into output. The listing adds its rows below those of earlier runs.
 */
#include "reports/form41_inventory_adjustments.h"

#include "core/session.h"
#include "platform/program.h"
#include "reports/stock_report_screen.h"
#include "reports/stock_reports.h"

namespace reports {

void Form41InventoryAdjustments::build() {
    caption = "Inventory Adjustment Report";
    width = 12600;
    height = 7200;
    buildStockReportScreen(*this,
                           {{"Label1", " Item #", 0},
                            {"Label2", "   Begin Inv.", 15},
                            {"Label3", " Current Inv.", 28},
                            {"Label4", "  Receipts", 40},
                            {"Label5", " Trans. In", 50},
                            {"Label6", " Trans. Out", 60},
                            {"Label7", "  Write Offs", 69},
                            {"Label8", "  Sales    ", 80},
                            {"Label9", " Description", 88}},
                           "printinvadjust-1065.htm");
    get("cmdScreen").Click = [this] { list(); };
    get("cmdPrint").Click = [this] { print(); };
}

void Form41InventoryAdjustments::print() {
    // The run options before anything is printed.
    core::Session& s = session();
    s.ReadRunOptions();
    // The items are all gathered before printAdjustments is entered, so a failure while reading
    // them comes before any printing.
    printAdjustments(program().printer(), s, itemsByCategory(s, s.CategoriesInUse));
}

void Form41InventoryAdjustments::list() {
    core::Session& s = session();
    s.ReadRunOptions();
    plat::Control& rows = get("List1");
    // The loop keeps the returned records alive until its end, and the first row is added only
    // after all of them have been read.
    for (const core::ItemRecord& r : itemsByCategory(s, s.CategoriesInUse)) rows.AddItem(adjustmentRow(r));
}

} // namespace reports
