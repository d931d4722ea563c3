// The System Run Options screen: the number of categories, the five files
// read and written byte for byte, commas, the Enter chain and capitals, a
// missing file at load; and the ledger integration display.
#include "launcher/form34_run_options.h"
#include "launcher/form7_ledger_integration.h"
#include "launcher/run_options_files.h"
#include "launcher_fixture.h"
#include "platform/keys.h"

#include "core/write_step.h"

namespace {

using launcher_test::LauncherTest;

// Checks how text becomes the category count, then drives Form34 from files to boxes and back to
// files. The fixture puts known data files down, open() starts the program and loads the form from
// them, retype() enters new text, and a click on SaveButton or Command2 ends the visit. Results
// are read from the bytes on disk, the logged messages and the session variables shared with other
// screens. Files have to be in place before open(), because the load reads them. The last test
// opens Form7, whose account numbers come from no file.
TEST(Categories, LeadingNumberRoundedHalfToEvenWithin16Bits) {
    struct Case {
        const char* text;
        // An empty optional means the number was refused. That differs from 0, which is the result
        // for text with no number in it.
        std::optional<int16_t> want;
    };
    // Rounding comes before the range check: 32767.5 goes to the even 32768 and is refused, while
    // -32768.5 goes to the even -32768 and fits. Reading stops at a character that cannot belong
    // to the number, so 1,5 gives 1, but blanks are passed over, so " 1 2" gives 12. 1E400 is
    // beyond the range of a double and is refused as well.
    const Case cases[] = {
        {"7.5", 8},     {"6.5", 6},      {"2.5", 2},        {"3.5", 4},       {"", 0},
        {"abc", 0},     {"12abc", 12},   {" 1 2", 12},      {"1,5", 1},       {"32767", 32767},
        {"32767.5", std::nullopt},       {"32768", std::nullopt},             {"-32768", -32768},
        {"-32768.5", -32768},            {"-32769", std::nullopt},            {"1E400", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(launcher::categoriesFromText(c.text), c.want);
    }
}

// Gives the tests a USA data folder in which every box has a known value. NewDirs.Dat holds N, so
// the start does no first run and adds no folders or files of its own to what the tests compare.
class RunOptionsScreen : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        put("NewDirs.Dat", "N\r\n");
        // The lines do not follow the box numbers: they go to Text3, Text1, Text8 and Text9 in
        // that order. Tests that compare this file's bytes depend on it.
        put("SYSRUN.DAT", " 12 \r\nY\r\nY\r\nN\r\n");
        put("INVSEQEN.DAT", "1050\r\n");
        put("POSEQ.DAT", " 77 \r\n");
        put("HEADINGS.DAT", "ACME SUPPLY\r\n12 MAIN ST\r\nSPRINGFIELD IL 62701\r\n555-1234\r\n");
        put("STATETAX.DAT", " 6.5 \r\n");
    }
    // Starts a new program and shows the form in one go. A test that has to change the folder
    // between the two, after the start has laid down missing files, calls start() and show()
    // itself.
    plat::Form& open() {
        plat::Program& p = start();
        p.show("Form34");
        return p.form("Form34");
    }
    std::string text(plat::Form& f, const char* box) { return f.get(box).text; }
    // Empties the box directly, then sends the new text through the program's typing, so that the
    // box's own key handling, such as turning letters into capitals, still takes place.
    void retype(plat::Form& f, const char* box, const std::string& t) {
        f.get(box).text.clear();
        program->typeText(f.get(box), t);
    }
};

TEST_F(RunOptionsScreen, LoadShowsTheFilesAndTheBlinkingWarning) {
    plat::Form& f = open();
    EXPECT_EQ(text(f, "Text1"), "Y");
    EXPECT_EQ(text(f, "Text2"), "1050");
    EXPECT_EQ(text(f, "Text3"), "12");
    EXPECT_EQ(text(f, "Text4"), "ACME SUPPLY");
    EXPECT_EQ(text(f, "Text7"), "555-1234");
    EXPECT_EQ(text(f, "Text8"), "Y");
    // Text8 carries the third line of SYSRUN.DAT without being visible. Its value must still be
    // loaded, because Save writes the line back from it.
    EXPECT_FALSE(f.get("Text8").shownOnScreen());
    EXPECT_EQ(text(f, "Text9"), "N");
    EXPECT_EQ(text(f, "Text10"), "77");
    EXPECT_EQ(text(f, "Text12"), "6.5");
    EXPECT_TRUE(f.get("ribTravelVia", 0).visible);
    EXPECT_EQ(f.get("ribTravelVia", 0).marqueeStyle, 3);
    // Loading also fills the shared session variables. The invoice number is kept as text and the
    // purchase order number as a float, so " 77 " arrives as 77.
    EXPECT_EQ(program->session().OpenItem.InvoiceNumber, "1050");
    EXPECT_EQ(program->session().OpenItem.PoNumber, 77.0f);
}

