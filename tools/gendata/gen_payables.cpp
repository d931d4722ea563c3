// Payables: the vendors' open items are written with the vendors
// (gen_masters.cpp, through core/vendor_open_items.h) and the orders
// (gen_purchasing.cpp); this area writes nothing more. Its facts cover the
// payment screen's load of vendor 1 (the vendor that --big-vendor-items
// makes large), one payment on it, the monthly processing of November over
// every vendor, and the reports over every vendor: the balances, the A/P
// ledger of December and the past-due report by range, the A/P totals on
// the screen, and the due dates.
#include <string>
#include <vector>

#include "core/files.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/vendor_open_items.h"
#include "gendata.h"
#include "ledger/gl_transactions.h"
#include "masters/master_files.h"
#include "masters/vendor_files.h"
#include "payables/ap_payment_posting.h"
#include "payables/ap_items.h"
#include "payables/due_dates.h"
#include "payables/monthly_processing.h"
#include "payables/vendor_balances.h"
#include "purchasing/po_files.h"

namespace gendata {

namespace {

constexpr const char* kToday = "12-17-2026";
constexpr double kMonth = 11;

void writeNothing(const Request&, core::Session&) {}

// --- Facts of the reports over every vendor -------------------------------------
// The month of the ledger (the benchmark's today, 12-17-2026): gendata's
// dates are all of 2026, each "MM-DD-YYYY" or blank.
constexpr const char* kLedgerMonth = "12";
constexpr const char* kYear = "2026";

bool ofMonth(const std::string& date) {
    return date.size() == 10 && date.substr(0, 2) == kLedgerMonth && date.substr(6) == kYear;
}

void reportFacts(const core::Session& s, const std::vector<core::VendorRecord>& vs, FactList& f) {
    using Items = std::vector<core::VendorOpenItem>;
    std::vector<Items> items(vs.size());
    for (std::size_t i = 0; i < vs.size(); ++i) items[i] = core::readVendorOpenItems(s, static_cast<int>(i + 1));
    const int count = static_cast<int>(vs.size());
    auto vendor = [&vs](int n) -> const core::VendorRecord& { return vs[static_cast<std::size_t>(n - 1)]; };
    auto itemsOf = [&items](int n) -> const Items& { return items[static_cast<std::size_t>(n - 1)]; };
    auto deposit = [](const core::VendorOpenItem& item) { return item.EntryKind == "DEPOSIT"; };

    // Vendor balances on the screen: the vendors in use whose balance is
    // above 0.01, by letter A to Z, in record order within a letter.
    std::vector<payables::VendorBalanceLine> balances;
    double balanceTotal = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (int n = 1; n <= count; ++n) {
            const core::VendorRecord& v = vendor(n);
            if (masters::isOpenSlot(v) || v.AlphaCode.str() != std::string(1, letter)) continue;
            const double balance = core::vendorBalanceOf(itemsOf(n));
            if (balance <= 0.01) continue;
            balances.push_back({n, v.Name.str(), v.CityStateZip.str().substr(0, 20), v.Phone.str(), balance});
            balanceTotal += balance;
        }
    f.put("VBAL_COUNT", static_cast<long>(balances.size()));
    f.put("VBAL_FIRST", balances.empty() ? std::string() : payables::vendorBalanceRow(balances.front()));
    f.put("VBAL_LAST", balances.empty() ? std::string() : payables::vendorBalanceRow(balances.back()));
    f.put("VBAL_TOTAL", core::formatNumber(balanceTotal, "000000.00"));
    f.put("VBAL_PRINTED_LINES", static_cast<long>(balances.size() + 9));
    f.put("VBAL_NAME_FIRST", balances.empty() ? std::string() : balances.front().name);
    f.put("VBAL_PRINTED_FIRST",
          balances.empty() ? std::string()
                           : atColumns({{1, fourDigits(balances.front().number)},
                                        {9, balances.front().name},
                                        {36, balances.front().city},
                                        {70, balances.front().phone},
                                        {85, core::formatNumber(balances.front().balance, "000000.00")}}));
    f.put("VBAL_PRINTED_TOTAL", atColumns({{72, "TOTAL DUE = " + core::formatNumber(balanceTotal, "000000.00")}}));

    // The A/P ledger of December: a block for each vendor with a deposit
    // item, or an item with a balance, paid in December, or with payments
    // and of December or of 2026. The total due is every balance but the
    // deposit items', less their deposits.
    std::vector<int> blocks;
    double totalDue = 0;
    for (int n = 1; n <= count; ++n) {
        bool block = false;
        for (const core::VendorOpenItem& item : itemsOf(n)) {
            const bool ofYear = item.InvoiceDate.substr(6) == kYear;
            block = block || deposit(item) || item.BalanceDue != 0 ||
                    (item.PaymentsToDate > 0 && ofMonth(item.LastPaymentDate)) ||
                    (item.PaymentsToDate != 0 && (ofMonth(item.InvoiceDate) || ofYear));
            totalDue += deposit(item) ? -static_cast<double>(item.PaymentsToDate) : item.BalanceDue;
        }
        if (block) blocks.push_back(n);
    }
    f.put("APL_BLOCKS", static_cast<long>(blocks.size()));
    f.ends("APL", blocks, [&](int n) {
        return atColumns({{10, vendor(n).Name.str()}, {50, "VENDOR # " + core::printedNumber(n)}});
    });
    f.put("APL_TOTAL", atColumns({{10, "        TOTAL AMOUNT DUE: " + core::formatNumber(totalDue, "######.00")}}));

    // The past-due report by range over every vendor, December chosen: the
    // items with a balance of a month before, deposit items too.
    std::vector<std::string> pastDue;
    double pastDueTotal = 0;
    for (int n = 1; n <= count; ++n)
        for (const core::VendorOpenItem& item : itemsOf(n)) {
            if (item.BalanceDue == 0 || item.InvoiceDate.substr(0, 2) >= kLedgerMonth) continue;
            pastDue.push_back(atColumns({{5, vendor(n).Name.str()},
                                         {30, core::printedNumber(payables::ledgerInvoiceNumber(item))},
                                         {40, item.InvoiceDate},
                                         {55, core::formatNumber(item.BalanceDue, "######.00")},
                                         {68, vendor(n).Phone.str()}}));
            pastDueTotal += item.BalanceDue;
        }
    f.put("APPD_COUNT", static_cast<long>(pastDue.size()));
    f.put("APPD_FIRST", pastDue.empty() ? std::string() : pastDue.front());
    f.put("APPD_LAST", pastDue.empty() ? std::string() : pastDue.back());
    f.put("APPD_TOTAL", atColumns({{36, "PAST DUE TOTAL ="}, {55, core::formatNumber(pastDueTotal, "######.00")}}));

    // The A/P totals of every vendor: the vendor invoices' balances less
    // every saved order's deposit; purchases and payments summed as Singles.
    double balance = 0;
    float purchases = 0, payments = 0, deposits = 0;
    for (int n = 1; n <= count; ++n) {
        float vendorPurchases = 0;
        for (const core::VendorOpenItem& item : itemsOf(n)) {
            if (!item.InvoiceNumber.empty()) balance += item.BalanceDue;
            payments = core::toSingle(static_cast<double>(payments) + item.PaymentsToDate);
            vendorPurchases = core::toSingle(static_cast<double>(vendorPurchases) + item.OriginalAmount);
        }
        purchases = core::toSingle(static_cast<double>(purchases) + vendorPurchases);
    }
    for (const purchasing::PendingPurchaseOrder& o :
         purchasing::readPendingOrders(s, purchasing::PendingListTest::ToTheEnd))
        deposits = core::toSingle(static_cast<double>(deposits) + o.Deposit);
    f.put("APT_TOTAL", core::formatNumber(core::roundToSignificant(balance, 15) - core::roundToSignificant(deposits, 7),
                                          "#####.00"));
    f.put("APT_PURCHASES", core::formatNumber(purchases, "#####.00"));
    f.put("APT_PAYMENTS", core::formatNumber(payments, "#####.00"));
    f.put("APT_DEPOSITS", core::formatNumber(deposits, "#####.00"));

    // The due dates of every vendor in use: the items owing more than 0.01,
    // vendor by vendor in record order.
    std::vector<std::pair<int, std::size_t>> due;
    double dueTotal = 0;
    for (int n = 1; n <= count; ++n) {
        if (masters::isOpenSlot(vendor(n))) continue;
        for (std::size_t k = 0; k < itemsOf(n).size(); ++k)
            if (itemsOf(n)[k].BalanceDue > 0.01) {
                due.emplace_back(n, k);
                dueTotal += itemsOf(n)[k].BalanceDue;
            }
    }
    auto dueRow = [&](const std::pair<int, std::size_t>& d) {
        return payables::dueDateRow(itemsOf(d.first)[d.second], vendor(d.first));
    };
    f.put("DUE_COUNT", static_cast<long>(due.size()));
    f.put("DUE_FIRST", due.empty() ? std::string() : dueRow(due.front()));
    f.put("DUE_LAST", due.empty() ? std::string() : dueRow(due.back()));
    f.put("DUE_TOTAL", core::formatNumber(dueTotal, "######.00"));
    f.put("DUE_PRINTED_TOTAL", atColumns({{74, "TOTAL DUE = " + core::formatNumber(dueTotal, "000000.00")}}));
}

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

    reportFacts(s, vs, f);
}

} // namespace

Area payablesArea() { return {"payables", {}, &writeNothing, &payablesFacts}; }

} // namespace gendata
