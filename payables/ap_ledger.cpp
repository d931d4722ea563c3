/*
 * Prints the payables ledger of a month as one print job, and lists past-due items for a range of
 * vendors without printing. Vendor records and saved orders are read first; then each vendor taken
 * has its items read, turned into a VendorLedger by vendorLedger without printing, and printed by
 * printVendorLedger. The walk adds the vendor's sums and past-due entries to ApLedgerTotals, which
 * feeds the month's totals and then printApPastDueReport in the same job. Only printApLedger ends
 * the job; the past-due report leaves that to its caller.
 */
#include "payables/ap_ledger.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "core/consistent_read.h"
#include "core/numbers.h"
#include "masters/vendor_files.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace payables {

namespace {

constexpr const char* kAmountMask = "######.00";
constexpr int kTitleRule = 83, kBlockRule = 80;

template <class T> std::string amount(T v) { return core::formatNumber(v, kAmountMask); }
void blankLine(plat::Printer& pr) { plat::printReportLine(pr, {{1, " "}}); }

// Set by the ledger and again by the past-due report, since the report can also open a job of its
// own and can't count on the ledger's font.
void setReportFont(plat::Printer& pr) {
    pr.fontName = "courier new";
    pr.fontBold = false;
    pr.fontSize = 10;
}

// The saved orders of each vendor name (25 characters), in list order.
using OrdersByName = std::unordered_map<std::string, std::vector<const purchasing::PendingPurchaseOrder*>>;
// The map holds pointers into `orders`, so that vector must outlive the map and must not grow or
// be reordered meanwhile. Orders of one name keep their list order, which becomes the order of the
// deposit lines.
OrdersByName ordersByName(const std::vector<purchasing::PendingPurchaseOrder>& orders) {
    OrdersByName out;
    for (const purchasing::PendingPurchaseOrder& o : orders) out[o.VendorName].push_back(&o);
    return out;
}

// Tests the company alone. A Range passes here for any record because printApLedger has already
// cut its loop to the range.
bool takesVendor(const LedgerVendors& vendors, const core::VendorRecord& r) {
    return vendors.kind != LedgerVendors::Kind::Company ||
           receivables::typedValue(r.CompanyNumber.str()) == vendors.company;
}

// A Deposit line reads l.order and the other forms read l.item; the member that isn't used holds
// only default values, so the form must be tested first. Full and Balance lines differ just in the
// payments column at 57.
void printItemLine(plat::Printer& pr, const VendorLedgerLine& l) {
    if (l.form == VendorLedgerLine::Form::Deposit) {
        plat::printReportLine(pr, {{1, l.order.PoDate},
                                   {15, "PO# " + core::printedNumber(l.order.PoNumber)},
                                   {46, "(DEPOSIT)"},
                                   {57, amount(l.order.Deposit)}});
        return;
    }
    std::vector<plat::ReportItem> items = {{1, l.item.InvoiceDate},
                                           {15, "PO# " + core::printedNumber(ledgerPoNumber(l.item))},
                                           {28, "INV#" + core::printedNumber(ledgerInvoiceNumber(l.item))},
                                           {45, amount(l.item.OriginalAmount)}};
    if (l.form == VendorLedgerLine::Form::Full) items.push_back({57, amount(l.item.PaymentsToDate)});
    items.push_back({73, amount(l.item.BalanceDue)});
    plat::printReportLine(pr, items);
}

void printVendorLedger(plat::Printer& pr, const VendorLedger& v) {
    if (v.headed) {
        blankLine(pr);
        plat::printReportLine(pr, {{10, v.name}, {50, "VENDOR # " + core::printedNumber(v.number)}});
        plat::printReportLine(pr, {{10, v.address}});
        plat::printReportLine(pr, {{10, v.city}});
        blankLine(pr);
        blankLine(pr);
        plat::printReportLine(pr, {{41, "ORIG. AMT"}, {56, "PAY & DEP."}, {73, "CUR. BAL"}});
        blankLine(pr);
    }
    for (const VendorLedgerLine& l : v.lines) printItemLine(pr, l);
    // Without a shown item there is neither head nor closing, but the deposit lines above have
    // been printed all the same.
    if (!v.headed) return;
    plat::printReportLine(pr, {{73, "=========="}});
    plat::printReportLine(pr, {{54, "AMOUNT DUE ==="}, {73, amount(v.amountDue())}});
    blankLine(pr);
    plat::printReportRule(pr, kBlockRule);
}

void printMonthTotals(plat::Printer& pr, const ApLedgerTotals& t) {
    blankLine(pr);
    plat::printReportLine(pr, {{1, "                (MONTHLY STATEMENT TOTALS)"}});
    for (int i = 0; i < 3; ++i) blankLine(pr);
    plat::printReportLine(pr, {{10, "PAYMENTS FOR CURRENT MON: " + amount(t.monthPayments)}});
    blankLine(pr);
    plat::printReportLine(pr, {{10, " CURRENT MONTH PURCHASES: " + amount(t.monthPurchases)}});
    blankLine(pr);
    plat::printReportLine(pr, {{10, "        TOTAL AMOUNT DUE: " + amount(t.totalDue)}});
    blankLine(pr);
    plat::printReportRule(pr, kBlockRule);
}

} // namespace

