/*
 * Enters a vendor cash purchase, posts it, and maintains the log of past entries. Once a vendor is
 * picked and the amounts are typed, itemize() saves the header and hands over to Form56, or
 * addEntry() posts the purchase; Load() takes up a purchase still in progress. The lower half
 * works on log_: pickEntry() sets indexx, counted from 1, and List2Click, and correctEntry() and
 * deleteEntry() refuse without them. Each change to the files is made inside a core::WriteStep,
 * and the matching state in memory is changed after its commit.
 */
#include "purchasing/form55_cash_purchases.h"

#include <optional>
#include <tuple>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/write_step.h"
#include "invoicing/invoice_files.h"
#include "masters/vendor_files.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "purchasing/cash_purchase_files.h"

namespace purchasing {

namespace {

constexpr int kBoxHeight = 315;
// Colours hold blue in the high byte and red in the low one, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x008000;
constexpr int kBlue = 0xFF0000;
constexpr int kBackground = 0xE0E8F0;  // a pale sand
constexpr int kBlinking = 3;

constexpr const char* kPages[] = {"Form56", "Form57"};
// The boxes the log maintenance empties after Correct and Delete, in order:
// the correction row only, so a purchase being entered above stays whole.
constexpr const char* kAfterLogChange[] = {"Text12", "Text11", "Text5", "Text7", "Text6", "Text4", "Text3"};

// The highest entry number the log can carry.
constexpr double kHighestEntry = 32767;

} // namespace

// --- Design ----------------------------------------------------------------

void Form55CashPurchases::build() {
    caption = "Vendor cash purchases  ";
    width = 12600;
    height = 8400;
    backColour = kBackground;
    buildAddSide();
    buildLogSide();
    buildMenus();
}

plat::Control& Form55CashPurchases::heading(const std::string& name, const std::string& caption, plat::Rect r) {
    // Most callers give just left, top and width, which leaves the height zero; that stands for
    // one line of text, 255. The two-line amount headings pass 480 themselves.
    if (r.height == 0) r.height = 255;
    plat::Control& l = label(name, caption, r);
    l.fontBold = true;
    return l;
}

plat::Control& Form55CashPurchases::picturedButton(const std::string& name, const std::string& caption,
                                                   plat::Rect r, const std::string& tooltip,
                                                   const std::string& picture) {
    plat::Control& b = button(plat::Kind::Button3D, name, caption, r);
    b.tooltip = tooltip;
    b.picture = picture;
    b.fontSize = 10;
    b.fontBold = true;
    return b;
}

// The handler keeps the pointer next and reads it at a later key press, so callers must pass a
// string that outlives the form, such as a literal.
void Form55CashPurchases::enterMovesTo(const char* box, const char* next) {
    get(box).KeyPress = [this, next](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        get(next).SetFocus();
    };
}

void Form55CashPurchases::buildAddSide() {
    heading("Label1", "Vendor List ", {600, 120, 2400});
    plat::Control& vendors = listBox("List1", {600, 360, 2895, 2205});
    vendors.tooltip = "Click on a vendor ";
    vendors.fontName = "Courier New";
    vendors.monospace = true;
    vendors.Click = [this] { pickVendor(); };

    heading("Label2", "(Add Entry)         ", {4440, 360, 1800}).foreColour = kBlue;
    picturedButton("ItemizeInventory", "Itemize", {4440, 600, 1440, 495}, "Click to Itemize", "itemize").Click =
        [this] { itemize(); };
    picturedButton("AddEntry", "Add Entry", {4440, 1200, 1440, 495}, "Click to Add", "add").Click =
        [this] { addEntry(); };
    heading("Label3", "(Options)         ", {7920, 360, 1800}).foreColour = kBlue;
    picturedButton("PrintEntries", "Print", {7920, 600, 1440, 495}, "Click to Print", "print").Click =
        [this] { printEntries(); };
    picturedButton("ClearEntries", "Clear", {7920, 1200, 1440, 495}, "Click to Clear", "clear").Click =
        [this] { clearEntries(); };

    plat::Control& refresh = button(plat::Kind::Ribbon, "RefreshRibbon", "Refresh", {10200, 120, 1800, 495});
    refresh.fontName = "Courier";
    refresh.fontSize = 10;
    refresh.MouseEnter = [&refresh] { refresh.fontSize = 12; };
    refresh.MouseExit = [&refresh] { refresh.fontSize = 10; };
    // The local control named refresh hides the method of the same name, hence the explicit
    // this->.
    refresh.MouseDown = [this] { this->refresh(); };
    plat::Control& exit = picturedButton("ExitButton", "E&xit", {10200, 840, 1800, 660}, "Click to Exit", "exit");
    exit.Click = [this] { exitScreen(); };

    // The posting amounts.
    heading("Label4", "Debit Accounts", {4200, 1800, 1800});
    heading("Label5", "Debit Acct. 410 for:", {3960, 2070, 2040});
    textBox("Text9", {6000, 2040, 1200, kBoxHeight}).foreColour = kGreen;
    heading("Label6", "Debit Acct. 512 for:", {3960, 2430, 2040});
    textBox("Text15", {6000, 2400, 1200, kBoxHeight}).foreColour = kGreen;
    heading("Label7", "Credit Account", {7440, 1800, 1800});
    heading("Label8", "Credit Acct. 101 for:", {7200, 2190, 2040});
    textBox("Text14", {9240, 2160, 1200, kBoxHeight}).foreColour = kRed;

    // The header row.
    heading("Label9", " Vendor", {1200, 2760, 1800});
    heading("Label10", "Invoice Number ", {3840, 2760, 1800});
    heading("Label11", "  Inv. Date", {5760, 2760, 1200});
    heading("Label12", "  Due Date", {6960, 2760, 1200});
    heading("Label13", "    Original           Amt.", {8160, 2520, 1080, 480});
    heading("Label14", "  Current           Amt.", {9360, 2520, 1080, 480});
    heading("Label15", "  Payment $", {10440, 2520, 1200});
    // The vendor box is locked because a name alone is not enough: pickVendor() sets the name and
    // VendorRecordNumber together.
    plat::Control& vendor = textBox("Text20", {1080, 3000, 2760, kBoxHeight});
    vendor.locked = true;
    vendor.fontName = "Courier New";
    vendor.fontSize = 9;
    plat::Control& invoice = textBox("Text8", {3840, 3000, 1920, kBoxHeight});
    invoice.fontName = "Courier New";
    invoice.fontSize = 9;
    textBox("Text13", {5760, 3000, 1200, kBoxHeight});
    textBox("Text10", {6960, 3000, 1200, kBoxHeight});
    textBox("Text62", {8160, 3000, 1200, kBoxHeight});
    // Locked because it is calculated: originalEntered() and paymentKey() fill it.
    plat::Control& current = textBox("Text74", {9360, 3000, 1080, kBoxHeight});
    current.locked = true;
    current.foreColour = kRed;
    textBox("Text2", {10440, 2760, 1200, kBoxHeight}).foreColour = kGreen;
    for (auto [name, left, top] : {std::tuple{"Label16", 3840, 3360}, std::tuple{"Label17", 8160, 3360},
                                   std::tuple{"Label18", 10440, 3120}}) {
        plat::Control& hint = heading(name, "<Hit Enter>", {left, top, 1200});
        hint.foreColour = kRed;
    }

    enterMovesTo("Text20", "Text10");
    // Enter on the invoice number passes over both date boxes, which Load() fills with today's
    // date when no purchase is in progress.
    enterMovesTo("Text8", "Text62");
    enterMovesTo("Text13", "Text10");
    enterMovesTo("Text10", "Text62");
    get("Text62").KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        originalEntered();
    };
    get("Text2").KeyPress = [this](int& k) { paymentKey(k); };

