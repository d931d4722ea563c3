#pragma once
// The A/P totals on screen, over all vendors or those of one company
// number: what is owed on the vendors' invoices less the deposits paid
// with the orders saved and not yet processed, the purchases and the
// payments of the items read, and those deposits. Every item counts
// whatever its date (the month and year typed play no part). Summed on
// demand; nothing is stored and no file is changed.
//
//   balance    the balances due of the vendor invoice items (Double). The
//              open item of a saved order (no invoice number) is left out:
//              its deposit counts once, through "POPRINT.DAT", whether or
//              not the item is still in its vendor's file
//   purchases  the original amounts (not 0) of every item, the open items
//              of saved orders included, summed per vendor (Single)
//   payments   the payments to date (not 0) of every item (Single)
//   deposits   the deposits of the entries of "POPRINT.DAT" (World
//              "POPRINTI01.DAT"), Single: every entry, or for a company
//              those whose vendor name (25 characters) is the name of a
//              vendor of that company. A list of 12 bytes or fewer, or a
//              missing one, holds none
//
// All vendors: every vendor's file is read to its end (a missing one holds
// no items). One company: the vendors whose company number reads as that
// number (a blank one never does), a file of fewer than 10 bytes (or a
// missing one) passed over. A file that ends inside an item, or a path that
// cannot be read, throws core::RuntimeError naming it. The shared values a
// purchase-order screen reads (SavedPoFileName, PendingBalance) are left as
// they are.
#include <optional>

#include "core/session.h"

namespace payables {

struct ApScreenTotals {
    double balance = 0;
    float purchases = 0;
    float payments = 0;
    float deposits = 0;
};

ApScreenTotals apScreenTotals(const core::Session& s, std::optional<int> company);

// The four boxes, each through "#####.00" after its sum has passed through
// its decimal text (the balance to 15 significant digits, the Single sums
// to 7): total A/P (balance less deposits), month purchases, month
// payments, outstanding deposits.
struct ApTotalTexts {
    std::string totalAp, purchases, payments, deposits;
};
ApTotalTexts apTotalTexts(const ApScreenTotals& t);

} // namespace payables
