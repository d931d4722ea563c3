/*
 * Turns the item file into a screen list, two printed lists and edited item records. listedRecords
 * fixes the order first, as record numbers; forEachListed then decodes those records again from
 * the same RecordImage and hands each to a callback that builds a line, prints a row or adds to
 * the stock value. With one image behind every pass, rows and total agree. The edit functions
 * change copies and write nothing; storing the result is left to the caller.
 */
#include "masters/item_lists.h"

#include <algorithm>

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace masters {

namespace {

} // namespace

// With 0 categories no pass is made and the list is empty, while a negative value lists
// everything; printLowStock relies on that difference.
std::vector<int> listedRecords(const core::RecordImage& items, int categories) {
    const int count = items.count();
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(count));
    core::ItemRecord r;
    // Each category read as a number once, not once a pass.
    std::vector<double> category(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n) {
        items.getInto(r, n);
        if (categories >= 0) category[static_cast<std::size_t>(n - 1)] = itemNumberValue(r.Category.str());
        else out.push_back(n);
    }
    // A category equals at most one c, so no record is listed twice and the room reserved is
    // enough. Category texts "2", "1", "2", "1.5" with `categories` 2 give the numbers 2, 1, 3:
    // record 2 in the first pass, 1 and 3 in the second, record 4 in neither.
    for (int c = 1; c <= categories; ++c)
        for (int n = 1; n <= count; ++n)
            if (category[static_cast<std::size_t>(n - 1)] == c) out.push_back(n);
    return out;
}

namespace {

// f(record, number) for each record listed, each decoded into the same record.
template <class F> void forEachListed(const core::RecordImage& items, const std::vector<int>& listed, F&& f) {
    // The callback's reference is to this one record, overwritten at the next number, so a
    // callback must copy what it keeps.
    core::ItemRecord r;
    for (int n : listed) {
        items.getInto(r, n);
        f(static_cast<const core::ItemRecord&>(r), n);
    }
}

// Cost x on hand added to a total kept in single precision; a total beyond
// a Single names the item it reached.
float addStockValue(float total, const core::ItemRecord& r, std::string_view notDone) {
    // The product is made in double precision and only the sum is a Single. Cost "2.50" with on
    // hand "4" adds 10, a negative on hand lowers the total, and a blank in either member reads as
    // 0 and adds nothing.
    return core::addSingle(total, itemNumberValue(r.Cost.str()) * itemNumberValue(r.OnHand.str()),
                           {"the total value with item", notDone, r.ItemNumber.str()});
}

std::string wholeShown(const std::string& text) { return core::formatText(text, "#####"); }

} // namespace

// --- Items list -------------------------------------------------------------

std::string itemsListLine(const core::ItemRecord& r, int n) {
    return plat::screenRow({core::formatNumber(n, "0000"), plat::blanks(3), r.ItemNumber.str(), plat::blanks(3),
                            r.Description.str(), plat::blanks(3), core::formatText(r.Cost.str(), "00000.00"),
                            plat::blanks(3), core::formatNumber(r.Price1, "00000.00"), plat::blanks(4), r.OnHand.str(),
                            plat::blanks(5), r.Category.str(), plat::blanks(5), r.Reorder.str()},
                           160);
}

ItemsListing itemsListing(const core::Session& s, int categories) {
    ItemsListing out;
    // The image stays in the result, so the record of a line can be decoded later without reading
    // the file again.
    out.items = readItemImage(s);
    const std::size_t count = static_cast<std::size_t>(out.items.count());
    out.numbers.reserve(count);
    out.lines.reserve(count);
    // One callback fills both vectors, so numbers[i] is the record of lines[i] in either order.
    forEachListed(out.items, listedRecords(out.items, categories), [&](const core::ItemRecord& r, int n) {
        out.numbers.push_back(n);
        out.lines.push_back(itemsListLine(r, n));
        out.total = addStockValue(out.total, r, "nothing was listed");
    });
    return out;
}

std::string itemsTotalText(float total) { return core::formatNumber(total, "######.00"); }

void printItemsList(core::Session& s, plat::Printer& pr, int categories) {
    const core::RecordImage items = readItemImage(s);
    const std::vector<int> listed = listedRecords(items, categories);
    // The total first: one beyond a Single refuses the printout before it starts.
    float total = 0;
    forEachListed(items, listed,
                  [&](const core::ItemRecord& r, int) { total = addStockValue(total, r, "nothing was printed"); });
    plat::ReportHeading h;
    h.blankLinesBeforeFont = 1;
    h.fontName = "courier new";
    h.fontSize = 9;
    h.blankLinesAfterFont = 1;
    h.title = "        PRINT-OUT OF ITEMS IN CATEGORY NUMBER ORDER AS OF " + s.todayText();
    h.headings = {{1, "REC #"},     {7, "|  ITEM #  "}, {25, "|    DESCRIPTION  "}, {57, "|COST"},
                  {67, "|PRICE 1"}, {77, "|ON HAND"},   {85, "|CATEGORY "},         {95, "|REORD. "}};
    h.ruleLength = 181;
    plat::printReportHeading(pr, h);
    forEachListed(items, listed, [&](const core::ItemRecord& r, int n) {
        plat::printReportRow(pr,
                             {{1, core::formatNumber(n, "0000")},
                              {8, r.ItemNumber.str()},
                              {26, r.Description.str()},
                              {58, core::formatText(r.Cost.str(), "00000.00")},
                              {68, core::formatNumber(r.Price1, "00000.00")},
                              {78, wholeShown(r.OnHand.str())},
                              {88, wholeShown(r.Category.str())},
                              {96, wholeShown(r.Reorder.str())}},
                             169);
    });
    plat::printReportLine(pr, {{0, " "}});
    plat::printReportLine(pr, {{43, "Total Value= " + itemsTotalText(total)}});
    pr.endDoc();
}

