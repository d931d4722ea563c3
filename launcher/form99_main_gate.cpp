/*
 * Both constructors only pick a design for GateForm; the short one takes the USA design.
 */
#include "launcher/form99_main_gate.h"

#include "launcher/gate_tables.h"

namespace launcher {

Form99MainGate::Form99MainGate(plat::Program& p) : GateForm(p, "Form99", usaGateDesign()) {}

Form99MainGate::Form99MainGate(plat::Program& p, const GateDesign& design) : GateForm(p, "Form99", design) {}

} // namespace launcher
