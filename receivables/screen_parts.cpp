#include "receivables/screen_parts.h"

namespace receivables {

plat::Control& addRefreshRibbon(plat::Form& f, plat::Rect r, std::function<void()> refresh) {
    plat::Control& ribbon = f.button(plat::Kind::Ribbon, "RefreshRibbon", "Refresh", r);
    ribbon.tooltip = "Refresh";
    ribbon.fontSize = 10;
    ribbon.tabStop = false;
    ribbon.MouseEnter = [&ribbon] { ribbon.fontSize = 12; };
    ribbon.MouseExit = [&ribbon] { ribbon.fontSize = 10; };
    ribbon.Click = std::move(refresh);
    return ribbon;
}

} // namespace receivables
