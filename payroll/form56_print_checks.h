#pragma once
// Form56 of the payroll program, "Print Payroll Checks": "Print all checks"
// prints a pay check for every employee with pay this period
// (payroll/check_page.h) at every click, whatever tick the 3-D check box
// shows; "Print checks by range" opens Form57 beside it. Nothing is
// written.
#include "platform/form.h"

namespace payroll {

class Form56PrintChecks : public plat::Form {
public:
    explicit Form56PrintChecks(plat::Program& p) : Form(p, "Form56") {}
    void build() override;
};

} // namespace payroll
