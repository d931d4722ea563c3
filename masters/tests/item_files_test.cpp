// The item file: its bytes, count and append, look-ups and the duplicate
// test, the two kinds of free slot, the numbers kept as text with their
// fit, stock adjustments, stock received and the margins of the prices.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/files.h"
#include "core/recordcodec.h"
#include "core/tests/test_support.h"
#include "masters/item_files.h"

namespace fs = std::filesystem;
using core::ItemRecord;

namespace {

// Tests the item file from its bytes upwards: records are appended, read, rewritten and looked up
// by number, then the pure functions that turn stock and price texts into numbers and back are
// tried on tables of cases. The function here makes the sample records; its category is "1", and a
// blank on hand is its default. The ItemFiles fixture gives a session and an empty temporary
// folder, so record numbers begin at 1 in each test. Stock adjustments and receipts return changed
// records and leave the writing to their caller.
ItemRecord item(const std::string& number, const std::string& description, const std::string& onHand = "") {
    ItemRecord r{};
    r.ItemNumber = number;
    r.Description = description;
    r.Category = "1";
    r.OnHand = onHand;
    return r;
}

class ItemFiles : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }
    std::string bytes() { return core::readFile(root / "Item.dat"); }

    testsupport::TempFolder folder{"item-files"};  // goes last, after the session
    // Depends on the folder above, and the session below depends on this, so the three keep this
    // order.
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
};

TEST_F(ItemFiles, AppendWritesTheRecordByteForByte) {
    EXPECT_EQ(masters::itemCount(*session), 0);
    EXPECT_EQ(masters::findItemByNumber(*session, "AB1"), 0);  // a missing file is empty
    ItemRecord r{};
    r.ItemNumber = "AB1";
    r.Category = "3";
    r.Price1 = 10;
    r.Reserved = 0;
    // The append returns the new record's number, counted from 1. That leaves 0 free to mean not
    // found in the look-ups.
    EXPECT_EQ(masters::appendItem(*session, r), 1);
    std::string b = bytes();
    ASSERT_EQ(b.size(), 260u);
    EXPECT_EQ(b.substr(0, 15), "AB1" + std::string(12, ' '));
    // The category follows 15 characters of number and 30 of description, so it begins at 45.
    EXPECT_EQ(b.substr(45, 2), "3 ");
    // 10 as a Single is hexadecimal 41200000, stored with the lowest byte first. The length 4 is
    // given because the literal begins with a zero byte and would otherwise be read as empty.
    EXPECT_EQ(b.substr(88, 4), std::string("\x00\x00\x20\x41", 4));
    EXPECT_EQ(b.substr(256, 4), std::string(4, '\0'));
    EXPECT_EQ(masters::readItem(*session, 1), r);
}

TEST_F(ItemFiles, TheWorldEditionKeepsItsItemsInItsOwnFile) {
    // Both sessions share one folder, so only the file name keeps the two editions' items apart.
    core::Session world(root, core::Edition::World);
    EXPECT_EQ(masters::itemFilePath(world).filename(), ItemRecord::worldFileName);
    masters::appendItem(world, item("W1", "WORLD ITEM"));
    EXPECT_EQ(fs::file_size(root / "ItemI01.dat"), 260u);
    EXPECT_FALSE(fs::exists(root / "Item.dat"));
    EXPECT_EQ(masters::itemCount(*session), 0);
}

TEST_F(ItemFiles, ACutShortLastRecordIsAnItemAndTheNextAppendGoesAfterIt) {
    const std::string cut(100, 'x');
    // 260 bytes of a whole record and 100 of a broken one, 360 in all. The count rounds up to 2.
    core::writeFileAtomic(root / "Item.dat", core::encodeRecord(item("A", "ONE")) + cut);
    EXPECT_EQ(masters::itemCount(*session), 2);
    EXPECT_EQ(masters::readAllItems(*session).size(), 2u);
    EXPECT_EQ(masters::readItem(*session, 2).ItemNumber, std::string(15, 'x'));
    EXPECT_EQ(masters::readItem(*session, 2).SoldDay, 0.0f);  // a missing byte reads as zero
    // The new record goes to 3. Writing straight after the 100 bytes would put it, and each record
    // added later, off its 260-byte boundary.
    EXPECT_EQ(masters::appendItem(*session, item("B", "TWO")), 3);
    // Three records of 260 bytes: the append also fills the short one up to its full length.
    EXPECT_EQ(fs::file_size(root / "Item.dat"), 780u);
    EXPECT_EQ(bytes().substr(260, 260), cut + std::string(160, '\0'));  // its bytes kept
    EXPECT_EQ(masters::readItem(*session, 3).ItemNumber, "B");
}

