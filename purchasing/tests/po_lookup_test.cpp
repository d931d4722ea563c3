// The look-ups of a purchase order: the vendors of an alpha code and the
// vendor clicked, a line's item priced at the vendor's cost (a table of
// exception files), the cost exception codec, the extension table and the
// balance of the totals keys.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/numbers.h"
#include "purchasing/cost_exceptions.h"
#include "purchasing/po_lookup.h"
#include "purchasing/po_totals.h"
#include "purchasing/tests/po_fixture.h"

namespace {

using namespace purchasing;
using po_test::PoTest;
using testsupport::errorOf;
namespace fs = std::filesystem;

class PoLookup : public PoTest {
protected:
    void SetUp() override {
        PoTest::SetUp();
        layDownFolder();
    }
};

// A row is 81 characters: name and address in 28 columns each, city in 25. A deleted slot is found
// under O because its name reads OPEN. A vendor file that is not there gives an empty list and no
// error.
TEST_F(PoLookup, AlphaRowsListTheLettersVendorsDeletedOnesUnderO) {
    const std::vector<std::string> k = vendorAlphaRows(s(), 'K');
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0], "KESTREL MILLS               9 RIVER ST                  DOVER DE 19901           ");
    EXPECT_EQ(k[1].substr(0, 28), "KITE SUPPLY                 ");
    EXPECT_EQ(vendorAlphaRows(s(), 'O').at(0), "OPEN" + std::string(77, ' '));
    EXPECT_TRUE(vendorAlphaRows(s(), 'Z').empty());
    fs::remove(root / "VENDOR.dat");
    EXPECT_TRUE(vendorAlphaRows(s(), 'K').empty());
}

// The row's text is matched against the records in turn. Number 0 alone says that nothing matched;
// lastRead is filled either way, so a caller that looks at lastRead without the number would show
// KITE SUPPLY for a row that names nobody.
TEST_F(PoLookup, AVendorClickEndsOnTheMatchOrTheLastRecord) {
    VendorPick pick = pickVendor(s(), "KESTREL MILLS               9 RIVER ST");
    EXPECT_EQ(pick.number, 2);
    ASSERT_TRUE(pick.lastRead);
    EXPECT_EQ(pick.lastRead->Notes.trimmed(), "RUSH ORDERS OK");
    // A stale row: no vendor, the last record read.
    pick = pickVendor(s(), "GONE CO");
    EXPECT_EQ(pick.number, 0);
    ASSERT_TRUE(pick.lastRead);
    EXPECT_EQ(pick.lastRead->Name.trimmed(), "KITE SUPPLY");
}

