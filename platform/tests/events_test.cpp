// The order and effect of events: keys into text boxes, check boxes,
// option buttons, lists, tabbed pages, hover, access keys, and controls
// that take no events.
#include "platform/keys.h"
#include "platform/tests/box_typing_cases.h"
#include "test_forms.h"

namespace plattest {
namespace {

using plat::Control;
using plat::Kind;
namespace key = plat::key;

class Events : public ProgramTest {
protected:
    // A form with one text box Text1 whose KeyDown, KeyPress and Change are traced.
    Control& tracedBox(std::function<void(Control&)> setUp = {}) {
        form("F", [this, setUp](TestForm& f) {
            Control& t = f.textBox("Text1", {});
            t.KeyDown = [this, &t](int& code, int shift) {
                trace.push_back("down " + std::to_string(code) + " " + std::to_string(shift) + " [" + t.text + "]");
            };
            t.KeyPress = [this, &t](int& k) {
                trace.push_back("press " + std::to_string(k) + " [" + t.text + "]");
                if (k >= 'a' && k <= 'z') k -= 32;  // a Caps box
                if (k == '#') k = 0;                // swallowed
            };
            t.Change = [this, &t] { trace.push_back("change [" + t.text + "]"); };
            f.textBox("Text2", {});
            if (setUp) setUp(t);
        });
        p.show("F");
        return p.form("F").get("Text1");
    }
};

TEST_F(Events, KeyDownThenKeyPressThenTheCharacterLands) {
    Control& t = tracedBox();
    p.typeText(t, "a#b");
    EXPECT_EQ(t.text, "AB");
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "down 65 0 []", "press 97 []", "change [A]",           // folded by the handler
                         "down 51 1 [A]", "press 35 [A]",                       // "#" swallowed: no change
                         "down 66 0 [A]", "press 98 [A]", "change [AB]"}));
}

TEST_F(Events, EnterAndBackspaceGoThroughKeyPress) {
    Control& t = tracedBox();
    p.typeText(t, "ab");
    trace.clear();
    p.pressKey(t, key::Backspace);
    p.pressKey(t, key::Enter);
    p.pressKey(t, key::Left);  // no character code: KeyDown alone
    EXPECT_EQ(t.text, "A");    // Enter lands nothing in a single-line box
    EXPECT_EQ(trace, (std::vector<std::string>{"down 8 0 [AB]", "press 8 [AB]", "change [A]", "down 13 0 [A]",
                                               "press 13 [A]", "down 37 0 [A]"}));
}

TEST_F(Events, KeysLetterCaseFollowsCapsLockAndShift) {
    Control& t = tracedBox([](Control& c) { c.KeyPress = nullptr; });
    p.pressKey(t, 'A');
    p.pressKey(t, 'A', key::ShiftMask);
    p.capsLock = true;
    p.pressKey(t, 'A');
    p.pressKey(t, 'A', key::ShiftMask);
    p.pressKey(t, '1', key::ShiftMask);
    EXPECT_EQ(t.text, "aAAa!");
}

TEST_F(Events, MaxLengthLockedAndMultiLine) {
    Control& t = tracedBox([](Control& c) { c.KeyPress = nullptr; });
    t.maxLength = 3;
    p.typeText(t, "abcde");
    EXPECT_EQ(t.text, "abc");

    t.maxLength = 0;
    t.locked = true;
    trace.clear();
    p.typeText(t, "x\b");
    EXPECT_EQ(t.text, "abc");  // KeyDown and KeyPress run, nothing lands
    EXPECT_EQ(trace.size(), 2u);

    t.locked = false;
    t.multiLine = true;
    t.text = "";
    p.typeText(t, "ab\r\ncd\r");
    EXPECT_EQ(t.text, "ab\r\ncd\r\n");  // "\r\n" in a script is one Enter
    t.maxLength = 9;
    p.pressKey(t, key::Enter);  // CR LF would pass MaxLength
    EXPECT_EQ(t.text, "ab\r\ncd\r\n");
}

