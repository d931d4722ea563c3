// The facts of the salesman report and the two item stock reports (no files
// of their own: they read the invoice transactions, the customers and the
// items the other areas write): for the salesperson of the invoice
// benchmark's customer, its rows, first and last and the two sums; for the
// stock reports, their rows, first and last.
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/settings.h"
#include "gendata.h"
#include "platform/report_layout.h"
#include "reports/salesman_report.h"
#include "reports/stock_reports.h"

namespace gendata {

void salesReportFacts(const core::Session& s, Facts& facts) {
    std::string code;
    for (const auto& [name, value] : facts)
        if (name == "INVOICE_SALES") code = value;
    FactList f(facts);
    const reports::SalesmanReport r = reports::salesmanReport(s, code);
    std::vector<int> at(r.invoices.size());
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = static_cast<int>(i);
    f.put("SALESMAN_ROWS", static_cast<long>(r.invoices.size()));
    f.ends("SALESMAN", at, [&](int i) { return reports::salesmanRow(r.invoices[static_cast<std::size_t>(i)]); });
    f.put("SALESMAN_TOTAL", reports::salesmanSumText(r.total));
    f.put("SALESMAN_COMMISSION", reports::salesmanSumText(r.commissionTotal));
    // The sum stands at column 61 and COMM. at column 72, so a sum past
    // 99999.99 leaves fewer blanks before it.
    std::string totals = plat::blanks(53) + "TOTAL= " + core::formatNumber(r.total, "00000.00");
    if (totals.size() < 71) totals.resize(71, ' ');
    f.put("SALESMAN_PRINTED_TOTALS", totals + "COMM.= " + core::formatNumber(r.commissionTotal, "00000.00"));

    const std::vector<core::ItemRecord> items = reports::itemsByCategory(s, core::readRunOptionsFile(s).CategoriesInUse);
    std::vector<int> rows(items.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
    f.put("STOCK_ROWS", static_cast<long>(items.size()));
    f.put("STOCK_RULES", static_cast<long>(items.size() + 1));  // the sales printout's, one under the heading
    f.ends("ADJUSTMENT", rows, [&](int i) { return reports::adjustmentRow(items[static_cast<std::size_t>(i)]); });
    f.ends("SALES_STOCK", rows, [&](int i) { return reports::salesAndInventoryRow(items[static_cast<std::size_t>(i)]); });
}

} // namespace gendata
