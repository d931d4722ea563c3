/*
 * Ties the payroll program's form names to functions that create the forms. Registering builds no
 * form: each lambda constructs its form only when it is called, and hands over ownership through
 * the unique_ptr it returns. A new form needs its header here and one more registerForm call.
 */
#include "payroll/register.h"

#include <memory>

#include "payroll/form1_payroll_menu.h"
#include "payroll/form34_payroll_options.h"
#include "payroll/form51_employee_lists.h"
#include "payroll/form54_pay_history.h"
#include "payroll/form53_pay_calculation.h"
#include "payroll/form55_payroll_processing.h"
#include "payroll/form56_print_checks.h"
#include "payroll/form57_checks_by_range.h"
#include "payroll/form58_flat_state_table.h"
#include "payroll/form59_payroll_reports.h"
#include "payroll/form60_federal_tables.h"
#include "payroll/form61_graduated_state_tables.h"
#include "payroll/form62_employee_data.h"
#include "payroll/form79_employees.h"
#include "payroll/form99_payroll_gate.h"
#include "platform/program.h"

namespace payroll {
void registerForms(plat::Program& p) {
    // For any other program id nothing is registered, which leaves names such as Form1 free for
    // that program's own forms.
    if (p.id() != plat::ProgramId::Payroll) return;
    // The lambda takes the program as its argument and captures nothing, so it holds no reference
    // to p after this function returns. The registered name is the short one; the descriptive part
    // of the class name does not belong to it.
    p.registerForm("Form1", [](plat::Program& pr) { return std::make_unique<Form1PayrollMenu>(pr); });
    p.registerForm("Form99", [](plat::Program& pr) { return std::make_unique<Form99PayrollGate>(pr); });
    p.registerForm("Form79", [](plat::Program& pr) { return std::make_unique<Form79Employees>(pr); });
    p.registerForm("Form34", [](plat::Program& pr) { return std::make_unique<Form34PayrollOptions>(pr); });
    p.registerForm("Form60", [](plat::Program& pr) { return std::make_unique<Form60FederalTables>(pr); });
    p.registerForm("Form58", [](plat::Program& pr) { return std::make_unique<Form58FlatStateTable>(pr); });
    p.registerForm("Form61", [](plat::Program& pr) { return std::make_unique<Form61GraduatedStateTables>(pr); });
    p.registerForm("Form54", [](plat::Program& pr) { return std::make_unique<Form54PayHistory>(pr); });
    p.registerForm("Form51", [](plat::Program& pr) { return std::make_unique<Form51EmployeeLists>(pr); });
    p.registerForm("Form62", [](plat::Program& pr) { return std::make_unique<Form62EmployeeData>(pr); });
    p.registerForm("Form53", [](plat::Program& pr) { return std::make_unique<Form53PayCalculation>(pr); });
    p.registerForm("Form55", [](plat::Program& pr) { return std::make_unique<Form55PayrollProcessing>(pr); });
    p.registerForm("Form56", [](plat::Program& pr) { return std::make_unique<Form56PrintChecks>(pr); });
    p.registerForm("Form57", [](plat::Program& pr) { return std::make_unique<Form57ChecksByRange>(pr); });
    p.registerForm("Form59", [](plat::Program& pr) { return std::make_unique<Form59PayrollReports>(pr); });
}
} // namespace payroll
