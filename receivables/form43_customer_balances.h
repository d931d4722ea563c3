#pragma once
// "Customer Balances": every customer with a balance other than 0, in alpha
// order, with the total due, printed ("Printer...") or added to the list
// ("Screen...", the list is not emptied first; the total shows the last
// run's). A customer whose open items cannot be read brings one message and
// is left out; the run goes on to its end (receivables/customer_balances.h).
#include "platform/form.h"
#include "receivables/customer_balances.h"

namespace receivables {

class Form43CustomerBalances : public plat::Form {
public:
    explicit Form43CustomerBalances(plat::Program& p) : Form(p, "Form43") {}
    void build() override;

private:
    void run(BalancesCopy copy);
};

} // namespace receivables
