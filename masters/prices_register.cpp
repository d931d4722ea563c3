#include <memory>

#include "masters/form6_price_exceptions.h"
#include "masters/form72_price_exception_report.h"
#include "masters/register.h"
#include "platform/program.h"

namespace masters {
void registerPriceForms(plat::Program& p) {
    // The exception screens read the USA customer record; the World program
    // keeps its stand-ins for them.
    if (p.id() != plat::ProgramId::World) {
        p.registerForm("Form6", [](plat::Program& pr) { return std::make_unique<Form6PriceExceptions>(pr); });
        p.registerForm("Form72", [](plat::Program& pr) { return std::make_unique<Form72PriceExceptionReport>(pr); });
    }
}
} // namespace masters
