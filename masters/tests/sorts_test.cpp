// The customer sorts: which choice runs, the typed values and refusals, the
// selection tests, the screen lines and the printed reports.
#include <gtest/gtest.h>

#include "lists_fixture.h"
#include "masters/lists_sorts.h"

namespace {

using namespace liststest;
using masters::SortChoice;
using C = SortChoice;

TEST(SortChoices, ScreenAndPrinterLookInTheirOwnOrder) {
    struct Case {
        std::vector<C> chosen;
        C screen, printer;
    };
    const Case cases[] = {
        {{}, C::NoAlpha, C::AlphaSort},  // nothing chosen
        {{C::State, C::City}, C::State, C::State},
        {{C::City, C::NoAlpha}, C::City, C::NoAlpha},
        {{C::AlphaSort, C::BuyCode2}, C::BuyCode2, C::AlphaSort},
        {{C::ZipCode, C::BuyCode3}, C::ZipCode, C::BuyCode3},
        {{C::NoTaxId, C::BuyCode1}, C::BuyCode1, C::NoTaxId},
        {{C::City}, C::City, C::City},
    };
    for (const Case& c : cases) {
        auto chosen = [&](C x) { return std::find(c.chosen.begin(), c.chosen.end(), x) != c.chosen.end(); };
        EXPECT_EQ(masters::pickChoice(masters::screenPrecedence(), chosen), c.screen);
        EXPECT_EQ(masters::pickChoice(masters::printerPrecedence(), chosen), c.printer);
    }
}

TEST(SortChoices, TypedValuesLoseLeadingBlanksAndTakeTheFieldWidth) {
    struct Case {
        C choice;
        std::string typed, value;
        bool refused;
    };
    const Case cases[] = {
        {C::State, " tx", "tx", false},
        {C::State, "TEXAS", "TE", false},
        {C::State, "T", "T ", false},
        {C::State, "   ", "  ", true},
        {C::ZipCode, "12345", "12345     ", false},
        {C::ZipCode, "12345-67890", "12345-6789", false},
        {C::ZipCode, "", "          ", true},
        {C::City, "  SPRING", "SPRING" + std::string(19, ' '), false},
        {C::City, " ", std::string(25, ' '), true},
        {C::BuyCode1, "A", "A", false},
        {C::BuyCode2, " B", "B", false},
        {C::BuyCode3, "", " ", true},
    };
    for (const Case& c : cases) {
        masters::SortRequest r{c.choice, masters::prepareSortValue(c.choice, c.typed), c.typed};
        EXPECT_EQ(r.value, c.value) << c.typed;
        auto refusal = masters::sortRefusal(r);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.typed;
        if (refusal) {
            bool buy = masters::isBuyCode(c.choice);
            EXPECT_EQ(refusal->text, buy ? "No Buy Code Entered" : "No Entry in Input Field");
            EXPECT_EQ(refusal->title, buy ? "Buy Code Query" : "Input Field Query");
        }
    }
}

TEST(SortChoices, TestsCompareWholeFieldsExactly) {
    core::CustomerRecord c = customer({.name = "X", .city = "SPRINGFIELD", .state = "TX", .zip = "12345-6789",
                                       .taxId = "     77-12", .buy1 = "A", .buy2 = "b"});
    struct Case {
        C choice;
        std::string typed;
        bool match;
    };
    const Case cases[] = {
        {C::State, "TX", true},        {C::State, "tx", false},         {C::State, " tx", false},
        {C::ZipCode, "12345", false},  {C::ZipCode, "12345-6789", true}, {C::City, "SPRING", false},
        {C::City, "SPRINGFIELD", true}, {C::BuyCode1, "A", true},        {C::BuyCode1, "a", false},
        {C::BuyCode2, "b", true},      {C::BuyCode3, "A", false},       {C::NoTaxId, "", true},
    };
    for (const Case& k : cases) {
        masters::SortRequest r{k.choice, masters::prepareSortValue(k.choice, k.typed), k.typed};
        EXPECT_EQ(masters::sortMatches(r, c), k.match) << static_cast<int>(k.choice) << " " << k.typed;
    }
    c.StateTaxId = "    X";
    EXPECT_FALSE(masters::sortMatches({C::NoTaxId, "", ""}, c));
}

TEST(SortChoices, ScreenLinesHoldNumberLevelPhoneAndFax) {
    core::CustomerRecord c = customer({.name = "ACME", .phone = "555-123-4567", .fax = "555-765-4321", .level = "3"});
    std::string l7 = masters::sortScreenLine(c, 7);
    ASSERT_EQ(l7.size(), 130u);
    EXPECT_EQ(l7.substr(0, 74), "ACME" + std::string(23, ' ') + "0007      3       555-123-4567    555-765-4321 ");
    // A five-digit number moves everything after it one place right.
    EXPECT_EQ(masters::sortScreenLine(c, 12345).substr(27, 12), "12345      3");
    EXPECT_EQ(masters::buyCodeHeadingLine(C::BuyCode2, "Q"),
              plat::screenRow({std::string(21, ' '), "Buy Code Sort for Block 2 =Q"}));
    EXPECT_EQ(masters::buyCodeRuleLine(), plat::screenRow({std::string(76, '-')}));
}

class Sorts : public DataFolder {
protected:
    // Six records: customers, an OPEN slot, OPENSHAW, a blank alpha code,
    // a blank and a padded tax id.
    void SetUp() override {
        DataFolder::SetUp();
        addCustomers({customer({.name = "BAKER SUPPLY", .alpha = "B", .phone = "555-222-0002", .state = "TX",
                                .taxId = "75-0000001", .buy1 = "A"}),
                      masters::openCustomerSlot(),
                      customer({.name = "ACME TOOLS", .alpha = "A", .state = "TX", .taxId = "", .buy1 = "A"}),
                      customer({.name = "OPENSHAW FARMS", .alpha = "O", .state = "TX", .taxId = "", .buy1 = "A"}),
                      customer({.name = "NOCODE", .alpha = " ", .state = "OK", .taxId = "     9", .buy1 = "A"})});
    }
    std::vector<std::string> names(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(core::trimRight(l.substr(0, 25)));
        return out;
    }
    masters::SortRequest req(C c, const std::string& typed = "") {
        return {c, masters::prepareSortValue(c, typed), typed};
    }
};

TEST_F(Sorts, ScreenListingsSkipFreeSlotsExceptNoAlpha) {
    using V = std::vector<std::string>;
    EXPECT_EQ(names(masters::sortScreenLines(*session, req(C::NoAlpha))),
              (V{"BAKER SUPPLY", "OPEN", "ACME TOOLS", "OPENSHAW FARMS", "NOCODE"}));
    EXPECT_EQ(names(masters::sortScreenLines(*session, req(C::AlphaSort))), (V{"ACME TOOLS", "BAKER SUPPLY"}));
    EXPECT_EQ(session->AlphaPass, 27);
    EXPECT_EQ(names(masters::sortScreenLines(*session, req(C::State, "TX"))), (V{"BAKER SUPPLY", "ACME TOOLS"}));
    EXPECT_EQ(names(masters::sortScreenLines(*session, req(C::NoTaxId))), (V{"ACME TOOLS", "NOCODE"}));
    auto buy = masters::sortScreenLines(*session, req(C::BuyCode1, "A"));
    EXPECT_EQ(buy.at(0), masters::buyCodeHeadingLine(C::BuyCode1, "A"));
    buy.erase(buy.begin());
    EXPECT_EQ(names(buy), (V{"BAKER SUPPLY", std::string(25, '-'), "ACME TOOLS", std::string(25, '-'), "NOCODE",
                             std::string(25, '-')}));
    EXPECT_EQ(session->CurrentRecordNumber, 6);
    EXPECT_TRUE(session->slots.isOpen(1));
}

TEST_F(Sorts, ACutShortLastRecordIsListedAsARecord) {
    // 300 bytes past the last whole record: customer 6, cut short, its
    // missing bytes read as zeros.
    std::string bytes = core::readFile(root / "Customer.dat");
    core::writeFileAtomic(root / "Customer.dat", bytes + std::string(300, 'Z'));
    const auto lines = masters::sortScreenLines(*session, req(C::NoAlpha));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines.back().find(std::string(25, 'Z')), std::string::npos) << lines.back();
    EXPECT_EQ(session->CurrentRecordNumber, 7);
}

