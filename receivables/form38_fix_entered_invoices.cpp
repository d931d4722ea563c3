/*
 * Lets an operator pick a customer, then one of that customer's open items, change its fields in a
 * row of boxes and save them. Picking a customer sets customer_ and fills items_ and the list in
 * the same order; picking a row sets indexx_ and copies the item into the boxes. Save needs that
 * pick: it sends the boxes with the item as it was listed to saveCorrection, then clears the boxes
 * and lists again. The list, items_ and indexx_ must change together, which is why listItems is
 * the one place that refills them.
 */
#include "receivables/form38_fix_entered_invoices.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "receivables/customer_pick.h"
#include "receivables/open_item_correction.h"
#include "receivables/screen_parts.h"

namespace receivables {

namespace {

constexpr int kBlue = 0xFF0000;
// Twips given to one character of the item list's font; the boxes below are placed by it, so a
// change of that font or its size needs a new value here.
constexpr int kListLeft = 240, kCharTwips = 108;  // Courier New 9

// The edit boxes under the item list, each under its column, in the order
// Enter walks them.
struct EditBox {
    const char* label;
    const char* caption;
    // Name under which the text box is made here and later fetched with get.
    const char* box;
    int character;  // from 1
    int width;
};
// The order is that of the Enter walk, and the next array in buildEditRow runs parallel to it: a
// box added or moved here needs the same change there.
constexpr EditBox kEditBoxes[] = {
    {"Label5", "  Inv. Date", "Text7", 1, 1200},       {"Label6", "  Invoice #", "Text8", 14, 1000},
    {"Label8", "  Check #1", "Text9", 28, 1000},        {"Label9", "  Check #2", "Text10", 43, 1000},
    {"Label10", "  Original Amt.", "Text11", 57, 1100}, {"Label11", "  Current        Amt.", "Text12", 69, 1100},
};
constexpr int kColumnTop = 2460, kListTop = 2940, kListHeight = 2400, kEditTop = 5820;

} // namespace

void Form38FixEnteredInvoices::build() {
    caption = "Fix Entered Invoices";
    width = 10800;
    height = 8640;

    addCustomerPick(*this, {" Enter Alpha Code", "List1", " Select A Customer", {"Label12", "Label13"}, 4320, 1320},
                    [this](int code) { listCustomers(code); }, [this] { pickCustomer(); });

    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "E&xit", {8880, 240, 1300, 760});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { Unload(); };

    // The rows must line up with the column labels and edit boxes, which a fixed-width font makes
    // possible.
    plat::Control& items = listBox("List2", {kListLeft, kListTop, 9600, kListHeight});
    items.fontName = "Courier New";
    items.fontSize = 9;
    items.tooltip = "Click on an invoice to fix ";
    items.Click = [this] { pickItem(); };
    addStepNumber(*this, "Label14", "3", {9960, 3600, 480, 600});

    buildEditRow();

    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("fixenteredinvoices-1077.htm"); };
}