    // The step ribbons.
    const plat::Rect places[] = {{240, 1080, 300, 435},
                                 {720, 2880, 300, 435},
                                 {10680, 2040, 300, 435},
                                 {3960, 600, 300, 435},
                                 {3960, 1200, 300, 435}};
    // The ribbons are numbered in the order of the work and each stands beside its step: 1 at the
    // vendor list, 2 at the invoice row, 3 above the payment, 4 at Itemize, 5 at Add Entry.
    // blink() finds them again by these names.
    for (int k = 1; k <= 5; ++k) {
        plat::Control& r = button(plat::Kind::Ribbon, "ribTravelVia" + std::to_string(k), std::to_string(k),
                                  places[k - 1]);
        r.fontBold = true;
    }
}

void Form55CashPurchases::buildLogSide() {
    heading("Label19", "(Correct or Delete Entry)         ", {4200, 3720, 3600}).foreColour = kBlue;
    heading("Label20", "  Entry #", {120, 3960, 1200});
    plat::Control& entries = listBox("List2", {120, 4200, 12240, 2160});
    entries.tooltip = "Click an invoice to change or delete";
    entries.fontName = "Courier New";
    entries.fontSize = 9;
    entries.monospace = true;
    entries.Click = [this] { pickEntry(); };

    heading("Label21", "  Entry #", {120, 6420, 1200});
    heading("Label22", " Vendor", {1080, 6420, 1200});
    textBox("Text3", {120, 6660, 840, kBoxHeight});
    textBox("Text12", {1080, 6660, 2640, kBoxHeight});
    textBox("Text11", {3840, 6660, 1920, kBoxHeight});
    textBox("Text5", {5760, 6660, 1200, kBoxHeight});
    textBox("Text7", {6960, 6660, 1200, kBoxHeight});
    textBox("Text6", {8160, 6660, 1200, kBoxHeight});
    textBox("Text4", {9360, 6660, 1080, kBoxHeight});
    enterMovesTo("Text12", "Text11");
    enterMovesTo("Text11", "Text5");
    enterMovesTo("Text5", "Text7");
    enterMovesTo("Text7", "Text6");
    enterMovesTo("Text6", "Text4");

    picturedButton("CorrectEntry", "Correct", {3840, 7080, 1440, 495}, "Click to Correct", "correct").Click =
        [this] { correctEntry(); };
    picturedButton("DeleteEntry", "Delete", {5400, 7080, 1440, 495}, "Click to Delete", "delete").Click =
        [this] { deleteEntry(); };
}

