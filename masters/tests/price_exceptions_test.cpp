// The customer price exception file and the rows of the exception entry
// screen: the two written forms, reading back (quotes, an entry cut short,
// numbers out of range), the first entry of an item, and the saves of the
// rows with their marks.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "core/fixedtext.h"
#include "core/recordfile.h"
#include "core/tests/test_support.h"
#include "masters/exception_entry.h"
#include "masters/price_exceptions.h"

namespace fs = std::filesystem;
using masters::CustomerPriceException;
using masters::ExceptionForm;

namespace {

CustomerPriceException entry(std::string rec, std::string number, std::string desc, std::string price,
                             std::string newPrice, std::string ssp, std::string sku) {
    return {rec, number, desc, price, newPrice, ssp, sku};
}

core::ItemRecord item(const std::string& number, const std::string& description, float price1,
                      const std::string& sku = "") {
    core::ItemRecord r{};
    r.ItemNumber = number;
    r.Description = description;
    r.Price1 = price1;
    r.Price3 = price1 * 2;
    r.SKU = sku;
    return r;
}

class PriceExceptions : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }
    void addItems(const std::vector<core::ItemRecord>& rs) {
        core::RecordFile f(root / "Item.dat", core::ItemRecord::length);
        for (const auto& r : rs) f.append(r);
    }
    fs::path file(int n) { return root / "custwks" / (std::to_string(n) + ".txt"); }
    std::string bytes(int n) { return testsupport::bytesOf(file(n)); }

    testsupport::TempFolder folder{"price-exceptions"};  // goes last, after the session
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
};

TEST(PriceExceptionForms, MaskedAndAsHeldEntriesAreWrittenExactly) {
    CustomerPriceException e = entry("7", "A1", "ANVIL", "12.5", "12345.6", "", "X-3");
    EXPECT_EQ(masters::encodePriceException(e, ExceptionForm::Masked),
              " 7 \r\nA1\r\nANVIL\r\n0012.50\r\n12345.60\r\n\r\nX-3            \r\n");
    EXPECT_EQ(masters::encodePriceException(entry("3", "C3", "CHISEL", "5.00", "4.5", ".00", "X-3"), ExceptionForm::AsHeld),
              "3\r\nC3\r\nCHISEL\r\n5.00\r\n4.5\r\n.00\r\nX-3\r\n");
    // A value that is no number keeps its text; a comma anywhere is quoted, in both forms.
    EXPECT_EQ(masters::encodePriceException(entry("2.5", "B,2", "BOLT, HEX", "abc", "0", "-1", "S,1"), ExceptionForm::Masked),
              " 2 \r\n\"B,2\"\r\n\"BOLT, HEX\"\r\nabc\r\n0000.00\r\n-0001.00\r\n\"S,1            \"\r\n");
    EXPECT_EQ(masters::encodePriceException(entry("1", "A", "D", "1", "2", "3", "S,1"), ExceptionForm::AsHeld),
              "1\r\nA\r\nD\r\n1\r\n2\r\n3\r\n\"S,1\"\r\n");
    EXPECT_EQ(testsupport::errorOf([] {
                  masters::encodePriceException(entry("40000", "A", "", "", "", "", ""), ExceptionForm::Masked);
              }).kind(),
              core::ErrorKind::Overflow);
}

