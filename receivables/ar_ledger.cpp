/*
 * Gathers the whole ledger in memory and prints it afterwards. arLedger walks the customers,
 * customerLedger turns the items of one customer into amounts, printed lines and past-due entries,
 * and printArLedger writes the finished result. An error in reading therefore surfaces before
 * there is a ledger to print. The month's sales and the past-due entries go straight into the
 * shared ArLedger, while a customer's amount due and payments come back for the walk to add.
 */
#include "receivables/ar_ledger.h"

#include <limits>

#include "core/consistent_read.h"
#include "core/numbers.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace receivables {

namespace {

constexpr const char* kAmountMask = "######.00";
constexpr int kRuleLength = 83;

std::string amount(double v) { return core::formatNumber(v, kAmountMask); }
void blankLine(plat::Printer& pr) { plat::printReportLine(pr, {{1, " "}}); }
void rule(plat::Printer& pr, char c) { plat::printReportLine(pr, {{1, std::string(kRuleLength, c)}}); }

// One customer's items: its block (when a line prints), what it adds to
// the month's sales and the past-due items.
struct CustomerLedger {
    LedgerBlock block;
    double monthBalance = 0;  // balances of the items of the chosen month
    double pastDueBalance = 0;
    double payments = 0;      // payments to date of the items paid in the chosen month
};

// Takes the items by value so that each can be moved into the block. With 3/2024 chosen, a March
// invoice of 100 with a balance of 60 adds 60 to monthBalance and 100 to monthSales; a February
// one with a balance of 25 adds 25 to pastDueBalance and one past-due entry, so the amount due is
// 85.
template <class R>
CustomerLedger customerLedger(const R& r, int n, std::vector<core::CustomerOpenItem> items,
                              ChosenMonth m, ArLedger& out) {
    CustomerLedger c;
    for (core::CustomerOpenItem& item : items) {
        if (isOfChosenMonth(item, m)) {
            c.monthBalance += item.BalanceDue;
            out.monthSales += item.OriginalAmount;
        } else if (isLedgerPastDue(item, m)) {
            c.pastDueBalance += item.BalanceDue;
            // The entry is built here, while the item is still whole; further down it is moved
            // into the block.
            out.pastDue.push_back(pastDueEntry(r, item));
        }
        const LedgerLineForm form = ledgerLineForm(item, m);
        if (form == LedgerLineForm::None) continue;
        // An item paid in the month has the long form, so the skip above loses no payment. The
        // test reads the item's dates and so must come before the move.
        if (isPaidInChosenMonth(item, m)) c.payments += item.PaymentsToDate;
        c.block.lines.push_back({form, std::move(item)});
    }
    c.block.number = n;
    c.block.name = r.Name.str();
    c.block.address1 = r.Address1.str();
    c.block.city = addressBlockLine3(r);
    c.block.amountDue = c.monthBalance + c.pastDueBalance;
    return c;
}

// Company numbers are compared as numbers and without rounding: "01" and "1" both match company 1,
// "1.5" does not.
template <class R> bool takesCustomer(const LedgerCustomers& customers, const R& r) {
    return customers.kind != LedgerCustomers::Kind::Company || typedValue(r.CompanyNumber.str()) == customers.company;
}

void printBlock(plat::Printer& pr, const LedgerBlock& b) {
    blankLine(pr);
    plat::printReportLine(pr, {{10, b.name}, {50, "CUSTOMER # " + core::printedNumber(b.number)}});
    plat::printReportLine(pr, {{10, b.address1}});
    plat::printReportLine(pr, {{10, b.city}});
    blankLine(pr);
    blankLine(pr);
    plat::printReportLine(pr, {{41, "ORIG. AMT"}, {56, "PAYMENTS"}, {73, "CUR. BAL"}});
    blankLine(pr);
    for (const LedgerLine& l : b.lines) {
        std::vector<plat::ReportItem> items = {{3, l.item.InvoiceDate},
                                               {20, "INV#" + core::printedNumber(l.item.invoiceNumberValue())},
                                               {41, amount(l.item.OriginalAmount)}};
        // The short form leaves the PAYMENTS column empty, even for an item with payments from
        // other months; the balance stays at column 75 in both forms.
        if (l.form == LedgerLineForm::Long) items.push_back({56, amount(l.item.PaymentsToDate)});
        items.push_back({75, amount(l.item.BalanceDue)});
        plat::printReportLine(pr, items);
    }
    plat::printReportLine(pr, {{73, "=========="}});
    plat::printReportLine(pr, {{59, "AMOUNT DUE ==="}, {75, amount(b.amountDue)}});
    blankLine(pr);
    rule(pr, '=');
}

} // namespace

