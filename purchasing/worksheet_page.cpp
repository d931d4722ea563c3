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
constexpr const char* ItemRowBoxes::*kSoldBoxes[3] = {&ItemRowBoxes::price, &ItemRowBoxes::extension,
                                                      &ItemRowBoxes::weight};
// The worksheet's columns (twips): left and width of the Delete box, item,
// description, on hand, the three sold months and the order; rows 480 apart.
struct Column {
    int left, width;
};
constexpr Column kDelete{240, 255}, kItem{720, 1455}, kDescription{2280, 3135}, kOnHand{5520, 735}, kOrder{9720, 735};
constexpr Column kSold[3] = {{6360, 855}, {7320, 855}, {8280, 855}};
constexpr int kRowStep = 480, kBoxHeight = 285, kLabelHeight = 240;
} // namespace

void WorksheetPage::buildRows(int titleTop, int firstRowTop) {
    invoicing::buildItemRowFrame(*this, kWorksheetOrderBoxes);
    // Each row's boxes at the worksheet's columns.
    for (int p = 1; p <= kPageRows; ++p) {
        const ItemRowBoxes& r = kItemRows[p - 1];
        const int top = firstRowTop + (p - 1) * kRowStep;
        const auto place = [&](const char* box, Column c) { get(box).rect = {c.left, top, c.width, kBoxHeight}; };
        place(r.remove, kDelete);
        place(r.item, kItem);
        place(r.description, kDescription);
        place(r.quantity, kOnHand);
        for (int i = 0; i < 3; ++i) place(r.*kSoldBoxes[i], kSold[i]);
        place(kWorksheetOrderBoxes[p - 1], kOrder);
    }
    // Tab stops 0 to 23: the item and order boxes of row 1, then of row 2,
    // and so on; the other boxes follow in the order they were made.
    for (auto& c : controls) c->tabIndex += 2 * kPageRows;
    for (int p = 1; p <= kPageRows; ++p) {
        get(kItemRows[p - 1].item).tabIndex = 2 * (p - 1);
        get(kWorksheetOrderBoxes[p - 1]).tabIndex = 2 * (p - 1) + 1;
    }

    // The headings level with the month titles, " SOLD" a line above each
    // title, "Delete " at the top left.
    label("Label1", "Delete ", {kDelete.left, titleTop - 2 * kLabelHeight, 615, kLabelHeight});
    label("Label2", "   Enter Item #", {kItem.left, titleTop, kItem.width, kLabelHeight});
    label("Label3", "                           Product", {kDescription.left, titleTop, kDescription.width, kLabelHeight});
    label("Label4", name() == "Form52" ? " On Hand   " : " On Hand", {kOnHand.left, titleTop, kOnHand.width, kLabelHeight});
    label("Label5", "   Order", {kOrder.left, titleTop, kOrder.width, kLabelHeight});
    for (int i = 0; i < 3; ++i) {
        label("Label" + std::to_string(6 + i), " SOLD", {kSold[i].left, titleTop - kLabelHeight, kSold[i].width, kLabelHeight});
        textBox(kWorksheetTitles[i], {kSold[i].left, titleTop, kSold[i].width, kBoxHeight});
    }
    // "<Hit Enter> " at the top over the item column and over the order
    // column (its caption wider than the column, it ends at the column's
    // right edge).
    const plat::Rect ribbons[2] = {{kItem.left, 60, kItem.width, 300},
                                   {kOrder.left + kOrder.width - 1335, 60, 1335, 300}};
    for (int i = 0; i < 2; ++i) {
        plat::Control& r = button(plat::Kind::Ribbon, "SSRibbon" + std::to_string(i + 1), "<Hit Enter> ", ribbons[i]);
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
    for (int i = 0; i < 3; ++i) setBox(b.*kSoldBoxes[i], found->sold[i]);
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
    s.WorksheetSoldMonth1[r] = get(b.*kSoldBoxes[0]).text;
    s.WorksheetSoldMonth2[r] = get(b.*kSoldBoxes[1]).text;
    s.WorksheetSoldMonth3[r] = get(b.*kSoldBoxes[2]).text;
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
