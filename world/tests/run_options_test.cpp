// The World run options screen: its rows, the five item tax rates of
// "STATETAX2I01.DAT", its Save as one step over the five World files, a
// short or missing rate file, and the files of the other edition left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/keys.h"
#include "world_fixture.h"

namespace {

using world_test::WorldTest;
namespace fs = std::filesystem;

// Runs the run options screen, Form34, against real files in a temporary folder and compares
// boxes, messages and file bytes. Each test begins with a started program and known files for both
// editions; it then opens the form, types or presses keys, and saves. The form takes its values
// from the folder when it loads, so a test that changes a file does so before showing the form.
// Messages come from one running log, read piece by piece, so what a check sees depends on when
// the log was last read.
class WorldRunOptions : public WorldTest {
protected:
    void SetUp() override {
        start();
        // Put after start(), which lays down the installation defaults, so that the form finds
        // these bytes and not the defaults.
        put("INVSEQENI01.DAT", "2041\r\n");
        put("POSEQI01.DAT", " 310 \r\n");
        put("HEADINGSI01.dat", "LIFFEY IMPORTS LTD\r\n4 DOCK ROAD\r\nDUBLIN 1\r\n+353 1 555 0100\r\n");
        put("SYSRUNI01.DAT", " 4 \r\nY\r\nN\r\nY\r\n");
        put("STATETAX2I01.DAT", " 0 \r\n 9 \r\n 13.5 \r\n 23 \r\n 4.75 \r\n");
        // The USA files hold other values than the World ones (6.25 against 0, 2 against 4, Y
        // against N in the third row), so a screen reading the wrong edition shows it.
        put("STATETAX.DAT", " 6.25 \r\n");
        put("SYSRUN.DAT", " 2 \r\nY\r\nY\r\nY\r\n");
    }
    plat::Form& open() {
        plat::Form& f = show("Form34");
        // Drops the messages of the load, so that a later newLog returns only what the test itself
        // causes. Tests that check the load's own messages call show() instead.
        newLog("message");
        return f;
    }
    std::vector<std::string> rates(plat::Form& f) {
        std::vector<std::string> out;
        for (const char* b : {"Text12", "Text13", "Text14", "Text15", "Text16"}) out.push_back(f.get(b).text);
        return out;
    }
};

TEST_F(WorldRunOptions, LoadShowsTheWorldFilesAndTheFiveRates) {
    plat::Form& f = open();
    EXPECT_EQ(f.get("Text2").text, "2041");
    EXPECT_EQ(f.get("Text3").text, "4");
    EXPECT_EQ(f.get("Text4").text, "LIFFEY IMPORTS LTD");
    EXPECT_EQ(f.get("Text8").text, "N");
    EXPECT_EQ(f.get("Text10").text, "310");
    EXPECT_EQ(rates(f), (std::vector<std::string>{"0", "9", "13.5", "23", "4.75"}));
    EXPECT_EQ(f.get("Label6").caption, "  Company City:");
    EXPECT_EQ(f.get("Label12").caption, "Item tax%  1 Example 0");
    EXPECT_EQ(f.get("Label18").caption, "Item tax%  5 Example 20");
    EXPECT_EQ(f.get("Label18").fontName, "Arial");
    EXPECT_EQ(f.get("Text16").rect.top, 6480);
    EXPECT_EQ(f.width, 10380);
    EXPECT_EQ(f.height, 6900);
}

TEST_F(WorldRunOptions, EnterWalksOnThroughTheRatesAndStopsInTheLast) {
    plat::Form& f = open();
    // Text8 is no stop on this walk: Enter in Text7 goes straight to Text9.
    const char* chain[] = {"Text1", "Text2", "Text3", "Text4",  "Text5",  "Text6",  "Text7",
                           "Text9", "Text10", "Text12", "Text13", "Text14", "Text15", "Text16"};
    f.get("Text1").SetFocus();
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
        program->pressKey(f.get(chain[i]), plat::key::Enter);
        EXPECT_EQ(f.focus(), &f.get(chain[i + 1])) << chain[i];
    }
    // Enter in the last box must neither save nor close the form; the equal snapshots show that no
    // file changed.
    const auto before = testsupport::snapshot(root);
    program->pressKey(f.get("Text16"), plat::key::Enter);
    EXPECT_EQ(f.focus(), &f.get("Text16"));
    EXPECT_TRUE(program->isLoaded("Form34"));
    EXPECT_EQ(testsupport::snapshot(root), before);
    // Letters stay as typed in the rate boxes (typed after the rate shown).
    program->pressKey(f.get("Text13"), plat::key::End);
    program->typeText(f.get("Text13"), "x");
    EXPECT_EQ(f.get("Text13").text, "9x");
}