static ArLedger arLedgerWalk(const core::Session& s, ChosenMonth m, const LedgerCustomers& customers);

// One walk of the files, run again when a step of another program wrote
// them meanwhile (core/consistent_read.h).
ArLedger arLedger(const core::Session& s, ChosenMonth m, const LedgerCustomers& customers) {
    return core::readConsistently(s.root(), [&] { return arLedgerWalk(s, m, customers); });
}

// Starts from an empty ArLedger on each run, so a walk that readConsistently repeats does not
// count anything twice.
static ArLedger arLedgerWalk(const core::Session& s, ChosenMonth m, const LedgerCustomers& customers) {
    ArLedger out;
    const bool range = customers.kind == LedgerCustomers::Kind::Range;
    const int from = range ? customers.from : 1;
    // The largest int stands for no upper limit, since the walk ends with the file anyway. A range
    // whose `from` is above its `to` reads no customer.
    const int to = range ? customers.to : std::numeric_limits<int>::max();
    forEachCustomer(s, from, to, [&](const auto& r, int n) {
        if (!takesCustomer(customers, r)) return;
        CustomerLedger c = customerLedger(r, n, core::readOpenItems(s, n, kReportReading), m, out);
        // Added before the test for lines, so the totals do not depend on whether a block prints.
        // In the same way, an invoice of the month with no balance and no payments prints no line
        // but still counts in the month's sales.
        out.totalDue += c.block.amountDue;
        out.monthPayments += c.payments;
        if (!c.block.lines.empty()) out.blocks.push_back(std::move(c.block));
    });
    return out;
}

// A range of customers gets the same title as the whole file; its limits are not printed.
std::string ledgerTitle(const core::Session& s, const LedgerCustomers& customers) {
    if (customers.kind != LedgerCustomers::Kind::Company)
        return "                          PRINTER A/R LEDGER FOR  " + s.todayText();
    return "               PRINTER A/R LEDGER FOR COMPANY # " + core::generalText(customers.company).substr(0, 1) +
           "  AS OF " + s.todayText();
}

void printArLedger(plat::Printer& pr, const std::string& title, const ArLedger& ledger) {
    blankLine(pr);
    pr.fontName = "courier new";
    pr.fontBold = false;
    pr.fontSize = 10;
    plat::printReportLine(pr, {{1, title}});
    rule(pr, '-');
    for (const LedgerBlock& b : ledger.blocks) printBlock(pr, b);
    blankLine(pr);
    plat::printReportLine(pr, {{1, "          (MONTHLY STATEMENT TOTALS)"}});
    blankLine(pr);
    plat::printReportLine(pr, {{10, "PAYMENTS FOR CURRENT MON: " + amount(ledger.monthPayments)}});
    blankLine(pr);
    plat::printReportLine(pr, {{10, "     CURRENT MONTH SALES: " + amount(ledger.monthSales)}});
    blankLine(pr);
    plat::printReportLine(pr, {{10, "        TOTAL AMOUNT DUE: " + amount(ledger.totalDue)}});
    blankLine(pr);
    rule(pr, '-');
    printPastDueReport(pr, ledger.pastDue);
    // Comes after the past-due report, so that ledger and report form one print job.
    pr.endDoc();
}

} // namespace receivables