void Form55CashPurchases::buildMenus() {
    // Each row gives a menu's name and caption, then the form it shows; of the second pair only
    // the first string is read.
    const std::pair<const char*, const char*> shows[][2] = {
        {{"itemdatabase", "&Item data base"}, {"Form76", ""}},
        {{"itemlist", "&Item list"}, {"Form13", ""}},
        {{"gljournal", "&G/L Monthly transaction journal"}, {"Form66", ""}},
        {{"glchartofaccounts", "&G/L Chart of Accounts"}, {"Form67", ""}},
        {{"vendorlists", "&Vendor list"}, {"Form11", ""}},
        {{"vendordatabase", "&Vendor data base"}, {"Form77", ""}},
        {{"vendcostexep", "&Vendor cost exceptions"}, {"Form17", ""}},
    };
    for (const auto& m : shows) {
        const std::string form = m[1].first;
        addMenu(m[0].first, m[0].second).Click = [this, form] { program().show(form); };
    }
    addMenu("hlp", "&Help").Click = [this] { openHelpPage("vendorcashpurch-1111.htm"); };
}

// Starts ribbon k and stops ribbon still, or stops all the others when only is true. Ribbons run
// from 1, so still = 0 matches none: blink(2, 1) moves the signal from step 1 to step 2, while
// blink(1, 0, true) puts the whole row back to the start.
void Form55CashPurchases::blink(int k, int still, bool only) {
    for (int r = 1; r <= 5; ++r) {
        plat::Control& c = get("ribTravelVia" + std::to_string(r));
        if (r == k)
            c.marqueeStyle = kBlinking;
        else if (r == still || only)
            c.marqueeStyle = 0;
    }
}

// --- Load ----------------------------------------------------------------------

