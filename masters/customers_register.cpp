#include "masters/register.h"

#include <memory>

#include "masters/form14_customer_label.h"
#include "masters/form75_customers.h"
#include "masters/form77_vendors.h"
#include "platform/program.h"

namespace masters {
void registerCustomerForms(plat::Program& p) {
    // The World edition's customer screen is this screen on the World record
    // and boxes, registered by the World area (world/register.h).
    if (p.id() != plat::ProgramId::World)
        p.registerForm("Form75", [](plat::Program& pr) { return std::make_unique<Form75Customers>(pr); });
    p.registerForm("Form77", [](plat::Program& pr) { return std::make_unique<Form77Vendors>(pr); });
    p.registerForm("Form14", [](plat::Program& pr) { return std::make_unique<Form14CustomerLabel>(pr); });
}
} // namespace masters
