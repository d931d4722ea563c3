#include "ledger/form26_cash_disbursements.h"

namespace ledger {

const CashJournalMode& cashDisbursementsMode() {
    static const CashJournalMode mode{
        "Form26",
        "G/L Cash Disbursements Screen",
        "   Cash Disbursements Entry",
        0xC0C000,  // teal
        0x0000FF,  // red hints
        false,
        false,     // the cash account may be typed over; the next key in the description fills it again
        "DISBURS",
        "C",
        "D",
        PostSign::Subtract,
        PostSign::Add,
        "chartofaccts",
        "postcashdisbur-1061.htm",
    };
    return mode;
}

} // namespace ledger
