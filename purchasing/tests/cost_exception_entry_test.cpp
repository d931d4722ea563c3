// The vendor cost exceptions screen's work: the rows of a vendor and the
// save that rewrites its exception file.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "purchasing/cost_exception_entry.h"
#include "purchasing/tests/po_fixture.h"

namespace {

using namespace purchasing;
using po_test::PoTest;
namespace fs = std::filesystem;

// Lists a vendor's cost exceptions into one sheet, picks rows from it, saves, and compares the
// screen rows and the bytes of the vendor's file. The fixture's sheet is the state that ties the
// steps together: list() sets its vendor and fills its rows, and pickAndSave() then works on those
// rows, so a list must come first. Refused and failed saves are checked by a snapshot of the whole
// folder, which has to come out unchanged. A second fixture runs the same steps under the World
// edition.
class CostExceptionEntry : public PoTest {
protected:
    void SetUp() override {
        PoTest::SetUp();
        layDownFolder();
    }
    std::vector<std::string> list(int vendor) {
        sheet.vendor = vendor;
        // The marks are cleared first, so a mark seen after the call was set by this listing and
        // not by an earlier one.
        for (CostExceptionRow& r : sheet.rows) r.marked = false;
        return listCostExceptions(s(), sheet);
    }
    // Picks each row of `picks`, then saves the last with `typed`, as the
    // screen does: the boxes of the last pick with the typed new cost.
    CostSave pickAndSave(const std::vector<int>& picks, const std::string& typed) {
        VendorCostException boxes;
        // Picks are row numbers from 1. Each pick replaces the boxes, so the texts of the last one
        // reach the save, but earlier picks still matter: over a file with entries, a row that was
        // picked and left is written too, with a new cost of .00.
        for (int r : picks) boxes = pickCostExceptionRow(sheet.rows[static_cast<std::size_t>(r - 1)]);
        boxes.NewCost = typed;
        // Without a pick the row passed is 0, which the save answers with NothingPicked.
        return saveCostExceptionRow(s(), sheet, picks.empty() ? 0 : picks.back(), boxes);
    }
    // The text must not be longer than n: the subtraction is unsigned, and a longer text would ask
    // for a huge string and throw.
    static std::string pad(const std::string& t, std::size_t n) { return t + std::string(n - t.size(), ' '); }
    CostExceptionSheet sheet;
};

TEST_F(CostExceptionEntry, TheListShowsEveryItemWithTheFirstEntryOfItsRecord) {
    // Five values make an entry: record, description, item number, cost and new cost. Record 2
    // stands here twice, and its first new cost, 6.75, is the one listed. Record 9 has no item
    // among the four and adds no row.
    put("vendwks/4.txt", " 2 \r\nGASKET SET\r\nGS15\r\n7\r\n6.75\r\n 2 \r\nGASKET SET\r\nGS15\r\n7\r\n5.5\r\n"
                         " 9 \r\nGONE\r\nX1\r\n1\r\n1\r\n");
    EXPECT_EQ(list(4), (std::vector<std::string>{
                           "0001  BR200            BRASS HINGE                           00003.20      0000.00",
                           "0002  GS15             GASKET SET                            00007.00      0006.75",
                           "0003  PL9              PULLEY                                00011.75      0000.00",
                           "0004  4410             WING NUT                              00000.35      0000.00"}));
    EXPECT_EQ(sheet.rowCount, 4);
    EXPECT_FALSE(sheet.rows[0].marked);
    EXPECT_TRUE(sheet.rows[1].marked);
    EXPECT_EQ(sheet.rows[1].entry.NewCost, "6.75");
    // A file of 9 bytes or fewer lists nothing; a missing file or folder
    // is an empty file.
    put("vendwks/4.txt", "1\r\nA\r\nB\r\n");
    EXPECT_THROW(list(4), core::RuntimeError);  // ends inside an entry
    // These seven bytes hold five values, one to a line, with record 2 in front, yet row 2 stays
    // unmarked.
    put("vendwks/4.txt", "2\n\n\n\n3\n");
    list(4);
    EXPECT_FALSE(sheet.rows[1].marked);
    fs::remove_all(root / "vendwks");
    EXPECT_EQ(list(4)[1], "0002  GS15             GASKET SET                            00007.00      0000.00");
    EXPECT_EQ(sheet.fileLength, 0u);
}

TEST_F(CostExceptionEntry, TheSaveWritesTheFileAsTheTableSays) {
    // The first three values of an entry for record 2 without padding. This tells a listed entry
    // that was carried over from one written from the boxes, whose texts are padded to 30 and 15.
    const std::string g = " 2 \r\nGASKET SET\r\nGS15\r\n";
    // What is written depends on the file as listed. Over an empty file the last boxes go out
    // alone: picks 2 and 1 leave just record 1, its number without blanks. Over a file with
    // entries the rows are written: picks 1 and 4 beside a listed record 2 give records 1, 2 and
    // 4, each number between blanks.
    const struct {
        const char* name;
        int vendor;
        // "-" deletes the file before the listing, while an empty text leaves a file of no bytes.
        std::string before;
        std::vector<int> picks;
        std::string typed;
        // The cost of an entry carried over is written as a number, so .350 becomes .35 and 7.00
        // becomes 7, while its new cost keeps its text. A picked row keeps the cost as its box
        // shows it, 7.00.
        std::string after;
    } cases[] = {
        {"an empty file gets the boxes of the one row", 1, "", {2, 1}, "2.95",
         "1\r\n" + pad("BRASS HINGE", 30) + "\r\n" + pad("BR200", 15) + "\r\n3.20\r\n2.95\r\n"},
        {"a missing file is an empty one", 3, "-", {4}, "0.3",
         "4\r\n" + pad("WING NUT", 30) + "\r\n" + pad("4410", 15) + "\r\n.35\r\n0.3\r\n"},
        {"entries come back in record order, value 4 as its number", 2,
         " 4 \r\nWING NUT\r\n4410\r\n.350\r\n.3\r\n 1 \r\nBRASS HINGE\r\nBR200\r\n3.20\r\n2.95\r\n", {3}, "10.9",
         " 1 \r\nBRASS HINGE\r\nBR200\r\n3.2\r\n2.95\r\n 3 \r\n" + pad("PULLEY", 30) + "\r\n" + pad("PL9", 15) +
             "\r\n11.75\r\n10.9\r\n 4 \r\nWING NUT\r\n4410\r\n.35\r\n.3\r\n"},
        {"a second entry for an item is dropped", 2, g + "7\r\n6.75\r\n" + g + "7\r\n5.5\r\n", {3}, "11",
         g + "7\r\n6.75\r\n 3 \r\n" + pad("PULLEY", 30) + "\r\n" + pad("PL9", 15) + "\r\n11.75\r\n11\r\n"},
        {"rows picked and left write .00", 2, g + "7.00\r\n6.4\r\n", {1, 4}, "0.3",
         " 1 \r\n" + pad("BRASS HINGE", 30) + "\r\n" + pad("BR200", 15) + "\r\n3.20\r\n.00\r\n" + g +
             "7\r\n6.4\r\n 4 \r\n" + pad("WING NUT", 30) + "\r\n" + pad("4410", 15) + "\r\n.35\r\n0.3\r\n"},
        {"a picked listed row takes the box texts", 2, g + "7.00\r\n6.4\r\n", {2}, "6",
         " 2 \r\n" + pad("GASKET SET", 30) + "\r\n" + pad("GS15", 15) + "\r\n7.00\r\n6\r\n"},
        {"a new cost with a comma is quoted", 2, g + "7.00\r\n6.4\r\n", {2}, "6,5",
         " 2 \r\n" + pad("GASKET SET", 30) + "\r\n" + pad("GS15", 15) + "\r\n7.00\r\n\"6,5\"\r\n"},
        {"a new cost that is no number is kept as typed", 2, g + "7.00\r\n6.4\r\n", {2}, "abc",
         " 2 \r\n" + pad("GASKET SET", 30) + "\r\n" + pad("GS15", 15) + "\r\n7.00\r\nabc\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "vendwks/" + std::to_string(c.vendor) + ".txt";
        if (c.before == "-") fs::remove(root / file);
        else put(file, c.before);
        list(c.vendor);
        EXPECT_EQ(pickAndSave(c.picks, c.typed), CostSave::Saved);
        EXPECT_EQ(bytes(file), c.after);
        // The file reads back whole, each entry listed on its row.
        const std::vector<std::string> rows = list(c.vendor);
        // The file is read a second time apart from the listing, so that the rows on the screen
        // can be held against the entries themselves.
        const CostExceptionFile back = readCostExceptions(s(), c.vendor);
        for (const VendorCostException& e : back.entries) {
            EXPECT_TRUE(sheet.rows[static_cast<std::size_t>(e.itemRecord() - 1)].marked);
            // The new cost column starts at character 75 of a row. Formatting the entry's own
            // number makes the check hold for typed texts such as abc as well.
            EXPECT_EQ(rows[static_cast<std::size_t>(e.itemRecord() - 1)].substr(75),
                      core::formatNumber(e.newCost(), "0000.00"));
        }
    }
}

TEST_F(CostExceptionEntry, NoPickNoVendorNothingWritten) {
    // Taken before the listing, so the comparison at the end also shows that listing writes
    // nothing.
    const auto before = testsupport::snapshot(root);
    list(1);
    EXPECT_EQ(pickAndSave({}, "2"), CostSave::NothingPicked);
    VendorCostException boxes;
    // Row 5 is one past the four items, so it counts as no pick.
    EXPECT_EQ(saveCostExceptionRow(s(), sheet, 5, boxes), CostSave::NothingPicked);
    CostExceptionSheet none;
    // Row 1 would be in range, but this sheet has not been through a listing.
    EXPECT_EQ(saveCostExceptionRow(s(), none, 1, boxes), CostSave::NothingPicked);
    EXPECT_EQ(testsupport::snapshot(root), before);
}

TEST_F(CostExceptionEntry, AValueThatWouldNotReadBackIsRefusedAndNothingWritten) {
    // Vendor 1's file is empty: the boxes are written as typed. Vendor 2's
    // holds an entry: the rows are written, the new cost as typed.
    const struct {
        int vendor;
        // A record must fit a signed 16-bit number: 32767 passes, 40000 and -32769 do not. Costs
        // must fit single precision, which ends near 3.4028E38: 3.4E38 passes, while 1E39 and
        // -4E38 are refused.
        const char *record, *cost, *newCost;
        CostSave outcome;
    } cases[] = {
        {1, "2", "7.00", "1E40", CostSave::NewCostOutOfRange},
        {1, "40000", "7.00", "6", CostSave::RecordOutOfRange},
        {1, "-32769", "7.00", "6", CostSave::RecordOutOfRange},
        {1, "2", "1E39", "6", CostSave::CostOutOfRange},
        {2, "2", "7.00", "-4E38", CostSave::NewCostOutOfRange},
        // The Rec # and Cost boxes are not written over a listed file.
        {2, "40000", "1E39", "6", CostSave::Saved},
        {1, "32767", "7.00", "3.4E38", CostSave::Saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " " + c.cost + " " + c.newCost);
        // Both files are laid down again in each round, because a case that ends in Saved rewrites
        // one of them.
        put("vendwks/1.txt", "");
        put("vendwks/2.txt", " 2 \r\nGASKET SET\r\nGS15\r\n7.00\r\n6.4\r\n");
        list(c.vendor);
        // Row 2 is picked first, as on the screen, and its boxes are then overwritten with the
        // texts of the case.
        VendorCostException boxes = pickCostExceptionRow(sheet.rows[1]);
        boxes.ItemRecordNumber = c.record;
        boxes.Cost = c.cost;
        boxes.NewCost = c.newCost;
        const auto before = testsupport::snapshot(root);
        EXPECT_EQ(saveCostExceptionRow(s(), sheet, 2, boxes), c.outcome);
        if (c.outcome != CostSave::Saved) {
            EXPECT_EQ(testsupport::snapshot(root), before);
            continue;
        }
        // What was written reads back.
        EXPECT_NO_THROW(readCostExceptions(s(), c.vendor));
    }
}

TEST_F(CostExceptionEntry, AFailedSaveLeavesTheFolderAsItWas) {
    list(2);
    pickCostExceptionRow(sheet.rows[2]);
    const auto before = testsupport::snapshot(root);
    // Round k fails the k-th write of the save. The loop ends at the first k beyond the number of
    // writes, when the save goes through, so each write has been the failing one once.
    for (int k = 1;; ++k) {
        int n = 0;
        core::setBeforeWriteHook([&](const fs::path& p) {
            if (++n == k) throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "disk full");
        });
        VendorCostException boxes = sheet.rows[2].entry;
        boxes.NewCost = "10";
        bool failed = false;
        try {
            saveCostExceptionRow(s(), sheet, 3, boxes);
        } catch (const core::RuntimeError& e) {
            failed = true;
            EXPECT_NE(e.message().find("2.txt"), std::string::npos) << e.message();
        }
        // The hook refers to n, which ends with this round, so it must be taken out before the
        // next one.
        core::setBeforeWriteHook(nullptr);
        if (!failed) break;
        EXPECT_EQ(testsupport::snapshot(root), before) << "write " << k;
    }
    // Two entries of five values: the one the folder came with and the new one for row 3.
    EXPECT_EQ(lines("vendwks/2.txt").size(), 10u);
}

} // namespace

namespace {

// Runs the fixture's listing and saving under the World edition, by overriding edition().
class CostExceptionEntryWorld : public CostExceptionEntry {
protected:
    core::Edition edition() const override { return core::Edition::World; }
};

TEST_F(CostExceptionEntryWorld, TheWorldProgramWorksOnItsOwnFiles) {
    EXPECT_EQ(list(2)[1], "0002  GS15             GASKET SET                            00007.00      0006.40");
    EXPECT_EQ(pickAndSave({1}, "3"), CostSave::Saved);
    EXPECT_EQ(lines("vendwksI01/2.txt").size(), 10u);
    // The save went to vendwksI01 and did not create the other edition's folder on the way.
    EXPECT_FALSE(fs::exists(root / "vendwks"));
}

} // namespace
