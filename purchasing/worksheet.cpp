/*
 * Finds an item for a worksheet row, empties stored rows and prints the rows that are complete. A
 * look-up only returns what it found; the caller copies it into the shared arrays, from which the
 * printout later reads. Sold quantities are thus fixed at look-up time, while the titles and the
 * date are handed in when printing. Rows count from 1 in all the arrays.
 */
#include "purchasing/worksheet.h"

#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "masters/item_files.h"
#include "platform/printer.h"

namespace purchasing {

namespace {
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

using Array = std::vector<std::string> core::SharedVariables::*;
// Emptying a row runs through this list, so an array left out of it would keep its old text after
// a delete or an exit.
constexpr Array kArrays[] = {
    &core::SharedVariables::WorksheetItemNumber,   &core::SharedVariables::WorksheetDescription,
    &core::SharedVariables::WorksheetOnHand,       &core::SharedVariables::WorksheetSoldMonth1,
    &core::SharedVariables::WorksheetSoldMonth2,   &core::SharedVariables::WorksheetSoldMonth3,
    &core::SharedVariables::WorksheetOrderQuantity,
};
} // namespace

WorksheetMonths worksheetMonths(int month) {
    WorksheetMonths m;
    for (int i = 0; i < 3; ++i) {
        // The month is taken to base 0 for the remainder and back to base 1 after it: month 12
        // with i = 1 gives 12 % 12 + 1 = 1, January.
        m.months[i] = (month - 1 + i) % 12 + 1;
        m.titles[i] = std::string("Last ") + kMonthNames[m.months[i] - 1];
    }
    return m;
}

std::optional<WorksheetItem> lookUpWorksheetItem(const core::Session& s, std::string_view typed, int month) {
    // Front to back up to the first match, comparing the number's bytes.
    const core::FixedText<15> key = masters::itemKey(typed);
    core::RecordStream in(masters::itemFilePath(s), core::ItemRecord::length);
    // Holds the matching record when the loop ends, because the match is tested before another
    // record is read.
    std::string_view b;
    bool matched = false;
    while (!matched && in.next(b)) matched = b.substr(0, 15) == key.str();
    if (!matched) return std::nullopt;
    const auto r = in.decode<core::ItemRecord>(b);
    WorksheetItem found;
    // The stream's number still belongs to the matched record, as nothing was read after it.
    found.record = in.number();
    found.key = key;
    found.description = r.Description.str();
    found.onHand = r.OnHand.str();
    const WorksheetMonths m = worksheetMonths(month);
    for (int i = 0; i < 3; ++i) found.sold[i] = core::generalText(r.LastYearMonthSales[m.months[i] - 1]);
    return found;
}

void emptyWorksheetRow(core::SharedVariables& v, int r) {
    for (Array a : kArrays) (v.*a)[r].clear();
}

void emptyWorksheet(core::SharedVariables& v) {
    for (int r = 1; r <= kWorksheetRows; ++r) emptyWorksheetRow(v, r);
}

void printWorksheet(plat::Printer& pr, const core::SharedVariables& v, const std::array<std::string, 3>& titles,
                    const std::string& today) {
    pr.fontName = "courier new";
    pr.fontSize = 12;
    pr.text(" ").endLine();
    pr.fontSize = 10;
    pr.text("                                PO Worksheet for " + today).endLine();
    pr.text(" ").endLine();
    pr.tab(50).text("SOLD").tab(60).text("SOLD").tab(70).text("SOLD").endLine();
    pr.tab(1).text("ITEM #").tab(10).text("DESCRIPTION").tab(41).text("ON HAND");
    pr.tab(50).text(titles[0]).tab(60).text(titles[1]).tab(70).text(titles[2]).tab(80).text("ORDER").endLine();
    pr.text(" ").endLine();
    for (int r = 1; r <= kWorksheetRows; ++r) {
        const std::string& order = v.WorksheetOrderQuantity[r];
        const std::string& item = v.WorksheetItemNumber[r];
        // Only empty text skips a row; an order of blanks is not empty and prints.
        if (order.empty() || item.empty()) continue;
        // Five characters end in column 5, well short of the description at column 10.
        pr.tab(1).text(item.substr(0, 5));
        pr.tab(10).text(v.WorksheetDescription[r].substr(0, 30));
        pr.tab(41).text(v.WorksheetOnHand[r]);
        pr.tab(50).text(v.WorksheetSoldMonth1[r]);
        pr.tab(60).text(v.WorksheetSoldMonth2[r]);
        pr.tab(70).text(v.WorksheetSoldMonth3[r]);
        pr.tab(80).text(order).endLine();
    }
    pr.fontName = "courier new";
    pr.fontSize = 10;
    pr.text(" ").endLine();
    pr.text("                                   End Of Report ").endLine();
    // Ends the job and throws if the printer did not take it; the rows are left untouched here, so
    // the caller can print them again.
    pr.endDocChecked();
}

} // namespace purchasing