ApPastDueEntry apPastDueEntry(const core::VendorRecord& vendor, const core::VendorOpenItem& item) {
    return {vendor.Name.str(), ledgerInvoiceNumber(item), item.InvoiceDate, item.BalanceDue, vendor.Phone.str()};
}

// Sorts the items into sums and lines. Say the month has an item of 500 with 200 paid in that
// month and 300 left, and an older item has a balance of 150: purchases are 500, payments 200,
// monthDue 300, pastDueDue 150 and amountDue() 450. A deposit item with payments of 100 then
// brings monthDue to 200 and amountDue() to 350.
VendorLedger vendorLedger(const core::VendorRecord& vendor, int number, const std::vector<core::VendorOpenItem>& items,
                          const std::vector<const purchasing::PendingPurchaseOrder*>& orders, ChosenMonth m) {
    VendorLedger v;
    v.number = number;
    v.name = vendor.Name.str();
    v.address = vendor.Address.str();
    v.city = vendor.CityStateZip.str();
    using Form = VendorLedgerLine::Form;
    for (const core::VendorOpenItem& item : items) {
        // These sums stand before the shown test on purpose: an item of the month with no balance
        // and no payments prints nothing, yet its original amount still counts as a purchase.
        if (isOfChosenMonth(item, m)) {
            v.monthDue += item.BalanceDue;
            if (item.OriginalAmount != 0) v.purchases += item.OriginalAmount;
        } else if (isLedgerPastDue(item, m)) {
            v.pastDueDue += item.BalanceDue;
            v.pastDue.push_back(apPastDueEntry(vendor, item));
        }
        if (!isShownInLedger(item, m)) continue;
        if (isPaidInChosenMonth(item, m)) v.payments += item.PaymentsToDate;
        v.headed = true;
        // A deposit item takes neither branch above, so its own balance enters no sum; just its
        // payments count, as a deduction.
        if (isDepositItem(item)) v.monthDue -= item.PaymentsToDate;
        // Two separate tests, not a choice: a part-paid item of the month gets a Full line and
        // then a Balance line.
        if (hasFullLine(item, m)) v.lines.push_back({Form::Full, item, {}});
        if (hasBalanceLine(item)) v.lines.push_back({Form::Balance, item, {}});
    }
    for (const purchasing::PendingPurchaseOrder* o : orders) v.lines.push_back({Form::Deposit, {}, *o});
    return v;
}

std::string apLedgerTitle(const core::Session& s, const LedgerVendors& vendors) {
    if (vendors.kind != LedgerVendors::Kind::Company)
        return "                          PRINTER A/P LEDGER FOR  " + s.todayText();
    return "               PRINTER A/P LEDGER FOR COMPANY # " + core::generalText(vendors.company).substr(0, 1) +
           "  AS OF " + s.todayText();
}

