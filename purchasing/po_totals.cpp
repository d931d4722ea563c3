/*
 * Works out the percent discount first, since the balance subtracts it already rounded to a
 * Single.
 */
#include "purchasing/po_totals.h"

#include "core/numbers.h"

namespace purchasing {

PoTotals purchaseOrderTotals(const PoTotalsBoxes& b) {
    const double subtotal = core::val(b.SubTotal);
    PoTotals t;
    const double percent = core::val(b.DiscountPercent);
    t.discounttotal = core::toSingle(static_cast<double>(core::toSingle(subtotal)) * percent / 100);
    // With 200, shipping 10, amount 5, 10 percent and deposit 50: 200 + 10 - 5 - 20 - 50 = 135.
    t.balance = subtotal + core::val(b.Shipping) - core::val(b.DiscountAmount) - t.discounttotal - core::val(b.Deposit);
    t.balanceText = core::formatNumber(t.balance, "######.00");
    return t;
}

} // namespace purchasing
