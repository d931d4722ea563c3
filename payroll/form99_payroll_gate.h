#pragma once
// Form99 of the payroll program, "Kelvarin Main Gate": the picture launcher
// beside the payroll menu, on the gate engine of the USA program with a
// design of its own (nine balls, the report and tax-table groups, one
// block of six entries, the way back "Use Kelvarin Interface").
#include "launcher/gate_engine.h"

namespace payroll {

const launcher::GateDesign& payrollGateDesign();

class Form99PayrollGate : public launcher::GateForm {
public:
    explicit Form99PayrollGate(plat::Program& p);
};

} // namespace payroll
