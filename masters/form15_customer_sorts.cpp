/*
 * Builds the customer sort window and turns its state into one SortRequest, which is refused with
 * a message, listed on the screen or printed. The choice boxes read upside down: the clear box is
 * the chosen one, and a ticked box is idle. The screen and printer commands both go through
 * request() and then sortRefusal(), each with its own precedence. Rows stay in the list until
 * refresh() empties it and puts the boxes back as build() left them.
 */
#include "masters/form15_customer_sorts.h"

#include "platform/keys.h"
#include "platform/program.h"

namespace masters {

namespace {

constexpr int kTicked = 1;  // a 3-D check box's value when ticked; the chosen box is the clear one (0)

// The choice's own number is the index, so the rows must stand in the order of SortChoice; a new
// choice needs its row at the same position. The table is static, which keeps the returned
// reference valid after the call.
const plat::Rect& boxRect(SortChoice c) {
    static const plat::Rect rects[kSortChoices] = {
        {240, 480, 2200, 360},   // Alpha Sort
        {240, 900, 2200, 360},   // No Alpha
        {3060, 480, 700, 360},   // 1
        {3960, 480, 700, 360},   // 2
        {4860, 480, 700, 360},   // 3
        {3060, 1860, 1800, 360}, // No Tax ID
        {6060, 1020, 1800, 360}, // Zip Code
        {6060, 1440, 1800, 360}, // State
        {6060, 1860, 1800, 360}, // City
    };
    return rects[static_cast<std::size_t>(c)];
}

} // namespace

void Form15CustomerSorts::build() {
    caption = "Customer Sorts ";
    width = 9630;
    height = 6900;

    using plat::Kind;
    label("Label1", "Sorts for Screen or Printer", {120, 120, 2580, 255}).fontBold = true;
    label("Label2", " Customer Buy Code Sort", {2940, 120, 2880, 255}).fontBold = true;
    label("Label6", "No State Tax ID Sort", {2940, 1500, 2880, 255}).fontBold = true;
    label("Label3", "Input info below for the type of sort you check", {6060, 120, 3360, 450}).fontBold = true;

    // The choice boxes: a press ticks the other eight and moves the focus to
    // the box the value is typed in; the click that follows toggles the box.
    for (const SortBox& b : sortBoxes()) {
        plat::Control& box = button(Kind::Check3D, b.control, b.caption, boxRect(b.choice));
        // Starting ticked means that no sort is chosen when the window opens.
        box.value = kTicked;
        box.fontBold = true;
        const bool buyCode = isBuyCode(b.choice);
        // The handlers hold a reference to the control, so it must stay at its address for as long
        // as they can run.
        box.MouseEnter = [&box, buyCode] { box.fontSize = buyCode ? 12 : 10; };
        box.MouseExit = [&box] { box.fontSize = 8; };
        const std::string name = b.control, input = b.input;
        // The pressed box is left alone here because its click still has to toggle it: a ticked
        // box becomes clear and is chosen, while a box already clear becomes ticked again and
        // leaves nothing chosen.
        box.MouseDown = [this, name, input] {
            for (const SortBox& other : sortBoxes())
                if (other.control != name) get(other.control).value = kTicked;
            if (!input.empty()) get(input).SetFocus();
        };
    }

    textBox("Text1", {6060, 600, 3240, 315});
    const char* buyBoxes[] = {"Text61", "Text62", "Text63"};
    const int buyLefts[] = {3120, 4020, 4920};
    for (int i = 0; i < 3; ++i) {
        plat::Control& t = textBox(buyBoxes[i], {buyLefts[i], 900, 450, 315});
        t.maxLength = 1;
        // Enter does nothing in a buy-code box.
        t.KeyPress = [](int& k) {
            if (k == plat::key::Enter) k = 0;
        };
    }

    plat::Control& refreshRibbon = button(Kind::Ribbon, "RefreshRibbon", "Refresh", {240, 1560, 1560, 450});
    refreshRibbon.tooltip = "Refresh";
    refreshRibbon.fontSize = 10;
    refreshRibbon.MouseEnter = [&refreshRibbon] { refreshRibbon.fontSize = 12; };
    refreshRibbon.MouseExit = [&refreshRibbon] { refreshRibbon.fontSize = 10; };
    refreshRibbon.Click = [this] { refresh(); };

    add(Kind::Line, "Line1").rect = {2820, 120, 15, 2160};
    add(Kind::Line, "Line2").rect = {5940, 120, 15, 2160};
    add(Kind::Line, "Line3").rect = {120, 2400, 9270, 15};

    // The column captions stand over the columns of the list's rows
    // (number at character 28, price level 38, phone 46, fax 62).
    label("Label4", "    Customer", {60, 2520, 1500, 255});
    label("Label5", "   Cust #", {2865, 2520, 840, 255});
    label("Label7", "  Price Lev", {3735, 2520, 1000, 255});
    label("Label8", "   Phone #", {4755, 2520, 1200, 255});
    label("Label9", "   Fax #", {6435, 2520, 1200, 255});
    for (const char* n : {"Label4", "Label5", "Label7", "Label8", "Label9"}) get(n).foreColour = 0xFF0000;  // blue
    plat::Control& list = listBox("List1", {120, 2800, 9270, 3180});
    list.fontSize = 8.25;
    list.fontName = "Courier New";

    addMenu("screen", "&Screen").Click = [this] { listOnScreen(); };
    addMenu("printerr", "&Printer").Click = [this] { printReport(); };
    addMenu("customerdatabase", "&Customer database").Click = [this] {
        // Set before the form is shown, so that the flag is already there when Form75 loads;
        // exit() puts it back to a blank.
        session().FromCustomerSortsFlag = "Y";
        program().show("Form75");
    };
    addMenu("exit", "&Exit").Click = [this] { exit(); };
    addMenu("help", "&Help").Click = [this] { help(); };
}

// The value is filled only for a choice that has an input box. For the others typed and value stay
// as SortRequest sets them up. The text is kept twice, as typed and as prepared for the comparison
// under the edition's settings.
SortRequest Form15CustomerSorts::request(const SortPrecedence& p) const {
    SortRequest r;
    // The request only points at the form's settings, so it must not outlive the object they refer
    // to.
    r.settings = &settings_;
    r.choice = pickChoice(p, [this](SortChoice c) { return get(sortBox(c).control).value == 0; });
    const std::string input = sortBox(r.choice).input;
    if (!input.empty()) {
        r.typed = get(input).text;
        r.value = prepareSortValue(r.choice, r.typed, settings_);
    }
    return r;
}

void Form15CustomerSorts::listOnScreen() {
    SortRequest r = request(screenPrecedence());
    if (auto refusal = sortRefusal(r)) {
        program().messageBox(refusal->text, refusal->title);
        return;
    }
    // The lines are complete before the first one is added, so an exception while they are built
    // leaves the list as it was.
    std::vector<std::string> lines = sortScreenLines(session(), r);
    plat::Control& list = get("List1");
    for (const std::string& l : lines) list.AddItem(l);
    if (sortScreenBeeps(r.choice)) program().beep();
}

void Form15CustomerSorts::printReport() {
    SortRequest r = request(printerPrecedence());
    if (auto refusal = sortRefusal(r)) {
        program().messageBox(refusal->text, refusal->title);
        // Only the printer path closes slot 1 after a refusal; the screen path just returns.
        session().slots.close(1);
        return;
    }
    printSortReport(session(), program().printer(), r);
}

void Form15CustomerSorts::refresh() {
    get("List1").Clear();
    for (const char* t : {"Text1", "Text61", "Text62", "Text63"}) get(t).text.clear();
    for (const SortBox& b : sortBoxes()) get(b.control).value = kTicked;
}

void Form15CustomerSorts::exit() {
    // The flag goes back to one blank, not to an empty string, and before Unload(), while the form
    // is still in use.
    session().FromCustomerSortsFlag = " ";
    session().GoToDataFolder();
    Unload();
}

void Form15CustomerSorts::help() {
    openHelpPage("customersorts-1028.htm");
}

} // namespace masters