void Form55CashPurchases::Load() {
    core::Session& s = session();
    s.GoToDataFolder();
    indexx = 1;
    blink(1, 0);
    // Damage found while loading is collected and told at the end, so that the lists and boxes are
    // filled before the first message appears.
    std::vector<std::string> damage;
    const bool held = showPurchaseInProgress(&damage);
    readLog(damage);
    indexx = static_cast<int16_t>(log_.entries.size());
    listVendors();
    // Today's date is put in only when no purchase was taken up; otherwise it would replace the
    // dates just restored from the header.
    if (!held) get("Text10").text = get("Text13").text = s.todayText();
    for (const std::string& d : damage) refuse(d, "File Status Query", held ? &get("AddEntry") : &get("List1"));
}

void Form55CashPurchases::readLog(std::vector<std::string>& damage) {
    log_ = readCashLog(session());
    listEntries();
    if (!log_.damage.empty()) damage.push_back(log_.damage);
}

// Fills the entry row and the posting boxes from a purchase in progress and returns whether a
// header was found. With a damage list the caller tells the trouble later; with a null pointer it
// is told at once.
bool Form55CashPurchases::showPurchaseInProgress(std::vector<std::string>* damage) {
    core::Session& s = session();
    const CashInProgress held = takeUpCashPurchase(s);
    if (!held.damage.empty()) {
        if (damage)
            damage->push_back(held.damage);
        else
            refuse(held.damage, "File Status Query");
    }
    if (held.header) {
        const CashPurchaseHeader& h = *held.header;
        get("Text20").text = h.VendorName;
        get("Text8").text = h.InvoiceNumber;
        get("Text13").text = h.InvoiceDate;
        get("Text10").text = h.DueDate;
        get("Text62").text = h.OriginalAmount;
        get("Text74").text = h.CurrentAmount;
        get("Text2").text = h.Payment;
        // The restored header already carries the steps up to the payment, so the signal goes
        // straight to Add Entry.
        blink(5, 1);
        get("AddEntry").SetFocus();
    }
    // The session's page subtotals count only when this purchase has item lines; without lines the
    // amount is zero, whatever the session holds.
    const double items = held.lines ? s.Page1Subtotal + s.Page2Subtotal : 0;
    // This runs without a header too, so the three posting boxes are always set anew and keep
    // nothing from before.
    const PostingBoxes b = postingBoxes(items, held.header ? held.header->Payment : std::string(),
                                        get("Text62").text, get("Text2").text);
    get("Text14").text = b.credit101;
    get("Text9").text = b.debit410;
    get("Text15").text = b.debit512;
    return held.header.has_value();
}

void Form55CashPurchases::listVendors() {
    plat::Control& list = get("List1");
    list.Clear();
    list.rows = masters::vendorNames(session());
}

void Form55CashPurchases::listEntries() {
    plat::Control& list = get("List2");
    list.Clear();
    ledger::listLog(list.rows, log_.entries, ledger::kCashRow);
}

// --- The purchase --------------------------------------------------------------

void Form55CashPurchases::pickVendor() {
    core::Session& s = session();
    const std::string row = get("List1").listText();
    // A negative index means no row is selected, and nothing is changed.
    if (get("List1").listIndex < 0) return;
    s.VendorKey = row;
    if (const int n = masters::findVendorByName(s, s.VendorKey.str())) {
        get("Text20").text = s.VendorKey.str();
        // itemize() refuses while this number is zero, and addEntry() passes it on as the
        // purchase's vendor.
        VendorRecordNumber = static_cast<int16_t>(n);
    }
    blink(2, 1);
    get("Text8").SetFocus();
}

void Form55CashPurchases::originalEntered() {
    // The text is read as a number and written back in plain form, then offered as the payment
    // too: 250.00 typed as the original puts 250 in both the current amount and the payment, ready
    // to be overtyped for a part payment.
    const std::string v = core::generalText(core::val(get("Text62").text));
    get("Text74").text = v;
    get("Text2").text = v;
    blink(3, 2);
    get("Text2").SetFocus();
}

