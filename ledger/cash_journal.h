#pragma once
// The cash journals, receipts and disbursements: one design with the sides
// swapped. Line 1 is the cash account, filled from the account file at every
// key typed in the description; lines 2 to 4 are the other side, each an
// account looked up by Enter and an amount. Save posts one transaction with
// a fixed flag and sign per line (the account's type plays no part) and
// starts the screen over.
#include <array>
#include <optional>
#include <string>

#include "ledger/journal_screen.h"

namespace ledger {

// What makes a cash journal receipts or disbursements.
struct CashJournalMode {
    const char* form;
    const char* caption;
    const char* title;
    int backColour;
    int hintColour;
    bool cashAmountIsDebit;  // the line 1 amount stands under "  Debit"
    bool cashAccountLocked;  // line 1's account box takes no typing
    const char* journalCode;
    const char* cashFlag;    // slot 1
    const char* otherFlag;   // slots 2 to 4
    PostSign cashSign;       // line 1
    PostSign otherSign;      // lines 2 to 4
    const char* chartMenu;
    const char* helpPage;
};

// One entry line as read from its boxes: the account number and the amount,
// each the number at the start of its box (0 for none).
struct CashJournalLine {
    float account = 0;
    float amount = 0;
};
using CashJournalLines = std::array<CashJournalLine, 4>;

// The entry: line n fills slot n with the mode's flag for the line, its
// account and its amount when its account is not 0, else an empty slot;
// slots 5 and 6 are empty. Each such line moves its account by the mode's
// sign for the line.
JournalEntry cashJournalEntry(const CashJournalMode& mode, const std::string& date, const std::string& description,
                              const CashJournalLines& lines);

// The first account whose special flag is "C" or "c", in file order.
std::optional<core::GlAccountRecord> findCashAccount(const core::Session& s);

class CashJournal : public JournalScreen {
public:
    CashJournal(plat::Program& p, const CashJournalMode& mode) : JournalScreen(p, mode.form), mode_(mode) {}
    void build() override;

private:
    void save() override;
    void fillCashLine();

    const CashJournalMode& mode_;
};

} // namespace ledger
