/*
 * Ranks customers by money or by item count, for one item (group 1) or for a range of categories
 * (group 2). The four rank boxes work the other way round from usual: the one holding 0 is the
 * ranking to print, and those holding -1 are left out. A press on one box sets the other three,
 * and the group's print button then looks for the 0 and calls itemRanking or categoryRanking. Each
 * of these checks its input, prints, and empties its entry boxes at the end.
 */
#include "reports/form47_customer_ranking.h"

#include <string>

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "reports/report_screens.h"

namespace reports {

namespace {
constexpr int kTrue = -1;  // a 3-D check box set to true
// Red is in the lowest byte and blue in the highest, so yellow (red and green) is 0x00FFFF and
// pure red is 0x0000FF.
constexpr int kYellow = 0x00FFFF;
constexpr int kCyan = 0xFFFF00;
constexpr int kGreen = 0x00FF00;
constexpr int kRed = 0x0000FF;
constexpr int kStepColour = 0xFFC0C0;  // red 192, green 192, blue 255
// These names must match those given to rankBox in the two groups, because the boxes are fetched
// by name. build therefore makes both groups before it attaches the handlers.
constexpr const char* kBoxes[] = {"SalesRank", "ItemRank", "Option2SalesRK", "PrintOption2ItemRK"};
} // namespace

void Form47CustomerRanking::build() {
    caption = "Customer Item Count and Sales Ranking";
    width = 7965;
    height = 6315;
    backColour = 0x400040;  // red 64, green 0, blue 64

    buildGroup1();
    add(plat::Kind::Line, "Line2").rect = {0, 3000, 5400, 15};
    buildGroup2();

    // A press on a box checks the other three, of both groups; the click
    // then changes the pressed box.
    for (const char* name : kBoxes) {
        plat::Control& box = get(name);
        // Say all four hold -1 and ItemRank is pressed: the other three are set to -1, the click
        // turns ItemRank to 0, and group 1 then prints the ranking by count.
        box.MouseDown = [this, name] {
            for (const char* other : kBoxes)
                if (std::string(other) != name) get(other).value = kTrue;
        };
        box.MouseEnter = [&box] { box.fontSize = 10; };
        box.MouseExit = [&box] { box.fontSize = 8; };
    }

    plat::Control& line = add(plat::Kind::Line, "Line1");
    line.rect = {5400, 0, 15, 6480};
    line.borderColour = 0xFFFFFF;
    addCloseButton(*this, {5880, 1560, 1815, 3135}).Click = [this] { Unload(); };
    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("custrankrpt-1030.htm"); };
}

namespace {
plat::Control& rankBox(plat::Form& f, const char* name, const char* caption, plat::Rect r) {
    plat::Control& box = f.button(plat::Kind::Check3D, name, caption, r);
    box.fontName = "MS Sans Serif";
    box.fontSize = 8.25;
    box.fontBold = true;
    box.foreColour = 0xFFFFFF;
    return box;
}

// A print button, the printer's picture and no caption, acts on a press
// of the mouse, and on Space or Enter.
plat::Control& printButton(plat::Form& f, const char* name, plat::Rect r, std::function<void()> press) {
    plat::Control& b = f.button(plat::Kind::Button3D, name, "", r);
    b.picture = "printer";
    b.fontName = "MS Sans Serif";
    b.fontSize = 8.25;
    b.tooltip = "Print";
    // Both handlers keep their own copy of press, so it outlives this function's argument.
    b.MouseDown = press;
    b.KeyPress = [press](int& k) {
        if (k != plat::key::Enter && k != plat::key::Space) return;
        // The key is marked as used before the ranking starts, so this holds even if press throws.
        k = 0;
        press();
    };
    b.MouseEnter = [&b] { b.fontBold = true; };
    b.MouseExit = [&b] { b.fontBold = false; };
    return b;
}

plat::Control& entryBox(plat::Form& f, const char* name, plat::Rect r, int maxLength) {
    plat::Control& box = f.textBox(name, r);
    box.fontName = "Courier New";
    box.fontSize = 12;
    box.maxLength = maxLength;
    return box;
}

// names must hold three entries; the 3 in the parameter is not checked by the compiler. The third
// label stands further right, at 1800, just before the print button at 2280.
void stepLabels(plat::Form& f, const char* const names[3], int top1, int top2, int top3) {
    const char* captions[] = {"1", "2", "3"};
    const plat::Rect places[] = {{240, top1, 255, 495}, {240, top2, 255, 495}, {1800, top3, 255, 495}};
    for (int i = 0; i < 3; ++i) addStepLabel(f, names[i], captions[i], places[i]).foreColour = kStepColour;
}
} // namespace

