/*
 * Supplies the one fixed set of titles, colours and posting choices that makes the shared cash
 * journal a receipts journal, built on the first call.
 */
#include "ledger/form64_cash_receipts.h"

namespace ledger {

const CashJournalMode& cashReceiptsMode() {
    static const CashJournalMode mode{
        "Form64",
        "G/L Cash Receipts Journal",
        "   Cash Receipts Entry",
        0x008000,  // green
        0x00FFFF,  // yellow hints
        true,
        true,
        "RECEIPT",
        "D",
        "C",
        PostSign::Add,
        PostSign::Add,
        "chartofaccounts",
        "postcashreceipts-1062.htm",
    };
    return mode;
}

} // namespace ledger
