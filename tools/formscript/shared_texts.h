#pragma once
// The shared text variables a script may set with `set NAME "text"`: the
// flags and names one screen hands another, so that a script can open a
// screen on a road whose opening screen is not built yet.
#include <string>
#include <string_view>
#include <vector>

#include "core/shared.h"

namespace formscript {

// Sets the variable as its own assignment does (a flag of one or three
// characters is cut or padded to its width); false for a name not listed.
bool setSharedText(core::SharedVariables& v, std::string_view name, std::string_view value);
std::vector<std::string> sharedTextNames();

} // namespace formscript
