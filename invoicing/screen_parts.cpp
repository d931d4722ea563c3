/*
 * Both functions have the form create a control, set its look and click action, and return it by
 * reference for further changes.
 */
#include "invoicing/screen_parts.h"

#include "platform/refresh_ribbon.h"

namespace invoicing {

plat::Control& addRefreshRibbon(plat::Form& f, plat::Rect r, std::function<void()> onClick) {
    plat::Control& c = plat::addRefreshRibbon(f, r);
    c.fontBold = true;
    // Moving the by-value onClick avoids copying its captures.
    c.Click = std::move(onClick);
    return c;
}

plat::Control& addExitButton(plat::Form& f, plat::Rect r, std::function<void()> onClick) {
    plat::Control& c = f.button(plat::Kind::Button3D, "ExitButton", "Exit", r);
    c.picture = "exit";
    c.tooltip = "Click to Exit";
    c.tabStop = false;
    c.Click = std::move(onClick);
    return c;
}

} // namespace invoicing
