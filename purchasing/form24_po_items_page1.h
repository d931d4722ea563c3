#pragma once
// Purchase order item page 1 "Enter Purchase Order Items Page 1": lines 1
// to 12 of the order in progress, each item priced at the vendor's cost
// (purchasing/po_item_road.h). The entry screen opens it empty for a new
// order (Enter Items) and refilled from "importit.dat" for a review
// (Review Items sets ReloadItemsFlag). More takes the rows into the lines,
// writes them and opens page 2; the Enter of row 12 writes the lines as
// their rows were entered (the rows are not taken again) and opens page 2;
// Done takes the rows, writes the lines and hands them back to the entry
// screen, or shows page 2 first while it belongs to the order
// (SecondPageFlag "YES"). A write that fails is named and the page stays.
#include "invoicing/item_page_grid.h"

namespace purchasing {

class Form24PoItemsPage1 : public invoicing::ItemPageGrid {
public:
    explicit Form24PoItemsPage1(plat::Program& p);
    void build() override;
    void Load() override;

private:
    void more();
    void done();
    void lastRowEntered() override;
};

} // namespace purchasing