TEST_F(WorldRunOptions, SaveIsOneStepOfTheFiveWorldFiles) {
    plat::Form& f = open();
    retype("Form34", "Text14", "11.25");
    // Saved as 6: what follows the comma is lost.
    retype("Form34", "Text16", "6,8");
    // Saved as the whole number 2. This value alone can't tell cutting off from rounding a half to
    // the even number.
    retype("Form34", "Text3", "2.5");
    // The comma makes Save put this row in quotes, so that it reads back as one value; the rows
    // without a comma stay bare.
    retype("Form34", "Text5", "4 DOCK ROAD, NORTH WALL");
    const auto before = testsupport::snapshot(root);
    // Each of the five writes failing in turn: nothing changes, the boxes stay.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("write " + std::to_string(k) + " failing");
        std::string named;
        // Each call installs a new hook that counts from one. If Save made fewer than k writes,
        // named would stay empty and the message check would fail.
        world_test::failWrite(k, named);
        program->click(f.get("SaveButton"));
        // The hook holds a reference to named, so it must go before named leaves scope, and before
        // the real Save after the loop.
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(newLog("message"), std::vector<std::string>{"File Status Query: " + named + ": cannot be written"});
        // With k at 5, four writes have already got past the hook, and even their files must be as
        // before.
        EXPECT_EQ(testsupport::snapshot(root), before);
        ASSERT_TRUE(program->isLoaded("Form34"));
        EXPECT_EQ(f.get("Text14").text, "11.25");
    }
    program->click(f.get("SaveButton"));
    EXPECT_FALSE(program->isLoaded("Form34"));
    EXPECT_EQ(bytes("STATETAX2I01.DAT"), " 0 \r\n 9 \r\n 11.25 \r\n 23 \r\n 6 \r\n");
    EXPECT_EQ(bytes("SYSRUNI01.DAT"), " 2 \r\nY\r\nN\r\nY\r\n");
    EXPECT_EQ(bytes("HEADINGSI01.dat"),
              "LIFFEY IMPORTS LTD\r\n\"4 DOCK ROAD, NORTH WALL\"\r\nDUBLIN 1\r\n+353 1 555 0100\r\n");
    EXPECT_EQ(bytes("INVSEQENI01.DAT"), "2041\r\n");
    EXPECT_EQ(bytes("POSEQI01.DAT"), " 310 \r\n");
    EXPECT_EQ(bytes("STATETAX.DAT"), " 6.25 \r\n");
    EXPECT_EQ(bytes("SYSRUN.DAT"), " 2 \r\nY\r\nY\r\nY\r\n");
    for (const char* usa : {"INVSEQEN.DAT", "POSEQ.DAT", "HEADINGS.DAT"}) EXPECT_FALSE(exists(usa)) << usa;
    // The rates as the invoice pages will read them.
    EXPECT_EQ(core::readItemTaxRates(session()), (core::ItemTaxRates{0, 9, 11.25f, 23, 6}));
    // Opened again: what was saved.
    plat::Form& again = open();
    EXPECT_EQ(rates(again), (std::vector<std::string>{"0", "9", "11.25", "23", "6"}));
    EXPECT_EQ(again.get("Text3").text, "2");
    EXPECT_EQ(again.get("Text5").text, "4 DOCK ROAD, NORTH WALL");
}

TEST_F(WorldRunOptions, AShortOrMissingRateFileIsNamedAndSaveWritesFiveRates) {
    put("STATETAX2I01.DAT", " 0 \r\n 9 \r\n 11.25 \r\n");
    plat::Form& f = open();
    EXPECT_EQ(rates(f), (std::vector<std::string>{"0", "9", "11.25", "", ""}));
    // The two boxes left empty are written as 0, which brings the file back to five rows.
    program->click(f.get("SaveButton"));
    EXPECT_EQ(bytes("STATETAX2I01.DAT"), " 0 \r\n 9 \r\n 11.25 \r\n 0 \r\n 0 \r\n");

    fs::remove(root / "STATETAX2I01.DAT");
    show("Form34");
    // The log was last read in open(), so this single entry also shows that the Save above gave no
    // message.
    EXPECT_EQ(newLog("message"),
              std::vector<std::string>{"File Status Query: STATETAX2I01.DAT: file not found. Its boxes stay empty; "
                                       "Save writes the file anew."});
    retype("Form34", "Text13", "-5");
    program->click(ctl("Form34", "SaveButton"));
    // A negative rate is accepted, and its minus sign takes the place of the leading blank.
    EXPECT_EQ(bytes("STATETAX2I01.DAT"), " 0 \r\n-5 \r\n 0 \r\n 0 \r\n 0 \r\n");
}

TEST_F(WorldRunOptions, ARateFileThatCannotBeReadIsLeftAsItIs) {
    // A file that exists but holds no row: unlike the short file, it gives no rate at all.
    put("STATETAX2I01.DAT", "");
    plat::Form& f = show("Form34");
    const auto messages = newLog("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "File Status Query: STATETAX2I01.DAT: input past end of file. Its boxes stay empty; Save "
                           "leaves the file as it is unless they are filled.");
    program->click(f.get("SaveButton"));
    // Still empty, not five rows of 0: with no box filled, Save passes this file over.
    EXPECT_EQ(bytes("STATETAX2I01.DAT"), "");
}

TEST_F(WorldRunOptions, TheUsaScreenNeverOpensTheWorldRateFile) {
    // Replaces the World program from SetUp and resets the log marks, so the message check below
    // covers the start, the load and the Save.
    start(plat::ProgramId::Usa);
    // The file must go first, since a folder can't be made where a file of that name stands.
    fs::remove(root / "STATETAX2I01.DAT");
    fs::create_directories(root / "STATETAX2I01.DAT");  // any read or write of it would fail
    plat::Form& f = show("Form34");
    EXPECT_EQ(f.get("Text12").text, "6.25");
    EXPECT_EQ(f.find("Text13"), nullptr);
    program->click(f.get("SaveButton"));
    EXPECT_TRUE(newLog("message").empty());
    EXPECT_EQ(bytes("STATETAX.DAT"), " 6.25 \r\n");
    EXPECT_EQ(bytes("SYSRUN.DAT"), " 2 \r\nY\r\nY\r\nY\r\n");
}

} // namespace
