/*
 * Finds one item by its number, lets seven of its members be changed in boxes, and writes them
 * back; it also starts the printed low stock list. A look-up searches an image of the item file
 * and keeps the record with its record number. Save needs that pair, takes the box texts and hands
 * them to editItem, which edits the record as the file then holds it. Refresh drops the pair
 * again, so each Save needs a look-up before it. The other methods reach the controls by name and
 * so rely on build having run.
 */
#include "masters/form82_item_search.h"

#include "core/session.h"
#include "masters/item_files.h"
#include "masters/item_lists.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/refresh_ribbon.h"

namespace masters {

namespace {

// The boxes top to bottom in the order of the Enter key, each as wide as
// its member.
constexpr BoxSpec kBoxes[] = {
    {"Text2", "  Description:", "Description", 30},
    {"Text4", " Category:", "Category", 2, false, "( 1 to 20 ) "},
    {"Text5", " Cost:", "Cost", 8},
    {"Text6", " SKU:", "SKU", 15},
    {"Text10", " Quantity:", "OnHand", 6},
    {"Text11", " Reorder:", "Reorder", 6},
    {"Text7", " Price1:", "Price1"},
};
constexpr int kLeft = 240, kLabelWidth = 1500, kTop = 1000, kRowHeight = 420;

} // namespace

void Form82ItemSearch::build() {
    caption = "Item search / Low stock";
    width = 8400;
    height = 6300;

    using plat::Kind;
    label("Label1", "Enter Item Number:", {kLeft, 300, 1800, 255}).fontBold = true;
    plat::Control& number = textBox("Text22", {kLeft + 1860, 240, 2400, 315});
    // Fifteen characters is the width of the item number in the record, which is also what itemKey
    // compares.
    number.maxLength = 15;
    onEnterKey(number, true, [this] { lookUp(); });
    label("Label2", "<Hit Enter>", {kLeft + 1860, 570, 1500, 255}).fontSize = 7;

    int y = kTop;
    for (const BoxSpec& b : kBoxes) {
        label(std::string("lbl") + b.box, b.label, {kLeft, y + 30, kLabelWidth, 255});
        plat::Control& box = textBox(b.box, {kLeft + kLabelWidth, y, b.maxLength >= 15 || b.maxLength == 0 ? 2800 : 1400, 315});
        box.maxLength = b.maxLength;
        if (b.hint[0] != '\0') label(std::string("hint") + b.box, b.hint, {kLeft + kLabelWidth + 1500, y + 30, 1200, 255});
        y += kRowHeight;
    }
    get("Text2").rect.width = 3600;
    // Enter moves down the boxes to the price; Enter in the price does nothing.
    for (std::size_t i = 0; i + 1 < std::size(kBoxes); ++i) {
        // A copy of the name goes into the handler, because the handler runs long after this
        // loop's local is gone. The bound i + 1 keeps the last box out, as it has no box below it.
        std::string next = kBoxes[i + 1].box;
        onEnterKey(get(kBoxes[i].box), false, [this, next] { get(next).SetFocus(); });
    }
    onEnterKey(get("Text7"), false, {});

    plat::Control& saveButton = button(Kind::Button3D, "SaveButton", "&Save", {5600, 1000, 1500, 600});
    saveButton.picture = "save";
    saveButton.tooltip = "Click to Save";
    saveButton.fontSize = 10;
    saveButton.Click = [this] { save(); };

    plat::addRefreshRibbon(*this, {5600, 1800, 1500, 450}).MouseDown = [this] { refresh(); };

    plat::Control& exitButton = button(Kind::Button3D, "ExitButton", "Exit", {5600, 2450, 1500, 760});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { Unload(); };

    plat::Control& low = button(Kind::Button3D, "PrintLowStock", "Print Low Stock..", {5400, 4100, 2400, 500});
    low.fontSize = 10;
    // The handlers hold a reference to the control itself, so it has to stay at its address as
    // long as they can run.
    low.MouseEnter = [&low] { low.fontBold = true; };
    low.MouseExit = [&low] { low.fontBold = false; };
    low.Click = [this] { printLowStockList(); };

    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("itemsearchlowstock-1091.htm"); };
}

void Form82ItemSearch::lookUp() {
    core::Session& s = session();
    plat::Control& number = get("Text22");
    const std::size_t first = number.text.find_first_not_of(' ');
    // Only leading blanks are dropped. A text of nothing but blanks has no first character, and
    // substr at npos would throw, so it becomes an empty key.
    const std::string key = first == std::string::npos ? std::string() : number.text.substr(first);
    // One image serves both the search and the read of the record, so n names the same record in
    // both.
    core::RecordImage items = readItemImage(s);
    const int n = findItemByNumber(items, key);
    if (n == 0) {
        number.text = " ";
        kept_.reset();
        keptNumber_ = 0;
    } else {
        kept_ = items.get<core::ItemRecord>(n);
        // Set together with kept_: save tests kept_ but writes to this number. It counts from 1,
        // as 0 means not found.
        keptNumber_ = n;
        ItemSearchBoxes b = itemSearchBoxes(*kept_);
        get("Text2").text = b.description;
        get("Text4").text = b.category;
        get("Text5").text = b.cost;
        get("Text6").text = b.sku;
        get("Text10").text = b.onHand;
        get("Text11").text = b.reorder;
        get("Text7").text = b.price1;
    }
    get("Text2").SetFocus();
}

void Form82ItemSearch::save() {
    // Without an item found there is nothing to write the boxes to.
    if (!kept_) {
        program().beep();
        return;
    }
    // Both "$" tests come before the write and leave kept_ alone, so a refused entry can be
    // corrected and saved without a new look-up.
    if (get("Text5").text.starts_with("$"))
        return refuse("DO NOT USE $ ON ENTRY", "COST FORMAT QUERY", &get("Text5"));
    if (get("Text7").text.starts_with("$"))
        return refuse("DO NOT USE $ ON ENTRY", "PRICE FORMAT QUERY", &get("Text7"));
    // The texts go in by position, so their order has to follow the members of ItemSearchBoxes.
    ItemSearchBoxes b{get("Text2").text,  get("Text4").text,  get("Text5").text, get("Text6").text,
                      get("Text10").text, get("Text11").text, get("Text7").text};
    // The item as the file holds it now (read under the step's lock), with
    // the boxes.
    editItem(session(), keptNumber_, "Change item", [&](core::ItemRecord& r) {
        // The base is r, read within the step, and not kept_, which may be older than the file.
        r = itemSearchEdited(r, b);
        return true;
    });
    // This also drops the kept item, so a second Save straight after only beeps.
    refresh();
}

void Form82ItemSearch::refresh() {
    get("Text22").text.clear();
    for (const BoxSpec& b : kBoxes) get(b.box).text.clear();
    kept_.reset();
    keptNumber_ = 0;
    get("Text22").SetFocus();
}

void Form82ItemSearch::printLowStockList() {
    core::Session& s = session();
    // Comes first, since the next line takes CategoriesInUse from the same session.
    s.ReadRunOptions();
    printLowStock(s, program().printer(), s.CategoriesInUse);
}

} // namespace masters
