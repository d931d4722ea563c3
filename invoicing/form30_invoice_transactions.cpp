#include "invoicing/form30_invoice_transactions.h"

#include "core/session.h"
#include "invoicing/invoice_list.h"
#include "platform/program.h"

namespace invoicing {

namespace {
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kGreen = 0x008000;
} // namespace

void Form30InvoiceTransactions::build() {
    caption = "Invoice Transactions";
    width = 9765;
    height = 7170;
    backColour = kBlack;

    plat::Control& list = listBox("List1", {600, 3240, 8415, 3420});
    list.fontName = "Courier New";
    list.fontSize = 8.25;
    struct Heading {
        const char* name;
        const char* caption;
        int left;
    };
    for (const Heading& h : {Heading{"Label3", "   INV #", 600}, Heading{"Label2", "   DATE", 1920},
                             Heading{"Label1", " NAME", 4440}, Heading{"Label4", "   TOTAL", 7680}}) {
        plat::Control& l = label(h.name, h.caption, {h.left, 3000, 1215, 255});
        l.fontBold = true;
        l.foreColour = kWhite;
    }

    plat::Control& total = textBox("Text1", {8040, 6720, 975, 285});
    total.locked = true;
    total.foreColour = kGreen;
    total.backColour = kWhite;
    plat::Control& totalCaption = label("Label7", " Total =", {7200, 6720, 855, 255});
    totalCaption.fontBold = true;
    totalCaption.fontSize = 9.75;
    totalCaption.foreColour = kWhite;

    plat::Control& printButton = button(plat::Kind::Button3D, "cmdPrint", "Print", {3360, 120, 2940, 2655});
    printButton.picture = "printer";
    printButton.fontSize = 10;
    printButton.MouseEnter = [&printButton] { printButton.fontBold = true; };
    printButton.MouseExit = [&printButton] { printButton.fontBold = false; };
    printButton.MouseDown = [this] { print(); };

    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {7800, 1080, 1335, 855});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { Unload(); };

    addMenu("help", "&Help").Click = [this] { openHelpPage("listinvtrans-1058.htm"); };
}

void Form30InvoiceTransactions::Load() {
    InvoiceListScreen screen = invoiceListScreen(invoiceTransactionList(session()));
    plat::Control& list = get("List1");
    for (const std::string& row : screen.rows) list.AddItem(row);
    get("Text1").text = screen.total;
}

void Form30InvoiceTransactions::print() {
    core::Session& s = session();
    printInvoiceList(program().printer(), kInvoiceListTitle, s.todayText(), invoiceTransactionList(s));
}

} // namespace invoicing
