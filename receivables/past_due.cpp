/*
 * Collects past-due items for a range of customers and prints a list of entries with its total.
 * Collecting and printing are separate: pastDueByRange returns plain entries, and
 * printPastDueReport takes entries from whatever source, applying no date rule of its own. The
 * files are therefore read in full before a caller has anything to print.
 */
#include "receivables/past_due.h"

#include "core/consistent_read.h"
#include "core/numbers.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace receivables {

namespace {
constexpr const char* kAmountMask = "#####.00";
void blankLine(plat::Printer& pr) { plat::printReportLine(pr, {{1, " "}}); }
} // namespace

namespace {
// One body serves both customer record types, which need only a Name and a Phone with str(); the
// public overloads pick the type.
template <class R> PastDueEntry entryOf(const R& customer, const core::CustomerOpenItem& item) {
    return {customer.Name.str(), item.invoiceNumberValue(), item.InvoiceDate, item.BalanceDue, customer.Phone.str()};
}
} // namespace

PastDueEntry pastDueEntry(const core::CustomerRecord& customer, const core::CustomerOpenItem& item) {
    return entryOf(customer, item);
}
PastDueEntry pastDueEntry(const core::WorldCustomerRecord& customer, const core::CustomerOpenItem& item) {
    return entryOf(customer, item);
}

// Declared ahead because pastDueByRange, defined first, calls it.
static std::vector<PastDueEntry> pastDueByRangeWalk(const core::Session& s, ChosenMonth m, int from, int to);

// One walk of the files, run again when a step of another program wrote
// them meanwhile (core/consistent_read.h).
std::vector<PastDueEntry> pastDueByRange(const core::Session& s, ChosenMonth m, int from, int to) {
    // The walk may run more than once, so it must have no effects outside its own result.
    return core::readConsistently(s.root(), [&] { return pastDueByRangeWalk(s, m, from, to); });
}

static std::vector<PastDueEntry> pastDueByRangeWalk(const core::Session& s, ChosenMonth m, int from, int to) {
    // A fresh list for each walk, so a repeated run cannot list an item twice.
    std::vector<PastDueEntry> out;
    // The generic lambda accepts either record type; `n` selects the item file and `r` supplies
    // the name and phone.
    forEachCustomer(s, from, to, [&](const auto& r, int n) {
        for (const core::CustomerOpenItem& item : core::readOpenItems(s, n, kReportReading))
            if (isPastDueBefore(item, m)) out.push_back(pastDueEntry(r, item));
    });
    return out;
}

double printPastDueReport(plat::Printer& pr, const std::vector<PastDueEntry>& entries) {
    pr.fontName = "courier new";
    pr.fontBold = false;
    pr.fontSize = 10;
    blankLine(pr);
    plat::printReportLine(pr, {{1, "                               (PAST DUE REPORT)  "}});
    blankLine(pr);
    plat::printReportLine(pr, {{5, "CUST. NAME"}, {30, "INV#"}, {43, "DATE"}, {53, "AMOUNT DUE"}, {70, "PHONE #"}});
    blankLine(pr);
    double total = 0;
    for (const PastDueEntry& e : entries) {
        // Skipping comes before the sum, so with 100.00 on invoice 1050 and 50.00 on invoice 0,
        // one line is printed and the total is 100.00.
        if (e.InvoiceNumber == 0) continue;
        plat::printReportLine(pr, {{5, e.CustomerName},
                                   {30, core::printedNumber(e.InvoiceNumber)},
                                   {40, e.InvoiceDate},
                                   {54, core::formatNumber(e.BalanceDue, kAmountMask)},
                                   {68, e.Phone}});
        // Adds the unrounded balance, not the printed text. Negative balances lower the total:
        // 100.00 and -20.00 give 80.00.
        total += e.BalanceDue;
    }
    blankLine(pr);
    blankLine(pr);
    plat::printReportLine(pr, {{36, "PAST DUE TOTAL ="}, {54, core::formatNumber(total, kAmountMask)}});
    // With no entries the headings and a zero total are still printed, and 0 is returned.
    return total;
}

} // namespace receivables
