#pragma once
// "Vendor Balances": every vendor whose open items come to more than 0.01,
// in alpha order, with the total due, added to the list (the list is not
// emptied first; the total shows the last run's) or printed. A vendor
// whose open items cannot be read brings one message and is left out; the
// run goes on to its end (payables/vendor_balances.h).
#include "platform/form.h"

namespace payables {

class Form44VendorBalances : public plat::Form {
public:
    explicit Form44VendorBalances(plat::Program& p) : Form(p, "Form44") {}
    void build() override;

private:
    void run(bool printed);
};

} // namespace payables
