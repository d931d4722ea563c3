/*
 * Lays out a stock report screen: the buttons across the top, a row of column headings, the list
 * under them and a help menu. The list's size and the exit button's place follow from the form's
 * width and height, which have to be set beforehand.
 */
#include "reports/stock_report_screen.h"

namespace reports {

namespace {
// The headings line up with the list's text only while this width matches the font given to List1
// below.
constexpr int kCharTwips = 105;  // Courier New 8.25
constexpr int kListLeft = 240, kListTop = 1560;
} // namespace

void buildStockReportScreen(plat::Form& f, const std::vector<ListHead>& heads, const std::string& helpPage) {
    struct Button {
        const char* name;
        const char* caption;
        const char* picture;
        int left;
    };
    for (const Button& b :
         {Button{"cmdScreen", "&Screen", "card-file", 240}, Button{"cmdPrint", "&Print", "printer", 2160}}) {
        plat::Control& c = f.button(plat::Kind::Button3D, b.name, b.caption, {b.left, 120, 1695, 855});
        c.picture = b.picture;
        c.fontSize = 10;
        // The capture refers to the control itself, not to the loop's variable, so it holds after
        // the loop for as long as the control exists.
        c.MouseEnter = [&c] { c.fontBold = true; };
        c.MouseExit = [&c] { c.fontBold = false; };
    }
    plat::Control& ribbon = f.button(plat::Kind::Ribbon, "SSRibbon8", "", {4200, 240, 1335, 615});
    ribbon.picture = "star-tile";
    ribbon.tabStop = false;
    plat::Control& exitButton = f.button(plat::Kind::Button3D, "ExitButton", "E&xit", {f.width - 1700, 120, 1335, 855});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.fontSize = 10;
    exitButton.Click = [&f] { f.Unload(); };

    for (std::size_t k = 0; k < heads.size(); ++k) {
        // A heading reaches to the next one's column, so columns have to ascend; the last gets 14
        // characters. With columns 0 and 12, the first label is 1260 wide and the second starts at
        // 1500.
        const int chars = k + 1 < heads.size() ? heads[k + 1].column - heads[k].column : 14;
        f.label(heads[k].name, heads[k].caption, {kListLeft + heads[k].column * kCharTwips, kListTop - 300, chars * kCharTwips, 255})
            .fontBold = true;
    }
    plat::Control& rows = f.listBox("List1", {kListLeft, kListTop, f.width - 2 * kListLeft - 120, f.height - kListTop - 960});
    rows.fontName = "Courier New";
    rows.fontSize = 8.25;
    // The page name is copied because the click comes after this function has ended.
    f.addMenu("help", "&Help").Click = [&f, helpPage] { f.openHelpPage(helpPage); };
}

} // namespace reports
