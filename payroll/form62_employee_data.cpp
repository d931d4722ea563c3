/*
 * Lays out a small screen with a framed title, a print button, an exit button and a help menu. The
 * print button passes the session and the printer to printEmployeeData(), and no choice is read
 * from the screen first.
 */
#include "payroll/form62_employee_data.h"

#include "payroll/employee_lists.h"
#include "platform/program.h"

namespace payroll {

void Form62EmployeeData::build() {
    caption = "Payroll Employee Data";
    width = 6960;
    height = 3960;

    plat::Control& frame = add(plat::Kind::Frame, "Frame1");
    frame.rect = {360, 360, 4200, 720};
    plat::Control& title = label("Label1", "    Print Employee Personal Data ", {480, 600, 3960, 300});
    // Counted from the form's corner, the title at 480, 600 falls inside the frame, which runs
    // from 360 to 1080 in height. Moving the frame means moving the title too.
    title.container = "Frame1";
    title.fontBold = true;
    title.fontSize = 10;

    plat::Control& step = label("Label2", "1", {600, 1500, 600, 840});
    step.fontSize = 36;
    step.fontBold = true;
    step.foreColour = 0x0000FF;  // red
    plat::Control& printButton = button(plat::Kind::CommandButton, "Command1", "&Print", {1320, 1560, 1800, 720});
    printButton.picture = "printer";
    printButton.tooltip = "Print Employee Data Now";
    printButton.Click = [this] { printEmployeeData(session(), program().printer()); };
    plat::Control& exitButton = button(plat::Kind::CommandButton, "Command2", "E&xit", {4920, 360, 1440, 720});
    exitButton.picture = "exit";
    exitButton.Click = [this] { Unload(); };

    addMenu("mnuHelp", "&Help").Click = [this] { openHelpPage("PrintEmployData.htm"); };
}

} // namespace payroll
