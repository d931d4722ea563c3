#pragma once
// Form61 of the payroll program, "Change State Tax Tables (Graduated
// charts)": the graduated state tax table "STATEGRADPAYTAX.DAT" (weekly
// credit and allowance per exemption, nine single and nine married annual
// brackets).
#include "payroll/tax_table_screen.h"

namespace payroll {

class Form61GraduatedStateTables : public TaxTableScreen {
public:
    explicit Form61GraduatedStateTables(plat::Program& p);
};

} // namespace payroll
