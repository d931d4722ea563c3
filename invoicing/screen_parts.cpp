#include "invoicing/screen_parts.h"

namespace invoicing {

plat::Control& addRefreshRibbon(plat::Form& f, plat::Rect r, std::function<void()> onClick) {
    plat::Control& c = f.button(plat::Kind::Ribbon, "RefreshRibbon", "Refresh", r);
    c.tooltip = "Refresh";
    c.fontSize = 10;
    c.fontBold = true;
    c.tabStop = false;
    c.MouseEnter = [&c] { c.fontSize = 12; };
    c.MouseExit = [&c] { c.fontSize = 10; };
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