void Form47CustomerRanking::buildGroup1() {
    label("Label1", " Printer Option 1", {2400, 120, 1455, 255}).foreColour = kYellow;
    const char* steps[] = {"Label8", "Label7", "Label9"};
    stepLabels(*this, steps, 600, 1440, 2280);
    label("Label3", "Input One Item#", {1080, 720, 1215, 255}).foreColour = kYellow;
    entryBox(*this, "Text1", {2400, 600, 2535, 375}, 15);
    rankBox(*this, "SalesRank", "Sales Rank", {720, 1320, 2055, 615});
    rankBox(*this, "ItemRank", "Item Rank", {3120, 1320, 1935, 615});
    printButton(*this, "cmdPrint", {2280, 2280, 1185, 525}, [this] { printGroup1(); });
}

void Form47CustomerRanking::buildGroup2() {
    label("Label2", " Printer Option 2", {2520, 3120, 1455, 255}).foreColour = kCyan;
    const char* steps[] = {"Label10", "Label11", "Label12"};
    stepLabels(*this, steps, 3840, 4680, 5520);
    // At its place and width the caption takes two lines: it is given both,
    // so "Range" is not cut off.
    label("Label4", " Print By Cat Range", {960, 3960, 1455, 510}).foreColour = kCyan;
    label("Label5", "  From", {2520, 3600, 495, 255}).foreColour = kGreen;
    label("Label6", "  To", {3600, 3600, 375, 255}).foreColour = kRed;
    // Enter in the From box moves on to the To box instead of printing.
    entryBox(*this, "Text2", {2520, 3960, 495, 300}, 2).KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        get("Text3").SetFocus();
    };
    entryBox(*this, "Text3", {3600, 3960, 495, 300}, 2);
    rankBox(*this, "Option2SalesRK", "Sales Rank", {720, 4560, 2055, 615});
    rankBox(*this, "PrintOption2ItemRK", "Item Rank", {3120, 4560, 1935, 615});
    printButton(*this, "PrinterOp2", {2280, 5520, 1185, 525}, [this] { printGroup2(); });
}

// Looks only at its own two boxes, so if the box holding 0 belongs to group 2 this button prints
// nothing.
void Form47CustomerRanking::printGroup1() {
    if (get("SalesRank").value == 0) itemRanking(RankingMeasure::Money);
    if (get("ItemRank").value == 0) itemRanking(RankingMeasure::Count);
}

void Form47CustomerRanking::printGroup2() {
    if (get("Option2SalesRK").value == 0) categoryRanking(RankingMeasure::Money);
    if (get("PrintOption2ItemRK").value == 0) categoryRanking(RankingMeasure::Count);
}

// Each ranking empties its boxes and focuses the first at every end, a
// failure's too (the failure's message is then shown).
void Form47CustomerRanking::itemRanking(RankingMeasure m) {
    plat::Printer& pr = program().printer();
    // Shared by the normal end and the failure path, so Text1 is emptied and focused either way.
    auto finish = [this] {
        plat::Control& box = get("Text1");
        box.text.clear();
        box.SetFocus();
    };
    try {
        const core::FixedText<15> key(get("Text1").text);
        // The number must begin within the first five characters. Four blanks and a 7 give
        // position 4 and pass; five blanks and a 7 give 5 and are refused. With nothing but blanks
        // the search returns npos, the largest value, so that is refused too.
        if (key.str().find_first_not_of(' ') >= 5) {
            refuse("No Item Number Entered", "Item Number Query");
            get(m == RankingMeasure::Money ? "SalesRank" : "ItemRank").value = kTrue;
        } else if (std::optional<core::ItemRecord> item = rankedItem(session(), key.str())) {
            // The reports:: is needed: inside the class, plain itemRanking would mean this member
            // function, not the free function that describes the ranking.
            printCustomerRanking(pr, session(), reports::itemRanking(m, *item));
        } else {
            // An item number that finds no item only beeps; the rank box keeps its 0, unlike after
            // a refusal.
            program().beep();
        }
    } catch (...) {
        // The unfinished printout is dropped first, then the boxes are emptied and the same
        // exception goes on to the caller. The finish below is not reached on this path, so it
        // runs once.
        pr.abandon();
        finish();
        throw;
    }
    finish();
}

void Form47CustomerRanking::categoryRanking(RankingMeasure m) {
    plat::Printer& pr = program().printer();
    auto finish = [this] {
        get("Text2").text.clear();
        get("Text3").text.clear();
        get("Text2").SetFocus();
    };
    try {
        // Two characters each, so the numbers always fit.
        const int from = core::toInteger(core::val(get("Text2").text));
        const int to = core::toInteger(core::val(get("Text3").text));
        // One zero is enough to refuse the range: From 7 with To 0 prints nothing, and the chosen
        // box is ticked again.
        if (from == 0 || to == 0) {
            refuse("No Category Range Entered", "Category Range Query");
            get(m == RankingMeasure::Money ? "Option2SalesRK" : "PrintOption2ItemRK").value = kTrue;
        } else {
            printCustomerRanking(pr, session(), reports::categoryRanking(m, from, to));
        }
    } catch (...) {
        pr.abandon();
        finish();
        throw;
    }
    finish();
}

} // namespace reports
