#pragma once
// Form58 of the payroll program, "Change State Tax Tables": the flat state
// tax table "PAYTAX.DAT" (annual allowance, rate, weekly allowance per
// exemption).
#include "payroll/tax_table_screen.h"

namespace payroll {

class Form58FlatStateTable : public TaxTableScreen {
public:
    explicit Form58FlatStateTable(plat::Program& p);
};

} // namespace payroll
