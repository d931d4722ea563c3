/*
 * Lays out the range screen and prints the checks between two typed numbers. Enter in the first
 * box moves on to the second, and a click on the print box goes to printRange(). That method turns
 * both texts into numbers, looks at the tick and passes the range to printChecks().
 */
#include "payroll/form57_checks_by_range.h"

#include "payroll/check_page.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace payroll {

namespace {
constexpr int kPaleYellow = 0xC0FFFF;  // &HBBGGRR
constexpr int kRed = 0x0000FF;
} // namespace

void Form57ChecksByRange::build() {
    caption = "Print Checks By Range";
    width = 8400;
    height = 5400;
    backColour = kPaleYellow;

    plat::Control& note = label("Label1",
                                "    Be sure your printer is on line and paper                        is lined up "
                                "correctly ",
                                {360, 240, 7560, 720});
    note.fontSize = 12;
    note.fontBold = true;

    label("Label2", "  Enter Employee Range From:", {360, 1470, 2880, 315});
    textBox("Text1", {3360, 1440, 1200, 315});
    label("Label11", " <Hit Enter>", {3360, 1800, 1200, 285});
    label("Label3", "  Enter Employee Range To:", {360, 2310, 2880, 315});
    textBox("Text2", {3360, 2280, 1200, 315});
    get("Text1").KeyPress = [this](int& k) {
        // Other keys go through unchanged. Enter is zeroed through the reference, so the caller no
        // longer sees it as typed input once the focus moves.
        if (k != plat::key::Enter) return;
        k = 0;
        get("Text2").SetFocus();
    };

    plat::Control& print = button(plat::Kind::CheckBox, "Check1", "&Print", {3360, 3120, 1200, 420});
    print.tooltip = "Click to Print Now";
    print.Click = [this] { printRange(); };

    // The step numbers beside the From box, the To box and the Print box.
    const std::pair<const char*, std::pair<const char*, int>> steps[] = {
        {"Label7", {"1", 1320}}, {"Label4", {"2", 2160}}, {"Label5", {"3", 3000}}};
    // The digits stand 120 above their controls: 1320 against the From box at 1440, 2160 against
    // 2280, 3000 against 3120.
    for (const auto& [name, step] : steps) {
        plat::Control& d = label(name, step.first, {4800, step.second, 480, 600});
        d.fontSize = 24;
        d.fontBold = true;
        d.foreColour = kRed;
    }

    plat::Control& exitButton = button(plat::Kind::CommandButton, "Command1", "E&xit", {5760, 1440, 1680, 1560});
    exitButton.picture = "exit";
    exitButton.Click = [this] {
        Unload();
        program().unload("Form56");
    };
}

void Form57ChecksByRange::printRange() {
    plat::Control& first = get("Text1");
    plat::Control& last = get("Text2");
    const int from = rangeNumber(first.text);
    const int to = rangeNumber(last.text);
    // The click has already changed the tick when this runs, so 0 means that it was just cleared.
    if (get("Check1").value == 0) return;
    printChecks(program().printer(), session(), from, to);
    // The boxes are reset after printChecks() has returned, so an exception from it leaves the
    // typed range in place.
    first.text = " ";
    last.text = " ";
}

} // namespace payroll