TEST_F(ItemFiles, ARewriteNeverAddsRecordsAndAFullFileTakesNoMore) {
    masters::appendItem(*session, item("A", "ONE"));
    std::string before = bytes();
    // The file has one record, so 2 is the number an append would take. A rewrite has to refuse it
    // like 0 and -1.
    for (int n : {0, 2, -1}) {
        auto e = testsupport::errorOf([&] { masters::writeItem(*session, n, item("X", "X")); });
        EXPECT_EQ(e.kind(), core::ErrorKind::BadRecord) << n;
        // The error names the file without its folder.
        EXPECT_EQ(e.file(), "Item.dat");
    }
    EXPECT_EQ(bytes(), before);

    // 32767 records is the most the file may hold. Blanks will do as content, since only the size
    // matters here.
    core::writeFileAtomic(root / "Item.dat", std::string(260u * 32767, ' '));
    EXPECT_EQ(testsupport::errorOf([&] { masters::appendItem(*session, item("Z", "Z")); }).kind(),
              core::ErrorKind::Refused);
    EXPECT_EQ(fs::file_size(root / "Item.dat"), 260u * 32767);
}

// Letter case and leading blanks count in a look-up. Two records may have the same number, and
// then the lower record is the one found.
TEST_F(ItemFiles, LookUpByNumberIsExactAndTheFirstMatchWins) {
    masters::appendItem(*session, item("AB1", "FIRST"));
    masters::appendItem(*session, item("AB1", "SECOND"));
    masters::appendItem(*session, item(" AB2", "LEADING BLANK"));
    EXPECT_EQ(masters::findItemByNumber(*session, "AB1"), 1);
    EXPECT_EQ(masters::findItemByNumber(*session, " AB1"), 0);
    EXPECT_EQ(masters::findItemByNumber(*session, "ab1"), 0);
    EXPECT_EQ(masters::findItemByNumber(*session, "AB2"), 0);
    EXPECT_EQ(masters::findItemByNumber(*session, " AB2"), 3);
    // The number looked for is cut to 15 characters as a stored one is. "AB1" and 12 blanks fill
    // the 15, so "CUT" drops off.
    EXPECT_EQ(masters::findItemByNumber(*session, "AB1" + std::string(12, ' ') + "CUT"), 1);
}

