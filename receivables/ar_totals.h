#pragma once
// The A/R totals on screen: for a chosen month and year, over all customers
// or those of one company number, the total still owed, the month's
// invoiced amount, the year's sales from the customers' item history and
// the payments recorded in the month. Summed on demand; nothing is stored
// and no file is changed.
#include <optional>

#include "core/session.h"
#include "receivables/ar_items.h"

namespace receivables {

struct ArScreenTotals {
    double totalAr = 0;       // every balance due, 0 and below 0 included
    float monthSales = 0;     // original amounts of the invoices of the chosen month
    double yearSales = 0;     // this year's sales money of the item history, whatever year is chosen
    float monthPayments = 0;  // whole payments to date of the items last paid in the chosen month
};

// Over every customer of the file, or (with `company`) those whose company
// number, rounded to a whole number, is that company (a blank one never
// is). A customer whose open-item file holds 9 bytes or fewer (or is
// missing) adds nothing, its history included. Each open-item file and
// each history file ("custhist/<n>.txt", a missing one holding no records)
// is read once. An open-item file that ends inside an item throws
// core::RuntimeError naming it.
ArScreenTotals arScreenTotals(const core::Session& s, ChosenMonth m, std::optional<int> company);

} // namespace receivables
