#pragma once
// Controls that several receivables screens place alike.
#include <functional>

#include "platform/form.h"

namespace receivables {

// The Refresh ribbon: caption and tool tip "Refresh", size 10 (12 while the
// pointer is over it), out of the tab order; a click runs `refresh`.
plat::Control& addRefreshRibbon(plat::Form& f, plat::Rect r, std::function<void()> refresh);

} // namespace receivables
