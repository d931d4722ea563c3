// The inventory centre apart from its scripts: the code list read from
// "Item.Txt", the fixed columns of its lines, the edit row's fit checks,
// Save and Delete on the file, the codes of the part lists, and the screen
// over more than 9999 records and in the World program.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/tests/test_support.h"
#include "masters/inventory_centre.h"
#include "masters/item_files.h"
#include "masters/part_lists.h"
#include "masters/register.h"
#include "platform/program.h"

namespace fs = std::filesystem;
using core::ItemRecord;
using masters::CentreBox;

namespace {

// Checks the inventory centre from its parts up to the whole screen: codes read from the list
// file, records turned into fixed-column lines, typed boxes turned back into a record, and that
// record saved or deleted in the item file. The function here makes the sample records, with all
// but number, description and category left blank or zero. The Centre fixture gives a session over
// a temporary folder; CentreScreen adds a program that runs Form60 over the same folder. Data goes
// on disk before the form is shown, and refusals are proved by comparing the file's bytes before
// and after.
ItemRecord item(const std::string& number, const std::string& category) {
    ItemRecord r{};
    r.ItemNumber = number;
    r.Description = "ITEM " + number;
    r.Category = category;
    return r;
}

class Centre : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }
    std::string itemBytes() { return testsupport::bytesOf(root / "Item.dat"); }

    testsupport::TempFolder folder{"inventory-centre"};  // goes last
    // Taken from the folder above, which must therefore be declared first. Destruction runs the
    // other way, so the session is gone before the folder is removed.
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
};

// --- "Item.Txt" ---------------------------------------------------------------

TEST_F(Centre, AMissingCodeListIsEmptyAndIsNotMade) {
    // A missing file is no error here, and reading must not leave an empty one behind.
    EXPECT_TRUE(masters::readCategoryCodes(*session).empty());
    EXPECT_FALSE(fs::exists(root / "Item.Txt"));
}

TEST_F(Centre, EachValueGivesTwoCharactersInFileOrder) {
    // A comma ends a value; blanks around a value go; an empty line is a
    // code of two blanks; a longer value is cut; the last line may lack its
    // line end; letter case is kept.
    testsupport::put(root / "ITEM.TXT", "3\r\n12\r\n123\r\n\r\n 7 \r\n4,ab\n\"5,6\"\r\n9");
    // "123" is cut to "12", so a code can stand twice in the list. "4,ab" gives two codes, while
    // the quoted "5,6" is one value whose first two characters are "5,".
    std::vector<std::string> want = {"3 ", "12", "12", "  ", "7 ", "4 ", "ab", "5,", "9 "};
    EXPECT_EQ(masters::readCategoryCodes(*session), want);
    // Reading also leaves the last code in the session, a side effect a caller sees after each
    // read.
    EXPECT_EQ(session->ListedCategoryCode, "9 ");
    // A line of the code list is the two-character code and two more blanks.
    EXPECT_EQ(masters::codeListLine("3 "), "3   ");
}

TEST_F(Centre, TheWorldProgramReadsTheSameCodeList) {
    // The World edition has its own item file but reads its codes from the same "Item.Txt".
    core::Session world(root, core::Edition::World);
    testsupport::put(root / "Item.Txt", "1\r\n");
    EXPECT_EQ(masters::readCategoryCodes(world), std::vector<std::string>{"1 "});
}

// --- Lines of the item list ---------------------------------------------------

TEST(CentreLine, PiecesStandAtTheirMasks) {
    ItemRecord r{};
    r.Category = "2";
    r.ItemNumber = "H1";
    r.Description = "HAMMER CLAW 16OZ WITH FIBREGLASS";  // only 26 characters are listed
    r.Cost = "7.5";
    r.Price1 = 9.99f;
    // On hand is kept as text but listed through a whole-number mask, so 7.6 shows as 0008 while
    // the record keeps its fraction.
    r.OnHand = "7.6";
    r.Reorder = "4";
    r.SoldDay = 3;
    r.SoldWeek = 9;
    r.SoldMonth = 41;
    r.SoldYear = 388;
    r.Receipts = 48;
    r.TransfersIn = 7;
    r.TransfersOut = 6;
    r.WriteOffs = 2;
    std::string line = masters::centreLine(r, 12);
    // The line is filled with blanks to 160. They are trimmed before the comparison below, so the
    // length needs this check of its own.
    EXPECT_EQ(line.size(), 160u);
    EXPECT_EQ(core::trimRight(line),
              "0012  2    H1                HAMMER CLAW 16OZ WITH FIBR  0007.50  0009.99   0008   004   0003  "
              "00009  00041  00388  00048  0007  0006  0002");
}

