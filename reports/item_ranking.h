#pragma once
// The item sales ranking: the items of a range of categories ranked by
// their sales money of this year, worked out from the item file alone.
#include <vector>

namespace core {
class RecordImage;
class Session;
struct ItemRecord;
} // namespace core
namespace plat { class Printer; }

namespace reports {

// Price1 times each of this year's twelve quantities, each product a
// Single, added January to December in single precision.
float itemSalesMoney(const core::ItemRecord& r);

struct RankedItem {
    int record = 0;
    float money = 0;
};

// The records of categories `from` to `to` (the two-character category
// read as a number, equal to the whole category), whose description and
// item number do not begin "OPEN" and whose money is not exactly 0, most
// money first; equal money keeps the collecting order: lower category
// first, then record order.
std::vector<RankedItem> rankItems(const core::RecordImage& items, int from, int to);

// The printed ranking: its heading (the range and today's short date), a
// line for each ranked item and the closing rule; ends the document. The
// item file is read once, whole, before anything is printed (a missing
// file ranks nothing).
void printItemSalesRanking(plat::Printer& pr, const core::Session& s, int from, int to);

} // namespace reports
