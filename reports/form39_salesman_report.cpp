/*
 * Shows or prints the invoices and commissions of one salesperson code. Both buttons take the same
 * path: codeTyped stops an empty box, then salesmanReport gathers the invoices and sums, and only
 * the output differs. Nothing is kept between runs except the rows already in the list.
 */
#include "reports/form39_salesman_report.h"

#include "platform/program.h"
#include "reports/salesman_report.h"

namespace reports {

namespace {
constexpr int kBlack = 0x000000, kWhite = 0xFFFFFF, kGreen = 0x008000;
}

void Form39SalesmanReport::build() {
    caption = "Salesman Report";
    width = 9705;
    height = 6870;
    backColour = kBlack;

    plat::Control& codeLabel = label("Label1", "CODE", {360, 360, 720, 255});
    codeLabel.fontBold = true;
    codeLabel.foreColour = kWhite;
    textBox("Text1", {1140, 300, 615, 345}).maxLength = 2;

    struct Button {
        const char* name;
        const char* caption;
        const char* picture;
        int left;
    };
    for (const Button& b : {Button{"cmdScreen", "&Screen", "card-file", 2280}, Button{"cmdPrint", "&Print", "printer", 4200}}) {
        plat::Control& c = button(plat::Kind::Button3D, b.name, b.caption, {b.left, 120, 1695, 855});
        c.picture = b.picture;
        c.fontSize = 10;
        // c names the control that button() returned, so the handlers stay good after the loop
        // only while that control keeps its address.
        c.MouseEnter = [&c] { c.fontBold = true; };
        c.MouseExit = [&c] { c.fontBold = false; };
    }
    get("cmdScreen").Click = [this] { list(); };
    get("cmdPrint").Click = [this] { print(); };
    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "E&xit", {7800, 120, 1335, 855});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.fontSize = 10;
    exitButton.Click = [this] { Unload(); };
    plat::Control& ribbon = button(plat::Kind::Ribbon, "SSRibbon8", "", {6120, 240, 1335, 615});
    ribbon.picture = "star-tile";
    ribbon.tabStop = false;

    struct Head {
        const char* name;
        const char* caption;
        int left;
    };
    for (const Head& h : {Head{"Label3", "   INV #", 240}, Head{"Label2", "   DATE", 1200}, Head{"Label6", " NAME", 2880},
                          Head{"Label5", "TOTAL", 6240}, Head{"Label4", "COMMISH", 7680}}) {
        plat::Control& l = label(h.name, h.caption, {h.left, 1200, 1215, 255});
        l.fontBold = true;
        l.foreColour = kWhite;
    }
    plat::Control& rows = listBox("List1", {240, 1500, 9105, 4020});
    // A fixed-pitch font gives each character the same width, so columns padded with blanks line
    // up from row to row.
    rows.fontName = "Courier New";
    rows.fontSize = 8.25;

    struct Sum {
        const char* label;
        const char* caption;
        const char* box;
        int left;
    };
    for (const Sum& s : {Sum{"Label7", "Total", "Text2", 3600}, Sum{"Label8", "Tot. Comm ", "Text3", 6360}}) {
        plat::Control& l = label(s.label, s.caption, {s.left, 5760, 1095, 255});
        l.fontBold = true;
        l.foreColour = kWhite;
        // Each sum's box starts 1140 to the right of its label, which is 1095 wide: 3600 + 1140 =
        // 4740 for the total and 6360 + 1140 = 7500 for the commission.
        plat::Control& box = textBox(s.box, {s.left + 1140, 5700, 1455, 315});
        box.foreColour = kGreen;
        box.tabStop = false;
    }
    addMenu("help", "&Help").Click = [this] { openHelpPage("salesmanreport-1099.htm"); };
}

// Both buttons must call this before they read anything. Only an empty text is refused; a code of
// one blank counts as typed.
bool Form39SalesmanReport::codeTyped() {
    if (!get("Text1").text.empty()) return true;
    refuse("No Sales Code Entered", "Sales Code Query", &get("Text1"));
    return false;
}

void Form39SalesmanReport::print() {
    if (!codeTyped()) return;
    // Copied once, so the code handed to the printout and the code the report was gathered for are
    // the same text.
    const std::string typed = get("Text1").text;
    printSalesmanReport(program().printer(), session(), typed, salesmanReport(session(), typed));
}

void Form39SalesmanReport::list() {
    if (!codeTyped()) return;
    // The whole report is gathered before the first row is added, so a failure while reading
    // leaves the list and both sums as they were.
    const SalesmanReport r = salesmanReport(session(), get("Text1").text);
    // Rows go below those of earlier runs; the boxes show this run's sums.
    plat::Control& rows = get("List1");
    for (const SalesmanInvoice& i : r.invoices) rows.AddItem(salesmanRow(i));
    get("Text2").text = salesmanSumText(r.total);
    get("Text3").text = salesmanSumText(r.commissionTotal);
}

} // namespace reports
