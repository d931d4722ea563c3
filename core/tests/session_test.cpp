// The program state: per-account names, the folder changers and openers,
// the headings and pending-lines readers, the key-code converter, fixed-width
// texts and the clock.
#include "core/session.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/seqfile.h"
#include "core/tests/test_support.h"

using namespace core;
using namespace testsupport;

namespace {

// GoogleTest builds a new fixture for each test, so open slots, the current folder and line values
// from one test don't reach the next. The clock stands still at 5 March 2024, the date the clock
// test below expects.
struct SessionTest : ::testing::Test {
    TempFolder dir;
    // Must stay declared after dir: members are initialised in order of declaration, and the
    // session's root is taken from dir.path(). Destruction runs the other way, so the session goes
    // before the folder it works in.
    Session s{dir.path(), Edition::Usa, std::make_shared<FixedClock>(Date{2024, 3, 5})};
};

} // namespace

// The number goes into the name without padding or a leading blank, from one digit up to 32767,
// the largest value the int16_t record numbers can hold.
TEST(Session, AccountFileNamesUseAllTheDigits) {
    const struct {
        int n;
        const char* name;
    } cases[] = {{1, "1.mon"},       {9, "9.mon"},       {10, "10.mon"},       {99, "99.mon"},
                 {999, "999.mon"},   {1000, "1000.mon"}, {9999, "9999.mon"},   {10000, "10000.mon"},
                 {12345, "12345.mon"}, {32767, "32767.mon"}};
    for (const auto& c : cases) EXPECT_EQ(accountFileName(c.n, ".mon"), c.name) << c.n;
    EXPECT_EQ(accountFileName(7, ".ven"), "7.ven");
}

