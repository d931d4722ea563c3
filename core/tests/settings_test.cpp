// The settings files of the data folder, byte for byte: run options, the
// launcher switch, headings, sequence numbers, the alpha order, the first-run
// flag, the edition switch and the installation defaults.
#include "core/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/files.h"
#include "core/write_step.h"
#include "core/session.h"
#include "core/tests/test_support.h"

using namespace core;
using namespace testsupport;

namespace {

// Checks small settings files by the same path each time: a test puts bytes in a temporary folder
// or has a writer make them, calls a reader or writer through a Session, then compares the
// returned values, the file's bytes and the folder's names. The two sessions stand on one folder,
// so a test can show which files each edition keeps for itself and which both share. The tests on
// this fixture get a fresh folder each; the installation tests further down build their own,
// because the state of the root before the call is what they vary. Write hooks are shared by the
// whole process and have to be cleared again.
struct SettingsTest : ::testing::Test {
    // Must stay the first member: both sessions take its path as they are initialised, and members
    // go in reverse order, so the folder is removed after them.
    TempFolder dir;
    Session s{dir.path(), Edition::Usa};
    Session world{dir.path(), Edition::World};
    std::string file(const std::string& name) const { return readFile(dir.path() / name); }
};

} // namespace

TEST_F(SettingsTest, RunOptionsLineThreeStartsTheGateOnlyOnACapitalY) {
    const struct {
        const char* line3;
        // The flag is one character wide: "Yes" is cut to "Y", an empty line becomes a single
        // blank, and " Y" loses its leading blank before the cut. Case is kept, which is why "yes"
        // gives "y" and no gate.
        const char* flag;
        bool gate;
    } cases[] = {{"Y", "Y", true},   {"Yes", "Y", true}, {"YES", "Y", true}, {"y", "y", false},
                 {"yes", "y", false}, {"N", "N", false}, {"", " ", false},   {" Y", "Y", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line3);
        put(dir.path() / "SYSRUN.DAT", std::string(" 4 \r\nY\r\n") + c.line3 + "\r\nY\r\n");
        s.ReadRunOptions();
        EXPECT_EQ(s.GateStartFlag.str(), c.flag);
        EXPECT_EQ(startInMainGate(s.GateStartFlag), c.gate);
        EXPECT_EQ(s.CategoriesInUse, 4);
    }
}

TEST_F(SettingsTest, RunOptionsLineTwoAndFourNOrLowerNMeanTypedByHand) {
    const struct {
        const char* value;
        // Here the whole value counts, not its first letter: "No" is not typed by hand, though "N"
        // and "n" are. An empty or unknown value also means numbers are not typed.
        bool byHand;
    } cases[] = {{"N", true}, {"n", true}, {"Y", false}, {"y", false}, {"", false}, {"No", false}, {"X", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        put(dir.path() / "SYSRUN.DAT", std::string(" 1 \r\n") + c.value + "\r\nN\r\n" + c.value + "\r\n");
        s.ReadRunOptions();
        EXPECT_EQ(s.InvoiceNumberingSetting, c.value);
        EXPECT_EQ(s.PoNumberingSetting, c.value);
        EXPECT_EQ(numbersTypedByHand(s.InvoiceNumberingSetting), c.byHand);
    }
    // The reader leaves the data folder current and slot 5 closed.
    fs::create_directories(dir.path() / "actsrec");
    // Moves away from the root first; otherwise the check on the current folder could pass without
    // the reader having done anything about it.
    s.changeFolder("c:\\Corvex8\\actsrec");
    s.ReadRunOptions();
    EXPECT_EQ(s.currentFolder(), s.root());
    EXPECT_FALSE(s.slots.isOpen(5));
}

TEST_F(SettingsTest, SwitchingLaunchersRewritesLineThreeOnly) {
    const struct {
        const char* before;
        const char* value;
        const char* after;
    } cases[] = {
        {" 1 \r\nY\r\nN\r\nY\r\n", "Y", " 1 \r\nY\r\nY\r\nY\r\n"},
        {" 1 \r\nY\r\nY\r\nY\r\n", "N", " 1 \r\nY\r\nN\r\nY\r\n"},
        {"3\nn\nN\nn\n", "Y", " 3 \r\nn\r\nY\r\nn\r\n"},          // line 1 back as a number, CR LF
        {" 12 \r\nYes\r\nN\r\n\r\n", "Y", " 12 \r\nYes\r\nY\r\n\r\n"},  // an empty line 4 stays empty
        {"2.5\r\nY\r\nN\r\nY\r\n", "Y", " 2 \r\nY\r\nY\r\nY\r\n"},    // an Integer, half to even
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // The name is in lower case on purpose: the switch has to find the file under the spelling
        // it has, and the list of names below would show a second, upper-case file.
        put(dir.path() / "sysrun.dat", c.before);
        setStartInMainGate(s, c.value);
        EXPECT_EQ(file("sysrun.dat"), c.after);
        EXPECT_EQ(names(dir.path()), std::vector<std::string>{"sysrun.dat"}) << "the one file, rewritten";
    }
}

TEST_F(SettingsTest, AFailedLauncherSwitchLeavesTheRunOptionsWhole) {
    const std::string old = " 1 \r\nY\r\nN\r\nY\r\n";
    put(dir.path() / "SYSRUN.DAT", old);
    // Throws just as the write is due, like a full disk. The old bytes and the single name checked
    // afterwards show that neither a half-written nor a temporary file is left.
    setBeforeWriteHook([](const fs::path& p) { throw RuntimeError(ErrorKind::FileIo, p.filename().string(), "disk full"); });
    RuntimeError e = errorOf([&] { setStartInMainGate(s, "Y"); });
    // Cleared before the checks, because the hook would otherwise refuse the later writes of this
    // process too. The line is reached since errorOf catches the error.
    setBeforeWriteHook(nullptr);
    EXPECT_EQ(e.file(), "SYSRUN.DAT");
    EXPECT_EQ(file("SYSRUN.DAT"), old);
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"SYSRUN.DAT"});

    // A short file is an error and nothing is written.
    put(dir.path() / "SYSRUN.DAT", " 1 \r\nY\r\n");
    // Two lines of four: the reading runs out before any writing starts, which is what keeps the
    // short file as it was.
    EXPECT_EQ(errorOf([&] { setStartInMainGate(s, "Y"); }).kind(), ErrorKind::ReadPastEnd);
    EXPECT_EQ(file("SYSRUN.DAT"), " 1 \r\nY\r\n");
}