TEST_F(Events, TypingOverABoxTheScreenFilledGivesWhatTheClerkMeant) {
    Control& t = tracedBox([](Control& c) { c.KeyPress = nullptr; });
    for (const auto& c : plat::testing::boxTypingCases()) {
        t.text = c.filled;  // set by code: selected whole, the caret at its end
        EXPECT_EQ(t.selectionStart(), 0) << c.what;
        EXPECT_EQ(t.selectionLength(), static_cast<int>(c.filled.size())) << c.what;
        EXPECT_EQ(t.caret(), static_cast<int>(c.filled.size())) << c.what;
        for (int i = 0; i < c.backspaces; ++i) p.pressKey(t, key::Backspace);
        p.typeText(t, c.typed);
        EXPECT_EQ(t.text, c.meant) << c.what;
    }
}

TEST_F(Events, TheSelectionEndsAtTheKeysThatMoveTheCaret) {
    Control& t = tracedBox([](Control& c) { c.KeyPress = nullptr; });
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> keys;  // {code, shift}
        std::string typed;
        std::string text;  // after, "|" at the caret
    } cases[] = {
        {"End, then typing goes on", {{key::End, 0}}, "?", "HELLO?|"},
        {"Ctrl+End, then Backspaces", {{key::End, key::CtrlMask}, {key::Backspace, 0}, {key::Backspace, 0}}, "", "HEL|"},
        {"Home, then typing goes in front", {{key::Home, 0}}, "!", "!|HELLO"},
        {"Ctrl+Home", {{key::Home, key::CtrlMask}}, "", "|HELLO"},
        {"Left goes to the selection's start", {{key::Left, 0}}, "", "|HELLO"},
        {"Right goes to its end", {{key::Right, 0}}, "", "HELLO|"},
        {"Delete empties it", {{key::Delete, 0}}, "", "|"},
        {"Home, Right, Delete", {{key::Home, 0}, {key::Right, 0}, {key::Delete, 0}}, "x", "Hx|LLO"},
        {"Shift+Left keeps four selected", {{key::End, 0}, {key::Left, key::ShiftMask}, {key::Left, key::ShiftMask}}, "P!",
         "HELP!|"},
        {"Shift+Home from the end", {{key::End, 0}, {key::Home, key::ShiftMask}}, "Y", "Y|"},
    };
    for (const Case& c : cases) {
        t.text = "HELLO";
        for (auto [code, shift] : c.keys) p.pressKey(t, code, shift);
        p.typeText(t, c.typed);
        std::string shown = t.text;
        shown.insert(static_cast<std::size_t>(t.caret()), "|");
        EXPECT_EQ(shown, c.text) << c.name;
        EXPECT_EQ(t.selectionLength(), 0) << c.name;
    }

    // A focus change by code leaves the caret and the selection as they were.
    t.text = "ABC";
    p.pressKey(t, key::Home);
    p.pressKey(t, key::Right);
    t.form().setFocus(nullptr);
    t.SetFocus();
    EXPECT_EQ(t.caret(), 1);
    p.typeText(t, "-");
    EXPECT_EQ(t.text, "A-BC");
    // Fax messages go in at the insertion point.
    t.setCaret(1);
    t.insertAtCaret(" 1");
    t.insertAtCaret(" 1");
    EXPECT_EQ(t.text, "A 1 1-BC");
    // A full box still takes a character over its selection.
    t.maxLength = 4;
    t.text = "ABCD";
    p.typeText(t, "Z");
    EXPECT_EQ(t.text, "Z");
    p.typeText(t, "1234");
    EXPECT_EQ(t.text, "Z123");
}

// The handlers of the box being typed in may set its text: the caret goes to
// the end of the new text, nothing selected, so the next key goes on after
// it. Text they set in another box is selected whole there.
TEST_F(Events, TextSetByTheBoxsOwnHandlersLetsTypingGoOn) {
    Control* other = nullptr;
    Control& t = tracedBox([&other](Control& c) {
        c.KeyPress = [&c, &other](int& k) {
            if (k >= 'a' && k <= 'z') {  // folds the box to capitals by setting it whole
                c.text = c.text + static_cast<char>(k - 32);
                k = 0;
                if (other) other->text = "SET";
            }
        };
    });
    other = &p.form("F").get("Text2");
    t.text = "";
    p.typeText(t, "abc");
    EXPECT_EQ(t.text, "ABC");
    EXPECT_EQ(t.caret(), 3);
    EXPECT_EQ(t.selectionLength(), 0);
    p.typeText(t, "1");
    EXPECT_EQ(t.text, "ABC1");
    EXPECT_EQ(other->selectionLength(), 3);
    p.typeText(*other, "x");
    EXPECT_EQ(other->text, "x");
}

