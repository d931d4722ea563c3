// The items list and the low-stock test: the lines, the stock value, the
// category passes, and the edit row's numbers in their plain form.
#include <gtest/gtest.h>

#include "core/recordfile.h"
#include "core/tests/test_support.h"
#include "masters/item_lists.h"

namespace fs = std::filesystem;

namespace {

// The number also goes into the description, and fields not passed, such as the prices, start at
// zero because the record is value-initialised. Quantities and cost are text, so a test can pass
// blanks or words as well as numbers.
core::ItemRecord item(const std::string& number, const std::string& category, const std::string& cost,
                      const std::string& onHand, const std::string& reorder = "") {
    core::ItemRecord r{};
    r.ItemNumber = number;
    r.Description = "ITEM " + number;
    r.Category = category;
    r.Cost = cost;
    r.OnHand = onHand;
    r.Reorder = reorder;
    return r;
}

class ItemLists : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<core::Session>(root, core::Edition::Usa); }
    void addItems(const std::vector<core::ItemRecord>& rs) {
        core::RecordFile f(root / "Item.dat", core::ItemRecord::length);
        for (const auto& r : rs) f.append(r);
    }
    testsupport::TempFolder folder{"item-lists"};  // goes last, after the session
    // Taken from folder, so it must be declared after it: members are built in the order they are
    // declared.
    const fs::path root = folder.path();
    std::unique_ptr<core::Session> session;
};

TEST_F(ItemLists, AnEmptyFileListsNothingWithATotalOfNothing) {
    auto l = masters::itemsListing(*session);
    EXPECT_TRUE(l.lines.empty());
    EXPECT_EQ(masters::itemsTotalText(l.total), ".00");
}

TEST_F(ItemLists, CategoryPassesTakeTheItemsWhoseCategoryReadsAsTheirNumber) {
    addItems({item("A", "2", "2.50", "4"), item("B", "1", "3", "10"), item("C", "A", "1", "1"), item("D", "0", "1", "1"),
              item("E", "3", "1", "1"), item("F", "1.", "0.5", "3"), item("G", "2", "", "7")});
    auto all = masters::itemsListing(*session);
    EXPECT_EQ(all.numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(masters::itemsTotalText(all.total), "44.50");
    // The second argument is the highest category, with one pass for each number from 1. Pass 1
    // takes B and F, since "1." reads as 1, and pass 2 takes A and G. "A" and "0" match no pass
    // and 3 lies beyond the last. The total covers just the listed items: 30 + 1.50 + 10 + 0 for
    // the blank cost = 41.50.
    auto byCategory = masters::itemsListing(*session, 2);
    EXPECT_EQ(byCategory.numbers, (std::vector<int>{2, 6, 1, 7}));
    EXPECT_EQ(masters::itemsTotalText(byCategory.total), "41.50");
    EXPECT_TRUE(masters::itemsListing(*session, 0).numbers.empty());
    // A cost that is no number shows as it stands.
    EXPECT_EQ(all.lines[6].substr(58, 11), std::string(11, ' '));
    EXPECT_EQ(all.lines[0].size(), 160u);
}

TEST(ItemListsEdit, NumbersAreSavedInTheirPlainFormOrRefused) {
    core::ItemRecord r = item("A", "1", "2.50", "4", "5");
    r.Price2 = 7;
    // The values stand in the order description, cost, price, stock, category, reorder. Text is
    // read up to the first character that is no number, so "  -3x" gives -3 and "abc" gives 0, and
    // is then padded to the field's width. Price2 is not on the edit row and must keep its 7.
    auto saved = masters::itemsListEdited(r, {"NEW", "00012.50", "00003.25", "  -3x", "3", "abc"});
    ASSERT_FALSE(saved.misfit);
    EXPECT_EQ(saved.record.Cost.str(), "12.5    ");
    EXPECT_EQ(saved.record.OnHand.str(), "-3    ");
    EXPECT_EQ(saved.record.Category.str(), "3 ");
    EXPECT_EQ(saved.record.Reorder.str(), "0     ");
    EXPECT_EQ(saved.record.Price1, 3.25f);
    EXPECT_EQ(saved.record.Price2, 7.0f);
    EXPECT_EQ(saved.record.Description.str().substr(0, 4), "NEW ");
    // Each case overfills one field by a single character: 9 in Cost's 8, 7 in Stock's 6, 3 in
    // Category's 2, and 7 in Reorder's 6, where the minus sign counts too.
    struct {
        masters::ItemsListEdit e;
        const char* caption;
    } misfits[] = {{{"", "123456789", "", "", "", ""}, "Cost"},
                   {{"", "", "", "1234567", "", ""}, "Stock"},
                   {{"", "", "", "", "100", ""}, "Category"},
                   {{"", "", "", "", "", "-123456"}, "Reorder"}};
    for (const auto& m : misfits) {
        auto out = masters::itemsListEdited(r, m.e);
        // Stops here when nothing was refused, because the next line reads through misfit.
        ASSERT_TRUE(out.misfit) << m.caption;
        EXPECT_EQ(out.misfit->caption, m.caption);
    }
}

TEST(LowStock, OnHandBelowReorder) {
    struct {
        const char *onHand, *reorder;
        // The comparison is strict, so equal amounts are not low. Blank and "abc" read as 0 and
        // "2x" as 2, which makes -1 against a blank reorder level low.
        bool low;
    } cases[] = {{"3", "5", true}, {"5", "5", false}, {"6", "5", false}, {"", "", false},
                 {"-1", "", true}, {"0", "0", false}, {"2x", "3", true}, {"abc", "1", true}};
    for (const auto& c : cases)
        EXPECT_EQ(masters::isLowStock(item("A", "1", "", c.onHand, c.reorder)), c.low) << c.onHand << "/" << c.reorder;
}

} // namespace