TEST_F(SettingsTest, RunOptionsAndHeadingsWrittenWhole) {
    writeRunOptions(s, RunOptions{6, "Y", "N", "n"});
    // Numbers are printed with a blank in the sign's place and one after, so 6 becomes " 6 "; text
    // goes out bare.
    EXPECT_EQ(file("SYSRUN.DAT"), " 6 \r\nY\r\nN\r\nn\r\n");
    RunOptions o = readRunOptionsFile(s);
    EXPECT_EQ(o.CategoriesInUse, 6);
    EXPECT_EQ(o.AutoPoNumbers, "n");

    // A heading holding a comma comes back whole, and the lines after it stay put.
    writeHeadings(s, 1, CompanyHeadings{"Acme, Inc.", "1 Main St", "Springfield, IL 62701", "555-1234"});
    // Quotes appear just around the two values with a comma. Unquoted, "Acme, Inc." would read as
    // two values and push the address into the wrong heading.
    EXPECT_EQ(file("HEADINGS.DAT"), "\"Acme, Inc.\"\r\n1 Main St\r\n\"Springfield, IL 62701\"\r\n555-1234\r\n");
    s.ReadHeadings();
    EXPECT_EQ(s.HeadingName, "Acme, Inc.");
    EXPECT_EQ(s.HeadingCityStateZip, "Springfield, IL 62701");
    EXPECT_EQ(s.HeadingPhone, "555-1234");

    EXPECT_EQ(headingsFileName(1), "HEADINGS.DAT");
    EXPECT_EQ(headingsFileName(4), "HEAD4.DAT");
    writeHeadings(s, 5, CompanyHeadings{"Five", "", "", ""});
    // Empty headings still take a line each, so the file keeps its four lines and a reader does
    // not run past the end.
    EXPECT_EQ(file("HEAD5.DAT"), "Five\r\n\r\n\r\n\r\n");
}

