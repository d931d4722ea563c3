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
double historySales(const core::Session& s, int n) {
    const core::fs::path file =
        core::resolveName(masters::customerFolder(s, "custhist"), core::accountFileName(n, ".txt"));
    double total = 0;
    core::forEachRecord<core::CustomerItemHistoryRecord>(file, [&](const core::CustomerItemHistoryRecord& r, int) {
        float year = 0;
        for (float month : r.SalesMoney) year = core::toSingle(static_cast<double>(year) + month);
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
                t.monthSales = core::toSingle(static_cast<double>(t.monthSales) + item.OriginalAmount);
            if (isLastPaidInChosenMonth(item, m))
                t.monthPayments = core::toSingle(static_cast<double>(t.monthPayments) + item.PaymentsToDate);
        }
        t.yearSales += historySales(s, n);
    });
    return t;
}

} // namespace receivables