TEST_F(Events, TabSelectsTheWholeTextOfTheBoxItReaches) {
    form("F", [](TestForm& f) {
        f.textBox("Text1", {});
        f.textBox("Text2", {});
    });
    p.show("F");
    Control& t1 = *p.form("F").find("Text1");
    Control& t2 = *p.form("F").find("Text2");
    t2.text = "OLD";
    p.pressKey(t2, key::End);  // typed in: nothing selected
    EXPECT_EQ(t2.selectionLength(), 0);
    p.pressKey(t1, key::Tab);
    EXPECT_EQ(p.form("F").focus(), &t2);
    EXPECT_EQ(t2.selectionLength(), 3);
    p.typeText(t2, "NEW");
    EXPECT_EQ(t2.text, "NEW");
    p.typeText(t1, "ab\tcd");  // a Tab typed moves on and selects too
    EXPECT_EQ(t2.text, "cd");
}

// Multi-line boxes: Home and End keep to the caret's line; Left, Right,
// Backspace and Delete take a CR LF as one step. Each case starts from
// "ab\r\ncd\r\nef" with the caret at `from` (-1: the end) and presses `keys`.
TEST_F(Events, MultiLineKeysKeepToTheLineAndTakeALineBreakWhole) {
    const int bs = key::Backspace;
    struct Case {
        const char* name;
        int from;
        std::vector<int> keys;
        std::string text;  // after the keys, "|" at the caret
    } cases[] = {
        {"Home from the middle of line 2", 5, {key::Home}, "ab\r\n|cd\r\nef"},
        {"End from the middle of line 2", 5, {key::End}, "ab\r\ncd|\r\nef"},
        {"Home at a line start stays", 4, {key::Home}, "ab\r\n|cd\r\nef"},
        {"End at a line end stays", 6, {key::End}, "ab\r\ncd|\r\nef"},
        {"Home in the first line", 1, {key::Home}, "|ab\r\ncd\r\nef"},
        {"End in the last line", 9, {key::End}, "ab\r\ncd\r\nef|"},
        {"Home from the end", -1, {key::Home}, "ab\r\ncd\r\n|ef"},
        {"Left over a line break", 4, {key::Left}, "ab|\r\ncd\r\nef"},
        {"Right over a line break", 2, {key::Right}, "ab\r\n|cd\r\nef"},
        {"Right then Left", 1, {key::Right, key::Right, key::Left}, "ab|\r\ncd\r\nef"},
        {"Backspace at a line start joins", 4, {bs}, "ab|cd\r\nef"},
        {"Delete at a line end joins", 2, {key::Delete}, "ab|cd\r\nef"},
        {"Backspace in a line", 5, {bs}, "ab\r\n|d\r\nef"},
        {"Backspace from the end", -1, {bs, bs, bs}, "ab\r\ncd|"},
    };
    Control& t = tracedBox([](Control& c) {
        c.KeyPress = nullptr;
        c.multiLine = true;
    });
    for (const Case& c : cases) {
        t.text = "ab\r\ncd\r\nef";
        t.setCaret(c.from < 0 ? static_cast<int>(t.text.size()) : c.from);
        for (int k : c.keys) p.pressKey(t, k);
        std::string shown = t.text;
        shown.insert(static_cast<std::size_t>(t.caret()), "|");
        EXPECT_EQ(shown, c.text) << c.name;
    }

    // A single-line box keeps the whole text as its one line.
    t.multiLine = false;
    t.text = "ab\r\ncd";
    t.setCaret(5);
    p.pressKey(t, key::Home);
    EXPECT_EQ(t.caret(), 0);
    p.pressKey(t, key::Right);
    p.pressKey(t, key::Right);
    p.pressKey(t, key::Right);
    EXPECT_EQ(t.caret(), 3);
    p.pressKey(t, key::Delete);
    EXPECT_EQ(t.text, "ab\rcd");

    // A locked box moves the caret and keeps its text.
    t.multiLine = true;
    t.locked = true;
    t.text = "ab\r\ncd";
    t.setCaret(4);
    p.pressKey(t, bs);
    p.pressKey(t, key::Delete);
    EXPECT_EQ(t.text, "ab\r\ncd");
    p.pressKey(t, key::Left);
    EXPECT_EQ(t.caret(), 2);
}