TEST_F(SettingsTest, TaxRateAndSequenceNumbers) {
    writeStateTaxText(s, "6");
    EXPECT_EQ(file("STATETAX.DAT"), " 6 \r\n");
    // The text is turned into a number before it is written, so the percent sign is dropped; a
    // fraction below one is printed without its zero, as " .5 " shows.
    writeStateTaxText(s, "7.25%");
    EXPECT_EQ(file("STATETAX.DAT"), " 7.25 \r\n");
    EXPECT_FLOAT_EQ(readStateTaxPercent(s), 7.25f);
    writeStateTaxPercent(s, 0.5f);
    EXPECT_EQ(file("STATETAX.DAT"), " .5 \r\n");
    // A rate beyond a Single is an overflow, and the old file stays.
    EXPECT_EQ(errorOf([&] { writeStateTaxText(s, "1E39"); }).kind(), ErrorKind::Overflow);
    EXPECT_EQ(file("STATETAX.DAT"), " .5 \r\n");

    put(dir.path() / "INVSEQEN.DAT", "1050\r\n");
    // The invoice number is handled as text and written without blanks, "1051"; the purchase order
    // number below is a number and gets them, " 301 ".
    EXPECT_EQ(readNextInvoiceNumber(s), "1050");
    writeNextInvoiceNumber(s, "1051");
    EXPECT_EQ(file("INVSEQEN.DAT"), "1051\r\n");

    put(dir.path() / "POSEQ.DAT", " 300 \r\n");
    EXPECT_FLOAT_EQ(readNextPoNumber(s), 300.0f);
    writeNextPoNumber(s, 301.0f);
    EXPECT_EQ(file("POSEQ.DAT"), " 301 \r\n");
}

TEST_F(SettingsTest, ItemTaxRatesFiveNumbersInThePrintedForm) {
    // The one World file outside the naming rule, named as it stands.
    EXPECT_EQ(itemTaxRatesPath(world), dir.path() / "STATETAX2I01.DAT");
    writeItemTaxRates(world, {0, 5, 7.5f, -2.25f, 20});
    // A minus takes the place of the leading blank, so "-2.25 " is as wide as " 2.25 " would be.
    EXPECT_EQ(file("STATETAX2I01.DAT"), " 0 \r\n 5 \r\n 7.5 \r\n-2.25 \r\n 20 \r\n");
    EXPECT_EQ(readItemTaxRates(world), (ItemTaxRates{0, 5, 7.5f, -2.25f, 20}));
    EXPECT_FALSE(fileExists(dir.path() / "STATETAX.DAT")) << "the USA rate is never written";

    // Each rate is the leading number of its line.
    put(dir.path() / "STATETAX2I01.DAT", "7.5abc\r\n .5 \r\n\r\n12%\r\n  3  \r\n");
    // Reading stops at the first character that cannot belong to the number: "7.5abc" gives 7.5
    // and "12%" gives 12. An empty line counts as 0 and still uses up its place among the five.
    EXPECT_EQ(readItemTaxRates(world), (ItemTaxRates{7.5f, 0.5f, 0, 12, 3}));

    // A short file and a missing one are named.
    put(dir.path() / "STATETAX2I01.DAT", " 1 \r\n 2 \r\n 3 \r\n");
    RuntimeError shortFile = errorOf([&] { readItemTaxRates(world); });
    EXPECT_EQ(shortFile.kind(), ErrorKind::ReadPastEnd);
    EXPECT_EQ(shortFile.message(), "STATETAX2I01.DAT: input past end of file");
    fs::remove(dir.path() / "STATETAX2I01.DAT");
    EXPECT_EQ(errorOf([&] { readItemTaxRates(world); }).message(), "STATETAX2I01.DAT: file not found");
    // A folder under the file's name exists but cannot be read, and must be told apart from a
    // missing file.
    fs::create_directories(dir.path() / "STATETAX2I01.DAT");
    EXPECT_EQ(errorOf([&] { readItemTaxRates(world); }).message(), "STATETAX2I01.DAT: cannot be read");
}

TEST_F(SettingsTest, NextPoNumberOfAMissingOrEmptyFileIsOne) {
    EXPECT_EQ(readNextPoNumber(s), 1.0f);
    put(dir.path() / "POSEQ.DAT", "");
    EXPECT_EQ(readNextPoNumber(s), 1.0f);
    // The World edition reads its own file.
    put(dir.path() / "POSEQ.DAT", " 57 \r\n");
    // Still 1 although the other edition's file says 57: the World file is missing at this point,
    // and there is no falling back to POSEQ.DAT.
    EXPECT_EQ(readNextPoNumber(world), 1.0f);
    put(dir.path() / "POSEQI01.DAT", " 12 \r\n");
    EXPECT_EQ(readNextPoNumber(world), 12.0f);
    // A folder where the file should be is not an empty file.
    fs::remove(dir.path() / "POSEQ.DAT");
    // The file had to go first, as a folder cannot be made under a name already taken.
    fs::create_directory(dir.path() / "POSEQ.DAT");
    EXPECT_EQ(errorOf([&] { readNextPoNumber(s); }).message(), "POSEQ.DAT: cannot be read");
}