// The look-ups give the same records whether they walk the file or use the
// index a walk of the settled file made, and a write since is seen.
TEST_F(ItemFiles, LookUpsThroughTheIndexGiveWhatAWalkGives) {
    masters::appendItem(*session, item("AB1", "FIRST"));
    // The description "OPEN" is enough to make this a free slot although it has a number. The
    // plain look-up still finds it at 2, and the one with the notOpen test goes on to 3.
    masters::appendItem(*session, item("AB2", "OPEN"));
    masters::appendItem(*session, item("AB2", "SECOND AB2"));
    // Whole-width numbers alike in their first 8 characters and more.
    masters::appendItem(*session, item("PART-NUMBER-002", "LONG TWO"));
    masters::appendItem(*session, item("PART-NUMBER-001", "LONG ONE"));
    auto notOpen = [](const ItemRecord& r) { return !masters::isOpenItemSlot(r); };
    // One set of checks serves the walk and the index, so both are held to the same answers. An
    // ASSERT that fails in here leaves only the lambda, not the test.
    auto check = [&] {
        EXPECT_EQ(masters::findItemByNumber(*session, "PART-NUMBER-001"), 5);
        EXPECT_EQ(masters::findItemByNumber(*session, "PART-NUMBER-002"), 4);
        EXPECT_EQ(masters::findItemByNumber(*session, "PART-NUMBER-003"), 0);
        EXPECT_EQ(masters::findItemByNumber(*session, "AB2"), 2);
        ItemRecord found;
        // The test on the record is applied to each match in turn, and the record that passes is
        // copied out along with its number.
        EXPECT_EQ(masters::findItemByNumber(*session, "AB2", notOpen, &found), 3);
        EXPECT_EQ(found.Description, "SECOND AB2");
        EXPECT_EQ(masters::findItemByNumber(*session, "AB9", notOpen), 0);
        // "AB2" is asked for twice and gets one entry; "AB9" is not on file and gets none. That
        // leaves two entries, each listing its records in file order.
        const masters::ItemsByNumber got = masters::itemsByNumber(*session, {"AB2", "AB1", "AB9", "AB2"});
        ASSERT_EQ(got.size(), 2u);
        // Entries are keyed by the number at its full stored width, so a key has to go through
        // itemKey; a bare "AB2" would not be found.
        const auto& ab2 = got.at(masters::itemKey("AB2").str());
        ASSERT_EQ(ab2.size(), 2u);
        EXPECT_EQ(ab2[0].first, 2);
        EXPECT_EQ(ab2[1].first, 3);
        EXPECT_EQ(ab2[1].second.Description, "SECOND AB2");
        EXPECT_EQ(got.at(masters::itemKey("AB1").str()).front().first, 1);
    };
    {
        SCOPED_TRACE("walked");
        check();
    }
    // The index is made only from a file that has settled, so without this the passes below would
    // walk the file again.
    testsupport::settleFile(root / "Item.dat");
    // The first pass walks the settled file and makes the index; the second finds it ready.
    for (const char* pass : {"indexed", "from the index"}) {
        SCOPED_TRACE(pass);
        check();
    }
    // An earlier record given the number since: the index is not trusted.
    masters::writeItem(*session, 1, item("AB2", "NOW AB2"));
    EXPECT_EQ(masters::findItemByNumber(*session, "AB2", notOpen), 1);
    // Records 1, 2 and 3 now all have the number, the free slot among them, as this look-up leaves
    // none out.
    EXPECT_EQ(masters::itemsByNumber(*session, {"AB2"}).at(masters::itemKey("AB2").str()).size(), 3u);
    // The number record 1 had before must be gone too, not found through a stale entry.
    EXPECT_EQ(masters::findItemByNumber(*session, "AB1"), 0);
}

// Either match is enough: a new number with a known description is in use, and so is a known
// number with a new description. Letter case counts in both.
TEST_F(ItemFiles, TheDuplicateTestComparesNumberOrDescription) {
    masters::appendItem(*session, item("P-1", "PUMP"));
    masters::appendItem(*session, item("Q-9", "VALVE"));
    EXPECT_EQ(masters::findItemInUse(*session, "NEW", "PUMP"), 1);
    EXPECT_EQ(masters::findItemInUse(*session, "Q-9", "ANYTHING"), 2);
    EXPECT_EQ(masters::findItemInUse(*session, "NEW", "pump"), 0);
    EXPECT_EQ(masters::findItemInUse(*session, "", "OPEN"), 0);
    // Writes the free slot over Q-9. Its number is blank and its description is "OPEN", so each of
    // the two now matches record 2.
    masters::writeItem(*session, 2, masters::itemScreenOpenSlot());
    // Once a slot is free, "OPEN" and the blank number are in use.
    EXPECT_EQ(masters::findItemInUse(*session, "NEW", "OPEN"), 2);
    EXPECT_EQ(masters::findItemInUse(*session, "", "NEW ONE"), 2);
}

