/*
 * Runs one window over the item file: a list of category codes, a list of items, and a row of
 * boxes that edits one record. Rows go into the item list through rows_, which remembers the
 * record number behind each row, so a click finds its record without reading the text of the line.
 * A pick or Add puts the record number in Text16, and Save and Delete act on that number. The
 * session's NewEntryFlag tells Save whether the row is a new record. After a save or delete both
 * lists are read again from the files.
 */
#include "masters/form60_inventory_centre.h"

#include "core/recordscan.h"
#include "core/session.h"
#include "masters/item_files.h"
#include "platform/program.h"

namespace masters {

namespace {

// Where the item list and the edit row stand, in twips.
constexpr int kLeft = 120;
constexpr int kListTop = 3300, kListHeight = 4000;
// Each position follows from the one above, so moving the list moves the edit row too: 3300 + 4000
// + 120 puts the labels at 7420, and 260 more puts the boxes at 7680.
constexpr int kEditLabelTop = kListTop + kListHeight + 120;
constexpr int kEditTop = kEditLabelTop + 260;
constexpr int kBoxHeight = 315;
// A character of the item list's 8-point fixed-pitch font, and the list's
// inner margin: the boxes and headings stand under their columns.
constexpr int kCharWidth = 105, kListInset = 60;

// Turns a character position, counted from 0, into twips. Column 6 gives 120 + 60 + 6 * 105 = 810.
int columnLeft(int column) { return kLeft + kListInset + column * kCharWidth; }

// The headings over the item list, at the columns of the line's pieces.
struct Heading {
    const char* name;
    const char* caption;
    int column;
};
// These columns are the same as those in editBoxes() and must match the layout that centreLine()
// gives a row; a column moved in one place has to move in all three.
constexpr Heading kHeadings[] = {
    {"lblRec", "Rec #", 0},         {"lblCat", "Cat. #", 6},       {"lblItem", "Item#", 11},
    {"lblDesc", "Description", 29}, {"lblCost", "Cost", 57},       {"lblPrice", "Price 1", 66},
    {"lblStock", "Stock", 76},      {"lblReorder", "Reorder", 83}, {"lblDay", "Sold Dy", 89},
    {"lblWeek", "Sld Wk", 95},      {"lblMonth", "Sld Mth", 102},  {"lblYear", "Sld Yr", 109},
    {"lblRects", "Rects.", 116},    {"lblIn", "Trs. In", 123},     {"lblOut", "Trs. Out", 129},
    {"lblWrite", "Write Offs", 135},
};

constexpr int kRibbonFont = 10, kRibbonHoverFont = 12;
// The columns of buttons beside the code list.
constexpr int kPrintLeft = 2000, kRibbonLeft = 5500, kActionLeft = 9300;

} // namespace

// This one table drives the edit row: building, emptying, filling after a pick and reading back
// for a save all loop over it. A box added here takes part in each of those steps, provided
// boxText() knows its field. Text16 is not in the table and is handled separately.
const std::vector<Form60InventoryCentre::EditBox>& Form60InventoryCentre::editBoxes() {
    using B = CentreBox;
    static const std::vector<EditBox> boxes{
        {"Text2", "Rec #", B::Rec, 0, 5},
        {"Text4", "Cat. #", B::Category, 6, 4},
        {"Text3", "Item#", B::ItemNumber, 11, 17},
        {"Text6", "Description", B::Description, 29, 27},
        {"Text5", "Cost", B::Cost, 57, 8},
        {"Text10", "Price 1", B::Price1, 66, 9},
        {"Text7", "Stock", B::OnHand, 76, 6},
        {"Text8", "Reorder", B::Reorder, 83, 5},
        {"Text9", "Sld Dy", B::SoldDay, 89, 5},
        {"Text11", " Sld Wk", B::SoldWeek, 95, 6},
        {"Text12", "Sld Mth", B::SoldMonth, 102, 6},
        {"Text14", "Sld Yr", B::SoldYear, 109, 6},
        {"Text13", "Rects.", B::Receipts, 116, 6},
        {"Text15", "Trs. In", B::TransfersIn, 123, 5},
        {"Text24", "Trs. Ot", B::TransfersOut, 129, 5},
        {"Text23", "Write Off", B::WriteOffs, 135, 5},
    };
    return boxes;
}

// --- Design ----------------------------------------------------------------

void Form60InventoryCentre::build() {
    caption = "StockBench";
    width = 15600;
    // Comes to 7680 + 315 + 1500 = 9495 twips, which leaves room below the edit row for the line
    // with the working record.
    height = kEditTop + kBoxHeight + 1500;
    buildLists();
    buildEditRow();
    buildActions();
    buildMenus();
}

void Form60InventoryCentre::buildLists() {
    label("Label7", "Reports by Selected Category Code", {kLeft, 120, 3500, 255}).fontBold = true;
    label("Label10", "(Choose Cat. #)", {kLeft, 380, 1800, 255});
    plat::Control& codes = listBox("List2", {kLeft, 660, 1500, 2400});
    codes.monospace = false;
    codes.fontName = "MS Sans Serif";
    codes.tooltip = "Click to Select";
    codes.MouseDown = [this] { listCategory(); };

    for (const Heading& h : kHeadings) {
        plat::Control& l = label(h.name, h.caption, {columnLeft(h.column), kListTop - 260, 1000, 255});
        l.fontBold = true;
        l.fontSize = 7;
    }
    plat::Control& items = listBox("List1", {kLeft, kListTop, 15240, kListHeight});
    items.fontName = "Courier New";
    items.fontSize = 8;
    items.tooltip = "Click to change";
    items.Click = [this] { pick(); };
}

void Form60InventoryCentre::buildEditRow() {
    for (const EditBox& b : editBoxes()) {
        // The box starts 30 twips before its column and is 30 wider than its characters. Stock, at
        // column 76 with 6 characters, starts at 8130 and is 660 wide, so it ends at 8790, short
        // of the Reorder box at 8865.
        const int left = columnLeft(b.column) - 30;
        const int w = b.chars * kCharWidth + 30;
        // The label is at least 900 twips wide, since a caption may need more room than a narrow
        // box gives. Its name is built from the box name, as in lblText2, which keeps it apart
        // from the list headings such as lblRec.
        plat::Control& l = label(std::string("lbl") + b.box, b.label, {left, kEditLabelTop, std::max(w, 900), 255});
        l.fontSize = 7;
        plat::Control& box = textBox(b.box, {left, kEditTop, w, kBoxHeight});
        box.monospace = true;
        box.fontName = "Courier New";
        box.fontSize = 8;
    }
    const int top = kEditTop + kBoxHeight + 300;
    label("Label16", "Working on Rec #", {kLeft, top + 30, 1800, 255}).fontBold = true;
    plat::Control& working = textBox("Text16", {kLeft + 1800, top, 1100, kBoxHeight});
    // Only a pick or Add names the working record.
    working.locked = true;
    working.tabStop = false;
    working.monospace = true;
    working.fontName = "Courier New";
}

void Form60InventoryCentre::buildActions() {
    using plat::Kind;
    // Print buttons: bold under the pointer.
    label("Label11", "Print Reports Selection", {kPrintLeft, 380, 3200, 255}).fontBold = true;
    struct PrintButton {
        const char* name;
        const char* caption;
        PartList list;
    } prints[] = {
        {"PrintAll", "....Print Total Unsorted List", PartList::Unsorted},
        {"PrintAllSorted", "....Print Total Sorted List", PartList::Sorted},
        {"PrintSelected", "....Print Selected List", PartList::Selected},
    };
    int y = 660;
    for (const PrintButton& p : prints) {
        plat::Control& b = button(Kind::Button3D, p.name, p.caption, {kPrintLeft, y, 3200, 450});
        // Copied out because p refers to a local array that is gone by the time the button is
        // pressed.
        PartList list = p.list;
        b.MouseDown = [this, list] { print(list); };
        b.MouseEnter = [&b] { b.fontBold = true; };
        b.MouseExit = [&b] { b.fontBold = false; };
        // A step of 540 leaves 90 twips between buttons 450 high, at 660, 1200 and 1740, level
        // with the ribbons beside them.
        y += 540;
    }

    // Ribbons: a larger caption under the pointer.
    auto ribbon = [this](const char* name, const char* caption, const char* tip, int top, std::function<void()> click) {
        // The hover handlers keep a reference to this control, not a copy, so it must stay where
        // button() created it.
        plat::Control& r = button(Kind::Ribbon, name, caption, {kRibbonLeft, top, 3400, 450});
        r.tooltip = tip;
        r.fontSize = kRibbonFont;
        r.Click = std::move(click);
        r.MouseEnter = [&r] { r.fontSize = kRibbonHoverFont; };
        r.MouseExit = [&r] { r.fontSize = kRibbonFont; };
    };
    ribbon("RefreshRibbon", "Refresh Unsorted Screen", "Click to Refresh", 660, [this] { refresh(); });
    ribbon("SortMasterList", "Screen Sort By Category", "Click to Sort", 1200, [this] { groupByCategory(); });
    // Made with index 1 and hidden; Load() fetches it by the same name and index to show it.
    plat::Control& warning =
        button(Kind::Ribbon, "ribTravelVia", "Don't use commas or quotes on input", {kRibbonLeft, 1740, 3400, 450}, 1);
    warning.visible = false;
    warning.tabStop = false;
    warning.fontBold = true;

    // Picture buttons.
    struct Action {
        const char* name;
        const char* caption;
        const char* picture;
        const char* tip;
        plat::Rect r;
        // The step is a pointer to a member function, so one loop can wire each button to its own
        // method.
        void (Form60InventoryCentre::*step)();
    } actions[] = {
        {"AddEntry", "&Add", "add", "Click to Add", {kActionLeft, 660, 1500, 650}, &Form60InventoryCentre::addEntry},
        {"SaveButton", "&Save", "save", "Click to Save", {kActionLeft + 1700, 660, 1500, 650}, &Form60InventoryCentre::save},
        {"DeleteEntry", "&Delete", "delete", "Click to Delete", {kActionLeft, 1500, 1500, 650},
         &Form60InventoryCentre::deleteEntry},
        {"ExitButton", "E&xit", "exit", "Click to Exit", {kActionLeft + 1700, 1500, 1500, 650}, &Form60InventoryCentre::leave},
    };
    for (const Action& a : actions) {
        plat::Control& b = button(Kind::Button3D, a.name, a.caption, a.r);
        b.picture = a.picture;
        b.tooltip = a.tip;
        b.fontSize = 10;
        // The pointer is copied for the same reason as in the print buttons: the actions array
        // ends with this function.
        auto step = a.step;
        b.Click = [this, step] { (this->*step)(); };
    }
}

void Form60InventoryCentre::buildMenus() {
    // Adjustments and the sales-history close go through openReturning(), which flags the way back
    // here; the search and the two reports are simply shown.
    addMenu("adjustlevels", "&Adjust Stock Levels").Click = [this] { openReturning("Form76"); };
    addMenu("lowstock", " &Item search / Low stock").Click = [this] { program().show("Form82"); };
    addMenu("SAndIReprot", "   &Sales and Inventory").Click = [this] { program().show("Form12"); };
    addMenu("InvAdjRprt", "     &Inventory Adjustment Report").Click = [this] { program().show("Form41"); };
    addMenu("zeroadjustments", "       &Zero Sales History / Monthly Adjustments").Click = [this] {
        openReturning("Form63");
    };
    addMenu("help", "         &Help").Click = [this] { openHelpPage("stockbench.htm"); };
}

// --- Lists -----------------------------------------------------------------

void Form60InventoryCentre::Load() {
    plat::Control& warning = get("ribTravelVia", 1);
    warning.visible = true;
    warning.marqueeStyle = 3;
    // Cleared through rows_ and not on the control alone, so that the rows and their record
    // numbers start again together.
    rows_.clear(get("List1"));
    fillCodeList();
    listInRecordOrder();
}

// Only adds lines, so refillAll() and groupByCategory() empty List2 before calling it. The codes
// are returned in file order, which saves groupByCategory() a second read.
std::vector<std::string> Form60InventoryCentre::fillCodeList() {
    std::vector<std::string> codes = readCategoryCodes(session());
    plat::Control& list = get("List2");
    for (const std::string& code : codes) list.AddItem(codeListLine(code));
    return codes;
}

void Form60InventoryCentre::listRecords(const std::vector<core::ItemRecord>& items, const std::vector<int>& records) {
    plat::Control& list = get("List1");
    // Record numbers count from 1 and the vector from 0, so record 1 is items[0]. There is no
    // range check here: the caller must pass numbers from 1 to items.size().
    for (int n : records) rows_.add(list, centreLine(items[static_cast<std::size_t>(n - 1)], n), n);
}

void Form60InventoryCentre::listInRecordOrder() {
    // One walk of the item file, one record decoded at a time into the same
    // record; the rows join the list once the whole file has been read.
    std::vector<std::string> rows;
    core::forEachRecord<core::ItemRecord>(itemFilePath(session()), [&rows](const core::ItemRecord& r, int n) {
        // The text has to be made inside the callback, because the next step of the walk decodes
        // over the same record.
        rows.push_back(centreLine(r, n));
    });
    plat::Control& list = get("List1");
    // The record number comes from the position, so row 0 is record 1. This relies on the callback
    // adding exactly one row for each record; skipping one there would shift the numbers of the
    // rows after it.
    for (std::size_t i = 0; i < rows.size(); ++i) rows_.add(list, std::move(rows[i]), static_cast<int>(i) + 1);
}

// Also empties the working record number, so Save and Delete have no record named until the next
// pick or Add. NewEntryFlag is left to the caller.
void Form60InventoryCentre::emptyEditRow() {
    for (const EditBox& b : editBoxes()) get(b.box).text.clear();
    get("Text16").text.clear();
}

// The edit row is emptied along with the lists, so callers must take what they need from the boxes
// first; save() and deleteEntry() do so.
void Form60InventoryCentre::refillAll() {
    rows_.clear(get("List1"));
    emptyEditRow();
    get("List2").Clear();
    fillCodeList();
    listInRecordOrder();
    get("List2").SetFocus();
}

// --- Events ----------------------------------------------------------------

void Form60InventoryCentre::pick() {
    core::Session& s = session();
    int n = rows_.numberOf(get("List1"));
    // Stops when the list gives no usable row, and also when the file has become shorter since it
    // was listed.
    if (n < 1 || n > itemCount(s)) return;
    // The boxes are filled from the record as it is in the file now, not from the listed line.
    CentreTexts t = centreTextsOf(readItem(s, n), n);
    for (const EditBox& b : editBoxes()) get(b.box).text = boxText(t, b.field);
    get("Text16").text = std::to_string(n);
    get("Text4").SetFocus();
}

// Writes nothing to the item file; it only prepares the row. The number shown is one past the last
// record, so with 120 items Text16 reads 121, and the record comes into being when save() runs
// with the flag set.
void Form60InventoryCentre::addEntry() {
    session().NewEntryFlag = "Y";
    emptyEditRow();
    get("Text6").text = "OPEN";
    get("Text3").text = "OPEN";
    get("Text16").text = std::to_string(itemCount(session()) + 1);
    get("Text4").SetFocus();
}

CentreTexts Form60InventoryCentre::editTexts() const {
    CentreTexts t;
    // boxText() gives access to the text of one field, so the same call that pick() reads from is
    // assigned to here.
    for (const EditBox& b : editBoxes()) boxText(t, b.field) = get(b.box).text;
    return t;
}

void Form60InventoryCentre::save() {
    core::Session& s = session();
    // The record is chosen by Text16, which the user cannot type in, and not by the Rec # box of
    // the edit row.
    CentreSaveResult r =
        saveCentreRow(s, editTexts(), workingRecordNumber(get("Text16").text), s.NewEntryFlag.starts_with("Y"));
    if (r.outcome == CentreSave::Misfit) {
        // A number the record cannot hold whole: nothing is written and the
        // row stays as typed.
        program().beep();
        // Finds the box that shows the rejected field. NewEntryFlag is still set at this point, so
        // after an Add the corrected row is saved as a new record.
        for (const EditBox& b : editBoxes())
            if (b.field == r.misfit) get(b.box).SetFocus();
        return;
    }
    // Reached for each outcome other than a misfit. Clearing the flag keeps the next save from
    // being taken as another new record.
    s.NewEntryFlag.clear();
    refillAll();
}

void Form60InventoryCentre::deleteEntry() {
    // The number must be read before refillAll(), which empties Text16.
    deleteCentreRecord(session(), workingRecordNumber(get("Text16").text));
    refillAll();
}

// Drops a pending Add and whatever was typed in the edit row, without saving.
void Form60InventoryCentre::refresh() {
    session().NewEntryFlag.clear();
    refillAll();
}

void Form60InventoryCentre::groupByCategory() {
    core::Session& s = session();
    emptyEditRow();
    s.NewEntryFlag.clear();
    rows_.clear(get("List1"));
    get("List2").Clear();
    std::vector<std::string> codes = fillCodeList();
    // Grouping takes records out of file order, so the whole file is held in memory here, unlike
    // the single walk of listInRecordOrder().
    std::vector<core::ItemRecord> items = readAllItems(s);
    listRecords(items, recordsGroupedByCode(items, codes));
    get("List2").SetFocus();
}

// Changes the item list only: the edit row, its working record and NewEntryFlag stay as they are.
// The chosen code is also kept in the session.
void Form60InventoryCentre::listCategory() {
    core::Session& s = session();
    rows_.clear(get("List1"));
    s.PickedCategoryCode = categoryCode(get("List2").listText());
    std::vector<core::ItemRecord> items = readAllItems(s);
    listRecords(items, recordsOfCode(items, s.PickedCategoryCode));
}

void Form60InventoryCentre::print(PartList list) {
    // Only the selected list needs a code; the other two pass 0 and do not look at the code list.
    double code = list == PartList::Selected ? selectedPartListCode(get("List2").listText()) : 0;
    printPartList(session(), program().printer(), list, code);
}

void Form60InventoryCentre::leave() {
    // The flag lives in the session and would outlast this window, so an Add that was not saved is
    // cancelled here.
    session().NewEntryFlag.clear();
    Unload();
}

void Form60InventoryCentre::openReturning(const std::string& form) {
    // The flag must be set before show(), so that the opened form can already see it while
    // loading.
    session().FromInventoryCentreFlag = "Y";
    program().show(form);
}

} // namespace masters
