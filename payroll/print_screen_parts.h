#pragma once
// Controls the payroll print screens (the check run and the pay reports)
// share: the notice about the printer, the bold 3-D check boxes that start
// a printout, and the Exit button with its picture.
#include "platform/form.h"

namespace payroll {

// "Be sure your printer is on line ..." across the top, 12 points, bold.
void addPrinterNotice(plat::Form& f);

// A bold 3-D check box at the left, `top` twips down: MS Sans Serif
// 9.75 points, 12 while the pointer is over it and 10 once it has left.
// The caller gives it its Click.
plat::Control& addPrintBox(plat::Form& f, const char* name, const char* caption, int top);

// The Exit button ("Command1") with its picture at the right, `top` twips
// down; it unloads the form.
void addExitButton(plat::Form& f, int top);

} // namespace payroll