TEST_F(Events, TypingFollowsTheFocusAsAPersonTypes) {
    form("F", [this](TestForm& f) {
        Control& t1 = f.textBox("Text1", {});
        Control& t2 = f.textBox("Text2", {});
        t1.KeyPress = [&f, &t1](int& k) {
            if (k == key::Enter) {
                k = 0;
                f.get("Text2").SetFocus();
            }
            if (k == '!') f.Unload();  // the handler closes its own form
            (void)t1;
        };
        (void)t2;
    });
    p.show("F");
    Control& t1 = p.form("F").get("Text1");
    EXPECT_EQ(p.typeText(t1, "ab\rcd"), 5u);
    EXPECT_EQ(t1.text, "ab");
    EXPECT_EQ(p.form("F").get("Text2").text, "cd");

    EXPECT_EQ(p.typeText(t1, "x!yz"), 2u);  // nothing left to type into after the unload
    EXPECT_FALSE(p.isLoaded("F"));
}

TEST_F(Events, TabMovesTheFocusInTabOrderSkippingLockedStopsAndHiddenControls) {
    form("F", [](TestForm& f) {
        f.textBox("Text1", {});
        f.textBox("Text2", {}).tabStop = false;  // a locked box the Tab key skips
        f.textBox("Text3", {}).visible = false;
        f.label("Label1", "x", {});
        f.textBox("Text4", {});
    });
    p.show("F");
    plat::Form& f = p.form("F");
    EXPECT_EQ(f.focus()->name(), "Text1");
    p.pressKey(f.get("Text1"), key::Tab);
    EXPECT_EQ(f.focus()->name(), "Text4");
    p.pressKey(f.get("Text4"), key::Tab);
    EXPECT_EQ(f.focus()->name(), "Text1");
    p.pressKey(f.get("Text1"), key::Tab, key::ShiftMask);
    EXPECT_EQ(f.focus()->name(), "Text4");
}

class CheckBoxes : public ProgramTest {
protected:
    Control& box(Kind kind, int start, const std::string& name = "F") {
        form(name, [this, kind, start](TestForm& f) {
            Control& c = f.button(kind, "Check1", "&Print", {});
            c.value = start;
            c.MouseDown = [this, &c] { trace.push_back("down " + std::to_string(c.value)); };
            c.Click = [this, &c] { trace.push_back("click " + std::to_string(c.value)); };
            f.textBox("Text1", {});
        });
        p.show(name);
        return p.form(name).get("Check1");
    }
};

TEST_F(CheckBoxes, ThreeDCheckBoxMouseDownThenToggleThenClick) {
    Control& c = box(Kind::Check3D, -1);  // True
    p.click(c);
    p.click(c);
    p.click(c);
    EXPECT_EQ(trace, (std::vector<std::string>{"down -1", "click 0", "down 0", "click 1", "down 1", "click 0"}));
    c.value = 2;  // grayed
    trace.clear();
    p.click(c);
    EXPECT_EQ(trace, (std::vector<std::string>{"down 2", "click 0"}));
}

TEST_F(CheckBoxes, AMousePressAloneChangesNothing) {
    Control& c = box(Kind::Check3D, -1);
    p.mouseDown(c);
    EXPECT_EQ(c.value, -1);
    EXPECT_EQ(trace, (std::vector<std::string>{"down -1"}));
}

TEST_F(CheckBoxes, AValueSetByCodeStartsNothing) {
    Control& c = box(Kind::Check3D, 0);
    c.value = -1;
    p.advance(1000);
    EXPECT_TRUE(trace.empty());
}

// Space changes a standard check box without a MouseDown, and presses a
// 3-D check box as the mouse does.
TEST_F(CheckBoxes, TheSpaceBarChangesAStandardBoxAndPressesA3DBox) {
    struct Case {
        const char* form;
        Kind kind;
        std::vector<std::string> trace;
    } cases[] = {
        {"F", Kind::Check3D, {"down 0", "click 1", "down 1", "click 0"}},
        {"G", Kind::CheckBox, {"click 1", "click 0"}},
    };
    for (const Case& k : cases) {
        trace.clear();
        Control& c = box(k.kind, 0, k.form);
        p.pressKey(c, key::Space);
        p.pressKey(c, key::Space);
        EXPECT_EQ(trace, k.trace) << plat::kindName(k.kind);
    }
}

