#include "purchasing/worksheet_page.h"

#include "core/session.h"
#include "invoicing/item_page_grid.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "purchasing/worksheet.h"

namespace purchasing {

const std::array<const char*, 12> kWorksheetOrderBoxes = {"Text14", "Text74", "Text75", "Text76", "Text77", "Text78",
                                                          "Text79", "Text80", "Text81", "Text82", "Text83", "Text84"};
const std::array<const char*, 3> kWorksheetTitles = {"Text85", "Text86", "Text87"};

namespace {
using invoicing::ItemRowBoxes;
using invoicing::kItemRows;

constexpr int kPageRows = 12;
constexpr int kItemLength = 15;
// The sold columns are the item pages' price, extension and weight columns.
constexpr const char* ItemRowBoxes::*kSold[3] = {&ItemRowBoxes::price, &ItemRowBoxes::extension,
                                                 &ItemRowBoxes::weight};
// Places of the frame's columns (twips): item, description, on hand, the
// sold columns and the order.
constexpr int kItemLeft = 855, kItemWidth = 1695, kDescriptionLeft = 2550, kOnHandLeft = 6285;
constexpr int kSoldLeft[3] = {7020, 7875, 8850};
constexpr int kSoldWidth[3] = {855, 975, 735};
constexpr int kOrderLeft = 9585, kNarrow = 735, kBoxHeight = 285;
} // namespace

void WorksheetPage::buildRows(int titleTop) {
    invoicing::buildItemRowFrame(*this, kWorksheetOrderBoxes);
    // Tab stops 0 to 23: the item and order boxes of row 1, then of row 2,
    // and so on; the other boxes follow in the order they were made.
    for (auto& c : controls) c->tabIndex += 2 * kPageRows;
    for (int p = 1; p <= kPageRows; ++p) {
        get(kItemRows[p - 1].item).tabIndex = 2 * (p - 1);
        get(kWorksheetOrderBoxes[p - 1]).tabIndex = 2 * (p - 1) + 1;
    }

    label("Label1", "Delete ", {240, titleTop - 480, 615, 240});
    label("Label2", "   Enter Item #", {kItemLeft, titleTop, kItemWidth, 240});
    label("Label3", "                           Product", {kDescriptionLeft, titleTop, 3735, 240});
    label("Label4", name() == "Form52" ? " On Hand   " : " On Hand", {kOnHandLeft, titleTop, kNarrow, 240});
    label("Label5", "   Order", {kOrderLeft, titleTop, kNarrow, 240});
    for (int i = 0; i < 3; ++i) {
        label("Label" + std::to_string(6 + i), " SOLD", {kSoldLeft[i], titleTop - 270, kSoldWidth[i], 240});
        textBox(kWorksheetTitles[i], {kSoldLeft[i], titleTop, kSoldWidth[i], kBoxHeight});
    }
    for (int i = 0; i < 2; ++i) {
        plat::Control& r = button(plat::Kind::Ribbon, "SSRibbon" + std::to_string(i + 1), "<Hit Enter> ",
                                  {i == 0 ? kItemLeft : kOrderLeft - 600, 60, i == 0 ? kItemWidth : 1335, 300});
        r.tabStop = false;
    }

    for (int p = 1; p <= kPageRows; ++p) {
        const ItemRowBoxes& r = kItemRows[p - 1];
        get(r.item).maxLength = kItemLength;
        get(r.item).KeyPress = [this, p](int& k) { itemKey(p, k); };
        get(kWorksheetOrderBoxes[p - 1]).KeyPress = [this, p](int& k) {
            if (k != plat::key::Enter) return;
            k = 0;
            orderEnter(p);
        };
        get(r.remove).Click = [this, p] { deleteRow(p); };
    }
}

void WorksheetPage::setBox(const char* name, std::string text) {
    get(name).text = std::move(text);
}

void WorksheetPage::itemKey(int pageRow, int& k) {
    if (k >= 'a' && k <= 'z') k -= 32;
    if (k != plat::key::Enter) return;
    plat::Control& box = get(kItemRows[pageRow - 1].item);
    if (box.text.empty()) {
        // Not taken: the box takes the line break and keeps the focus.
        box.SetFocus();
        return;
    }
    k = 0;
    lookUp(pageRow);
}

void WorksheetPage::lookUp(int pageRow) {
    core::Session& s = session();
    const ItemRowBoxes& b = kItemRows[pageRow - 1];
    const int month = s.clock().today().month;
    const std::optional<WorksheetItem> found = lookUpWorksheetItem(s, get(b.item).text, month);
    if (!found) return;
    for (int i = 0; i < 3; ++i) setBox(b.*kSold[i], found->sold[i]);
    if (pageRow == 1) {
        const WorksheetMonths m = worksheetMonths(month);
        for (int i = 0; i < 3; ++i) setBox(kWorksheetTitles[i], m.titles[i]);
    }
    setBox(b.description, found->description);
    setBox(b.quantity, found->onHand);
    const int r = row(pageRow);
    s.WorksheetItemNumber[r] = found->key.str();
    s.WorksheetDescription[r] = found->description;
    s.WorksheetOnHand[r] = found->onHand;
    s.WorksheetSoldMonth1[r] = get(b.*kSold[0]).text;
    s.WorksheetSoldMonth2[r] = get(b.*kSold[1]).text;
    s.WorksheetSoldMonth3[r] = get(b.*kSold[2]).text;
    get(kWorksheetOrderBoxes[pageRow - 1]).SetFocus();
}

void WorksheetPage::orderEnter(int pageRow) {
    session().WorksheetOrderQuantity[row(pageRow)] = get(kWorksheetOrderBoxes[pageRow - 1]).text;
    if (pageRow < kPageRows) get(kItemRows[pageRow].item).SetFocus();
}

void WorksheetPage::deleteRow(int pageRow) {
    const ItemRowBoxes& b = kItemRows[pageRow - 1];
    for (const char* box : {b.item, b.description, b.quantity, b.price, b.extension, b.weight,
                            kWorksheetOrderBoxes[pageRow - 1]})
        setBox(box, "");
    emptyWorksheetRow(session(), row(pageRow));
    get(b.item).SetFocus();
}

} // namespace purchasing
