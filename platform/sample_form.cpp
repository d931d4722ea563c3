/*
 * Builds a form whose controls exercise key, mouse, tab, timer, menu and printing behaviour, with
 * many handlers writing what happened into a label. build creates the controls and hooks up their
 * handlers; Load then resets the tick count and places the focus. Handlers find other controls by
 * name when they run, so they can use ones that build adds later. Those that capture a control by
 * reference rely on the form keeping it in place.
 */
#include "platform/sample_form.h"

#include "core/errors.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace plat {

void SampleForm::build() {
    caption = "Sample";
    width = 6000;
    height = 7000;
    label("Label1", "Type and press Enter:", {240, 240, 2400, 300});
    Control& t1 = textBox("Text1", {2700, 200, 2400, 360});
    t1.maxLength = 10;
    t1.KeyPress = [this, &t1](int& k) {
        // 'a' is 97 and 'A' is 65, so taking off 32 gives the capital; k is a reference, so the
        // changed key is what lands.
        if (k >= 'a' && k <= 'z') k -= 32;
        if (k == key::Enter) {
            // Zero uses up the key, on the refusal path as well as the normal one.
            k = 0;
            if (t1.text.empty()) {
                refuse("Nothing typed", "Sample Query", &t1);
                return;
            }
            program().messageBox("You typed " + t1.text, "Sample Query");
            get("List1").AddItem(t1.text);
            get("Text2").SetFocus();
        }
    };
    Control& t2 = textBox("Text2", {2700, 700, 2400, 360});
    t2.KeyDown = [this](int& code, int shift) {
        get("Label3").caption = "down " + std::to_string(code) + (shift ? " shift " + std::to_string(shift) : "");
    };
    Control& list = listBox("List1", {240, 1200, 2400, 1500});
    list.Click = [this, &list] { get("Label2").caption = "Row " + std::to_string(list.listIndex); };
    label("Label2", "", {2700, 1200, 2400, 300});
    Control& chk = button(Kind::Check3D, "Check1", "Option", {2700, 1600, 1800, 360});
    // -1 is the checked state set by code; the first click takes it to 0, and later clicks
    // alternate between 1 and 0.
    chk.value = -1;
    chk.MouseDown = [this] { get("Label2").caption = "pressed"; };
    // MouseDown has set the label, then the value changed, so the first click leaves "pressed
    // value 0".
    chk.Click = [this, &chk] { get("Label2").caption += " value " + std::to_string(chk.value); };
    Control& b = button(Kind::Button3D, "Command1", "Print", {2700, 2100, 1800, 420});
    b.fontSize = 10;
    b.MouseEnter = [&b] { b.fontSize = 12; };
    b.MouseExit = [&b] { b.fontSize = 10; };
    b.Click = [this] {
        Printer& pr = program().printer();
        pr.text("LIST OF SAMPLE ROWS").endLine();
        // Text typed into Text1 has at most 10 characters, so a row starting at column 5 ends
        // before its length at column 20.
        for (const auto& r : get("List1").rows) pr.tab(5).text(r).tab(20).number(static_cast<int>(r.size())).endLine();
        pr.endDoc();
    };
    label("Label3", "", {240, 2700, 2400, 300});

    // Tabbed pages: page 0 is a title page; choosing a page puts the focus in its box.
    Control& tabs = add(Kind::TabStrip, "SSTab1");
    tabs.rect = {240, 3000, 5400, 1500};
    tabs.tabCaptions = {"Title", "First", "Second"};
    Control& t3 = textBox("Text3", {480, 3500, 2000, 360});
    t3.container = "SSTab1";
    t3.page = 1;
    t3.KeyPress = [this](int& k) {  // digits only: any other key is discarded with a beep
        if ((k < '0' || k > '9') && k != key::Backspace) {
            k = 0;
            program().beep();
        }
    };
    // Shares Text3's rectangle, which works because the two boxes are on different pages.
    Control& t4 = textBox("Text4", {480, 3500, 2000, 360});
    t4.container = "SSTab1";
    t4.page = 2;
    tabs.Click = [this, &tabs] {
        get("Label2").caption = "page " + std::to_string(tabs.tab);
        // The page has already changed when Click runs, so its box is on screen and can take the
        // focus. Page 0 has no box and moves nothing.
        if (tabs.tab == 1) get("Text3").SetFocus();
        if (tabs.tab == 2) get("Text4").SetFocus();
    };

    // A standard check box and an option group.
    Control& chk2 = button(Kind::CheckBox, "Check2", "&Print", {240, 4600, 1800, 300});
    chk2.Click = [this, &chk2] { get("Label2").caption = "print " + std::to_string(chk2.value); };
    button(Kind::Frame, "Frame1", "Copies", {2400, 4600, 3000, 700});
    for (int i = 1; i <= 2; ++i) {
        // The captions are "1 cop&y" and "2 cop&ies", giving the access keys Y and I; the left
        // edges are 2500 and 3900.
        Control& o = button(Kind::OptionButton, "Option" + std::to_string(i), std::to_string(i) + " cop&" + (i == 1 ? "y" : "ies"),
                            {2500 + (i - 1) * 1400, 4900, 1300, 300});
        o.container = "Frame1";
        // i is captured by value because the loop variable is gone by the time of a click.
        o.Click = [this, i] { get("Label2").caption = "option " + std::to_string(i); };
    }

    // A fixed-pitch box that wraps its text at 12 characters.
    Control& t5 = textBox("Text5", {240, 5500, 1800, 900});
    t5.multiLine = true;
    t5.monospace = true;
    t5.wrapColumns = 12;

    // A report that fails half-way: the boundary shows the failure and ends the job.
    Control& fail = button(Kind::Button3D, "Command2", "Fail", {2700, 5500, 1800, 420});
    fail.Click = [this] {
        program().printer().text("BEFORE THE FAILURE").endLine();
        throw core::RuntimeError(core::ErrorKind::FileNotFound, "MISSING.DAT", "was not found");
    };

    Control& tmr = add(Kind::Timer, "Timer1");
    tmr.interval = 1000;
    tmr.Timer = [this, &tmr] {
        ++timerTicks;
        get("Label4").caption = "ticks " + std::to_string(timerTicks);
        // The third tick is still shown before the timer stops, so the label ends at "ticks 3".
        if (timerTicks >= 3) tmr.enabled = false;  // the step switches its own timer off
    };
    label("Label4", "", {240, 6500, 2400, 300});
    label("Label5", "", {2700, 6500, 2400, 300});
    MenuItem& file = addMenu("mnuFile", "&File");
    file.add("mnuExit", "E&xit", [this] { Unload(); });
    MenuItem& help = addMenu("mnuHelp", "&Help");
    help.add("mnuContents", "&Contents", [this] { program().startHelp("hh sample.htm"); });
}

// Needs build to have run, since it fetches Label5 and Text1 by name.
void SampleForm::Load() {
    ++loads;
    timerTicks = 0;
    get("Label5").caption = "load " + std::to_string(loads);
    get("Text1").SetFocus();
}

void registerSampleForm(Program& p) {
    p.registerForm("Sample", [](Program& pr) { return std::make_unique<SampleForm>(pr); });
}

} // namespace plat
