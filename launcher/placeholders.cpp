#include "launcher/register.h"

namespace launcher {
void registerPlaceholders(plat::Program&) {}
} // namespace launcher