// The item's own cost is the starting point and the vendor's exception file may replace it. The
// first entry for the item decides and a new cost of 0 leaves the item's cost: with entries of 0
// and then 5, GS15 stays at 7.00 and the 5 is not reached. A negative new cost is not 0, so it is
// taken.
TEST_F(PoLookup, ALineIsPricedAtTheVendorsCost) {
    // The first four values of an entry; each case appends the fifth, the new cost, so 6.4 and 0
    // differ in nothing else.
    const std::string gs15 = " 2 \r\nGASKET SET\r\nGS15\r\n7.00\r\n";
    const struct {
        const char* what;
        const char* vendor;
        std::string file;  // vendwks/2.txt; "-" removes it
        const char* item;
        // Compared as the two-decimal text of the box. An empty text means that the item is not
        // found and no cost is looked at.
        const char* cost;
    } cases[] = {
        {"KESTREL's exception", "KESTREL MILLS", gs15 + "6.4\r\n", "GS15", "6.40"},
        {"KITE: an empty file", "KITE SUPPLY", "", "GS15", "7.00"},
        {"a new cost of 0", "KESTREL MILLS", gs15 + "0\r\n", "GS15", "7.00"},
        {"a negative new cost", "KESTREL MILLS", gs15 + "-1.5\r\n", "GS15", "-1.50"},
        {"two entries: the first counts", "KESTREL MILLS", gs15 + "6.4\r\n" + gs15 + "5\r\n", "GS15", "6.40"},
        {"the first entry's 0 counts", "KESTREL MILLS", gs15 + "0\r\n" + gs15 + "5\r\n", "GS15", "7.00"},
        {"rounded for the box", "KESTREL MILLS", gs15 + "9.999\r\n", "GS15", "10.00"},
        {"another item's entry", "KESTREL MILLS", gs15 + "6.4\r\n", "BR200", "3.20"},
        {"a missing file", "KESTREL MILLS", "-", "GS15", "7.00"},
        {"typed in capitals only", "KESTREL MILLS", gs15 + "6.4\r\n", "gs15", ""},
    };
    // Each case writes or removes the file itself, so the order of the cases does not matter. For
    // KITE SUPPLY the file that counts is 4.txt, which the folder already holds empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file == "-") fs::remove(root / "vendwks/2.txt");
        else put("vendwks/2.txt", c.file);
        const PurchasePricing p = pricePurchaseLine(s(), c.item, c.vendor);
        if (*c.cost == 0) {
            EXPECT_EQ(p.outcome, PurchasePricing::Outcome::NoItem);
            continue;
        }
        ASSERT_EQ(p.outcome, PurchasePricing::Outcome::Priced);
        EXPECT_EQ(core::formatNumber(p.cost, ".00"), c.cost);
    }
    // The vendwks folder missing altogether: the item's own cost.
    fs::remove_all(root / "vendwks");
    // An exception file that cannot be there is treated like one without entries, so the line is
    // still priced.
    EXPECT_EQ(pricePurchaseLine(s(), "GS15", "KESTREL MILLS").cost, 7.0f);
}

// Item numbers are compared from the first character, so a leading blank makes another number.
// Trailing blanks are padding and do not count. The vendor's name is cut to its field of 25
// characters before it is compared, but a shorter beginning of a name is no match.
TEST_F(PoLookup, TheItemAndTheVendorAreFoundByTheirWholeKeys) {
    PurchasePricing p = pricePurchaseLine(s(), "BR200", "KESTREL MILLS");
    ASSERT_EQ(p.outcome, PurchasePricing::Outcome::Priced);
    EXPECT_EQ(p.itemRecord, 1);
    EXPECT_EQ(p.vendor, 2);
    // The quantity comes back in its full field of six characters, sign blank and padding
    // included.
    EXPECT_EQ(p.item.OnHand.str(), " 40   ");
    EXPECT_EQ(pricePurchaseLine(s(), " BR200", "KESTREL MILLS").outcome, PurchasePricing::Outcome::NoItem);
    EXPECT_EQ(pricePurchaseLine(s(), "ZZ1", "KESTREL MILLS").outcome, PurchasePricing::Outcome::NoItem);
    // A name that no vendor carries: no file can be named, the line is refused.
    EXPECT_EQ(pricePurchaseLine(s(), "BR200", "KESTREL MILL").outcome, PurchasePricing::Outcome::NoVendor);
    // Only the first 25 characters of the name count.
    EXPECT_EQ(pricePurchaseLine(s(), "BR200", "KESTREL MILLS            AND MORE").vendor, 2);
    // Free slots are not skipped: a blank number finds a slot deleted on
    // the item screen, "OPEN" the deleted vendor.
    putRecords<core::ItemRecord>(s().fileName("Item.dat"), {masters::itemScreenOpenSlot(), po_test::item("X", "X", "abc", "")});
    // Record 1 is now a free slot whose number is blank, so three blanks match it, and the name
    // OPEN matches vendor record 3. Callers that must not use a free slot have to test for it
    // themselves.
    p = pricePurchaseLine(s(), "   ", "OPEN");
    EXPECT_EQ(p.itemRecord, 1);
    EXPECT_EQ(p.vendor, 3);
    // A cost that begins with no number is 0.
    EXPECT_EQ(pricePurchaseLine(s(), "X", "KESTREL MILLS").cost, 0.0f);
}

