#pragma once
// Form59 of the payroll program, "Payroll Reports": four 3-D check boxes,
// each of which prints its summary at every click, whatever tick it shows
// (payroll/payroll_reports.h): the current pay summary and the month-,
// quarter- and year-to-date totals. Nothing is written.
#include "platform/form.h"

namespace payroll {

class Form59PayrollReports : public plat::Form {
public:
    explicit Form59PayrollReports(plat::Program& p) : Form(p, "Form59") {}
    void build() override;
};

} // namespace payroll