void Form38FixEnteredInvoices::buildEditRow() {
    for (const EditBox& e : kEditBoxes) {
        // Turns a character column into a position. Column 14, the invoice number, gives 240 + 13
        // * 108 = 1644.
        const int left = kListLeft + (e.character - 1) * kCharTwips;
        plat::Control& l = label(e.label, e.caption, {left, kColumnTop, e.width, 420});
        l.fontBold = true;
        l.foreColour = kBlue;
        // The box is 60 twips narrower than its label, which keeps neighbouring boxes apart.
        plat::Control& box = textBox(e.box, {left, kEditTop, e.width - 60, 315});
        box.fontName = "Courier New";
        box.fontSize = 9;
    }
    // Enter walks the boxes left to right and on to the note; the key
    // itself is dropped. The note takes Enter as any box does.
    const char* next[] = {"Text8", "Text9", "Text10", "Text11", "Text12", "Text3"};
    // Entry i moves the focus to next[i], so the last box in the table leads to the note. Each
    // handler copies its target name into itself, because the array is gone once this method
    // returns.
    for (std::size_t i = 0; i < std::size(kEditBoxes); ++i) {
        get(kEditBoxes[i].box).KeyPress = [this, to = next[i]](int& k) {
            if (k != plat::key::Enter) return;
            k = 0;
            get(to).SetFocus();
        };
    }
    addStepNumber(*this, "Label15", "4", {9960, kEditTop - 120, 480, 600});

    label("Label4", "  Statement note       25 characters", {kListLeft, 6360, 3600, 255}).fontBold = true;
    plat::Control& note = textBox("Text3", {kListLeft, 6630, 3600, 315});
    note.fontName = "Courier New";
    plat::Control& warning = label("Label7", "   Do not use commas on input !!", {4200, 6630, 3000, 315});
    warning.fontBold = true;
    warning.backColour = 0xFFFFFF;
    warning.foreColour = 0x0000FF;

    plat::Control& saveButton = button(plat::Kind::Button3D, "SaveButton", "&Save", {7560, 6480, 1300, 760});
    saveButton.picture = "save";
    saveButton.tooltip = "Click to Save";
    saveButton.Click = [this] { save(); };
    addStepNumber(*this, "Label16", "5", {8940, 6540, 480, 600});
}

// --- Customer and item ----------------------------------------------------------------

void Form38FixEnteredInvoices::listCustomers(int keyCode) {
    // The free OPEN slots are listed too, under O.
    plat::Control& list = get("List1");
    for (const std::string& name : customersOfAlphaKey(session(), keyCode, false)) list.AddItem(name);
    list.SetFocus();
}

void Form38FixEnteredInvoices::pickCustomer() {
    // The result tests false when the row gives no customer; then the names, the number and the
    // items stay as they were and just the focus moves.
    PickedCustomer c = customerOfRow(session(), get("List1").listText());
    if (c) {
        get("Text1").text = c.name;
        get("Text2").text = c.address1;
        // Must be set before listItems, which reads the items of customer_.
        customer_ = c.number;
        session().RecordNumberText = core::signText(c.number);
        listItems();
    }
    get("List2").SetFocus();
}

void Form38FixEnteredInvoices::listItems() {
    plat::Control& list = get("List2");
    list.Clear();
    // The list, the items and the pick are emptied before the file is read. If the read throws, no
    // old row is left that could be picked or saved.
    items_.clear();
    indexx_ = 0;
    items_ = customerItems(session(), customer_);
    // One row is added for each item, in order, so list index n always stands for items_[n];
    // pickItem relies on it.
    for (const core::CustomerOpenItem& item : items_) list.AddItem(correctionListRow(item));
    session().GoToDataFolder();
}

void Form38FixEnteredInvoices::pickItem() {
    // The list counts from 0 and indexx_ from 1, so the third row has listIndex 2, gives 3 and is
    // read back as items_[2].
    const int row = get("List2").listIndex + 1;
    // A row outside the items leaves the earlier pick in force, and the boxes are then filled
    // again from that item.
    if (row >= 1 && static_cast<std::size_t>(row) <= items_.size()) indexx_ = row;
    if (indexx_ < 1) return;
    const CorrectionBoxes b = correctionBoxesOf(items_[static_cast<std::size_t>(indexx_ - 1)]);
    get("Text7").text = b.invoiceDate;
    get("Text8").text = b.invoiceNumber;
    get("Text9").text = b.checkNumber1;
    get("Text10").text = b.checkNumber2;
    get("Text11").text = b.originalAmount;
    get("Text12").text = b.balanceDue;
    get("Text3").text = b.note;
    get("Text7").SetFocus();
}

