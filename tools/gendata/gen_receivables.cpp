// Receivables: the customers' open items are written with the customers
// (gen_masters.cpp, through core/open_items.h); this area writes the
// payment log "PAYDATA.DAT": one entry for each open item that was paid on,
// the amount paid as typed, no discount, in the order of the payment dates.
#include <algorithm>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/numbers.h"
#include "core/open_items.h"
#include "core/records.h"
#include "gendata.h"
#include "masters/customer_files.h"

namespace gendata {

namespace {

void writeReceivables(const Request& req, core::Session& s) {
    std::vector<core::PaymentDataEntry> log;
    const int customers = static_cast<int>(req.value("customers"));
    for (int n = 1; n <= customers; ++n) {
        const std::vector<core::CustomerOpenItem> items = customerOpenItems(req, n);
        if (items.empty()) continue;
        const std::string name = core::padCut(makeCustomer(req, n).Name.str(), 25);
        for (const core::CustomerOpenItem& item : items)
            if (item.PaymentsToDate > 0)
                log.push_back({name, item.InvoiceNumber, item.LastPaymentDate,
                               core::formatNumber(item.PaymentsToDate, "0.00"), "0"});
    }
    // "MM-DD-2026": the text order is the date order.
    std::stable_sort(log.begin(), log.end(), [](const auto& a, const auto& b) { return a.PaymentDate < b.PaymentDate; });
    std::string bytes;
    for (const core::PaymentDataEntry& e : log) bytes += core::encodePaymentEntry(e);
    writeNewFile(core::paymentLogPath(s), bytes);
}

// --- Facts ------------------------------------------------------------------
// The payment screen's pick of the last customer (found by name) with an
// invoice owing at least 10, the first such invoice paid 10; the payment
// log's rows.
bool owesTen(const core::Session& s, int n) {
    for (const core::CustomerOpenItem& item : core::readOpenItems(s, n))
        if (item.BalanceDue >= 10) return true;
    return false;
}

void receivablesFacts(const Request&, const core::Session& s, Facts& facts) {
    const std::vector<core::CustomerRecord> cs = storedCustomers(s);
    FactList f(facts);
    const int n = lastCustomerFoundByName(cs, &owesTen, s);
    const core::CustomerRecord c = n ? cs[static_cast<std::size_t>(n - 1)] : core::CustomerRecord{};
    int row = 0;
    for (int m = 1; m < n; ++m)
        if (!masters::isOpenSlot(cs[static_cast<std::size_t>(m - 1)]) && cs[static_cast<std::size_t>(m - 1)].AlphaCode == c.AlphaCode)
            ++row;
    f.put("PAY_LETTER", c.AlphaCode.str());
    f.put("PAY_ROW", row);
    f.put("PAY_NAME", c.Name.str());
    const std::vector<core::CustomerOpenItem> items = n ? core::readOpenItems(s, n) : std::vector<core::CustomerOpenItem>{};
    std::size_t k = 0;
    while (k < items.size() && items[k].BalanceDue < 10) ++k;
    f.put("PAY_ITEM_ROW", static_cast<long>(k));
    const std::string invoice = k < items.size() ? items[k].InvoiceNumber : std::string();
    f.put("PAY_INVOICE", invoice);
    // The payment's entry appended to the log.
    const std::string entry = core::encodePaymentEntry({c.Name.str(), invoice, "12-17-2026", "10", "0"});
    f.put("PAYDATA_BYTES", static_cast<long>(core::fileLength(core::paymentLogPath(s))));
    f.put("PAY_ENTRY_LENGTH", static_cast<long>(entry.size()));
    f.put("PAY_ENTRY", entry);

    const std::vector<core::LoggedPayment> log = core::readPaymentLog(s);
    std::vector<int> entries;
    for (std::size_t i = 0; i < log.size(); ++i) entries.push_back(static_cast<int>(i));
    f.put("PAYMENTS", static_cast<long>(log.size()));
    f.ends("PAYMENT", entries, [&](int i) {
        const core::LoggedPayment& e = log[static_cast<std::size_t>(i)];
        return e.CustomerName + std::string(6, ' ') + core::formatText(e.InvoiceNumber, "00000") + std::string(7, ' ') +
               e.PaymentDate + std::string(6, ' ') + core::formatNumber(e.DiscountAmount, "000000.00") +
               std::string(5, ' ') + core::formatNumber(e.PaymentAmount, "000000.00");
    });
}

} // namespace

Area receivablesArea() { return {"receivables", {}, &writeReceivables, &receivablesFacts}; }

} // namespace gendata
