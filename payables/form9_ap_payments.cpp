/*
 * Takes a payment from the choice of a vendor to its posting. pickVendor() sets the vendor number
 * and listItems() reads that vendor's invoices into items_; chooseItem() notes the row and fills
 * the boxes; post() checks all of it again, posts, and lists anew. vendor_, items_ and indexx_
 * belong together: whatever empties or rereads the items also resets the row, as an old row could
 * point at another invoice. The running total lives apart from them, outlasts a change of vendor
 * and a refresh, and changes only after a posting or at the Exit button.
 */
#include "payables/form9_ap_payments.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/session.h"
#include "payables/ap_payment_posting.h"
#include "payables/vendor_pick.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "receivables/payment_posting.h"
#include "receivables/screen_parts.h"

namespace payables {

namespace {

constexpr int kBlue = 0xFF0000;
// A Courier New character is 0.6 of its size wide: at 9 points that is 5.4 points, or 108 twips at
// 20 to the point. The captions stand over their columns only while the list keeps this font and
// size.
constexpr int kListLeft = 240, kCharTwips = 108;  // Courier New 9

// The column captions over the item list and the chosen item's locked
// boxes under them, at the characters where the row's columns begin.
struct Column {
    const char* label;
    const char* caption;
    const char* box;
    // Counted as in the row text that apPaymentRow() makes, so a change of the row's layout must
    // be followed here. Character 14 gives 240 + 13 * 108 = 1644 twips from the left.
    int character;  // from 1
    int width;
};
constexpr Column kColumns[] = {
    {"Label2", "  Inv. Date", "Text7", 1, 1200},          {"Label3", "  Invoice #", "Text8", 14, 1100},
    {"Label4", "  Check #1", "Text9", 28, 1100},          {"Label5", "  Check #2", "Text10", 44, 1100},
    {"Label6", "  Original Amt.", "Text11", 62, 1200},    {"Label11", "  Current           Amt.", "Text12", 76, 1100},
};
constexpr int kColumnTop = 2520, kListTop = 2960, kListWidth = 9420, kListHeight = 2580, kChosenTop = 5640;

// The payment boxes, left to right, each with its caption and its hint.
struct EntryBox {
    const char* label;
    const char* caption;
    const char* box;
    const char* hint;
    int left;
};
constexpr EntryBox kEntryBoxes[] = {
    {"Label8", " Payment ", "Text4", "Label14", 240},
    {"Label9", "  Check #1", "Text5", "Label13", 2160},
    {"Label10", "  Check #2", "Text6", "Label12", 4080},
};
constexpr int kEntryTop = 6480, kEntryWidth = 1680;

constexpr const char* kTotalMask = "#####.00";
constexpr const char* kAmountMask = "######.00";

void fixedPitch(plat::Control& c) {
    c.fontName = "Courier New";
    c.fontSize = 9;
}

} // namespace

void Form9ApPayments::build() {
    caption = "A/P Payments";
    width = 10200;
    height = 8280;

    buildVendorPick();
    buildItemList();
    buildEntryBoxes();
    enterKeys();

    addMenu("vendorlists", "&Vendor list").Click = [this] {
        session().FromApPaymentsFlag = "Y";
        program().show("Form11");
    };
    addMenu("help", "&Help").Click = [this] { openHelpPage("appayments-1009.htm"); };
}

void Form9ApPayments::buildVendorPick() {
    using plat::Kind;
    label("Label16", "Enter Alpha Code", {240, 300, 1500, 255}).fontBold = true;
    plat::Control& alpha = textBox("Text15", {1800, 240, 450, 315});
    alpha.KeyDown = [this](int& code, int) { listVendors(code); };

    label("Label17", "  Vendors:", {240, 720, 1500, 255}).fontBold = true;
    plat::Control& vendors = listBox("List1", {240, 990, 3300, 1500});
    vendors.tooltip = "Click on a vendor ";
    vendors.Click = [this] { pickVendor(); };

    label("Label1", " Vendor", {3840, 300, 1000, 255}).fontBold = true;
    // The fifth character of the name tells the two boxes apart: '1' stands at 240, the other at
    // 600.
    for (const char* box : {"Text1", "Text2"}) textBox(box, {4860, box[4] == '1' ? 240 : 600, 3000, 315}).tabStop = false;

    label("Label7", " Payments", {3840, 1320, 1500, 255}).fontBold = true;
    plat::Control& total = textBox("Text3", {4860, 1260, 1500, 315});
    fixedPitch(total);
    total.locked = true;
    total.tabStop = false;

    receivables::addRefreshRibbon(*this, {8040, 240, 1300, 450}, [this] { refresh(); });

    plat::Control& exitButton = button(Kind::Button3D, "ExitButton", "E&xit", {8040, 1020, 1300, 760});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { exitScreen(); };
}

void Form9ApPayments::buildItemList() {
    for (const Column& c : kColumns) {
        plat::Control& l =
            label(c.label, c.caption, {kListLeft + (c.character - 1) * kCharTwips, kColumnTop, c.width, 420});
        l.fontBold = true;
        l.foreColour = kBlue;
    }
    plat::Control& items = listBox("List2", {kListLeft, kListTop, kListWidth, kListHeight});
    fixedPitch(items);
    items.tooltip = "Click on an invoice to pay ";
    items.Click = [this] { chooseItem(); };

    for (const Column& c : kColumns) {
        plat::Control& box =
            textBox(c.box, {kListLeft + (c.character - 1) * kCharTwips, kChosenTop, c.width - 60, 315});
        fixedPitch(box);
        box.locked = true;
        box.tabStop = false;
    }
}

void Form9ApPayments::buildEntryBoxes() {
    for (const EntryBox& b : kEntryBoxes) {
        label(b.label, b.caption, {b.left, kEntryTop - 270, kEntryWidth, 255}).fontBold = true;
        fixedPitch(textBox(b.box, {b.left, kEntryTop, kEntryWidth, 315}));
        label(b.hint, "<Hit Enter>", {b.left + 360, kEntryTop + 330, 1200, 255}).fontSize = 7;
    }
}

void Form9ApPayments::enterKeys() {
    // Enter walks the payment and the check numbers; Enter in the second
    // check number posts. Backspace in a check number box jumps back.
    auto keys = [this](const char* box, std::function<void()> onEnter, const char* backTo) {
        get(box).KeyPress = [this, onEnter = std::move(onEnter), backTo](int& k) {
            // The key is cleared before the handler runs, so it is gone even when onEnter()
            // throws, as a failed posting does.
            if (k == plat::key::Enter) {
                k = 0;
                onEnter();
            } else if (k == plat::key::Backspace && backTo) {
                get(backTo).SetFocus();
            }
        };
    };
    // The payment box names no box to go back to, so Backspace there moves no focus.
    keys("Text4", [this] { get("Text5").SetFocus(); }, nullptr);
    keys("Text5", [this] { get("Text6").SetFocus(); }, "Text4");
    keys("Text6", [this] { post(); }, "Text15");
}

// --- Vendor and item -------------------------------------------------------------

void Form9ApPayments::listVendors(int keyCode) {
    plat::Control& list = get("List1");
    for (std::string& name : vendorsOfAlphaKey(session(), keyCode)) list.AddItem(std::move(name));
    list.SetFocus();
}

void Form9ApPayments::pickVendor() {
    get("List2").Clear();
    PickedVendor v = vendorOfRow(session(), get("List1").listText());
    if (v) {
        get("Text1").text = v.name;
        get("Text2").text = v.address;
        // Set before listItems(), which reads the file of vendor_.
        vendor_ = v.number;
        listItems();
    } else {
        // With no vendor behind the row, the items of the one picked before must not stay open to
        // payment.
        forgetVendor();
    }
    session().GoToDataFolder();
    get("List2").SetFocus();
}

void Form9ApPayments::listItems() {
    plat::Control& list = get("List2");
    // Emptied before the read: should it throw, no row, item or choice of the former listing
    // remains, and post() then refuses for want of an invoice. The callers that catch the failure
    // count on this.
    list.Clear();
    items_.clear();
    indexx_ = 0;
    items_ = core::vendorInvoiceItems(core::readVendorOpenItems(session(), vendor_));
    list.rows.reserve(items_.size());
    for (const core::VendorOpenItem& item : items_) list.AddItem(apPaymentRow(item));
}

void Form9ApPayments::chooseItem() {
    // listIndex runs from 0 and is -1 with nothing selected. The row runs from 1, so no selection
    // becomes 0 and is caught by the next check.
    const int row = get("List2").listIndex + 1;
    if (row < 1 || static_cast<std::size_t>(row) > items_.size()) return;
    indexx_ = row;
    const core::VendorOpenItem& item = items_[static_cast<std::size_t>(row - 1)];
    get("Text7").text = item.InvoiceDate;
    get("Text8").text = item.InvoiceNumber;
    get("Text9").text = get("Text5").text = item.CheckNumber1;
    get("Text10").text = get("Text6").text = item.CheckNumber2;
    get("Text11").text = core::formatNumber(item.OriginalAmount, kAmountMask);
    get("Text12").text = get("Text4").text = core::formatNumber(item.BalanceDue, kAmountMask);
    get("Text4").SetFocus();
}

void Form9ApPayments::clearItemBoxes() {
    // Text4, the payment, is not among them: when the invoices have changed, the amount typed
    // stays until the next pick fills in that invoice's balance. A posting and refresh() empty it
    // themselves.
    for (const char* box : {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text5", "Text6"})
        get(box).text.clear();
}

// --- Posting ------------------------------------------------------------------------

void Form9ApPayments::post() {
    core::Session& s = session();
    plat::Control& list = get("List2");
    // The vendor picked, read again by its number while it bears the row's
    // name, else looked up by that name; with none of that name nothing is
    // posted and nothing said.
    PickedVendor v = vendorPicked(s, get("List1").listText(), vendor_);
    if (!v) return list.SetFocus();
    if (indexx_ < 1 || static_cast<std::size_t>(indexx_) > items_.size())
        return refuse("No Invoice Selected", "Invoice Query", &list);

    ApPaymentRequest r;
    r.vendor = v.number;
    r.row = indexx_;
    // The item as listed goes along with its row, since the file may have been rewritten in the
    // meantime and the row alone could then mean another invoice.
    r.chosen = items_[static_cast<std::size_t>(indexx_ - 1)];
    r.boxes = {get("Text7").text, get("Text8").text, get("Text5").text, get("Text6").text, get("Text11").text};
    const std::string& typed = get("Text4").text;
    // There are two ways to fail: a text that is no plain decimal, and a decimal too large for a
    // Single, on which apPaymentAmount() throws. Both end in the same message.
    bool number = receivables::isPlainDecimal(typed);
    if (number) {
        try {
            r.payment = apPaymentAmount(core::val(typed));
        } catch (const core::RuntimeError&) {
            number = false;  // beyond a Single
        }
    }
    if (!number) return refuse("Payment Must Be a Number", "Payment Query", &get("Text4"));
    if (!receivables::checkNumbersPass(*this, {{"Text5", r.chosen.CheckNumber1}, {"Text6", r.chosen.CheckNumber2}}))
        return;
    // The screen's total with this payment, before anything is posted.
    const float payments =
        core::addSingle(totalPayments_, r.payment, {"the total of the payments", "the payment was not posted"});

    // Starts as InvoicesChanged so that a name now found under another number posts nothing: the
    // rows on screen belong to the old number, and the branch below lists the new one's instead.
    ApPostingResult result = ApPostingResult::InvoicesChanged;
    if (v.number == vendor_) {
        try {
            result = postApPayment(s, r);
        } catch (const core::RuntimeError&) {
            // Nothing was written: the list shows the file as it is, the
            // boxes keep what was typed, and the message names the file.
            relistKeepingChoice();
            // Passes on the posting's own failure; one met while listing again has been caught
            // inside relistKeepingChoice() and does not take its place.
            throw;
        }
    }
    if (result == ApPostingResult::InvoicesChanged) {
        vendor_ = v.number;
        clearItemBoxes();
        listItems();
        return refuse("Vendor Invoices Changed - Pick Again", "Invoice Query", &list);
    }

    // Taken over only now, so a refused or failed payment leaves the total as it was. The sum
    // itself is made before the posting because addSingle() can throw, and a payment already in
    // the file could no longer be turned down.
    totalPayments_ = payments;
    get("Text3").text = core::formatNumber(totalPayments_, kTotalMask);
    clearItemBoxes();
    get("Text4").text.clear();
    // The payment is posted: a list that cannot be read again says so, and
    // never looks like a posting that failed.
    try {
        listItems();
    } catch (const core::RuntimeError& e) {
        return refuse(receivables::postedButNotListedText(e), "Payment Posted Query", &list);
    }
    list.SetFocus();
}

void Form9ApPayments::relistKeepingChoice() {
    // A copy and not a reference, because listItems() empties items_; the row is saved as it
    // resets indexx_ too. The row must be a valid one here, which post() has checked.
    const core::VendorOpenItem chosen = items_[static_cast<std::size_t>(indexx_ - 1)];
    const int row = indexx_;
    try {
        listItems();
    } catch (const core::RuntimeError&) {
        return;  // the list stays empty; the failure is the one shown
    }
    // The invoice may stand in another row by now. Should the place be 0, listIndex becomes -1,
    // which is no selection.
    indexx_ = placeOfInvoice(items_, chosen, row);
    get("List2").listIndex = indexx_ - 1;
}

// --- Refresh and Exit ---------------------------------------------------------------

void Form9ApPayments::forgetVendor() {
    // Touches no control: refresh() empties the lists and boxes itself, and pickVendor() has
    // emptied the item list before it calls this.
    items_.clear();
    vendor_ = 0;
    indexx_ = 0;
}

void Form9ApPayments::refresh() {
    for (const char* box : {"Text1", "Text2", "Text4", "Text15"}) get(box).text.clear();
    clearItemBoxes();
    get("List1").Clear();
    get("List2").Clear();
    forgetVendor();
    get("Text15").SetFocus();
}

void Form9ApPayments::exitScreen() {
    session().GoToDataFolder();
    // The one place where the total goes back to 0; refresh() leaves both it and its box standing.
    totalPayments_ = 0;
    forgetVendor();
    Unload();
}

} // namespace payables
