#pragma once
// Form1 of the payroll program, "Kelvarin 2.0": its start-up form and menu.
// Its load is the program's start-up: the data folder made current, Caps
// Lock on, the run options read from "SYSRUN.DAT" (shared with the USA
// program), then the payroll gate when value 3 begins with a capital "Y",
// else the menu. A missing or short "SYSRUN.DAT" starts the menu, without a
// message. SSRibbon9 switches to the gate for both programs.
#include <string>
#include <vector>

#include "platform/form.h"

namespace payroll {

struct PayrollMenuItem {
    std::string menuName, menuCaption;  // the menu of the menu bar
    std::string itemName, itemCaption;  // "" for a menu that acts itself
    enum class Action { ShowForm, Help } action;
    std::string target;  // the form, or the help page
};

// The menu bar, item by item in menu order.
const std::vector<PayrollMenuItem>& payrollMenuItems();

class Form1PayrollMenu : public plat::Form {
public:
    explicit Form1PayrollMenu(plat::Program& p) : Form(p, "Form1") {}
    void build() override;
    void Load() override;

private:
    void choose(const PayrollMenuItem& item);
    void switchToGate();
};

} // namespace payroll
