// Payables: the vendors' open items are written with the vendors
// (gen_masters.cpp, through core/vendor_open_items.h); this area writes
// nothing more. Its facts cover the payment screen's load of vendor 1 (the
// vendor that --big-vendor-items makes large), one payment on it, and the
// monthly processing of November over every vendor.
#include <string>
#include <vector>

#include "core/files.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/vendor_open_items.h"
#include "gendata.h"
#include "ledger/gl_transactions.h"
#include "masters/vendor_files.h"
#include "payables/ap_payment_posting.h"
#include "payables/monthly_processing.h"

namespace gendata {

namespace {

constexpr const char* kToday = "12-17-2026";
constexpr double kMonth = 11;

void writeNothing(const Request&, core::Session&) {}

void payablesFacts(const Request&, const core::Session& s, Facts& facts) {
    FactList f(facts);
    const std::vector<core::VendorRecord> vs = masters::readAllVendors(s);
    const int n = vs.empty() || masters::isOpenSlot(vs[0]) ? 0 : 1;
    const core::VendorRecord v = n ? vs[0] : core::VendorRecord{};

    // The payment screen: vendor 1 picked from the list of its letter (free
    // slots are listed too), its vendor invoices listed.
    long row = 0;
    for (int m = 1; m < n; ++m)
        if (vs[static_cast<std::size_t>(m - 1)].AlphaCode == v.AlphaCode) ++row;
    f.put("AP_LETTER", v.AlphaCode.str());
    f.put("AP_ROW", row);
    f.put("AP_NAME", v.Name.str());
    const std::vector<core::VendorOpenItem> invoices =
        core::vendorInvoiceItems(n ? core::readVendorOpenItems(s, n) : std::vector<core::VendorOpenItem>{});
    std::vector<int> rows;
    for (std::size_t i = 0; i < invoices.size(); ++i) rows.push_back(static_cast<int>(i));
    f.put("AP_ROWS", static_cast<long>(invoices.size()));
    f.ends("AP", rows, [&](int i) { return payables::apPaymentRow(invoices[static_cast<std::size_t>(i)]); });

    // One payment of 10 with check 4417 on its first invoice owing at least
    // 10: the transaction appended and the invoice's row after it.
    std::size_t k = 0;
    while (k < invoices.size() && invoices[k].BalanceDue < 10) ++k;
    f.put("AP_ITEM_ROW", static_cast<long>(k));
    const core::VendorOpenItem chosen = k < invoices.size() ? invoices[k] : core::VendorOpenItem{};
    f.put("AP_INVOICE", chosen.InvoiceNumber);
    const payables::ApPaymentBoxes boxes{chosen.InvoiceDate, chosen.InvoiceNumber, "4417", chosen.CheckNumber2,
                                         core::formatNumber(chosen.OriginalAmount, "######.00")};
    f.put("AP_PAID_ROW", payables::apPaymentRow(payables::paidVendorItem(chosen, boxes, 10, kToday)));
    const std::string entry = ledger::transactionBytes(payables::apPaymentTransaction(kToday, 10));
    f.put("AP_GLTRANS_BYTES", static_cast<long>(core::fileLength(ledger::transactionFilePath(s))));
    f.put("AP_ENTRY_LENGTH", static_cast<long>(entry.size()));
    f.put("AP_ENTRY", entry);

    // Monthly processing of November: the first vendor after vendor 1 that
    // has an item to drop, and its file as the run leaves it.
    int dropped = 0;
    std::vector<core::VendorOpenItem> kept;
    for (int m = 2; m <= static_cast<int>(vs.size()) && !dropped; ++m) {
        kept = core::readVendorOpenItems(s, m);
        const std::size_t before = kept.size();
        std::erase_if(kept, [](const core::VendorOpenItem& item) { return payables::monthlyProcessingDrops(item, kMonth); });
        if (kept.size() != before) dropped = m;
    }
    f.put("AP_MONTH", static_cast<long>(kMonth));
    f.put("AP_MONTHLY_VENDOR", dropped);
    f.put("AP_MONTHLY_FILE", dropped ? core::encodeVendorOpenItems(kept) : std::string());
}

} // namespace

Area payablesArea() { return {"payables", {}, &writeNothing, &payablesFacts}; }

} // namespace gendata
