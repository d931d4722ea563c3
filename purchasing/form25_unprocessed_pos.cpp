/*
 * Lists the orders that still wait to be received and acts on the number typed into Text2. Load
 * takes the rows and both sums from unprocessedList. Review passes a file name and flags through
 * the session and gives way to Form10, while Delete changes the stored list and loads this screen
 * anew. openOrderScreen protects an order in progress: it keeps Review from replacing that order
 * and Exit from clearing its review flags.
 */
#include "purchasing/form25_unprocessed_pos.h"

#include <tuple>

#include "core/files.h"
#include "core/numbers.h"
#include "core/session.h"
#include "platform/program.h"
#include "purchasing/po_files.h"
#include "purchasing/po_unprocessed.h"

namespace purchasing {

namespace {

constexpr int kTrue = -1;  // a check box's Value set to True
constexpr int kBackground = 0x80FFFF;  // a pale yellow
constexpr int kDarkBlue = 0x800000;
constexpr const char* kNumberQuery = "Purchase Order Number Query";

} // namespace

// --- Design ----------------------------------------------------------------

void Form25UnprocessedPos::build() {
    caption = "Unprocessed Purchase Orders";
    width = 9360;
    height = 6900;
    backColour = kBackground;

    plat::Control& numberCaption = label("Label1", "Enter PO#", {240, 240, 1200, 255});
    numberCaption.fontBold = true;
    numberCaption.foreColour = kDarkBlue;
    textBox("Text2", {240, 510, 1200, 285});

    actionBox("ReviewPO", "Review purchase order", {1680, 420, 2400, 450}).MouseDown = [this] { review(); };
    actionBox("DeletePO", "Delete this PO", {4080, 420, 1680, 450}).MouseDown = [this] { remove(); };
    printButton("cmdPrint", "Print This List..", {5880, 240, 1560, 735}).MouseDown = [this] { printList(); };
    printButton("PrintDeposits", "Print PO Deposits..", {7560, 240, 1560, 735}).MouseDown = [this] {
        printDeposits();
    };

    struct Caption {
        const char *name, *text;
        int left;
    };
    // Over the list's columns (Courier New 8.25, about 107 twips a character).
    for (const Caption& c : {Caption{"Label2", "Vendor", 240}, Caption{"Label3", "Date", 3120},
                             Caption{"Label4", "PO Total", 4800}, Caption{"Label5", "  Deposit", 6240},
                             Caption{"Label6", "PO Number", 7560}}) {
        plat::Control& l = label(c.name, c.text, {c.left, 1200, 1200, 255});
        l.fontBold = true;
        l.foreColour = kDarkBlue;
    }
    plat::Control& list = listBox("List1", {240, 1470, 8880, 4080});
    list.fontName = "Courier New";
    list.fontSize = 8.25;
    list.monospace = true;

    // Each box begins 1080 twips to the right of its caption, so Text1 sits at 3480 + 1080 = 4560
    // and Text3 at 7320.
    for (auto [name, caption, box, left] :
         {std::tuple{"Label7", "PO Tot.=", "Text1", 3480}, std::tuple{"Label8", "Dep. Tot.=", "Text3", 6240}}) {
        plat::Control& l = label(name, caption, {left, 5760, 1080, 255});
        l.fontBold = true;
        l.foreColour = kDarkBlue;
        plat::Control& t = textBox(box, {left + 1080, 5730, 1320, 285});
        // The sums come from Load and are not meant for typing.
        t.locked = true;
    }

    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "Exit", {240, 5640, 1200, 495});
    exitButton.fontBold = true;
    exitButton.Click = [this] { exit(); };

    addMenu("help", "&Help").Click = [this] { openHelpPage("unprocessedpos-1109.htm"); };
}

// Makes a box whose text grows from 8 to 10 points under the mouse; the caller adds the action to
// the control returned. Capturing c by reference reaches the control itself and not the local
// name, so the handlers work after the return for as long as the form keeps the control.
plat::Control& Form25UnprocessedPos::actionBox(const std::string& name, const std::string& text, plat::Rect r) {
    plat::Control& c = button(plat::Kind::Check3D, name, text, r);
    c.fontSize = 8;
    c.fontBold = true;
    c.MouseEnter = [&c] { c.fontSize = 10; };
    c.MouseExit = [&c] { c.fontSize = 8; };
    return c;
}

