/*
 * Ranks the items of a category range by the year's sales money and prints the list. rankItems
 * walks the item image and hands back record numbers with their money; printItemSalesRanking then
 * fetches the descriptions and item numbers from the same image by those record numbers. The
 * ranking is finished before the first line is printed, so a sum beyond a Single stops the job
 * with nothing printed.
 */
#include "reports/item_ranking.h"

#include <algorithm>
#include <string>

#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "masters/item_files.h"
#include "platform/printer.h"
#include "reports/printed_line.h"

namespace reports {

namespace {
bool beginsOpen(std::string_view text) { return text.substr(0, 4) == "OPEN"; }
constexpr std::string_view kNotPrinted = "the ranking was not printed";
} // namespace

// A month's product is taken in Double and narrowed to a Single before it is added, so the total
// carries the months' rounding; multiplying the year's quantity by the price could differ in the
// last digits.
float itemSalesMoney(const core::ItemRecord& r) {
    const std::string_view item = r.ItemNumber.str();
    const core::NamedResult product{"a month's sales money of item", kNotPrinted, item};
    const core::NamedResult sum{"the year's sales money of item", kNotPrinted, item};
    float money = 0;
    for (float quantity : r.MonthSales)
        money = core::addSingle(money, core::checkedSingle(static_cast<double>(r.Price1) * quantity, product), sum);
    return money;
}

std::vector<RankedItem> rankItems(const core::RecordImage& items, int from, int to) {
    struct Collected {
        int category;
        RankedItem item;
    };
    std::vector<Collected> taken;
    core::ItemRecord r;
    for (int n = 1; n <= items.count(); ++n) {
        items.getInto(r, n);
        const double c = core::val(r.Category.str());
        // The range is tested first, so the cast to int cannot overflow; a fractional category
        // such as 12.5 equals no whole number and is passed over.
        if (c < from || c > to || c != static_cast<int>(c)) continue;
        if (beginsOpen(r.Description.str()) || beginsOpen(r.ItemNumber.str())) continue;
        const float money = itemSalesMoney(r);
        // Negative money stays and ranks below the positive sums; months that cancel to 0 drop the
        // item like one with no sales.
        if (money == 0) continue;
        taken.push_back({static_cast<int>(c), {n, money}});
    }
    // Category by category, then by money: equal money keeps that order.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const Collected& a, const Collected& b) { return a.category < b.category; });
    // At 100.00 each, record 9 of category 2 comes ahead of record 4 of category 5, because a
    // stable sort leaves equals as the category sort put them.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const Collected& a, const Collected& b) { return a.item.money > b.item.money; });
    std::vector<RankedItem> out;
    out.reserve(taken.size());
    for (const Collected& t : taken) out.push_back(t.item);
    return out;
}

void printItemSalesRanking(plat::Printer& pr, const core::Session& s, int from, int to) {
    const core::RecordImage items = masters::readItemImage(s);
    const std::vector<RankedItem> ranked = rankItems(items, from, to);

    pr.text(" ").endLine();
    pr.fontName = "courier new";
    pr.fontSize = 10;
    pr.text(" ").endLine();
    pr.text("  PRINT-OUT OF ITEM SALES DOLLAR RANKING FOR CATS" + core::printedNumber(from) + "TO" +
            core::printedNumber(to) + "AS OF " + s.todayShort())
        .endLine();
    pr.text(" ").endLine();
    pr.tab(7).text("REC #").tab(12).text("| RANK").tab(19).text("| DESCRIPTION").tab(40).text("ITEM #");
    pr.tab(54).text("| TOTAL").endLine();
    pr.tab(7).text(std::string(59, '-')).endLine();
    static const core::PackedField description = core::packedField(&core::ItemRecord::Description);
    static const core::PackedField number = core::packedField(&core::ItemRecord::ItemNumber);
    std::string line;
    int rank = 0;
    for (const RankedItem& it : ranked) {
        const std::string_view b = items.bytes(it.record);
        // Items with equal money still take successive ranks.
        const std::string record = core::printedNumber(it.record), place = core::printedNumber(++rank);
        const std::string money = core::formatNumber(it.money, "######.00");
        printLine(pr, line,
                  {{7, record},
                   {13, place},
                   {21, core::fieldOf(b, description).substr(0, 15)},
                   {38, core::fieldOf(b, number).substr(0, 15)},
                   {54, "|"},
                   {56, money}});
    }
    pr.tab(7).text(std::string(59, '=')).endLine();
    pr.endDoc();
}

} // namespace reports