TEST_F(ItemFiles, FreeSlotsOfTheItemScreenAndOfTheInventoryCentre) {
    std::string slot = core::encodeRecord(masters::itemScreenOpenSlot());
    // The widths in order are number 15, description 30, category 2, then 35 characters of blank
    // texts. The 6 bytes after them are zeros and not blanks, and the numbers from byte 88 to 260
    // are zeros.
    std::string want = std::string(15, ' ') + "OPEN" + std::string(26, ' ') + "1 " + std::string(8 + 15 + 6 + 6, ' ') +
                       std::string(6, '\0') + std::string(260 - 88, '\0');
    EXPECT_EQ(slot, want);

    ItemRecord old = item("P-1", "PUMP", "3");
    old.Category = "12";
    old.Weight = "2.5";
    old.Cost = "7.50";
    old.Price1 = 10;
    old.SoldYear = 4;
    old.Reserved = 9;
    // The centre's slot keeps category and weight of the old record and clears the rest, with
    // "OPEN" as both number and description.
    ItemRecord centre = masters::inventoryCentreOpenSlot(old);
    ItemRecord wantCentre{};
    wantCentre.ItemNumber = "OPEN";
    wantCentre.Description = "OPEN";
    wantCentre.Category = "12";
    wantCentre.Weight = "2.5";
    EXPECT_EQ(centre, wantCentre);

    masters::appendItem(*session, old);
    masters::appendItem(*session, masters::itemScreenOpenSlot());
    masters::appendItem(*session, centre);
    // The two kinds are found under different numbers: a blank finds the item screen's slot at 2,
    // and "OPEN" the centre's at 3.
    EXPECT_EQ(masters::findItemByNumber(*session, ""), 2);
    EXPECT_EQ(masters::findItemByNumber(*session, "OPEN"), 3);
    auto all = masters::readAllItems(*session);
    EXPECT_FALSE(masters::isOpenItemSlot(all[0]));
    EXPECT_TRUE(masters::isOpenItemSlot(all[1]));
    EXPECT_TRUE(masters::isOpenItemSlot(all[2]));
    // Only a blank number can be given anew.
    EXPECT_FALSE(masters::hasBlankItemNumber(all[0]));
    EXPECT_TRUE(masters::hasBlankItemNumber(all[1]));
    EXPECT_FALSE(masters::hasBlankItemNumber(all[2]));
    // Leading blanks do not make a number blank: one character that is not a blank is enough.
    EXPECT_FALSE(masters::hasBlankItemNumber(item("    7", "X")));
}

// Leading blanks are skipped and reading stops at the first character that cannot go on with the
// number, so "-3.5.1" gives -3.5. Text with no number gives 0 and not an error.
TEST(ItemNumbers, TextsReadAsTheirLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"    12", 12}, {" 12", 12}, {"12", 12}, {"12x", 12}, {"  12x", 12}, {"", 0},
        {"      ", 0},  {"-3.5.1", -3.5}, {".5", 0.5},
    };
    for (const auto& c : cases) EXPECT_EQ(masters::itemNumberValue(c.text), c.value) << c.text;
    // Zero bytes are not blanks, yet they must read as 0 just as a blank text does.
    EXPECT_EQ(masters::itemNumberValue(std::string(6, '\0')), 0);  // a weight never filled
}

TEST(ItemNumbers, TheTwoWrittenForms) {
    // In double precision 0.57 * 100 falls just below 57. The text is written with few enough
    // digits to give 57.
    EXPECT_EQ(masters::plainNumberText(0.57 * 100), "57");
    EXPECT_EQ(masters::plainNumberText(-3), "-3");
    EXPECT_EQ(masters::plainNumberText(0.5), "0.5");
    // This form keeps a place for the sign, a blank when the number is not negative, and drops the
    // zero before the point: 0.5 gives " .5" where the plain form gives "0.5".
    EXPECT_EQ(masters::signedBlankText(15), " 15");
    EXPECT_EQ(masters::signedBlankText(0.5f), " .5");
    EXPECT_EQ(masters::signedBlankText(-3), "-3");
    // A Single is written with its own digits; widened to a double, 9.99 would show a long tail.
    EXPECT_EQ(masters::signedBlankText(9.99f), " 9.99");
}

