#pragma once
// The account display "G/L Account Display": one account at a time, its
// description and its month balance in a debit or a credit box. It changes
// no file.
#include "core/records.h"
#include "platform/form.h"

namespace ledger {

// The box an account's balance shows in, by these rules in order: type "A"
// or "X" debit; "L" or "P" credit; a number beginning "410" or "420" debit
// (inventory purchases and freight in, the negative incomes); any other
// type "I" credit; any other type none.
enum class BalanceSide { Debit, Credit, None };
BalanceSide balanceSide(const core::GlAccountRecord& r);

class Form65AccountDisplay : public plat::Form {
public:
    explicit Form65AccountDisplay(plat::Program& p) : Form(p, "Form65") {}
    void build() override;

private:
    void lookUp();
    void refresh();
};

} // namespace ledger
