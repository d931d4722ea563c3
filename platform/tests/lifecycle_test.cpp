// The form lifecycle and timers on virtual time.
#include "test_forms.h"

namespace plattest {
namespace {

using plat::Control;
using plat::Kind;

// The tests register forms with a callback that builds the controls and, where needed, a second
// one that does the load work, then drive them through the program's show, load, unload, click and
// close calls. Results are read from the list of open forms, the forms' load counts and control
// values, and a trace that handlers append to. Time moves in the timer tests only through advance,
// so every firing time is exact.
std::vector<std::string> names(const std::vector<plat::Form*>& forms) {
    std::vector<std::string> out;
    for (auto* f : forms) out.push_back(f->name());
    return out;
}

class Lifecycle : public ProgramTest {};

TEST_F(Lifecycle, ShowLoadsOnceAndOnlyBringsALoadedFormToTheFront) {
    TestForm& a = form("A", [](TestForm& f) { f.textBox("Text1", {}); });
    form("B", {});
    p.show("A");
    p.show("B");
    // The list runs from back to front, so the form shown last stands last; showing A again moves
    // it behind B in the list without a second load.
    EXPECT_EQ(names(p.openForms()), (std::vector<std::string>{"A", "B"}));
    a.get("Text1").text = "typed";
    p.show("A");
    EXPECT_EQ(names(p.openForms()), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(a.loads, 1);
    EXPECT_EQ(a.get("Text1").text, "typed");
    p.load("A");  // loading a loaded form does nothing
    EXPECT_EQ(a.loads, 1);
}

TEST_F(Lifecycle, LoadWorkRunsAgainOnlyAfterAnUnloadAndControlsStartFromDesign) {
    TestForm& a = form("A", [](TestForm& f) {
        f.textBox("Text1", {}).text = "design";
        f.addMenu("mnuFile", "&File");
    });
    p.show("A");
    a.get("Text1").text = "typed";
    a.get("Text1").visible = false;
    p.unload("A");
    EXPECT_FALSE(a.loaded());
    EXPECT_TRUE(a.controls.empty());
    EXPECT_TRUE(a.menus.empty());
    p.show("A");
    EXPECT_EQ(a.loads, 2);  // the form's own variable survived
    // The design callback runs again on each load and builds new controls, so both the typed text
    // and the hidden state are lost. Fetch a control again after a reload, since unloading empties
    // the form's list of controls.
    EXPECT_EQ(a.get("Text1").text, "design");
    EXPECT_TRUE(a.get("Text1").visible);
    EXPECT_EQ(&p.form("A"), &a);  // the same Form object throughout
}

TEST_F(Lifecycle, UnloadAndShowInOneHandlerReloads) {
    TestForm& a = form("A", [](TestForm& f) {
        Control& b = f.button(Kind::CommandButton, "Command1", "Again", {});
        // The handler captures the form, which outlives its unload, and not the button, which
        // belongs to the design being torn down.
        b.Click = [&f] {
            f.Unload();
            f.Show();
        };
    });
    p.show("A");
    p.click(a.get("Command1"));
    EXPECT_EQ(a.loads, 2);
    EXPECT_TRUE(a.loaded());
}

TEST_F(Lifecycle, AFormMayUnloadItselfInsideItsLoadAndShowAnother) {
    form("Gate", {});
    TestForm& menu = form("Form1", [](TestForm& f) { f.textBox("Text1", {}); },
                          [](TestForm& f) {
                              f.Unload();
                              f.program().show("Gate");
                          });
    p.load("Form1");
    EXPECT_FALSE(menu.loaded());
    EXPECT_EQ(names(p.openForms()), (std::vector<std::string>{"Gate"}));
    // Text1 would normally take the focus after a load, so the null focus shows that loading stops
    // once the load work has unloaded the form.
    EXPECT_EQ(menu.focus(), nullptr);
}

TEST_F(Lifecycle, LoadPlacesTheFocusOnTheFirstControlInTabOrderUnlessLoadPlacedIt) {
    TestForm& a = form("A", [](TestForm& f) {
        f.label("Label1", "x", {});
        f.textBox("Text1", {});
        f.textBox("Text2", {});
    });
    p.show("A");
    // Label1 was created first but is passed over, as a label cannot take the focus.
    EXPECT_EQ(a.focus()->name(), "Text1");
    TestForm& b = form("B", [](TestForm& f) {
        f.textBox("Text1", {});
        f.textBox("Text2", {});
    }, [](TestForm& f) { f.get("Text2").SetFocus(); });
    p.show("B");
    EXPECT_EQ(b.focus()->name(), "Text2");
}

TEST_F(Lifecycle, UnloadingAFormNotLoadedDoesNothing) {
    form("A", {});
    p.unload("A");
    // Unloading accepts even a name no form has, while looking one up with form() throws.
    p.unload("Nowhere");
    EXPECT_TRUE(p.openForms().empty());
    EXPECT_TRUE(p.log().empty());
}

TEST_F(Lifecycle, TheCloseBoxRunsNoHandler) {
    TestForm& a = form("A", [this](TestForm& f) {
        Control& b = f.button(Kind::CommandButton, "ExitButton", "Exit", {});
        b.Click = [this, &f] {
            trace.push_back("exit");
            f.Unload();
        };
        f.addMenu("mnuExit", "E&xit").Click = [this] { trace.push_back("menu"); };
    });
    p.show("A");
    p.closeBox(a);
    EXPECT_FALSE(a.loaded());
    EXPECT_TRUE(trace.empty());
}

TEST_F(Lifecycle, TheProgramEndsWhenItsLastFormCloses) {
    form("A", {});
    form("B", {});
    // The startup callback opens the first form during start, so the program already has a form
    // open when start returns and has not ended.
    p.startup = [](plat::Program& pr) { pr.show("A"); };
    p.start();
    EXPECT_FALSE(p.ended());
    p.show("B");
    p.closeBox(p.form("A"));
    EXPECT_FALSE(p.ended());  // closing one screen leaves the others running
    p.unload("B");
    EXPECT_TRUE(p.ended());
}

TEST_F(Lifecycle, FormsAreFoundByName) {
    form("Form75", {});
    EXPECT_TRUE(p.hasForm("Form75"));
    EXPECT_FALSE(p.hasForm("Form76"));
    EXPECT_THROW(p.form("Form76"), std::out_of_range);
    // Showing an unknown form from a handler is a failure of that handler.
    TestForm& a = form("A", [](TestForm& f) {
        f.button(Kind::CommandButton, "Command1", "Go", {}).Click = [&f] { f.program().show("Form76"); };
    });
    p.show("A");
    p.click(a.get("Command1"));
    // The exception from the unknown name does not escape the click: it becomes one "message"
    // entry in the log, and the form stays loaded.
    EXPECT_EQ(logged("message").size(), 1u);
    EXPECT_TRUE(a.loaded());
}

class Timers : public ProgramTest {
protected:
    // Registers the form without loading it; the timers come into being, and begin to count, when
    // a test shows it.
    TestForm& gate() {
        return form("Gate", [this](TestForm& f) {
            for (int i = 1; i <= 3; ++i) {
                Control& t = f.add(Kind::Timer, "Timer" + std::to_string(i));
                // With i = 2 the interval is 1000 and with i = 3 it is 2000.
                t.interval = i == 1 ? 0 : (i - 1) * 1000;  // Timer1 has interval 0 and never fires
                t.Timer = [this, &t, &f] {
                    // Inside a handler now() is the moment the timer fell due, not the end of the
                    // advance: one advance from 500 to 2900 records 1500 and 2500.
                    trace.push_back(t.name() + "@" + std::to_string(f.program().now()));
                    if (t.name() == "Timer3") t.enabled = false;  // a step that switches its own timer off
                };
            }
        });
    }
};

TEST_F(Timers, TimersFireFromCreationAtTheirIntervalUntilSwitchedOff) {
    p.advance(500);  // time before the form exists does not count
    gate();
    p.show("Gate");
    p.advance(2400);
    // Created at 500, Timer2 falls due at 1500 and 2500 and Timer3 at 2500. On that tie the timer
    // created first runs first.
    EXPECT_EQ(trace, (std::vector<std::string>{"Timer2@1500", "Timer2@2500", "Timer3@2500"}));
    trace.clear();
    p.advance(2100);
    // The clock goes from 2900 to 5000. Timer3 would be due at 4500 had it not switched itself
    // off, and Timer2's next turn, 5500, lies beyond the end.
    EXPECT_EQ(trace, (std::vector<std::string>{"Timer2@3500", "Timer2@4500"}));
    EXPECT_EQ(p.now(), 5000);
}

TEST_F(Timers, ATimerSwitchedOnAgainCountsFromThatMoment) {
    TestForm& g = gate();
    p.show("Gate");
    g.get("Timer2").enabled = false;
    p.advance(2500);
    EXPECT_EQ(trace, (std::vector<std::string>{"Timer3@2000"}));
    trace.clear();
    g.get("Timer2").enabled = true;
    p.advance(1500);
    // Switched on at 2500, Timer2 fires at 2500 + 1000 = 3500. Had it kept its old count from 0,
    // it would have fired at 3000 and 4000.
    EXPECT_EQ(trace, (std::vector<std::string>{"Timer2@3500"}));
}

TEST_F(Timers, UnloadCancelsPendingSteps) {
    TestForm& g = gate();
    p.show("Gate");
    p.advance(1000);
    EXPECT_EQ(trace.size(), 1u);
    p.unload("Gate");
    p.advance(10000);
    EXPECT_EQ(trace.size(), 1u);
    // Loaded again, the timers count from the new creation.
    p.show("Gate");
    p.advance(1000);
    // The unload came at 1000 and the clock then ran to 11000, so the new Timer2 is first due at
    // 11000 + 1000 = 12000.
    EXPECT_EQ(trace.back(), "Timer2@12000");
    (void)g;
}

TEST_F(Timers, ATimerThatUnloadsItsFormStopsEveryStepStillDue) {
    form("Gate", [this](TestForm& f) {
        Control& a = f.add(Kind::Timer, "TimerA");
        a.interval = 1000;
        a.Timer = [this, &f] {
            trace.push_back("A");
            // Both timers are due at 1000 and TimerA, created first, runs first. Its unload must
            // drop TimerB's step, already due at that same moment, as well as TimerA's own later
            // turns up to 5000.
            f.Unload();
        };
        Control& b = f.add(Kind::Timer, "TimerB");
        b.interval = 1000;
        b.Timer = [this] { trace.push_back("B"); };
    });
    p.show("Gate");
    p.advance(5000);
    EXPECT_EQ(trace, (std::vector<std::string>{"A"}));
}

} // namespace
} // namespace plattest
