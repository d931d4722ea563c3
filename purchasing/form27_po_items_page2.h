#pragma once
// Purchase order item page 2 "Enter Purchase Order Items Page 2": lines 13
// to 24 of the order in progress, opened by page 1. It refills from
// "importit.dat" when it loads while the page belongs to the order
// (SecondPageFlag "YES": page 1 has just written the file). Back takes the
// rows into the lines, writes them, and brings page 1 to the front, which
// refills should it have been closed. The Enter of row 12 (line 24) enters
// the line and leaves the focus there.
#include "invoicing/item_page_grid.h"

namespace purchasing {

class Form27PoItemsPage2 : public invoicing::ItemPageGrid {
public:
    explicit Form27PoItemsPage2(plat::Program& p);
    void build() override;
    void Load() override;

private:
    void back();
    void lastRowEntered() override {}
};

} // namespace purchasing
