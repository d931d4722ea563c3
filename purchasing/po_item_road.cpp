/*
 * Fills a line of an item page with an item priced at the vendor's cost, and empties or extends
 * such a line. A look-up prices first and copies the result into the shared variables once item
 * and vendor are both found. The page's two working costs last from one look-up to the next until
 * the page loads again. Writing the entered lines is a separate step that sets a session flag
 * around the file write.
 */
#include "purchasing/po_item_road.h"

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/session.h"
#include "purchasing/po_files.h"
#include "purchasing/po_lookup.h"

namespace purchasing {

std::string PurchaseOrderRoad::nameBoxText(const core::Session& s) const { return s.VendorKey.str(); }

void PurchaseOrderRoad::pageLoaded() {
    itemcost = 0;
    newcost = 0;
}

std::optional<invoicing::ItemPageRoad::Found> PurchaseOrderRoad::lookUp(core::Session& s, int line,
                                                                        const std::string& typed,
                                                                        const std::string& nameBox) {
    const std::string vendorName = core::padCut(nameBox, 25);
    const PurchasePricing p = pricePurchaseLine(s, typed, vendorName);
    // Nothing has been assigned yet, so an unknown item or vendor leaves the line, the keys and
    // both costs as they were.
    if (p.outcome != PurchasePricing::Outcome::Priced) return std::nullopt;
    s.ItemKey = typed;
    s.VendorKey = vendorName;
    s.LineSku[line] = p.item.SKU;
    s.RecordCounter = static_cast<int16_t>(p.vendor);
    s.RecordNumberText = core::signText(p.vendor);
    s.CurrentItem.ItemNumber = p.item.ItemNumber;
    s.CurrentItem.Description = p.item.Description;
    // With no exception entries read, newcost keeps the value of an earlier look-up.
    if (p.lastRead) newcost = p.lastRead->newCost();
    itemcost = p.cost;
    itemFound(s, line, p);
    s.GoToDataFolder();
    return Found{p.item.Description.str(), core::formatNumber(itemcost, ".00"), p.item.OnHand.str(),
                 p.item.ItemNumber.str(), p.item.Description.str()};
}

void PurchaseOrderRoad::emptyLine(core::Session& s, int L) {
    s.LineItemNumber[L] = "";
    s.LineSku[L] = "";
    for (std::string* t : {&s.LineFoundItem[L], &s.LineQuantity[L], &s.LinePrice[L], &s.LineExtension[L],
                           &s.LineDescription[L], &s.LineStock[L]})
        t->clear();
}

invoicing::LineFigures PurchaseOrderRoad::extend(std::string_view quantity, std::string_view unitPrice) const {
    return extendPurchaseLine(quantity, unitPrice);
}

void writeEnteredLines(core::Session& s, core::DocumentRoad road) {
    // The old flag is kept because the new one is set before the write, which may throw.
    const core::FixedText<3> was = s.ItemsEnteredFlag;
    s.ItemsEnteredFlag = "YES";
    try {
        writePendingItems(s, road);
    } catch (...) {
        s.ItemsEnteredFlag = was;
        throw;
    }
}

} // namespace purchasing