TEST_F(CheckBoxes, ABoxPressedByKeysTakesSpaceOrEnterAsTheMouseDoes) {
    Control& c = box(Kind::Check3D, -1);
    p.pressKey(c, key::Space);
    p.pressKey(c, key::Enter);
    p.pressKey(p.form("F").get("Text1"), 'P', key::AltMask);  // its access key: as the keyboard does
    EXPECT_EQ(trace, (std::vector<std::string>{"down -1", "click 0", "down 0", "click 1", "down 1", "click 0"}));
    // A MouseDown that unloads the form ends the press there.
    c.MouseDown = [this] { p.unload("F"); };
    p.pressKey(c, key::Space);
    EXPECT_FALSE(p.isLoaded("F"));
}

TEST_F(CheckBoxes, StandardCheckBoxClickComesAfterTheChange) {
    Control& c = box(Kind::CheckBox, 0);
    p.click(c);
    p.click(c);
    EXPECT_EQ(trace, (std::vector<std::string>{"down 0", "click 1", "down 1", "click 0"}));
}

TEST_F(CheckBoxes, TheAccessKeyChangesTheBoxAsTheKeyboardDoes) {
    Control& c = box(Kind::CheckBox, 0);
    p.pressKey(p.form("F").get("Text1"), 'P', key::AltMask);
    EXPECT_EQ(c.value, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"click 1"}));
    EXPECT_EQ(p.form("F").get("Text1").text, "");  // no character lands
}

TEST_F(Events, OptionButtonsOfOneContainerHoldOneChoice) {
    form("F", [this](TestForm& f) {
        for (const char* frame : {"Frame1", "Frame2"})
            for (int i = 1; i <= 2; ++i) {
                Control& o = f.button(Kind::OptionButton, std::string(frame) + "Opt", "o", {}, i);
                o.container = frame;
                o.Click = [this, &o] { trace.push_back(o.id()); };
            }
    });
    p.show("F");
    plat::Form& f = p.form("F");
    p.click(f.get("Frame1Opt", 1));
    p.click(f.get("Frame2Opt", 2));
    p.click(f.get("Frame1Opt", 2));
    EXPECT_EQ(f.get("Frame1Opt", 1).value, 0);
    EXPECT_EQ(f.get("Frame1Opt", 2).value, -1);
    EXPECT_EQ(f.get("Frame2Opt", 2).value, -1);
    EXPECT_EQ(trace, (std::vector<std::string>{"Frame1Opt(1)", "Frame2Opt(2)", "Frame1Opt(2)"}));
}

class Lists : public ProgramTest {
protected:
    Control& list() {
        form("F", [this](TestForm& f) {
            Control& l = f.listBox("List1", {});
            l.MouseDown = [this, &l] { trace.push_back("down " + l.listText()); };
            l.Click = [this, &l] { trace.push_back("click " + std::to_string(l.listIndex)); };
            for (const char* r : {"ROW A", "ROW B", "ROW C"}) l.AddItem(r);
        });
        p.show("F");
        return p.form("F").get("List1");
    }
};

TEST_F(Lists, KeyboardMovesRaiseClickAndAnArrowIntoAnEmptySelectionChoosesRowZero) {
    Control& l = list();
    EXPECT_EQ(l.listIndex, -1);
    p.pressKey(l, key::Up);
    p.pressKey(l, key::Down);
    p.pressKey(l, key::Down);
    p.pressKey(l, key::Down);  // at the last row: no move, no Click
    p.pressKey(l, key::Home);
    EXPECT_EQ(trace, (std::vector<std::string>{"click 0", "click 1", "click 2", "click 0"}));
}

TEST_F(Lists, AMousePickSelectsTheRowBeforeMouseDownAndClick) {
    Control& l = list();
    p.selectRow(l, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"down ROW B", "click 1"}));
    EXPECT_EQ(l.listText(), "ROW B");
    l.Clear();
    EXPECT_EQ(l.listIndex, -1);
    EXPECT_EQ(l.listText(), "");
    EXPECT_EQ(l.ListCount(), 0);
}

class Tabs : public ProgramTest {
protected:
    plat::Form& tabbed(std::function<void(TestForm&)> load = {}) {
        form(
            "F",
            [this](TestForm& f) {
                Control& s = f.add(Kind::TabStrip, "SSTab1");
                s.tabCaptions = {"Title", "Add", "Change"};
                Control& t1 = f.textBox("Text1", {});
                t1.container = "SSTab1";
                t1.page = 1;
                Control& t2 = f.textBox("Text2", {});
                t2.container = "SSTab1";
                t2.page = 2;
                s.Click = [this, &s, &f] {
                    trace.push_back("click " + std::to_string(s.tab) + " focus " +
                                    (f.focus() ? f.focus()->name() : std::string("none")));
                };
            },
            load);
        p.show("F");
        return p.form("F");
    }
};

