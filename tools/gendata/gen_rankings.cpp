// The rankings and the no-buy report: no files of their own (they read the
// items, the customers and the customers' item histories). Their facts:
// what the no-buy report lists for March and April with no option, the
// item sales ranking over every category, a one-item money ranking and a
// category-range count ranking, each from the reports' own functions.
#include <sstream>
#include <string>
#include <vector>

#include "core/recordscan.h"
#include "core/session.h"
#include "gendata.h"
#include "masters/item_files.h"
#include "platform/printer.h"
#include "reports/customer_ranking.h"
#include "reports/item_ranking.h"
#include "reports/no_buy.h"

namespace gendata {

namespace {

// The lines of the job `print` prints.
template <class F> std::vector<std::string> printedLines(F&& print) {
    plat::Printer pr;
    std::string text;
    pr.onJob = [&text](plat::PrintJob&& j) { text = j.text(); };
    print(pr);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("<<page", 0) != 0) lines.push_back(l);
    return lines;
}

// A ranking's facts: its lines, and the first and last detail lines
// (after the six heading lines, before the closing rule).
void rankingFacts(FactList& f, const std::string& name, const std::vector<std::string>& lines) {
    f.put(name + "_LINES", static_cast<long>(lines.size()));
    const bool any = lines.size() > 7;
    f.put(name + "_FIRST", any ? lines[6] : std::string());
    f.put(name + "_LAST", any ? lines[lines.size() - 2] : std::string());
}

void rankingsFacts(const Request&, const core::Session& s, Facts& facts) {
    FactList f(facts);
    const reports::NoBuyQuery query{"MAR", "APR", {}, reports::NoBuyOption::None};
    const std::vector<reports::NonBuyer> nonBuyers = reports::noBuyCustomers(s, query);
    f.put("NOBUY_ROWS", static_cast<long>(nonBuyers.size()));
    f.put("NOBUY_RULES", static_cast<long>(nonBuyers.size() + 1));
    f.put("NOBUY_FIRST", nonBuyers.empty() ? std::string() : reports::noBuyScreenRow(nonBuyers.front()));
    f.put("NOBUY_LAST", nonBuyers.empty() ? std::string() : reports::noBuyScreenRow(nonBuyers.back()));

    // Every category a two-character text can name.
    const int from = -9, to = 99;
    f.put("ITEM_RANK_FROM", from);
    f.put("ITEM_RANK_TO", to);
    rankingFacts(f, "ITEM_RANK",
                 printedLines([&](plat::Printer& pr) { reports::printItemSalesRanking(pr, s, from, to); }));

    // The first item's money ranking; the count ranking of categories 1 to 5.
    const core::RecordImage items = masters::readItemImage(s);
    const core::ItemRecord item = items.empty() ? core::ItemRecord{} : items.get<core::ItemRecord>(1);
    f.put("CUSTOMER_RANK_ITEM", item.ItemNumber.trimmed());
    const reports::RankingReport money = reports::itemRanking(reports::RankingMeasure::Money, item);
    rankingFacts(f, "CUSTOMER_RANK_ITEM",
                 printedLines([&](plat::Printer& pr) { reports::printCustomerRanking(pr, s, money); }));
    const reports::RankingReport count = reports::categoryRanking(reports::RankingMeasure::Count, 1, 5);
    rankingFacts(f, "CUSTOMER_RANK_RANGE",
                 printedLines([&](plat::Printer& pr) { reports::printCustomerRanking(pr, s, count); }));
}

void writeNothing(const Request&, core::Session&) {}

} // namespace

Area rankingsArea() { return {"rankings", {}, &writeNothing, &rankingsFacts}; }

} // namespace gendata
