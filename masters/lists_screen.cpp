/*
 * Builds a list screen from its MasterList and turns clicks into calls on the shared list code.
 * build() ties each list button to an order, record or alpha; showOnScreen fills List1 with the
 * rows, while print sends the list to the program's printer. The form holds the MasterList by
 * reference, so the description must outlive it.
 */
#include "masters/lists_screen.h"

#include "platform/program.h"

namespace masters {

namespace {
// The list buttons start at 8.25 points, grow to 12 under the pointer and
// keep 10 after it leaves.
void listButtonHover(plat::Control& b) {
    b.fontSize = 8.25;
    // Both handlers keep a reference to the button, so it must stay at the same address for as
    // long as they can run.
    b.MouseEnter = [&b] { b.fontSize = 12; };
    b.MouseExit = [&b] { b.fontSize = 10; };
}
} // namespace

void MasterListForm::build() {
    caption = list_.caption;
    width = 11580;
    height = list_.formHeight;
    backColour = 0xC00000;  // dark blue

    using plat::Kind;
    plat::Control& screenNo =
        button(Kind::Button3D, "ScreenNoAlphaSort", "Screen (No) Alpha Sort..", list_.screenNoAlpha);
    plat::Control& screenAlpha =
        button(Kind::Button3D, "ScreenAlphaSort", "Screen (Alpha) Sort........", list_.screenAlpha);
    plat::Control& printNo = button(Kind::Button3D, "PrintNoAlphaSort", "Print (No) Alpha Sort..", list_.printNoAlpha);
    plat::Control& printAlpha =
        button(Kind::Button3D, "PrintAlphaSort", "Print (Alpha) Sort........", list_.printAlpha);
    for (plat::Control* b : {&screenNo, &screenAlpha, &printNo, &printAlpha}) listButtonHover(*b);
    screenNo.Click = [this] { showOnScreen(ListOrder::Record); };
    screenAlpha.Click = [this] { showOnScreen(ListOrder::Alpha); };
    printNo.Click = [this] { print(ListOrder::Record); };
    printAlpha.Click = [this] { print(ListOrder::Alpha); };

    // A picture button; the caption stands in while no picture is found.
    plat::Control& exitButton = button(Kind::Button3D, "ExitButton", "Exit", list_.exitButton);
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { exit(); };

    for (const ListLabel& l : list_.labels) {
        plat::Control& c = label(l.name, l.caption, {l.left, 2280, l.width, 255});
        c.fontBold = true;
        c.fontSize = l.fontSize;
        c.foreColour = 0x00FFFF;  // yellow on the dark blue
    }
    plat::Control& list = listBox("List1", {120, 2520, 11295, 4470});
    list.fontSize = 8.25;
    // A fixed-pitch font is needed, because the columns of a row are lined up with blanks and
    // would drift in a proportional one.
    list.fontName = "Courier New";
    if (list_.rowClickGoesToDataFolder) list.Click = [this] { session().GoToDataFolder(); };

    addMenu(list_.databaseMenuName, list_.databaseMenuCaption).Click = [this] {
        program().show(list_.databaseForm);
    };
    addMenu("help", "&Help").Click = [this] { help(); };
}

void MasterListForm::showOnScreen(ListOrder order) {
    plat::Control& list = get("List1");
    // The old rows go before the file is read, so a read that throws leaves the list empty instead
    // of showing the previous order.
    list.Clear();
    list.rows = listScreenRows(session(), list_, order);  // each row added, as AddItem would
}

void MasterListForm::print(ListOrder order) { printList(session(), program().printer(), list_, order); }

void MasterListForm::exit() {
    listExit(session(), list_);
    Unload();
}

void MasterListForm::help() {
    openHelpPage(list_.helpPage);
}

} // namespace masters