TEST(ItemNumbers, ANumberIsStoredWholeOrNotAtAll) {
    struct Fit {
        const char* text;
        std::size_t width;
        const char* stored;  // nullptr: refused
    } fits[] = {
        {" 12", 6, " 12"},       {"123456", 6, "123456"},   {" 123456", 6, "123456"},
        {"-12345", 6, "-12345"}, {"1234567", 6, nullptr},   {"-123456", 6, nullptr},
        {" 1.23456", 6, nullptr}, {"0.333333", 6, nullptr},  {" 1234567", 8, " 1234567"},
    };
    for (const auto& f : fits) {
        auto got = masters::fittedNumberText(f.text, f.width);
        if (f.stored) {
            ASSERT_TRUE(got) << f.text;
            EXPECT_EQ(*got, f.stored);
        } else {
            EXPECT_FALSE(got) << f.text;
        }
    }
    // Only the number at the front is measured, not the text after it: "1.5 lbs" has 7 characters
    // but its number has 3, so it fits 6.
    struct Typed {
        const char* text;
        std::size_t width;
        bool fits;
    } typed[] = {
        {"123456", 6, true},       {"1234567", 6, false},  {"1.5 lbs", 6, true},   {"12      ", 6, true},
        {"12345678", 8, true},     {"123456789", 8, false}, {"1.234567", 6, false}, {"", 6, true},
        {"1E400000", 6, false},
    };
    for (const auto& t : typed) EXPECT_EQ(masters::typedNumberFits(t.text, t.width), t.fits) << t.text;

    masters::ItemTexts texts;
    // Eight digits just fit the cost, so only weight and quantity are misfits.
    texts.Cost = "12345678";
    texts.Weight = "1234567";
    texts.OnHand = "1234567";
    auto misfit = masters::misfitOf(texts);
    ASSERT_TRUE(misfit);
    // Two texts do not fit and one is reported. The quantity comes before the weight, which is
    // named only once the quantity has been put right.
    EXPECT_EQ(misfit->caption, "Quantity");
    EXPECT_EQ(misfit->width, 6u);
    texts.OnHand = "12";
    EXPECT_EQ(masters::misfitOf(texts)->caption, "Weight");
    texts.Weight = "";
    EXPECT_FALSE(masters::misfitOf(texts));
}

TEST(ItemNumbers, ScreenTextsSetTheMembersAndThePrices) {
    masters::ItemTexts t;
    // The number is not taken from the texts, so changing an item's texts cannot give it another
    // number.
    t.ItemNumber = "IGNORED";
    t.Description = "A DESCRIPTION LONGER THAN THIRTY CHARACTERS";
    t.Category = "12";
    t.Cost = "12$";
    t.OnHand = "3";
    // Prices are read by their leading number: "7.5x" gives 7.5, while a blank and "abc" give 0. A
    // negative price is kept.
    t.Prices = {"10.00", "9.99", "", "7.5x", "-5", "abc", "", "", "1.5"};
    ItemRecord r = item("KEEP", "OLD");
    r.SoldYear = 7;
    r.Reserved = -1;
    masters::setItemTexts(r, t);
    EXPECT_EQ(r.ItemNumber, "KEEP");
    EXPECT_EQ(r.Description.str(), "A DESCRIPTION LONGER THAN THIR");
    // The cost is stored as typed, with the dollar sign, and filled to 8 characters.
    EXPECT_EQ(r.Cost.str(), "12$     ");
    const float want[9] = {10, 9.99f, 0, 7.5f, -5, 0, 0, 0, 1.5f};
    for (int level = 1; level <= 9; ++level) EXPECT_EQ(r.price(level), want[level - 1]) << level;
    EXPECT_EQ(r.SoldYear, 7);
    EXPECT_EQ(r.Reserved, -1);
}