TEST_F(SettingsTest, AlphaOrderFollowsTheFile) {
    writeAlphaOrder(s);
    std::string az;
    for (char c = 'A'; c <= 'Z'; ++c) az += std::string(1, c) + "\r\n";
    EXPECT_EQ(file("SortAlphaDat.Dat"), az);

    std::string ba = "B\r\nA\r\n";
    // The first two lines end in CR LF and the rest in LF alone; the reader has to take both.
    for (char c = 'C'; c <= 'Z'; ++c) ba += std::string(1, c) + "\n";
    put(dir.path() / "SortAlphaDat.Dat", ba);
    std::array<char, 26> order = readAlphaOrder(s);
    EXPECT_EQ(order[0], 'B');
    EXPECT_EQ(order[1], 'A');
    EXPECT_EQ(order[25], 'Z');

    // Each value gives its first character; 25 values are too few.
    put(dir.path() / "SortAlphaDat.Dat", "Bravo\r\n" + az.substr(3, 24 * 3));
    // Each letter takes three bytes in az, so the cut skips "A" and takes the 24 letters B to Y;
    // with "Bravo" that makes 25 values.
    EXPECT_EQ(errorOf([&] { readAlphaOrder(s); }).kind(), ErrorKind::ReadPastEnd);
    // Now B to Z follow, 26 values in all. B occurs twice and A not at all, and the reader accepts
    // that: it does not check for a full alphabet.
    put(dir.path() / "SortAlphaDat.Dat", "Bravo\r\n" + az.substr(3));
    EXPECT_EQ(readAlphaOrder(s)[0], 'B');
}

TEST_F(SettingsTest, FirstRunOnlyOnACapitalY) {
    const struct {
        const char* bytes;
        bool first;
    } cases[] = {{"Y\r\n", true}, {"Yes\r\n", true}, {"yes\r\n", false}, {"y\r\n", false},
                 {"N\r\n", false}, {"", false},      {"\r\n", false},    {"  Y\r\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        put(dir.path() / "NewDirs.Dat", c.bytes);
        // Leading blanks are skipped and the first character decides, so "Yes" and "  Y" count. An
        // empty file means no first run and is not an error.
        EXPECT_EQ(isFirstRun(s), c.first);
        EXPECT_EQ(isFirstRun(world), c.first) << "both editions share the flag";
    }
    // Written as "NewDirs.DAT", it is the same file.
    writeFirstRunFlag(s, "N");
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"NewDirs.Dat"});
    EXPECT_EQ(file("NewDirs.Dat"), "N\r\n");
}

TEST_F(SettingsTest, EditionSwitch) {
    writeEditionSwitch(s, "Y");
    EXPECT_EQ(file("WhichVersion.DAT"), "Y\r\n");
    EXPECT_TRUE(editionSwitchSaysWorld(s));
    // Written through the other session but read back through the first: the switch is one file
    // for both editions.
    writeEditionSwitch(world, "N");
    EXPECT_EQ(file("WhichVersion.DAT"), "N\r\n");
    EXPECT_FALSE(editionSwitchSaysWorld(s));
    put(dir.path() / "WhichVersion.DAT", "yes\r\n");
    EXPECT_FALSE(editionSwitchSaysWorld(s));
    put(dir.path() / "WhichVersion.DAT", "");
    EXPECT_FALSE(editionSwitchSaysWorld(s));
}

