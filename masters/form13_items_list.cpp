/*
 * Runs the item list screen: it shows or prints the items in record or category order with their
 * total value, and lets a line of the record-order list be edited. build creates the controls and
 * ties them to the methods. showRecordOrder keeps the record numbers and items behind the lines,
 * pickLine uses them to fill the edit row, and saveEntry writes the boxes back and lists again.
 * List1Click holds "YES" while the category list is up, which blocks editing; reset clears all of
 * this state before each new listing.
 */
#include "masters/form13_items_list.h"

#include "core/session.h"
#include "masters/item_files.h"
#include "masters/item_lists.h"
#include "platform/program.h"
#include "platform/refresh_ribbon.h"

namespace masters {

namespace {

// The edit row: its boxes left to right, their captions, and the character
// of the list line each stands under (Courier New 8.25: 99 twips a character).
struct EditBox {
    const char* box;
    const char* caption;
    int character;
    int characters;
};
constexpr EditBox kEditBoxes[] = {
    {"Text12", "Rec #", 1, 5},     {"Text2", "Item#", 8, 16},   {"Text11", "Description", 26, 31},
    {"Text5", "Cost", 59, 9},      {"Text7", "Price 1", 70, 9}, {"Text6", "Stock", 82, 8},
    {"Text4", " Category", 92, 6}, {"Text3", "   Reorder", 99, 8},
};
constexpr int kListLeft = 120, kCharTwips = 99;
constexpr int kListTop = 2160, kEditTop = 6900;

// Turns a 1-based character position into twips from the form's left edge: character 1 gives 180,
// character 8 gives 180 + 7 * 99 = 873. List headings and edit boxes both use it, which keeps them
// in line.
int columnX(int character) { return kListLeft + 60 + (character - 1) * kCharTwips; }

} // namespace

void Form13ItemsList::build() {
    caption = "Items List ";
    width = 11760;
    height = 8700;

    using plat::Kind;
    struct ListButton {
        const char* name;
        const char* caption;
        plat::Rect r;
    } buttons[] = {
        {"ScreenNoAlphaSort", "Screen (No) Category Sort..", {240, 240, 2900, 500}},
        {"ScreenAlphaSort", "Screen (Category) Sort........", {240, 840, 2900, 500}},
        {"PrintNoAlphaSort", "Print (No) Category Sort..", {8520, 240, 2900, 500}},
        {"PrintAlphaSort", "Print (Category) Sort........", {8520, 840, 2900, 500}},
    };
    // The handlers are attached afterwards by looking the buttons up by name, and reset moves the
    // focus to one of them, so a renamed button must be changed there too.
    for (const ListButton& b : buttons) {
        plat::Control& c = button(Kind::Button3D, b.name, b.caption, b.r);
        c.fontSize = 10;
        hoverFont(c);
    }
    get("ScreenNoAlphaSort").Click = [this] { showRecordOrder(); };
    get("ScreenAlphaSort").Click = [this] { showCategoryOrder(); };
    get("PrintNoAlphaSort").Click = [this] { print(false); };
    get("PrintAlphaSort").Click = [this] { print(true); };

    plat::addRefreshRibbon(*this, {3480, 240, 1500, 450}).MouseDown = [this] { reset(); };

    plat::Control& exitButton = button(Kind::Button3D, "ExitButton", "Exit", {5760, 180, 1500, 760});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { Unload(); };

    label("Label1", "Total Value=Cost X Stock", {3480, 1140, 2200, 255}).fontBold = true;
    plat::Control& total = textBox("Text1", {5760, 1080, 1800, 315});
    total.backColour = 0x00C000;  // green
    total.locked = true;
    total.tabStop = false;
    total.fontBold = true;

    label("Label2", "(Click an Item below to edit or change)", {240, 1560, 4200, 255});
    label("Label3", "(Use this feature ONLY with No Category Sort)", {4560, 1560, 4600, 255});
    // The table's eight entries become Label10 to Label17 here, the headings over the list; the
    // edit row's captions use Label20 to Label27.
    for (std::size_t i = 0; i < std::size(kEditBoxes); ++i) {
        const EditBox& b = kEditBoxes[i];
        plat::Control& l = label("Label" + std::to_string(10 + i), b.caption,
                                 {columnX(b.character), kListTop - 300, b.characters * kCharTwips + 200, 255});
        l.fontBold = true;
        l.foreColour = 0xFF0000;  // blue
    }
    plat::Control& list = listBox("List1", {kListLeft, kListTop, 11460, 4200});
    list.fontName = "Courier New";
    list.fontSize = 8.25;
    list.tooltip = "Click an Item to Change";
    list.Click = [this] { pickLine(); };

    // The edit row, under the list in the list's columns.
    for (std::size_t i = 0; i < std::size(kEditBoxes); ++i) {
        // The names made from 20 + i are built again in showEditRow, so both places must use the
        // same base number.
        const EditBox& b = kEditBoxes[i];
        plat::Control& l = label("Label" + std::to_string(20 + i), b.caption,
                                 {columnX(b.character), kEditTop - 300, b.characters * kCharTwips + 200, 255});
        l.fontBold = true;
        textBox(b.box, {columnX(b.character), kEditTop, b.characters * kCharTwips + 60, 315});
    }
    get("Text12").locked = true;
    get("Text2").locked = true;
    get("Text2").maxLength = 15;
    get("Text11").maxLength = 46;
    // The left edge comes to 9882 - 1600 = 8282, so the button's right edge at 9782 ends just
    // before the last edit column.
    plat::Control& save = button(Kind::Ribbon, "SaveEntry", "Save", {columnX(99) - 1600, kEditTop + 480, 1500, 450});
    save.fontSize = 10;
    hoverFont(save);
    save.MouseDown = [this] { saveEntry(); };

    addMenu("itemdatabase", "&Item data base").Click = [this] { program().show("Form76"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("itemlist-1059.htm"); };
}

// The edit row stays hidden until a line is picked, as there is no record to save before that.
void Form13ItemsList::Load() { showEditRow(false); }

void Form13ItemsList::showEditRow(bool on) {
    for (std::size_t i = 0; i < std::size(kEditBoxes); ++i) {
        get(kEditBoxes[i].box).visible = on;
        get("Label" + std::to_string(20 + i)).visible = on;
    }
    get("SaveEntry").visible = on;
}

// Empties the lines, their record numbers and their items together, because pickLine uses a line's
// position as an index into rowNumbers_. Clearing the record box also leaves saveEntry without a
// record to write.
void Form13ItemsList::reset() {
    get("List1").Clear();
    rowNumbers_.clear();
    rowItems_ = {};
    for (const EditBox& b : kEditBoxes) get(b.box).text.clear();
    get("Text1").text.clear();
    List1Click.clear();
    showEditRow(false);
    get("ScreenNoAlphaSort").SetFocus();
}

// Lines and numbers come from the same listing and are added to an emptied list, so line i belongs
// to rowNumbers_[i]. Adding lines without the reset would break that pairing.
void Form13ItemsList::showRecordOrder() {
    reset();
    ItemsListing l = itemsListing(session());
    plat::Control& list = get("List1");
    list.rows.reserve(list.rows.size() + l.lines.size());
    for (std::string& line : l.lines) list.AddItem(std::move(line));
    // Only the lines, numbers and items are moved out of the listing; its total is still read
    // below.
    rowNumbers_ = std::move(l.numbers);
    rowItems_ = std::move(l.items);
    get("Text1").text = itemsTotalText(l.total);
}

void Form13ItemsList::showCategoryOrder() {
    reset();
    // Must follow reset, which clears the flag. rowNumbers_ stays empty in this order, so no line
    // here leads to a record.
    List1Click = "YES";
    core::Session& s = session();
    // Refreshes the session's run options first, since the listing below is given CategoriesInUse
    // from them.
    s.ReadRunOptions();
    ItemsListing l = itemsListing(s, s.CategoriesInUse);
    plat::Control& list = get("List1");
    list.rows.reserve(list.rows.size() + l.lines.size());
    for (std::string& line : l.lines) list.AddItem(std::move(line));
    get("Text1").text = itemsTotalText(l.total);
}

void Form13ItemsList::pickLine() {
    plat::Control& list = get("List1");
    // Tested before the index check: with rowNumbers_ empty in category order, that check would
    // return silently and the user would not learn why nothing opened.
    if (List1Click == "YES") {
        program().messageBox("Use ONLY with No Category Sort", "Change Item Query");
        list.Clear();
        get("Text1").text.clear();
        get("ScreenNoAlphaSort").SetFocus();
        return;
    }
    const int i = list.listIndex;
    // Covers a click with no line selected as well as a position beyond the stored numbers.
    if (i < 0 || i >= static_cast<int>(rowNumbers_.size())) return;
    // The lookup takes the record number held for the line, not the line's position.
    const core::ItemRecord r = rowItems_.get<core::ItemRecord>(rowNumbers_[static_cast<std::size_t>(i)]);
    showEditRow(true);
    get("Text12").text = core::formatNumber(rowNumbers_[static_cast<std::size_t>(i)], "0000");
    get("Text2").text = r.ItemNumber.str();
    get("Text11").text = r.Description.str();
    get("Text5").text = core::formatText(r.Cost.str(), "00000.00");
    get("Text7").text = core::formatNumber(r.Price1, "00000.00");
    get("Text6").text = r.OnHand.str();
    get("Text4").text = r.Category.str();
    get("Text3").text = r.Reorder.str();
    get("Text11").SetFocus();
}

void Form13ItemsList::saveEntry() {
    core::Session& s = session();
    // Only a record of the file shown in the edit row is rewritten.
    const int n = recordNumberFromText(get("Text12").text, itemCount(s));
    if (n == 0) return;
    // The values are matched by position: description, cost, price 1, stock, category, reorder.
    // The record and item number boxes are locked and are not handed over.
    ItemsListEdit e{get("Text11").text, get("Text5").text, get("Text7").text,
                    get("Text6").text,  get("Text4").text, get("Text3").text};
    // The record is read again under the step's lock and written with the
    // boxes, unless one of them does not fit.
    std::optional<ItemMisfit> misfit;
    // misfit is captured by reference so that the outcome is still known after the step. The
    // record is replaced only when every box fits, and the returned false tells editItem to leave
    // the item unwritten.
    editItem(s, n, "Change item", [&](core::ItemRecord& r) {
        ItemsListSave saved = itemsListEdited(r, e);
        misfit = saved.misfit;
        if (!misfit) r = saved.record;
        return !misfit;
    });
    // Returns without listing again, so the edit row keeps what was typed and the user can correct
    // the box named in the message.
    if (misfit) {
        refuse(misfit->caption + " will not fit in " + std::to_string(misfit->width) + " characters",
               misfit->caption + " Query");
        return;
    }
    // Builds the list anew so that the changed line and the total match the file; the reset inside
    // it also empties and hides the edit row.
    showRecordOrder();
}

// Prints from the item file, not from the lines on the screen, so no list has to be shown first.
// Category order passes the number of categories in use after refreshing it; record order passes
// -1 instead.
void Form13ItemsList::print(bool categoryOrder) {
    core::Session& s = session();
    if (categoryOrder) s.ReadRunOptions();
    printItemsList(s, program().printer(), categoryOrder ? s.CategoriesInUse : -1);
}

} // namespace masters
