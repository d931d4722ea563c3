#pragma once
// The purchase-order road through the item pages (invoicing/item_page_grid.h):
// the name box holds the vendor (VendorKey); a line's item is looked up in
// the item file from record 1, free slots included, and priced at the
// vendor's cost (purchasing/po_lookup.h), showing its description, the cost
// through ".00" and the item's on-hand text as stored in the Stock column;
// the look-up sets VendorKey from the name box, the line's SKU, ItemKey,
// the vendor's record number (RecordCounter, RecordNumberText) and the
// working item (CurrentItem.ItemNumber, Description). An item or a vendor
// not found is one beep and changes nothing. Enter in an empty item box
// empties the line but its LineWeight; a quantity is extended at the unit
// cost, without weights or a stock warning.
#include <memory>
#include <optional>

#include "invoicing/item_page_grid.h"
#include "purchasing/cost_exceptions.h"
#include "purchasing/po_lookup.h"

namespace purchasing {

class PurchaseOrderRoad : public invoicing::ItemPageRoad {
public:
    // The page's working cost: 0 when the page loads, then the cost of each
    // item found on the page; and the new cost of the last exception entry
    // read.
    float itemcost = 0;
    float newcost = 0;

    std::string nameBoxText(const core::Session& s) const override;
    void pageLoaded() override;
    std::optional<Found> lookUp(core::Session& s, int line, const std::string& typed,
                                const std::string& nameBox) override;
    void emptyLine(core::Session& s, int line) override;
    invoicing::LineFigures extend(std::string_view quantity, std::string_view unitPrice) const override;

protected:
    // After a find has set what the look-up sets, for line `line`.
    virtual void itemFound(core::Session&, int /*line*/, const PurchasePricing&) {}
};

// The page buttons' write: ItemsEnteredFlag "YES" and the lines written to
// "importit.dat" in a step of their own, which holds the document of
// `road` (the purchase order, or the cash purchase) for this program. A
// write that fails, or is refused, (named in the error thrown) leaves the
// file and the flag as they were.
void writeEnteredLines(core::Session& s, core::DocumentRoad road);

} // namespace purchasing