TEST(Settings, InstallDefaultsLaysDownMissingFilesByteForByte) {
    TempFolder dir;
    // The root itself is missing, so the folder has to be made before the files can be laid down.
    const fs::path root = dir.path() / "Corvex8";  // not there yet
    Session s(root, Edition::Usa);
    installDefaults(s);
    const std::string heading = "YOUR COMPANY NAME\r\n\r\n\r\n\r\n";
    const std::vector<std::pair<std::string, std::string>> want = {
        {"HEAD2.DAT", heading},        {"HEAD3.DAT", heading},     {"HEAD4.DAT", heading},
        {"HEAD5.DAT", heading},        {"HEADINGS.DAT", heading},  {"INVSEQEN.DAT", "1\r\n"},
        {"NewDirs.Dat", "Y\r\n"},      {"POSEQ.DAT", " 1 \r\n"},   {"STATETAX.DAT", " 0 \r\n"},
        {"SYSRUN.DAT", " 1 \r\nY\r\nN\r\nY\r\n"}, {"WhichVersion.DAT", "N\r\n"},
    };
    std::vector<std::string> wantNames;
    for (const auto& [name, bytes] : want) {
        wantNames.push_back(name);
        EXPECT_EQ(readFile(root / name), bytes) << name;
    }
    std::sort(wantNames.begin(), wantNames.end());
    // Comparing the full list also catches extra files: the alpha order file, for one, is not laid
    // down here.
    EXPECT_EQ(names(root), wantNames);

    // What the installation laid down reads back as the programs expect.
    EXPECT_TRUE(isFirstRun(s));
    EXPECT_FALSE(editionSwitchSaysWorld(s));
    s.ReadRunOptions();
    EXPECT_EQ(s.CategoriesInUse, 1);
    EXPECT_FALSE(startInMainGate(s.GateStartFlag));
    EXPECT_EQ(readNextInvoiceNumber(s), "1");
    EXPECT_EQ(readNextPoNumber(s), 1.0f);
    EXPECT_EQ(readStateTaxPercent(s), 0.0f);
}

TEST(Settings, InstallDefaultsNeverOverwritesAnExistingFile) {
    TempFolder dir;
    put(dir.path() / "sysrun.dat", " 9 \r\nn\r\nY\r\nn\r\n");
    put(dir.path() / "NEWDIRS.DAT", "N\r\n");
    // One line instead of four, and still left alone: a file that exists is kept whatever it
    // holds.
    put(dir.path() / "HEADINGS.DAT", "Mine\r\n");
    Session s(dir.path(), Edition::Usa);
    installDefaults(s);
    EXPECT_EQ(readFile(dir.path() / "sysrun.dat"), " 9 \r\nn\r\nY\r\nn\r\n");
    EXPECT_EQ(readFile(dir.path() / "NEWDIRS.DAT"), "N\r\n");
    EXPECT_EQ(readFile(dir.path() / "HEADINGS.DAT"), "Mine\r\n");
    // On a file system that tells case apart, this shows that a differently spelled name counts as
    // the existing file and no twin is made beside it.
    EXPECT_FALSE(fileExists(dir.path() / "SYSRUN.DAT"));
    EXPECT_FALSE(fileExists(dir.path() / "NewDirs.Dat"));
    EXPECT_TRUE(fileExists(dir.path() / "HEAD2.DAT"));
    // Three files were there and eight are added, the same eleven an empty root gets.
    EXPECT_EQ(names(dir.path()).size(), 11u);

    // Run twice, nothing changes.
    installDefaults(s);
    EXPECT_EQ(names(dir.path()).size(), 11u);
}

