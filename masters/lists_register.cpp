/*
 * Gives a program one factory for each of its list and sort screens, keyed by form name. A factory
 * builds a new form on the program handed to it. The World program returns before the first
 * registration.
 */
#include "masters/form11_vendor_lists.h"
#include "masters/form15_customer_sorts.h"
#include "masters/form85_customer_lists.h"
#include "masters/register.h"
#include "platform/program.h"

namespace masters {
void registerListForms(plat::Program& p) {
    // The World program registers these screens with its own tables
    // (world/register.h).
    if (p.id() == plat::ProgramId::World) return;
    p.registerForm("Form85", [](plat::Program& pr) { return std::make_unique<Form85CustomerLists>(pr); });
    p.registerForm("Form15", [](plat::Program& pr) { return std::make_unique<Form15CustomerSorts>(pr); });
    p.registerForm("Form11", [](plat::Program& pr) { return std::make_unique<Form11VendorLists>(pr); });
}
} // namespace masters