// Runs at every key in the payment box. A key other than Enter just moves the signal to step 4 and
// drops the picked log row; Enter also takes the payment and works out the current amount.
void Form55CashPurchases::paymentKey(int& k) {
    plat::Control& payment = get("Text2");
    if (k == plat::key::Enter) {
        k = 0;
        Payment = payment.text;
        Payment2 = core::toSingle(core::val(Payment));
        const double original = core::val(get("Text62").text);
        get("Text74").text = currentAmountText(get("Text62").text, Payment2);
        // A zero payment or a zero original amount is turned back with a beep: the payment is
        // emptied, the cursor stays, and the early return leaves the signal on its step.
        if (Payment2 == 0 || original == 0) {
            program().beep();
            payment.text.clear();
            payment.SetFocus();
            return;
        }
        get("ItemizeInventory").SetFocus();
        // Dropping the pick makes entryPicked() false, so Correct and Delete need a fresh click on
        // a log row after a payment is typed. The whole payment then goes to credit 101 and debit
        // 512: a payment of 40 puts 40 in both boxes. The 410 box is not touched here;
        // showPurchaseInProgress() sets it.
        List2Click = 0;
        get("Text14").text = get("Text15").text = payment.text;
    }
    blink(4, 3);
    List2Click = 0;
}

void Form55CashPurchases::itemize() {
    core::Session& s = session();
    if (VendorRecordNumber == 0) return refuse("No Vendor Selected", "Vendor Selection Query", &get("List1"));
    // The boxes are read before Unload() below; the header written from them is what Load() shows
    // when the purchase comes back.
    const CashPurchaseHeader h{get("Text20").text, get("Text8").text,  get("Text13").text, get("Text10").text,
                               get("Text62").text, get("Text74").text, get("Text2").text};
    // A purchase sent to the pages for the first time starts from an empty
    // document; one that came back from them keeps its lines.
    const bool pagesOpen = program().isLoaded("Form56") || program().isLoaded("Form57");
    bool tookLines = false;
    {
        // The purchase holds the document from here on: refused while
        // another road or program holds one.
        core::WriteStep step(s.root(), "Itemize");
        // This must be asked before holdDocument(), which makes the document this purchase's and
        // would hide whether it already was.
        tookLines = cashDocument(s).owned && holdsItemLines(s);
        s.holdDocument(step, core::DocumentRoad::CashPurchase);
        writeCashHeader(step, s, h);
        step.commit();
    }
    if (tookLines && !pagesOpen) {
        // A purchase taken up from its files (after a restart, or with its
        // pages closed) comes to the pages with its lines.
        s.LoadPendingItems(core::DocumentRoad::CashPurchase);
        s.ReloadItemsFlag = "YES";
        bool pageTwo = false;
        for (int i = 13; i <= 24; ++i) pageTwo = pageTwo || !s.LineItemNumber[i].trimmed().empty();
        s.SecondPageFlag = pageTwo ? "YES" : "";
    }
    // Three cases meet here: open pages keep their lines, lines taken up from the files were
    // loaded above, and in the remaining case the document is emptied so that lines from other
    // work do not enter this purchase.
    if (!pagesOpen && !tookLines) clearCashDocument(s);
    Unload();
    if (program().hasForm("Form56")) program().show("Form56");
}

void Form55CashPurchases::addEntry() {
    core::Session& s = session();
    CashPurchase p;
    p.vendor = VendorRecordNumber;
    p.entry.Payee = get("Text20").text;
    p.entry.InvoiceNumber = get("Text8").text;
    p.entry.InvoiceDate = get("Text13").text;
    p.entry.DueDate = get("Text10").text;
    p.entry.OriginalAmount = get("Text62").text;
    p.entry.CurrentAmount = get("Text74").text;
    // The new entry carries on the account number of the last one in the log, or zero when the log
    // is empty.
    p.entry.GlAccountNumber = log_.entries.empty() ? 0 : log_.entries.back().GlAccountNumber;
    p.payment = get("Text2").text;
    p.debit410 = get("Text9").text;
    p.debit512 = get("Text15").text;
    p.credit101 = get("Text14").text;
    CashPosting posted;
    const std::size_t listed = log_.entries.size();
    {
        core::WriteStep step(s.root(), "Add Entry");
        posted = planCashPurchase(step, s, p, &log_);
        // On a refusal the step ends without a commit and log_ stays as it was, so the boxes can
        // be put right and Add Entry clicked again. The log is taken over and stamped after the
        // commit, so memory does not run ahead of the file.
        if (!posted.refusal) {
            step.commit();
            ledger::takeAppend(log_, std::move(posted.log));
            ledger::stampWritten(log_, cashLogPath(s));
        }
    }
    if (posted.refusal) {
        const CashRefusal& r = *posted.refusal;
        return refuse(r.message, r.title, r.focus.empty() ? nullptr : &get(r.focus));
    }
    // Exactly one more entry than before means the list needs just the new row. Any other count
    // means the log read during the step differed from the one listed, so all rows are listed
    // again and the pick is dropped.
    if (log_.entries.size() == listed + 1) {
        get("List2").AddItem(ledger::logRow(log_.entries.back(), ledger::kCashRow));
    } else {
        listEntries();
        indexx = 0;
    }
    // The two date boxes are left out, so their dates stay for the next purchase.
    for (const char* b : {"Text20", "Text8", "Text74", "Text62", "Text2", "Text14", "Text9", "Text15"})
        get(b).text.clear();
    // The files are emptied already; what is left is the purchase in memory
    // (the shared document only when it was the purchase's).
    Payment.clear();
    Payment2 = 0;
    List2Click = 0;
    VendorRecordNumber = 0;
    if (posted.tookDocument) clearCashDocument(s);
    closePages();
    blink(1, 0, true);
    get("List1").SetFocus();
}

