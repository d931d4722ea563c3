#pragma once
// Cash purchase item page 1 "Enter Vendor Cash Purchase Items Page 1":
// lines 1 to 12 of the cash purchase in progress, each item priced at the
// vendor's cost (purchasing/cash_item_road.h). The cash purchase screen
// opens it for Itemize; it refills from "importit.dat" when it loads with
// ReloadItemsFlag "YES" (page 2's Back sets it, so a page closed by its
// close box comes back with its lines). More takes the rows into the
// lines, writes them and opens page 2; the Enter of row 12 writes the
// lines as their rows were entered and opens page 2, which then refills
// from the file; Done takes page 2's rows first while page 2 is loaded,
// then page 1's, writes the lines and shows the cash purchase screen, the
// pages staying loaded behind it. A write that fails is named and the
// page stays.
#include "invoicing/item_page_grid.h"

namespace purchasing {

class Form56CashItemsPage1 : public invoicing::ItemPageGrid {
public:
    explicit Form56CashItemsPage1(plat::Program& p);
    void build() override;
    void Load() override;

private:
    void more();
    void done();
    void lastRowEntered() override;
};

} // namespace purchasing
