#include "masters/register.h"

namespace masters {
void registerListForms(plat::Program&) {}
} // namespace masters
