/*
 * Turns two month boxes, three one-character code boxes and four option boxes into a NoBuyQuery,
 * then fills a list or prints from it. build() makes the controls and ties the menu to the
 * actions; listOnScreen() and print() take the same path, query() then checked(), and go no
 * further when the query is refused. The controls hold the screen's state, so each run reads them
 * afresh. The option boxes work in reverse: a value of 0 means chosen.
 */
#include "reports/form48_no_buy_customers.h"

#include <string>

#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace reports {

namespace {
constexpr int kTrue = -1;  // a 3-D check box set to true
// The order matters: the first three line up with kCodeBoxes by index, and all four line up with
// the options array in query().
constexpr const char* kOptions[] = {"BuyCodeSort1", "BuyCodeSort2", "BuyCodeSort3", "NoBuyCodes"};
constexpr const char* kCodeBoxes[] = {"Text61", "Text62", "Text63"};
constexpr int kListLeft = 240;
constexpr int kCharWidth = 99;  // twips of a character of Courier New 8.25
} // namespace

void Form48NoBuyCustomers::build() {
    caption = "Report of Customers Who Have Not Bought In Selected Months";
    width = 12000;
    height = 7560;

    label("Label1", "     Months Chosen", {240, 120, 2520, 255}).fontBold = true;
    for (const char* name : {"Text1", "Text2"}) {
        // The std::string makes this compare characters; two const char pointers would compare
        // addresses. Text1 gets left 240 and Text2 gets 1560.
        plat::Control& box = textBox(name, {name == std::string("Text1") ? 240 : 1560, 420, 1200, 315});
        box.fontName = "Courier New";
    }
    get("Text1").KeyPress = [this](int& k) {
        // Other keys pass through; Enter is set to 0 so that the box does not take it, and the
        // focus moves to the second month.
        if (k != plat::key::Enter) return;
        k = 0;
        get("Text2").SetFocus();
    };
    buildOptions();
    buildLabels();

    plat::Control& list = listBox("List1", {kListLeft, 2280, 11400, 4440});
    list.fontName = "Courier New";
    list.fontSize = 8.25;

    addMenu("screen", "&Screen").Click = [this] { listOnScreen(); };
    addMenu("printerr", "&Printer").Click = [this] { print(); };
    addMenu("refresh", "&Refresh").Click = [this] { refresh(); };
    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("exit", "&Exit").Click = [this] { Unload(); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("custnobuyrpt-1098.htm"); };
}

void Form48NoBuyCustomers::buildOptions() {
    label("Label2", " Buy Code Sort", {3000, 120, 2520, 255}).fontBold = true;
    for (int i = 0; i < 3; ++i) {
        const std::string caption = std::to_string(i + 1);
        button(plat::Kind::Check3D, kOptions[i], caption, {3000 + i * 840, 420, 720, 375});
        plat::Control& code = textBox(kCodeBoxes[i], {3000 + i * 840, 900, 480, 315});
        code.maxLength = 1;
        code.fontName = "Courier New";
    }
    plat::Control& none = button(plat::Kind::Check3D, "NoBuyCodes", "No buy codes", {5640, 420, 1800, 795});
    none.picture = "alerts";
    for (int i = 0; i < 4; ++i) {
        plat::Control& box = get(kOptions[i]);
        box.value = kTrue;
        box.fontBold = true;
        box.fontSize = 8;
        const int large = i < 3 ? 12 : 10;
        // The capture binds to the control, not to the loop's local reference, so it holds after
        // build() returns as long as the form keeps the control.
        box.MouseEnter = [&box, large] { box.fontSize = large; };
        box.MouseExit = [&box] { box.fontSize = 8; };
        // The press ticks the other three (so at most one is chosen) and
        // moves to the option's code box; the click then changes the box.
        box.MouseDown = [this, i] {
            for (int j = 0; j < 4; ++j)
                if (j != i) get(kOptions[j]).value = kTrue;
            // The last option has no code box to go to, so typed codes are dropped and the focus
            // returns to the first month.
            if (i == 3) {
                for (const char* c : kCodeBoxes) get(c).text.clear();
                get("Text1").SetFocus();
            } else {
                get(kCodeBoxes[i]).SetFocus();
            }
        };
    }
}

