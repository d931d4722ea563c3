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
#include "core/recordscan.h"
#include "gendata.h"
#include "masters/customer_files.h"
#include "platform/report_layout.h"
#include "receivables/customer_balances.h"
#include "receivables/statements.h"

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
void reportFacts(const core::Session& s, const std::vector<core::CustomerRecord>& cs, FactList& f);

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
    reportFacts(s, cs, f);
}

// --- Facts of the reports over every customer ------------------------------
// The month the reports are run for (the benchmark's today, 12-17-2026).
constexpr const char* kMonth = "12";
constexpr const char* kYear = "2026";
constexpr const char* kToday = "12-17-2026";

// Dates are "MM-DD-YYYY" (a blank one for an item never paid on).
bool ofMonth(const std::string& date) { return date.size() == 10 && date.substr(0, 2) == kMonth && date.substr(6) == kYear; }

// A customer's heading line of the ledger and of a printed statement.
std::string customerHeading(const core::CustomerRecord& c, int n) {
    return atColumns({{10, c.Name.str()}, {50, "CUSTOMER # " + core::printedNumber(n)}});
}

// The row of customer n in the pick of its letter: the customers of the
// letter before it, OPEN slots counted or not.
long pickRow(const std::vector<core::CustomerRecord>& cs, int n, bool skipOpen) {
    long row = 0;
    for (int m = 1; m < n; ++m) {
        const core::CustomerRecord& c = cs[static_cast<std::size_t>(m - 1)];
        if ((!skipOpen || !masters::isOpenSlot(c)) && c.AlphaCode == cs[static_cast<std::size_t>(n - 1)].AlphaCode)
            ++row;
    }
    return row;
}

bool hasItems(const core::Session& s, int n) { return !core::readOpenItems(s, n).empty(); }

