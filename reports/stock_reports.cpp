/*
 * Picks the items of the categories in use out of the item file and turns item records into screen
 * rows or a printed report, for two reports. The row builders and the print functions take the
 * records as handed to them, so selection and order are settled in itemsByCategory alone.
 * Quantities go through quantityText and the on-hand text through onHandText, while the printed
 * sales report formats its sales figures with a mask that hides zeros. Each print function begins
 * with printTitle and closes its own job with endDoc.
 */
#include "reports/stock_reports.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "masters/item_files.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace reports {

namespace {

// Wider than either row needs: with no quantity outgrowing its mask the adjustment row fills 108
// characters and the sales row 98, and the rest is blank fill.
constexpr std::size_t kRowWidth = 160;
constexpr const char* kAdjustmentsTitle = "                     ADJUSTMENTS TO INVENTORY    ";
constexpr const char* kSalesTitle = "      PRINT-OUT OF SALES & INVENTORY IN BRAND NUMBER ORDER AS OF ";
constexpr const char* kShown = "#####";  // zero prints nothing

// What both printouts begin with: a blank line in the printer's font, the
// font, a blank line and the title with today's date.
void printTitle(plat::Printer& pr, const core::Session& s, const char* title) {
    plat::printReportLine(pr, {{1, " "}});
    pr.fontName = "courier new";
    pr.fontSize = 10;
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{1, title + s.todayText()}});
}

// A text shorter than n comes back whole and unpadded, since substr from 0 is in range even for an
// empty text. The result owns its characters, so it may outlive the text passed in.
std::string cut(std::string_view text, std::size_t n) { return std::string(text.substr(0, n)); }

} // namespace

// Works in two passes: the first notes category and record number from the raw bytes, the second
// builds full records for the chosen ones only. With categoriesInUse at 0 or below nothing passes
// the test and the list is empty.
std::vector<core::ItemRecord> itemsByCategory(const core::Session& s, int categoriesInUse) {
    const core::RecordImage items = masters::readItemImage(s);
    // The category tested in the record's bytes; one pass stands for the
    // category passes, the order kept by a stable sort.
    static const core::PackedField category = core::packedField(&core::ItemRecord::Category);
    std::vector<std::pair<int, int>> chosen;  // category, record
    // Records are numbered from 1, so the loop runs up to and including count().
    for (int n = 1; n <= items.count(); ++n) {
        const double c = core::val(core::fieldOf(items.bytes(n), category));
        // The bounds are tested before the cast, so only values that fit an int reach it. The
        // floor test turns away fractions inside the range: with 3 in use, 1.5 passes the bounds
        // and fails here.
        if (c >= 1 && c <= categoriesInUse && c == std::floor(c)) chosen.emplace_back(static_cast<int>(c), n);
    }
    // Compares the category alone and leans on stability for the rest. Records 1 to 4 of
    // categories 2, 1, 2, 1 come out as 2, 4, 1, 3; a plain sort could swap records within a
    // category.
    std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<core::ItemRecord> out;
    out.reserve(chosen.size());
    for (const auto& [c, n] : chosen) out.push_back(items.get<core::ItemRecord>(n));
    return out;
}

// The mask sets the least number of digits, not the most: under "0000" a 7 becomes 0007, and 12345
// keeps its five digits.
std::string quantityText(float v, std::string_view mask) { return core::formatNumber(v, mask); }

// On hand is stored as text, so it is formatted as text and does not pass through a float first: "
// 40" under "000000" gives 000040.
std::string onHandText(const core::ItemRecord& r, std::string_view mask) { return core::formatText(r.OnHand.str(), mask); }

// The parts are laid end to end, so a column starts where the widths before it add up to: begin at
// 18 (15 + 3), on hand at 30, receipts at 42, counted from 0. Changing one gap moves every column
// after it, and column heads have to follow.
std::string adjustmentRow(const core::ItemRecord& r) {
    return plat::screenRow({r.ItemNumber.str(), plat::blanks(3), quantityText(r.BeginInventory, "000000"), plat::blanks(6),
                            onHandText(r, "000000"), plat::blanks(6), quantityText(r.Receipts, "0000"), plat::blanks(6),
                            quantityText(r.TransfersIn, "0000"), plat::blanks(6), quantityText(r.TransfersOut, "0000"),
                            plat::blanks(5), quantityText(r.WriteOffs, "0000"), plat::blanks(6),
                            quantityText(r.SoldMonth, "0000"), plat::blanks(3), cut(r.Description.str(), 20)},
                           kRowWidth);
}

