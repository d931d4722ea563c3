#pragma once
// The general journal "G/L General Journal Entry": a date, a description and
// up to four lines of an account with a debit or a credit. Save posts one
// "GENJOUR" transaction, each line by the sign of its account's type, and
// starts the screen over.
#include <array>
#include <optional>
#include <string>

#include "ledger/journal_screen.h"

namespace ledger {

// One entry line as read from its boxes: the account number and the two
// amounts, each the number at the start of its box (0 for none).
struct GeneralJournalLine {
    float account = 0;
    float debit = 0;
    float credit = 0;
};
using GeneralJournalLines = std::array<GeneralJournalLine, 4>;

// The first line (1 to 4) with an account and both a debit and a credit,
// which has no single meaning and is refused; 0 for none.
int lineWithBothSides(const GeneralJournalLines& lines);

// The entry of checked lines: line n fills slot n. A line with an account
// other than 0 gives "D" and its debit when that is not 0, else "C" and its
// credit when that is not 0, else an empty slot; a line without an account
// gives an empty slot. Slots 5 and 6 are empty. Each debit or credit line
// moves its account by the sign of the account's type.
JournalEntry generalJournalEntry(const std::string& date, const std::string& description,
                                 const GeneralJournalLines& lines);

class Form70GeneralJournal : public JournalScreen {
public:
    explicit Form70GeneralJournal(plat::Program& p) : JournalScreen(p, "Form70") {}
    void build() override;

private:
    void save() override;
    std::optional<GeneralJournalLines> readLines();
};

} // namespace ledger