// Numbers are written in their own form, with a blank on both sides, so 12 comes back as " 12 ".
// The invoice number is text and returns without blanks.
TEST_F(RunOptionsScreen, SaveWithoutTypingRewritesTheSameFiles) {
    put("SYSRUN.DAT", "12\r\nY\r\nN\r\nN\r\n");  // line 1 comes back as a number
    plat::Form& f = open();
    program->click(f.get("SaveButton"));
    EXPECT_FALSE(program->isLoaded("Form34"));
    EXPECT_EQ(bytes("SYSRUN.DAT"), " 12 \r\nY\r\nN\r\nN\r\n");
    EXPECT_EQ(bytes("INVSEQEN.DAT"), "1050\r\n");
    EXPECT_EQ(bytes("POSEQ.DAT"), " 77 \r\n");
    EXPECT_EQ(bytes("HEADINGS.DAT"), "ACME SUPPLY\r\n12 MAIN ST\r\nSPRINGFIELD IL 62701\r\n555-1234\r\n");
    EXPECT_EQ(bytes("STATETAX.DAT"), " 6.5 \r\n");
    EXPECT_TRUE(logOf("message").empty());
}

// Save takes odd input as it is and lets the number reading settle it: 7.5 becomes 8, 12abc
// becomes 12 and an empty tax box becomes 0. The invoice number a100 is kept, since it is text.
TEST_F(RunOptionsScreen, SaveWritesWhatWasTypedWithoutChecks) {
    plat::Form& f = open();
    retype(f, "Text1", "n");
    retype(f, "Text2", "a100");
    retype(f, "Text3", "7.5");
    retype(f, "Text4", "acme, inc");
    retype(f, "Text9", "y");
    retype(f, "Text10", "12abc");
    retype(f, "Text12", "");
    EXPECT_EQ(text(f, "Text1"), "N");
    EXPECT_EQ(text(f, "Text2"), "a100");
    EXPECT_EQ(text(f, "Text4"), "ACME, INC");
    program->click(f.get("SaveButton"));
    EXPECT_EQ(bytes("SYSRUN.DAT"), " 8 \r\nN\r\nY\r\nY\r\n");
    EXPECT_EQ(bytes("INVSEQEN.DAT"), "a100\r\n");
    EXPECT_EQ(bytes("POSEQ.DAT"), " 12 \r\n");
    EXPECT_EQ(bytes("STATETAX.DAT"), " 0 \r\n");
    // A comma no longer splits the value: the lines after it stay in place.
    EXPECT_EQ(bytes("HEADINGS.DAT"), "\"ACME, INC\"\r\n12 MAIN ST\r\nSPRINGFIELD IL 62701\r\n555-1234\r\n");
    // Reading the headings again shows that the quotes belong to the file format and not to the
    // value: the name comes back with its comma and without them.
    program->session().ReadHeadings();
    EXPECT_EQ(program->session().HeadingName, "ACME, INC");
    EXPECT_EQ(program->session().HeadingAddress, "12 MAIN ST");
    EXPECT_EQ(program->session().HeadingPhone, "555-1234");
    // The shared variables hold the saved values.
    EXPECT_EQ(program->session().CategoriesInUse, 8);
    EXPECT_EQ(program->session().OpenItem.PoNumber, 12.0f);
}