plat::Control& Form25UnprocessedPos::printButton(const std::string& name, const std::string& text, plat::Rect r) {
    plat::Control& c = button(plat::Kind::Button3D, name, text, r);
    c.MouseEnter = [&c] { c.fontBold = true; };
    c.MouseExit = [&c] { c.fontBold = false; };
    return c;
}

// --- Load --------------------------------------------------------------------

void Form25UnprocessedPos::Load() {
    core::Session& s = session();
    // One reading supplies the rows and both sums, so the totals belong to the list shown.
    UnprocessedList shown = unprocessedList(s);
    get("List1").rows = std::move(shown.rows);
    get("Text1").text = shown.balanceTotal;
    get("Text3").text = shown.depositTotal;
    s.GoToDataFolder();
}

// --- Review and Delete ---------------------------------------------------------

plat::Form* Form25UnprocessedPos::openOrderScreen() const {
    plat::Form* front = nullptr;
    // There is no early exit: a later match replaces an earlier one, so the form nearest the end
    // of openForms is returned.
    for (plat::Form* f : program().openForms())
        if (f->name() == "Form10" || f->name() == "Form24" || f->name() == "Form27") front = f;
    return front;
}

void Form25UnprocessedPos::refuseNumber(plat::Control& box, const std::string& text) {
    refuse(text, kNumberQuery, &get("Text2"));
    box.value = kTrue;
}

// A result of 0 means the refusal has already been shown, so callers just return without a message
// of their own.
double Form25UnprocessedPos::typedNumber(plat::Control& box) {
    // Text after the number does not matter: "512 rush" gives 512, while "rush" gives 0 and is
    // refused.
    const double number = core::val(get("Text2").text);
    if (number == 0) refuseNumber(box, "No PO Number Entered");
    return number;
}

void Form25UnprocessedPos::review() {
    core::Session& s = session();
    // An order already on the entry screen or its pages stays as it is.
    if (plat::Form* open = openOrderScreen()) {
        program().show(open->name());
        return;
    }
    plat::Control& box = get("ReviewPO");
    const double number = typedNumber(box);
    if (number == 0) return;
    // Checked before the session is touched, so a number without a saved order leaves the file
    // name and the flags as they were.
    if (!core::fileExists(savedOrderPath(s, number))) {
        refuseNumber(box, "Purchase Order Not Found");
        return;
    }
    // The name and the flags must be in place before Form10 is shown, because its load picks its
    // mode from them.
    s.SavedPoFileName = numberedFileName(number, ".po");
    s.ReviewSavedPoFlag = "Y";
    s.SavedPoShownFlag = "Y";
    s.FromUnprocessedPosFlag = "Y";
    s.GoToDataFolder();
    // Closing the screen makes its next showing read the list again, which matters when the review
    // ends with the order received.
    Unload();
    program().show("Form10");
}

void Form25UnprocessedPos::remove() {
    core::Session& s = session();
    plat::Control& box = get("DeletePO");
    const double number = typedNumber(box);
    if (number == 0) return;
    // False means no entry was found for the number; the screen then stays loaded with the number
    // still in its box.
    if (!deleteUnprocessedOrder(s, number)) {
        refuseNumber(box, "PO Not On Unprocessed List");
        return;
    }
    // Loaded anew: the list read again, the number box empty.
    s.GoToDataFolder();
    Unload();
    program().show("Form25");
}

// --- Printouts and Exit -----------------------------------------------------------

void Form25UnprocessedPos::printList() {
    core::Session& s = session();
    // Works from the session and not from the rows in List1, so the printout does not depend on
    // what the screen shows.
    printUnprocessedList(program().printer(), s, s.todayText());
}

void Form25UnprocessedPos::printDeposits() {
    core::Session& s = session();
    printOutstandingDeposits(program().printer(), s, s.todayShort());
}

void Form25UnprocessedPos::exit() {
    core::Session& s = session();
    // A review in progress keeps its flags: the entry screen still shows it.
    if (!openOrderScreen()) {
        // A single blank is the lowered state of these flags, as "Y" is the raised one.
        s.ReviewSavedPoFlag = " ";
        s.SavedPoShownFlag = " ";
    }
    // Lowered even while a review is open, so that the review no longer points back to a list the
    // user has closed.
    s.FromUnprocessedPosFlag = " ";
    Unload();
}

} // namespace purchasing
