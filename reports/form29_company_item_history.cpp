/*
 * Offers the company's item history either for all categories at once or through a further window,
 * Form3, for a selection. The two check boxes act as buttons: their work hangs on MouseDown, and
 * printing everything runs from category 1 to the number in use, read just before.
 */
#include "reports/form29_company_item_history.h"

#include "core/session.h"
#include "platform/program.h"
#include "reports/history_reports.h"
#include "reports/report_screens.h"

namespace reports {

namespace {
constexpr int kTrue = -1;  // a 3-D check box set to true
}

void Form29CompanyItemHistory::build() {
    caption = "Company 24 Month Item History";
    width = 7680;
    height = 4440;

    addStepLabel(*this, "Label2", "1", {360, 1140, 480, 555});
    struct Box {
        const char* name;
        const char* caption;
        int top;
    };
    for (const Box& b : {Box{"PrintAllItems", "Print (All) items", 960}, Box{"PrintSelectedItems", "Print (Selected) Items", 1620}}) {
        plat::Control& box = button(plat::Kind::Check3D, b.name, b.caption, {1080, b.top, 3600, 495});
        box.value = kTrue;
        box.fontName = "MS Sans Serif";
        box.fontBold = true;
        // `box` refers to the control itself, not to a variable of the loop, so the handlers
        // remain valid after the loop for as long as the control lives.
        box.MouseEnter = [&box] { box.fontSize = 10; };
        box.MouseExit = [&box] { box.fontSize = 8; };
    }
    get("PrintAllItems").MouseDown = [this] { printAll(); };
    get("PrintSelectedItems").MouseDown = [this] { openRange(); };

    label("Label1",
          "Be sure your printer is on line and paper is lined                                        up correctly ",
          {1080, 2520, 3840, 495})
        .fontBold = true;
    addCloseButton(*this, {5400, 960, 1695, 1155}).Click = [this] {
        session().GoToDataFolder();
        Unload();
    };
    addMenu("help", "&Help").Click = [this] { openHelpPage("24mncosaleshist-1000.htm"); };
}

void Form29CompanyItemHistory::printAll() {
    core::Session& s = session();
    s.GoToDataFolder();
    s.slots.close(5);
    s.ReadRunOptions();  // the categories in use, read afresh
    s.slots.close(5);
    printCompanyItemHistory(program().printer(), s, HistoryMember::CompanyItems, 1, s.CategoriesInUse);
}

void Form29CompanyItemHistory::openRange() {
    plat::Control& box = get("PrintSelectedItems");
    box.value = 0;
    // The value is read back after being set to 0, and Form3 opens only if it did become 0.
    if (box.value != 0) return;
    session().GoToDataFolder();
    program().show("Form3");
}

} // namespace reports