// The three rows for 42 pair the same number with the texts " 42", "42" and "", and each must open
// 42.mon, so neither a leading blank nor an empty text may change the file name.
TEST_F(SessionTest, PerAccountOpenersNameTheFileByTheNumber) {
    const struct {
        int16_t n;
        const char* text;
        const char* file;
    } cases[] = {
        {9, " 9", "9.mon"},         {10, "10", "10.mon"},       {999, " 999", "999.mon"},
        {1000, "1000", "1000.mon"}, {9999, " 9999", "9999.mon"}, {10000, " 10000", "10000.mon"},
        {42, " 42", "42.mon"},      {42, "42", "42.mon"},       {42, "", "42.mon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + std::string(" from [") + c.text + "]");
        // Each file holds its own name, so the text read back through slot 10 proves which file
        // was opened, apart from the path the slot reports.
        put(dir.path() / "actsrec" / c.file, std::string(c.file) + "\r\n");
        // The opener leaves actsrec current, so each row goes back to the data folder first. From
        // the second row on, slot 10 is still open from the row before and the opener has to
        // replace that file.
        s.GoToDataFolder();
        s.CurrentRecordNumber = c.n;
        s.RecordNumberText = c.text;
        s.OpenCustomerItems();
        EXPECT_EQ(s.slots.pathOf(10), dir.path() / "actsrec" / c.file);
        EXPECT_EQ(s.slots.reader(10).readText(), c.file);
        EXPECT_EQ(s.currentFolder(), dir.path() / "actsrec");

        // The scan opener takes the second number.
        s.GoToDataFolder();
        // No row uses 1, so a scan opener that took CurrentRecordNumber would open 1.mon and fail
        // the path check.
        s.CurrentRecordNumber = 1;
        s.SecondRecordNumber = c.n;
        s.OpenCustomerItemsForScan();
        EXPECT_EQ(s.slots.pathOf(10), dir.path() / "actsrec" / c.file);
    }
}

TEST_F(SessionTest, VendorOpenersLeaveTheVendorFolderCurrent) {
    put(dir.path() / "vendors" / "7.ven", " 12.5 \r\n");
    s.CurrentRecordNumber = 7;
    s.RecordNumberText = " 7";
    s.OpenVendorItems();  // spelt "Vendors" by the opener
    EXPECT_EQ(s.currentFolder(), dir.path() / "vendors");
    EXPECT_NE(s.currentFolder(), s.root());
    EXPECT_DOUBLE_EQ(s.slots.reader(10).readNumber(), 12.5);
    s.slots.close(10);

    s.GoToDataFolder();
    s.SecondRecordNumber = 7;
    s.OpenVendorItemsForScan();
    EXPECT_EQ(s.currentFolder(), dir.path() / "vendors");
    EXPECT_TRUE(s.slots.isOpen(10));

    // A missing per-account file fails, naming it; the slot is closed.
    s.SecondRecordNumber = 8;
    s.RecordNumberText = "8";
    // This call starts with vendors current and 7.ven still open in slot 10. The error must still
    // give the path from the data root, and the slot must not go on holding 7.ven after the failed
    // open.
    RuntimeError e = errorOf([&] { s.OpenVendorItemsForScan(); });
    EXPECT_EQ(e.kind(), ErrorKind::FileNotFound);
    EXPECT_EQ(e.file(), "vendors/8.ven");
    EXPECT_FALSE(s.slots.isOpen(10));
}

// Customer, G/L account and vendor files take turns in slot 1, each open replacing the one before,
// while the item file has slot 2 to itself. The record length tells which layout the slot now has.
TEST_F(SessionTest, MasterOpenersShareSlotOne) {
    s.OpenCustomerFile();
    EXPECT_EQ(s.slots.pathOf(1), dir.path() / "Customer.dat");
    EXPECT_EQ(s.slots.records(1).recordLength(), 425u);
    s.OpenItemFile();
    s.OpenGlAccountFile();
    EXPECT_EQ(s.slots.pathOf(1), dir.path() / "Gl.dat") << "the customer file is closed";
    EXPECT_EQ(s.slots.records(1).recordLength(), 40u);
    EXPECT_EQ(s.slots.pathOf(2), dir.path() / "Item.dat") << "slot 2 is not touched";
    EXPECT_EQ(s.slots.records(2).recordLength(), 260u);
    s.OpenVendorFile();
    EXPECT_EQ(s.slots.pathOf(1), dir.path() / "VENDOR.dat");
    EXPECT_EQ(s.slots.records(1).recordLength(), 272u);
    EXPECT_EQ(s.currentFolder(), s.root()) << "master openers do not change folder";

    // An existing file of another case is opened, not a second one made.
    put(dir.path() / "CUSTOMER.DAT", std::string(425 * 2, ' '));
    // The first open above left a Customer.dat; it is removed so that only the upper-case name can
    // be found.
    fs::remove(dir.path() / "Customer.dat");
    s.OpenCustomerFile();
    // The file was written as 425 * 2 = 850 blanks, which is two records of 425 bytes.
    EXPECT_EQ(s.slots.records(1).count(), 2);
    EXPECT_EQ(s.slots.pathOf(1), dir.path() / "CUSTOMER.DAT");

    // A slot that holds no record file is a failure, not a crash.
    s.slots.close(1);
    EXPECT_EQ(errorOf([&] { s.slots.records(1); }).kind(), ErrorKind::FileIo);
}

// Only the folder is made beforehand, not 15.txt: opening this record file succeeds without it,
// whereas the vendor items opener throws FileNotFound for a missing file.
TEST_F(SessionTest, CustomerHistoryOpensARecordFileInItsFolder) {
    fs::create_directories(dir.path() / "custhist");
    s.CurrentRecordNumber = 15;
    s.RecordNumberText = " 15";
    s.OpenCustomerHistory();
    EXPECT_EQ(s.currentFolder(), dir.path() / "custhist");
    EXPECT_EQ(s.slots.pathOf(11), dir.path() / "custhist" / "15.txt");
    EXPECT_EQ(s.slots.records(11).recordLength(), 239u);
}

TEST_F(SessionTest, FolderChangers) {
    fs::create_directories(dir.path() / "corvex8help");
    s.GoToHelpFolder();
    EXPECT_EQ(s.currentFolder(), dir.path() / "corvex8help");
    s.GoToDataFolder();
    EXPECT_EQ(s.currentFolder(), dir.path());
    // The drive and first folder of such a path stand for the data root, and only the rest is
    // kept. No Vendors folder exists in this test, so the name keeps the case it was given.
    s.changeFolder("c:\\Corvex8\\Vendors");
    EXPECT_EQ(s.currentFolder(), dir.path() / "Vendors");
}

TEST_F(SessionTest, HeadingsReadersFillTheHeadingsAndLeaveTheDataFolderCurrent) {
    put(dir.path() / "HEADINGS.DAT", "Acme Ltd\r\n1 Main St\r\nSpringfield\r\n555-1234\r\n");
    put(dir.path() / "head3.dat", "Third Co\r\n\r\nTown\r\n\r\n");
    fs::create_directories(dir.path() / "vendors");
    // Starting away from the root makes the later folder check meaningful: the reader itself has
    // to go back to the data folder, where its file lies.
    s.changeFolder("c:\\Corvex8\\vendors");
    s.ReadHeadings();
    EXPECT_EQ(s.HeadingName, "Acme Ltd");
    EXPECT_EQ(s.HeadingAddress, "1 Main St");
    EXPECT_EQ(s.HeadingCityStateZip, "Springfield");
    EXPECT_EQ(s.HeadingPhone, "555-1234");
    EXPECT_EQ(s.currentFolder(), s.root());
    EXPECT_FALSE(s.slots.isOpen(4));

    // The second and fourth lines of this file are empty, and they must replace the address and
    // phone from the first read, not leave them standing.
    s.ReadHeadings3();
    EXPECT_EQ(s.HeadingName, "Third Co");
    EXPECT_EQ(s.HeadingAddress, "");
    EXPECT_EQ(s.HeadingCityStateZip, "Town");
    EXPECT_EQ(s.HeadingPhone, "");

    // A missing file is an error naming it; the headings keep their values.
    RuntimeError e = errorOf([&] { s.ReadHeadings2(); });
    EXPECT_EQ(e.kind(), ErrorKind::FileNotFound);
    EXPECT_EQ(e.file(), "HEAD2.DAT");
    EXPECT_EQ(s.HeadingName, "Third Co");
}

TEST_F(SessionTest, AnEmptyPendingItemsFileChangesNothing) {
    put(dir.path() / "importit.dat", "");
    // These values differ from what a load would leave, and they include the first and last of the
    // 24 lines, so an assignment made before the reader finds the file empty would show up below.
    s.ItemsEnteredFlag = "NO";
    s.Page1Subtotal = 11;
    s.LineCount = 5;
    s.LineIndex = 7;
    s.LineItemNumber[1] = "KEEP";
    s.LineWeight[24] = 3.5f;
    s.LoadPendingItems(core::DocumentRoad::Invoice);
    EXPECT_EQ(s.ItemsEnteredFlag, "NO");
    EXPECT_EQ(s.Page1Subtotal, 11);
    EXPECT_EQ(s.LineCount, 5);
    EXPECT_EQ(s.LineIndex, 7);
    EXPECT_EQ(s.LineItemNumber[1], "KEEP");
    EXPECT_EQ(s.LineWeight[24], 3.5f);
    EXPECT_FALSE(s.slots.isOpen(5));
}

// The file holds six leading values and then nine for each line, 6 + 24 * 9 = 222 in all, read
// purely by position. One value too many or too few would shift all that follow.
TEST_F(SessionTest, PendingItemsAlwaysFillTwentyFourLines) {
    SeqWriter w;
    w.text("YES").number(1234.5).number(0.0).number(3).number(12.5f).number(0.0f);
    for (int i = 1; i <= 24; ++i) {
        w.text(i == 1 ? "ITEM-NUMBER-20-CHARS" : "IT" + std::to_string(i))
            .text("Y")
            .text(std::to_string(i))
            .text("2.50")
            .text(std::to_string(i * 2.5))
            .text(i == 2 ? "Widget, large" : "Widget")
            .number(static_cast<float>(i) / 4)
            .text("SKU" + std::to_string(i))
            .text(" 10");
    }
    put(dir.path() / "IMPORTIT.DAT", w.bytes());
    // Element 25 lies just past the last line loaded and guards against the loop running one too
    // far.
    s.LineItemNumber[25] = "UNTOUCHED";
    s.changeFolder("c:\\Corvex8\\actsrec");

    s.LoadPendingItems(core::DocumentRoad::Invoice);
    EXPECT_EQ(s.ItemsEnteredFlag.str(), "YES");
    EXPECT_DOUBLE_EQ(s.Page1Subtotal, 1234.5);
    EXPECT_EQ(s.Page2Subtotal, 0);
    EXPECT_EQ(s.LineCount, 3);
    EXPECT_EQ(s.Page1Sum, 12.5f);
    // The loop leaves its index one past the last line, 24 + 1.
    EXPECT_EQ(s.LineIndex, 25);
    EXPECT_EQ(s.LineItemNumber[1].str(), "ITEM-NUMBER-20-");  // kept to 15
    EXPECT_EQ(s.LineDescription[2], "Widget, large");
    EXPECT_EQ(s.LineDescription[3], "Widget");
    for (int i = 1; i <= 24; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.LineQuantity[i], std::to_string(i));
        EXPECT_EQ(s.LineWeight[i], static_cast<float>(i) / 4);
        EXPECT_EQ(s.LineSku[i], "SKU" + std::to_string(i));
        // Written as " 10"; the reader drops the blanks around an unquoted text.
        EXPECT_EQ(s.LineStock[i], "10");
    }
    EXPECT_EQ(s.LineItemNumber[24], "IT24");
    EXPECT_EQ(s.LineItemNumber[25], "UNTOUCHED");
    EXPECT_EQ(s.currentFolder(), s.root());
    EXPECT_FALSE(s.slots.isOpen(5));

    // A file cut short reads its missing values as empty, without an error;
    // a missing file reads nothing.
    put(dir.path() / "IMPORTIT.DAT", "YES\r\n 5 \r\n 0 \r\n 24 \r\n 1.5 \r\n 0 \r\nA1\r\nA1\r\n2");
    s.LoadPendingItems(core::DocumentRoad::Invoice);
    EXPECT_EQ(s.Page1Subtotal, 5);
    EXPECT_EQ(s.Page1Sum, 1.5f);
    EXPECT_EQ(s.LineCount, 24);
    EXPECT_EQ(s.LineItemNumber[1].str(), "A1             ");
    EXPECT_EQ(s.LineQuantity[1], "2");
    EXPECT_EQ(s.LinePrice[1], "");
    // The earlier load left "IT24" here, so a missing value overwrites the old one with an empty
    // text, padded to 15 blanks.
    EXPECT_EQ(s.LineItemNumber[24].str(), std::string(15, ' '));
    EXPECT_EQ(s.LineWeight[24], 0);
    EXPECT_EQ(s.LineIndex, 25);
    EXPECT_FALSE(s.slots.isOpen(5));
    std::filesystem::remove(dir.path() / "IMPORTIT.DAT");
    // A load that ran would leave 25 here, so an unchanged 3 shows that nothing was read.
    s.LineIndex = 3;
    s.LoadPendingItems(core::DocumentRoad::Invoice);
    EXPECT_EQ(s.LineIndex, 3);
}