TEST(StockAdjustments, EachKindChangesOnHandAndItsCounter) {
    using K = masters::StockAdjustment;
    struct Case {
        K kind;
        const char* onHand;
        double quantity;
        const char* stored;
        // A pointer to the member lets one loop check four different counters.
        float ItemRecord::*counter;
        float counted;
    } cases[] = {
        {K::Receipts, "10", 5, " 15   ", &ItemRecord::Receipts, 5},
        {K::WriteOffs, "10", 3, "7     ", &ItemRecord::WriteOffs, 3},
        {K::TransfersIn, "1", 2.5, "3.5   ", &ItemRecord::TransfersIn, 2.5},
        {K::TransfersOut, "10", 12, "-2    ", &ItemRecord::TransfersOut, 12},
        {K::Receipts, " 10", -4, " 6    ", &ItemRecord::Receipts, -4},  // a negative quantity works in reverse
        {K::WriteOffs, "", 0, "0     ", &ItemRecord::WriteOffs, 0},
        {K::TransfersIn, "0.1", 0.2, "0.3   ", &ItemRecord::TransfersIn, 0.2f},
        {K::Receipts, "99999", 1, "100000", &ItemRecord::Receipts, 1},  // the sign blank gives way
    };
    for (const auto& c : cases) {
        ItemRecord r = item("P-1", "PUMP", c.onHand);
        // A value in a member no adjustment should touch, so that the comparison of the rest can
        // show a change.
        r.Reserved = 3;
        r.Receipts = r.WriteOffs = r.TransfersIn = r.TransfersOut = 0;
        auto out = masters::adjustedItem(r, c.kind, c.quantity);
        ASSERT_TRUE(out) << c.onHand << " " << c.quantity;
        EXPECT_EQ(out->OnHand.str(), c.stored);
        EXPECT_EQ((*out).*(c.counter), c.counted);
        ItemRecord rest = *out;
        rest.OnHand = r.OnHand;
        rest.*(c.counter) = 0;
        EXPECT_EQ(rest, r);  // nothing else changes
    }
    // 999999 and 1 make seven digits. There is no sign blank to give up that would help, so both
    // kinds return nothing and no cut number is stored.
    ItemRecord big = item("P-1", "PUMP", "999999");
    EXPECT_FALSE(masters::adjustedItem(big, K::TransfersIn, 1));
    EXPECT_FALSE(masters::adjustedItem(big, K::Receipts, 1));
    // -100000 needs seven characters with its minus sign, which is never dropped.
    EXPECT_FALSE(masters::adjustedItem(item("P", "P", "-99999"), K::WriteOffs, 1));
    // The sum 1.234567 has eight characters and is refused, not rounded to fit.
    EXPECT_FALSE(masters::adjustedItem(item("P", "P", "1"), K::TransfersIn, 0.234567));
}