// Gives up the purchase in progress, first in the files and then in memory, so a failed write
// leaves the memory as it was. The shared document is cleared only when the step found it to be
// this purchase's; one held by other work is left alone.
void Form55CashPurchases::endPurchase() {
    core::Session& s = session();
    bool owned = false;
    {
        core::WriteStep step(s.root(), "Reset purchase");
        owned = planCashPurchaseEnd(step, s);
        step.commit();
    }
    Payment.clear();
    Payment2 = 0;
    VendorRecordNumber = 0;
    List2Click = 0;
    if (owned) clearCashDocument(s);
    closePages();
}

void Form55CashPurchases::closePages() {
    for (const char* page : kPages)
        if (program().hasForm(page)) program().unload(page);
}

void Form55CashPurchases::refresh() {
    // The purchase is ended before any box is emptied, so if that write fails the screen still
    // shows what was typed.
    endPurchase();
    get("List1").Clear();
    get("List2").Clear();
    for (const char* b : {"Text20", "Text8", "Text62", "Text74", "Text12", "Text11", "Text5", "Text7", "Text6",
                          "Text4", "Text3", "Text9", "Text15", "Text14", "Text2"})
        get(b).text.clear();
    std::vector<std::string> damage;
    readLog(damage);
    indexx = 0;
    listVendors();
    blink(1, 0, true);
    get("List1").SetFocus();
    for (const std::string& d : damage) refuse(d, "File Status Query", &get("List1"));
}

// Leaving this way gives up the purchase in progress; itemize() is the way out that keeps it.
void Form55CashPurchases::exitScreen() {
    endPurchase();
    indexx = 0;
    session().GoToDataFolder();
    Unload();
}

// --- The log ---------------------------------------------------------------------

bool Form55CashPurchases::entryPicked() const {
    // Both marks are needed, because indexx alone can be in range without a click: Load() sets it
    // to the number of entries. The range test keeps the later indexx - 1 inside log_.
    return List2Click != 0 && indexx >= 1 && static_cast<std::size_t>(indexx) <= log_.entries.size();
}

void Form55CashPurchases::emptyCorrectionRow() {
    for (const char* b : kAfterLogChange) get(b).text.clear();
}

void Form55CashPurchases::pickEntry() {
    const int row = get("List2").listIndex;
    if (row < 0 || static_cast<std::size_t>(row) >= log_.entries.size()) return;
    // The list counts from 0 and indexx from 1, so the first row gives 1 and zero is free to mean
    // no entry.
    indexx = static_cast<int16_t>(row + 1);
    const ledger::ExpenseEntry& e = log_.entries[static_cast<std::size_t>(row)];
    get("Text3").text = core::generalText(static_cast<int>(e.EntryNumber));
    get("Text12").text = e.Payee.str();
    get("Text11").text = e.InvoiceNumber.str();
    get("Text5").text = e.InvoiceDate.str();
    get("Text7").text = e.DueDate.str();
    get("Text6").text = e.OriginalAmount;
    get("Text4").text = e.CurrentAmount;
    List2Click = 1;
    get("Text11").SetFocus();
}

