/*
 * Adds ready-made controls to a form the caller passes in, setting their place, font and handlers;
 * only the print box is returned, since its Click is left to the caller.
 */
#include "payroll/print_screen_parts.h"

namespace payroll {

void addPrinterNotice(plat::Form& f) {
    plat::Control& note =
        f.label("Label1", "      Be sure your printer is on line and paper is lined up correctly ", {360, 360, 7560, 600});
    note.fontSize = 12;
    note.fontBold = true;
}

plat::Control& addPrintBox(plat::Form& f, const char* name, const char* caption, int top) {
    plat::Control& box = f.button(plat::Kind::Check3D, name, caption, {1200, top, 3600, 600});
    box.fontName = "MS Sans Serif";
    box.fontSize = 9.75;
    box.fontBold = true;
    // Both handlers capture the box by reference, so it must stay at its address while they can
    // run.
    box.MouseEnter = [&box] { box.fontSize = 12; };
    box.MouseExit = [&box] { box.fontSize = 10; };
    return box;
}

void addExitButton(plat::Form& f, int top) {
    plat::Control& exitButton = f.button(plat::Kind::CommandButton, "Command1", "E&xit", {5760, top, 1680, 1560});
    exitButton.picture = "exit";
    exitButton.Click = [&f] { f.Unload(); };
}

} // namespace payroll
