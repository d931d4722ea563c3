/*
 * Answers one item number at a time on screen and prints the exceptions of all vendors on request.
 * Enter in Text1 runs display(), which reads the item file afresh, fills the locked boxes and adds
 * vendor lines to List1; the picture button runs print(), which goes to the printer without
 * touching the boxes. Both gather the vendor files they had to pass over in a local list and hand
 * it to tellSkipped() last, once the session is back in the data folder.
 */
#include "purchasing/form50_cost_exception_display.h"

#include <tuple>

#include "core/numbers.h"
#include "core/records.h"
#include "core/session.h"
#include "masters/item_files.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/refresh_ribbon.h"
#include "purchasing/cost_exception_display.h"

namespace purchasing {

namespace {
constexpr int kBlue = 0xFF0000;
} // namespace

void Form50CostExceptionDisplay::build() {
    caption = "Display / Print item cost exceptions ";
    width = 7800;
    height = 6600;

    label("lblName", "INPUT ITEM #", {240, 300, 1400, 255}).fontBold = true;
    plat::Control& box = textBox("Text1", {1680, 240, 1900, 315});
    box.KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        display();
    };
    label("Label2", "  <Hit Enter>", {3620, 300, 1200, 255}).fontSize = 7;

    struct Shown {
        const char *labelName, *caption, *box;
        int left, width;
    };
    for (const Shown& b : {Shown{"Label3", "  Product", "Text6", 240, 1900},
                           Shown{"Label4", "   Description", "Text3", 2220, 3300},
                           Shown{"Label5", "  Set Cost", "Text5", 5600, 1200}}) {
        label(b.labelName, b.caption, {b.left, 900, b.width, 255}).fontBold = true;
        textBox(b.box, {b.left, 1170, b.width, 315}).locked = true;
    }

    for (auto [name, text, left] : {std::tuple{"Label6", "     Vendor", 240}, std::tuple{"Label7", "  New Cost", 4920}}) {
        plat::Control& l = label(name, text, {left, 1740, 1400, 255});
        l.fontBold = true;
        l.foreColour = kBlue;
    }
    plat::Control& list = listBox("List1", {240, 2010, 6000, 3360});
    list.fontName = "Courier New";
    list.fontSize = 8.25;
    list.monospace = true;

    plat::Control& printButton = button(plat::Kind::Button3D, "PrintCostExep", "", {6480, 2010, 1080, 900});
    printButton.picture = "printer";
    // The lambdas capture the control that the local reference names, not something that ends with
    // build(), so they stay usable for as long as the form keeps the button.
    printButton.MouseEnter = [&printButton] { printButton.fontBold = true; };
    printButton.MouseExit = [&printButton] { printButton.fontBold = false; };
    printButton.Click = [this] { print(); };

    plat::addRefreshRibbon(*this, {4920, 180, 1300, 450}).Click = [this] { refresh(); };

    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "Exit", {6480, 4470, 1080, 900});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] {
        session().GoToDataFolder();
        Unload();
    };

    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("dispprintcostexep-1104.htm"); };
}

void Form50CostExceptionDisplay::display() {
    core::Session& s = session();
    const std::string typed = get("Text1").text;
    const core::RecordImage items = masters::readItemImage(s);
    // A result of zero means that no item carries the number, so the one test both decides the
    // branch and gives the record to read.
    if (const int n = masters::findItemByNumber(items, typed)) {
        // The cost is stored as text, so it is turned into a number, narrowed to single precision
        // and then formatted with two decimals: 12.5 shows as 12.50.
        const core::ItemRecord item = items.get<core::ItemRecord>(n);
        get("Text6").text = item.ItemNumber.str();
        get("Text3").text = item.Description.str();
        get("Text5").text = core::formatNumber(core::toSingle(core::val(item.Cost.str())), "#####.00");
    } else {
        // There is no return here: the vendor search below still runs, with the copy in typed,
        // which clearing the box does not change.
        refuse("No Such Item", "Item Query");
        get("Text1").text.clear();
    }
    plat::Control& list = get("List1");
    std::vector<std::string> skipped;
    // Rows are appended and the list is not cleared first, so results of several searches stand
    // together until refresh() empties them.
    for (std::string& l : itemCostExceptionLines(s, typed, skipped)) list.AddItem(std::move(l));
    s.GoToDataFolder();
    tellSkipped(skipped);
}

void Form50CostExceptionDisplay::print() {
    core::Session& s = session();
    std::vector<std::string> skipped;
    printCostExceptions(program().printer(), s, s.todayShort(), skipped);
    s.GoToDataFolder();
    tellSkipped(skipped);
}

// The vendors' files passed over, one message for them all.
void Form50CostExceptionDisplay::tellSkipped(const std::vector<std::string>& skipped) {
    if (skipped.empty()) return;
    std::string text = "Bad or Missing Data for a Vendor, passed over:";
    // Each entry goes on its own line under the heading, so two files passed over make one message
    // of three lines.
    for (const std::string& m : skipped) text += "\n" + m;
    program().reportAndContinue(text);
}

// Only the controls need emptying, because display() reads its files again at each search.
void Form50CostExceptionDisplay::refresh() {
    session().GoToDataFolder();
    for (const char* b : {"Text1", "Text3", "Text5", "Text6"}) get(b).text.clear();
    get("List1").Clear();
    get("Text1").SetFocus();
}

} // namespace purchasing