// The legacy program wrote a heading line with a comma in it as it stood:
// each line is read whole, and Save untouched loses nothing (the line goes
// back quoted, so every reader reads it whole), in both editions.
TEST_F(LauncherTest, AHeadingLineWithALegacyCommaIsReadWholeAndSavedWhole) {
    struct Case {
        plat::ProgramId program;
        const char* headings;
        const char* options;
    };
    // The editions keep their headings and options under different file names, so each round puts
    // down its own pair and starts the matching program.
    for (const Case& c : {Case{plat::ProgramId::Usa, "HEADINGS.DAT", "SYSRUN.DAT"},
                          Case{plat::ProgramId::World, "HEADINGSI01.dat", "SYSRUNI01.DAT"}}) {
        SCOPED_TRACE(c.headings);
        put("NewDirs.Dat", "N\r\n");
        put(c.options, " 3 \r\nY\r\nN\r\nY\r\n");
        put(c.headings, "ACME SUPPLY, INC\r\n12 MAIN ST, SUITE 5\r\nSPRINGFIELD IL 62701\r\n555-1234\r\n");
        start(c.program).show("Form34");
        plat::Form& f = program->form("Form34");
        EXPECT_EQ(f.get("Text4").text, "ACME SUPPLY, INC");
        EXPECT_EQ(f.get("Text5").text, "12 MAIN ST, SUITE 5");
        EXPECT_EQ(f.get("Text6").text, "SPRINGFIELD IL 62701");
        EXPECT_EQ(f.get("Text7").text, "555-1234");
        program->click(f.get("SaveButton"));
        EXPECT_FALSE(program->isLoaded("Form34"));
        // Quotes appear just around the two lines that hold a comma. The city and phone lines have
        // none and go back as they were.
        EXPECT_EQ(bytes(c.headings),
                  "\"ACME SUPPLY, INC\"\r\n\"12 MAIN ST, SUITE 5\"\r\nSPRINGFIELD IL 62701\r\n555-1234\r\n");
        // What order entry, statements and purchase orders read.
        core::Session& s = program->session();
        s.ReadHeadings();
        EXPECT_EQ(s.HeadingName, "ACME SUPPLY, INC");
        EXPECT_EQ(s.HeadingAddress, "12 MAIN ST, SUITE 5");
        EXPECT_EQ(s.HeadingCityStateZip, "SPRINGFIELD IL 62701");
        EXPECT_EQ(s.HeadingPhone, "555-1234");
    }
}

TEST_F(RunOptionsScreen, SaveWithAnyOfItsWritesFailingChangesNoFileAndKeepsTheBoxes) {
    // The five files are one step: INVSEQEN, POSEQ, HEADINGS, SYSRUN, STATETAX.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("write " + std::to_string(k) + " failing");
        plat::Form& f = open();
        retype(f, "Text2", "2000");
        retype(f, "Text3", "9");
        retype(f, "Text12", "7");
        // Taken after the typing and before Save, so the comparison below covers the whole data
        // folder and not just the five files.
        const auto before = testsupport::snapshot(root);
        std::string named;
        // The hook counts the writes in its own n and throws at the k-th, before that file is
        // touched. It holds a reference to named, so it has to be taken off again before named
        // goes out of scope at the end of the round.
        core::setBeforeWriteHook([k, n = 0, &named](const std::filesystem::path& p) mutable {
            if (++n != k) return;
            named = p.filename().string();
            throw core::RuntimeError(core::ErrorKind::FileIo, named, "cannot be written");
        });
        program->click(f.get("SaveButton"));
        core::setBeforeWriteHook(nullptr);
        // One message is expected in every round, which relies on the start in open() beginning
        // with an empty log.
        EXPECT_EQ(logOf("message"), std::vector<std::string>{"File Status Query: " + named + ": cannot be written"});
        EXPECT_EQ(testsupport::snapshot(root), before);
        // The form must stay open with the typed text in it, because the second click on Save
        // below uses those boxes without typing again.
        ASSERT_TRUE(program->isLoaded("Form34"));
        EXPECT_EQ(text(f, "Text2"), "2000");
        EXPECT_EQ(program->session().CategoriesInUse, 12) << "the shared variables keep what the files hold";
        // Saved again once the disk is sound: all five written.
        program->click(f.get("SaveButton"));
        EXPECT_FALSE(program->isLoaded("Form34"));
        EXPECT_EQ(bytes("INVSEQEN.DAT"), "2000\r\n");
        EXPECT_EQ(bytes("STATETAX.DAT"), " 7 \r\n");
        EXPECT_EQ(bytes("SYSRUN.DAT"), " 9 \r\nY\r\nY\r\nN\r\n");
        SetUp();  // the files as they were
    }
}

// 40000 is above 32767, the largest 16-bit value. The check comes before the first write, so the
// valid new invoice number 9999 is not saved either, and the focus goes to the box that has to be
// corrected.
TEST_F(RunOptionsScreen, CategoriesBeyond16BitsAreRefusedAndNothingIsWritten) {
    plat::Form& f = open();
    retype(f, "Text3", "40000");
    retype(f, "Text2", "9999");
    program->click(f.get("SaveButton"));
    ASSERT_EQ(logOf("message").size(), 1u);
    EXPECT_EQ(logOf("message")[0],
              "Categories Query: Total Categories in use must be a whole number from -32768 to 32767");
    EXPECT_TRUE(program->isLoaded("Form34"));
    EXPECT_EQ(f.focus(), &f.get("Text3"));
    EXPECT_EQ(bytes("INVSEQEN.DAT"), "1050\r\n");
    EXPECT_EQ(bytes("SYSRUN.DAT"), " 12 \r\nY\r\nY\r\nN\r\n");
}

