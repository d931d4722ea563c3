// The rules of the journal screens that tables show best: which slot and
// which balance change each entry line gives, and the register's lines.
#include <gtest/gtest.h>

#include "ledger/form26_cash_disbursements.h"
#include "ledger/form64_cash_receipts.h"
#include "ledger/form66_transaction_register.h"
#include "ledger/form70_general_journal.h"

namespace {

using ledger::PostSign;

std::string slotText(const ledger::GlTransaction& t, int n) {
    return t.DebitCredit[n].str() + " " + std::to_string(static_cast<int>(t.Account[n])) + " " +
           std::to_string(t.Amount[n]);
}

std::string changeText(const ledger::BalanceChange& c) {
    const char* signs[] = {"+", "-", "debit", "credit"};
    return std::to_string(static_cast<int>(c.account)) + " " + std::to_string(c.amount) + " " +
           signs[static_cast<int>(c.sign)];
}

TEST(GeneralJournal, EachLineFillsItsOwnSlot) {
    // Line 1 empty; a debit; a credit; an account without an amount; slots
    // 5 and 6 always empty.
    ledger::GeneralJournalLines lines{{{0, 20, 0}, {510, 75, 0}, {201, 0, 75}, {401, 0, 0}}};
    EXPECT_EQ(ledger::lineWithBothSides(lines), 0);
    ledger::JournalEntry e = ledger::generalJournalEntry("05-02-2024", "OPENING", lines);
    EXPECT_EQ(e.transaction.JournalCode, "GENJOUR");
    EXPECT_EQ(e.transaction.TransactionDate.str(), "05-02-2024 ");
    const char* slots[] = {"X 0 0.000000", "D 510 75.000000", "C 201 75.000000", "X 0 0.000000", "X 0 0.000000",
                           "X 0 0.000000"};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(slotText(e.transaction, n), slots[n - 1]) << n;
    ASSERT_EQ(e.changes.size(), 2u);
    EXPECT_EQ(changeText(e.changes[0]), "510 75.000000 debit");
    EXPECT_EQ(changeText(e.changes[1]), "201 75.000000 credit");

    // Both sides on one line is refused; without an account it is no line.
    EXPECT_EQ(ledger::lineWithBothSides({{{0, 1, 2}, {510, 0, 0}, {510, 1, 2}, {401, 3, 4}}}), 3);
    EXPECT_EQ(ledger::lineWithBothSides({{{0, 1, 2}, {510, -1, 0}, {}, {}}}), 0);
}

TEST(CashJournals, FixedFlagsAndSignsPerLine) {
    // Line 1 the cash account, line 2 another, line 3 an account with no
    // amount, line 4 an amount with no account.
    ledger::CashJournalLines lines{{{101, 100}, {401, 100}, {402, 0}, {0, 9}}};
    struct Case {
        const ledger::CashJournalMode& mode;
        const char* code;
        const char* slots[4];
        const char* changes[3];
    } cases[] = {
        {ledger::cashReceiptsMode(), "RECEIPT",
         {"D 101 100.000000", "C 401 100.000000", "C 402 0.000000", "X 0 0.000000"},
         {"101 100.000000 +", "401 100.000000 +", "402 0.000000 +"}},
        {ledger::cashDisbursementsMode(), "DISBURS",
         {"C 101 100.000000", "D 401 100.000000", "D 402 0.000000", "X 0 0.000000"},
         {"101 100.000000 -", "401 100.000000 +", "402 0.000000 +"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ledger::JournalEntry e = ledger::cashJournalEntry(c.mode, "05-03-2024", "SALE", lines);
        EXPECT_EQ(e.transaction.JournalCode, c.code);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(slotText(e.transaction, n), c.slots[n - 1]) << n;
        EXPECT_EQ(slotText(e.transaction, 5), "X 0 0.000000");
        ASSERT_EQ(e.changes.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(changeText(e.changes[i]), c.changes[i]);
    }

    // No cash account filled: the cash amount is dropped.
    lines[0] = {0, 100};
    ledger::JournalEntry e = ledger::cashJournalEntry(ledger::cashReceiptsMode(), "", "", lines);
    EXPECT_EQ(slotText(e.transaction, 1), "X 0 0.000000");
    EXPECT_EQ(e.changes.size(), 2u);
}

TEST(TransactionRegister, LinesPerPostingAndTotals) {
    ledger::GlTransaction t = ledger::newTransaction("GENJOUR", "05-01-2024", "TEST");
    ledger::setSlot(t, 1, "D", 101, 250);
    ledger::setSlot(t, 2, "C", 401, 250);
    ledger::setSlot(t, 3, "C", 402, 0);    // not listed
    ledger::setSlot(t, 4, "x", 5, 1.5f);   // a credit; account 5 shows as 005
    ledger::setSlot(t, 5, "D", 1010, 2);   // a wider account moves the amount right
    ledger::GlTransaction noLead = ledger::newTransaction("RECEIPT", "05-02-2024", "NO CASH");
    ledger::setSlot(noLead, 2, "C", 401, 7);
    ledger::GlTransaction empty = ledger::newTransaction("DISBURS", "05-03-2024", "NOTHING");

    const std::string dashes(86, '-');
    // Date, 6 blanks, description, 8 blanks (7 printed).
    const std::string lead = "05-01-2024 " + std::string(6, ' ') + "TEST" + std::string(21 + 8, ' ');
    ledger::RegisterListing printed = ledger::registerListing({t, noLead, empty}, ledger::RegisterCopy::Printed);
    std::vector<std::string> want = {
        lead.substr(0, 49) + "101        000250.00",
        std::string(49, ' ') + "401                      000250.00",
        std::string(49, ' ') + "005                      000001.50",
        std::string(49, ' ') + "1010        000002.00",
        dashes,
        std::string(49, ' ') + "401                      000007.00",
        dashes,
        dashes,
    };
    EXPECT_EQ(printed.lines, want);
    EXPECT_EQ(printed.debitTotal, 252.0f);
    EXPECT_EQ(printed.creditTotal, 258.5f);

    // On screen every lead is one blank longer.
    ledger::RegisterListing screen = ledger::registerListing({t}, ledger::RegisterCopy::Screen);
    EXPECT_EQ(screen.lines[0], lead + "101        000250.00");
    EXPECT_EQ(screen.lines[1], std::string(50, ' ') + "401                      000250.00");
}

} // namespace
