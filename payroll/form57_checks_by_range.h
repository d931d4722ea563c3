#pragma once
// Form57 of the payroll program, "Print Checks By Range": the pay checks of
// the employees numbered from Text1 to Text2 (payroll/check_page.h). The
// "Print" check box runs only when its click leaves it checked (the click
// after a run, which clears it, does nothing); a run ends with both boxes
// holding one blank. The exit button closes this screen and Form56.
#include "platform/form.h"

namespace payroll {

class Form57ChecksByRange : public plat::Form {
public:
    explicit Form57ChecksByRange(plat::Program& p) : Form(p, "Form57") {}
    void build() override;

private:
    void printRange();
};

} // namespace payroll
