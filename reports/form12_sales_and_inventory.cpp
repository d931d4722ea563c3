/*
 * Sets up a borderless window whose two buttons give the same item report on paper or in a list.
 * Both handlers read the run options afresh, then take the items for the categories in use, so a
 * change to the options shows at the next click.
 */
#include "reports/form12_sales_and_inventory.h"

#include "core/session.h"
#include "masters/item_files.h"
#include "platform/program.h"
#include "reports/stock_report_screen.h"
#include "reports/stock_reports.h"

namespace reports {

void Form12SalesAndInventory::build() {
    caption = "Sales & Inventory Report";
    width = 11400;
    height = 7200;
    borderStyle = plat::BorderStyle::None;
    showInTaskbar = false;
    buildStockReportScreen(*this,
                           {{"Label1", "   Item#", 0},
                            {"Label2", "  Sold Day", 16},
                            {"Label3", " Sold Week", 26},
                            {"Label4", "Sold Month", 36},
                            {"Label5", "  Sold Year", 45},
                            {"Label6", "  On Hand", 55},
                            {"Label7", " Description", 66}},
                           "printsandi-1074.htm");
    get("cmdScreen").Click = [this] { list(); };
    get("cmdPrint").Click = [this] { print(); };
}

void Form12SalesAndInventory::print() {
    core::Session& s = session();
    // The item file is opened before the run options are read: a file that
    // cannot be read is named first.
    (void)masters::itemCount(s);
    // Must come before CategoriesInUse is used on the next line. The items are gathered as an
    // argument, so they are complete before printSalesAndInventory starts.
    s.ReadRunOptions();
    printSalesAndInventory(program().printer(), s, itemsByCategory(s, s.CategoriesInUse));
}

void Form12SalesAndInventory::list() {
    core::Session& s = session();
    s.ReadRunOptions();
    plat::Control& rows = get("List1");
    for (const core::ItemRecord& r : itemsByCategory(s, s.CategoriesInUse)) rows.AddItem(salesAndInventoryRow(r));
}

} // namespace reports
