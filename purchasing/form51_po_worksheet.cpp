/*
 * Lays out the first worksheet page with the shared buildRows() and adds the menus that print,
 * leave or turn the page. The rows live in the session and are shared with Form52, so printing and
 * leaving both empty them first and then unload both pages.
 */
#include "purchasing/form51_po_worksheet.h"

#include "core/session.h"
#include "platform/program.h"
#include "purchasing/worksheet.h"

namespace purchasing {

void Form51PoWorksheet::build() {
    caption = "PO Worksheet Page 1";
    width = 10665;
    height = 7695;
    buildRows(720, 1080);
    addMenu("printit", "&Print Worksheet").Click = [this] { printIt(); };
    addMenu("nextpage", "&Next Page").Click = [this] { program().show("Form52"); };
    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("exit", "&Exit").Click = [this] { exit(); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("poworksheet-1105.htm"); };
}

void Form51PoWorksheet::printIt() {
    core::Session& s = session();
    std::array<std::string, 3> titles;
    for (int i = 0; i < 3; ++i) titles[i] = get(kWorksheetTitles[i]).text;
    // The rows stay until the printer has taken the job.
    printWorksheet(program().printer(), s, titles, s.todayText());
    // The result of printWorksheet() is not looked at, so an exception from it is what keeps this
    // line from being reached and the rows from being emptied.
    emptyWorksheet(s);
    program().unload("Form51");
    program().unload("Form52");
}

void Form51PoWorksheet::exit() {
    core::Session& s = session();
    s.GoToDataFolder();
    emptyWorksheet(s);
    program().unload("Form51");
    program().unload("Form52");
}

} // namespace purchasing
