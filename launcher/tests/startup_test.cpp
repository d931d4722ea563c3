// The start-up: the first run on a new data folder, folders already there
// or impossible to make, the FIXFAX.COM helper, the edition switch at start
// and by the ribbons in both programs, with starts that fail.
#include "launcher/startup.h"
#include "launcher_fixture.h"

#include "core/settings.h"
#include "core/write_step.h"

namespace {

using launcher_test::LauncherTest;
namespace fs = std::filesystem;

// Runs the start-up against prepared data folders and checks what it leaves behind. Two flag files
// steer it: NewDirs.Dat decides whether the first run makes the folders and the letter file, and
// WhichVersion.DAT decides whether the USA program hands over to the World program. Each test puts
// files down, calls start(), then compares bytes on disk, open forms, logged messages and the
// programs recorded in backend.starts. Many tests start more than once on the same folder, because
// the state one start leaves decides what the next one does. This helper builds the letter file
// expected after a first run.
std::string alphabetFile() {
    std::string s;
    for (char c = 'A'; c <= 'Z'; ++c) s += std::string(1, c) + "\r\n";
    return s;
}

class StartUp : public LauncherTest {};

// With no data folder at all there is no flag to read, yet the first run takes place, and the flag
// ends as N so that it is not repeated.
TEST_F(StartUp, FirstRunOnAnEmptyFolderPreparesBothEditions) {
    fs::remove_all(root);  // not even the data folder is there
    plat::Program& p = start();
    for (const char* f : launcher::kFirstRunFolders) EXPECT_TRUE(fs::is_directory(root / f)) << f;
    EXPECT_EQ(bytes("SortAlphaDat.Dat"), alphabetFile());
    EXPECT_EQ(bytes("NewDirs.Dat"), "N\r\n");
    // The letters are counted from 1, so A is at index 1 and Z at index 26.
    EXPECT_EQ(p.session().AlphaOrderLetters[1].str(), "A");
    EXPECT_EQ(p.session().AlphaOrderLetters[26].str(), "Z");
    EXPECT_TRUE(p.capsLock);
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
    EXPECT_TRUE(p.form("Form1").maximized);
    EXPECT_EQ(p.form("Form1").caption, "Corvex8-USA-MAIN MENU");
    EXPECT_TRUE(logOf("message").empty());
    EXPECT_TRUE(logOf("start").empty()) << "no FIXFAX.COM, nothing started";
}

// INVOICES and ActsRecI01 differ from the first run's own names in their capitals. They must be
// recognised as the same folders, since a case-sensitive file system would otherwise take a second
// one beside each.
TEST_F(StartUp, FoldersAlreadyThereInAnyCaseAreNoFailure) {
    fs::create_directories(root / "INVOICES");
    fs::create_directories(root / "ActsRecI01");
    put("INVOICES/keep.inv", "x");
    put("NewDirs.Dat", "Y\r\n");  // the first run is due all the same
    start();
    EXPECT_EQ(bytes("NewDirs.Dat"), "N\r\n");
    EXPECT_EQ(bytes("INVOICES/keep.inv"), "x");
    std::size_t dirs = 0;
    // The flag from is_directory() counts as 0 or 1, so files in the data folder add nothing to
    // the sum.
    for (auto& e : fs::directory_iterator(root)) dirs += e.is_directory();
    EXPECT_EQ(dirs, 18u) << "no second folder beside one in other letters";
    EXPECT_TRUE(logOf("message").empty());
}

// A file already bearing a folder's name blocks that folder. The flag has to stay Y, because that
// is what makes the next start try the whole first run again once the obstacle is gone.
TEST_F(StartUp, AFolderThatCannotBeMadeLeavesTheFirstRunToTheNextStart) {
    put("custtxt", "a file where the folder should be");
    plat::Program& p = start();
    ASSERT_EQ(logOf("message").size(), 1u);
    // rfind() with position 0 can match at the very beginning and nowhere else, so this compares
    // the start of the message and leaves the rest open.
    EXPECT_EQ(logOf("message")[0].rfind("Folder Query: The folder custtxt cannot be made", 0), 0u) << logOf("message")[0];
    EXPECT_EQ(bytes("NewDirs.Dat"), "Y\r\n");
    EXPECT_FALSE(exists("SortAlphaDat.Dat"));
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"}) << "the program goes on";
    (void)p;
    fs::remove(root / "custtxt");
    start();
    EXPECT_EQ(bytes("NewDirs.Dat"), "N\r\n");
    EXPECT_TRUE(fs::is_directory(root / "custtxt"));
}

// The helper is tied to the first run and not to the presence of its file. The first start runs
// it, removes it and sets the flag to N, so a copy put back later is neither started nor removed.
TEST_F(StartUp, FixFaxIsStartedOnceAndRemoved) {
    put("FIXFAX.COM", "MZ");
    start();
    ASSERT_EQ(backend.starts.size(), 1u);
    EXPECT_EQ(backend.starts[0].program, "FIXFAX.COM");
    EXPECT_FALSE(backend.starts[0].maximized);
    EXPECT_FALSE(exists("FIXFAX.COM"));
    // Not a first run any more: a helper put back is left alone.
    put("FIXFAX.COM", "MZ");
    start();
    // The list of started programs carries on over both starts, so a count of 1 means the second
    // start added nothing.
    EXPECT_EQ(backend.starts.size(), 1u);
    EXPECT_TRUE(exists("FIXFAX.COM"));
}

// A helper that fails does not hold up the first run: the flag still becomes N. The file stays in
// place, unlike after a start that worked.
TEST_F(StartUp, FixFaxThatCannotStartIsKeptAndReported) {
    put("FIXFAX.COM", "MZ");
    backend.failing.insert("FIXFAX.COM");
    start();
    EXPECT_TRUE(exists("FIXFAX.COM"));
    ASSERT_EQ(logOf("message").size(), 1u);
    EXPECT_EQ(logOf("message")[0], "Program Start Query: FIXFAX.COM could not be started: FIXFAX.COM is not installed");
    EXPECT_EQ(bytes("NewDirs.Dat"), "N\r\n");
}

TEST_F(StartUp, OnlyACapitalYIsAFirstRun) {
    // These flags share one folder, which works because none of them causes a first run. The Yes
    // case has to come last, since it creates the letter file whose absence is checked here.
    for (const char* flag : {"yes\r\n", "N\r\n", ""}) {
        SCOPED_TRACE(flag);
        put("NewDirs.Dat", flag);
        start();
        EXPECT_FALSE(exists("SortAlphaDat.Dat"));
        EXPECT_EQ(bytes("NewDirs.Dat"), flag) << "not rewritten";
    }
    // The first letter decides, so Yes counts as Y, while yes in small letters does not.
    put("NewDirs.Dat", "Yes\r\n");
    start();
    EXPECT_TRUE(exists("SortAlphaDat.Dat"));
}

// Files that exist keep their exact bytes, even a flag without a line end. In the defaults the
// invoice number is text and stands as 1, while the purchase order number and the tax rate are
// numbers and stand between blanks.
TEST_F(StartUp, MissingSettingsFilesAreLaidDownOnceAndNeverOverwritten) {
    put("NewDirs.Dat", "N");
    put("SYSRUN.DAT", " 3 \r\nN\r\nN\r\nN\r\n");
    start();
    EXPECT_EQ(bytes("NewDirs.Dat"), "N");
    EXPECT_EQ(bytes("SYSRUN.DAT"), " 3 \r\nN\r\nN\r\nN\r\n");
    EXPECT_EQ(bytes("WhichVersion.DAT"), "N\r\n");
    EXPECT_EQ(bytes("STATETAX.DAT"), " 0 \r\n");
    EXPECT_EQ(bytes("INVSEQEN.DAT"), "1\r\n");
    EXPECT_EQ(bytes("POSEQ.DAT"), " 1 \r\n");
    EXPECT_EQ(bytes("HEAD5.DAT"), "YOUR COMPANY NAME\r\n\r\n\r\n\r\n");
}

// The run options take four lines and this file has two. The start reports it and falls back to
// the main menu instead of stopping.
TEST_F(StartUp, ShortRunOptionsOpenTheMenuWithAMessage) {
    put("SYSRUN.DAT", " 3 \r\nN\r\n");
    start();
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
    ASSERT_EQ(logOf("message").size(), 1u);
    EXPECT_EQ(logOf("message")[0].rfind("File Status Query: SYSRUN.DAT", 0), 0u) << logOf("message")[0];
}

// No flag file is put down here. Because the folder already holds data, the start lays the flag
// down as N, whereas a new folder gets a first run. That protects the user's own letter order from
// being replaced by A to Z.
TEST_F(StartUp, AFolderWithEarlierDataKeepsItsLetterOrderUntilAFirstRunIsAskedFor) {
    const std::string zToA = "Z\r\nY\r\nX\r\n";
    put("SortAlphaDat.Dat", zToA);
    put("Customer.dat", std::string(425, ' '));
    start();
    EXPECT_EQ(bytes("NewDirs.Dat"), "N\r\n");
    EXPECT_EQ(bytes("SortAlphaDat.Dat"), zToA);
    EXPECT_FALSE(exists("actsrec")) << "no first run";
    EXPECT_TRUE(logOf("message").empty());
    // A first run asked for all the same makes the folders and writes the
    // letters A to Z over the file (a two-line file stopped every alpha
    // listing with "input past end of file").
    put("SortAlphaDat.Dat", "B\r\nA\r\n");
    put("NewDirs.Dat", "Y\r\n");
    start();
    EXPECT_TRUE(fs::is_directory(root / "actsrec"));
    EXPECT_EQ(bytes("SortAlphaDat.Dat"), alphabetFile());
    EXPECT_EQ(bytes("NewDirs.Dat"), "N\r\n");
    EXPECT_EQ(program->session().AlphaOrderLetters[26].str(), "Z");
    // This reader counts from 0, so Z is at index 25 here and at index 26 in the session's own
    // array.
    EXPECT_EQ(core::readAlphaOrder(program->session())[25], 'Z');
}

TEST_F(StartUp, AFirstRunWhoseWriteFailsPutsEveryFolderAndFileBackAndComesAgain) {
    put("NewDirs.Dat", "N\r\n");
    // Without this start, the default settings files would be laid down inside the loop, and their
    // writes would be counted along with those of the first run.
    start();  // the settings files laid down; no first run
    // The first run's writes: 18 folders, the alpha order, the helper
    // removed, the flag.
    const int writes = 21;
    // The rounds cover every point of failure: k = 1 stops at the first folder, k = 19 at the
    // letter file and k = 21 at the flag, when the folders, the letters and the helper's removal
    // all have to be undone.
    for (int k = 1; k <= writes; ++k) {
        SCOPED_TRACE("write " + std::to_string(k) + " failing");
        // The flag and the helper are set again in each round before the snapshot, so the folder
        // compared afterwards is one that is due for a first run.
        put("NewDirs.Dat", "Y\r\n");
        put("FIXFAX.COM", "MZ");
        const auto before = testsupport::snapshot(root);
        std::string named;
        core::setBeforeWriteHook([k, n = 0, &named](const fs::path& p) mutable {
            if (++n != k) return;
            named = p.filename().string();
            throw core::RuntimeError(core::ErrorKind::FileIo, named, "cannot be written");
        });
        start();
        core::setBeforeWriteHook(nullptr);
        // An empty name would mean the start made fewer than k writes and nothing failed, so the
        // checks below would prove nothing.
        ASSERT_FALSE(named.empty());
        EXPECT_EQ(logOf("message"), std::vector<std::string>{"File Status Query: " + named + ": cannot be written"});
        EXPECT_EQ(testsupport::snapshot(root), before);
        EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"}) << "the start goes on";
    }
    // With every write made, the next start runs it whole.
    start();
    EXPECT_EQ(bytes("NewDirs.Dat"), "N\r\n");
    EXPECT_FALSE(exists("FIXFAX.COM"));
    EXPECT_EQ(bytes("SortAlphaDat.Dat"), alphabetFile());
    EXPECT_TRUE(fs::is_directory(root / "pordersI01"));
}

TEST_F(StartUp, AFlagThatCannotBeReadIsNamedAndTheStartGoesOn) {
    // A folder under the name of a flag file exists but cannot be read as a file. The start then
    // takes the careful choice for both flags: no first run and no change to the World program.
    fs::create_directories(root / "NewDirs.Dat");
    fs::create_directories(root / "WhichVersion.DAT");
    start();
    // Named when the defaults are laid down, and again by the start-up that reads them.
    EXPECT_EQ(logOf("message"),
              (std::vector<std::string>{"File Status Query: Settings files missing that cannot be laid down: "
                                        "NewDirs.Dat: cannot be read; WhichVersion.DAT: cannot be read. The "
                                        "screens that read them will say so.",
                                        "File Status Query: NewDirs.Dat: cannot be read",
                                        "File Status Query: WhichVersion.DAT: cannot be read"}));
    EXPECT_FALSE(exists("actsrec")) << "no first run";
    EXPECT_TRUE(backend.starts.empty()) << "no World program";
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
}

// Runs the same test once for each way of refusing a write, by file modes and by the write hook.
class StartUpRefused : public LauncherTest, public ::testing::WithParamInterface<testsupport::Refusal> {};

TEST_P(StartUpRefused, ASettingsFileThatCannotBeLaidDownIsNamedAndTheMenuOpens) {
    SKIP_WHEN_MODES_DO_NOT_REFUSE(GetParam());
    start();  // every file laid down
    fs::remove(root / "STATETAX.DAT");  // one the start-up does not read
    fs::remove(root / "Gl.dat");        // the built-in ledger accounts
    {
        // The two files have just been removed and have no mode to change, so ByMode names the
        // folder they would be made in, while ByHook names the files themselves. The block ends
        // the refusal before the later checks.
        testsupport::Unwritable ro(GetParam(), GetParam() == testsupport::Refusal::ByMode
                                                   ? std::vector<fs::path>{root}
                                                   : std::vector<fs::path>{root / "STATETAX.DAT", root / "Gl.dat"});
        start();
    }
    // Both files are named in one message, so a failure on the first does not keep the start from
    // trying the second.
    EXPECT_EQ(logOf("message"), std::vector<std::string>{
                                    "File Status Query: Settings files missing that cannot be laid down: "
                                    "STATETAX.DAT: cannot be written; Gl.dat: cannot be written. The screens "
                                    "that read them will say so."});
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
    EXPECT_FALSE(exists("STATETAX.DAT"));
    // The run options screen reports the file when it reads it.
    program->show("Form34");
    // The message from the start is still in the log, so the screen's own message is the last one.
    EXPECT_EQ(logOf("message").back(),
              "File Status Query: STATETAX.DAT: file not found. Its boxes stay empty; Save writes the file anew.");
}

INSTANTIATE_TEST_SUITE_P(StartUp, StartUpRefused,
                         ::testing::Values(testsupport::Refusal::ByMode, testsupport::Refusal::ByHook),
                         testsupport::refusalName);

class EditionSwitch : public LauncherTest {};

// The edition is settled before the run options are read. The USA program opens no form and ends
// once the World program has been started, and the flag stays Y for the next start.
TEST_F(EditionSwitch, WorldChosenHandsOverAtStartWithoutReadingTheRunOptions) {
    put("WhichVersion.DAT", "Y\r\n");
    put("SYSRUN.DAT", "");  // would be reported if it were read
    plat::Program& p = start();
    ASSERT_EQ(backend.starts.size(), 1u);
    EXPECT_EQ(backend.starts[0].program, "Corvex8I01");
    EXPECT_TRUE(backend.starts[0].maximized);
    EXPECT_TRUE(openForms().empty());
    EXPECT_TRUE(p.ended());
    EXPECT_TRUE(logOf("message").empty());
    EXPECT_EQ(bytes("WhichVersion.DAT"), "Y\r\n");
}

TEST_F(EditionSwitch, LowerCaseYKeepsTheUsaProgram) {
    put("WhichVersion.DAT", "yes\r\n");
    start();
    EXPECT_TRUE(backend.starts.empty());
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
}

// The flag has to go back to N. If it stayed Y, each later start would try the same missing
// program again instead of simply opening the USA menu.
TEST_F(EditionSwitch, WorldThatCannotStartAtStartIsSwitchedBackAndTheUsaProgramRuns) {
    put("WhichVersion.DAT", "Y\r\n");
    backend.failing.insert("Corvex8I01");
    start();
    EXPECT_EQ(bytes("WhichVersion.DAT"), "N\r\n");
    ASSERT_EQ(logOf("message").size(), 1u);
    EXPECT_EQ(logOf("message")[0].rfind("World Version Query: The World version (Corvex8I01) could not be started: "
                                        "Corvex8I01 is not installed.",
                                        0),
              0u);
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
    // The next start is not locked out either.
    backend.failing.clear();
    start();
    // The World program could be started by now, but the flag says N. A refused start is not
    // recorded either, so the list is still empty.
    EXPECT_TRUE(backend.starts.empty());
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
}

// The ribbon reacts to the mouse button going down. The choice is stored in the flag as well, so
// the next start of the USA program hands over by itself.
TEST_F(EditionSwitch, RunWorldVersionWritesYStartsTheWorldProgramAndCloses) {
    plat::Program& p = start();
    p.mouseDown(p.form("Form1").get("RunInternational"));
    EXPECT_EQ(bytes("WhichVersion.DAT"), "Y\r\n");
    ASSERT_EQ(backend.starts.size(), 1u);
    EXPECT_EQ(backend.starts[0].program, "Corvex8I01");
    EXPECT_TRUE(p.ended());
}

// The program has not ended and its menu is still open, so a failed switch costs the user one
// message and nothing more.
TEST_F(EditionSwitch, RunWorldVersionThatFailsKeepsTheMenuAndTheUsaEdition) {
    plat::Program& p = start();
    backend.failing.insert("Corvex8I01");
    p.mouseDown(p.form("Form1").get("RunInternational"));
    EXPECT_EQ(bytes("WhichVersion.DAT"), "N\r\n");
    EXPECT_EQ(logOf("message").size(), 1u);
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
}

TEST_F(EditionSwitch, WorldProgramStartsAsItselfOnItsOwnRunOptions) {
    put("WhichVersion.DAT", "Y\r\n");
    // The third line tells the two option files apart. With Y there the start opens Form99 and
    // with N it opens Form1, so reading this file instead of SYSRUNI01.DAT would show at once in
    // the open forms.
    put("SYSRUN.DAT", " 1 \r\nY\r\nY\r\nY\r\n");
    put("SYSRUNI01.DAT", " 1 \r\nY\r\nN\r\nY\r\n");
    plat::Program& p = start(plat::ProgramId::World);
    EXPECT_TRUE(backend.starts.empty());
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
    EXPECT_EQ(p.form("Form1").caption, "Corvex8-World-MAIN MENU");
    EXPECT_NE(p.form("Form1").find("RunUSAVersion"), nullptr);
    EXPECT_EQ(p.form("Form1").find("RunInternational"), nullptr);
    // Its own files laid down, the shared ones left as they are.
    EXPECT_TRUE(exists("HEADINGSI01.dat"));
    EXPECT_TRUE(exists("INVSEQENI01.DAT"));
    EXPECT_TRUE(exists("POSEQI01.DAT"));
    // The World program leaves the flag at Y and does not act on it, otherwise it would start
    // itself again.
    EXPECT_EQ(bytes("WhichVersion.DAT"), "Y\r\n");
    // Its own launcher choice.
    put("SYSRUNI01.DAT", " 1 \r\nY\r\nY\r\nY\r\n");
    // The options are read during the start, so the changed file needs a new one to take effect.
    start(plat::ProgramId::World);
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form99"});
}

// The way back mirrors the switch to World: the flag becomes N before the next start can read it,
// Corvex8 is started and this program ends.
TEST_F(EditionSwitch, RunUsaVersionWritesNAndStartsTheUsaProgram) {
    put("WhichVersion.DAT", "Y\r\n");
    plat::Program& p = start(plat::ProgramId::World);
    p.hover(p.form("Form1").get("RunUSAVersion"));
    EXPECT_EQ(p.form("Form1").get("RunUSAVersion").fontSize, 14);
    p.mouseDown(p.form("Form1").get("RunUSAVersion"));
    EXPECT_EQ(bytes("WhichVersion.DAT"), "N\r\n");
    ASSERT_EQ(backend.starts.size(), 1u);
    EXPECT_EQ(backend.starts[0].program, "Corvex8");
    EXPECT_TRUE(p.ended());
}

// The message names the program and the reason, and the World menu stays open to go on working.
TEST_F(EditionSwitch, RunUsaVersionThatFailsKeepsTheWorldMenu) {
    plat::Program& p = start(plat::ProgramId::World);
    backend.failing.insert("Corvex8");
    p.mouseDown(p.form("Form1").get("RunUSAVersion"));
    EXPECT_EQ(bytes("WhichVersion.DAT"), "N\r\n");
    ASSERT_EQ(logOf("message").size(), 1u);
    EXPECT_EQ(logOf("message")[0], "USA Version Query: The USA version (Corvex8) could not be started: Corvex8 is not installed.");
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
}

// Loading Form1 is what runs the start-up, so the flag is read again within the same program.
// Changed to Y in the meantime, it causes the handover, and Form1 does not stay loaded.
TEST_F(EditionSwitch, ReloadFromTheGateRunsTheWholeStartUpAgain) {
    plat::Program& p = start();
    p.unload("Form1");
    put("WhichVersion.DAT", "Y\r\n");
    p.load("Form1");  // as the gate's way back does
    ASSERT_EQ(backend.starts.size(), 1u);
    EXPECT_EQ(backend.starts[0].program, "Corvex8I01");
    EXPECT_FALSE(p.isLoaded("Form1"));
}

} // namespace
