/*
 * Takes payments against one customer's open items. An alpha key fills List1 with names, a click
 * there sets customer_ and loads items_, a click on an item sets indexx_ and fills the boxes, and
 * Enter in the second check number runs post. Row n of List2 stands for items_[n - 1], so the
 * list, items_ and indexx_ have to change together, which listItems sees to. post finds the
 * customer again and checks the entries and totals before it calls postPayment; the running totals
 * move only after a posting that succeeded.
 */
#include "receivables/form19_payments.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "receivables/customer_pick.h"
#include "receivables/payment_posting.h"
#include "receivables/screen_parts.h"

namespace receivables {

namespace {

constexpr int kBlue = 0xFF0000;
// A Courier New character is 0.6 of its size wide: 9 points * 20 twips * 0.6 = 108.
constexpr int kListLeft = 240, kCharTwips = 108;  // Courier New 9

// The column captions over the item list and the chosen item's locked
// boxes under them, at the characters where the row's columns begin.
struct Column {
    const char* label;
    const char* caption;
    const char* box;
    int character;  // from 1
    int boxWidth;
};
// The characters must match where paymentListRow begins each field. Character 44 puts its caption
// and box at 240 + 43 * 108 = 4884.
constexpr Column kColumns[] = {
    {"Label5", "  Inv. Date", "Text7", 1, 1200},        {"Label6", "  Inv #", "Text8", 13, 900},
    {"Label7", "  Chk #1", "Text9", 22, 1000},          {"Label8", "  Chk #2", "Text10", 32, 1000},
    {"Label9", "  Original Amt.", "Text11", 44, 1100}, {"Label10", "  Current        Amt.", "Text12", 55, 1100},
};
constexpr int kColumnTop = 2520, kListTop = 2960, kListHeight = 2580, kChosenTop = 5640;

// The payment boxes, left to right.
struct EntryBox {
    const char* label;
    const char* caption;
    const char* box;
    int left;
};
constexpr EntryBox kEntryBoxes[] = {
    {"Label11", " Payment ", "Text4", 240},
    {"Label12", "Discount taken ", "Text13", 1920},
    {"Label13", "  Check #1", "Text5", 3600},
    {"Label14", "  Check #2", "Text6", 5280},
};
constexpr int kEntryTop = 6480, kEntryWidth = 1500;

constexpr const char* kPaymentMask = "#####.00";
constexpr const char* kAmountMask = "######.00";

} // namespace

void Form19Payments::build() {
    caption = "A/R Payments Screen";
    width = 11400;
    height = 8280;

    buildCustomerPick();
    buildItemList();
    buildEntryBoxes();
    // Comes after buildEntryBoxes, because enterKeys fetches the four entry boxes at once to set
    // their KeyPress.
    enterKeys();

    addMenu("customerlists", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("arpayments-1100.htm"); };
}

void Form19Payments::buildCustomerPick() {
    using plat::Kind;
    label("Label1", "Enter Alpha Code", {240, 300, 1500, 255}).fontBold = true;
    plat::Control& alpha = textBox("Text15", {1800, 240, 450, 315});
    alpha.KeyDown = [this](int& code, int) { listCustomers(code); };

    label("Label2", "  Customers:", {240, 720, 1500, 255}).fontBold = true;
    plat::Control& customers = listBox("List1", {240, 990, 3300, 1500});
    customers.tooltip = "Click on a customer ";
    customers.Click = [this] { pickCustomer(); };

    label("Label3", " Customer", {3840, 300, 1000, 255}).fontBold = true;
    // These two boxes can be typed in, but post takes the customer's name from the record and not
    // from here.
    textBox("Text1", {4860, 240, 3300, 315});
    textBox("Text2", {4860, 600, 3300, 315});

    label("Label15", " Payments", {3840, 1320, 1500, 255}).fontBold = true;
    plat::Control& payments = textBox("Text3", {5460, 1260, 1500, 315});
    label("Label16", "Discounts taken", {3840, 1740, 1600, 255}).fontBold = true;
    plat::Control& discounts = textBox("Text14", {5460, 1680, 1500, 315});
    for (plat::Control* t : {&payments, &discounts}) {
        t->locked = true;
        t->tabStop = false;
    }

    addRefreshRibbon(*this, {8280, 240, 1300, 450}, [this] { refresh(); });

    plat::Control& exitButton = button(Kind::Button3D, "ExitButton", "E&xit", {9780, 240, 1300, 760});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { exitScreen(); };
}

void Form19Payments::buildItemList() {
    for (const Column& c : kColumns) {
        plat::Control& l =
            label(c.label, c.caption, {kListLeft + (c.character - 1) * kCharTwips, kColumnTop, c.boxWidth, 420});
        l.fontBold = true;
        l.foreColour = kBlue;
    }
    plat::Control& items = listBox("List2", {kListLeft, kListTop, 7440, kListHeight});
    items.fontName = "Courier New";
    items.fontSize = 9;
    items.tooltip = "Click on an invoice to pay ";
    items.Click = [this] { chooseItem(); };

    for (const Column& c : kColumns) {
        plat::Control& box =
            textBox(c.box, {kListLeft + (c.character - 1) * kCharTwips, kChosenTop, c.boxWidth - 60, 315});
        // post sends the text of Text7, Text8 and Text11 along with the payment, so the lock keeps
        // them as the chosen item filled them.
        box.locked = true;
        box.tabStop = false;
    }
}

void Form19Payments::buildEntryBoxes() {
    for (const EntryBox& b : kEntryBoxes) {
        label(b.label, b.caption, {b.left, kEntryTop - 270, kEntryWidth, 255}).fontBold = true;
        textBox(b.box, {b.left, kEntryTop, kEntryWidth, 315});
        label(std::string("Hit") + b.box, "<Hit Enter>", {b.left + 300, kEntryTop + 330, 1200, 255}).fontSize = 7;
    }
}

void Form19Payments::enterKeys() {
    // Enter walks payment, discount and the check numbers; Enter in the
    // second check number posts. Backspace in a check number box jumps back.
    auto keys = [this](const char* box, std::function<void()> onEnter, const char* backTo) {
        get(box).KeyPress = [this, onEnter = std::move(onEnter), backTo](int& k) {
            if (k == plat::key::Enter) {
                // k is a reference, so the caller sees 0 in place of Enter. It is cleared before
                // onEnter runs, which holds even when post throws.
                k = 0;
                onEnter();
            } else if (k == plat::key::Backspace && backTo) {
                get(backTo).SetFocus();
            }
        };
    };
    keys("Text4", [this] { get("Text13").SetFocus(); }, nullptr);
    keys("Text13", [this] { get("Text5").SetFocus(); }, nullptr);
    // Backspace here goes back to the payment, passing over the discount; from the second check
    // number it goes to the alpha code.
    keys("Text5", [this] { get("Text6").SetFocus(); }, "Text4");
    keys("Text6", [this] { post(); }, "Text15");
}

// --- Customer and item -----------------------------------------------------------

void Form19Payments::listCustomers(int keyCode) {
    plat::Control& list = get("List1");
    // Names go below those already listed until refresh clears List1. The record numbers
    // remembered by customersOfAlphaKey cover its latest list alone, so picking a name found only
    // under an earlier letter walks the file.
    for (const std::string& name : customersOfAlphaKey(session(), keyCode, true)) list.AddItem(name);
    list.SetFocus();
}

// When no customer has the row's name, the customer and items shown before stay as they were and
// only the focus moves.
void Form19Payments::pickCustomer() {
    PickedCustomer c = customerOfRow(session(), get("List1").listText());
    if (c) {
        get("Text1").text = c.name;
        get("Text2").text = c.address1;
        // Set before listItems, which reads the items of customer_.
        customer_ = c.number;
        listItems();
    }
    get("List2").SetFocus();
}

void Form19Payments::listItems() {
    plat::Control& list = get("List2");
    list.Clear();
    items_.clear();
    // The list, items_ and the choice are emptied before the file is read. If customerItems
    // throws, no item of the former customer is left to be paid under the new number.
    indexx_ = 0;
    items_ = customerItems(session(), customer_);
    for (const core::CustomerOpenItem& item : items_) list.AddItem(paymentListRow(item));
}

void Form19Payments::chooseItem() {
    const int row = get("List2").listIndex + 1;
    // A listIndex of -1 gives row 0 and is turned away here, as is a row beyond items_.
    if (row < 1 || static_cast<std::size_t>(row) > items_.size()) return;
    indexx_ = row;
    const core::CustomerOpenItem& item = items_[static_cast<std::size_t>(row - 1)];
    showChosenItem(item);
    get("Text5").text = item.CheckNumber1;
    get("Text6").text = item.CheckNumber2;
    get("Text4").SetFocus();
}

// Leaves Text5 and Text6 alone, so relistKeepingChoice can show fresh amounts without losing typed
// check numbers; chooseItem fills those two itself.
void Form19Payments::showChosenItem(const core::CustomerOpenItem& item) {
    get("Text7").text = item.InvoiceDate;
    get("Text8").text = item.InvoiceNumber;
    get("Text9").text = item.CheckNumber1;
    get("Text10").text = item.CheckNumber2;
    get("Text11").text = core::formatNumber(item.OriginalAmount, kAmountMask);
    get("Text12").text = core::formatNumber(item.BalanceDue, kAmountMask);
}

// Needs indexx_ to be a valid row on entry, which post has checked before it gets here.
void Form19Payments::relistKeepingChoice() {
    const int chosen = indexx_;
    // A copy, not a reference: listItems empties items_, and the old item is still needed for the
    // comparison below.
    const core::CustomerOpenItem was = items_[static_cast<std::size_t>(chosen - 1)];
    try {
        listItems();
    } catch (const core::RuntimeError&) {
        // The file cannot be read: nothing is listed; the failure that
        // brought us here is the one reported.
    }
    // Also the way out when the reading failed, since items_ is then empty. listItems has set
    // indexx_ to 0, so the next Enter is refused until an invoice is chosen.
    if (chosen > static_cast<int>(items_.size())) return clearItemBoxes();
    const core::CustomerOpenItem& now = items_[static_cast<std::size_t>(chosen - 1)];
    // Date and number decide whether it is the same invoice. Amounts may differ, and the file's
    // new ones are then shown.
    if (now.InvoiceDate != was.InvoiceDate || now.InvoiceNumber != was.InvoiceNumber) return clearItemBoxes();
    indexx_ = chosen;
    get("List2").listIndex = chosen - 1;
    showChosenItem(now);
}

// Leaves the payment and discount (Text4, Text13) out, so typed amounts outlast a refused or
// failed posting; post clears them itself after a success.
void Form19Payments::clearItemBoxes() {
    for (const char* box : {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text5", "Text6"})
        get(box).text.clear();
}

// --- Posting ------------------------------------------------------------------------

void Form19Payments::post() {
    core::Session& s = session();
    plat::Control& list = get("List2");
    // The customer picked, read again by its number while it bears the
    // row's name, else looked up by that name; with none of that name
    // nothing is posted and nothing said.
    PickedCustomer c = customerPicked(s, get("List1").listText(), customer_);
    if (!c) return list.SetFocus();
    if (indexx_ < 1 || static_cast<std::size_t>(indexx_) > items_.size())
        return refuse("No Invoice Selected", "Invoice Query", &list);

    PaymentRequest r;
    r.customer = c.number;
    r.customerName = c.name;
    r.row = indexx_;
    r.chosen = items_[static_cast<std::size_t>(indexx_ - 1)];
    r.boxes = {get("Text7").text, get("Text8").text,  get("Text5").text, get("Text6").text,
               get("Text11").text, get("Text4").text, get("Text13").text};
    for (const char* box : {"Text4", "Text13"}) {
        const std::string& typed = get(box).text;
        // Comparing with a std::string compares the characters; two const char* would compare
        // addresses.
        const bool discount = box == std::string("Text13");
        // An empty discount box is no discount (the log keeps it empty).
        if (discount && typed.find_first_not_of(' ') == std::string::npos) continue;
        float amount = 0;
        bool ok = isPlainDecimal(typed);
        if (ok) {
            try {
                amount = core::toSingle(core::val(typed));
            } catch (const core::RuntimeError&) {
                ok = false;  // beyond a Single
            }
        }
        if (!ok) return refuse("Payment and Discount Must Be Numbers", "Payment Query", &get(box));
        (discount ? r.discount : r.payment) = amount;
    }
    if (!checkNumbersPass(*this, {{"Text5", r.chosen.CheckNumber1}, {"Text6", r.chosen.CheckNumber2}})) return;

    // The screen's totals with this payment, before anything is posted.
    const core::NamedResult notPosted{"the total of the payments", "the payment was not posted"};
    // Worked out in locals ahead of postPayment, so an overflow leaves both the file and the
    // running totals untouched.
    const float payments = core::addSingle(totalPayments_, r.payment, notPosted);
    const float discounts = core::addSingle(totalDiscounts_, r.discount, {"the total of the discounts", notPosted.notDone});

    // Starts as ItemsChanged so that a customer now found under another number takes the same path
    // as changed items. With items listed for customer 12 and the name now found at 15, nothing is
    // posted, and 15's items are listed for a new pick.
    PostingResult result = PostingResult::ItemsChanged;
    if (c.number == customer_) {
        try {
            result = postPayment(s, r);
        } catch (const core::RuntimeError&) {
            // Nothing was written: the list shows what the file holds and
            // the typed amounts stay, so Enter posts once the cause is mended.
            relistKeepingChoice();
            // Passes on the posting's own error; relistKeepingChoice swallows a RuntimeError from
            // its reading, so that cannot take its place.
            throw;
        }
    }
    if (result == PostingResult::ItemsChanged) {
        customer_ = c.number;
        clearItemBoxes();
        listItems();
        return refuse("Customer Invoices Changed - Pick Again", "Invoice Query", &list);
    }

    totalPayments_ = payments;
    totalDiscounts_ = discounts;
    get("Text3").text = core::formatNumber(totalPayments_, kPaymentMask);
    get("Text14").text = core::formatNumber(totalDiscounts_, kPaymentMask);
    // The boxes are emptied before the list is read again. Should that reading fail, neither the
    // amounts nor a chosen row remain, and another Enter cannot post the payment twice.
    clearItemBoxes();
    get("Text4").text.clear();
    get("Text13").text.clear();
    // The payment is posted: a list that cannot be read again says so, and
    // never looks like a posting that failed.
    try {
        listItems();
    } catch (const core::RuntimeError& e) {
        return refuse(postedButNotListedText(e), "Payment Posted Query", &list);
    }
    list.SetFocus();
}

// --- Refresh and Exit ---------------------------------------------------------------

void Form19Payments::refresh() {
    core::Session& s = session();
    // Text3 and Text14 are left out, because the running totals go on through a refresh.
    for (const char* box : {"Text1", "Text2", "Text4", "Text13", "Text15"}) get(box).text.clear();
    clearItemBoxes();
    get("List1").Clear();
    get("List2").Clear();
    items_.clear();
    customer_ = 0;
    indexx_ = 0;
    s.CustomerKey = "";
    s.CurrentRecordNumber = 1;
    get("Text15").SetFocus();
}

void Form19Payments::exitScreen() {
    session().GoToDataFolder();
    // The totals return to 0 here and not in refresh. The members are reset before Unload, so none
    // is touched after it.
    totalPayments_ = totalDiscounts_ = 0;
    items_.clear();
    customer_ = 0;
    indexx_ = 0;
    Unload();
}

} // namespace receivables
