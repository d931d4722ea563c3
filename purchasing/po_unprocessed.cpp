/*
 * Shows, prints and prunes the list of orders awaiting receipt. The screen and both printouts read
 * the list's bytes with readPendingList and walk them with forEachPendingOrder, summing amounts in
 * double as they go. The printouts collect the entries before touching the printer, whereas the
 * screen's list is built in a local result that is lost if a damaged entry throws. Deletion works
 * on a WriteStep, so the list and the saved order change together.
 */
#include "purchasing/po_unprocessed.h"

#include "core/fixedtext.h"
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

constexpr std::size_t kNameWidth = 25;

// An item of a printed line: `text` at print column `column`.
void item(plat::Printer& pr, int column, std::string_view text) { pr.tab(column).text(text); }

// `v` through `mask` into the reused `out`.
template <class T> std::string_view masked(std::string& out, T v, std::string_view mask) {
    // appendNumber adds to what `out` already holds, so the old text has to go first. The returned
    // view points into `out` and is good only until `out` is changed again.
    out.clear();
    core::appendNumber(out, v, mask);
    return out;
}

// The list's entries, every one read and checked before a line prints: a
// list that cannot be read or holds a damaged entry prints nothing.
std::vector<PendingOrderView> checkedEntries(const PendingListBytes& list) {
    std::vector<PendingOrderView> entries;
    forEachPendingOrder(list.bytes, list.fileName, [&](const PendingOrderView& e) { entries.push_back(e); });
    return entries;
}

} // namespace

void unprocessedRow(std::string& row, const PendingOrderView& e) {
    constexpr std::string_view gap = "      ";
    // The 24 covers the three numbers, which take 8 + 8 + 4 = 20 characters when they fit their
    // masks. With a ten-character date 79 are reserved and 75 used.
    row.reserve(kNameWidth + 2 + e.PoDate.size() + 3 * gap.size() + 24);  // one allocation a row
    core::assignPadCut(row, e.VendorName, kNameWidth);
    row += "  ";
    row += e.PoDate;
    row += gap;
    core::appendNumber(row, e.BalanceDue, "00000.00");
    row += gap;
    core::appendNumber(row, e.Deposit, "00000.00");
    row += gap;
    core::appendNumber(row, e.PoNumber, "####");
}

UnprocessedList unprocessedList(const core::Session& s) {
    UnprocessedList out;
    double balances = 0, deposits = 0;
    const PendingListBytes list = readPendingList(s, PendingListTest::List);
    forEachPendingOrder(list.bytes, list.fileName, [&](const PendingOrderView& e) {
        // emplace_back adds an empty row and returns a reference to it, so the text is built in
        // place without a copy.
        unprocessedRow(out.rows.emplace_back(), e);
        balances += e.BalanceDue;
        deposits += e.Deposit;
    });
    if (!out.rows.empty()) {
        out.balanceTotal = core::formatNumber(balances, "######.00");
        out.depositTotal = core::formatNumber(deposits, "######.00");
    }
    return out;
}

void printUnprocessedList(plat::Printer& pr, const core::Session& s, const std::string& today) {
    const PendingListBytes list = readPendingList(s, PendingListTest::List);
    const std::vector<PendingOrderView> entries = checkedEntries(list);
    setFont(pr);
    blankLine(pr);
    line(pr, {{1, std::string(22, ' ') + "Unprocessed PO's as of " + today}});
    blankLine(pr);
    line(pr, {{1, "   Vendor"}, {30, "DATE"}, {42, "PO Total"}, {60, " Deposits"}, {77, "PO#"}});
    hyphens(pr);
    double balances = 0, deposits = 0;
    std::string text;
    for (const PendingOrderView& e : entries) {
        core::assignPadCut(text, e.VendorName, kNameWidth);
        item(pr, 1, text);
        item(pr, 27, e.PoDate);
        // `text` serves the name and all three numbers in turn; each piece is handed to the
        // printer before the next call overwrites it.
        item(pr, 42, masked(text, e.BalanceDue, "#####.00"));
        item(pr, 62, masked(text, e.Deposit, "#####.00"));
        item(pr, 77, masked(text, e.PoNumber, "####"));
        pr.endLine();
        balances += e.BalanceDue;
        deposits += e.Deposit;
    }
    // An empty list still prints the title, headings and first rule, but no second rule and no
    // totals.
    if (!entries.empty()) {
        hyphens(pr);
        line(pr, {{34, "PO TOT.="},
                  {42, core::formatNumber(balances, "#####.00")},
                  {52, "DEP. TOT.="},
                  {62, core::formatNumber(deposits, "######.00")}});
    }
    pr.endDoc();
}

void printOutstandingDeposits(plat::Printer& pr, const core::Session& s, const std::string& today) {
    const PendingListBytes list = readPendingList(s, PendingListTest::ToTheEnd);
    const std::vector<PendingOrderView> entries = checkedEntries(list);
    setFont(pr);
    blankLine(pr);
    line(pr, {{1, std::string(12, ' ') + "OUTSTANDING DEPOSITS ON PO'S AS OF " + today}});
    blankLine(pr);
    blankLine(pr);
    line(pr, {{2, "VENDOR:"}, {28, "PO#:"}, {44, "DATE"}, {70, "DEPOSIT"}});
    blankLine(pr);
    double deposits = 0;
    std::string text;
    for (const PendingOrderView& e : entries) {
        // Skipping here also keeps the order off the paper entirely, not just out of the sum. A
        // negative deposit is printed and lowers the total.
        if (e.Deposit == 0) continue;
        core::assignPadCut(text, e.VendorName, kNameWidth);
        item(pr, 1, text);
        item(pr, 28, core::printedNumber(e.PoNumber));
        item(pr, 41, e.PoDate);
        item(pr, 70, masked(text, e.Deposit, "######.00"));
        pr.endLine();
        deposits += e.Deposit;
    }
    blankLine(pr);
    // Unlike the other printout, the total is printed even when no line was.
    line(pr, {{62, "TOTAL ="}, {70, core::formatNumber(deposits, "######.00")}});
    pr.endDoc();
}

bool listsOrder(const std::vector<PendingPurchaseOrder>& entries, float number) {
    for (const PendingPurchaseOrder& e : entries)
        if (e.PoNumber == number) return true;
    return false;
}

// The step is opened before the list is read, so the lock it takes covers both the check and the
// rewrite. Returning false leaves without a commit and so without a write.
bool deleteUnprocessedOrder(const core::Session& s, double number) {
    core::WriteStep step(s.root(), "Delete purchase order");
    // List entries are matched on the Single, while the saved order's path below is made from the
    // number as given.
    const float n = core::toSingle(number);
    if (!listsOrder(readPendingOrders(s, PendingListTest::Deletion), n)) return false;
    removePendingOrders(step, s, n, PendingListTest::Deletion);
    // Planned in the same step as the list's rewrite, so a failure cannot leave a listed order
    // without its file.
    step.remove(savedOrderPath(s, number));
    step.commit();
    return true;
}

} // namespace purchasing
