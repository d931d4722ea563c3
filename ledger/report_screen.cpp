/*
 * Puts the shared controls on a report's form and hangs the report's own work on them as
 * callbacks. The click handlers keep a reference to the form and look the list up when pressed, so
 * it may be created after the buttons. The cut-file message wraps the Click a button already has,
 * so that step must follow buildReportScreen, which sets Click anew.
 */
#include "ledger/report_screen.h"

#include "core/session.h"
#include "ledger/gl_transactions.h"

namespace ledger {

void buildReportScreen(plat::Form& f, const ReportScreenDesign& d, std::function<void()> print,
                       std::function<std::vector<std::string>()> screenRows) {
    using plat::Kind;
    plat::Control& printButton = f.button(Kind::Button3D, "cmdPrint", "&Print", {360, 240, 2055, 615});
    plat::Control& screenButton = f.button(Kind::Button3D, "cmdScreen", "S&creen", {2640, 240, 2055, 615});
    for (plat::Control* b : {&printButton, &screenButton}) {
        b->fontSize = 10;
        b->MouseEnter = [b] { b->fontBold = true; };
        b->MouseExit = [b] { b->fontBold = false; };
    }
    printButton.Click = std::move(print);
    screenButton.Click = [&f, screenRows = std::move(screenRows)] {
        plat::Control& list = f.get("List1");
        std::vector<std::string> rows = screenRows();
        // An empty list takes the whole vector by move; a later press adds to it, so three rows
        // pressed twice give six.
        if (list.rows.empty()) {
            list.rows = std::move(rows);  // the rows as they are, not copied
            return;
        }
        list.rows.reserve(list.rows.size() + rows.size());
        for (std::string& row : rows) list.AddItem(std::move(row));
    };
    plat::Control& exit = f.button(Kind::Button3D, "ExitButton", "E&xit", {d.exitLeft, 240, 1815, 615});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [&f] { f.Unload(); };

    plat::Control& ribbon = f.add(Kind::Ribbon, "SSRibbon8");
    ribbon.rect = {360, 1020, d.listWidth, 120};
    ribbon.tabStop = false;

    plat::Control& list = f.listBox("List1", {360, 1560, d.listWidth, d.listHeight});
    list.fontName = "Courier New";
    list.fontSize = 8.25;
}

void addColumnHeads(plat::Form& f, std::initializer_list<ColumnHead> heads, int width) {
    for (const ColumnHead& h : heads) {
        // 360 is the list's own left edge, so column 10 starts at 360 + 10 * 105 = 1410 twips.
        plat::Control& l = f.label(h.name, h.caption, {360 + h.column * 105, 1260, width, 255});
        l.fontBold = true;
        l.foreColour = h.colour;
    }
}

void nameCutJournal(plat::Form& f) {
    const std::string cut = transactionFileCut(f.session());
    if (!cut.empty()) f.refuse(cut, "File Status Query");
}

void nameCutJournalAfter(plat::Form& f, std::initializer_list<const char*> buttons) {
    for (const char* name : buttons) {
        plat::Control& b = f.get(name);
        // The old handler moves into the new one before the assignment replaces it. It may be
        // empty, hence the test before the call.
        b.Click = [&f, press = std::move(b.Click)] {
            if (press) press();
            nameCutJournal(f);
        };
    }
}

} // namespace ledger