TEST_F(Tabs, ClickComesAfterTheChangeAndOnlyOnAChange) {
    plat::Form& f = tabbed();
    Control& s = f.get("SSTab1");
    EXPECT_EQ(s.tab, 0);
    EXPECT_FALSE(f.get("Text1").shownOnScreen());
    p.chooseTab(s, 1);
    EXPECT_TRUE(f.get("Text1").shownOnScreen());
    EXPECT_FALSE(f.get("Text2").shownOnScreen());
    p.chooseTab(s, 1);  // the page shown: nothing
    p.pressKey(s, key::Right);
    p.click(s);  // a click on the pages themselves chooses nothing
    EXPECT_EQ(trace, (std::vector<std::string>{"click 1 focus SSTab1", "click 2 focus SSTab1"}));
}

TEST_F(Tabs, SettingTheTabInCodeRaisesClickAndAHiddenControlLosesTheFocus) {
    plat::Form& f = tabbed([](TestForm& form) { form.get("SSTab1").setTab(2); });  // as a load handler does
    EXPECT_EQ(trace, (std::vector<std::string>{"click 2 focus none"}));
    f.get("Text2").SetFocus();
    f.get("SSTab1").setTab(1);
    EXPECT_EQ(trace.back(), "click 1 focus SSTab1");
}

TEST_F(Events, HoverChangesTheCaptionFont) {
    form("F", [](TestForm& f) {
        Control& b = f.button(Kind::Button3D, "Command1", "Print", {});
        b.fontSize = 10;
        b.MouseEnter = [&b] { b.fontSize = 12; };
        b.MouseExit = [&b] { b.fontSize = 10; };
    });
    p.show("F");
    Control& b = p.form("F").get("Command1");
    p.hover(b);
    EXPECT_EQ(b.fontSize, 12);
    p.leave(b);
    EXPECT_EQ(b.fontSize, 10);
}

TEST_F(Events, HiddenAndDisabledControlsTakeNoEvents) {
    form("F", [this](TestForm& f) {
        for (const char* n : {"Command1", "Command2"}) {
            Control& b = f.button(Kind::Button3D, n, n, {});
            b.MouseDown = [this, n] { trace.push_back(std::string("down ") + n); };
            b.Click = [this, n] { trace.push_back(std::string("click ") + n); };
            b.MouseEnter = [this, n] { trace.push_back(std::string("enter ") + n); };
        }
        Control& t = f.textBox("Text1", {});
        t.KeyPress = [this](int&) { trace.push_back("press"); };
    });
    p.show("F");
    plat::Form& f = p.form("F");
    f.get("Command1").enabled = false;
    f.get("Command2").visible = false;
    f.get("Text1").enabled = false;
    for (const char* n : {"Command1", "Command2"}) {
        p.click(f.get(n));
        p.mouseDown(f.get(n));
        p.hover(f.get(n));
        p.pressKey(f.get(n), key::Space);
    }
    EXPECT_EQ(p.typeText(f.get("Text1"), "ab"), 0u);
    EXPECT_TRUE(trace.empty());
}

// Enter, Space and the access key press a button as the mouse does.
TEST_F(Events, TheKeyboardPressesAButtonWithTheMouseEvents) {
    form("F", [this](TestForm& f) {
        Control& b = f.button(Kind::Button3D, "Command1", "&Go", {});
        b.MouseDown = [this] { trace.push_back("down"); };
        b.Click = [this] { trace.push_back("click"); };
        Control& r = f.button(Kind::Ribbon, "Ribbon1", "Send", {});
        r.MouseDown = [this, &r] { trace.push_back("ribbon down " + std::to_string(r.value)); };
        f.textBox("Text1", {});
    });
    p.show("F");
    plat::Form& f = p.form("F");
    p.click(f.get("Command1"));
    p.pressKey(f.get("Command1"), key::Enter);
    p.pressKey(f.get("Command1"), key::Space);
    p.pressKey(f.get("Text1"), 'G', key::AltMask);
    EXPECT_EQ(trace, (std::vector<std::string>{"down", "click", "down", "click", "down", "click", "down", "click"}));
    trace.clear();
    p.pressKey(f.get("Ribbon1"), key::Enter);
    p.click(f.get("Ribbon1"));
    EXPECT_EQ(trace, (std::vector<std::string>{"ribbon down 0", "ribbon down -1"}));
    EXPECT_EQ(f.get("Ribbon1").value, 0);
}

