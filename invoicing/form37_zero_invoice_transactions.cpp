/*
 * Empties the invoice transaction list at a press of one box and shows a lamp as the sign of it.
 * The box is only a trigger: its value has no say in whether the list is emptied.
 */
#include "invoicing/form37_zero_invoice_transactions.h"

#include "core/session.h"
#include "invoicing/invoice_transactions.h"
#include "platform/program.h"

namespace invoicing {

namespace {
constexpr int kGrey = 0xC0C0C0;
constexpr int kGreen = 0x8000;
} // namespace

void Form37ZeroInvoiceTransactions::build() {
    caption = "Zero Invoice Transaction File";
    width = 9645;
    height = 6630;
    backColour = kGrey;

    add(plat::Kind::Frame, "SSFrame1").rect = {300, 1200, 2910, 855};
    plat::Control& box = button(plat::Kind::Check3D, "ZeroTrans", "Zero Transactions", {360, 1320, 2775, 675});
    box.container = "SSFrame1";
    box.fontSize = 10;
    box.fontBold = true;
    box.MouseEnter = [&box] { box.fontSize = 12; };
    box.MouseExit = [&box] { box.fontSize = 10; };
    // Any press of the mouse runs the zeroing; the box's state as the press
    // finds it decides the lamp.
    box.MouseDown = [this] { zero(); };
    add(plat::Kind::Lamp, "vaBtn2").rect = {3360, 1200, 615, 960};

    plat::Control& picture3 = add(plat::Kind::PictureBox, "Picture3");
    picture3.rect = {4080, 1200, 5415, 975};
    plat::Control& picture4 = add(plat::Kind::PictureBox, "Picture4");
    picture4.rect = {7560, 3960, 1215, 735};
    picture4.enabled = false;
    plat::Control& picture1 = add(plat::Kind::PictureBox, "Picture1");
    picture1.rect = {7080, 2880, 1815, 3135};
    // This disabled picture shares its corner (7080, 2880) with the Exit button and is 120 wider,
    // 1815 against 1695.
    picture1.enabled = false;
    plat::Control& close = button(plat::Kind::CommandButton, "Command4", "E&xit", {7080, 2880, 1695, 3135});
    close.picture = "exit";
    close.Click = [this] { Unload(); };

    addMenu("help", "&Help").Click = [this] { openHelpPage("zeroinvtranslist-1089.htm"); };
}

void Form37ZeroInvoiceTransactions::zero() {
    core::Session& s = session();
    // The data folder has to be current before the list is emptied.
    s.GoToDataFolder();
    emptyInvoiceTransactions(s);
    plat::Control& box = get("ZeroTrans");
    // The list is already empty by now, so a box reading 0 skips the lamp alone. Nothing here puts
    // the lamp out again after a later press.
    if (box.value != 0) get("vaBtn2").lightLamp(kGreen);
}

} // namespace invoicing
