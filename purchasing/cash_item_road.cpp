/*
 * Adapts the purchase-order road to cash purchases: a found item also fills the session's working
 * values, and emptying a line spares its stock text.
 */
#include "purchasing/cash_item_road.h"

#include "core/session.h"

namespace purchasing {

void CashPurchaseRoad::itemFound(core::Session& s, int line, const PurchasePricing& p) {
    s.KeyLength = 15;
    s.RowCounter = static_cast<int16_t>(p.itemRecord);
    s.ScanItemNumber = p.item.ItemNumber;
    s.CurrentItem.OnHand = p.item.OnHand;
    if (p.lastRead) s.ExceptionItemRecord = static_cast<int16_t>(p.lastRead->itemRecord());
    s.LineUnitWeight[static_cast<std::size_t>(line)] = p.item.Weight;
}

void CashPurchaseRoad::emptyLine(core::Session& s, int L) {
    // Copied before the base class empties the line, so it can be put back.
    const std::string stock = s.LineStock[static_cast<std::size_t>(L)];
    PurchaseOrderRoad::emptyLine(s, L);
    s.LineStock[static_cast<std::size_t>(L)] = stock;
}

} // namespace purchasing
