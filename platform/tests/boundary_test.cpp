// The error boundary around handlers, message boxes, and the services the
// program records in its log.
#include "core/errors.h"
#include "platform/keys.h"
#include "test_forms.h"

namespace plattest {
namespace {

using plat::Control;
using plat::Kind;

// Adds nothing to ProgramTest; it gives these tests a suite name of their own.
class Boundary : public ProgramTest {};

TEST_F(Boundary, AFailureInAHandlerShowsTheFileAndWhatFailedAndTheProgramGoesOn) {
    TestForm& f = form("F", [this](TestForm& form) {
        Control& b = form.button(Kind::Button3D, "Command1", "Print", {});
        // The line printed before the throw opens a job, so there is one for the boundary to end.
        b.MouseDown = [this, &form] {
            trace.push_back("down");
            form.program().printer().text("HEADING").endLine();
            throw core::RuntimeError(core::ErrorKind::FileNotFound, "Expenses.Dat", "was not found");
        };
        b.Click = [this] { trace.push_back("click"); };  // the rest of the event does not happen
        Control& t = form.textBox("Text1", {});
        t.KeyPress = [](int& k) {
            // With an empty file name the message is the text alone, and an Overflow is shown
            // under "Number Query" rather than "File Status Query".
            if (k == '9') throw core::RuntimeError(core::ErrorKind::Overflow, "", "Overflow: copies");
        };
    });
    p.show("F");
    p.click(f.get("Command1"));
    EXPECT_EQ(trace, (std::vector<std::string>{"down"}));
    // A logged message is the box's title, a colon and its text; the error entry holds the text
    // without the title.
    EXPECT_EQ(logged("message"), (std::vector<std::string>{"File Status Query: Expenses.Dat: was not found"}));
    EXPECT_EQ(logged("error"), (std::vector<std::string>{"Expenses.Dat: was not found"}));
    // The open job was ended with what it had printed.
    EXPECT_FALSE(p.printer().jobOpen());
    ASSERT_EQ(p.printJobs().size(), 1u);
    EXPECT_EQ(p.printJobs()[0].text(), "HEADING\n");

    // The program goes on: the next event runs; a failing key does not land.
    p.typeText(f.get("Text1"), "19");
    // The "1" landed before the "9" was pressed; the throw left KeyPress before the second
    // character could be put in the box.
    EXPECT_EQ(f.get("Text1").text, "1");
    EXPECT_EQ(logged("message").back(), "Number Query: Overflow: copies");
    EXPECT_TRUE(f.loaded());
}

TEST_F(Boundary, AnEventRaisedByCodeInsideAHandlerPassesItsFailureToThatHandler) {
    // The failing function is the load handler; the empty one before it builds no controls.
    form("Items", {}, [](TestForm&) {
        throw core::RuntimeError(core::ErrorKind::FileIo, "Item.dat", "cannot be read");
    });
    TestForm& f = form("F", [this](TestForm& form) {
        Control& tabs = form.add(Kind::TabStrip, "SSTab1");
        tabs.Click = [] { throw core::RuntimeError(core::ErrorKind::ReadPastEnd, "Item.dat", "ends early"); };
        form.button(Kind::CommandButton, "Command1", "Tab", {}).Click = [this, &tabs] {
            // setTab raises Click at once, within this handler, so the exception passes out
            // through setTab and the next line is not reached.
            tabs.setTab(2);
            trace.push_back("after setTab");
        };
        form.button(Kind::CommandButton, "Command2", "Show", {}).Click = [this, &form] {
            form.program().show("Items");
            trace.push_back("after show");
        };
    });
    p.show("F");
    p.click(f.get("Command1"));
    p.click(f.get("Command2"));
    // An empty trace shows that both outer handlers were cut short. A boundary around the nested
    // event would have let "after setTab" in.
    EXPECT_TRUE(trace.empty());
    // Two clicks give two boxes: each failure is shown once, at the outer handler, and not again
    // at the nested event.
    EXPECT_EQ(logged("message"), (std::vector<std::string>{"File Status Query: Item.dat: ends early",
                                                           "File Status Query: Item.dat: cannot be read"}));
    EXPECT_TRUE(p.isLoaded("Items"));  // its load failed half-way; it stays open
}

TEST_F(Boundary, AReportLoopThatReportsAndGoesOnKeepsItsJobOpen) {
    TestForm& f = form("F", [this](TestForm& form) {
        form.button(Kind::Button3D, "Command1", "Balances", {}).MouseDown = [this, &form] {
            plat::Program& pr = form.program();
            pr.printer().text("BALANCES").endLine();
            for (const char* c : {"ACME", "BAD", "ZETA"}) {
                // run puts a boundary around this one step: BAD shows its message and prints no
                // line, then the loop goes on to ZETA.
                pr.run([&] {
                    if (std::string(c) == "BAD") throw core::RuntimeError(core::ErrorKind::FileNotFound, "2.mon", "was not found");
                    pr.printer().tab(3).text(c).endLine();
                });
            }
            // Shows its text under the same title and leaves the job open, so TOTAL joins the rows
            // in one job.
            pr.reportAndContinue("Bad OR Missing Data for Above Customer (Click OK Twice)");
            pr.printer().text("TOTAL").endLine();
            pr.printer().endDoc();
            trace.push_back("done");
        };
    });
    p.show("F");
    p.mouseDown(f.get("Command1"));
    EXPECT_EQ(trace, (std::vector<std::string>{"done"}));
    ASSERT_EQ(p.printJobs().size(), 1u);
    // Column 1 is the left margin, so tab(3) puts two blanks before each name.
    EXPECT_EQ(p.printJobs()[0].text(), "BALANCES\n  ACME\n  ZETA\nTOTAL\n");
    EXPECT_EQ(logged("message"),
              (std::vector<std::string>{"File Status Query: 2.mon: was not found",
                                        "File Status Query: Bad OR Missing Data for Above Customer (Click OK Twice)"}));
}

TEST_F(Boundary, TrapStepShowsTheLoopsOwnMessageAndTheLoopGoesOn) {
    // Opens a job up front, so the end of the test can check that a trapped failure does not end
    // it.
    p.printer().text("BALANCES").endLine();
    std::vector<std::string> done;
    for (const char* vendor : {"ACME", "NOFILE", "ZETA"}) {
        // trapStep returns true when the step ran to its end and false when it threw a
        // RuntimeError.
        bool ok = p.trapStep(
            [&] {
                if (std::string(vendor) == "NOFILE")
                    throw core::RuntimeError(core::ErrorKind::FileNotFound, "7.mon", "was not found");
                // Comes after the throw, so done lists the vendors whose step was completed.
                done.push_back(vendor);
            },
            "Bad OR Missing Data for Above Vendor (Click OK Twice)");
        EXPECT_EQ(ok, std::string(vendor) != "NOFILE");
    }
    EXPECT_EQ(done, (std::vector<std::string>{"ACME", "ZETA"}));
    // Where run shows the failure's own text, trapStep shows the text it was given; the failure
    // itself goes to the error entries alone.
    EXPECT_EQ(logged("message"),
              (std::vector<std::string>{"File Status Query: Bad OR Missing Data for Above Vendor (Click OK Twice)"}));
    EXPECT_EQ(logged("error"), (std::vector<std::string>{"7.mon: was not found"}));
    EXPECT_TRUE(p.printer().jobOpen());
    // A fault of the program itself is no data failure: it goes on to the boundary.
    EXPECT_THROW(p.trapStep([] { throw std::logic_error("bug"); }, "x"), std::logic_error);
}

TEST_F(Boundary, AJobLeftOpenIsSentWhenTheProgramEnds) {
    TestForm& f = form("F", [](TestForm& form) {
        form.button(Kind::Button3D, "Command1", "Due dates", {}).MouseDown = [&form] {
            form.program().printer().text("DUE DATES").endLine();
            form.program().messageBox("Bad or Missing Data for a Vendor", "File Status Query");
            // ends without its totals and without ending the job
        };
    });
    // Showing the form from startup makes it part of a started program, which the closing of the
    // form below then ends.
    p.startup = [](plat::Program& pr) { pr.show("F"); };
    p.start();
    p.mouseDown(f.get("Command1"));
    EXPECT_TRUE(p.printer().jobOpen());
    // An open job is not yet among printJobs; it appears there once it has been ended.
    EXPECT_TRUE(p.printJobs().empty());
    p.closeBox(f);
    EXPECT_FALSE(p.printer().jobOpen());
    ASSERT_EQ(p.printJobs().size(), 1u);
    EXPECT_EQ(p.printJobs()[0].text(), "DUE DATES\n");
}

TEST_F(Boundary, RefuseShowsTheBoxAndPutsTheFocusBack) {
    TestForm& f = form("F", [](TestForm& form) {
        Control& t1 = form.textBox("Text1", {});
        form.textBox("Text2", {});
        t1.KeyPress = [&form, &t1](int& k) {
            if (k != plat::key::Enter) return;
            // Cleared before the check, so Enter is used up whether or not the box is refused.
            k = 0;
            if (t1.text.empty()) form.refuse("Enter a customer number", "Customer Use Query", &t1);
        };
    });
    p.show("F");
    // Takes the focus off Text1, so that its being there at the end is not just left over from
    // showing the form.
    f.get("Text2").SetFocus();
    p.pressKey(f.get("Text1"), plat::key::Enter);
    EXPECT_EQ(f.focus()->name(), "Text1");
    EXPECT_EQ(logged("message"), (std::vector<std::string>{"Customer Use Query: Enter a customer number"}));
}

TEST_F(Boundary, ServicesAreRecordedInTheLog) {
    // The log gives folders relative to the data root: "custtxt" for the starts, and "." for the
    // help call made after the folder is set back.
    session->setCurrentFolder(session->root() / "custtxt");
    // The log drops the folder and ".exe", and writes kelvarin as "Kelvarin"; FIXFAX.COM keeps its
    // extension.
    p.startProgram("c:\\Corvex8\\Corvex8I01.exe");
    p.startProgram("c:\\Corvex8\\kelvarin.exe");
    // The false asks for a normal window; the two starts without it are logged as maximized.
    p.startProgram("c:\\Corvex8\\FIXFAX.COM", false);
    session->setCurrentFolder(session->root());
    p.startHelp("hh index.htm");
    p.playSound("LASER.WAV");
    p.beep();
    p.setCapsLock(true);
    EXPECT_TRUE(p.capsLock);
    // Asking for the count is itself logged, as the last entry expected below.
    EXPECT_EQ(p.faxModemCount(), 0);
    std::vector<std::string> all;
    // Kind and text are joined with a blank, so the beep, which has no text, reads "beep " with
    // the blank at its end.
    for (const auto& e : p.log()) all.push_back(e.kind + " " + e.text);
    EXPECT_EQ(all, (std::vector<std::string>{"start Corvex8I01 maximized without waiting in custtxt",
                                             "start Kelvarin maximized without waiting in custtxt",
                                             "start FIXFAX.COM normal without waiting in custtxt", "help index.htm in .",
                                             "sound LASER.WAV", "beep ", "caps on", "fax no fax modem"}));
}

TEST_F(Boundary, StartedProgramsGetTheDataRootAndTheCurrentFolder) {
    // Keeps a copy of each start for the checks below; the other back-end calls are left as the
    // base class has them.
    struct Recorder : plat::Backend {
        std::vector<plat::ProgramStart> starts;
        void startProgram(const plat::ProgramStart& s) override { starts.push_back(s); }
    } rec;
    p.setBackend(&rec);
    session->setCurrentFolder(session->root() / "vendors");
    p.startProgram("c:\\Corvex8\\kelvarin.exe");
    ASSERT_EQ(rec.starts.size(), 1u);
    EXPECT_EQ(rec.starts[0].program, "Kelvarin");
    EXPECT_EQ(rec.starts[0].dataRoot, session->root().string());
    // The back-end gets the full path, where the log shows the folder relative to the root.
    EXPECT_EQ(rec.starts[0].currentFolder, (session->root() / "vendors").string());
    EXPECT_TRUE(rec.starts[0].maximized);
    // rec is a local of this test, so the program has to let go of it before it is destroyed.
    p.setBackend(nullptr);
}

} // namespace
} // namespace plattest
