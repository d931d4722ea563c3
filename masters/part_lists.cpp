/*
 * Selects item records by category and prints them as a report in fixed columns. printPartList
 * reads the items once, partListRecords turns the kind of list into record numbers, and
 * partListItems lays out the row of each. Record numbers count from 1 but the item vector from 0,
 * and categories are compared as numbers, not as text.
 */
#include "masters/part_lists.h"

#include "core/numbers.h"
#include "masters/inventory_centre.h"
#include "masters/item_files.h"
#include "platform/printer.h"

namespace masters {

namespace {

// A category or code taken as a number: its leading number, 0 for none.
double codeNumber(std::string_view code) { return itemNumberValue(code); }

// Keeps file order. A category without a leading number counts as 0, so code 0 picks up those
// items as well.
std::vector<int> recordsOfNumber(const std::vector<core::ItemRecord>& items, double code) {
    std::vector<int> out;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (codeNumber(items[i].Category.str()) == code) out.push_back(static_cast<int>(i) + 1);
    return out;
}

} // namespace

plat::ReportHeading partListHeading(PartList list, const std::string& date) {
    plat::ReportHeading h;
    h.blankLinesBeforeFont = 1;
    h.fontName = "courier new";
    h.fontSize = 8;
    h.blankLinesAfterFont = 1;
    h.titleColumn = 1;
    h.title = std::string(32, ' ') +
              (list == PartList::Unsorted ? "PRINT-OUT OF PARTS IN UNSORTED CATEGORY CODE ORDER AS OF "
                                          : "PRINT-OUT OF PARTS IN CATEGORY CODE ORDER AS OF ") +
              date;
    // Keep these columns in step with partListItems: each value starts to the right of its
    // heading's bar, as the cost at 55 does for the bar at 52.
    h.headings = {{1, "CAT#"},       {5, "|  ITEM #  "}, {21, "| DESCRIPTION "}, {52, "| COST"},
                  {60, "| PRICE1"},  {69, "| STOCK"},    {77, "| RERD"},         {83, "| SDY"},
                  {88, "| SWK"},     {93, "| SMO"},      {99, "| SYR"},          {105, "| REC."},
                  {111, "| WOFS"}};
    h.ruleLength = 181;
    return h;
}

std::vector<plat::ReportItem> partListItems(const core::ItemRecord& r) {
    using core::formatNumber;
    using core::formatText;
    // Cost, OnHand and Reorder are stored as text and so go through formatText; the other figures
    // are numbers.
    return {{2, r.Category.str()},
            {6, r.ItemNumber.str()},
            {22, r.Description.str()},
            {55, formatText(r.Cost.str(), "0.00")},
            {63, formatNumber(r.Price1, "0.00")},
            {73, formatText(r.OnHand.str(), "0000")},
            {79, formatText(r.Reorder.str(), "0000")},
            {85, formatNumber(r.SoldDay, "000")},
            {90, formatNumber(r.SoldWeek, "000")},
            {95, formatNumber(r.SoldMonth, "0000")},
            {100, formatNumber(r.SoldYear, "00000")},
            {107, formatNumber(r.Receipts, "0000")},
            {113, formatNumber(r.WriteOffs, "0000")}};
}

// A line starting "07" gives 7, then the text "7", then 7 again. A line with no leading number
// gives 0.
double selectedPartListCode(std::string_view codeListLine) {
    std::string plain = plainNumberText(codeNumber(codeListLine.substr(0, 2)));
    return codeNumber(std::string_view(plain).substr(0, 2));
}

std::vector<int> partListRecords(core::Session& s, PartList list, const std::vector<core::ItemRecord>& items,
                                 double selectedCode) {
    switch (list) {
    case PartList::Unsorted:
        return recordsInOrder(items.size());
    case PartList::Sorted: {
        std::vector<int> out;
        // The order is that of the code list. Items whose category is not in it are left out, and
        // two codes of equal number would list their items twice.
        for (const std::string& code : readCategoryCodes(s)) {
            std::vector<int> of = recordsOfNumber(items, codeNumber(code));
            out.insert(out.end(), of.begin(), of.end());
        }
        return out;
    }
    case PartList::Selected:
        return recordsOfNumber(items, selectedCode);
    }
    return {};
}

void printPartList(core::Session& s, plat::Printer& pr, PartList list, double selectedCode) {
    // Items and selection are read before the first print call, so a read that throws leaves no
    // half-printed report. With no records selected, the heading is still printed.
    const std::vector<core::ItemRecord> items = readAllItems(s);
    const std::vector<int> records = partListRecords(s, list, items, selectedCode);
    plat::printReportHeading(pr, partListHeading(list, s.todayText()));
    for (int n : records) plat::printReportLine(pr, partListItems(items[static_cast<std::size_t>(n - 1)]));
    pr.endDoc();
}

} // namespace masters
