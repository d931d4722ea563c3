#include "payroll/form56_print_checks.h"

#include "core/session.h"
#include "payroll/check_page.h"
#include "platform/program.h"

namespace payroll {

namespace {
constexpr int kPaleYellow = 0xC0FFFF;  // &HBBGGRR
} // namespace

void Form56PrintChecks::build() {
    caption = "Print Payroll Checks";
    width = 8400;
    height = 5400;
    backColour = kPaleYellow;

    plat::Control& note =
        label("Label1", "      Be sure your printer is on line and paper is lined up correctly ", {360, 360, 7560, 600});
    note.fontSize = 12;
    note.fontBold = true;

    auto runBox = [this](const char* name, const char* caption, int top) -> plat::Control& {
        plat::Control& box = button(plat::Kind::Check3D, name, caption, {1200, top, 3600, 600});
        box.fontName = "MS Sans Serif";
        box.fontSize = 9.75;
        box.fontBold = true;
        box.MouseEnter = [&box] { box.fontSize = 12; };
        box.MouseExit = [&box] { box.fontSize = 10; };
        return box;
    };
    runBox("PrintAllChecks", "Print all checks", 1440).Click = [this] {
        core::Session& s = session();
        printChecks(program().printer(), s, 1, 32767);
    };
    runBox("ChecksByRange", "Print checks by range", 2400).Click = [this] { program().show("Form57"); };

    plat::Control& exitButton = button(plat::Kind::CommandButton, "Command1", "E&xit", {5760, 1440, 1680, 1560});
    exitButton.picture = "exit";
    exitButton.Click = [this] { Unload(); };

    addMenu("help", "&Help").Click = [this] { openHelpPage("PrintChecks.htm"); };
}

} // namespace payroll