TEST_F(RunOptionsScreen, EnterWalksTheChainAndStopsInTheTaxBox) {
    plat::Form& f = open();
    // Text8 is left out of the chain because it is not visible. The order is that of the Enter key
    // and ends at the tax box.
    const char* chain[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text9", "Text10", "Text12"};
    f.get("Text1").SetFocus();
    // Ten boxes give nine moves, so the loop stops one short of the end, and the last box is
    // checked by itself afterwards.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
        std::string before = text(f, chain[i]);
        program->pressKey(f.get(chain[i]), plat::key::Enter);
        EXPECT_EQ(f.focus(), &f.get(chain[i + 1])) << chain[i];
        EXPECT_EQ(text(f, chain[i]), before) << "Enter goes no further";
    }
    program->pressKey(f.get("Text12"), plat::key::Enter);
    EXPECT_EQ(f.focus(), &f.get("Text12"));
    EXPECT_TRUE(program->isLoaded("Form34")) << "Enter does not save";
}

TEST_F(RunOptionsScreen, CapitalsOnlyInTheMarkedBoxes) {
    plat::Form& f = open();
    struct Case {
        const char* box;
        const char* typed;
    };
    // The second value is the text the box must show, and its length picks the keys: one letter
    // means y is typed, otherwise abc. Text4 has to turn abc into ABC, while Text2 has to leave it
    // alone.
    for (const Case& c : {Case{"Text1", "Y"}, Case{"Text4", "ABC"}, Case{"Text5", "ABC"}, Case{"Text6", "ABC"},
                          Case{"Text9", "Y"}, Case{"Text2", "abc"}, Case{"Text3", "abc"}, Case{"Text7", "abc"},
                          Case{"Text10", "abc"}, Case{"Text12", "abc"}}) {
        SCOPED_TRACE(c.box);
        retype(f, c.box, std::string(c.typed).size() == 1 ? "y" : "abc");
        EXPECT_EQ(text(f, c.box), c.typed);
    }
}

TEST_F(RunOptionsScreen, ExitWritesNothing) {
    plat::Form& f = open();
    retype(f, "Text2", "1");
    program->click(f.get("Command2"));
    EXPECT_FALSE(program->isLoaded("Form34"));
    EXPECT_EQ(bytes("INVSEQEN.DAT"), "1050\r\n");
}

// The file is removed after the start, because a start lays missing settings files down again and
// the form would then find one.
TEST_F(RunOptionsScreen, AMissingFileLeavesItsBoxEmptyAndSaveMakesIt) {
    start();
    std::filesystem::remove(root / "POSEQ.DAT");
    program->show("Form34");
    plat::Form& f = program->form("Form34");
    EXPECT_EQ(text(f, "Text10"), "");
    ASSERT_EQ(logOf("message").size(), 1u);
    EXPECT_EQ(logOf("message")[0],
              "File Status Query: POSEQ.DAT: file not found. Its boxes stay empty; Save writes the file anew.");
    EXPECT_EQ(text(f, "Text2"), "1050");
    program->typeText(f.get("Text10"), "5");
    program->click(f.get("SaveButton"));
    EXPECT_EQ(bytes("POSEQ.DAT"), " 5 \r\n");
}

// The two lines that were read are kept, and Save fills the file up to its four lines, with empty
// ones for the boxes that stayed empty. The other files are saved as usual.
TEST_F(RunOptionsScreen, AFileThatEndsEarlyShowsWhatWasReadAndSaveKeepsIt) {
    put("HEADINGS.DAT", "ACME SUPPLY\r\n12 MAIN ST\r\n");
    plat::Form& f = open();
    EXPECT_EQ(text(f, "Text4"), "ACME SUPPLY");
    EXPECT_EQ(text(f, "Text5"), "12 MAIN ST");
    EXPECT_EQ(text(f, "Text6"), "");
    EXPECT_EQ(logOf("message"), std::vector<std::string>{
                                    "File Status Query: HEADINGS.DAT: input past end of file. The values before it "
                                    "are shown; Save writes them back with what is typed."});
    retype(f, "Text12", "7");
    program->click(f.get("SaveButton"));
    EXPECT_EQ(bytes("HEADINGS.DAT"), "ACME SUPPLY\r\n12 MAIN ST\r\n\r\n\r\n");
    EXPECT_EQ(bytes("STATETAX.DAT"), " 7 \r\n");
    EXPECT_EQ(bytes("SYSRUN.DAT"), " 12 \r\nY\r\nY\r\nN\r\n");
}

