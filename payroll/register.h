#pragma once
// The payroll program's forms, registered by name with the payroll program
// only (the USA and World programs have forms of the same names of their
// own).
namespace plat { class Program; }

namespace payroll {
// Start-up form and menu, gate, employees, run options, the tax tables,
// the pay history change and the employee lists.
void registerForms(plat::Program& p);
} // namespace payroll