TEST(Settings, WorldInstallUsesWorldNamesAndSharesTheCommonFiles) {
    TempFolder dir;
    Session usa(dir.path(), Edition::Usa);
    Session world(dir.path(), Edition::World);
    installDefaults(usa);
    // Changes the USA options between the two installations, so the check for " 2 " below proves
    // the World one left them alone.
    writeRunOptions(usa, RunOptions{2, "Y", "N", "Y"});
    installDefaults(world);
    for (const char* name : {"SYSRUNI01.DAT", "HEADINGSI01.dat", "INVSEQENI01.DAT", "POSEQI01.DAT"})
        EXPECT_TRUE(fileExists(dir.path() / name)) << name;
    // A new World data set taxes nothing until its rates are set.
    EXPECT_EQ(readFile(dir.path() / "STATETAX2I01.DAT"), " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    // Eleven from the USA installation plus five World files: run options, headings, invoice and
    // purchase order numbers, and item tax rates. HEAD2 to HEAD5, the first-run flag and the
    // edition switch are shared.
    EXPECT_EQ(names(dir.path()).size(), 16u) << "the shared files are not doubled";

    // Each edition keeps its own launcher choice.
    setStartInMainGate(world, "Y");
    EXPECT_EQ(readFile(dir.path() / "SYSRUNI01.DAT"), " 1 \r\nY\r\nY\r\nY\r\n");
    EXPECT_EQ(readFile(dir.path() / "SYSRUN.DAT"), " 2 \r\nY\r\nN\r\nY\r\n");
    world.ReadRunOptions();
    usa.ReadRunOptions();
    EXPECT_TRUE(startInMainGate(world.GateStartFlag));
    EXPECT_FALSE(startInMainGate(usa.GateStartFlag));

    // The World headings reader takes company 1 from its own file, 2 to 5 shared.
    writeHeadings(world, 1, CompanyHeadings{"World Co", "", "", ""});
    // Written through the USA session and read below through the World one, which shows that
    // company 2 has a single file.
    writeHeadings(usa, 2, CompanyHeadings{"Second Co", "", "", ""});
    world.ReadHeadings();
    EXPECT_EQ(world.HeadingName, "World Co");
    world.ReadHeadings2();
    EXPECT_EQ(world.HeadingName, "Second Co");
    usa.ReadHeadings();
    EXPECT_EQ(usa.HeadingName, "YOUR COMPANY NAME");
}

TEST(Settings, AMissingFirstRunFlagIsDueOnlyOnARootWithoutEarlierData) {
    struct Case {
        const char* earlier;  // a folder (ending "/") or a file already there; "" for none
        const char* flag;
    };
    // Just the bare root gets "Y". One earlier folder or file of either edition is enough for "N",
    // and "customer.DAT" shows that the case of its name does not matter.
    const Case cases[] = {
        {"", "Y\r\n"},          {"actsrec/", "N\r\n"},        {"PORDERSI01/", "N\r\n"},
        {"Customer.dat", "N\r\n"}, {"customer.DAT", "N\r\n"}, {"SortAlphaDat.Dat", "N\r\n"},
        {"CustomerI01.dat", "N\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earlier);
        // A new folder for each case, since data left from the case before would turn the flag to
        // "N" by itself.
        TempFolder dir;
        std::string earlier = c.earlier;
        if (earlier.ends_with("/")) fs::create_directories(dir.path() / earlier);
        else if (!earlier.empty()) put(dir.path() / earlier, "Z\r\nY\r\n");
        Session s(dir.path(), Edition::Usa);
        // The returned list names the files that could not be laid down; empty means all went
        // well.
        EXPECT_TRUE(installDefaults(s).empty());
        EXPECT_EQ(readFile(dir.path() / "NewDirs.Dat"), c.flag);
        if (!earlier.empty() && !earlier.ends_with("/")) {
            EXPECT_EQ(readFile(dir.path() / earlier), "Z\r\nY\r\n");
        }
    }
}

class InstallRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(InstallRefused, AFileThatCannotBeLaidDownIsNamedAndTheOthersAreLaidDown) {
    SKIP_WHEN_MODES_DO_NOT_REFUSE(GetParam());
    TempFolder dir;
    Session s(dir.path(), Edition::Usa);
    // A full installation first, so that the two files removed next are the only ones due. ASSERT
    // ends the test here if that fails, as the counts below rest on it.
    ASSERT_TRUE(installDefaults(s).empty());
    fs::remove(dir.path() / "STATETAX.DAT");
    fs::remove(dir.path() / "POSEQ.DAT");
    std::vector<std::string> failures;
    {
        // By mode the folder is read-only; by the hook the two files are refused.
        Unwritable ro(GetParam(), GetParam() == Refusal::ByMode
                                      ? std::vector<fs::path>{dir.path()}
                                      : std::vector<fs::path>{dir.path() / "STATETAX.DAT", dir.path() / "POSEQ.DAT"});
        // Kept in a variable outside the block, so the checks run after the guard has gone and the
        // folder is writable again, as the second installation below needs.
        failures = installDefaults(s);
    }
    // Both are listed, so the first refusal does not stop the run. The comparison fixes the order
    // too, STATETAX.DAT before POSEQ.DAT.
    EXPECT_EQ(failures, (std::vector<std::string>{"STATETAX.DAT: cannot be written", "POSEQ.DAT: cannot be written"}));
    EXPECT_FALSE(fileExists(dir.path() / "STATETAX.DAT"));
    // Eleven files less the two removed.
    EXPECT_EQ(names(dir.path()).size(), 9u) << "nothing else made, no temporary file";
    EXPECT_TRUE(installDefaults(s).empty()) << "once writable, the next start lays them down";
    EXPECT_EQ(readFile(dir.path() / "STATETAX.DAT"), " 0 \r\n");
}

// Runs the test once for each way of refusing; refusalName makes the case names, ReadOnlyMode and
// RefusalHook.
INSTANTIATE_TEST_SUITE_P(Settings, InstallRefused, ::testing::Values(Refusal::ByMode, Refusal::ByHook), refusalName);
