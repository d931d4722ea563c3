#pragma once
// The cash disbursements journal "G/L Cash Disbursements Screen": the cash
// account credited on line 1 (its balances lose the amount), the accounts
// debited on lines 2 to 4 (theirs gain it).
#include "ledger/cash_journal.h"

namespace ledger {

const CashJournalMode& cashDisbursementsMode();

class Form26CashDisbursements : public CashJournal {
public:
    explicit Form26CashDisbursements(plat::Program& p) : CashJournal(p, cashDisbursementsMode()) {}
};

} // namespace ledger
