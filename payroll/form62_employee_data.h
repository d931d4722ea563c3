#pragma once
// Form62 of the payroll program, "Payroll Employee Data": prints one line
// of personal data, tax settings and pay rates for every record of
// "Payroll.dat", OPEN slots and empty records included.
#include "platform/form.h"

namespace payroll {

class Form62EmployeeData : public plat::Form {
public:
    explicit Form62EmployeeData(plat::Program& p) : Form(p, "Form62") {}
    void build() override;
};

} // namespace payroll
