#include "invoicing/register.h"

#include <memory>

#include "invoicing/form8_order_entry.h"
#include "platform/program.h"

namespace invoicing {
void registerForms(plat::Program& p) {
    if (p.id() != plat::ProgramId::Usa) return;
    p.registerForm("Form8", [](plat::Program& pr) { return std::make_unique<Form8OrderEntry>(pr); });
}
} // namespace invoicing