// An empty file and a file with one empty line are different cases. The first gives no value at
// all and is left alone by Save, while the second reads as 0 and is written back as " 0 ".
TEST_F(RunOptionsScreen, AFileOfWhichNothingCanBeReadIsLeftUnlessItsBoxesAreFilled) {
    put("SYSRUN.DAT", "");
    put("POSEQ.DAT", "\r\n");
    plat::Form& f = open();
    for (const char* box : {"Text1", "Text3", "Text8", "Text9"}) EXPECT_EQ(text(f, box), "") << box;
    // The first message comes from the start, which reads SYSRUN.DAT too. The second is the form's
    // own.
    ASSERT_EQ(logOf("message").size(), 2u);
    EXPECT_EQ(logOf("message")[1],
              "File Status Query: SYSRUN.DAT: input past end of file. Its boxes stay empty; Save leaves the file as "
              "it is unless they are filled.");
    EXPECT_EQ(text(f, "Text10"), "0") << "an empty line reads as 0";
    retype(f, "Text4", "ACME");
    program->click(f.get("SaveButton"));
    EXPECT_EQ(bytes("SYSRUN.DAT"), "");
    EXPECT_EQ(bytes("HEADINGS.DAT"), "ACME\r\n12 MAIN ST\r\nSPRINGFIELD IL 62701\r\n555-1234\r\n");
    EXPECT_EQ(bytes("POSEQ.DAT"), " 0 \r\n");
    // Filled in, it is written.
    program->show("Form34");
    program->typeText(f.get("Text1"), "Y");
    program->click(f.get("SaveButton"));
    // One filled box is enough for the whole file to be written. The empty category box counts as
    // 0, and the two boxes still empty give a line with one blank and an empty line.
    EXPECT_EQ(bytes("SYSRUN.DAT"), " 0 \r\nY\r\n \r\n\r\n");
}

TEST_F(RunOptionsScreen, HelpOpensItsPageFromTheHelpFolder) {
    plat::Form& f = open();
    program->chooseMenu(f, {"&Help"});
    ASSERT_EQ(logOf("help").size(), 1u);
    EXPECT_EQ(logOf("help")[0], "sysrunoptions-1078.htm in Corvex8Help");
    // The page lies in another folder, but the current folder must still be the data folder
    // afterwards.
    EXPECT_EQ(program->session().currentFolder(), root);
}

class LedgerIntegration : public LauncherTest {};

// The numbers belong to the screen itself: it opens without Gl.dat, does not create it, and shows
// 101 again after a 9 was typed and the form closed.
TEST_F(LedgerIntegration, ShowsTheSeventeenFixedAccountsWithoutAnyFile) {
    plat::Program& p = start();
    std::filesystem::remove(root / "Gl.dat");  // the start laid the built-in accounts down
    p.show("Form7");
    plat::Form& f = p.form("Form7");
    EXPECT_EQ(f.caption, "Integration of the General ledger");
    const char* numbers[] = {"101", "109", "110", "130", "210", "211", "212", "213", "301",
                             "302", "401", "402", "409", "410", "420", "510", "511"};
    // The boxes are numbered from 1 and the array from 0, so numbers[0], 101, belongs to Text1 and
    // numbers[16], 511, to Text17.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(f.get("Text" + std::to_string(i + 1)).text, numbers[i]) << i;
    EXPECT_EQ(f.find("Text18"), nullptr);
    EXPECT_FALSE(exists("Gl.dat"));
    // A number typed over is gone at the next opening.
    p.typeText(f.get("Text1"), "9");
    EXPECT_EQ(f.get("Text1").text, "9");  // typed over the number the screen set
    p.click(f.get("ExitButton"));
    EXPECT_FALSE(p.isLoaded("Form7"));
    p.show("Form7");
    EXPECT_EQ(p.form("Form7").get("Text1").text, "101");
    p.chooseMenu(p.form("Form7"), {"&Help"});
    EXPECT_EQ(logOf("help"), std::vector<std::string>{"glintegration-1045.htm in Corvex8Help"});
}

} // namespace
