#include <memory>

#include "launcher/form99_main_gate.h"
#include "launcher/register.h"
#include "platform/program.h"

namespace launcher {
void registerGateForms(plat::Program& p) {
    // The World and payroll programs have gates of their own.
    if (p.id() != plat::ProgramId::Usa) return;
    p.registerForm("Form99", [](plat::Program& pr) { return std::make_unique<Form99MainGate>(pr); });
}
} // namespace launcher
