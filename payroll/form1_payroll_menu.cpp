#include "payroll/form1_payroll_menu.h"

#include "core/errors.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/program.h"

namespace payroll {

const std::vector<PayrollMenuItem>& payrollMenuItems() {
    using A = PayrollMenuItem::Action;
    static const std::vector<PayrollMenuItem> items = {
        {"payrol", "&Run Payroll", "calcpayroll", "Calculate payroll", A::ShowForm, "Form53"},
        {"payrol", "&Run Payroll", "prtchecks", "Print checks", A::ShowForm, "Form56"},
        {"payrol", "&Run Payroll", "chgemppayhis", "Change employee pay history", A::ShowForm, "Form54"},
        {"empdatabase", "&Employee Database", "", "", A::ShowForm, "Form79"},
        {"repts", "&Reports", "prnpayrpts", "Payroll summaries", A::ShowForm, "Form59"},
        {"repts", "&Reports", "employsel", "Employee lists ", A::ShowForm, "Form51"},
        {"repts", "&Reports", "prtempldata", "Print employee data", A::ShowForm, "Form62"},
        {"Processing", "&Processing", "", "", A::ShowForm, "Form55"},
        {"taxtables", "&Tax Tables", "changestatetables", "Change state tables (flat percent)", A::ShowForm, "Form58"},
        {"taxtables", "&Tax Tables", "changefedtables", "Change federal tables", A::ShowForm, "Form60"},
        {"taxtables", "&Tax Tables", "ChangeStateGraduated", "Change state tables (graduated charts)", A::ShowForm,
         "Form61"},
        {"systemoptions", "&System options", "", "", A::ShowForm, "Form34"},
        {"hlp", "&Help", "mainprogramhlp", "&Main program", A::Help, "indexPay.htm"},
        {"hlp", "&Help", "searchforupdates", "About / Email Support / Donate", A::Help, "KelvarinSupport.htm"},
        {"hlp", "&Help", "learnbookkeeping", "Learn Bookkeeping ( eBook )", A::Help, "VendrixAccountingHelp.htm"},
    };
    return items;
}

void Form1PayrollMenu::choose(const PayrollMenuItem& item) {
    if (item.action == PayrollMenuItem::Action::Help) {
        program().startHelp("hh " + item.target);  // in the current folder, no change of folder
        return;
    }
    program().show(item.target);
}

void Form1PayrollMenu::build() {
    caption = "Kelvarin 2.0";
    maximized = true;
    width = 13500;  // fits the client area of a maximized window at 1366 x 768
    height = 9000;
    backColour = 0x000000;

    plat::Control& title = label("Label1", "Kelvarin", {600, 600, 6000, 720});
    title.fontSize = 27.75;
    title.fontBold = true;
    title.foreColour = 0xFFFFFF;
    plat::Control& subtitle = label("Label2", "Payroll 2.0", {630, 1380, 6000, 420});
    subtitle.fontSize = 14.25;
    subtitle.foreColour = 0xFFFFFF;
    plat::Control& hint = label("Label3", "Every payroll screen opens from the menu bar above.", {630, 1860, 6000, 360});
    hint.fontSize = 9.75;
    hint.foreColour = 0xFFFFFF;

    plat::Control& gate = button(plat::Kind::Ribbon, "SSRibbon9", "Use Moonport Interface", {600, 2760, 3600, 600});
    gate.fontSize = 9.75;
    gate.fontBold = true;
    gate.monospace = true;
    gate.fontName = "Courier";
    gate.tooltip = "To Moonport";
    gate.MouseDown = [this] { switchToGate(); };
    gate.MouseEnter = [&gate] { gate.fontSize = 12; };
    gate.MouseExit = [&gate] { gate.fontSize = 10; };

    // Pictures that only decorate the face.
    add(plat::Kind::Image, "Image1").rect = {7200, 900, 4200, 4200};
    get("Image1").picture = "gate-art-1";
    add(plat::Kind::Image, "Image2").rect = {10200, 4800, 2400, 2400};
    get("Image2").picture = "gate-art-2";

    for (const PayrollMenuItem& item : payrollMenuItems()) {
        plat::MenuItem* top = nullptr;
        for (auto& m : menus)
            if (m.name == item.menuName) top = &m;
        if (!top) top = &addMenu(item.menuName, item.menuCaption);
        if (item.itemName.empty()) top->Click = [this, item] { choose(item); };
        else top->add(item.itemName, item.itemCaption, [this, item] { choose(item); });
    }
}

void Form1PayrollMenu::Load() {
    core::Session& s = session();
    // The data folder is made current first, whatever folder the program
    // was started in: every file of the payroll program lies there.
    s.GoToDataFolder();
    program().setCapsLock(true);
    bool gate = false;
    try {
        s.ReadRunOptions();
        gate = core::startInMainGate(s.GateStartFlag.str());
    } catch (const core::RuntimeError& e) {
        // A missing or short file starts the menu; a file that is there and
        // cannot be read is named.
        if (e.kind() != core::ErrorKind::FileNotFound && e.kind() != core::ErrorKind::ReadPastEnd)
            program().messageBox(e.message() + ". The menu opens.", "File Status Query");
    }
    if (gate) {
        Unload();
        program().show("Form99");
        return;
    }
    Show();
}

void Form1PayrollMenu::switchToGate() {
    // Reads "SYSRUN.DAT" and rewrites it with value 3 "Y", the others as
    // read; a missing or short file stops here with its message, and the
    // menu stays.
    core::setStartInMainGate(session(), "Y");
    get("SSRibbon9").PlaySoundFile("LASER.WAV");
    Unload();
    program().show("Form99");
}

} // namespace payroll