TEST(PriceExceptionForms, BothFormsReadAlikeAndADamagedFileIsNamedWithTheEntry) {
    std::string masked = masters::encodePriceException(entry("3", "C3", "CHISEL", "5", "4.5", "0", "X,3"), ExceptionForm::Masked);
    std::string held = masters::encodePriceException(entry("3", "C3", "CHISEL", "5.00", "4.5", ".00", "X,3"), ExceptionForm::AsHeld);
    for (const std::string& bytes : {masked, held}) {
        std::string damage;
        auto es = masters::decodePriceExceptions(bytes + "9\nQ9\n", "custwks/7.txt", &damage);  // LF lines, a last entry cut short
        EXPECT_EQ(damage, "custwks/7.txt: entry 2 ends before its 7 values");
        ASSERT_EQ(es.size(), 1u);
        EXPECT_EQ(es[0].itemRecord(), 3);
        EXPECT_EQ(es[0].ItemNumber, "C3");
        EXPECT_EQ(es[0].price(), 5.0f);
        EXPECT_EQ(es[0].newPrice(), 4.5f);
        EXPECT_EQ(es[0].ssp(), 0.0f);
        EXPECT_EQ(core::padCut(es[0].SKU, 15), "X,3            ");
    }
    EXPECT_TRUE(masters::decodePriceExceptions("", "7.txt").empty());
    // Without a place for the damage, a damaged file is an error naming it:
    // a number beyond its type, an entry cut short.
    auto e = testsupport::errorOf([] { masters::decodePriceExceptions("1\r\nA\r\nD\r\n1E39\r\n0\r\n0\r\nS\r\n", "7.txt"); });
    EXPECT_EQ(e.kind(), core::ErrorKind::BadRecord);
    EXPECT_EQ(e.message(), "7.txt: entry 1, value 4 is out of range");
    e = testsupport::errorOf([&] { masters::decodePriceExceptions(masked + "9\r\n", "7.txt"); });
    EXPECT_EQ(e.message(), "7.txt: entry 2 ends before its 7 values");
}

TEST(PriceExceptionForms, TheFirstEntryOfAnItemWins) {
    std::vector<CustomerPriceException> es = {entry("2", "b2", "", "", "1", "", ""), entry("2", "B2", "", "", "2", "", ""),
                                              entry("5", "B2             X", "", "", "3", "", "")};
    auto byRecord = masters::firstExceptionByRecord(es);
    EXPECT_EQ(byRecord.at(2), 0u);
    EXPECT_EQ(byRecord.at(5), 2u);
    auto byNumber = masters::firstExceptionByItemNumber(es);
    // Item numbers compare over 15 characters with their letter case.
    EXPECT_EQ(byNumber.at(masters::exceptionItemKey("B2")), 1u);
    EXPECT_EQ(byNumber.at(masters::exceptionItemKey("b2")), 0u);
    EXPECT_EQ(byNumber.size(), 2u);
}

TEST_F(PriceExceptions, AMissingFileIsEmptyAndAWriteCreatesItsFolder) {
    auto f = masters::readPriceExceptions(*session, 12);
    EXPECT_EQ(f.length, 0u);
    EXPECT_TRUE(f.entries.empty());
    masters::writePriceExceptions(*session, 12, "x");
    EXPECT_EQ(bytes(12), "x");
    // Customer numbers use all their digits; the World edition has its own folder.
    EXPECT_EQ(masters::priceExceptionPath(*session, 12345).filename(), "12345.txt");
    core::Session world(root, core::Edition::World);
    EXPECT_EQ(masters::priceExceptionPath(world, 3).parent_path().filename(), "custwksI01");
}

TEST(ExceptionRows, ShownSkuAndLevelPrice) {
    struct {
        const char *entry, *item, *shown;
    } skus[] = {{"", "S3", "S3"}, {"   X", "S3", "S3"}, {"  X", "S3", "  X"}, {"X-3", "S3", "X-3"}, {"", "", ""}, {"  Y", "", "  Y"}};
    for (const auto& c : skus)
        EXPECT_EQ(masters::shownExceptionSku(c.entry, c.item), core::padCut(c.shown, 15)) << c.entry << "/" << c.item;
    core::ItemRecord r = item("A", "A", 2);
    EXPECT_EQ(masters::exceptionLevelPrice(r, "3"), 4.0f);
    EXPECT_EQ(masters::exceptionLevelPrice(r, "1"), 2.0f);
    for (const char* level : {" ", "0", "A", ""}) EXPECT_EQ(masters::exceptionLevelPrice(r, level), 2.0f) << level;
}

