#pragma once
// The ledger's period close "G/L Processing Menu": a press on "Monthly
// Processing" runs the month close, on "Yearly  Processing" the year close,
// at once and without confirmation; the lamp beside the button lights when
// its close has run.
#include "ledger/ledger_statements.h"
#include "platform/form.h"

namespace ledger {

class Form71LedgerProcessing : public plat::Form {
public:
    explicit Form71LedgerProcessing(plat::Program& p) : Form(p, "Form71") {}
    void build() override;

private:
    void runClose(ClosePeriod period, const char* lamp);
};

} // namespace ledger
