/*
 * Builds the profit and loss statement from the account records and sends it to the printer or to
 * the screen list. profitAndLoss turns the records into finished account lines and totals, and
 * statementLines sets these between headings and rules in one sequence that both outputs share.
 * The copy kind must be the same in both calls, because it sets the gap between the columns in the
 * account lines as well as in the rules and totals.
 */
#include "ledger/form68_profit_and_loss.h"

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/session.h"
#include "ledger/report_screen.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/report_layout.h"

namespace ledger {

namespace {

constexpr const char* kAmountMask = "000000.00";
constexpr std::size_t kLead = 38;  // the text before the month amount
constexpr int kRuleLength = 84;
// An income line in brackets takes 38 + 9 + 16 + 9 = 72 characters on screen with nine-character
// amounts, so this width pads such a line and does not cut it.
constexpr std::size_t kScreenWidth = 160;
constexpr const char* kTitle = "               GENERAL LEDGER PROFIT AND LOSS STATEMENT FOR ";
constexpr const char* kHeadings = "                                     MONTH TO DATE            YEAR TO DATE";
constexpr int kWhite = 0xFFFFFF;

// The screen puts one blank more between the two columns than the paper.
std::size_t extraOn(StatementCopy copy) { return copy == StatementCopy::Screen ? 1 : 0; }

std::string amount(double v) { return core::formatNumber(v, kAmountMask); }

// A rule under both columns: 38 blanks, the run, the gap, the run.
std::string columnRule(char c, StatementCopy copy) {
    // The run is one wider than a nine-character amount, and the gap is one narrower than in an
    // account line to make up for it. On paper the second run starts at 38 + 10 + 14 = 62, as the
    // year amount does at 38 + 9 + 15 = 62.
    std::string run(10, c);
    return plat::blanks(kLead) + run + plat::blanks(14 + extraOn(copy)) + run;
}

// A total: its name padded to 38 characters, the month total, `gap` blanks
// and the year total.
std::string totalLine(const char* name, double month, double year, std::size_t gap) {
    return core::padCut(name, kLead) + amount(month) + plat::blanks(gap) + amount(year);
}

// The statement's lines below the heading, paper and screen alike: which
// are bold on paper is marked.
struct StatementLine {
    std::string text;
    bool bold = false;
};

// The single source of the order of lines: a line added here appears on paper and on screen alike.
// Only the printer uses the bold mark; the screen rows take the text alone.
std::vector<StatementLine> statementLines(const ProfitAndLoss& pl, StatementCopy copy) {
    const std::size_t extra = extraOn(copy);
    const bool paper = copy == StatementCopy::Printed;
    const std::string blankLine = " ";
    const IncomeTotals& t = pl.totals;
    std::vector<StatementLine> out;
    // Parts the statement from the rule printed above it; the screen list has no such rule.
    if (paper) out.push_back({blankLine});
    out.push_back({"Income"});
    for (const std::string& l : pl.incomeLines) out.push_back({l});
    out.push_back({columnRule('-', copy)});
    out.push_back({totalLine("Total Revenue", t.monthRevenue, t.yearRevenue, 14 + extra), true});
    out.push_back({blankLine});
    out.push_back({"Expenses"});
    for (const std::string& l : pl.expenseLines) out.push_back({l});
    out.push_back({columnRule('-', copy)});
    out.push_back({totalLine("Total Expenses", t.monthExpenses, t.yearExpenses, 15 + extra), true});
    out.push_back({blankLine});
    out.push_back({columnRule('-', copy)});
    out.push_back({totalLine("Net Income (Loss)", t.monthNet(), t.yearNet(), 14 + extra), true});
    out.push_back({columnRule('=', copy)});
    return out;
}

void blankLine(plat::Printer& pr) { pr.text(" ").endLine(); }

} // namespace

std::string profitAndLossLine(const core::GlAccountRecord& r, StatementCopy copy) {
    const std::string& d = r.Description.str();
    std::string lead;
    // incomeKind is asked only about income accounts. An expense account takes the plain Revenue
    // layout, whatever its number.
    switch (isIncomeAccount(r) ? incomeKind(r) : IncomeKind::Revenue) {
    // Both bracketed leads come to 38 characters: 5 + 19 + 1 + 13 here and 5 + 10 + 1 + 22 for
    // freight. Change a cut and its blanks together, or the amounts leave their column. A
    // description shorter than the cut does not throw, but makes the lead shorter.
    case IncomeKind::InventoryPurchases: lead = "    (" + d.substr(0, 19) + ")" + plat::blanks(13); break;
    case IncomeKind::FreightIn: lead = "    (" + d.substr(0, 10) + ")" + plat::blanks(22); break;
    case IncomeKind::Revenue: lead = plat::blanks(5) + d + plat::blanks(8); break;
    }
    return lead + core::formatNumber(r.MonthBalance, kAmountMask) + plat::blanks(15 + extraOn(copy)) +
           core::formatNumber(r.YearBalance, kAmountMask);
}

ProfitAndLoss profitAndLoss(const std::vector<core::GlAccountRecord>& records, StatementCopy copy) {
    ProfitAndLoss pl;
    for (const core::GlAccountRecord& r : records) {
        // An account is dropped only when both balances are 0: one with 0 this month and 250.00
        // for the year still gets its line.
        if (r.MonthBalance == 0 && r.YearBalance == 0) continue;
        if (isIncomeAccount(r)) pl.incomeLines.push_back(profitAndLossLine(r, copy));
        else if (isExpenseAccount(r)) pl.expenseLines.push_back(profitAndLossLine(r, copy));
    }
    // The totals are taken from all the records, not from the lines built above, so they do not
    // depend on which accounts were listed.
    pl.totals = incomeTotals(records);
    return pl;
}

void printProfitAndLoss(core::Session& s, plat::Printer& pr) {
    // The file is read before the job starts.
    ProfitAndLoss pl = profitAndLoss(readAccountsForStatement(s), StatementCopy::Printed);
    blankLine(pr);
    pr.fontName = "courier new";
    pr.fontSize = 10;
    pr.fontBold = true;
    blankLine(pr);
    plat::printReportLine(pr, {{1, kTitle + s.todayText()}});
    blankLine(pr);
    plat::printReportLine(pr, {{1, kHeadings}});
    // Bold covers the title and the column headings and ends before the rule.
    pr.fontBold = false;
    plat::printReportRule(pr, kRuleLength);
    for (const StatementLine& l : statementLines(pl, StatementCopy::Printed)) {
        // Set for every line, so that the bold of a total does not carry over to the line after
        // it.
        pr.fontBold = l.bold;
        plat::printReportLine(pr, {{1, l.text}});
    }
    pr.fontBold = false;
    pr.endDoc();
}

std::vector<std::string> profitAndLossScreenRows(core::Session& s) {
    ProfitAndLoss pl = profitAndLoss(readAccountsForStatement(s), StatementCopy::Screen);
    std::vector<std::string> rows;
    for (const StatementLine& l : statementLines(pl, StatementCopy::Screen))
        rows.push_back(core::padCut(l.text, kScreenWidth));
    return rows;
}

void Form68ProfitAndLoss::build() {
    caption = "G/L Profit and Loss Statement";
    width = 11520;
    height = 7800;
    backColour = 0x000000;

    buildReportScreen(*this, {9240, 10695, 5355}, [this] { printProfitAndLoss(session(), program().printer()); },
                      [this] { return profitAndLossScreenRows(session()); });
    // Refers to the buttons by name, so it has to follow the call that builds the report screen.
    nameCutJournalAfter(*this, {"cmdPrint", "cmdScreen"});
    addColumnHeads(*this,
                   {
                       {"Label1", "  Description", 3, kWhite},
                       {"Label2", "  Month to Date", 36, kWhite},
                       {"Label3", "Year to Date", 63, kWhite},
                   },
                   1800);

    addMenu("help", "&Help").Click = [this] { openHelpPage("incomestate-1048.htm"); };
}

} // namespace ledger
