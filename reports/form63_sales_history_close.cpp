#include "reports/form63_sales_history_close.h"

#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace reports {

namespace {
constexpr int kGreen = 0x8000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kDarkBlue = 0x800000;
constexpr int kTrue = -1;  // a 3-D check box set to true
} // namespace

void Form63SalesHistoryClose::build() {
    caption = "Zero Company, Customer and Vendor Sales History";
    width = 7800;
    height = 6360;

    plat::Control& heading = label(
        "Label1", "      Processing will zero current records and update selected period figures ", {360, 240, 7080, 555});
    heading.fontName = "MS Sans Serif";
    heading.fontSize = 9.75;
    heading.fontBold = true;
    heading.foreColour = kWhite;
    heading.backColour = kDarkBlue;

    struct Step {
        const char* frame;
        const char* box;
        const char* caption;
        const char* lamp;
        SalesClose close;
    };
    const Step steps[] = {
        {"SSFrame1", "DailyProc", "Daily Processing", "vaBtn3", SalesClose::Daily},
        {"SSFrame2", "WeeklyProc", "Weekly Processing", "vaBtn1", SalesClose::Weekly},
        {"SSFrame3", "MonthlyProc", "Monthly Processing", "vaBtn2", SalesClose::Monthly},
        {"SSFrame4", "YearlyProc", "Yearly  Processing", "vaBtn4", SalesClose::Yearly},
    };
    int top = 1020;
    for (const Step& st : steps) {
        button(plat::Kind::Frame, st.frame, "", {600, top, 4200, 735});
        plat::Control& box = button(plat::Kind::Check3D, st.box, st.caption, {840, top + 180, 3720, 435});
        box.container = st.frame;
        box.value = kTrue;
        box.fontSize = 10;
        box.fontBold = true;
        box.MouseEnter = [&box] { box.fontSize = 12; };
        box.MouseExit = [&box] { box.fontSize = 10; };
        // Any press of a mouse button on the box runs its close; the
        // keyboard runs none (a close cannot be undone): Space and Enter on
        // the box do nothing.
        box.MouseDown = [this, close = st.close, name = st.box, lamp = st.lamp] { runClose(close, name, lamp); };
        box.KeyPress = [](int& ascii) {
            if (ascii == plat::key::Space || ascii == plat::key::Enter) ascii = 0;
        };
        plat::Control& lamp = add(plat::Kind::Lamp, st.lamp);
        lamp.rect = {5160, top + 150, 495, 495};
        top += 915;
    }

    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {600, 4800, 1815, 615});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { leave(); };
    plat::Control& picture = button(plat::Kind::Button3D, "SSCommand1", "", {6120, 1020, 1095, 1095});
    picture.picture = "ledger-book";
    picture.tabStop = false;

    addMenu("helpday", "&Help on Daily").Click = [this] { openHelpPage("dailyprocessing-1033.htm"); };
    addMenu("helpweek", "&Help on Weekly").Click = [this] { openHelpPage("mainweeklyprocess-1085.htm"); };
    addMenu("helpmonth", "&Help on Monthly").Click = [this] { openHelpPage("mainmonthprocess-1056.htm"); };
    addMenu("helpyear", "&Help on Yearly").Click = [this] { openHelpPage("mailyearlyprocess-1088.htm"); };
}

void Form63SalesHistoryClose::runClose(SalesClose c, const char* box, const char* lamp) {
    core::Session& s = session();
    s.GoToDataFolder();
    // A close that fails changes no file and lights nothing: the boundary
    // names the file.
    runSalesClose(s, c);
    // The lamp shows the close has run when the pressed box reads ticked
    // (as the press finds it, before the click changes it); the yearly lamp
    // always lights.
    if (c == SalesClose::Yearly || get(box).value != 0) get(lamp).lightLamp(kGreen);
}

void Form63SalesHistoryClose::leave() {
    core::Session& s = session();
    plat::Program& p = program();
    if (s.FromInventoryCentreFlag == "Y") {
        // Back to the inventory centre, whose list is read afresh.
        s.FromInventoryCentreFlag = " ";
        p.unload("Form60");
        Unload();
        p.show("Form60");
        return;
    }
    Unload();
    p.unload("Form2");
}

} // namespace reports
