#include "launcher/register.h"

namespace launcher {
void registerGateForms(plat::Program&) {}
} // namespace launcher
