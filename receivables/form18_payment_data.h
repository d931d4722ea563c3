#pragma once
// "A/R Payment Data": the payment log listed on the screen, each listing
// replacing the one before, with the totals of its payments and discounts,
// or printed (receivables/payment_log_report.h).
#include "platform/form.h"

namespace receivables {

class Form18PaymentData : public plat::Form {
public:
    explicit Form18PaymentData(plat::Program& p) : Form(p, "Form18") {}
    void build() override;

private:
    void listLog();
};

} // namespace receivables