// The file is decoded whole before an entry is chosen. The first entry here is complete and would
// answer for GS15, yet the second, with two of its five values, still stops the pricing. Going on
// would price from a file whose contents are in doubt.
TEST_F(PoLookup, ADamagedExceptionFileIsNamed) {
    put("vendwks/2.txt", " 2 \r\nGASKET SET\r\nGS15\r\n7.00\r\n6.4\r\n 1 \r\nBRASS HINGE\r\n");
    core::RuntimeError e = errorOf([&] { pricePurchaseLine(s(), "GS15", "KESTREL MILLS"); });
    EXPECT_EQ(e.kind(), core::ErrorKind::BadRecord);
    EXPECT_EQ(e.message(), "vendwks/2.txt: entry 2 ends before its 5 values");
    // An item record number has a range of its own: 99999 is refused while the file is read, with
    // the entry named, and is not cut down to another record's number.
    put("vendwks/2.txt", " 99999 \r\nGASKET SET\r\nGS15\r\n7.00\r\n6.4\r\n");
    e = errorOf([&] { readCostExceptions(s(), 2); });
    EXPECT_EQ(e.message(), "vendwks/2.txt: entry 1: number out of range");
    fs::remove(root / "vendwks/2.txt");
    // A folder in the file's place exists but cannot be opened as a file. That is an error, unlike
    // an absent file, which merely means that the vendor has no exceptions.
    fs::create_directory(root / "vendwks/2.txt");
    EXPECT_EQ(errorOf([&] { pricePurchaseLine(s(), "GS15", "KESTREL MILLS"); }).message(), "vendwks/2.txt: cannot be read");
}

// The two forms differ in the first value alone: "7" as typed, " 7 " with the sign blank and
// trailing blank of a written number. The description holds a comma, so it is put in quotes;
// without them a reader would take it for two values.
TEST_F(PoLookup, CostExceptionsWriteInTheirTwoFormsAndReadBack) {
    VendorCostException e{"7", "GASKET, LARGE                 ", "GS15           ", "12.50", "6.4"};
    EXPECT_EQ(encodeCostException(e, CostExceptionForm::AsTyped),
              "7\r\n\"GASKET, LARGE                 \"\r\nGS15           \r\n12.50\r\n6.4\r\n");
    EXPECT_EQ(encodeCostException(e, CostExceptionForm::Listed),
              " 7 \r\n\"GASKET, LARGE                 \"\r\nGS15           \r\n12.50\r\n6.4\r\n");
    // The bytes are handed to a write step and the file is read back after the commit. Number
    // 12345 belongs to no vendor record, which shows that the file is named from the number
    // without a look at the vendor file.
    core::WriteStep step(root, "Test");
    writeCostExceptions(step, s(), 12345, encodeCostException(e, CostExceptionForm::Listed));
    step.commit();
    const CostExceptionFile f = readCostExceptions(s(), 12345);
    ASSERT_EQ(f.entries.size(), 1u);
    // The quotes are gone but the padding is kept, so a read and a second write give the same
    // bytes.
    EXPECT_EQ(f.entries[0].Description, "GASKET, LARGE                 ");
    EXPECT_EQ(f.entries[0].itemRecord(), 7);
    EXPECT_EQ(f.entries[0].cost(), 12.5f);
    EXPECT_EQ(f.entries[0].newCost(), 6.4f);
    // The stored number is padded to 15 characters; the shorter key still matches, but its
    // capitals count.
    EXPECT_TRUE(firstCostException(f.entries, "GS15"));
    EXPECT_FALSE(firstCostException(f.entries, "gs15"));
}

