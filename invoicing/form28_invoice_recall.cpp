/*
 * Lets the user act on an invoice by typing its number, on a frame that two screens share.
 * buildFrame lays out the common controls from a Frame, and the deriving screen adds its action
 * boxes. A press goes through numberTyped first; then the number becomes a file name in the
 * session, which is either left for order entry (review) or used for one print and cleared
 * (printFromImage).
 */
#include "invoicing/form28_invoice_recall.h"

#include "core/numbers.h"
#include "core/session.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_image.h"
#include "invoicing/packing_slip.h"
#include "invoicing/screen_parts.h"
#include "platform/program.h"

namespace invoicing {

namespace {

constexpr int kTrue = -1;  // a check box's Value set to True
constexpr int kYellow = 0x00FFFF;
constexpr double kReprintPoints = 9;

} // namespace

// --- The frame ------------------------------------------------------------------

void InvoiceNumberForm::buildFrame(const Frame& f) {
    // The copy is needed because the caller passes a temporary, while Refresh, the printout, the
    // list and the help menu read these values long after the build.
    frame_ = f;
    caption = f.caption;
    width = 9765;
    height = 7170;
    backColour = f.backColour;
    using plat::Kind;

    plat::Control& numberCaption = label("Label5", "Enter Invoice#", {600, 360, 1335, 255});
    numberCaption.fontBold = true;
    numberCaption.foreColour = kYellow;
    textBox("Text2", {720, 720, 1095, 285});

    addRefreshRibbon(*this, {2760, f.refreshTop, 1335, 495}, [this] { refresh(); });

    plat::Control& print = button(Kind::Button3D, "cmdPrint", "Print List....", {f.printLeft, 240, 1185, 765});
    print.tabStop = false;
    print.MouseEnter = [&print] { print.fontBold = true; };
    print.MouseExit = [&print] { print.fontBold = false; };
    print.MouseDown = [this] { printList(); };

    addExitButton(*this, {7560, 240, 1335, 855}, [this] { Unload(); });

    addInvoiceListControls(*this, 2160, 4260);

    addMenu("help", "&Help").Click = [this] { openHelpPage(frame_.helpPage); };
}

plat::Control& InvoiceNumberForm::actionBox(const std::string& name, const std::string& text, plat::Rect r,
                                            double fontSize, std::function<void(plat::Control&)> action) {
    plat::Control& c = button(plat::Kind::Check3D, name, text, r);
    c.fontSize = fontSize;
    c.fontBold = true;
    c.tabStop = false;
    // The handlers hold a reference to the control, so it must stay at its address for as long as
    // they can run.
    c.MouseEnter = [&c, fontSize] { c.fontSize = fontSize + 2; };
    c.MouseExit = [&c, fontSize] { c.fontSize = fontSize; };
    c.MouseDown = [&c, action = std::move(action)] { action(c); };
    return c;
}

void InvoiceNumberForm::refuseNumber(plat::Control& box, const std::string& text, const std::string& title) {
    // The refusal names Text2 as the box for the focus, so the user can retype at once.
    refuse(text, title, &get("Text2"));
    box.value = kTrue;
}

bool InvoiceNumberForm::numberTyped(plat::Control& box, const std::string& text) {
    // Tests the value only: "abc" counts as 0 and is refused, "0123" passes as 123. Whether such
    // an invoice exists is left to the action.
    if (core::val(get("Text2").text) != 0) return true;
    refuseNumber(box, text, "Invoice Number Query");
    return false;
}

void InvoiceNumberForm::fillList() { showInvoiceList(*this, session(), frame_.entries); }

void InvoiceNumberForm::printList() {
    core::Session& s = session();
    // Walks the same source as fillList but reads it at the time of printing, so the paper can
    // differ from a list loaded earlier.
    printInvoiceList(program().printer(), frame_.listTitle, s.todayText(), invoiceListEntries(s, frame_.entries));
}

void InvoiceNumberForm::refresh() {
    // Resets the action boxes and the number only; the list is not read again.
    for (const std::string& b : frame_.refreshBoxes) get(b).value = kTrue;
    plat::Control& number = get("Text2");
    number.text.clear();
    number.SetFocus();
}

// --- The recall screen ------------------------------------------------------------

void Form28InvoiceRecall::build() {
    buildFrame({"Recall Invoices", 0x404040, 360, 5160, {"PackingSlip", "ReprintINV"}, kInvoiceListTitle,
                forEachInvoiceTransactionEntry, "recallinvoices-1051.htm"});
    actionBox("ReviewINV", "Review in invoicer", {720, 1320, 2775, 495}, 8, [this](plat::Control&) { review(); });
    actionBox("ReprintINV", "Reprint invoice", {3960, 1320, 2415, 495}, 8, [this](plat::Control& box) {
        printFromImage(box, [this](const std::string& typed) {
            // The total column is read when the box is pressed, from the value the constructor was
            // given.
            return reprintInvoiceImage(session(), program().printer(), typed, kReprintPoints, reprintTotalColumn_);
        });
    });
    actionBox("PackingSlip", "Packing slip", {6840, 1320, 2175, 495}, 10, [this](plat::Control& box) {
        printFromImage(box, [this](const std::string& typed) {
            return printPackingSlipOf(session(), program().printer(), typed);
        });
    });
}

void Form28InvoiceRecall::review() {
    core::Session& s = session();
    if (!numberTyped(get("ReviewINV"), "No Invoice Number Entered")) return;
    // The number is taken from the box before Unload, and the flags are set before Form8 is shown
    // so that they are in place when it reads them.
    s.SavedInvoiceFileName = savedInvoiceFileName(get("Text2").text);
    s.ProcessedInvoiceShown = "Y";
    s.ReprintFromRecall = "Y";
    Unload();
    program().show("Form8");
}

void Form28InvoiceRecall::printFromImage(plat::Control& box, const std::function<bool(const std::string&)>& print) {
    core::Session& s = session();
    if (!numberTyped(box, "No Invoice Number Entered")) return;
    const std::string typed = get("Text2").text;
    s.SavedInvoiceFileName = savedInvoiceFileName(typed);
    const bool printed = print(typed);
    // The name is meant for this one print. It is cleared and the data folder restored whether or
    // not an image was found, before a refusal is shown.
    s.SavedInvoiceFileName.clear();
    s.GoToDataFolder();
    if (!printed) refuseNumber(box, "Invoice Not Found", "Invoice Query");
}

} // namespace invoicing
