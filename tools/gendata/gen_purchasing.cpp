// Purchasing: P saved purchase orders in "porders" (--purchase-orders P),
// numbered from 1001, each for a vendor in use, one in eight saved without
// lines and the others with 24 rows of which the first one to 24 hold items
// at their cost; "POPRINT.DAT" lists every one as print and save appends
// them, each order's vendor holds its open item (core/vendor_open_items.h,
// appended after the vendor's own items, as print and save appends it),
// and "POSEQ.DAT" gives the number after the last. Every tenth vendor
// in use holds C cost exceptions (--cost-exceptions C) in "vendwks/<n>.txt",
// items of the file with the vendor's cost (0, no exception, in one entry of
// five). Lines and exceptions need items: without them the orders have no
// lines and the vendors no exceptions. "VendorCashPurch.Dat" logs L cash
// purchases (--cash-purchases L) of vendors in use, numbered 1 to L, paid
// in full or in part.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/records.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/vendor_open_items.h"
#include "gendata.h"
#include "masters/item_files.h"
#include "masters/master_files.h"
#include "ledger/expense_log.h"
#include "masters/vendor_files.h"
#include "purchasing/cash_purchase_files.h"
#include "purchasing/cost_exceptions.h"
#include "purchasing/po_files.h"
#include "purchasing/po_lookup.h"
#include "purchasing/po_unprocessed.h"

