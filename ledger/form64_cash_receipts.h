#pragma once
// The cash receipts journal "G/L Cash Receipts Journal": the cash account
// debited on line 1, the accounts credited on lines 2 to 4, every line
// adding its amount to its account's balances.
#include "ledger/cash_journal.h"

namespace ledger {

const CashJournalMode& cashReceiptsMode();

class Form64CashReceipts : public CashJournal {
public:
    explicit Form64CashReceipts(plat::Program& p) : CashJournal(p, cashReceiptsMode()) {}
};

} // namespace ledger