// Needs a valid pick on entry, as it reads items_ at indexx_ - 1 without a check; save has made
// that check before it gets here.
void Form38FixEnteredInvoices::relistKeepingPick() {
    const int picked = indexx_;
    // A copy, not a reference, since listItems empties the vector this item sits in.
    const core::CustomerOpenItem was = items_[static_cast<std::size_t>(picked - 1)];
    try {
        listItems();
    } catch (const core::RuntimeError&) {
        // The file cannot be read: nothing is listed; the failure that
        // brought us here is the one reported.
    }
    // Also covers a failed read: items_ is then empty, so any pick lies beyond it and none is
    // restored.
    if (picked > static_cast<int>(items_.size())) return;
    const core::CustomerOpenItem& now = items_[static_cast<std::size_t>(picked - 1)];
    // The row number alone does not prove it is the same invoice, as the file may have changed.
    // Date and number must both match, or indexx_ stays 0 and the next Save asks for a pick.
    if (now.InvoiceDate != was.InvoiceDate || now.InvoiceNumber != was.InvoiceNumber) return;
    indexx_ = picked;
    get("List2").listIndex = picked - 1;
}

void Form38FixEnteredInvoices::clearEditBoxes() {
    for (const char* box : {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text3"}) get(box).text.clear();
}

// --- Save -------------------------------------------------------------------------------

void Form38FixEnteredInvoices::save() {
    core::Session& s = session();
    plat::Control& list = get("List2");
    // The customer is looked up again by the name of the row picked; with
    // none of that name nothing is written and nothing said.
    PickedCustomer c = customerOfRow(s, get("List1").listText());
    if (!c) return list.SetFocus();
    // Only an item picked since the list was filled is saved: the boxes may
    // hold nothing, or values shown for another customer.
    if (indexx_ < 1 || static_cast<std::size_t>(indexx_) > items_.size())
        return refuse("No Invoice Selected", "Invoice Query", &list);

    CorrectionRequest r;
    r.customer = c.number;
    r.row = indexx_;
    // The item as it was listed travels with its row and the typed values, so the request tells
    // both what was picked and what it should become.
    r.picked = items_[static_cast<std::size_t>(indexx_ - 1)];
    // The values as held go along with the box names, because a check number left as it was is
    // accepted even if it is not a whole number.
    const CorrectionBoxes held = correctionBoxesOf(r.picked);
    if (!checkNumbersPass(*this, {{"Text9", held.checkNumber1}, {"Text10", held.checkNumber2}})) return;
    r.boxes = {get("Text7").text,  get("Text8").text,  get("Text9").text, get("Text10").text,
               get("Text11").text, get("Text12").text, get("Text3").text};
    bool saved = false;
    // The pick belongs to the list of customer_. If the name row now leads to another customer,
    // nothing is written: saved stays false, that customer's items are listed and the refusal at
    // the end is shown.
    if (c.number == customer_) {
        try {
            saved = saveCorrection(s, r) == CorrectionResult::Saved;
        } catch (const core::RuntimeError&) {
            // Nothing was written: the list shows what the file holds, the
            // boxes keep what was typed, so Save can be pressed again.
            relistKeepingPick();
            // Passes on the error of the save itself, even if listing again failed too. It also
            // skips the clearing below, which would lose what was typed.
            throw;
        }
    }

    // Brings the names and customer_ into line with the customer just looked up, before listItems
    // reads that customer's items.
    if (c.number != customer_) {
        get("Text1").text = c.name;
        get("Text2").text = c.address1;
        customer_ = c.number;
    }
    clearEditBoxes();
    s.OpenItem.InvoiceDate = "";
    s.OpenItem.BalanceDue = 0;
    s.OpenItem.OriginalAmount = 0;
    // This also resets indexx_ to 0, so a second press of Save without a new pick is refused and
    // does not write again.
    listItems();
    // Reached with saved false in two cases: the customer differs from the listed one, or
    // saveCorrection returned something other than Saved. The fresh list is already on the screen
    // when the message comes.
    if (!saved) return refuse("Customer Invoices Changed - Pick Again", "Invoice Query", &list);
    list.SetFocus();
}

} // namespace receivables