// The margin is the profit as a share of the price: cost 7.50 and price 10 leave 2.50, which is 25
// percent. Price 5 gives -50. A price or cost of zero shows nothing, and so does a margin that
// rounds to 0.
TEST(PriceMargins, AsTheChangePageShowsThem) {
    struct Case {
        const char* cost;
        std::array<float, 9> prices;
        std::array<const char*, 9> shown;
    } cases[] = {
        {"7.50", {10, 9.99f, 0, 7.5f, 5}, {"25", "25", "", "", "-50", "", "", "", ""}},
        {"7.50", {10, 0, 15}, {"25", "", "50", "", "", "", "", "", ""}},
        {"0", {10, 20}, {"", "", "", "", "", "", "", "", ""}},
        {"", {10, 20}, {"", "", "", "", "", "", "", "", ""}},
        {"0.004", {10, 20, 0, 1}, {"", "100", "", "100", "", "", "", "", ""}},
        {"1", {1.004f, 3, 1.01f}, {"", "67", "1", "", "", "", "", "", ""}},
        {"10", {10.04f, 10.05f}, {"", "", "", "", "", "", "", "", ""}},  // under half a percent: no digit
        {"  2x", {3}, {"33", "", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        ItemRecord r{};
        r.Cost = c.cost;
        // Levels count from 1 and the array from 0. Prices a case leaves out are zero.
        for (int level = 1; level <= 9; ++level) r.price(level) = c.prices[static_cast<std::size_t>(level - 1)];
        auto got = masters::priceMargins(r);
        for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(got[i], c.shown[i]) << c.cost << " level " << i + 1;
    }
}

TEST_F(ItemFiles, StockReceivedGoesToTheFirstRecordOfEachNumberTyped) {
    ItemRecord later = item("BR200", "BRASS HINGE, OLD SLOT", "40");
    // The records in order are BR200, PL9, 4410, BR200 again and br200. The last differs in letter
    // case only and must not be touched.
    for (const ItemRecord& r : {item("BR200", "BRASS HINGE", " 12"), item("PL9", "PULLEY", "0"),
                                item("4410", "WING NUT", " 99950"), later, item("br200", "LOWER CASE", "3")})
        masters::appendItem(*session, r);
    const core::RecordImage items = core::RecordImage(masters::itemFilePath(*session), ItemRecord::length);
    using R = masters::StockReceipt;
    // Two lines of BR200, a line of 0 and one of an item not on file.
    const masters::StockUpdates u =
        masters::receivedStockUpdates(items, {R{"BR200", 5}, R{"PL9", 0}, R{"ZZ", 7}, R{"4410", 100}, R{"BR200", 2.5f}});
    EXPECT_EQ(u.misfit, "");
    // PL9 received 0 and ZZ is not on file. Neither gives an update, and neither is reported as a
    // misfit.
    ASSERT_EQ(u.records.size(), 3u);
    EXPECT_EQ(u.records[0].first, 1);
    // 12 on hand and 7.5 received make 19.5, written with the sign blank and filled to six.
    EXPECT_EQ(u.records[0].second.OnHand.str(), " 19.5 ");
    EXPECT_EQ(u.records[0].second.Receipts, 7.5f);
    // The sign blank gives way where the digits fit.
    EXPECT_EQ(u.records[1].first, 3);
    // 99950 and 100 make 100050, six digits, which leaves no room for the sign blank.
    EXPECT_EQ(u.records[1].second.OnHand.str(), "100050");
    EXPECT_EQ(u.records[1].second.Receipts, 100);
    // A later record of the number takes 0: its on hand is stored again.
    EXPECT_EQ(u.records[2].first, 4);
    EXPECT_EQ(u.records[2].second.OnHand.str(), " 40   ");
    EXPECT_EQ(u.records[2].second.Receipts, 0);
    // The stored "40" is written again as " 40". Apart from that new form the later record must be
    // unchanged.
    later.OnHand = " 40";
    EXPECT_EQ(u.records[2].second, later);

    // A new on hand that fits neither way: the item named, nothing to write.
    const masters::StockUpdates over = masters::receivedStockUpdates(items, {R{"BR200", 1}, R{"4410", 1000000}});
    EXPECT_EQ(over.misfit, "4410");
    EXPECT_TRUE(over.records.empty());
    // A delivery with nothing but zero lines rewrites no record, not even to give the on hand its
    // new form.
    EXPECT_TRUE(masters::receivedStockUpdates(items, {R{"PL9", 0}}).records.empty());
}

TEST_F(ItemFiles, NewOnHandIsWorkedOutInSinglePrecision) {
    // The quantities received are Singles: their sums with the stock are
    // Singles too, so a tenth fits its six characters.
    masters::appendItem(*session, item("BR200", "BRASS HINGE", " 200"));
    const core::RecordImage items = core::RecordImage(masters::itemFilePath(*session), ItemRecord::length);
    struct Case {
        float received;
        const char* onHand;
    } cases[] = {{1.3f, " 201.3"}, {0.1f, " 200.1"}, {12.7f, " 212.7"}, {-0.3f, " 199.7"}, {0.25f, "200.25"}};
    for (const Case& c : cases) {
        const masters::StockUpdates u = masters::receivedStockUpdates(items, {masters::StockReceipt{"BR200", c.received}});
        EXPECT_EQ(u.misfit, "") << c.received;
        // Stops the test before records[0] is read from an empty list.
        ASSERT_EQ(u.records.size(), 1u) << c.received;
        EXPECT_EQ(u.records[0].second.OnHand.str(), c.onHand) << c.received;
    }
}

} // namespace
