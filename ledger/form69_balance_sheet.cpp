/*
 * Builds the balance sheet from two sources: the value of the stock and the balances in the
 * account file. currentSheet reads both as one consistent state and hands them to balanceSheet,
 * which makes the account lines and adds up the two totals without reading any file itself. The
 * printer and the screen each ask for a fresh sheet and lay out the same lines, the paper with a
 * title, headings and blank lines added.
 */
#include "ledger/form69_balance_sheet.h"

#include "core/consistent_read.h"
#include "core/numbers.h"
#include "core/session.h"
#include "ledger/gl_accounts.h"
#include "ledger/ledger_statements.h"
#include "ledger/report_screen.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/report_layout.h"

namespace ledger {

namespace {

constexpr const char* kAmountMask = "000000.00";
constexpr int kRuleLength = 74;
constexpr const char* kTitle = "                    GENERAL LEDGER BALANCE SHEET FOR ";
constexpr const char* kHeadings = "                                         Balances               Totals";
constexpr const char* kDoubleRule = "                                                              ==========  ";
constexpr const char* kAssets = "Assets";
constexpr const char* kLiabilitiesCapital = "Liabilities & Capital";
constexpr int kWhite = 0xFFFFFF;

// The balance is passed apart from the record because an inventory account shows a figure other
// than its stored one.
std::string accountLine(const core::GlAccountRecord& r, float balance) {
    return plat::blanks(5) + r.Description.str() + plat::blanks(9) + core::formatNumber(balance, kAmountMask);
}

// The sheet of the files as they stand, the stock valued first: the item
// file and the account file of one state of the books.
BalanceSheet currentSheet(core::Session& s) {
    // Both reads must stay inside this call. With one of them outside, a posting between the two
    // could pair the stock of one moment with the balances of another.
    return core::readConsistently(s.root(), [&] {
        // Valued in a statement of its own because C++ does not fix the order in which the
        // arguments of a call are evaluated; written inside the call below, the stock might be
        // valued after the accounts are read.
        double stock = inventoryValue(s);
        return balanceSheet(readAccountsForStatement(s), stock);
    });
}

void blankLine(plat::Printer& pr) { pr.text(" ").endLine(); }
void line(plat::Printer& pr, const std::string& text) { plat::printReportLine(pr, {{1, text}}); }
// Leaves bold off afterwards, so the plain lines that follow need not reset it.
void boldLine(plat::Printer& pr, const std::string& text) {
    pr.fontBold = true;
    line(pr, text);
    pr.fontBold = false;
}

} // namespace

// Inside this function inventoryValue is the parameter, which hides the function of that name
// called in currentSheet.
BalanceSheet balanceSheet(const std::vector<core::GlAccountRecord>& records, double inventoryValue) {
    BalanceSheet sheet;
    for (const core::GlAccountRecord& r : records) {
        if (r.AccountType != "A") continue;
        // An asset whose description begins with "INVENTORY", in capitals, shows the value of the
        // stock in place of its stored year balance: with 900.00 stored and stock worth 1250.50,
        // both the line and the total take 1250.50. The value is narrowed to single precision only
        // here, so without such an account it is neither checked nor used.
        float balance = r.Description.str().starts_with("INVENTORY") ? core::checkedSingle(inventoryValue, {"the inventory's value", "the balance sheet was not made"}) : r.YearBalance;
        sheet.assetLines.push_back(accountLine(r, balance));
        sheet.totalAssets += balance;
    }
    // Liabilities and equity share one list in record order, with no subtotal for either. The sum
    // is kept apart from the assets and nothing here compares the two, so the sheet is produced
    // whether or not they agree.
    for (const core::GlAccountRecord& r : records) {
        if (r.AccountType != "L" && r.AccountType != "P") continue;
        sheet.liabilityCapitalLines.push_back(accountLine(r, r.YearBalance));
        sheet.totalLiabilitiesCapital += r.YearBalance;
    }
    return sheet;
}

// The amount starts after 62 characters in both total lines: 13 + 49 here, and 28 + 34 for
// liabilities and capital. A change to either wording needs its blanks adjusted to match.
std::string totalAssetsLine(double total) {
    return " Total Assets" + plat::blanks(49) + core::formatNumber(total, kAmountMask);
}

std::string totalLiabilitiesCapitalLine(double total) {
    return " Total Liabilities & Capital" + plat::blanks(34) + core::formatNumber(total, kAmountMask);
}

void printBalanceSheet(core::Session& s, plat::Printer& pr) {
    // Both files are read before the job starts.
    BalanceSheet sheet = currentSheet(s);
    blankLine(pr);
    pr.fontName = "courier new";
    pr.fontSize = 10;
    blankLine(pr);
    boldLine(pr, kTitle + s.todayText());
    blankLine(pr);
    plat::printReportRule(pr, kRuleLength);
    blankLine(pr);
    line(pr, kHeadings);
    blankLine(pr);
    line(pr, kAssets);
    blankLine(pr);
    for (const std::string& l : sheet.assetLines) line(pr, l);
    blankLine(pr);
    boldLine(pr, totalAssetsLine(sheet.totalAssets));
    line(pr, kDoubleRule);
    line(pr, kLiabilitiesCapital);
    blankLine(pr);
    for (const std::string& l : sheet.liabilityCapitalLines) line(pr, l);
    blankLine(pr);
    boldLine(pr, totalLiabilitiesCapitalLine(sheet.totalLiabilitiesCapital));
    line(pr, kDoubleRule);
    pr.endDoc();
}

std::vector<std::string> balanceSheetScreenRows(core::Session& s) {
    BalanceSheet sheet = currentSheet(s);
    // The rows carry no title or column headings, as the form sets its heads above the list, and
    // no blank rows between the sections.
    std::vector<std::string> rows{kAssets};
    rows.insert(rows.end(), sheet.assetLines.begin(), sheet.assetLines.end());
    rows.push_back(totalAssetsLine(sheet.totalAssets));
    rows.push_back(kDoubleRule);
    rows.push_back(kLiabilitiesCapital);
    rows.insert(rows.end(), sheet.liabilityCapitalLines.begin(), sheet.liabilityCapitalLines.end());
    rows.push_back(totalLiabilitiesCapitalLine(sheet.totalLiabilitiesCapital));
    rows.push_back(kDoubleRule);
    return rows;
}

void Form69BalanceSheet::build() {
    caption = "G/L Balance Sheet";
    width = 9840;
    height = 7500;
    backColour = 0x000000;

    buildReportScreen(*this, {7560, 9015, 5115}, [this] { printBalanceSheet(session(), program().printer()); },
                      [this] { return balanceSheetScreenRows(session()); });
    nameCutJournalAfter(*this, {"cmdPrint", "cmdScreen"});
    addColumnHeads(*this, {
                              {"Label7", "  Description", 3, kWhite},
                              {"Label8", "  Balances", 37, kWhite},
                              {"Label5", "   Totals", 59, kWhite},
                          });

    addMenu("help", "&Help").Click = [this] { openHelpPage("balancesheet-1016.htm"); };
}

} // namespace ledger
