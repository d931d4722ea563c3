// Items: "Item.dat" with varied item numbers, descriptions, categories 1 to
// k, costs, stock on hand, reorder levels, weights, nine prices and sales
// counters; about one record in two hundred a free slot, of the item
// screen's kind or the inventory centre's. "Item.Txt" lists the codes 1 to
// k, and "SYSRUN.DAT" says k categories are in use. Without items the
// area writes nothing.
#include <cmath>

#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/records.h"
#include "core/seqfile.h"
#include "core/session.h"
#include "core/settings.h"
#include "gendata.h"
#include "masters/inventory_centre.h"
#include "masters/item_files.h"
#include "masters/item_lists.h"
#include "masters/part_lists.h"
#include "platform/report_layout.h"

namespace gendata {

namespace {

constexpr const char* kPrefixes[] = {"HW", "PL", "EL", "TL", "PT", "GD", "FT", "BL", "SC", "WR", "VL", "PP"};
constexpr const char* kKinds[] = {"HAMMER",  "WRENCH",  "SCREWDRIVER", "PLIERS", "SAW",     "DRILL BIT", "BOLT",
                                  "NUT",     "WASHER",  "HINGE",       "BRACKET", "VALVE",  "ELBOW",     "COUPLING",
                                  "PIPE",    "WIRE",    "SWITCH",      "OUTLET",  "FUSE",   "BULB",      "TAPE",
                                  "GLUE",    "PAINT",   "BRUSH",       "ROLLER",  "LADDER", "SHOVEL",    "RAKE",
                                  "HOSE",    "NOZZLE",  "FILTER",      "GASKET",  "CLAMP",  "ANCHOR",    "CHAIN"};
constexpr const char* kQualities[] = {"STEEL", "BRASS", "COPPER", "PVC", "HEAVY DUTY", "GALV", "NYLON", "OAK", ""};
constexpr const char* kSizes[] = {"1/4 IN", "3/8 IN", "1/2 IN", "3/4 IN", "1 IN", "2 IN", "6 FT", "12 FT", "SMALL",
                                  "LARGE",  "10 PK",  "25 PK",  "#8",     "#10",  ""};

core::ItemRecord makeItem(const Request& req, int n) {
    const int categories = static_cast<int>(req.value("categories"));
    Rng g = recordRng(req.seed, "item", static_cast<std::uint64_t>(n));
    const bool open = g.oneIn(200);
    core::ItemRecord r{};
    // Item numbers carry the record number, so no two are alike.
    switch (g.below(3)) {
    case 0: r.ItemNumber = std::string(g.pick(kPrefixes)) + "-" + std::to_string(10000 + n); break;
    case 1: r.ItemNumber = std::to_string(100000 + n * 7); break;
    default: r.ItemNumber = std::to_string(n) + "-" + static_cast<char>('A' + g.below(26)); break;
    }
    std::string description = g.pick(kKinds);
    if (std::string q = g.pick(kQualities); !q.empty()) description = q + " " + description;
    if (std::string z = g.pick(kSizes); !z.empty()) description += " " + z;
    r.Description = description;
    r.Category = std::to_string(g.between(1, categories < 1 ? 1 : categories));
    const long cost = g.between(25, 25000);
    r.Cost = moneyText(cost);
    if (g.oneIn(3)) r.SKU = "SK" + g.digits(8);
    const int reorder = g.between(0, 40);
    r.OnHand = masters::plainNumberText(g.oneIn(40) ? -g.between(1, 5) : g.between(0, 400));
    if (reorder > 0) r.Reorder = masters::plainNumberText(reorder);
    if (!g.oneIn(5)) r.Weight = masters::plainNumberText(g.between(1, 500) / 10.0);
    // Price 1 is the list price, each level after it a little less.
    long price = cost * g.between(120, 220) / 100;
    for (int level = 1; level <= 9; ++level) {
        r.price(level) = static_cast<float>(price) / 100.0f;
        price = price * 97 / 100;
    }
    r.BeginInventory = static_cast<float>(g.between(0, 300));
    r.Receipts = static_cast<float>(g.between(0, 500));
    r.WriteOffs = static_cast<float>(g.between(0, 4));
    r.TransfersIn = static_cast<float>(g.between(0, 10));
    r.TransfersOut = static_cast<float>(g.between(0, 10));
    for (float& m : r.MonthSales) m = static_cast<float>(g.between(0, 60));
    for (float& m : r.LastYearMonthSales) m = static_cast<float>(g.between(0, 60));
    r.SoldMonth = r.MonthSales[11];
    r.SoldWeek = static_cast<float>(g.between(0, static_cast<int>(r.SoldMonth)));
    r.SoldDay = static_cast<float>(g.between(0, static_cast<int>(r.SoldWeek)));
    for (float m : r.MonthSales) r.SoldYear += m;
    if (!open) return r;
    return g.oneIn(2) ? masters::itemScreenOpenSlot() : masters::inventoryCentreOpenSlot(r);
}

void writeItems(const Request& req, core::Session& s) {
    const int items = static_cast<int>(req.value("items"));
    const long categories = req.value("categories");
    if (items == 0) return;  // the folder keeps the installation's settings
    core::Bytes file;
    file.reserve(static_cast<std::size_t>(items) * core::ItemRecord::length);
    for (int n = 1; n <= items; ++n) file += core::encodeRecord(makeItem(req, n));
    writeNewFile(masters::itemFilePath(s), file);

    core::SeqWriter codes;
    for (long c = 1; c <= categories; ++c) codes.text(std::to_string(c));
    writeNewFile(masters::categoryCodeListPath(s), codes.bytes());
    core::RunOptions o = core::readRunOptionsFile(s);
    o.CategoriesInUse = static_cast<int16_t>(categories);
    core::writeRunOptions(s, o);
}

// --- Facts ------------------------------------------------------------------
// Which records each item screen shows, in which order and how many, worked
// out here from the records as stored; the text of a row is the area's own
// row function's (masters/item_lists.h, inventory_centre.h, part_lists.h).

// The number a category text reads as.
int categoryValue(const core::ItemRecord& r) { return static_cast<int>(masters::itemNumberValue(r.Category.str())); }

void itemsFacts(const Request& req, const core::Session& s, Facts& facts) {
    const std::vector<core::ItemRecord> items = core::readAllRecords<core::ItemRecord>(masters::itemFilePath(s));
    const int categories = static_cast<int>(req.value("categories"));
    auto item = [&items](int n) -> const core::ItemRecord& { return items[static_cast<std::size_t>(n - 1)]; };
    FactList f(facts);
    std::vector<int> all, inUse;
    for (int n = 1; n <= static_cast<int>(items.size()); ++n) {
        all.push_back(n);
        if (!masters::isOpenItemSlot(item(n))) inUse.push_back(n);
    }
    f.put("ITEMS", static_cast<long>(items.size()));

    // Look-ups of the last item in use (the whole file walked before it).
    const int last = inUse.empty() ? 0 : inUse.back();
    f.put("ITEM_LOOKUP_NUMBER", last ? item(last).ItemNumber.trimmed() : std::string());
    f.put("ITEM_LOOKUP_RECORD", last);
    f.put("ITEM_LOOKUP_DESCRIPTION", last ? item(last).Description.str() : std::string());
    // The first item in use, which a look-up finds at once (the purchase
    // worksheet's rows of its printout).
    const int first = inUse.empty() ? 0 : inUse.front();
    f.put("ITEM_FIRST_NUMBER", first ? item(first).ItemNumber.trimmed() : std::string());
    f.put("ITEM_FIRST_DESCRIPTION", first ? item(first).Description.str() : std::string());

    // The items list in record order: on the screen, and printed (a rule
    // under the headings and under each row).
    f.ends("ITEM_LIST", all, [&](int n) { return masters::itemsListLine(item(n), n); });
    f.put("ITEM_PRINT_RULES", static_cast<long>(items.size()) + 1);
    f.ends("ITEM_PRINT_KEY", all, [&](int n) { return core::padCut(fourDigits(n), 7) + item(n).ItemNumber.str(); });

    // Category passes 1 to k, record order within each.
    auto byCategory = [&](auto&& keep) {
        std::vector<int> out;
        for (int c = 1; c <= categories; ++c)
            for (int n : all)
                if (categoryValue(item(n)) == c && keep(item(n))) out.push_back(n);
        return out;
    };
    // Low stock: one row each and the headings, every one with a "|".
    const std::vector<int> low = byCategory([](const core::ItemRecord& r) { return masters::isLowStock(r); });
    f.put("LOW_STOCK_BARS", static_cast<long>(low.size()) + 1);
    f.ends("LOW_STOCK_KEY", low, [&](int n) { return "|" + core::padCut(item(n).ItemNumber.str(), 24) + "|"; });
    f.ends("LOW_STOCK", low, [&](int n) {
        const core::ItemRecord& r = item(n);
        return atColumns({{1, r.Category.str()}, {4, "|" + r.Description.str()}, {40, "|" + r.ItemNumber.str()},
                          {65, "|" + r.OnHand.str()}, {74, "|" + r.Reorder.str()}});
    });
    // The regular price list: every record of the categories.
    const std::vector<int> priced = byCategory([](const core::ItemRecord&) { return true; });
    f.put("PRICE_LIST_BARS", static_cast<long>(priced.size()) + 1);
    f.ends("PRICE_LIST", priced, [&](int n) {
        const core::ItemRecord& r = item(n);
        return atColumns({{6, "|"}, {7, r.Description.str().substr(0, 14)}, {22, "|"}, {23, r.ItemNumber.str()},
                          {38, "|"}, {40, core::formatNumber(r.Price1, "#####.00")}, {61, "|"},
                          {63, core::printedNumber(n)}});
    });

    // The inventory centre: every record in record order, the codes; the
    // part list of one code (the fourth, or the last when fewer).
    f.ends("CENTRE", all, [&](int n) { return masters::centreLine(item(n), n); });
    f.put("CODES", categories);
    const int code = categories < 4 ? categories : 4;
    f.put("PART_CODE_ROW", code > 0 ? code - 1 : 0);
    std::vector<int> ofCode;
    for (int n : all)
        if (categoryValue(item(n)) == code) ofCode.push_back(n);
    f.put("PART_ROWS", static_cast<long>(ofCode.size()));
    f.put("PART_PREFIX", " " + core::padCut(std::to_string(code), 2) + "  ");
    f.ends("PART", ofCode, [&](int n) {
        std::vector<std::pair<int, std::string>> columns;
        for (const plat::ReportItem& i : masters::partListItems(item(n))) columns.emplace_back(i.column, i.text);
        return atColumns(columns);
    });
}

} // namespace

core::ItemRecord generatedItem(const Request& r, int n) { return makeItem(r, n); }

std::string moneyText(long cents) { return masters::plainNumberText(static_cast<double>(cents) / 100.0); }

Area itemsArea() {
    return {"items",
            {{"items", "items in Item.dat", 0, 32767}, {"categories", "category codes in Item.Txt (1 to k)", 9, 99}},
            &writeItems,
            &itemsFacts};
}

} // namespace gendata
