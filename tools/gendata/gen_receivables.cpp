// Receivables: the customers' open items are written with the customers
// (gen_masters.cpp, through core/open_items.h); this area writes the
// payment log "PAYDATA.DAT": one entry for each open item that was paid on,
// the amount paid as typed, no discount, in the order of the payment dates.
#include <algorithm>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/open_items.h"
#include "core/records.h"
#include "gendata.h"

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

} // namespace

Area receivablesArea() { return {"receivables", {}, &writeReceivables, nullptr}; }

} // namespace gendata
