#include "purchasing/po_unprocessed.h"

#include "core/numbers.h"
#include "core/write_step.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace purchasing {

namespace {

constexpr int kRuleLength = 97;

using plat::ReportItem;
void line(plat::Printer& pr, const std::vector<ReportItem>& items) { plat::printReportLine(pr, items); }
void blankLine(plat::Printer& pr) { line(pr, {{1, " "}}); }
void hyphens(plat::Printer& pr) { plat::printReportRule(pr, kRuleLength); }

void setFont(plat::Printer& pr) {
    pr.fontName = "courier new";
    pr.fontSize = 10;
    pr.fontBold = false;
}

} // namespace

std::string unprocessedRow(const PendingPurchaseOrder& e) {
    const std::string gap(6, ' ');
    return core::padCut(e.VendorName, 25) + "  " + e.PoDate + gap + core::formatNumber(e.BalanceDue, "00000.00") + gap +
           core::formatNumber(e.Deposit, "00000.00") + gap + core::formatNumber(e.PoNumber, "####");
}

UnprocessedList unprocessedList(const std::vector<PendingPurchaseOrder>& entries) {
    UnprocessedList out;
    double balances = 0, deposits = 0;
    for (const PendingPurchaseOrder& e : entries) {
        out.rows.push_back(unprocessedRow(e));
        balances += e.BalanceDue;
        deposits += e.Deposit;
    }
    if (!entries.empty()) {
        out.balanceTotal = core::formatNumber(balances, "######.00");
        out.depositTotal = core::formatNumber(deposits, "######.00");
    }
    return out;
}

void printUnprocessedList(plat::Printer& pr, const std::vector<PendingPurchaseOrder>& entries,
                          const std::string& today) {
    setFont(pr);
    blankLine(pr);
    line(pr, {{1, std::string(22, ' ') + "Unprocessed PO's as of " + today}});
    blankLine(pr);
    line(pr, {{1, "   Vendor"}, {30, "DATE"}, {42, "PO Total"}, {60, " Deposits"}, {77, "PO#"}});
    hyphens(pr);
    if (!entries.empty()) {
        double balances = 0, deposits = 0;
        for (const PendingPurchaseOrder& e : entries) {
            line(pr, {{1, core::padCut(e.VendorName, 25)},
                      {27, e.PoDate},
                      {42, core::formatNumber(e.BalanceDue, "#####.00")},
                      {62, core::formatNumber(e.Deposit, "#####.00")},
                      {77, core::formatNumber(e.PoNumber, "####")}});
            balances += e.BalanceDue;
            deposits += e.Deposit;
        }
        hyphens(pr);
        line(pr, {{34, "PO TOT.="},
                  {42, core::formatNumber(balances, "#####.00")},
                  {52, "DEP. TOT.="},
                  {62, core::formatNumber(deposits, "######.00")}});
    }
    pr.endDoc();
}

void printOutstandingDeposits(plat::Printer& pr, const std::vector<PendingPurchaseOrder>& entries,
                              const std::string& today) {
    setFont(pr);
    blankLine(pr);
    line(pr, {{1, std::string(12, ' ') + "OUTSTANDING DEPOSITS ON PO'S AS OF " + today}});
    blankLine(pr);
    blankLine(pr);
    line(pr, {{2, "VENDOR:"}, {28, "PO#:"}, {44, "DATE"}, {70, "DEPOSIT"}});
    blankLine(pr);
    double deposits = 0;
    for (const PendingPurchaseOrder& e : entries) {
        if (e.Deposit == 0) continue;
        line(pr, {{1, core::padCut(e.VendorName, 25)},
                  {28, core::printedNumber(e.PoNumber)},
                  {41, e.PoDate},
                  {70, core::formatNumber(e.Deposit, "######.00")}});
        deposits += e.Deposit;
    }
    blankLine(pr);
    line(pr, {{62, "TOTAL ="}, {70, core::formatNumber(deposits, "######.00")}});
    pr.endDoc();
}

bool listsOrder(const std::vector<PendingPurchaseOrder>& entries, float number) {
    for (const PendingPurchaseOrder& e : entries)
        if (e.PoNumber == number) return true;
    return false;
}

bool deleteUnprocessedOrder(const core::Session& s, double number) {
    core::WriteStep step(s.root(), "Delete purchase order");
    const float n = core::toSingle(number);
    if (!listsOrder(readPendingOrders(s, PendingListTest::Deletion), n)) return false;
    removePendingOrders(step, s, n, PendingListTest::Deletion);
    step.remove(savedOrderPath(s, number));
    step.commit();
    return true;
}

} // namespace purchasing
