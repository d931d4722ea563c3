#pragma once
// Form60 of the payroll program, "Change Federal Tax Tables": the federal
// tax table "FPAYTAX.DAT" (FICA and Medicare rates, the weekly allowance
// per exemption, six single and six married weekly brackets).
#include "payroll/tax_table_screen.h"

namespace payroll {

class Form60FederalTables : public TaxTableScreen {
public:
    explicit Form60FederalTables(plat::Program& p);
};

} // namespace payroll
