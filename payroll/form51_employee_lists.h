#pragma once
// Form51 of the payroll program, "Employee Lists ": every record of
// "Payroll.dat" (OPEN slots and empty records too) with its name, address,
// city line and record number, added to List1 on the screen (each press
// adds the whole list again below what the list holds) or printed.
// cmdScreen and cmdPrint turn their caption bold while the mouse is over
// them; SSRibbon8 does nothing.
#include "platform/form.h"

namespace payroll {

class Form51EmployeeLists : public plat::Form {
public:
    explicit Form51EmployeeLists(plat::Program& p) : Form(p, "Form51") {}
    void build() override;

private:
    void showOnScreen();
    void print();
};

} // namespace payroll