// With no items the title, heads and rule still print and the job still ends.
void printAdjustments(plat::Printer& pr, const core::Session& s, const std::vector<core::ItemRecord>& items) {
    printTitle(pr, s, kAdjustmentsTitle);
    plat::printReportLine(pr, {{1, " "}});
    // Upper half of the two-line heads. The columns repeat those of the line below, so BEGIN
    // stands over INV and the two TRANS over IN and OUT.
    plat::printReportLine(pr, {{20, "BEGIN"}, {33, "CUR."}, {46, "TRANS"}, {52, "TRANS"}});
    plat::printReportLine(pr, {{1, "  ITEM #     "},
                               {20, "INV"},
                               {33, "INV"},
                               {40, "RCPTS"},
                               {46, "IN"},
                               {52, "OUT"},
                               {58, "WOF"},
                               {63, "SALES"},
                               {70, "DESCRIPTION"}});
    // The description starts at 70 and is cut to 25 characters, so it ends at 94, within the 96 of
    // the rule.
    plat::printReportRule(pr, 96);
    for (const core::ItemRecord& r : items)
        plat::printReportLine(pr, {{1, r.ItemNumber.str()},
                                   {20, quantityText(r.BeginInventory, "000000")},
                                   {31, onHandText(r, "000000")},
                                   {40, quantityText(r.Receipts, "0000")},
                                   {46, quantityText(r.TransfersIn, "0000")},
                                   {52, quantityText(r.TransfersOut, "0000")},
                                   {58, quantityText(r.WriteOffs, "0000")},
                                   {63, quantityText(r.SoldMonth, "00000")},
                                   {70, cut(r.Description.str(), 25)}});
    pr.endDoc();
}

// The description comes last and uncut, from character 68 counted from 0, so its length moves no
// other column.
std::string salesAndInventoryRow(const core::ItemRecord& r) {
    return plat::screenRow({r.ItemNumber.str(), plat::blanks(5), quantityText(r.SoldDay, "000000"), plat::blanks(3),
                            quantityText(r.SoldWeek, "000000"), plat::blanks(3), quantityText(r.SoldMonth, "000000"),
                            plat::blanks(3), quantityText(r.SoldYear, "000000"), plat::blanks(3), onHandText(r, "00000"),
                            plat::blanks(7), r.Description.str()},
                           kRowWidth);
}

void printSalesAndInventory(plat::Printer& pr, const core::Session& s, const std::vector<core::ItemRecord>& items) {
    // The totals first: one that does not fit refuses the report before it prints.
    constexpr std::string_view notPrinted = "the report was not printed";
    // Single precision cannot hold every whole number beyond 16777216, so very large totals may be
    // rounded as they grow.
    float day = 0, week = 0, month = 0, year = 0;
    for (const core::ItemRecord& r : items) {
        day = core::addSingle(day, r.SoldDay, {"the total of the day's sales", notPrinted});
        week = core::addSingle(week, r.SoldWeek, {"the total of the week's sales", notPrinted});
        month = core::addSingle(month, r.SoldMonth, {"the total of the month's sales", notPrinted});
        year = core::addSingle(year, r.SoldYear, {"the total of the year's sales", notPrinted});
    }
    printTitle(pr, s, kSalesTitle);
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(
        pr, {{1, "ITEM#"}, {16, "| DESCRIPTION"}, {49, "|DAY"}, {56, "|WEEK"}, {63, "|MONTH"}, {70, "|YEAR"}, {77, "|ON HAND"}});
    plat::printReportRule(pr, 84);
    // The bars from 49 to 77 stand seven apart, which leaves six places for a figure between two
    // of them.
    for (const core::ItemRecord& r : items) {
        plat::printReportRow(pr,
                             {{1, r.ItemNumber.str()},
                              {16, "|"},
                              {17, r.Description.str()},
                              {49, "|"},
                              {50, core::formatNumber(r.SoldDay, kShown)},
                              {56, "|"},
                              {57, core::formatNumber(r.SoldWeek, kShown)},
                              {63, "|"},
                              {64, core::formatNumber(r.SoldMonth, kShown)},
                              {70, "|"},
                              {71, core::formatNumber(r.SoldYear, kShown)},
                              {77, "|"},
                              {78, onHandText(r, kShown)}},
                             84);
    }
    // These masks are of zeros, so a total of nothing prints as 0000 where an item's zero leaves
    // its cell blank.
    plat::printReportLine(pr, {{49, "|"},
                               {50, core::formatNumber(day, "0000")},
                               {56, "|"},
                               {57, core::formatNumber(week, "00000")},
                               {63, "|"},
                               {64, core::formatNumber(month, "00000")},
                               {70, "|"},
                               {71, core::formatNumber(year, "000000")}});
    // 34 blanks and 50 signs end at 84, the width of the rules above.
    plat::printReportLine(pr, {{1, std::string(34, ' ') + std::string(50, '=')}});
    pr.endDoc();
}

} // namespace reports
