#pragma once
// Form55 of the payroll program, "Payroll Processing": four 3-D check boxes,
// each of which runs its step at every click, whatever tick it shows, with
// no question asked (payroll/payroll_processing.h):
//   "Current payroll"       the week into every employee's pay history, the
//                           current pay cleared and one "PAYROLL ENTRY"
//                           posted to the ledger; lamp vaBtn2;
//   "Monthly processing", "Quarterly processing", "Yearly  processing"
//                           one column of the pay history zeroed; lamps
//                           vaBtn1, vaBtn3, vaBtn4.
// A step that is refused or fails writes nothing and lights no lamp; the
// box can be pressed again once the cause is mended. A lamp stays lit until
// the screen closes.
#include "platform/form.h"

namespace payroll {

class Form55PayrollProcessing : public plat::Form {
public:
    explicit Form55PayrollProcessing(plat::Program& p) : Form(p, "Form55") {}
    void build() override;

private:
    void currentPayroll();
    void period(int column, const char* lamp);
};

} // namespace payroll
