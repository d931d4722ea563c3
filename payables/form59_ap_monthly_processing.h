#pragma once
// "A/P Monthly Processing": a press on "Process All Prior Months" drops the
// paid items of the month typed from every vendor's open-item file
// (payables/monthly_processing.h), at once and without confirmation. No
// month, or the current one, is refused.
#include "platform/form.h"

namespace payables {

class Form59ApMonthlyProcessing : public plat::Form {
public:
    explicit Form59ApMonthlyProcessing(plat::Program& p) : Form(p, "Form59") {}
    void build() override;

private:
    void process();
};

} // namespace payables
