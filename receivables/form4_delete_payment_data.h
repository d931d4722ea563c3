#pragma once
// "Delete Daily A/R Payment Data": a press on "Zero Transactions" empties
// the payment log at once, without a question, and lights the lamp beside
// it, which stays lit until the screen is closed.
#include "platform/form.h"

namespace receivables {

class Form4DeletePaymentData : public plat::Form {
public:
    explicit Form4DeletePaymentData(plat::Program& p) : Form(p, "Form4") {}
    void build() override;
};

} // namespace receivables