// Both lists are read before the first print call, so a failure there leaves the printer
// untouched. A failure in a vendor's items comes later, inside the loop, and skips endDoc.
ApLedgerTotals printApLedger(const core::Session& s, plat::Printer& pr, ChosenMonth m, const LedgerVendors& vendors) {
    const std::vector<core::VendorRecord> all = masters::readAllVendors(s);
    const std::vector<purchasing::PendingPurchaseOrder> orders =
        purchasing::readPendingOrders(s, purchasing::PendingListTest::PayablesLedger);
    const OrdersByName byName = ordersByName(orders);
    // An empty list that outlives the loop, so that the choice below can yield a reference for
    // vendors with or without orders and copies nothing.
    static const std::vector<const purchasing::PendingPurchaseOrder*> none;

    // Vendor numbers are record places counted from 1, hence all[n - 1] below. With 20 records, a
    // range of 3 to 50 becomes 3 to 20; an empty file or a range that starts past its end runs no
    // vendor, and the title, totals and past-due report still print.
    int from = 1, to = static_cast<int>(all.size());
    if (vendors.kind == LedgerVendors::Kind::Range) {
        from = std::max(from, vendors.from);
        to = std::min(to, vendors.to);
    }

    blankLine(pr);
    setReportFont(pr);
    plat::printReportLine(pr, {{1, apLedgerTitle(s, vendors)}});
    plat::printReportRule(pr, kTitleRule);

    ApLedgerTotals t;
    for (int n = from; n <= to; ++n) {
        const core::VendorRecord& r = all[static_cast<std::size_t>(n - 1)];
        if (!takesVendor(vendors, r)) continue;
        const std::vector<core::VendorOpenItem> items =
            core::readVendorOpenItems(s, n, core::OpenItemLengthTest::MoreThanNineBytes);
        // Skipped before the orders are looked up, so a vendor without items prints no deposit
        // lines either.
        if (items.empty()) continue;
        // The whole name is the key, padding included, so an order is found only when its name
        // equals the record's character for character. Records that share a name find the same
        // orders.
        const auto found = byName.find(r.Name.str());
        VendorLedger v = vendorLedger(r, n, items, found == byName.end() ? none : found->second, m);
        printVendorLedger(pr, v);
        t.totalDue += v.amountDue();
        t.monthPayments += v.payments;
        t.monthPurchases += v.purchases;
        // The entries are moved out, so v.pastDue must not be read after this; v ends with this
        // turn of the loop.
        std::move(v.pastDue.begin(), v.pastDue.end(), std::back_inserter(t.pastDue));
    }
    printMonthTotals(pr, t);
    // Must come before endDoc, as the report prints into the job still open.
    t.pastDueTotal = printApPastDueReport(pr, t.pastDue);
    pr.endDoc();
    return t;
}

static std::vector<ApPastDueEntry> apPastDueByRangeWalk(const core::Session& s, ChosenMonth m, int from, int to);

// One walk of the files, run again when a step of another program wrote
// them meanwhile (core/consistent_read.h).
std::vector<ApPastDueEntry> apPastDueByRange(const core::Session& s, ChosenMonth m, int from, int to) {
    return core::readConsistently(s.root(), [&] { return apPastDueByRangeWalk(s, m, from, to); });
}

// Builds its list from nothing on each call, so a repeated walk can't leave entries of the earlier
// one behind. The bounds are cut as in the ledger: 0 to 99 over 20 records reads vendors 1 to 20.
static std::vector<ApPastDueEntry> apPastDueByRangeWalk(const core::Session& s, ChosenMonth m, int from, int to) {
    const std::vector<core::VendorRecord> all = masters::readAllVendors(s);
    std::vector<ApPastDueEntry> out;
    for (int n = std::max(from, 1); n <= std::min(to, static_cast<int>(all.size())); ++n)
        for (const core::VendorOpenItem& item :
             core::readVendorOpenItems(s, n, core::OpenItemLengthTest::MoreThanNineBytes))
            if (isPastDueByRange(item, m)) out.push_back(apPastDueEntry(all[static_cast<std::size_t>(n - 1)], item));
    return out;
}

// With no entries the heads and a total of zero still print. The balances are added unrounded and
// the mask is applied just to the printed text, so the returned total is the plain sum.
double printApPastDueReport(plat::Printer& pr, const std::vector<ApPastDueEntry>& entries) {
    blankLine(pr);
    setReportFont(pr);
    plat::printReportLine(pr, {{1, "                               (PAST DUE REPORT)"}});
    blankLine(pr);
    plat::printReportLine(pr, {{5, "VEND NAME"}, {30, "INV#"}, {43, "DATE"}, {55, "AMOUNT DUE"}, {70, "PHONE #"}});
    blankLine(pr);
    double total = 0;
    for (const ApPastDueEntry& e : entries) {
        plat::printReportLine(pr, {{5, e.VendorName},
                                   {30, core::printedNumber(e.InvoiceNumber)},
                                   {40, e.InvoiceDate},
                                   {55, amount(e.BalanceDue)},
                                   {68, e.Phone}});
        total += e.BalanceDue;
    }
    blankLine(pr);
    blankLine(pr);
    plat::printReportLine(pr, {{36, "PAST DUE TOTAL ="}, {55, amount(total)}});
    return total;
}

} // namespace payables
