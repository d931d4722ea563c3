#include <memory>

#include "launcher/form99_main_gate.h"
#include "launcher/register.h"
#include "platform/program.h"

namespace launcher {
void registerGateForms(plat::Program& p) {
    p.registerForm("Form99", [](plat::Program& pr) { return std::make_unique<Form99MainGate>(pr); });
}
} // namespace launcher