// Tab reaches every button with a press handler: those of the tab order
// keep their places; those left out follow, top to bottom, then left to
// right. A ribbon without a handler, and a button without one left out of
// the order, take no focus by Tab.
TEST_F(Events, TabReachesEveryButtonWithAPressHandler) {
    form("F", [](TestForm& f) {
        auto handler = [] {};
        f.textBox("Text1", {});
        Control& save = f.button(Kind::CommandButton, "Save", "Save", {100, 500, 10, 10});
        save.Click = handler;
        Control& exit = f.button(Kind::Button3D, "Exit", "Exit", {900, 100, 10, 10});
        exit.Click = handler;
        exit.tabStop = false;
        Control& left = f.button(Kind::PageButton, "Left", "", {100, 100, 10, 10});
        left.Click = handler;
        left.tabStop = false;
        Control& check = f.button(Kind::Check3D, "Check1", "", {100, 300, 10, 10});
        check.MouseDown = handler;
        check.tabStop = false;
        f.button(Kind::Ribbon, "Title", "Blinking", {0, 0, 10, 10});  // no handler
        f.button(Kind::CommandButton, "Idle", "", {0, 0, 10, 10}).tabStop = false;
        Control& send = f.button(Kind::Ribbon, "Send", "Send", {0, 900, 10, 10});
        send.MouseDown = handler;
        send.tabStop = false;
        f.listBox("List1", {});
    });
    p.show("F");
    plat::Form& f = p.form("F");
    std::vector<std::string> order;
    for (Control* c : f.tabOrder()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Text1", "Save", "List1", "Left", "Exit", "Check1", "Send"}));
    p.pressKey(f.get("List1"), key::Tab);
    EXPECT_EQ(f.focus()->name(), "Left");
    p.pressKey(f.get("Text1"), key::Tab, key::ShiftMask);
    EXPECT_EQ(f.focus()->name(), "Send");
    p.click(f.get("Title"));
    EXPECT_EQ(f.focus()->name(), "Send");
}

TEST(DisplayLines, AFixedPitchBoxWrapsAtItsWidthKeepingBlankRows) {
    struct Case {
        std::string text;
        bool multiLine;
        int wrap;
        std::vector<std::string> rows;
    };
    auto pad = [](std::string s, std::size_t n) {
        s.resize(std::max(n, s.size()), ' ');
        return s;
    };
    const Case cases[] = {
        {"", true, 10, {}},
        {"ONE LINE", false, 3, {"ONE LINE"}},
        {"AB\r\nCD\r\n", true, 0, {"AB", "CD", ""}},
        // values padded to the width take one row each; a value of blanks stays a row
        {pad("Customer", 12) + pad("", 12) + pad("JOHN SMITH", 12) + pad("1 MAIN", 12), true, 12,
         {pad("Customer", 12), pad("", 12), pad("JOHN SMITH", 12), pad("1 MAIN", 12)}},
        // a value as wide as the row runs into the next value as one word
        {"JOHN SMITH1 MAIN", true, 10, {"JOHN ", "SMITH1 ", "MAIN"}},
        // a word that would be cut moves to the next row; a word longer than a row is cut
        {"AAAA BBBB CCC", true, 7, {"AAAA ", "BBBB ", "CCC"}},
        {"ABCDEFGHIJKL", true, 5, {"ABCDE", "FGHIJ", "KL"}},
        {"AB CD\r\nEFGHIJ", true, 4, {"AB ", "CD", "EFGH", "IJ"}},
    };
    auto session = std::make_shared<core::Session>("/nonexistent", core::Edition::Usa);
    plat::Program prog(plat::ProgramId::Usa, session);
    prog.registerForm("F", [](plat::Program& pr) {
        return std::make_unique<TestForm>(pr, "F", [](TestForm& form) { form.textBox("Text1", {}); }, nullptr);
    });
    prog.show("F");
    Control& t = prog.form("F").get("Text1");
    for (const Case& c : cases) {
        t.text = c.text;
        t.multiLine = c.multiLine;
        t.wrapColumns = c.wrap;
        EXPECT_EQ(t.displayLines(), c.rows) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace plattest
