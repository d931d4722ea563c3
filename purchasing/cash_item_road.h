#pragma once
// The cash purchase road through the item pages (invoicing/item_page_grid.h):
// the purchase-order road's look-up at the vendor's cost, its Stock column
// and its extension (quantity and unit cost each wholly a number), with
// the cash purchase's own ways:
//  - a find also gives the line the item's unit weight and leaves the
//    item's number, on-hand text and record in the working values;
//  - Enter in an empty item box empties the line but its stock and weight;
//  - a quantity entered on a row no look-up found (a unit cost typed by
//    hand) is stored all the same, with no found item or description.
#include "purchasing/po_item_road.h"

namespace purchasing {

class CashPurchaseRoad : public PurchaseOrderRoad {
public:
    void emptyLine(core::Session& s, int line) override;
    bool storesRowsNotLookedUp() const override { return true; }

protected:
    void itemFound(core::Session& s, int line, const PurchasePricing& p) override;
};

} // namespace purchasing
