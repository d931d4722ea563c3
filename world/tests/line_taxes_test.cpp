// The World invoice's line taxes: the arithmetic by tables, and the clearing
// of the tax state by order entry's Exit and Save.
#include <gtest/gtest.h>

#include "invoicing/invoice_totals.h"

#include "core/numbers.h"
#include "core/shared.h"
#include "platform/keys.h"
#include "world/line_taxes.h"
#include "world/tests/world_fixture.h"

namespace {

using world_test::WorldTest;

TEST(WorldLineTaxes, RateTextsAndEntries) {
    struct Case {
        float rate;
        const char* text;
        const char* entry;
    };
    const Case cases[] = {
        {0, "0", "0         "},       {7.5f, "7.5", "7.5       "},     {12.345f, "12.345", "12.34     "},
        {20, "20", "20        "},     {100, "100", "100       "},     {0.25f, "0.25", "0.25      "},
        {-3, "-3", "-3        "},     {123456.5f, "123456.5", "12345     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(world::rateText(c.rate), c.text);
        EXPECT_EQ(world::rateEntry(c.rate), c.entry);
    }
    // The choice taxes at what the entry shows.
    EXPECT_DOUBLE_EQ(world::entryRate("12.34     "), 12.34);
    EXPECT_DOUBLE_EQ(world::entryRate("0         "), 0);
    EXPECT_DOUBLE_EQ(world::entryRate("4.75"), 4.75);
    EXPECT_DOUBLE_EQ(world::entryRate(""), 0);
}

TEST(WorldLineTaxes, ARateChosenGivesTheNetTheTaxAsASingleAndTheTotal) {
    struct Case {
        double rate;
        const char *quantity, *price;
        double net;
        std::optional<float> tax;
        const char* extension;
    };
    const Case cases[] = {
        {10, "2", "50.00", 100, 10.0f, "110.00"},
        {0, "2", "50.00", 100, std::nullopt, "100.00"},
        {17.5, "3", "9.99", 29.97, core::toSingle(5.24475), "35.21"},
        {13.5, "6", "4.20", 25.2, core::toSingle(3.402), "28.60"},
        {23, "8", "12.80", 102.4, core::toSingle(23.552), "125.95"},
        {12.34, "100", "25.00", 2500, core::toSingle(308.5), "2808.50"},
        {9, "", "4.20", 0, 0.0f, ".00"},               // an empty box is 0
        {9, "2 boxes", "4.20x", 8.4, core::toSingle(0.756), "9.16"},  // the leading numbers
        {-10, "2", "50", 100, -10.0f, "90.00"},        // a negative rate lowers the total
        {0, "1", "1234567.891", 1234567.891, std::nullopt, "1234567.89"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.price + " at " + std::to_string(c.rate));
        const world::RateChoice r = world::chooseRate(c.rate, c.quantity, c.price);
        EXPECT_DOUBLE_EQ(r.net, c.net);
        EXPECT_EQ(r.tax, c.tax);
        EXPECT_EQ(r.extension, c.extension);
    }
}

TEST(WorldLineTaxes, TheTaxIsWhatTheExtensionHoldsOverTheNet) {
    struct Case {
        const char *extension, *quantity, *price;
        float tax;
    };
    const Case cases[] = {
        {"4.00", "3", "1.333", core::toSingle(4.0 - 3 * 1.333)},  // a rate-0 line's rounding: 0.001
        {"8.25", "3", "2.50", 0.75f},
        {"28.60", "6", "4.20", core::toSingle(28.6 - 25.2)},
        {"50.00", "2", "25.00", 0},  // a line whose rate was never chosen is a line at 0 %
        {"", "", "", 0},             // a deleted line
        {"30.00", "2", "12.50", 5},  // an extension edited by hand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(world::lineTax(c.extension, world::lineNet(c.quantity, c.price)), c.tax);
    }
    EXPECT_NEAR(world::lineTax("4.00", world::lineNet("3", "1.333")), 0.001f, 1e-6);
}

TEST(WorldLineTaxes, PageSumsAndTheInvoiceTax) {
    core::SharedVariables v;
    world::PageRows page1;
    page1.quantities = {"6", "8", "2", "", "", "", "", "", "", "", "", ""};
    page1.prices = {"4.20", "12.80", "25.00", "", "", "", "", "", "", "", "", ""};
    page1.extensions = {"28.60", "125.95", "50.00", "", "", "", "", "", "", "", "", ""};
    v.LineNetAmount[4] = 99;  // a deleted line's old net goes
    v.LineTax[4] = 9;
    const world::PageTaxes t = world::takeLineTaxes(v, 1, page1);
    EXPECT_DOUBLE_EQ(t.net, 177.6);
    EXPECT_EQ(core::formatNumber(t.tax, "#####.00"), "26.95");
    EXPECT_DOUBLE_EQ(v.LineNetAmount[2], 102.4);
    EXPECT_EQ(v.LineTax[2], core::toSingle(125.95 - 102.4));
    EXPECT_EQ(v.LineNetAmount[4], 0);
    EXPECT_EQ(v.LineTax[4], 0);
    EXPECT_DOUBLE_EQ(world::heldNets(v, 1), 177.6);

    // Page 2's lines from their line entries; the invoice's tax adds the
    // taxes of lines 1 to 12 and PageTaxTotal, nothing of lines 13 to 24.
    v.LineQuantity[13] = "10";
    v.LinePrice[13] = "4.20";
    v.LineExtension[13] = "45.78";
    const world::PageTaxes t2 = world::takeLineTaxes(v, 13, world::pageTwoLines(v));
    EXPECT_DOUBLE_EQ(t2.net, 42);
    EXPECT_EQ(core::formatNumber(t2.tax, "#####.00"), "3.78");
    v.PageTaxTotal = 1;
    EXPECT_EQ(core::formatNumber(world::invoiceLineTax(v), "#####.00"), "27.95");
}

// The override's Enter puts its tax in the tax box, in place of the line
// taxes, and the balance is worked out from the boxes as they stand.
TEST(WorldLineTaxes, AnOverrideTakesThePlaceOfTheTaxShown) {
    invoicing::InvoiceTotalsBoxes b{"100.00", "9.00", "", "", "", ""};
    const auto balance = [&] { return invoicing::invoiceTotals(b, invoicing::InvoiceDiscount::out()).balance; };
    EXPECT_DOUBLE_EQ(balance(), 109);
    b.SalesTax = "8.00";
    EXPECT_DOUBLE_EQ(balance(), 108);
    EXPECT_DOUBLE_EQ(balance(), 108);  // a repeated Enter changes nothing
    b.SalesTax = ".00";                // an empty override: no tax
    EXPECT_DOUBLE_EQ(balance(), 100);
}

// --- Order entry's Exit and Save clear the tax state ------------------------------

// Order entry of the World program on a new invoice for its one customer.
class WorldInvoice : public WorldTest {
protected:
    void SetUp() override {
        start();
        core::WorldCustomerRecord c{};
        c.Name = "HARBOUR LINE TRADING";
        c.Address1 = "14 QUAY STREET";
        c.Address3 = "CORK";
        c.PriceLevel = "2";
        c.Terms = "NET 30";
        put("CustomerI01.dat", core::encodeRecord(c));
        put("inptcust.dat", "HARBOUR LINE TRADING\r\n14 QUAY STREET\r\n\r\nCORK\r\nH\r\n\r\n2\r\n\r\nNET 30\r\n1\r\n\r\n\r\n\r\n");
        session().NewInvoiceFlag = "Y";
        session().CustomerKey = "HARBOUR LINE TRADING";
        show("Form8");
    }
};

TEST_F(WorldInvoice, CartonsCountAUnitWeightOf25InOnceAndMakeCartonsOfFifteenOtherwise) {
    core::ItemRecord box{};
    box.ItemNumber = "BOX";
    box.Description = "CARTON OF 25";
    box.Weight = "25";
    box.OnHand = "100";
    box.Price2 = 2;
    put("ItemI01.dat", core::encodeRecord(box));
    program->click(ctl("Form8", "EnterItems"));
    core::Session& s = session();
    s.LineCartons[1] = 2;
    program->typeText(ctl("Form22", "Text20"), "box\r");
    program->typeText(ctl("Form22", "Text11"), "3\r");
    EXPECT_EQ(s.LineCartons[1], 5);
    EXPECT_EQ(ctl("Form22", "List1").ListCount(), 5);
    // Entered again without a look-up: the unit weight was used up.
    retype("Form22", "Text11", "3\r");
    EXPECT_EQ(s.LineCartons[1], core::toSingle(3.0 / 15));
    // The quantity Enter leaves the line's net and tax to the rate choice.
    EXPECT_EQ(s.LineNetAmount[1], 0);
    EXPECT_EQ(s.LineTax[1], 0);
}

TEST_F(WorldInvoice, AQuantityOfMoreThanSixCharactersIsRefusedWithAMessage) {
    core::ItemRecord box{};
    box.ItemNumber = "BOX";
    box.Description = "CARTON OF 25";
    box.OnHand = "100";
    box.Price2 = 2;
    put("ItemI01.dat", core::encodeRecord(box));
    program->click(ctl("Form8", "EnterItems"));
    core::Session& s = session();
    program->typeText(ctl("Form22", "Text20"), "box\r");
    const struct {
        const char* typed;
        const char* stored;  // empty: refused
    } cases[] = {{"1500.75", ""}, {"1234567", ""}, {"1500.7", "1500.7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        s.LineQuantity[1].clear();
        ctl("Form22", "Text11").text = c.typed;
        program->pressKey(ctl("Form22", "Text11"), plat::key::Enter);
        EXPECT_EQ(s.LineQuantity[1], c.stored);
        if (*c.stored) continue;
        EXPECT_EQ(program->log().back().text,
                  "Quantity Query: The quantity " + std::string(c.typed) + " will not fit in 6 characters");
    }
}

class WorldOrderEntryClearing : public WorldInvoice {
protected:
    void SetUp() override {
        WorldInvoice::SetUp();
        core::Session& s = session();
        // An invoice with line taxes in progress.
        for (int L = 1; L <= 24; ++L) {
            s.LineNetAmount[L] = L;
            s.LineTax[L] = 0.5f;
            s.SavedLineProduct[L] = "B200";
            s.SavedLineExtension[L] = "9.00";
            s.LineSsp[L] = 3;
        }
        s.PageTaxTotal = 6;
        s.InvoiceLineTaxTotal = 12;
    }
    void expectCleared() {
        const core::Session& s = session();
        for (int L = 1; L <= 24; ++L) {
            EXPECT_EQ(s.LineNetAmount[L], 0) << L;
            EXPECT_EQ(s.LineTax[L], 0) << L;
            EXPECT_EQ(s.SavedLineProduct[L], "") << L;
            EXPECT_EQ(s.SavedLineExtension[L], "") << L;
            EXPECT_EQ(s.LineSsp[L], 0) << L;
        }
        EXPECT_EQ(s.PageTaxTotal, 0);
        EXPECT_EQ(s.InvoiceLineTaxTotal, 0);
    }
};

TEST_F(WorldOrderEntryClearing, ExitWithTheCustomerFound) {
    program->mouseDown(ctl("Form8", "ExitButton"));
    expectCleared();
    EXPECT_FALSE(program->isLoaded("Form8"));
    EXPECT_EQ(bytes("inptcust.dat").substr(0, 27), "HARBOUR LINE TRADING     \r\n");
}

TEST_F(WorldOrderEntryClearing, ExitStoppedEarlyByAnUnknownName) {
    const std::string header = bytes("inptcust.dat");
    retype("Form8", "Text14", "NOBODY");
    program->mouseDown(ctl("Form8", "ExitButton"));
    expectCleared();
    EXPECT_FALSE(program->isLoaded("Form8"));
    EXPECT_EQ(bytes("inptcust.dat"), header);
    EXPECT_EQ(session().NewInvoiceFlag, "Y");  // nothing else is cleared
}

TEST_F(WorldOrderEntryClearing, Save) {
    retype("Form8", "Text68", "10.00");
    program->mouseDown(ctl("Form8", "SaveInvoice"));
    EXPECT_EQ(newLog("message"), std::vector<std::string>{});
    expectCleared();
    EXPECT_TRUE(exists("invoicesI01/1.inv"));
    EXPECT_EQ(bytes("INVSEQENI01.DAT"), " 2 \r\n");
}

TEST_F(WorldOrderEntryClearing, ARefusedSaveKeepsTheInvoiceAndItsTaxes) {
    const auto before = testsupport::snapshot(root);
    program->mouseDown(ctl("Form8", "SaveInvoice"));  // no subtotal, no balance
    EXPECT_EQ(testsupport::snapshot(root), before);
    EXPECT_EQ(session().InvoiceLineTaxTotal, 12);
    EXPECT_EQ(session().LineTax[3], 0.5f);
}

} // namespace