void Form55CashPurchases::correctEntry() {
    if (!entryPicked()) return refuse("No Entry Selected", "Entry Choice Query", &get("List2"));
    // An entry number is a whole number ("12.5" is refused); one numbered 0
    // would be dropped by the next Delete.
    const std::optional<long> number = core::documentNumber(get("Text3").text, 5);
    if (!number || *number < 1 || *number > kHighestEntry)
        return refuse("Entry Number Must Be 1 to 32767", "Entry Choice Query", &get("Text3"));
    // Working on a copy keeps the fields that have no box, such as the account number, and leaves
    // log_ unchanged until logChanged() takes the result.
    ledger::ExpenseEntry e = log_.entries[static_cast<std::size_t>(indexx - 1)];
    // The range check above makes this cast exact; 32768 would no longer fit in 16 bits.
    e.EntryNumber = static_cast<int16_t>(*number);
    e.Payee = get("Text12").text;
    e.InvoiceNumber = get("Text11").text;
    e.InvoiceDate = get("Text5").text;
    e.DueDate = get("Text7").text;
    e.OriginalAmount = get("Text6").text;
    e.CurrentAmount = get("Text4").text;
    CashLogChange change;
    {
        core::WriteStep step(session().root(), "Correct Entry");
        change = planCashLogCorrection(step, session(), log_, indexx, e);
        if (!change.refusal) step.commit();
        ledger::stampWritten(change.log, cashLogPath(session()));
    }
    logChanged(std::move(change));
}

void Form55CashPurchases::deleteEntry() {
    if (!entryPicked()) return refuse("No Entry Selected", "Entry Choice Query", &get("List2"));
    // The picked row goes only when the entry # box names its position;
    // either way the log is written again numbered 1 to n.
    const int position = get("List2").listIndex + 1;
    double typed = 0;
    try {
        typed = core::val(get("Text3").text);
    } catch (const core::RuntimeError&) {
        // Text that cannot be read as a number counts as zero, which matches no position, so
        // nothing is removed.
        typed = 0;
    }
    // An entry numbered 7 that stands third puts 7 in the box when clicked; 7 is not 3, so this
    // Delete only renumbers. Once it is numbered 3, a click and Delete remove it.
    const bool remove = position >= 1 && static_cast<std::size_t>(position) <= log_.entries.size() && typed == position;
    CashLogChange change;
    {
        core::WriteStep step(session().root(), "Delete Entry");
        change = planCashLogDeletion(step, session(), log_, position, remove);
        if (!change.refusal) step.commit();
        ledger::stampWritten(change.log, cashLogPath(session()));
    }
    logChanged(std::move(change));
}

// Ends both Correct and Delete. The returned log replaces log_ even on a refusal, and since rows
// may have moved, the pick is dropped either way and a row must be clicked again.
void Form55CashPurchases::logChanged(CashLogChange change) {
    log_ = std::move(change.log);
    listEntries();
    indexx = 0;
    List2Click = 0;
    if (change.refusal) {
        // Nothing was written: the boxes keep what was typed.
        const CashRefusal& r = *change.refusal;
        return refuse(r.message, r.title, &get(r.focus));
    }
    emptyCorrectionRow();
    get("List1").SetFocus();
}

void Form55CashPurchases::clearEntries() {
    {
        core::WriteStep step(session().root(), "Clear");
        step.empty(cashLogPath(session()));
        step.commit();
    }
    // Memory and list are emptied after the commit, so if the write fails they still show the
    // entries. Resetting the pick makes Correct and Delete refuse until a new row is clicked.
    log_ = {};
    get("List2").Clear();
    List2Click = 0;
    indexx = 0;
    get("List1").SetFocus();
}

void Form55CashPurchases::printEntries() {
    // The print gets the session and not log_, so it does not take its rows from the list on this
    // screen.
    printCashLog(session(), program().printer());
    get("List1").SetFocus();
}

} // namespace purchasing
