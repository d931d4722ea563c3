#pragma once
// Cash purchase item page 2 "Enter Vendor Cash Purchase Items Page 2":
// lines 13 to 24 of the cash purchase in progress, opened by page 1. It
// refills from "importit.dat" (all 24 lines) when it loads with
// SecondPageFlag "YES", which the Enter of page 1's row 12 sets. Back
// takes the rows into the lines, writes them and brings page 1 to the
// front (ReloadItemsFlag "YES": page 1 refills should it have been
// closed). The Enter of row 12 (line 24) enters the line and leaves the
// focus there.
#include "invoicing/item_page_grid.h"

namespace purchasing {

class Form57CashItemsPage2 : public invoicing::ItemPageGrid {
public:
    explicit Form57CashItemsPage2(plat::Program& p);
    void build() override;
    void Load() override;
    // The rows into lines 13 to 24 and the page's subtotal and sum.
    void takePage();

private:
    void back();
    void lastRowEntered() override {}
};

} // namespace purchasing
