/*
 * Shows and prints the invoice transaction list through the shared invoice list routines. The
 * build has to add the list controls before Load fills them, and the printout is made from the
 * session's data, not from the rows on screen.
 */
#include "invoicing/form30_invoice_transactions.h"

#include "core/session.h"
#include "invoicing/invoice_list.h"
#include "platform/program.h"

namespace invoicing {

namespace {
constexpr int kBlack = 0x000000;
} // namespace

void Form30InvoiceTransactions::build() {
    caption = "Invoice Transactions";
    width = 9765;
    height = 7170;
    backColour = kBlack;

    addInvoiceListControls(*this, 3000, 3420);
    get("Text1").locked = true;

    plat::Control& printButton = button(plat::Kind::Button3D, "cmdPrint", "Print", {3360, 120, 2940, 2655});
    printButton.picture = "printer";
    printButton.fontSize = 10;
    printButton.MouseEnter = [&printButton] { printButton.fontBold = true; };
    printButton.MouseExit = [&printButton] { printButton.fontBold = false; };
    // Printing starts as the mouse button goes down, while Exit waits for a full click.
    printButton.MouseDown = [this] { print(); };

    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {7800, 1080, 1335, 855});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { Unload(); };

    addMenu("help", "&Help").Click = [this] { openHelpPage("listinvtrans-1058.htm"); };
}

// The source is handed over as a function, the same one the recall screen puts in its frame, so
// both show the same entries.
void Form30InvoiceTransactions::Load() { showInvoiceList(*this, session(), forEachInvoiceTransactionEntry); }

void Form30InvoiceTransactions::print() {
    core::Session& s = session();
    printInvoiceList(program().printer(), kInvoiceListTitle, s.todayText(), invoiceTransactionList(s));
}

} // namespace invoicing
