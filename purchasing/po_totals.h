#pragma once
// The balance due of the purchase order on the entry screen. Each of its
// four totals keys (Shipping, Discount amount, Discount %, Deposit) works
// it out afresh from the boxes as they stand, so a key pressed twice gives
// the same balance, and the keys walked in any order give the same last
// balance:
//   discounttotal = Single(Sub Total) x Discount % / 100, held as a Single
//   Bal. Due      = Sub Total + Shipping - Discount amount - discounttotal
//                   - Deposit
// every amount the number its box's text begins with (blanks ignored; 0
// for an empty box or one that begins with no number), worked in double
// precision. Print and save and receiving take the balance from here too.
#include <string>

namespace purchasing {

// The texts of the totals boxes.
struct PoTotalsBoxes {
    std::string SubTotal, Shipping, DiscountAmount, DiscountPercent, Deposit;
};

struct PoTotals {
    float discounttotal = 0;  // the percent discount in money
    double balance = 0;       // the balance due
    std::string balanceText;  // the balance through "######.00"
};

// Throws core::RuntimeError(Overflow) when the discount is beyond a Single.
PoTotals purchaseOrderTotals(const PoTotalsBoxes& boxes);

} // namespace purchasing
