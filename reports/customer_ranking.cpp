/*
 * Ranks customers by their item sales, in money or in count, and prints the ranking. A
 * RankingReport carries the heading, the measure and a test for history records; itemRanking and
 * categoryRanking build it, and the same ranking routine then serves both. That routine walks the
 * customer names in record order, adds up the months of the records that pass the test and sorts
 * the totals downwards. A customer's number is the position of the name plus one, so the list of
 * names must keep its gaps.
 */
#include "reports/customer_ranking.h"

#include <algorithm>
#include <cmath>

#include "core/consistent_read.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "masters/item_files.h"
#include "platform/printer.h"
#include "reports/customer_sales.h"
#include "reports/printed_line.h"

namespace reports {

namespace {

// Returns a reference into the record, valid only as long as the record itself.
const core::MonthSingles& measured(const core::CustomerItemHistoryRecord& r, RankingMeasure m) {
    return m == RankingMeasure::Money ? r.SalesMoney : r.SalesCount;
}

const char* mask(RankingMeasure m) { return m == RankingMeasure::Money ? "######.00" : "######"; }

// The customers' names in record order, for the edition's customer file.
std::vector<std::string> customerNames(const core::Session& s) {
    // Open names are kept here too; leaving them out would shift the number of every customer
    // behind them.
    std::vector<std::string> names;
    forEachCustomerName(s, [&names](int, std::string_view name) { names.emplace_back(name); });
    return names;
}

std::vector<RankingEntry> rank(const core::Session& s, const RankingReport& r, const std::vector<std::string>& names) {
    std::vector<RankingEntry> entries;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An open name is passed over before its history is read, but still uses up its number.
        if (isOpenName(names[i])) continue;
        const int c = static_cast<int>(i) + 1;
        double total = 0;
        for (const core::CustomerItemHistoryRecord& h : readCustomerHistory(s, c)) {
            if (!r.counts(h)) continue;
            for (float month : measured(h, r.measure)) total += month;
        }
        // A zero total means no matching sales, or months that cancel out such as 5 and -5. A
        // negative total stays and sorts to the end.
        if (total != 0) entries.push_back({total, c});
    }
    // Being stable, the sort leaves equal totals in order of customer number.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RankingEntry& a, const RankingEntry& b) { return a.total > b.total; });
    return entries;
}

} // namespace

RankingReport itemRanking(RankingMeasure m, const core::ItemRecord& item) {
    const std::string text = m == RankingMeasure::Money ? "PRINT-OUT OF CUSTOMER ITEM DOLLAR RANKING FOR ITEM= "
                                                        : "PRINT-OUT OF CUSTOMER ITEM COUNT RANKING FOR ITEM= ";
    // The test holds its own copy of the description, so the report may outlive the item it was
    // made from.
    return {text + item.Description.str(), m,
            [description = item.Description](const core::CustomerItemHistoryRecord& h) {
                return h.Description == description;
            }};
}

double historyCategory(const core::CustomerItemHistoryRecord& r) { return core::val(r.Category.str()); }

RankingReport categoryRanking(RankingMeasure m, int from, int to) {
    const std::string text = m == RankingMeasure::Money ? "  PRINT-OUT OF CUSTOMER ITEM SALES DOLLAR RANKING FOR CATS"
                                                        : "  PRINT-OUT OF CUSTOMER ITEM COUNT RANKING FOR CATS";
    return {text + core::printedNumber(from) + "TO" + core::printedNumber(to), m,
            [from, to](const core::CustomerItemHistoryRecord& h) {
                const double k = historyCategory(h);
                // Both ends count, and only whole categories do: with 1 to 3, category 2 passes
                // and 2.5 does not. If from exceeds to, nothing passes.
                return k >= from && k <= to && k == std::floor(k);
            }};
}

static std::vector<RankingEntry> rankCustomersWalk(const core::Session& s, const RankingReport& r);

// One walk of the files, run again when a step of another program wrote
// them meanwhile (core/consistent_read.h).
std::vector<RankingEntry> rankCustomers(const core::Session& s, const RankingReport& r) {
    // Names and histories are read inside the same walk, so a repeat reads both afresh and starts
    // from empty totals.
    return core::readConsistently(s.root(), [&] { return rankCustomersWalk(s, r); });
}

static std::vector<RankingEntry> rankCustomersWalk(const core::Session& s, const RankingReport& r) {
    return rank(s, r, customerNames(s));
}

void printCustomerRanking(plat::Printer& pr, const core::Session& s, const RankingReport& r) {
    // The names are read once and serve both the ranking and the printed rows, so a number always
    // finds the name it was ranked under.
    const std::vector<std::string> names = customerNames(s);
    const std::vector<RankingEntry> entries = rank(s, r, names);

    pr.fontName = "courier new";
    pr.fontSize = 10;
    pr.text(" ").endLine();
    pr.text(r.heading).endLine();
    pr.text("                         AS OF " + s.todayShort()).endLine();
    pr.text(" ").endLine();
    pr.tab(7).text("CUST#").tab(13).text("| NAME").tab(38).text("| TOTAL      | RANK").endLine();
    pr.tab(7).text(std::string(53, '-')).endLine();
    std::string line;
    int place = 0;
    for (const RankingEntry& e : entries) {
        // Places simply count up, so two equal totals still get different ranks. Within the loop
        // this rank hides the function of the same name.
        const std::string customer = core::printedNumber(e.customer), rank = core::printedNumber(++place);
        const std::string total = core::formatNumber(e.total, mask(r.measure));
        printLine(pr, line,
                  {{7, customer},
                   {13, names[static_cast<std::size_t>(e.customer) - 1]},
                   {38, "|"},
                   {40, total},
                   {51, "|"},
                   {53, rank}});
    }
    pr.tab(7).text(std::string(53, '=')).endLine();
    // Ends the job even when no customer was ranked; the page then has the heading and the two
    // rules.
    pr.endDoc();
}

// The search and the fetch use the same image, so the number found belongs to the record returned.
// A result of 0 means no such item and gives an empty optional.
std::optional<core::ItemRecord> rankedItem(const core::Session& s, std::string_view typed) {
    const core::RecordImage items = masters::readItemImage(s);
    const int n = masters::findItemByNumber(items, typed);
    if (n == 0) return std::nullopt;
    return items.get<core::ItemRecord>(n);
}

} // namespace reports
