/*
 * Builds the ribbon and gives it hover handlers that hold a reference to it, so the control must
 * stay in place.
 */
#include "platform/refresh_ribbon.h"

namespace plat {

Control& addRefreshRibbon(Form& f, Rect r) {
    Control& ribbon = f.button(Kind::Ribbon, "RefreshRibbon", "Refresh", r);
    ribbon.tooltip = "Refresh";
    ribbon.fontSize = 10;
    ribbon.tabStop = false;
    ribbon.MouseEnter = [&ribbon] { ribbon.fontSize = 12; };
    ribbon.MouseExit = [&ribbon] { ribbon.fontSize = 10; };
    return ribbon;
}

} // namespace plat