void reportFacts(const core::Session& s, const std::vector<core::CustomerRecord>& cs, FactList& f) {
    using Items = std::vector<core::CustomerOpenItem>;
    std::vector<Items> items(cs.size());
    for (std::size_t i = 0; i < cs.size(); ++i) items[i] = core::readOpenItems(s, static_cast<int>(i + 1));
    auto customer = [&cs](int n) -> const core::CustomerRecord& { return cs[static_cast<std::size_t>(n - 1)]; };
    auto itemsOf = [&items](int n) -> const Items& { return items[static_cast<std::size_t>(n - 1)]; };

    // The A/R ledger of the month: a block for each customer with an item
    // that has a balance, was paid in the month, or is of the month with
    // payments; the total due is every balance.
    std::vector<int> blocks;
    double totalDue = 0;
    for (int n = 1; n <= static_cast<int>(cs.size()); ++n) {
        bool listed = false;
        double due = 0;
        for (const core::CustomerOpenItem& item : itemsOf(n)) {
            due += item.BalanceDue;
            listed = listed || item.BalanceDue != 0 || (item.PaymentsToDate > 0 && ofMonth(item.LastPaymentDate)) ||
                     (ofMonth(item.InvoiceDate) && item.PaymentsToDate != 0);
        }
        totalDue += due;
        if (listed) blocks.push_back(n);
    }
    f.put("LEDGER_BLOCKS", static_cast<long>(blocks.size()));
    f.ends("LEDGER", blocks, [&](int n) { return customerHeading(customer(n), n); });
    f.put("LEDGER_TOTAL", atColumns({{10, "        TOTAL AMOUNT DUE: " + core::formatNumber(totalDue, "######.00")}}));

    // The past-due report by range over every customer: the items with a
    // balance of the months before the chosen one, in file order.
    std::vector<std::string> pastDue;
    double pastDueTotal = 0;
    for (int n = 1; n <= static_cast<int>(cs.size()); ++n)
        for (const core::CustomerOpenItem& item : itemsOf(n)) {
            if (item.BalanceDue == 0 || item.InvoiceDate.substr(0, 2) >= kMonth) continue;
            pastDue.push_back(atColumns({{5, customer(n).Name.str()},
                                         {30, core::printedNumber(item.invoiceNumberValue())},
                                         {40, item.InvoiceDate},
                                         {54, core::formatNumber(item.BalanceDue, "#####.00")},
                                         {68, customer(n).Phone.str()}}));
            pastDueTotal += item.BalanceDue;
        }
    f.put("PAST_DUE_COUNT", static_cast<long>(pastDue.size()));
    f.put("PAST_DUE_FIRST", pastDue.empty() ? std::string() : pastDue.front());
    f.put("PAST_DUE_LAST", pastDue.empty() ? std::string() : pastDue.back());
    f.put("PAST_DUE_TOTAL", atColumns({{36, "PAST DUE TOTAL ="}, {54, core::formatNumber(pastDueTotal, "#####.00")}}));

    // The A/R totals on the screen: every balance; the month's sales and
    // payments summed as Singles; the year's sales of every item history.
    double totalAr = 0, yearSales = 0;
    float monthSales = 0, monthPayments = 0;
    for (int n = 1; n <= static_cast<int>(cs.size()); ++n) {
        if (itemsOf(n).empty()) continue;
        for (const core::CustomerOpenItem& item : itemsOf(n)) {
            totalAr += item.BalanceDue;
            if (ofMonth(item.InvoiceDate)) monthSales = core::toSingle(static_cast<double>(monthSales) + item.OriginalAmount);
            if (ofMonth(item.LastPaymentDate))
                monthPayments = core::toSingle(static_cast<double>(monthPayments) + item.PaymentsToDate);
        }
        const fs::path history = masters::customerFolder<core::CustomerRecord>(s, "custhist") /
                                 core::accountFileName(n, ".txt");
        for (const core::CustomerItemHistoryRecord& r : core::readAllRecords<core::CustomerItemHistoryRecord>(history)) {
            float year = 0;
            for (float month : r.SalesMoney) year = core::toSingle(static_cast<double>(year) + month);
            yearSales += year;
        }
    }
    f.put("AR_TOTAL", core::formatNumber(totalAr, "#####.00"));
    f.put("AR_MONTH_SALES", core::formatNumber(monthSales, "#####.00"));
    f.put("AR_YEAR_SALES", core::formatNumber(yearSales, "#####.00"));
    f.put("AR_MONTH_PAYMENTS", core::formatNumber(monthPayments, "#####.00"));

    // Customer balances on the screen: the customers in use with a balance,
    // by letter A to Z, in record order within a letter.
    std::vector<receivables::CustomerBalanceLine> balances;
    double balanceTotal = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (int n = 1; n <= static_cast<int>(cs.size()); ++n) {
            const core::CustomerRecord& c = customer(n);
            if (masters::isOpenSlot(c) || c.AlphaCode.str() != std::string(1, letter)) continue;
            const double balance = core::balanceOf(itemsOf(n));
            if (balance == 0) continue;
            balances.push_back({n, c.Name.str(), c.City.str(), c.Phone.str(), balance});
            balanceTotal += balance;
        }
    f.put("BALANCES", static_cast<long>(balances.size()));
    f.put("BALANCE_FIRST", balances.empty() ? std::string() : receivables::screenBalanceRow(balances.front()));
    f.put("BALANCE_LAST", balances.empty() ? std::string() : receivables::screenBalanceRow(balances.back()));
    f.put("BALANCE_TOTAL", core::formatNumber(balanceTotal, "######.00"));

    // The printed statements: their customer list by letter (OPEN slots
    // left out), then a statement for each customer with items.
    std::vector<int> listed, withItems;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (int n = 1; n <= static_cast<int>(cs.size()); ++n)
            if (!masters::isOpenSlot(customer(n)) && customer(n).AlphaCode.str() == std::string(1, letter))
                listed.push_back(n);
    for (int n = 1; n <= static_cast<int>(cs.size()); ++n)
        if (!itemsOf(n).empty()) withItems.push_back(n);
    f.put("STATEMENT_LIST_COUNT", static_cast<long>(listed.size()));
    f.ends("STATEMENT_LIST", listed, [&](int n) {
        return plat::screenRow({customer(n).AlphaCode.str(), plat::blanks(6), core::formatNumber(n, "0000"),
                                plat::blanks(4), customer(n).Name.str()},
                               50);
    });
    f.put("STATEMENTS", static_cast<long>(withItems.size()));
    f.ends("STATEMENT", withItems, [&](int n) { return customerHeading(customer(n), n); });

    // One customer's statement on the screen and the correction of its
    // first item: the last customer found by name with items.
    const int picked = lastCustomerFoundByName(cs, &hasItems, s);
    const core::CustomerRecord c = picked ? customer(picked) : core::CustomerRecord{};
    f.put("STATE_LETTER", picked ? c.AlphaCode.str() : std::string("A"));
    f.put("STATE_ROW", picked ? pickRow(cs, picked, true) : 0L);
    f.put("STATE_NAME", c.Name.str());
    const Items shown = picked ? itemsOf(picked) : Items{};
    const receivables::ScreenStatement st = receivables::screenStatement(shown);
    std::vector<int> rows(st.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
    f.put("STATE_ROWS", static_cast<long>(st.rows.size()));
    f.ends("STATE", rows, [&](int i) { return st.rows[static_cast<std::size_t>(i)]; });
    f.put("STATE_BALANCE", core::formatNumber(core::balanceOf(shown), "######.00"));
    // The correction saved as picked: the first item's last payment today.
    Items fixed = shown;
    if (!fixed.empty()) fixed.front().LastPaymentDate = kToday;
    f.put("FIX_CUSTOMER", static_cast<long>(picked));
    f.put("FIX_ROW", picked ? pickRow(cs, picked, false) : 0L);
    f.put("FIX_FILE", core::encodeOpenItems(fixed));

    // The purge of every paid invoice: the last customer with a paid item
    // keeps the others.
    int purged = 0;
    for (int n = 1; n <= static_cast<int>(cs.size()); ++n)
        for (const core::CustomerOpenItem& item : itemsOf(n))
            if (item.BalanceDue == 0) purged = n;
    Items kept;
    if (purged)
        for (const core::CustomerOpenItem& item : core::readOpenItems(s, purged, {core::InvoiceNumberAs::Single, {}}))
            if (item.BalanceDue != 0) kept.push_back(item);
    f.put("PURGE_CUSTOMER", static_cast<long>(purged));
    f.put("PURGE_FILE", core::encodeOpenItems(kept));
}

} // namespace

Area receivablesArea() { return {"receivables", {}, &writeReceivables, &receivablesFacts}; }

} // namespace gendata