void Form48NoBuyCustomers::buildLabels() {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    label("Label3", "        Last Year Months", {7680, 120, 2040, 255}).fontBold = true;
    label("Label4", "       This Year Months", {9840, 120, 2040, 255}).fontBold = true;
    for (int m = 0; m < 12; ++m) {
        // Two columns of six: m = 7 (AUG) gives row 1, col 1, so its last-year label is LastYear8
        // at left 8640, top 660.
        const int row = m % 6, col = m / 6;
        label("LastYear" + std::to_string(m + 1), std::string(months[m]) + "LAST",
              {7680 + col * 960, 420 + row * 240, 900, 240});
        label("ThisYear" + std::to_string(m + 1), std::string("    ") + months[m],
              {9840 + col * 960, 420 + row * 240, 900, 240});
    }
    // The heads over the list's columns.
    struct Head {
        const char* name;
        const char* caption;
        int column;
    };
    // Each head stands at a character column of the rows: Cust # at column 27 is 240 + 27 * 99 =
    // 2913 twips. A change to the row layout or the list's font needs these columns or kCharWidth
    // changed with it.
    for (const Head& h : {Head{"Label5", "    Customer", 0}, Head{"Label6", "Cust #", 27}, Head{"Label7", "Price Lev", 35},
                          Head{"Label8", "Phone #", 45}, Head{"Label9", "Fax #", 61}})
        label(h.name, h.caption, {kListLeft + h.column * kCharWidth, 2040, 1080, 240}).fontBold = true;
}

// Copies the boxes as typed; judging them is left to checked(). When no option box reads 0,
// q.option keeps the value NoBuyQuery starts with; if several did, the last in kOptions order
// would win.
NoBuyQuery Form48NoBuyCustomers::query() {
    NoBuyQuery q;
    q.month1 = get("Text1").text;
    q.month2 = get("Text2").text;
    for (std::size_t i = 0; i < 3; ++i) q.codes[i] = get(kCodeBoxes[i]).text;
    static const NoBuyOption options[] = {NoBuyOption::Code1, NoBuyOption::Code2, NoBuyOption::Code3,
                                          NoBuyOption::AllCodes};
    for (int i = 0; i < 4; ++i)
        if (get(kOptions[i]).value == 0) q.option = options[i];
    return q;
}

bool Form48NoBuyCustomers::checked(const NoBuyQuery& q) {
    const std::optional<NoBuyRefusal> r = checkNoBuy(q);
    if (!r) return true;
    refuse(r->text, r->title, r->focusMonth1 ? &get("Text1") : nullptr);
    return false;
}

void Form48NoBuyCustomers::listOnScreen() {
    const NoBuyQuery q = query();
    if (!checked(q)) return;
    plat::Control& list = get("List1");
    for (std::string& row : listNoBuyCustomers(session(), q)) list.AddItem(std::move(row));
    session().GoToDataFolder();
}

void Form48NoBuyCustomers::print() {
    const NoBuyQuery q = query();
    if (!checked(q)) return;
    printNoBuyCustomers(program().printer(), session(), q);
    session().GoToDataFolder();
}

// Puts the option boxes back as build() left them, so query() finds none chosen until the next
// press.
void Form48NoBuyCustomers::refresh() {
    get("List1").Clear();
    for (const char* name : {"Text1", "Text2", "Text61", "Text62", "Text63"}) get(name).text.clear();
    for (const char* name : kOptions) get(name).value = kTrue;
    get("Text1").SetFocus();
}

} // namespace reports
