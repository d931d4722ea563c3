#pragma once
// The customer rankings: every customer listed by a total taken from its
// item history, largest first, with its rank. One engine runs the four
// rankings of the ranking screen (one item or a range of categories, by
// money or by quantity); each is a report of four parameters: the
// heading's second line, the history records that count, the measure and
// its mask.
//
// A customer's total is the double-precision sum of the twelve
// single-precision months of the measure of every history record that
// counts; customers whose name begins "OPEN" are passed over (their
// history is not read); a total not exactly 0, negatives included, is
// ranked. Equal totals keep ascending customer number. The customer file
// and each history file are read once, whole, before anything prints
// (reports/customer_sales.h: a customer without a history file has no
// records, and its empty file is made).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

namespace core { class Session; }
namespace plat { class Printer; }

namespace reports {

enum class RankingMeasure { Money, Count };

struct RankingReport {
    std::string heading;  // the heading's second line, whole
    RankingMeasure measure = RankingMeasure::Money;
    std::function<bool(const core::CustomerItemHistoryRecord&)> counts;
};

struct RankingEntry {
    double total = 0;
    int customer = 0;
};

// The four reports. The one-item rankings count the records whose
// 30-character description equals the item's (its number and category
// are not looked at); the range rankings those whose category, read as a
// number and not rounded, is a whole number from `from` to `to`.
RankingReport itemRanking(RankingMeasure m, const core::ItemRecord& item);
RankingReport categoryRanking(RankingMeasure m, int from, int to);
// A history record's category read as a number ("1A" reads 1, "A1" 0).
double historyCategory(const core::CustomerItemHistoryRecord& r);

// The ranked entries, largest total first.
std::vector<RankingEntry> rankCustomers(const core::Session& s, const RankingReport& r);

// Ranks, prints the report and ends the document.
void printCustomerRanking(plat::Printer& pr, const core::Session& s, const RankingReport& r);

// The item of the exact 15-character number `typed` (letter case and
// blanks count, deleted slots not skipped); nothing when none.
std::optional<core::ItemRecord> rankedItem(const core::Session& s, std::string_view typed);

} // namespace reports