// Exact halves go up: 0.5 x .35 is .175 and shows .18, 0.5 x .25 is .125 and shows .13. The
// quantity is tested for zero first, and a text that begins with no number, such as "abc", counts
// as zero. "3x" begins with one but is not one, so it is refused, as are an empty cost and one
// with a comma.
TEST(PoExtension, TheTwoNumbersMultipliedToFifteenDigits) {
    using O = invoicing::LineFigures::Outcome;
    const struct {
        const char* quantity;
        const char* cost;
        O outcome;
        const char* extension;
    } cases[] = {
        {"12", "6.40", O::Extended, "76.80"},
        {"2.5", "3.20", O::Extended, "8.00"},
        {"-4", "11.75", O::Extended, "-47.00"},
        {"0.5", ".35", O::Extended, ".18"},
        {"0.5", ".25", O::Extended, ".13"},
        {"1", ".50", O::Extended, ".50"},
        {"1250000", "3.20", O::Extended, "4000000.00"},
        {"100   ", ".35", O::Extended, "35.00"},
        {" 24 ", "3.20", O::Extended, "76.80"},
        {"0", "3.20", O::ZeroQuantity, ""},
        {"", "3.20", O::ZeroQuantity, ""},
        {"abc", "3.20", O::ZeroQuantity, ""},
        {"3x", "3.20", O::Refused, ""},
        {"3", "", O::Refused, ""},
        {"3", "1,000", O::Refused, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.cost);
        const invoicing::LineFigures f = extendPurchaseLine(c.quantity, c.cost);
        EXPECT_EQ(f.outcome, c.outcome);
        EXPECT_EQ(f.extension, c.extension);
        // The result type is shared with invoicing; a purchase line leaves its stock check and
        // weight unset.
        EXPECT_FALSE(f.beyondStock);
        EXPECT_EQ(f.weight, 0.0f);
    }
}

// Balance = sub total + shipping - discount amount - percent of the sub total - deposit, here 200
// + 10 - 5 - 20 - 50 = 135. discounttotal holds the percent part alone, so the 5 does not show in
// it.
TEST(PoTotals, EveryKeyWorksTheBalanceOutFromTheBoxes) {
    // The keys walked in order from a sub total of 200: 210, 205, 185, 135.
    PoTotalsBoxes b{"200.00", "", "", "", ""};
    const struct {
        std::string PoTotalsBoxes::*box;
        const char* typed;
        const char* balance;
        float discount;
    } walk[] = {{&PoTotalsBoxes::Shipping, "10", "210.00", 0},
                {&PoTotalsBoxes::DiscountAmount, "5", "205.00", 0},
                {&PoTotalsBoxes::DiscountPercent, "10", "185.00", 20},
                {&PoTotalsBoxes::Deposit, "50", "135.00", 20}};
    // The boxes keep what earlier turns typed, so each expected balance builds on the one before
    // it.
    for (const auto& w : walk) {
        b.*w.box = w.typed;
        const PoTotals t = purchaseOrderTotals(b);
        EXPECT_EQ(t.balanceText, w.balance) << w.typed;
        EXPECT_EQ(t.discounttotal, w.discount);
        // A second Enter changes nothing.
        EXPECT_EQ(purchaseOrderTotals(b).balanceText, w.balance);
    }
    // Walked in another order the last balance is the same.
    EXPECT_EQ(purchaseOrderTotals({"200", "10", "5", "10", "50"}).balance, 135.0);
    // A zero balance, negative amounts, boxes that begin with no number.
    EXPECT_EQ(purchaseOrderTotals({"0", "", "", "", ""}).balanceText, ".00");
    // Signs are carried through: 100 - 10 + 5 = 95. A percent of -10 adds 10 below, and a deposit
    // above the total leaves a negative balance.
    EXPECT_EQ(purchaseOrderTotals({"100", "-10", "-5", "", ""}).balanceText, "95.00");
    EXPECT_EQ(purchaseOrderTotals({"100", "", "", "-10", ""}).balanceText, "110.00");
    EXPECT_EQ(purchaseOrderTotals({"100", "", "", "", "150"}).balanceText, "-50.00");
    // Blanks inside a number are skipped, so "1 00" is 100 and "1 0" is 10, while "x" counts as 0:
    // 100 - 10 = 90.
    EXPECT_EQ(purchaseOrderTotals({"1 00", "x", "", "", "1 0"}).balanceText, "90.00");
    // The percent is taken of the sub total as a Single.
    EXPECT_EQ(purchaseOrderTotals({"183.50", "15", "4.5", "10", ""}).balanceText, "175.65");
    EXPECT_EQ(purchaseOrderTotals({"183.50", "", "", "10", ""}).discounttotal, 18.35f);
}

} // namespace