namespace gendata {

namespace {

constexpr long kFirstOrder = 1001;
constexpr const char* kDelivery[] = {"UPS", "Off Truck", "Post Office", "Fed Ex", "Airborne"};

std::string money(double v) { return core::formatNumber(v, "######.00"); }

// The vendor of order k: a vendor in use (the first in use from a random
// record on); 0 when none is.
int orderVendor(Rng& g, const std::vector<core::VendorRecord>& vendors) {
    if (vendors.empty()) return 0;
    const int from = g.between(1, static_cast<int>(vendors.size()));
    for (std::size_t i = 0; i < vendors.size(); ++i) {
        const int n = static_cast<int>((static_cast<std::size_t>(from - 1) + i) % vendors.size()) + 1;
        if (!masters::isOpenSlot(vendors[static_cast<std::size_t>(n - 1)])) return n;
    }
    return 0;
}

purchasing::SavedPurchaseOrder makeOrder(const Request& req, long number, const std::vector<core::VendorRecord>& vendors,
                                         int& vendor, float& deposit) {
    Rng g = recordRng(req.seed, "purchase order", static_cast<std::uint64_t>(number));
    const int items = static_cast<int>(req.value("items"));
    vendor = orderVendor(g, vendors);
    const core::VendorRecord v = vendor ? vendors[static_cast<std::size_t>(vendor - 1)] : core::VendorRecord{};
    purchasing::SavedPurchaseOrder po;
    po.VendorName = v.Name.str();
    po.Address = v.Address.str();
    po.CityStateZip = v.CityStateZip.str();
    po.DeliveryMethod = core::padCut(g.pick(kDelivery), 25);
    po.PoDate = dateIn2026(g);
    po.PoNumber = core::signText(static_cast<double>(number));
    double subtotal = 0;
    if (!g.oneIn(8)) {
        po.lines.resize(24);
        const int filled = items > 0 ? g.between(1, 24) : 0;
        for (int i = 0; i < filled; ++i) {
            const core::ItemRecord item = generatedItem(req, g.between(1, items));
            if (masters::isOpenItemSlot(item)) continue;
            const int quantity = g.between(1, 200);
            const float cost = core::toSingle(masters::itemNumberValue(item.Cost.str()));
            const double extension = static_cast<double>(cost) * quantity;
            po.lines[static_cast<std::size_t>(i)] = {item.ItemNumber.trimmed(), item.Description.str(),
                                                     item.ItemNumber.trimmed(), std::to_string(quantity),
                                                     core::formatNumber(cost, ".00"), money(extension)};
            subtotal += core::val(money(extension));
        }
    }
    const double shipping = g.oneIn(3) ? g.between(500, 5000) / 100.0 : 0;
    deposit = g.oneIn(4) ? static_cast<float>(g.between(10, 500)) : 0;
    po.Notes = v.Notes.str();
    po.SubTotal = money(subtotal);
    po.Shipping = shipping > 0 ? core::generalText(shipping) : "";
    po.Deposit = deposit > 0 ? core::generalText(deposit) : "";
    po.BalanceDue = money(subtotal + shipping - deposit);
    return po;
}

std::vector<purchasing::VendorCostException> costExceptionsOf(const Request& req, int n, const core::VendorRecord& v) {
    std::vector<purchasing::VendorCostException> out;
    const int items = static_cast<int>(req.value("items"));
    const long count = req.value("cost-exceptions");
    if (items == 0 || count == 0 || n % 10 != 0 || masters::isOpenSlot(v)) return out;
    Rng g = recordRng(req.seed, "cost exceptions", static_cast<std::uint64_t>(n));
    for (long k = 0; k < count; ++k) {
        const int m = g.between(1, items);
        const core::ItemRecord item = generatedItem(req, m);
        if (masters::isOpenItemSlot(item)) continue;
        const long cost = static_cast<long>(masters::itemNumberValue(item.Cost.str()) * 100 + 0.5);
        purchasing::VendorCostException e;
        e.ItemRecordNumber = std::to_string(m);
        e.Description = item.Description.str();
        e.ItemNumber = item.ItemNumber.str();
        e.Cost = core::formatNumber(static_cast<double>(cost) / 100, "####.00");
        e.NewCost = g.oneIn(5) ? "0" : moneyText(cost * g.between(70, 98) / 100);
        out.push_back(std::move(e));
    }
    return out;
}

// Cash purchase k of the log.
ledger::ExpenseEntry makeCashPurchase(const Request& req, int k, const std::vector<core::VendorRecord>& vendors) {
    Rng g = recordRng(req.seed, "cash purchase", static_cast<std::uint64_t>(k));
    const int vendor = orderVendor(g, vendors);
    ledger::ExpenseEntry e;
    e.EntryNumber = static_cast<int16_t>(k);
    e.GlAccountNumber = 0;
    e.Payee = vendor ? vendors[static_cast<std::size_t>(vendor - 1)].Name.str() : std::string("CASH VENDOR");
    e.InvoiceNumber = "CP" + g.digits(6);
    e.InvoiceDate = dateIn2026(g);
    e.DueDate = e.InvoiceDate.str();
    const int cents = g.between(500, 500000);
    e.OriginalAmount = moneyText(cents);
    e.CurrentAmount = g.oneIn(4) ? moneyText(g.between(1, cents - 1)) : std::string("0");
    return e;
}

void writePurchasing(const Request& req, core::Session& s) {
    const std::vector<core::VendorRecord> vendors =
        core::readAllRecords<core::VendorRecord>(masters::vendorFilePath(s));
    for (std::size_t i = 0; i < vendors.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        std::string bytes;
        for (const auto& e : costExceptionsOf(req, n, vendors[i]))
            bytes += purchasing::encodeCostException(e, purchasing::CostExceptionForm::Listed);
        if (!bytes.empty()) writeNewFile(purchasing::costExceptionPath(s, n), bytes);
    }

    if (const long cash = req.value("cash-purchases")) {
        ledger::ExpenseLog log;
        for (long k = 1; k <= cash; ++k) log.push_back(makeCashPurchase(req, static_cast<int>(k), vendors));
        writeNewFile(purchasing::cashLogPath(s), ledger::logBytes(log));
    }

    const long orders = req.value("purchase-orders");
    if (orders == 0) return;
    masters::ensureFolder(purchasing::savedOrderFolder(s));
    std::string pending;
    std::map<int, std::string> openItems;  // each vendor's items of its orders
    for (long number = kFirstOrder; number < kFirstOrder + orders; ++number) {
        int vendor = 0;
        float deposit = 0;
        const purchasing::SavedPurchaseOrder po = makeOrder(req, number, vendors, vendor, deposit);
        writeNewFile(purchasing::savedOrderPath(s, static_cast<double>(number)), purchasing::encodeSavedOrder(po));
        pending += purchasing::encodePendingOrder(
            {po.PoNumber, po.PoDate, po.VendorName, deposit, core::val(po.BalanceDue)});
        if (vendor)
            openItems[vendor] += core::encodeVendorOpenItem(core::purchaseOrderItem(
                po.PoDate, static_cast<float>(number), core::val(po.SubTotal) + core::val(po.Shipping), deposit));
    }
    writeNewFile(purchasing::pendingOrdersPath(s), pending);
    for (const auto& [vendor, bytes] : openItems) {
        const fs::path file = core::vendorOpenItemPath(s, vendor);
        writeNewFile(file, core::readFile(file) + bytes);
    }
    writeNewFile(s.dataPath("POSEQ.DAT"), core::SeqWriter().number(static_cast<float>(kFirstOrder + orders)).bytes());
}

// --- Facts ------------------------------------------------------------------
// The entry screen's alpha list of the letter most vendors have, with the
// last row clicked; a page-1 look-up of the last item in use for the last
// vendor with exceptions; the load of the last saved order with lines.
void purchasingFacts(const Request& req, const core::Session& s, Facts& facts) {
    using V = core::VendorRecord;
    const std::vector<V> vs = core::readAllRecords<V>(masters::vendorFilePath(s));
    const std::vector<core::ItemRecord> items = core::readAllRecords<core::ItemRecord>(masters::itemFilePath(s));
    FactList f(facts);

    // The alpha list: every record of the letter, free slots included.
    std::array<int, 26> perLetter{};
    for (const V& v : vs) {
        const char a = v.AlphaCode.str()[0];
        if (a >= 'A' && a <= 'Z') ++perLetter[static_cast<std::size_t>(a - 'A')];
    }
    const char letter = static_cast<char>('A' + (std::max_element(perLetter.begin(), perLetter.end()) - perLetter.begin()));
    std::vector<int> rows;
    for (std::size_t i = 0; i < vs.size(); ++i)
        if (vs[i].AlphaCode.str()[0] == letter) rows.push_back(static_cast<int>(i + 1));
    auto rowOf = [&](int n) {
        const V& v = vs[static_cast<std::size_t>(n - 1)];
        return v.Name.str() + "   " + v.Address.str() + "   " + v.CityStateZip.str();
    };
    f.put("PO_LETTER", std::string(1, letter));
    f.put("PO_ALPHA_COUNT", static_cast<long>(rows.size()));
    f.ends("PO_ALPHA", rows, rowOf);
    // The last row clicked: the first record of its name gives the header.
    long clickedRow = rows.empty() ? 0 : static_cast<long>(rows.size()) - 1;
    std::string clickedAddress;
    if (!rows.empty()) {
        const std::string name = vs[static_cast<std::size_t>(rows.back() - 1)].Name.str();
        for (const V& v : vs)
            if (v.Name.str() == name) {
                clickedAddress = v.Address.str();
                break;
            }
    }
    f.put("PO_CLICK_ROW", clickedRow);
    f.put("PO_CLICK_ADDRESS", clickedAddress);

    // The look-up: the last vendor with exceptions (the first of its name),
    // the last item in use, at the vendor's cost.
    int vendor = 0;
    for (int n = static_cast<int>(vs.size()); n >= 1 && !vendor; --n)
        if (core::fileLength(purchasing::costExceptionPath(s, n)) > 0) vendor = n;
    if (vendor == 0)
        for (int n = static_cast<int>(vs.size()); n >= 1 && !vendor; --n)
            if (!masters::isOpenSlot(vs[static_cast<std::size_t>(n - 1)])) vendor = n;
    int item = 0;
    for (int n = static_cast<int>(items.size()); n >= 1 && !item; --n)
        if (!masters::isOpenItemSlot(items[static_cast<std::size_t>(n - 1)])) item = n;
    std::string vendorName, itemNumber, description, cost;
    if (vendor && item) {
        vendorName = vs[static_cast<std::size_t>(vendor - 1)].Name.trimmed();
        const purchasing::PurchasePricing p =
            purchasing::pricePurchaseLine(s, items[static_cast<std::size_t>(item - 1)].ItemNumber.str(), vendorName);
        itemNumber = p.item.ItemNumber.trimmed();
        description = p.item.Description.str();
        cost = core::formatNumber(p.cost, ".00");
    }
    f.put("PO_LOOKUP_VENDOR", vendorName);
    f.put("PO_LOOKUP_ITEM", itemNumber);
    f.put("PO_LOOKUP_DESCRIPTION", description);
    f.put("PO_LOOKUP_COST", cost);
    // The cost exceptions screen: the look-up vendor's letter and its row
    // among the vendors of that letter (the first record of its name).
    std::string ceLetter = "A";
    long ceRow = 0;
    if (vendor) {
        ceLetter = vs[static_cast<std::size_t>(vendor - 1)].AlphaCode.str().substr(0, 1);
        for (int n = 1; n < vendor; ++n)
            if (vs[static_cast<std::size_t>(n - 1)].AlphaCode.str().substr(0, 1) == ceLetter) ++ceRow;
    }
    f.put("CE_LETTER", ceLetter);
    f.put("CE_ROW", ceRow);

    // The saved order: the last one with lines.
    const long orders = req.value("purchase-orders");
    long saved = 0;
    std::optional<purchasing::SavedPurchaseOrder> po;
    for (long number = kFirstOrder + orders - 1; number >= kFirstOrder && !saved; --number) {
        po = purchasing::readSavedOrder(s, static_cast<double>(number));
        if (po && !po->lines.empty()) saved = number;
    }
    f.put("PO_SAVED_FILE", saved ? std::to_string(saved) + ".po" : std::string("1001.po"));
    f.put("PO_SAVED_VENDOR", saved ? po->VendorName : std::string());
    f.put("PO_SAVED_SUBTOTAL", saved ? core::generalText(core::val(po->SubTotal)) : std::string());
    f.put("PO_SAVED_BALANCE", saved ? core::generalText(core::val(po->BalanceDue)) : std::string());
    f.put("PO_SAVED_ITEM", saved ? core::padCut(po->lines[0].ItemNumber, 15) : std::string());
    f.put("IOO_ITEM", saved ? core::trimRight(po->lines[0].ItemNumber) : std::string("NONE"));
    f.put("PENDING_ORDERS", orders);

    // The list of unprocessed orders: its rows and sums, the last lines of
    // its two printouts.
    const std::vector<purchasing::PendingPurchaseOrder> pending = purchasing::readPendingOrders(s);
    const purchasing::UnprocessedList list = purchasing::unprocessedList(s);
    std::vector<int> rowNumbers;
    for (std::size_t i = 0; i < list.rows.size(); ++i) rowNumbers.push_back(static_cast<int>(i));
    f.put("PO_PENDING_COUNT", static_cast<long>(list.rows.size()));
    f.ends("PO_PENDING", rowNumbers, [&](int i) { return list.rows[static_cast<std::size_t>(i)]; });
    f.put("PO_PENDING_TOTAL", list.balanceTotal);
    f.put("PO_PENDING_DEPOSITS", list.depositTotal);
    double balances = 0, deposits = 0;
    long withDeposit = 0;
    for (const purchasing::PendingPurchaseOrder& e : pending) {
        balances += e.BalanceDue;
        deposits += e.Deposit;
        if (e.Deposit != 0) ++withDeposit;
    }
    // The sums' line: a sum of the balances that passes column 52 sends
    // "DEP. TOT.=" to the next line, as a tab to a column already passed
    // does.
    const std::string balanceSum = "PO TOT.=" + core::formatNumber(balances, "#####.00");
    const std::string depositSum = atColumns({{52, "DEP. TOT.="}, {62, core::formatNumber(deposits, "######.00")}});
    const std::string sumsLine = atColumns({{34, balanceSum}});
    f.put("PO_LIST_BALANCE_SUM", balanceSum);
    f.put("PO_LIST_TOTALS", sumsLine.size() > 51 ? depositSum : sumsLine + depositSum.substr(sumsLine.size()));
    f.put("PO_DEPOSIT_LINES", withDeposit);
    f.put("PO_DEPOSITS_TOTAL", atColumns({{62, "TOTAL ="}, {70, core::formatNumber(deposits, "######.00")}}));

    // Print and save of a new order for the vendor clicked in the alpha
    // list: the next number.
    const long next = static_cast<long>(core::readNextPoNumber(s));
    f.put("PO_NEXT_NUMBER", next);
    f.put("PO_NEXT_AFTER", core::printedNumber(static_cast<float>(next + 1)));
    f.put("PO_NEW_VENDOR", rows.empty() ? std::string() : vs[static_cast<std::size_t>(rows.back() - 1)].Name.str());

    // A receipt: the last pending order whose lines all stand on page 1,
    // and the open-item file of its vendor (the first record of its name).
    long receive = 0;
    for (auto e = pending.rbegin(); e != pending.rend() && !receive; ++e) {
        const std::optional<purchasing::SavedPurchaseOrder> o = purchasing::readSavedOrder(s, e->PoNumber);
        if (!o || o->lines.empty()) continue;
        bool pageOne = true;
        for (std::size_t i = 12; i < o->lines.size(); ++i)
            if (core::val(o->lines[i].Extension) > 0) pageOne = false;
        if (pageOne) receive = static_cast<long>(e->PoNumber);
    }
    int receiver = 0;
    if (receive) {
        const std::string name = core::padCut(purchasing::readSavedOrder(s, receive)->VendorName, 25);
        for (std::size_t i = 0; i < vs.size() && !receiver; ++i)
            if (vs[i].Name.str() == name) receiver = static_cast<int>(i + 1);
    }
    f.put("PO_RECEIVE_NUMBER", receive);
    f.put("PO_RECEIVE_VENDOR", receiver);
    long left = 0;
    for (const purchasing::PendingPurchaseOrder& e : pending)
        if (e.PoNumber != static_cast<float>(receive) && e.PoNumber != 0) ++left;
    f.put("PO_RECEIVE_LEFT", left);

    // The cash purchase screen: its vendor list (every record) and its log;
    // the log after row 1 is deleted (renumbered 1 to n-1) and its
    // printout's last line.
    const ledger::ExpenseLog cash = ledger::readLog(purchasing::cashLogPath(s));
    f.put("CP_VENDORS", static_cast<long>(vs.size()));
    f.put("CP_VENDOR_FIRST", vs.empty() ? std::string() : vs.front().Name.str());
    f.put("CP_VENDOR_LAST", vs.empty() ? std::string() : vs.back().Name.str());
    f.put("CP_LOG_COUNT", static_cast<long>(cash.size()));
    f.put("CP_LOG_FIRST", cash.empty() ? std::string() : ledger::logRow(cash.front(), ledger::kCashRow));
    f.put("CP_LOG_LAST", cash.empty() ? std::string() : ledger::logRow(cash.back(), ledger::kCashRow));
    f.put("CP_PRINT_LAST", cash.empty() ? std::string() : ledger::logRow(cash.back(), ledger::kCashPrintRow));
    f.put("CP_PRINT_LINES", static_cast<long>(cash.size() + 6));
    f.put("CP_NEXT", static_cast<long>(cash.size() + 1));
    const auto renumbered = [&](std::size_t i) {
        ledger::ExpenseEntry e = cash[i];
        e.EntryNumber = static_cast<int16_t>(i);
        return ledger::logRow(e, ledger::kCashRow);
    };
    f.put("CP_DELETE_COUNT", static_cast<long>(cash.empty() ? 0 : cash.size() - 1));
    f.put("CP_DELETE_FIRST", cash.size() < 2 ? std::string() : renumbered(1));
    f.put("CP_DELETE_LAST", cash.size() < 2 ? std::string() : renumbered(cash.size() - 1));

    // An itemised purchase of the last 24 items in use, one of each: the
    // item numbers, and the last one's record with its new on hand.
    std::vector<masters::StockReceipt> bought;
    int lastBought = 0;
    for (int n = static_cast<int>(items.size()); n >= 1 && bought.size() < 24; --n) {
        const core::ItemRecord& r = items[static_cast<std::size_t>(n - 1)];
        if (masters::isOpenItemSlot(r) || r.ItemNumber.trimmed().empty()) continue;
        if (lastBought == 0) lastBought = n;
        bought.push_back({r.ItemNumber.trimmed(), 1});
    }
    std::reverse(bought.begin(), bought.end());
    for (std::size_t k = 0; k < 24; ++k)
        f.put("CP_ITEM_" + std::to_string(k + 1), k < bought.size() ? bought[k].itemNumber : std::string());
    f.put("CP_ADD_RECORD", static_cast<long>(lastBought));
    std::string onHand;
    if (lastBought) {
        const masters::StockUpdates u =
            masters::receivedStockUpdates(core::RecordImage(masters::itemFilePath(s), core::ItemRecord::length), bought);
        for (const auto& [n, r] : u.records)
            if (n == lastBought) onHand = core::trimRight(r.OnHand.str());
    }
    f.put("CP_ADD_ONHAND", onHand);
}

} // namespace

Area purchasingArea() {
    return {"purchasing",
            {{"purchase-orders", "saved purchase orders, pending in POPRINT.DAT", 0, 30000},
             {"cost-exceptions", "cost exceptions of every tenth vendor", 0, 1000},
             {"cash-purchases", "vendor cash purchases in VendorCashPurch.Dat", 0,
              static_cast<long>(ledger::kMaxCashLogEntries)}},
            &writePurchasing,
            &purchasingFacts};
}

} // namespace gendata
