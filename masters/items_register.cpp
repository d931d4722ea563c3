#include "masters/register.h"

#include <memory>

#include "masters/form76_items.h"
#include "platform/program.h"

namespace masters {
void registerItemForms(plat::Program& p) {
    // Both editions: the World program's item file is its own ("ItemI01.dat").
    p.registerForm("Form76", [](plat::Program& pr) { return std::make_unique<Form76Items>(pr); });
}
} // namespace masters