TEST_F(Sorts, PrintedReportsTitlesAndRows) {
    struct Case {
        C choice;
        std::string typed;
        int blankLines;
        std::string title;
        std::vector<int> numbers;
    };
    const std::string date = "12-17-2026";
    const Case cases[] = {
        {C::NoAlpha, "", 2, std::string(20, ' ') + "PRINT-OUT OF CUSTOMERS AS OF " + date, {1, 3, 5}},
        {C::AlphaSort, "", 2, std::string(20, ' ') + "PRINT-OUT OF CUSTOMERS AS OF " + date, {3, 1}},
        {C::NoTaxId, "", 2, std::string(9, ' ') + "PRINT-OUT OF CUSTOMERS WITHOUT TAX ID'S AS OF " + date, {3, 5}},
        {C::BuyCode1, " A", 0, std::string(21, ' ') + "Buy Code Sort for Block 1 = A", {1, 3, 5}},
        {C::ZipCode, "12345", 0,
         std::string(20, ' ') + "PRINT-OUT OF CUSTOMERS WITH ZIPCODE  12345     AS OF " + date, {}},
        {C::State, "ok", 0, std::string(20, ' ') + "PRINT-OUT OF CUSTOMERS FOR STATE  ok   AS OF " + date, {}},
        {C::State, "OKLAHOMA", 0, std::string(20, ' ') + "PRINT-OUT OF CUSTOMERS FOR STATE  OK   AS OF " + date, {5}},
        {C::City, "TULSA", 0,
         std::string(5, ' ') + "PRINT-OUT OF CUSTOMERS FOR CITY  TULSA" + std::string(20, ' ') + "   AS OF " + date, {}},
    };
    for (const Case& c : cases) {
        jobs.clear();
        masters::printSortReport(*session, printer, req(c.choice, c.typed));
        ASSERT_EQ(jobs.size(), 1u);
        auto l = lines(jobs[0]);
        std::size_t b = static_cast<std::size_t>(c.blankLines);
        ASSERT_EQ(l.size(), b + 4 + 2 * c.numbers.size()) << c.title;
        for (std::size_t i = 0; i < b; ++i) EXPECT_EQ(l[i], "");
        EXPECT_EQ(l[b], c.title);
        EXPECT_EQ(l[b + 1], "");
        EXPECT_EQ(l[b + 2], "CUST # |         CUSTOMER                   |LEV.|  PHONE #     |   FAX #");
        EXPECT_EQ(l[b + 3], std::string(96, '-'));
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            std::string n = std::to_string(c.numbers[i]);
            EXPECT_EQ(l[b + 4 + 2 * i].substr(0, 8), " " + n + std::string(6 - n.size(), ' ') + "|") << c.title;
            EXPECT_EQ(l[b + 5 + 2 * i], std::string(96, '-'));
        }
        EXPECT_FALSE(session->slots.isOpen(1));
    }
}

TEST_F(Sorts, PrintedRowLayout) {
    addCustomers({customer({.name = "ZED", .alpha = "Z", .phone = "555-123-4567", .fax = "555-765-4321", .level = "9"})});
    masters::printSortReport(*session, printer, req(C::NoAlpha));
    auto l = lines(jobs.at(0));
    EXPECT_EQ(l.at(l.size() - 2), " 6     |ZED" + std::string(33, ' ') + "|9   |555-123-4567  |555-765-4321");
}

} // namespace
