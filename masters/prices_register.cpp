#include <memory>

#include "masters/form13_items_list.h"
#include "masters/form6_price_exceptions.h"
#include "masters/form72_price_exception_report.h"
#include "masters/form74_price_lists.h"
#include "masters/form82_item_search.h"
#include "masters/register.h"
#include "platform/program.h"

namespace masters {
void registerPriceForms(plat::Program& p) {
    // The item lists read the edition's own item file ("ItemI01.dat").
    p.registerForm("Form13", [](plat::Program& pr) { return std::make_unique<Form13ItemsList>(pr); });
    p.registerForm("Form82", [](plat::Program& pr) { return std::make_unique<Form82ItemSearch>(pr); });
    // The screens of customer exceptions and per-customer lists read the
    // edition's customer record and exception folder ("custwksI01").
    p.registerForm("Form6", [](plat::Program& pr) { return std::make_unique<Form6PriceExceptions>(pr); });
    p.registerForm("Form72", [](plat::Program& pr) { return std::make_unique<Form72PriceExceptionReport>(pr); });
    p.registerForm("Form74", [](plat::Program& pr) { return std::make_unique<Form74PriceLists>(pr); });
}
} // namespace masters
