/*
 * Describes the flat state tax screen as data and leaves its working to TaxTableScreen.
 */
#include "payroll/form58_flat_state_table.h"

namespace payroll {

namespace {
TableScreenDesign design() {
    TableScreenDesign d;
    d.caption = "Change State Tax Tables";
    d.fileName = FlatStateTaxTable::fileName;
    d.shape = flatStateShape();
    d.help = "ChangeStateTables.htm";
    d.singles = {
        {"Text1",
         "           Annual W/H Allowance                    (Standard+Dependency Allowance)                       "
         "Example=3500 ",
         "1"},
        {"Text2", "   State Tax %       Example=.039", "2"},
        {"Text3", "   Allowance Per Exemption Per Week                     Example=67.31", "3"},
    };
    d.saveStep = "4";
    return d;
}
} // namespace

// design() is a free function because its result is needed for the base class, before this
// object's own part exists.
Form58FlatStateTable::Form58FlatStateTable(plat::Program& p) : TaxTableScreen(p, "Form58", design()) {}

} // namespace payroll
