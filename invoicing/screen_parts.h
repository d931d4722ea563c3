#pragma once
// Controls that the invoice screens build alike.
#include <functional>

#include "platform/form.h"

namespace invoicing {

// The ribbon "Refresh" (tip "Refresh"): bold 10 points, 12 under the mouse,
// out of the tab order; `onClick` runs on a click.
plat::Control& addRefreshRibbon(plat::Form& f, plat::Rect r, std::function<void()> onClick);
// The picture button "Exit" (tip "Click to Exit"), out of the tab order;
// `onClick` runs on a click.
plat::Control& addExitButton(plat::Form& f, plat::Rect r, std::function<void()> onClick);

} // namespace invoicing
