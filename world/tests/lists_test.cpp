// The World lists, sorts and price exceptions: the sorts' address choices on
// the World record, and every screen of them reading "CustomerI01.dat"
// alone in the World program.
#include <gtest/gtest.h>

#include "core/recordcodec.h"
#include "invoicing/invoice_files.h"
#include "masters/lists_sorts.h"
#include "world/list_tables.h"
#include "world/tests/world_fixture.h"

namespace {

using world_test::WorldTest;
using C = masters::SortChoice;

core::WorldCustomerRecord harbour() {
    core::WorldCustomerRecord c{};
    c.Name = "HARBOUR LINE TRADING";
    c.Address1 = "14 QUAY STREET";
    c.Address2 = "UNIT 3";
    c.Address3 = "CORK";
    c.TaxId = "     98765";
    c.BuyCode2 = "4";
    return c;
}

TEST(WorldSorts, AddressChoicesCompareTheFirstThreeLinesOverTwentyFiveCharacters) {
    const auto& e = world::worldSortSettings();
    EXPECT_EQ(masters::prepareSortValue(C::ZipCode, "  14 QUAY STREET", e), "14 QUAY STREET           ");
    EXPECT_EQ(masters::prepareSortValue(C::State, std::string(30, 'x'), e), std::string(25, 'x'));
    struct Case {
        C choice;
        const char* typed;
        bool match;
    } cases[] = {
        {C::ZipCode, "14 QUAY STREET", true}, {C::ZipCode, "14 quay street", false},
        {C::ZipCode, "14 QUAY", false},       {C::State, "  UNIT 3", true},
        {C::State, "UNIT 3A", false},         {C::City, "CORK", true},
        {C::City, "CO CORK", false},          {C::BuyCode2, "4", true},
        {C::BuyCode1, "4", false},
    };
    const core::WorldCustomerRecord c = harbour();
    for (const Case& k : cases) {
        masters::SortRequest r{k.choice, masters::prepareSortValue(k.choice, k.typed, e), k.typed, &e};
        EXPECT_EQ(masters::sortMatches(r, c), k.match) << static_cast<int>(k.choice) << " " << k.typed;
    }
    // A stored line that begins with a blank never matches.
    core::WorldCustomerRecord blankFirst = c;
    blankFirst.Address3 = " CORK";
    masters::SortRequest cork{C::City, masters::prepareSortValue(C::City, " CORK", e), " CORK", &e};
    EXPECT_FALSE(masters::sortMatches(cork, blankFirst));
    // Five blanks first: no tax id; four: one.
    EXPECT_TRUE(masters::sortMatches({C::NoTaxId, "", "", &e}, c));
    core::WorldCustomerRecord withId = c;
    withId.TaxId = "    GB44321";
    EXPECT_FALSE(masters::sortMatches({C::NoTaxId, "", "", &e}, withId));
    // The printed titles.
    masters::SortRequest a2{C::State, masters::prepareSortValue(C::State, "UNIT 3", e), "UNIT 3", &e};
    EXPECT_EQ(masters::sortHeading(a2, "11-05-2026").title,
              std::string(20, ' ') + "PRINT-OUT OF CUSTOMERS FOR ADDRESS2  UNIT 3" + std::string(19, ' ') +
                  "   AS OF 11-05-2026");
    masters::SortRequest a3{C::City, masters::prepareSortValue(C::City, "CORK", e), "CORK", &e};
    EXPECT_EQ(masters::sortHeading(a3, "11-05-2026").title.substr(0, 46),
              "     PRINT-OUT OF CUSTOMERS FOR ADDRESS3  CORK");
    // The USA settings stand as they were.
    EXPECT_EQ(masters::prepareSortValue(C::ZipCode, "12345678901"), "1234567890");
    EXPECT_EQ(masters::prepareSortValue(C::State, "TXX"), "TX");
}

class WorldListScreens : public WorldTest {};

// With a folder standing where "Customer.dat" would be (so that any reading
// of it fails), every customer list, sort, exception and price-list screen
// of the World program lists and prints the World customers, with no
// message.
TEST_F(WorldListScreens, NoneOpensTheUsaCustomerFile) {
    core::WorldCustomerRecord c = harbour();
    c.AlphaCode = "H";
    c.PriceLevel = "1";
    put("CustomerI01.dat", core::encodeRecord(c));
    put("actsrecI01/1.mon", "");  // every customer has its open-item file
    world_test::fs::create_directories(root / "Customer.dat");
    std::string letters;
    for (char l = 'A'; l <= 'Z'; ++l) letters += std::string(1, l) + "\r\n";
    put("SortAlphaDat.Dat", letters);
    start();
    newLog("message");

    plat::Form& lists = show("Form85");
    for (const char* b : {"ScreenNoAlphaSort", "ScreenAlphaSort", "PrintNoAlphaSort", "PrintAlphaSort"})
        program->click(lists.get(b));
    EXPECT_EQ(newLog("message"), std::vector<std::string>{});
    ASSERT_EQ(lists.get("List1").rows.size(), 1u);
    EXPECT_EQ(lists.get("List1").rows[0].substr(0, 20), "HARBOUR LINE TRADING");

    plat::Form& sorts = show("Form15");
    program->chooseMenu(sorts, {"&Screen"});
    program->chooseMenu(sorts, {"&Printer"});
    ASSERT_EQ(sorts.get("List1").rows.size(), 1u);

    plat::Form& exceptions = show("Form6");
    program->typeText(exceptions.get("Text15"), "h");
    ASSERT_EQ(exceptions.get("List1").rows.size(), 1u);
    program->selectRow(exceptions.get("List1"), 0);
    EXPECT_EQ(exceptions.get("Text2").text, "14 QUAY STREET           ");
    EXPECT_EQ(exceptions.get("List2").rows.size(), 0u);

    plat::Form& report = show("Form72");
    EXPECT_EQ(report.get("List1").rows.size(), 1u);
    program->click(report.get("PrintAllCust"));

    plat::Form& prices = show("Form74");
    program->click(prices.get("CustNoRnd"));
    program->typeText(prices.get("Text5"), "1\r");
    EXPECT_EQ(prices.get("List1").rows.size(), 3u);

    plat::Form& balances = show("Form43");
    program->click(balances.get("cmdScreen"));
    program->click(balances.get("cmdPrint"));
    plat::Form& ledger = show("Form5");
    program->typeText(ledger.get("Text1"), "10\r2026");
    program->click(ledger.get("AllCustomers"));
    plat::Form& statements = show("Form45");
    EXPECT_EQ(statements.get("List1").rows.size(), 1u);

    plat::Form& pick = show("Form20");
    program->typeText(pick.get("Text25"), "h");
    ASSERT_EQ(pick.get("List1").rows.size(), 1u);
    program->selectRow(pick.get("List1"), 0);
    EXPECT_EQ(program->form("Form46").get("Text1").text, "HARBOUR LINE TRADING     ");

    EXPECT_EQ(newLog("message"), std::vector<std::string>{});
    EXPECT_FALSE(newLog("print").empty());
}

// The open items' load takes value 4 of the header into the World shared
// customer's third address line and value 6 into the invoice number.
TEST_F(WorldListScreens, OpenItemsLoadTakesTheHeaderIntoTheWorldCustomer) {
    start();
    invoicing::InvoiceCustomerHeader h{"NOBODY", "LINE 1", "LINE 2", "LINE 3", "N", "2040", "1", "", "", "1", "", "", ""};
    put("inptcust.dat", invoicing::encodeCustomerHeader(h));
    show("Form46");
    EXPECT_EQ(session().WorldCurrentCustomer.Address3.str(), "LINE 3" + std::string(19, ' '));
    EXPECT_EQ(session().WorldCurrentCustomer.Address1.str(), "LINE 1" + std::string(19, ' '));
    EXPECT_EQ(session().InvoiceNumberText, "2040");
    EXPECT_EQ(session().CurrentCustomer.City.str(), std::string(25, ' '));
}

} // namespace
