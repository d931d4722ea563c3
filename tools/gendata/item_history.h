#pragma once
// A generated customer's item history, built up invoice by invoice as the
// invoice road would: one record for each item the customer bought, with
// its count and money in the invoice's month.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/records.h"

namespace gendata {

// Adds the lines of an invoice of `month` (1 to 12; none for another) to
// `history`, where `at` finds an item's record. `money` gives a line's
// amount as the edition records it.
template <class Line, class Money>
void addToItemHistory(std::vector<core::CustomerItemHistoryRecord>& history, std::map<std::string, std::size_t>& at,
                      const std::vector<Line>& lines, int month, Money money) {
    for (const Line& l : lines) {
        auto [it, added] = at.emplace(l.record.ItemNumber.str(), history.size());
        if (added) {
            core::CustomerItemHistoryRecord r{};
            r.ItemNumber = l.record.ItemNumber;
            history.push_back(r);
        }
        core::CustomerItemHistoryRecord& r = history[it->second];
        r.Category = l.record.Category;
        r.Description = l.record.Description;
        if (month < 1) continue;
        const std::size_t m = static_cast<std::size_t>(month - 1);
        r.SalesCount[m] = core::toSingle(static_cast<double>(r.SalesCount[m]) + l.quantity);
        r.SalesMoney[m] = core::toSingle(static_cast<double>(r.SalesMoney[m]) + money(l));
    }
}

} // namespace gendata