TEST_F(PriceExceptions, RowsClickedOnAnEmptyFileAreWrittenAtTheNextSaves) {
    addItems({item("A1", "ANVIL", 1), item("B2", "BOLT", 2), item("C3", "CHISEL", 3, "S3"), item("D4", "DRILL", 4),
              item("E5", "EPOXY", 5)});
    masters::writePriceExceptions(*session, 1, "");
    masters::ExceptionSheet sheet;
    sheet.customer = 1;
    sheet.priceLevel = "1";
    auto lines = masters::buildExceptionRows(*session, sheet);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "0003  C3               CHISEL                          00003.00     00000.00     00000.00   S3             ");
    auto click = [&](int r) {
        auto& row = sheet.rows[static_cast<std::size_t>(r - 1)];
        auto boxes = masters::exceptionBoxes(row);
        masters::takeExceptionBoxes(row, boxes);
        return boxes;
    };
    click(3);
    auto boxes = click(5);
    boxes.NewPrice = "4.75";
    // Nothing is picked: nothing is written.
    EXPECT_FALSE(masters::saveExceptionRow(*session, sheet, 0, boxes));
    EXPECT_EQ(bytes(1), "");
    // The first save writes the boxes alone; row 3 stays marked through the rebuild.
    ASSERT_TRUE(masters::saveExceptionRow(*session, sheet, 5, boxes));
    EXPECT_EQ(bytes(1), "5\r\nE5             \r\nEPOXY                         \r\n5.00\r\n4.75\r\n.00\r\n               \r\n");
    masters::buildExceptionRows(*session, sheet);
    boxes = click(1);
    ASSERT_TRUE(masters::saveExceptionRow(*session, sheet, 1, boxes));
    EXPECT_EQ(bytes(1),
              " 1 \r\nA1             \r\nANVIL                         \r\n0001.00\r\n0000.00\r\n0000.00\r\n               \r\n"
              " 3 \r\nC3             \r\nCHISEL                        \r\n0003.00\r\n0000.00\r\n0000.00\r\nS3             \r\n"
              " 5 \r\nE5\r\nEPOXY\r\n0005.00\r\n0004.75\r\n0000.00\r\n               \r\n");
}

TEST_F(PriceExceptions, ASaveKeepsEveryEntryOfTheFileOnceWhateverTheItemCount) {
    std::vector<core::ItemRecord> items;
    for (int i = 1; i <= 1200; ++i) items.push_back(item("N" + std::to_string(i), "ITEM", 1, i == 1100 ? "OWN" : ""));
    addItems(items);
    // Two entries for item 2 (the first wins), one for item 1100 with a
    // blank SKU (rewritten with the item's own), one for a record beyond
    // the file (dropped), in no order.
    std::string file = masters::encodePriceException(entry("1100", "N1100", "ITEM", "1", "9", "0", ""), ExceptionForm::Masked) +
                       masters::encodePriceException(entry("2", "N2", "ITEM", "1", "7", "0", "FIRST"), ExceptionForm::Masked) +
                       masters::encodePriceException(entry("2", "N2", "ITEM", "1", "8", "0", "SECOND"), ExceptionForm::Masked) +
                       masters::encodePriceException(entry("1300", "GONE", "", "1", "8", "0", ""), ExceptionForm::Masked);
    masters::writePriceExceptions(*session, 4, file);
    masters::ExceptionSheet sheet;
    sheet.customer = 4;
    auto lines = masters::buildExceptionRows(*session, sheet);
    ASSERT_EQ(lines.size(), 1200u);
    EXPECT_EQ(lines[1].substr(68), "00007.00     00000.00   FIRST          ");
    EXPECT_EQ(lines[1099].substr(92), "OWN            ");
    auto boxes = masters::exceptionBoxes(sheet.rows[9]);
    masters::takeExceptionBoxes(sheet.rows[9], boxes);
    ASSERT_TRUE(masters::saveExceptionRow(*session, sheet, 10, boxes));
    auto back = masters::readPriceExceptions(*session, 4).entries;
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].ItemRecordNumber, "2");
    EXPECT_EQ(back[0].SKU, "FIRST");
    EXPECT_EQ(back[1].ItemRecordNumber, "10");
    EXPECT_EQ(back[2].ItemRecordNumber, "1100");
    EXPECT_EQ(back[2].newPrice(), 9.0f);
    EXPECT_EQ(back[2].SKU, "OWN");
}

} // namespace