ItemsListSave itemsListEdited(const core::ItemRecord& r, const ItemsListEdit& e) {
    ItemsListSave out{r, std::nullopt};
    struct Member {
        const std::string& typed;
        const char* caption;
        std::size_t width;
        std::string* stored;
    };
    // The fitted texts are held here and reach the record only after all four have passed, so a
    // misfit in the last leaves the first three unapplied.
    std::string cost, onHand, category, reorder;
    const Member members[] = {
        {e.cost, "Cost", decltype(r.Cost)::width, &cost},
        {e.onHand, "Stock", decltype(r.OnHand)::width, &onHand},
        {e.category, "Category", decltype(r.Category)::width, &category},
        {e.reorder, "Reorder", decltype(r.Reorder)::width, &reorder},
    };
    for (const Member& m : members) {
        // What was typed is reduced to its leading number before the fit is tested: "12 lbs"
        // becomes "12" and an empty box "0". "1234567" as stock keeps seven characters, is too
        // wide for six, and comes back as the misfit "Stock", 6.
        std::optional<std::string> fitted = fittedNumberText(plainNumberText(itemNumberValue(m.typed)), m.width);
        if (!fitted) {
            out.misfit = ItemMisfit{m.caption, m.width};
            return out;
        }
        *m.stored = *fitted;
    }
    out.record.Description = e.description;
    out.record.Cost = cost;
    out.record.Price1 = core::toSingle(itemNumberValue(e.price1));
    out.record.OnHand = onHand;
    out.record.Category = category;
    out.record.Reorder = reorder;
    return out;
}

// --- Item search --------------------------------------------------------------

ItemSearchBoxes itemSearchBoxes(const core::ItemRecord& r) {
    return {r.Description.str(), r.Category.str(), r.Cost.str(),  r.SKU.str(),
            r.OnHand.str(),      r.Reorder.str(),  core::generalText(r.Price1)};
}

core::ItemRecord itemSearchEdited(const core::ItemRecord& r, const ItemSearchBoxes& b) {
    core::ItemRecord out = r;
    // The texts go in as typed, not reduced to the plain form as in itemsListEdited; price 1 alone
    // is converted.
    out.Description = b.description;
    out.Category = b.category;
    out.Cost = b.cost;
    out.SKU = b.sku;
    out.OnHand = b.onHand;
    out.Reorder = b.reorder;
    out.Price1 = core::toSingle(itemNumberValue(b.price1));
    return out;
}

// --- Low stock ---------------------------------------------------------------

bool isLowStock(const core::ItemRecord& r) {
    // Compared as numbers, since as text "9" would sort above "10". Stock equal to the reorder
    // level is not low, and blanks in both read as 0 and 0, so an emptied slot stays off the list.
    return itemNumberValue(r.OnHand.str()) < itemNumberValue(r.Reorder.str());
}

void printLowStock(core::Session& s, plat::Printer& pr, int categories) {
    const core::RecordImage items = readItemImage(s);
    // A negative count would mean record order to listedRecords; raised to 0 it lists nothing, and
    // only the heading and the closing rule are printed.
    const std::vector<int> listed = listedRecords(items, std::max(categories, 0));
    plat::ReportHeading h;
    h.fontName = "courier new";
    h.fontSize = 10;
    h.blankLinesAfterFont = 2;
    h.title = "          PRINT-OUT OF LOW STOCK IN CATEGORY NUMBER ORDER AS OF " + s.todayText();
    h.headings = {{1, "CAT"}, {4, "|         DESCRIPTION  "}, {40, "|    ITEM #  "}, {65, "|ON HAND"}, {74, "|REORDER "}};
    h.ruleLength = 81;
    plat::printReportHeading(pr, h);
    forEachListed(items, listed, [&](const core::ItemRecord& r, int) {
        if (!isLowStock(r)) return;
        plat::printReportRow(pr,
                             {{1, r.Category.str()},
                              {4, "|"},
                              {5, r.Description.str()},
                              {40, "|"},
                              {41, r.ItemNumber.str()},
                              {65, "|"},
                              {66, wholeShown(r.OnHand.str())},
                              {74, "|"},
                              {75, wholeShown(r.Reorder.str())}},
                             81);
    });
    plat::printReportLine(pr, {{1, std::string(81, '=')}});
    pr.endDoc();
}

} // namespace masters
