#include "masters/form72_price_exception_report.h"

#include <cmath>

#include "core/errors.h"
#include "core/numbers.h"
#include "masters/customer_files.h"
#include "masters/exception_report.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/refresh_ribbon.h"

namespace masters {

namespace {

constexpr int kAtRest = -1;  // a 3-D check box not chosen (True); the chosen one is clear (0)

// A customer number typed into a range box: its leading number rounded to
// a whole number (a half to the even neighbour); 0 for no number. Numbers
// beyond the customer file are kept as they are: the report prints nothing
// for them.
int rangeNumber(std::string_view text) {
    double v = 0;
    try {
        v = core::val(text);
    } catch (const core::RuntimeError&) {
        return 0;
    }
    if (!std::isfinite(v)) return 0;
    v = std::nearbyint(v);
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int>(v);
}

} // namespace

void Form72PriceExceptionReport::build() {
    caption = "SKU, SSP, and Price exception report";
    width = 9000;
    height = 7000;
    backColour = 0x000080;  // dark red

    using plat::Kind;
    plat::Control& title = label("Label1", " Print SKU, SSP, and Price exceptions ", {240, 120, 5400, 300}, 0);
    title.fontName = "Courier New";
    title.fontSize = 9.75;
    title.fontBold = true;
    title.foreColour = 0xFFFFFF;

    struct Heading {
        const char* name;
        const char* caption;
        int left;
    } headings[] = {{"Label2", " Alpha", 240}, {"Label3", "   Cust #", 840}, {"Label4", "    Customer", 1800}};
    for (const Heading& h : headings) {
        plat::Control& l = label(h.name, h.caption, {h.left, 600, 1200, 255});
        l.fontBold = true;
        l.foreColour = 0x00FFFF;  // yellow
    }
    plat::Control& list = listBox("List1", {240, 870, 4800, 5400});
    list.fontName = "Courier New";
    list.fontSize = 8.25;

    // The two pairs of choices: a press resets the other box of its pair and
    // does the work; the click after it toggles the box pressed.
    struct Choice {
        const char* name;
        const char* caption;
        plat::Rect r;
        const char* other;
    } choices[] = {
        {"AlphaSort", "Sort by Alpha", {5400, 600, 1600, 360}, "NoSort"},
        {"NoSort", "No Alpha Sort", {7100, 600, 1600, 360}, "AlphaSort"},
        {"SelByRange", "Selected cust. by range", {5400, 3600, 3300, 360}, "PrintAllCust"},
        {"PrintAllCust", "Print all customers", {5400, 4200, 3300, 360}, "SelByRange"},
    };
    for (const Choice& c : choices) {
        plat::Control& box = button(Kind::Check3D, c.name, c.caption, c.r);
        box.value = kAtRest;
        box.fontSize = 8;
        box.fontBold = true;
        box.MouseEnter = [&box] { box.fontSize = 10; };
        box.MouseExit = [&box] { box.fontSize = 8; };
    }
    get("AlphaSort").MouseDown = [this] {
        get("NoSort").value = kAtRest;
        listCustomers(true, 7, 5);
    };
    get("NoSort").MouseDown = [this] {
        get("AlphaSort").value = kAtRest;
        listCustomers(false, 7, 5);
    };
    get("PrintAllCust").MouseDown = [this] { printAll(); };
    get("SelByRange").MouseDown = [this] { printRange(); };

    // Step marks and the captions of the range boxes, white on the dark red.
    struct Caption {
        const char* name;
        const char* caption;
        plat::Rect r;
        double size;
    } captions[] = {{"Label5", "1", {5400, 1500, 300, 300}, 12},
                    {"Label6", "2", {5100, 3600, 300, 300}, 12},
                    {"Label7", "From #", {5760, 1260, 900, 255}, 8.25},
                    {"Label8", "To #", {7260, 1260, 900, 255}, 8.25}};
    for (const Caption& c : captions) {
        plat::Control& l = label(c.name, c.caption, c.r);
        l.fontBold = true;
        l.fontSize = c.size;
        l.foreColour = 0xFFFFFF;
    }
    plat::Control& from = textBox("Text7", {5760, 1530, 1200, 500});
    from.multiLine = true;
    from.KeyPress = [this](int& k) {
        if (k == plat::key::Enter) {
            k = 0;
            get("Text8").SetFocus();
        }
    };
    plat::Control& to = textBox("Text8", {7260, 1530, 1200, 500});
    to.multiLine = true;
    plat::Control& hint = label("Label9", "<Hit Enter> -->", {5760, 2100, 1500, 255});
    hint.fontSize = 7;
    hint.foreColour = 0xFFFFFF;

    plat::addRefreshRibbon(*this, {5400, 5000, 1500, 450}).Click = [this] { refresh(); };

    plat::Control& exitButton = button(Kind::CommandButton, "Command2", "Exit", {7200, 5000, 1300, 760});
    exitButton.picture = "exit";
    exitButton.Click = [this] { Unload(); };

    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("printpriceexcept-1090.htm"); };
}

void Form72PriceExceptionReport::Load() {
    get("AlphaSort").value = 0;
    // The list only helps to choose a range: when the letter file cannot be
    // read the screen opens with it empty, and "Sort by Alpha" says why. A
    // customer file that cannot be read is named at once.
    try {
        listCustomers(true, 6, 4);
    } catch (const core::RuntimeError& e) {
        get("List1").Clear();
        if (e.file() != core::messageName(session().dataPath("SortAlphaDat.Dat"))) throw;
    }
}

void Form72PriceExceptionReport::listCustomers(bool alphaOrder, int afterAlpha, int afterNumber) {
    plat::Control& list = get("List1");
    list.Clear();
    for (const std::string& row : exceptionCustomerRows(session(), alphaOrder, afterAlpha, afterNumber))
        list.AddItem(row);
    get("Text7").SetFocus();
}

void Form72PriceExceptionReport::printAll() {
    get("SelByRange").value = kAtRest;
    core::Session& s = session();
    int count = withCustomerRecord(s, [&]<class R>(std::type_identity<R>) { return customerCount<R>(s); });
    printExceptionReport(s, program().printer(), 1, count);
    emptyRange();
}

void Form72PriceExceptionReport::printRange() {
    const int from = rangeNumber(get("Text7").text);
    if (from == 0) {
        program().messageBox("No Customer Selected", "Customer Select Query");
    } else {
        get("PrintAllCust").value = kAtRest;
        printExceptionReport(session(), program().printer(), from, rangeNumber(get("Text8").text));
    }
    session().GoToDataFolder();
    emptyRange();
}

void Form72PriceExceptionReport::emptyRange() {
    get("Text7").text.clear();
    get("Text8").text.clear();
    get("Text7").SetFocus();
}

void Form72PriceExceptionReport::refresh() {
    for (const char* b : {"AlphaSort", "NoSort", "SelByRange", "PrintAllCust"}) get(b).value = kAtRest;
    get("List1").Clear();
    emptyRange();
}

} // namespace masters
