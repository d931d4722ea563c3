#pragma once
// Form1: the start-up form and main menu of the USA and World programs. Its
// load is the program's start-up (launcher/startup.h); its menu bar opens
// every screen by name, starts the payroll program (USA only) and the help
// pages; its two ribbons switch to the other edition and to the Main Gate.
#include <string>
#include <vector>

#include "core/edition.h"
#include "platform/form.h"

namespace launcher {

enum class MenuAction {
    ShowForm,        // shows the form named in `target`, modeless
    PurchaseOrders,  // sets NewPoFlag to "Y", then shows the form
    Payroll,         // starts the payroll program
    Help,            // starts the help viewer on the page in `target`, in the current folder
};

struct MainMenuItem {
    std::vector<std::string> path;  // captions from the menu bar down
    MenuAction action;
    std::string target;
};

// The menu bar of the edition, item by item in menu order.
std::vector<MainMenuItem> mainMenuItems(core::Edition edition);

class Form1MainMenu : public plat::Form {
public:
    explicit Form1MainMenu(plat::Program& p) : Form(p, "Form1") {}
    void build() override;
    void Load() override;

private:
    void buildMenus();
    void choose(const MainMenuItem& item);
    void switchToMainGate();
};

} // namespace launcher