// A mask gives a least width, not a limit. 123456 in the five-digit receipts column takes six
// places and pushes the pieces after it one to the right. Cost and on hand are texts and go
// through their masks only when they are numbers.
TEST(CentreLine, WideOrOddValuesMoveTheRestRight) {
    struct Case {
        const char* what;
        int record;
        std::string cost, onHand;
        float receipts, writeOffs;
        std::string want;  // the line from the cost on, trailing blanks removed
    } cases[] = {
        {"blank texts are shown as stored", 1, "", "", 0, 0,
         "          0000.00            000   0000  00000  00000  00000  00000  0000  0000  0000"},
        {"a text that is no number is shown unchanged", 1, "1.5 each", "12x", 0, 0,
         "1.5 each  0000.00   12x      000   0000  00000  00000  00000  00000  0000  0000  0000"},
        {"negatives and values wider than their masks", 1, "-3", "-12345", 123456, -2,
         "-0003.00  0000.00   -12345   000   0000  00000  00000  00000  123456  0000  0000  -0002"},
        {"a record number past 9999", 10000, "1", "1", 0, 0,
         "0001.00  0000.00   0001   000   0000  00000  00000  00000  00000  0000  0000  0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemRecord r{};
        r.Cost = c.cost;
        r.OnHand = c.onHand;
        // A blank reorder text would be listed as blanks, so "0" is set to give the 000 the wanted
        // lines hold.
        r.Reorder = "0";
        r.Receipts = c.receipts;
        r.WriteOffs = c.writeOffs;
        std::string line = masters::centreLine(r, c.record);
        EXPECT_EQ(line.size(), 160u);
        // The cost begins at 57 when the record number has four digits. Record 10000 takes a fifth
        // and moves it to 58.
        std::size_t costAt = c.record > 9999 ? 58 : 57;
        EXPECT_EQ(line.substr(0, c.record > 9999 ? 5 : 4), core::formatNumber(c.record, "0000"));
        EXPECT_EQ(core::trimRight(line.substr(costAt)), c.want);
    }
    // Huge counters never make the line longer than 160.
    ItemRecord big{};
    // 3e38 is close to the largest Single and has 39 digits when written out. Four such counters
    // would overrun the line, so it has to be cut at 160.
    big.SoldYear = big.Receipts = big.SoldMonth = big.SoldWeek = 3e38f;
    EXPECT_EQ(masters::centreLine(big, 1).size(), 160u);
}

TEST(CentreLists, CodesMatchExactlyOnTheScreenAndAsNumbersInPrint) {
    // Categories 1, blank 1 and 01 are different texts but one number, which is what tells the
    // screen's match from the print's below.
    std::vector<ItemRecord> items = {item("A", "1"), item("B", " 1"), item("C", "01"), item("D", "2"),
                                     item("E", "ab"), item("F", ""),  item("G", "1")};
    // The stored "1" is filled to "1 " and matches. " 1" and "01" do not, so only records 1 and 7
    // are listed.
    EXPECT_EQ(masters::recordsOfCode(items, "1 "), (std::vector<int>{1, 7}));
    EXPECT_EQ(masters::recordsOfCode(items, "AB"), (std::vector<int>{}));
    EXPECT_EQ(masters::recordsOfCode(items, "ab"), (std::vector<int>{5}));
    // Groups follow the order of the codes, not of the file. A code given twice lists its records
    // twice, and "9 ", which no record has, adds nothing.
    EXPECT_EQ(masters::recordsGroupedByCode(items, {"2 ", "1 ", "9 ", "2 "}), (std::vector<int>{4, 1, 7, 4}));

    testsupport::TempFolder folder{"part-lists"};
    core::Session s(folder.path(), core::Edition::Usa);
    testsupport::put(folder.path() / "Item.Txt", "2\r\n1\r\n");
    using masters::PartList;
    // The file lists 2 before 1, so record 4 comes first. Then come 1, 2, 3 and 7, whose
    // categories all read as the number 1.
    EXPECT_EQ(masters::partListRecords(s, PartList::Sorted, items, 0), (std::vector<int>{4, 1, 2, 3, 7}));
    // Code 0 takes in the categories that are no number: "ab" and the blank one both read as 0.
    EXPECT_EQ(masters::partListRecords(s, PartList::Selected, items, 0), (std::vector<int>{5, 6}));
    // The unsorted list leaves out no record, not even those whose category is missing from
    // "Item.Txt".
    EXPECT_EQ(masters::partListRecords(s, PartList::Unsorted, items, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// A line with no leading number gives 0, the same as a blank line. ".5" gives 0 too, as the code
// is a whole number, and a minus sign counts as one of the two characters.
TEST(PartLists, TheSelectedCodeIsItsLineAsANumberCutToTwo) {
    struct Case {
        const char* line;
        double code;
    } cases[] = {{"1   ", 1}, {"12  ", 12}, {"01  ", 1}, {"AB  ", 0}, {"", 0}, {".5  ", 0}, {"-5  ", -5}, {"9.  ", 9}};
    for (const Case& c : cases) EXPECT_EQ(masters::selectedPartListCode(c.line), c.code) << c.line;
}

// --- The edit row -------------------------------------------------------------

TEST(CentreEdit, NumbersAreStoredWholeOrNotAtAll) {
    // Category, on hand and reorder are stored as the number read from the box: "03" becomes "3 "
    // and "12 doz" becomes 12. The cost keeps its typed text cut to 8, so "1.5 lbs ea" loses only
    // its end. A box is refused when the number itself is too wide, as -123456 with 7 characters
    // is for 6.
    struct Case {
        CentreBox box;
        const char* typed;
        const char* stored;  // nullptr: the box does not fit
    } cases[] = {
        {CentreBox::Category, "03", "3 "},       {CentreBox::Category, "AB", "0 "},
        {CentreBox::Category, "-1", "-1"},       {CentreBox::Category, "", "0 "},
        {CentreBox::Category, "123", nullptr},   {CentreBox::Category, "1.5", nullptr},
        {CentreBox::Category, "1E400", nullptr}, {CentreBox::OnHand, "7.6", "7.6   "},
        {CentreBox::OnHand, "123456", "123456"}, {CentreBox::OnHand, "-12345", "-12345"},
        {CentreBox::OnHand, "1234567", nullptr}, {CentreBox::OnHand, "1E-7", "1E-07 "},
        {CentreBox::Reorder, "12 doz", "12    "}, {CentreBox::Reorder, "-123456", nullptr},
        {CentreBox::Cost, "1.5 lbs ea", "1.5 lbs "}, {CentreBox::Cost, "12345.75", "12345.75"},
        {CentreBox::Cost, "123456.75", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        // The other boxes stay blank, and blanks fit, so a misfit can only come from the box under
        // test.
        masters::CentreTexts t{};
        masters::boxText(t, c.box) = c.typed;
        masters::CentreEdit e = masters::centreEdited(ItemRecord{}, t);
        if (!c.stored) {
            ASSERT_TRUE(e.misfit.has_value());
            EXPECT_EQ(*e.misfit, c.box);
            continue;
        }
        ASSERT_FALSE(e.misfit.has_value());
        // str() gives the member at its full width, so the wanted texts carry their trailing
        // blanks.
        const std::string got = c.box == CentreBox::Category ? e.record.Category.str()
                                : c.box == CentreBox::OnHand ? e.record.OnHand.str()
                                : c.box == CentreBox::Reorder ? e.record.Reorder.str()
                                                              : e.record.Cost.str();
        EXPECT_EQ(got, c.stored);
    }
    // A price or a counter beyond a Single does not fit either.
    for (CentreBox b : {CentreBox::Price1, CentreBox::SoldYear, CentreBox::WriteOffs}) {
        masters::CentreTexts t{};
        // The largest Single is about 3.4E38, so 1E39 reads as a number but cannot be stored in
        // these members.
        masters::boxText(t, b) = "1E39";
        EXPECT_EQ(masters::centreEdited(ItemRecord{}, t).misfit, b);
    }
}

TEST(CentreEdit, TheBoxesSetFifteenMembersAndKeepTheRest) {
    // The members set below have no box on the edit row. They are given values so that a save
    // which blanked them would show.
    ItemRecord base = item("OLD", "5");
    base.SKU = "SKU-1";
    base.Weight = "2.5";
    base.Price2 = 8;
    base.Price9 = 1;
    base.BeginInventory = 4;
    base.MonthSales[3] = 6;
    base.LastYearMonthSales[11] = 7;
    base.Reserved = 99;
    masters::CentreTexts t = masters::centreTextsOf(base, 3);
    EXPECT_EQ(masters::boxText(t, CentreBox::Rec), "0003");
    masters::boxText(t, CentreBox::ItemNumber) = "NEW, NUMBER \"X\"";
    masters::boxText(t, CentreBox::Price1) = "12.5";
    masters::boxText(t, CentreBox::TransfersOut) = "4";
    masters::CentreEdit e = masters::centreEdited(base, t);
    ASSERT_FALSE(e.misfit.has_value());
    // Starts from the base record, so the comparison at the end covers the members without a box
    // as well.
    ItemRecord want = base;
    want.ItemNumber = "NEW, NUMBER \"X\"";  // commas and quotes as typed
    want.Cost = "";                       // a blank cost is shown and stored blank
    // A blank quantity box is stored as "0", unlike the cost, so saving an untouched row still
    // changes a blank on hand and reorder.
    want.OnHand = "0";
    want.Reorder = "0";
    want.Price1 = 12.5f;
    want.TransfersOut = 4;
    EXPECT_EQ(e.record, want);
}

// Text that gives no usable number comes out as 0, which no record has, so Save and Delete then do
// nothing. 40000 is past 32767 and falls to 0 in the same way.
TEST(CentreEdit, TheWorkingRecordNumberIsAWholeNumberOf16Bits) {
    EXPECT_EQ(masters::workingRecordNumber("12"), 12);
    EXPECT_EQ(masters::workingRecordNumber("10000"), 10000);
    EXPECT_EQ(masters::workingRecordNumber(""), 0);
    EXPECT_EQ(masters::workingRecordNumber("2.5"), 2);
    EXPECT_EQ(masters::workingRecordNumber("40000"), 0);
    EXPECT_EQ(masters::workingRecordNumber("1E400"), 0);
}

// --- Save and Delete ----------------------------------------------------------

TEST_F(Centre, SaveAppendsARewriteOrNothing) {
    masters::appendItem(*session, item("A", "1"));
    masters::appendItem(*session, item("B", "2"));
    masters::CentreTexts t = masters::centreTextsOf(masters::readItem(*session, 2), 2);
    masters::boxText(t, CentreBox::Description) = "CHANGED";

    const std::string before = itemBytes();
    using masters::CentreSave;
    // Working number 0 stops the save even when the last argument asks for a new entry.
    EXPECT_EQ(masters::saveCentreRow(*session, t, 0, true).outcome, CentreSave::Nothing);
    // The file has two records. 3 is one past the end, and a rewrite must not turn into an append.
    EXPECT_EQ(masters::saveCentreRow(*session, t, 3, false).outcome, CentreSave::Nothing);
    EXPECT_EQ(masters::saveCentreRow(*session, t, -1, false).outcome, CentreSave::Nothing);
    masters::CentreTexts bad = t;
    masters::boxText(bad, CentreBox::Reorder) = "1234567";
    masters::CentreSaveResult r = masters::saveCentreRow(*session, bad, 2, false);
    EXPECT_EQ(r.outcome, CentreSave::Misfit);
    EXPECT_EQ(r.misfit, CentreBox::Reorder);
    // The fit is checked for a new entry too, before anything is appended.
    EXPECT_EQ(masters::saveCentreRow(*session, bad, 2, true).outcome, CentreSave::Misfit);
    EXPECT_EQ(itemBytes(), before);  // refusals write nothing

    r = masters::saveCentreRow(*session, t, 2, false);
    EXPECT_EQ(r.outcome, CentreSave::Rewritten);
    EXPECT_EQ(masters::readItem(*session, 2).Description, "CHANGED");
    // The first record's 260 bytes are unchanged, so the rewrite touched only the second.
    EXPECT_EQ(itemBytes().substr(0, 260), before.substr(0, 260));

    // A new entry goes after the last record whatever the working number;
    // it starts blank, so the SKU and weight of the line it copied stay behind.
    r = masters::saveCentreRow(*session, t, 1, true);
    EXPECT_EQ(r.outcome, CentreSave::Appended);
    // The result names the record the entry was given, 3, and not the working number 1 that was
    // passed.
    EXPECT_EQ(r.record, 3);
    EXPECT_EQ(masters::readItem(*session, 3).Description, "CHANGED");
}

TEST_F(Centre, DeleteLeavesTheCentresSlotOnlyOnARecordOfTheFile) {
    ItemRecord r = item("A", "7");
    r.Weight = "3";
    r.SKU = "S";
    r.Price5 = 4;
    r.MonthSales[0] = 2;
    masters::appendItem(*session, r);
    const std::string before = itemBytes();
    EXPECT_FALSE(masters::deleteCentreRecord(*session, 0));
    // One past the only record. Like 0 it gives false and leaves the file as it was.
    EXPECT_FALSE(masters::deleteCentreRecord(*session, 2));
    EXPECT_EQ(itemBytes(), before);
    EXPECT_TRUE(masters::deleteCentreRecord(*session, 1));
    // The slot is made from the old record, not from nothing, so what it keeps of that record has
    // to match as well.
    EXPECT_EQ(masters::readItem(*session, 1), masters::inventoryCentreOpenSlot(r));
}

// --- The screen ---------------------------------------------------------------

class CentreScreen : public Centre {
protected:
    // Showing the form fills its lists, so the item file and "Item.Txt" must be in the folder
    // before this is called.
    void start(core::Edition edition = core::Edition::Usa) {
        auto s = std::make_shared<core::Session>(root, edition);
        auto id = edition == core::Edition::World ? plat::ProgramId::World : plat::ProgramId::Usa;
        program = std::make_unique<plat::Program>(id, s);
        masters::registerInventoryCentreForms(*program);
        program->show("Form60");
    }
    plat::Control& ctl(const std::string& name) { return program->form("Form60").get(name); }

    // A member of the derived fixture, so it is destroyed before the folder held by the base
    // class.
    std::unique_ptr<plat::Program> program;
};

TEST_F(CentreScreen, RowsNameTheirRecordsPastFourDigits) {
    // 10001 records: row 10000 is record 10000, though its line begins 1000.
    std::string bytes;
    // The records are encoded into one string and written once, which keeps 10001 of them quick.
    for (int n = 1; n <= 10001; ++n) bytes += core::encodeRecord(item("N" + std::to_string(n), "1"));
    testsupport::put(root / "Item.dat", bytes);
    start();
    plat::Control& list = ctl("List1");
    ASSERT_EQ(list.ListCount(), 10001);
    EXPECT_EQ(list.rows[9999].substr(0, 12), "10000  1    ");
    // Rows count from 0, so row 9999 is record 10000.
    program->selectRow(list, 9999);
    EXPECT_EQ(ctl("Text16").text, "10000");
    EXPECT_EQ(ctl("Text2").text, "10000");
    EXPECT_EQ(ctl("Text3").text, "N10000         ");
    program->click(ctl("DeleteEntry"));
    // The delete must reach record 10000. Taking the number from the first four characters of the
    // line would give 1000 and free the wrong item, so record 1000 is checked as well.
    EXPECT_EQ(masters::readItem(program->session(), 10000).ItemNumber, "OPEN");
    EXPECT_EQ(masters::readItem(program->session(), 1000).ItemNumber, "N1000");
}

TEST_F(CentreScreen, TheWorldProgramListsItsOwnItems) {
    // A second session of the World edition is used to fill that edition's file before the program
    // starts.
    core::Session world(root, core::Edition::World);
    masters::appendItem(world, item("W1", "1"));
    testsupport::put(root / "Item.Txt", "1\r\n");
    start(core::Edition::World);
    ASSERT_EQ(ctl("List1").ListCount(), 1);
    EXPECT_EQ(ctl("List1").rows[0].substr(0, 13), "0001  1    W1");
    EXPECT_EQ(ctl("List2").rows, std::vector<std::string>{"1   "});
    // Showing the World list must not create the other edition's item file.
    EXPECT_FALSE(fs::exists(root / "Item.dat"));
}

} // namespace
