#pragma once
// "Zero Invoice Transaction File": a press on "Zero Transactions" empties
// the invoice transaction list at once, without confirmation or message
// (the period close); the lamp beside it lights when the box reads checked
// at the press. Every press empties the list again.
#include "platform/form.h"

namespace invoicing {

class Form37ZeroInvoiceTransactions : public plat::Form {
public:
    explicit Form37ZeroInvoiceTransactions(plat::Program& p) : Form(p, "Form37") {}
    void build() override;

private:
    void zero();
};

} // namespace invoicing
