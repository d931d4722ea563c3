/*
 * Finds the purchase orders that hold an item and opens one of them for review. Enter in Text1
 * runs the search, which adds a line to List1 and the order's number to orders_ for each row
 * found. A click on a line takes the number from the same place in orders_, sets the review flags
 * in the session and shows Form10. The list and orders_ must therefore grow and empty together.
 */
#include "purchasing/form49_items_on_order.h"

#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/refresh_ribbon.h"
#include "purchasing/items_on_order.h"
#include "purchasing/po_files.h"

namespace purchasing {

namespace {
constexpr int kDarkBlue = 0x800000;
} // namespace

void Form49ItemsOnOrder::build() {
    caption = "A/P Search for items on order";
    width = 8400;
    height = 6600;

    plat::Control& heading = label("Label4", "( Choose single items )", {240, 120, 2400, 255});
    heading.fontBold = true;
    heading.foreColour = kDarkBlue;
    label("Label1", "  INPUT ITEM #:", {240, 450, 1500, 255}).fontBold = true;
    plat::Control& box = textBox("Text1", {1800, 420, 1900, 315});
    box.maxLength = 15;
    box.KeyPress = [this](int& k) {
        // Changes the character through the reference, so the box receives a capital: 'a' (97)
        // becomes 'A' (65).
        if (k >= 'a' && k <= 'z') k -= 32;
        session().GoToDataFolder();
        if (k != plat::key::Enter) return;
        search();
        // Cleared once the search is done, so that the Enter is not passed on as a typed
        // character.
        k = 0;
    };
    label("Label2", " < Hit Enter>", {3760, 450, 1200, 255}).fontSize = 7;

    plat::Control& print = button(plat::Kind::Button3D, "cmdPrint", "Print ( All ) Items", {5160, 240, 1500, 615});
    // The captured reference is to the control and not to the local name, so it outlives build.
    print.MouseEnter = [&print] { print.fontBold = true; };
    print.MouseExit = [&print] { print.fontBold = false; };
    print.MouseDown = [this] { printAll(); };

    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "Exit", {6840, 240, 1320, 615});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { exit(); };

    plat::Control& listHeading = label("Label5", "( Select a Purchase Order to review )", {240, 1080, 3600, 255});
    listHeading.fontBold = true;
    listHeading.foreColour = kDarkBlue;
    struct Caption {
        const char *name, *text;
        int left;
    };
    // Over the list's columns (Courier New 8.25, about 100 twips a character).
    for (const Caption& c : {Caption{"Label6", "  PO #", 240}, Caption{"Label7", "     Vendor", 1800},
                             Caption{"Label8", "  Date", 6240}}) {
        plat::Control& l = label(c.name, c.text, {c.left, 1380, 1400, 255});
        l.fontBold = true;
        l.foreColour = kDarkBlue;
    }
    plat::Control& list = listBox("List1", {240, 1650, 7920, 3840});
    list.fontName = "Courier New";
    list.fontSize = 8.25;
    list.monospace = true;
    list.tooltip = "Select PO";
    list.Click = [this] { review(); };

    plat::addRefreshRibbon(*this, {240, 5580, 1500, 450}).Click = [this] { refresh(); };

    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("apsearchonorder-1103.htm"); };
}

void Form49ItemsOnOrder::search() {
    core::Session& s = session();
    plat::Control& list = get("List1");
    std::vector<ItemOnOrderRow> found = searchItemsOnOrder(s, get("Text1").text);
    s.GoToDataFolder();
    // A search without a result also drops the rows of earlier searches, from the list and from
    // orders_ alike.
    if (found.empty()) {
        refuse("No Such Item On Order", "Item On Order Query", &get("Text1"));
        get("Text1").text.clear();
        list.Clear();
        orders_.clear();
        get("Text1").SetFocus();
        return;
    }
    // New rows go below those of earlier searches. With three rows listed and two found, the new
    // ones take places 3 and 4, counted from 0, in both the list and orders_.
    for (ItemOnOrderRow& r : found) {
        // Moves just the text out of the row; its poNumber is still intact for the next line.
        list.AddItem(std::move(r.line));
        orders_.push_back(r.poNumber);
    }
    get("Text1").SetFocus();
}

void Form49ItemsOnOrder::review() {
    core::Session& s = session();
    // An order already on the entry screen or its pages stays as it is.
    plat::Form* open = nullptr;
    // The last match is kept, so with several order forms open the one latest in openForms is
    // shown.
    for (plat::Form* f : program().openForms())
        if (f->name() == "Form10" || f->name() == "Form24" || f->name() == "Form27") open = f;
    if (open) {
        program().show(open->name());
        return;
    }
    const int row = get("List1").listIndex;
    // Turns away a click with no row selected and a row that has no order number behind it.
    if (row < 0 || row >= static_cast<int>(orders_.size())) return;
    s.SavedPoFileName = numberedFileName(orders_[static_cast<std::size_t>(row)], ".po");
    s.ReviewSavedPoFlag = "Y";
    // Marks this search as the place the review came from, where Form25 raises its own flag
    // instead.
    s.FromOpenItemSearchFlag = "Y";
    s.SavedPoShownFlag = "Y";
    s.GoToDataFolder();
    // This screen is not unloaded first, so its rows and orders_ are still held when the order
    // opens.
    program().show("Form10");
}

void Form49ItemsOnOrder::printAll() {
    core::Session& s = session();
    // Takes neither Text1 nor the rows found, so it prints the same whether or not a search was
    // made.
    printItemsOnOrder(program().printer(), s, s.todayText());
    s.GoToDataFolder();
}

void Form49ItemsOnOrder::refresh() {
    session().GoToDataFolder();
    get("Text1").text.clear();
    get("List1").Clear();
    // Emptied along with List1; numbers left behind would shift the rows of the next search onto
    // the wrong orders.
    orders_.clear();
    get("Text1").SetFocus();
}

void Form49ItemsOnOrder::exit() {
    session().GoToDataFolder();
    Unload();
}

} // namespace purchasing