// Codes 65 to 90 become A to Z. The neighbours 64 and 91, and 97, the code of a small a, leave
// AlphaLetter as it was, which is why it is set to Q before each row.
TEST_F(SessionTest, KeyCodeToLetterTakesOnlyTheLetterKeys) {
    const struct {
        int16_t code;
        const char* letter;
    } cases[] = {{65, "A"}, {66, "B"}, {77, "M"}, {90, "Z"}, {48, "Q"}, {13, "Q"}, {64, "Q"}, {91, "Q"}, {97, "Q"}};
    for (const auto& c : cases) {
        s.AlphaLetter = "Q";
        s.AlphaKeyCode = c.code;
        s.KeyCodeToLetter();
        EXPECT_EQ(s.AlphaLetter.str(), c.letter) << c.code;
    }
}

TEST_F(SessionTest, TodayComesFromTheClock) {
    EXPECT_EQ(s.todayText(), "03-05-2024");
    EXPECT_EQ(s.todayShort(), "3/5/2024");
    // Both texts must follow the new clock at once, so the session can't keep a date from an
    // earlier call. The first date shows the padding (03-05 against 3/5), this one two-digit
    // parts.
    s.setClock(std::make_shared<FixedClock>(Date{2025, 12, 31}));
    EXPECT_EQ(s.todayText(), "12-31-2025");
    EXPECT_EQ(s.todayShort(), "12/31/2025");
}

