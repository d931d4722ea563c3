#include "masters/register.h"

#include <memory>

#include "masters/form60_inventory_centre.h"
#include "platform/program.h"

namespace masters {
void registerInventoryCentreForms(plat::Program& p) {
    // Both editions: the code list "Item.Txt" is shared, the item file is
    // the edition's own.
    p.registerForm("Form60", [](plat::Program& pr) { return std::make_unique<Form60InventoryCentre>(pr); });
}
} // namespace masters
