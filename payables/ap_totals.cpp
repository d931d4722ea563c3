/*
 * Adds up balances, payments, purchases and deposits over all vendors or those of one company, and
 * turns the sums into display text. apScreenTotals runs the walk under core::readConsistently; the
 * walk goes through the vendors' items first and the saved orders second, because the orders are
 * matched to a company by the vendor names gathered on the way. apTotalTexts then takes the
 * deposits off the balance.
 */
#include "payables/ap_totals.h"

#include <unordered_set>

#include "core/consistent_read.h"
#include "core/numbers.h"
#include "core/vendor_open_items.h"
#include "masters/vendor_files.h"
#include "purchasing/po_files.h"
#include "receivables/ar_items.h"

namespace payables {

namespace {

constexpr std::string_view kNotShown = "the totals were not shown";
const core::NamedResult kPayments{"the total of the payments", kNotShown};
const core::NamedResult kPurchases{"the total of the purchases", kNotShown};
const core::NamedResult kDeposits{"the total of the deposits", kNotShown};

} // namespace

static ApScreenTotals apScreenTotalsWalk(const core::Session& s, std::optional<int> company);

// One walk of the files, run again when a step of another program wrote
// them meanwhile (core/consistent_read.h).
ApScreenTotals apScreenTotals(const core::Session& s, std::optional<int> company) {
    return core::readConsistently(s.root(), [&] { return apScreenTotalsWalk(s, company); });
}

// Without a company, `names` stays empty and isn't consulted, so the deposit of every order read
// counts.
static ApScreenTotals apScreenTotalsWalk(const core::Session& s, std::optional<int> company) {
    const std::vector<core::VendorRecord> vendors = masters::readAllVendors(s);
    const core::OpenItemLengthTest test =
        company ? core::OpenItemLengthTest::MoreThanNineBytes : core::OpenItemLengthTest::None;
    ApScreenTotals t;
    std::unordered_set<std::string> names;  // the company's vendor names
    for (std::size_t i = 0; i < vendors.size(); ++i) {
        const core::VendorRecord& r = vendors[i];
        if (company) {
            if (receivables::typedValue(r.CompanyNumber.str()) != *company) continue;
            names.insert(r.Name.str());
        }
        // Summed per vendor first, since Single sums depend on grouping: 16777216 from one vendor
        // and 1 + 1 from the next give 16777218, but added one by one they stay at 16777216.
        float purchases = 0;
        for (const core::VendorOpenItem& item : core::readVendorOpenItems(s, static_cast<int>(i + 1), test)) {
            // Only vendor invoices count in the balance, while payments and purchases take the
            // other items too.
            if (item.isVendorInvoice()) t.balance += item.BalanceDue;
            if (item.PaymentsToDate != 0) t.payments = core::addSingle(t.payments, item.PaymentsToDate, kPayments);
            if (item.OriginalAmount != 0) purchases = core::addSingle(purchases, item.OriginalAmount, kPurchases);
        }
        t.purchases = core::addSingle(t.purchases, purchases, kPurchases);
    }
    // The loop runs over orders, so a deposit counts once even when two vendors of the company
    // share its name.
    for (const purchasing::PendingPurchaseOrder& o :
         purchasing::readPendingOrders(s, purchasing::PendingListTest::PayablesTotals))
        if (!company || names.contains(o.VendorName)) t.deposits = core::addSingle(t.deposits, o.Deposit, kDeposits);
    return t;
}

// Rounding to 7 digits drops the Single's tail before the subtraction: 12345.67 is held as
// 12345.669921875 and becomes 12345.67 again.
ApTotalTexts apTotalTexts(const ApScreenTotals& t) {
    constexpr const char* mask = "#####.00";
    const double deposits = core::roundToSignificant(t.deposits, 7);
    return {core::formatNumber(core::roundToSignificant(t.balance, 15) - deposits, mask),
            core::formatNumber(t.purchases, mask), core::formatNumber(t.payments, mask),
            core::formatNumber(t.deposits, mask)};
}

} // namespace payables
