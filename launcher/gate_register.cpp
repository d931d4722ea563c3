#include <memory>

#include "launcher/form99_main_gate.h"
#include "launcher/gate_tables.h"
#include "launcher/register.h"
#include "platform/program.h"

namespace launcher {
void registerGateForms(plat::Program& p) {
    // The payroll program has a gate of its own; the World gate is the USA
    // one on the World design.
    if (p.id() == plat::ProgramId::World) {
        p.registerForm("Form99", [](plat::Program& pr) { return std::make_unique<Form99MainGate>(pr, worldGateDesign()); });
        return;
    }
    if (p.id() != plat::ProgramId::Usa) return;
    p.registerForm("Form99", [](plat::Program& pr) { return std::make_unique<Form99MainGate>(pr); });
}
} // namespace launcher
