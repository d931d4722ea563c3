#include "masters/register.h"

namespace masters {
void registerCustomerForms(plat::Program&) {}
} // namespace masters
