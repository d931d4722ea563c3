#pragma once
// The "Refresh" ribbon that list and report screens of every area carry:
// caption and tool tip "Refresh", 10 points (12 while the pointer is over
// it), out of the tab order. The screen gives it its handler: Click on
// most screens, MouseDown on those that act on the press.
#include "platform/form.h"

namespace plat {

Control& addRefreshRibbon(Form& f, Rect r);

} // namespace plat
