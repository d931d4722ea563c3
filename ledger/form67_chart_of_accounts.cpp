/*
 * Lists the accounts by type, on paper or on screen. Both ways go through sortedForListing, which
 * first rewrites the account file in sorted order, so even looking at the chart writes to disk.
 * The sorted records then pass through chartGroups, which makes one block of lines for each
 * account type, and the two outputs differ only in what they put around those blocks.
 */
#include "ledger/form67_chart_of_accounts.h"

#include "core/session.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "ledger/report_screen.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/report_layout.h"

namespace ledger {

namespace {

struct GroupSpec {
    const char* type;
    const char* word;
};
// The order here is the order of the blocks in the listing. A type missing from this table is left
// out of the chart.
constexpr GroupSpec kGroups[] = {
    {"A", "ASSETS"}, {"L", "LIABILITIES"}, {"P", "EQUITY"}, {"I", "INCOME"}, {"X", "EXPENSES"},
};
constexpr std::size_t kGroupIndent = 29;
constexpr int kRuleLength = 84;
constexpr const char* kTitle = "                  GENERAL LEDGER CHART OF ACCOUNTS FOR ";

// Sorts the file (a step of its own) and keeps the last record read, as
// every listing does.
std::vector<core::GlAccountRecord> sortedForListing(core::Session& s) {
    core::WriteStep step(s.root(), "Chart of accounts");
    std::vector<core::GlAccountRecord> records = sortAccounts(step, s);
    // The commit comes before the session is touched: if the sort or the commit throws,
    // CurrentAccount keeps its old value and no listing is made.
    step.commit();
    if (!records.empty()) s.CurrentAccount = records.back();
    return records;
}

void blankLine(plat::Printer& pr) { pr.text(" ").endLine(); }

} // namespace

std::string chartLine(const core::GlAccountRecord& r) {
    return plat::blanks(5) + r.AccountNumber.str() + plat::blanks(15) + r.Description.str();
}

std::vector<ChartGroup> chartGroups(const std::vector<core::GlAccountRecord>& records) {
    std::vector<ChartGroup> out;
    for (const GroupSpec& g : kGroups) {
        std::string word = g.word;
        ChartGroup group{plat::blanks(kGroupIndent) + word, plat::blanks(kGroupIndent) + std::string(word.size(), '-'), {}};
        // Each group scans all the records, so accounts keep the sorted order within their group.
        // A group without accounts still gets its heading and underline.
        for (const core::GlAccountRecord& r : records)
            if (r.AccountType == g.type) group.accounts.push_back(chartLine(r));
        out.push_back(std::move(group));
    }
    return out;
}

void printChart(core::Session& s, plat::Printer& pr) {
    // The file is sorted and read before the job starts: a file that cannot
    // be rewritten starts no job.
    std::vector<ChartGroup> groups = chartGroups(sortedForListing(s));
    blankLine(pr);
    pr.fontName = "courier new";
    pr.fontSize = 10;
    blankLine(pr);
    plat::printReportLine(pr, {{1, kTitle + s.todayText()}});
    blankLine(pr);
    plat::printReportRule(pr, kRuleLength);
    blankLine(pr);
    bool first = true;
    for (const ChartGroup& g : groups) {
        // Blank lines go between groups only, so the five groups are parted by four.
        if (!first) blankLine(pr);
        first = false;
        plat::printReportLine(pr, {{1, g.heading}});
        plat::printReportLine(pr, {{1, g.underline}});
        for (const std::string& line : g.accounts) plat::printReportLine(pr, {{1, line}});
    }
    pr.endDoc();
}

std::vector<std::string> chartScreenRows(core::Session& s) {
    std::vector<std::string> rows;
    // The groups are a temporary that lives until the loop ends and is used nowhere else, so their
    // strings can be moved out instead of copied. Unlike the paper, the screen gets no blank row
    // between groups.
    for (ChartGroup& g : chartGroups(sortedForListing(s))) {
        rows.push_back(std::move(g.heading));
        rows.push_back(std::move(g.underline));
        for (std::string& line : g.accounts) rows.push_back(std::move(line));
    }
    return rows;
}

void Form67ChartOfAccounts::build() {
    caption = "G/L Chart of Accounts";
    width = 9840;
    height = 7500;

    // The session and the printer are looked up when a callback runs, not while the form is being
    // built.
    buildReportScreen(*this, {7560, 9015, 5115}, [this] { printChart(session(), program().printer()); },
                      [this] { return chartScreenRows(session()); });
    label("Label2", "   Account #", {360, 1260, 1800, 255}).fontBold = true;
    label("Label1", "   Description", {2760, 1260, 2400, 255}).fontBold = true;

    addMenu("help", "&Help").Click = [this] { openHelpPage("chartofaccounts-1026.htm"); };
}

} // namespace ledger
