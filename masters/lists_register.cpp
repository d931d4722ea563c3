#include "masters/form11_vendor_lists.h"
#include "masters/form15_customer_sorts.h"
#include "masters/form85_customer_lists.h"
#include "masters/register.h"
#include "platform/program.h"

namespace masters {
void registerListForms(plat::Program& p) {
    // The customer lists and sorts read the USA customer record; the World
    // program keeps its stand-ins for them until its own address columns
    // are built. The vendor record is the same in both editions.
    if (p.id() != plat::ProgramId::World) {
        p.registerForm("Form85", [](plat::Program& pr) { return std::make_unique<Form85CustomerLists>(pr); });
        p.registerForm("Form15", [](plat::Program& pr) { return std::make_unique<Form15CustomerSorts>(pr); });
    }
    p.registerForm("Form11", [](plat::Program& pr) { return std::make_unique<Form11VendorLists>(pr); });
}
} // namespace masters
