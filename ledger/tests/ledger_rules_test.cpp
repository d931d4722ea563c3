// The rules of the ledger screens that tables show best: the number ranges
// of the account types, the debit or credit box of the account display and
// the lines of the chart of accounts.
#include <gtest/gtest.h>

#include "ledger/form65_account_display.h"
#include "ledger/form67_chart_of_accounts.h"
#include "ledger/form78_ledger_accounts.h"

namespace {

// Value-initialised, so that no member a test leaves unset holds a stray value. The side and chart
// rules below are driven by number, description and type alone.
core::GlAccountRecord account(const std::string& number, const std::string& description, const std::string& type) {
    core::GlAccountRecord r{};
    r.AccountNumber = number;
    r.Description = description;
    r.AccountType = type;
    return r;
}

// Rows stand on both sides of a bound: 199 passes for A, 200 does not; 999 passes for X, 1000 does
// not. The type is matched whole and in its own case, so AB and a get no refusal at 900, where A
// would.
TEST(TypeRanges, BoundsAreIncludedAndOtherTypesPassUnchecked) {
    struct Case {
        const char* type;
        double number;
        const char* refusal;  // "" when the number is in range
    } cases[] = {
        {"A", 1, ""},
        {"A", 199, ""},
        {"A", 0, "Assets are in Account Range 1-199"},
        {"A", 200, "Assets are in Account Range 1-199"},
        {"L", 199, "Liabilities are in Account Range 200-299"},
        {"L", 299, ""},
        {"P", 300, ""},
        {"P", 400, "Equity or Capital is in Account Range 300-399"},
        {"I", 499, ""},
        {"I", 500, "Income is in Account Range 400-499"},
        {"X", 999, ""},
        {"X", 1000, "Expenses are in Account Range 500 PLUS"},
        {"B", 5000, ""},
        {"7", 0, ""},
        {"AB", 900, ""},
        {"a", 900, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.number));
        // An empty result means in range; it is turned into "" so that one comparison serves both
        // outcomes.
        auto r = ledger::rangeRefusal(c.type, c.number);
        EXPECT_EQ(r ? r->message : "", std::string(c.refusal));
    }
    EXPECT_STREQ(ledger::rangeRefusal("X", 1)->title, "Expenses number Query");
}

TEST(AccountDisplay, BalanceSideByTypeThenByNumber) {
    using ledger::BalanceSide;
    struct Case {
        const char* number;
        const char* type;
        BalanceSide side;
    } cases[] = {
        {"101", "A", BalanceSide::Debit},   {"510", "X", BalanceSide::Debit},   {"210", "L", BalanceSide::Credit},
        {"301", "P", BalanceSide::Credit},  {"401", "I", BalanceSide::Credit},  {"410", "I", BalanceSide::Debit},
        {"4205", "I", BalanceSide::Debit},  {"410", "L", BalanceSide::Credit},  {"420", "B", BalanceSide::Debit},
        {"402", "i", BalanceSide::None},    {"130", "", BalanceSide::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.type);
        EXPECT_EQ(ledger::balanceSide(account(c.number, "X", c.type)), c.side);
    }
}

TEST(ChartOfAccounts, GroupsListOnlyTheirOwnTypeInFileOrder) {
    auto groups = ledger::chartGroups({account("101", "CASH", "A"), account("11", "SAVINGS", "a"),
                                       account("5", "FEES", "X"), account("50", "POSTAGE", "X")});
    // A group is made even when it has no accounts, so LIABILITIES keeps its heading and index 4
    // is EXPENSES whatever the chart holds.
    ASSERT_EQ(groups.size(), 5u);
    const std::string indent(29, ' ');
    EXPECT_EQ(groups[1].heading, indent + "LIABILITIES");
    EXPECT_EQ(groups[1].underline, indent + "-----------");
    EXPECT_TRUE(groups[1].accounts.empty());
    // The number is padded to 5 and the description to 25: 5 + 5 + 15 + 25 = 50 characters.
    // SAVINGS, of type a, must not appear beside this line.
    const std::string line = std::string(5, ' ') + "101  " + std::string(15, ' ') + "CASH" + std::string(21, ' ');
    EXPECT_EQ(groups[0].accounts, std::vector<std::string>{line});
    EXPECT_EQ(groups[4].heading, indent + "EXPENSES");
    ASSERT_EQ(groups[4].accounts.size(), 2u);
    EXPECT_EQ(groups[4].accounts[0].size(), 50u);
    EXPECT_EQ(groups[4].accounts[0].substr(0, 29), std::string(5, ' ') + "5    " + std::string(15, ' ') + "FEES");
    EXPECT_EQ(groups[4].accounts[1].substr(0, 32), std::string(5, ' ') + "50   " + std::string(15, ' ') + "POSTAGE");
}

} // namespace
