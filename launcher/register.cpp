#include "launcher/register.h"

namespace launcher {
void registerForms(plat::Program&) {}
} // namespace launcher
