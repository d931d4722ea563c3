#pragma once
// Form34 of the payroll program, "System Run Options": the payroll run
// options (flat or graduated state tax, state tax in whole dollars, check
// numbers), the paycheck number sequence and the four check heading lines.
// Load reads the three files into the boxes; Save checks the first two
// options and the check number, then writes the three files in one step
// and closes; Command2 closes without saving.
#include <string>
#include <vector>

#include "platform/form.h"

namespace payroll {

class Form34PayrollOptions : public plat::Form {
public:
    explicit Form34PayrollOptions(plat::Program& p) : Form(p, "Form34") {}
    void build() override;
    void Load() override;

private:
    void save();

    std::vector<std::string> unreadable_;  // files of which Load could read nothing
};

} // namespace payroll