// Both separators are accepted, but not mixed in one date, and the year may come first. Month 13
// and day 0 are refused.
TEST(Clock, ParsesTheDateForms) {
    const struct {
        const char* text;
        bool ok;
        Date d;
    } cases[] = {
        {"03-05-2024", true, {2024, 3, 5}}, {"3/5/2024", true, {2024, 3, 5}},  {"2024-03-05", true, {2024, 3, 5}},
        {"13-05-2024", false, {}},          {"03/05-2024", false, {}},         {"", false, {}},
        {"03-00-2024", false, {}},          {"today", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No row holds this date, so a failed parse that wrote to the year would be seen.
        Date d{1999, 9, 9};
        EXPECT_EQ(parseDate(c.text, d), c.ok);
        if (c.ok) {
            EXPECT_EQ(d.year, c.d.year);
            EXPECT_EQ(d.month, c.d.month);
            EXPECT_EQ(d.day, c.d.day);
        } else {
            EXPECT_EQ(d.year, 1999) << "a failed parse leaves the date";
        }
    }
}

TEST(FixedText, PadsAndCutsOnEveryAssignment) {
    FixedText<15> t("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(t.str(), "ABCDEFGHIJKLMNO");
    t = "ABC";
    EXPECT_EQ(t.str(), "ABC" + std::string(12, ' '));
    EXPECT_EQ(t.trimmed(), "ABC");
    EXPECT_EQ(t, "ABC");
    // Trailing blanks don't count in a comparison: the 15 characters held equal a text padded to
    // only 6.
    EXPECT_EQ(t, std::string("ABC   "));
    EXPECT_FALSE(t == "ABCD");
    t = std::string("0123456789abcdefghij");
    EXPECT_EQ(t.str().size(), 15u);
    EXPECT_EQ(t.str(), "0123456789abcde");
    FixedText<15> fresh;
    EXPECT_EQ(fresh.str(), std::string(15, ' '));
    std::string s = "YES PLEASE";
    // Initialising from a string cuts as assignment does: ten characters become three.
    FixedText<3> flag = s;
    EXPECT_EQ(flag.str(), "YES");
    EXPECT_EQ(trimBoth("  a b  "), "a b");
    EXPECT_EQ(trimRight("  a b  "), "  a b");
    EXPECT_EQ(padCut("", 2), "  ");
}
