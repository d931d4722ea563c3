/*
 * Lays out a list box under column headings with a button to fill it and one to print the same
 * employees. Neither action keeps anything in the form: each press goes back to the session, so a
 * change made in between shows in the next list.
 */
#include "payroll/form51_employee_lists.h"

#include "payroll/employee_lists.h"
#include "platform/program.h"

namespace payroll {

namespace {
constexpr int kListLeft = 120, kListTop = 840;
constexpr int kCharWidth = 105;  // twips of a character of the list's 8.25-point Courier New

// A large 3-D picture button whose caption turns bold under the mouse.
plat::Control& listButton(plat::Form& f, const std::string& name, const std::string& caption, const char* picture,
                          plat::Rect r) {
    plat::Control& b = f.button(plat::Kind::Button3D, name, caption, r);
    b.picture = picture;
    b.fontSize = 10;
    // Both handlers hold a reference to the button, so the form has to keep the control at the
    // same address while it adds others.
    b.MouseEnter = [&b] { b.fontBold = true; };
    b.MouseExit = [&b] { b.fontBold = false; };
    return b;
}
} // namespace

void Form51EmployeeLists::build() {
    caption = "Employee Lists ";
    width = 11400;
    height = 7200;

    // The headings over the list's columns (name, address, city line, number).
    struct Heading {
        const char* name;
        const char* caption;
        int column;  // of the list's rows, from 0
    };
    const Heading headings[] = {{"Label1", "    Name", 0},
                                {"Label2", "     Address", 20},
                                {"Label3", "     City, State, Zip", 43},
                                {"Label4", "  Emp #", 71}};
    // A column becomes a position by the character width: column 71 gives 120 + 71 x 105 = 7575.
    // The record number itself starts at column 73 (19 + 3 + 20 + 3 + 20 + 8), so changing the row
    // layout means changing these columns.
    for (const Heading& h : headings) {
        plat::Control& l = label(h.name, h.caption, {kListLeft + h.column * kCharWidth, kListTop - 300, 2400, 255});
        l.fontBold = true;
    }
    plat::Control& list = listBox("List1", {kListLeft, kListTop, 8280, 5640});
    list.fontName = "Courier New";
    list.fontSize = 8.25;

    plat::Control& ribbon = button(plat::Kind::Ribbon, "SSRibbon8", "", {8640, 120, 2520, 600});
    ribbon.picture = "people";
    ribbon.tabStop = false;

    listButton(*this, "cmdScreen", "&Screen", "card-file", {8640, kListTop, 2520, 1200}).Click = [this] {
        showOnScreen();
    };
    listButton(*this, "cmdPrint", "&Print", "printer", {8640, kListTop + 1440, 2520, 1200}).Click = [this] {
        print();
    };
    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "E&xit", {8640, kListTop + 4680, 2520, 960});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { Unload(); };

    addMenu("mnuHelp", "&Help").Click = [this] { openHelpPage("EmployeeList.htm"); };
}

void Form51EmployeeLists::showOnScreen() {
    // The rows are complete before the list is touched, so a failed read leaves the list as it
    // was.
    std::vector<std::string> rows = employeeScreenRows(session());
    plat::Control& list = get("List1");
    // Counts the rows already shown, since new ones go below them: with 50 employees a second
    // press makes room for 100.
    list.rows.reserve(list.rows.size() + rows.size());
    for (std::string& r : rows) list.AddItem(std::move(r));
}

void Form51EmployeeLists::print() { printEmployeeList(session(), program().printer()); }

} // namespace payroll
