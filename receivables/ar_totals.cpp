#include "receivables/ar_totals.h"

#include <cmath>
#include <limits>

#include "core/consistent_read.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "masters/customer_files.h"

namespace receivables {

namespace {

// The sales money of every history record of customer n: each record's
// twelve months summed as a Single, the records' sums in double precision.
// What a sum beyond a Single leaves undone.
constexpr std::string_view kNotShown = "the totals were not shown";

double historySales(const core::Session& s, int n) {
    const core::fs::path file =
        core::resolveName(masters::customerFolder(s, "custhist"), core::accountFileName(n, ".txt"));
    const std::string customer = core::printedNumber(n);
    double total = 0;
    core::forEachRecord<core::CustomerItemHistoryRecord>(file, [&](const core::CustomerItemHistoryRecord& r, int) {
        float year = 0;
        for (float month : r.SalesMoney)
            year = core::addSingle(year, month, {"a year's sales money in the item history of customer", kNotShown, customer});
        total += year;
    });
    return total;
}

} // namespace

static ArScreenTotals arScreenTotalsWalk(const core::Session& s, ChosenMonth m, std::optional<int> company);

// One walk of the files, run again when a step of another program wrote
// them meanwhile (core/consistent_read.h).
ArScreenTotals arScreenTotals(const core::Session& s, ChosenMonth m, std::optional<int> company) {
    return core::readConsistently(s.root(), [&] { return arScreenTotalsWalk(s, m, company); });
}

static ArScreenTotals arScreenTotalsWalk(const core::Session& s, ChosenMonth m, std::optional<int> company) {
    ArScreenTotals t;
    forEachCustomer(s, 1, std::numeric_limits<int>::max(), [&](const auto& r, int n) {
        if (company && std::nearbyint(typedValue(r.CompanyNumber.str())) != *company) return;
        const std::vector<core::CustomerOpenItem> items = core::readOpenItems(s, n, kReportReading);
        if (items.empty()) return;
        for (const core::CustomerOpenItem& item : items) {
            t.totalAr += item.BalanceDue;
            if (isOfChosenMonth(item, m))
                t.monthSales = core::addSingle(t.monthSales, item.OriginalAmount, {"the month's sales", kNotShown});
            if (isLastPaidInChosenMonth(item, m))
                t.monthPayments = core::addSingle(t.monthPayments, item.PaymentsToDate, {"the month's payments", kNotShown});
        }
        t.yearSales += historySales(s, n);
    });
    return t;
}

} // namespace receivables
