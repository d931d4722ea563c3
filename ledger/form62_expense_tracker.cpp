/*
 * Keeps a log of expense invoices and pays them, with log_ as the screen's copy of the log file. A
 * picked account (GLAcctPickk) is needed to add an entry, and a picked row (indexx, counted from
 * 1) names the entry to correct or pay. Adding, correcting, deleting and paying each open a
 * WriteStep, pass log_ along with the file's path, and take the log that comes back as the new
 * log_. The list is then brought into line with it. A payment also posts to the ledger under the
 * same step as the log.
 */
#include "ledger/form62_expense_tracker.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "ledger/log_change.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace ledger {

namespace {

constexpr int kBoxHeight = 315;
// Colours are written 0xBBGGRR: red is the low byte and blue the high one.
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00A000;
constexpr int kBlue = 0xFF0000;
constexpr int kDarkYellow = 0x00C0C0;
constexpr int kPaleGreen = 0xC0DCC0;

// The boxes stand under the columns of the entry list (Courier New 8.25,
// 105 twips a character, from the list's left edge).
constexpr int kListLeft = 120;
// Characters count from 1. column(9) is 120 + 45 + 8 * 105 = 1005 and column(35) is 120 + 45 + 34
// * 105 = 3735, so the payee box, 2640 wide, ends at 3645, just short of the invoice box. The
// character positions must follow the layout of kExpenseRow, or the boxes no longer stand under
// their columns.
constexpr int column(int character) { return kListLeft + 45 + (character - 1) * 105; }
constexpr int kNumberLeft = kListLeft;
constexpr int kPayeeLeft = column(9);
constexpr int kInvoiceLeft = column(35);
constexpr int kInvoiceDateLeft = column(53);
constexpr int kDueDateLeft = column(64);
constexpr int kOriginalLeft = column(76);
constexpr int kCurrentLeft = column(87);

constexpr int kAddLabelsTop = 1800;
constexpr int kAddTop = 2220;
constexpr int kListTitleTop = 2700;
constexpr int kListTop = 3000;
constexpr int kCorrectLabelsTop = 5280;
constexpr int kCorrectTop = 5540;
constexpr int kPayTitleTop = 6660;
constexpr int kPayLabelsTop = 6960;
constexpr int kPayTop = 7220;

// The rest of the correction row and the pay row, the payment box apart.
const char* const kNumberBoxes[] = {"Text3", "Text9", "Text1", "Text14"};

// Whether the number at the start of a text is `value` (a number beyond any
// range is none).
bool numberIs(const std::string& text, int value) {
    try {
        return core::val(text) == value;
    } catch (const core::RuntimeError&) {
        return false;
    }
}

} // namespace

std::string expenseAccountRow(const core::GlAccountRecord& r) {
    return r.AccountNumber.str() + "  " + r.Description.str();
}

// --- Design ----------------------------------------------------------------

void Form62ExpenseTracker::build() {
    caption = "Expense tracker";
    width = 12600;
    height = 9000;
    backColour = kPaleGreen;
    buildTopStrip();
    buildAddRow();
    buildEntryList();
    buildCorrectionRow();
    buildPayRow();
    buildMenus();
}

plat::Control& Form62ExpenseTracker::heading(const std::string& name, const std::string& caption, plat::Rect r) {
    plat::Control& l = label(name, caption, r);
    l.fontBold = true;
    return l;
}

plat::Control& Form62ExpenseTracker::wordsButton(const std::string& name, const std::string& caption, plat::Rect r,
                                                const std::string& tooltip, int colour) {
    plat::Control& b = button(plat::Kind::Button3D, name, caption, r);
    b.tooltip = tooltip;
    b.foreColour = colour;
    b.fontSize = 10;
    b.fontBold = true;
    return b;
}

void Form62ExpenseTracker::enterMovesTo(const char* box, const char* next) {
    get(box).KeyPress = [this, next](int& k) {
        // k is passed by reference: setting it to 0 tells the caller that the key is used up,
        // while other keys go through unchanged. next is kept as a bare pointer, so callers must
        // pass text that outlives the handler, such as the literals used here.
        if (k != plat::key::Enter) return;
        k = 0;
        get(next).SetFocus();
    };
}

void Form62ExpenseTracker::buildTopStrip() {
    heading("Label1", "G/L Expense Accts.", {kListLeft, 120, 2400, 255});
    plat::Control& accounts = listBox("List1", {kListLeft, 380, 4440, 1230});
    accounts.tooltip = "Choose expense";
    accounts.monospace = true;
    accounts.Click = [this] { pickAccount(); };

    heading("Label2", "(Add Entry)", {5640, 180, 1920, 255}).foreColour = kBlue;
    wordsButton("AddEntry", "Add Entry", {5640, 480, 1920, 660}, "Click to Add", kGreen).fontSize = 12;
    wordsButton("ClearEntries", "Clear All Entries", {8160, 180, 2040, 660}, "Click to Clear", kRed);
    get("AddEntry").Click = [this] { addEntry(); };
    get("ClearEntries").Click = [this] { clearEntries(); };

    plat::Control& ribbon = add(plat::Kind::Ribbon, "RefreshRibbon");
    ribbon.caption = "Refresh";
    ribbon.tooltip = "Refresh";
    ribbon.rect = {8160, 960, 2040, 420};
    ribbon.fontSize = 10;
    // Both handlers hold a reference to the control, so it must stay at the same address for as
    // long as they can run.
    ribbon.MouseEnter = [&ribbon] { ribbon.fontSize = 12; };
    ribbon.MouseExit = [&ribbon] { ribbon.fontSize = 10; };
    ribbon.MouseDown = [this] { refresh(); };

    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {10800, 180, 1440, 660});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { exitScreen(); };
}

void Form62ExpenseTracker::buildAddRow() {
    heading("Label3", " G/L Account", {kPayeeLeft, kAddLabelsTop + 195, 2000, 255});
    heading("Label4", "Invoice Number", {kInvoiceLeft, kAddLabelsTop + 195, 1800, 255});
    heading("Label5", "Inv. Date", {kInvoiceDateLeft, kAddLabelsTop + 195, 1100, 255});
    heading("Label6", "Due Date", {kDueDateLeft, kAddLabelsTop + 195, 1100, 255});
    heading("Label7", "Original Amt.", {kOriginalLeft, kAddLabelsTop, 1000, 450});
    heading("Label8", "Current Amt.", {kCurrentLeft, kAddLabelsTop, 1000, 450});
    buildEntryBoxes(kAddRow, kAddTop);
    // Enter in the payee box goes on to the due date.
    enterMovesTo("Text20", "Text10");
    // Enter in the last box moves the focus to the Add Entry button; it does not add the entry by
    // itself.
    enterMovesTo("Text74", "AddEntry");
}

void Form62ExpenseTracker::buildEntryBoxes(const EntryBoxes& b, int top) {
    textBox(b.payee, {kPayeeLeft, top, 2640, kBoxHeight});
    textBox(b.invoiceNumber, {kInvoiceLeft, top, 1800, kBoxHeight});
    textBox(b.invoiceDate, {kInvoiceDateLeft, top, 1140, kBoxHeight});
    textBox(b.dueDate, {kDueDateLeft, top, 1140, kBoxHeight});
    textBox(b.original, {kOriginalLeft, top, 1080, kBoxHeight});
    textBox(b.current, {kCurrentLeft, top, 1080, kBoxHeight});
    // The chain leaves out both ends: the callers decide where Enter leads from the payee and from
    // the current amount. The add row sends the payee on to the due date, the correction row to
    // the invoice number, and the correction row's current amount has no move.
    enterMovesTo(b.invoiceNumber, b.invoiceDate);
    enterMovesTo(b.invoiceDate, b.dueDate);
    enterMovesTo(b.dueDate, b.original);
    enterMovesTo(b.original, b.current);
}

void Form62ExpenseTracker::takeBoxes(const EntryBoxes& b, ExpenseEntry& e) const {
    e.Payee = get(b.payee).text;
    e.InvoiceNumber = get(b.invoiceNumber).text;
    e.InvoiceDate = get(b.invoiceDate).text;
    e.DueDate = get(b.dueDate).text;
    e.OriginalAmount = get(b.original).text;
    e.CurrentAmount = get(b.current).text;
}

void Form62ExpenseTracker::buildEntryList() {
    heading("Label9", "(Correct or Delete Entry)", {4200, kListTitleTop - 60, 3000, 255}).foreColour = kBlue;
    heading("Label10", "Entry #", {kNumberLeft, kListTitleTop, 900, 255});
    plat::Control& entries = listBox("List2", {kListLeft, kListTop, 12120, 2160});
    entries.tooltip = "Choose expense to change or pay";
    entries.fontName = "Courier New";
    entries.Click = [this] { pickEntry(); };
}

void Form62ExpenseTracker::buildCorrectionRow() {
    heading("Label11", "Entry #", {kNumberLeft, kCorrectLabelsTop, 900, 255});
    heading("Label12", " G/L Account", {kPayeeLeft, kCorrectLabelsTop, 2000, 255});
    textBox("Text3", {kNumberLeft, kCorrectTop, 780, kBoxHeight});
    buildEntryBoxes(kCorrectionRow, kCorrectTop);
    enterMovesTo("Text12", "Text11");

    const int top = kCorrectTop + 420;
    wordsButton("CorrectEntry", "Correct Entry", {kInvoiceLeft, top, 1800, 540}, "Click to Correct", kDarkYellow)
        .Click = [this] { correctEntry(); };
    wordsButton("DeleteEntry", "Delete Entry", {kInvoiceDateLeft, top, 1800, 540}, "Click to Delete", kRed).Click =
        [this] { deleteEntry(); };
}

void Form62ExpenseTracker::buildPayRow() {
    heading("Label13", "(Pay Expense)", {kPayeeLeft, kPayTitleTop, 2000, 255}).foreColour = kBlue;
    heading("Label14", "Entry #", {kNumberLeft, kPayLabelsTop, 900, 255});
    heading("Label15", " G/L Account", {kPayeeLeft, kPayLabelsTop, 2000, 255});
    heading("Label16", "G/L Acct. #", {kInvoiceLeft, kPayLabelsTop, 1200, 255});
    heading("Label17", "Payment $", {kInvoiceDateLeft, kPayLabelsTop, 1200, 255});
    textBox("Text9", {kNumberLeft, kPayTop, 780, kBoxHeight});
    textBox("Text1", {kPayeeLeft, kPayTop, 2640, kBoxHeight});
    textBox("Text14", {kInvoiceLeft, kPayTop, 900, kBoxHeight});
    plat::Control& payment = textBox("Text2", {kInvoiceDateLeft, kPayTop, 1140, kBoxHeight});
    plat::Control& hint = heading("Label18", "<Hit Enter>", {kInvoiceDateLeft, kPayTop + 360, 1400, 255});
    hint.foreColour = kRed;
    payment.KeyPress = [this](int& k) {
        if (k == plat::key::Enter) {
            k = 0;
            pay();
            return;
        }
        // Any other key is typed as usual and drops the pick for Correct and
        // Delete.
        Payment.clear();
        // indexx is left alone, so pay still finds the entry while Correct and Delete now refuse:
        // after picking the third row and typing an amount, indexx is still 3.
        Payment2 = 0;
        List2Click = 0;
    };
}

void Form62ExpenseTracker::buildMenus() {
    addMenu("chartofaccts", "&Chart of accounts").Click = [this] { program().show("Form67"); };
    addMenu("incomestatement", "&Income statement").Click = [this] { program().show("Form68"); };
    addMenu("accountdisplay", "&Account display").Click = [this] { program().show("Form65"); };
    addMenu("transactionjournal", "&G/L Monthly transaction journal").Click = [this] { program().show("Form66"); };
    addMenu("gldatabase", "&General Ledger data base").Click = [this] { program().show("Form78"); };
    addMenu("hlp", "&Help").Click = [this] { openHelpPage("expensetracker-1110.htm"); };
}

// --- Lists and boxes ---------------------------------------------------------

void Form62ExpenseTracker::Load() {
    core::Session& s = session();
    s.GoToDataFolder();
    GLAcctPickk = 0;
    List2Click = 0;
    indexx = 0;
    log_ = readLogFile(expenseLogPath(s));
    listEntries(log_.entries);
    listAccounts();
    if (!log_.damage.empty()) refuse(log_.damage, "File Status Query");
}

void Form62ExpenseTracker::listAccounts() {
    plat::Control& list = get("List1");
    list.Clear();
    for (const core::GlAccountRecord& r : readAllAccounts(session()))
        if (r.AccountType == "X") list.AddItem(expenseAccountRow(r));
}

void Form62ExpenseTracker::listEntries(const ExpenseLog& log) {
    plat::Control& list = get("List2");
    list.Clear();
    // Rows must stand in the order of the log: pickEntry and deleteEntry turn a row index straight
    // into a position in log_.
    listLog(list.rows, log, kExpenseRow);
}

void Form62ExpenseTracker::emptyBoxes(bool paymentToo) {
    for (const char* b : kAddRow.all()) get(b).text.clear();
    for (const char* b : kCorrectionRow.all()) get(b).text.clear();
    for (const char* b : kNumberBoxes) get(b).text.clear();
    // The payment box is spared after a correction, a deletion and a refresh, and emptied after a
    // payment.
    if (paymentToo) get("Text2").text.clear();
}

bool Form62ExpenseTracker::entryPicked() const {
    // The first test is needed for 0, which means no pick and would pass the second. With 3
    // entries in the log, 1 to 3 are accepted.
    return indexx >= 1 && static_cast<std::size_t>(indexx) <= log_.entries.size();
}

void Form62ExpenseTracker::refuseNoEntry() { refuse("No Entry Selected", "Entry Choice Query", &get("List2")); }

std::optional<int16_t> Form62ExpenseTracker::wholeIn(const char* box, const char* title) {
    plat::Control& b = get(box);
    try {
        // An empty box reads as 0 and is not refused here; a caller that needs a number tests for
        // 0 itself, as pay does. "40000" does not fit an int16_t and is refused.
        return core::toInteger(core::val(b.text));
    } catch (const core::RuntimeError&) {
        refuse("NUMBER TOO LARGE", title, &b);
        return std::nullopt;
    }
}

std::optional<float> Form62ExpenseTracker::singleIn(const char* box) {
    plat::Control& b = get(box);
    try {
        return core::toSingle(core::val(b.text));
    } catch (const core::RuntimeError&) {
        refuse("NUMBER TOO LARGE", "Amount Query", &b);
        return std::nullopt;
    }
}

std::optional<ExpenseEntry> Form62ExpenseTracker::correctedEntry() {
    // An entry number is a whole number ("12.5" and "12abc" are refused); 0
    // marks the entry the next Delete leaves out.
    if (!core::documentNumber(get("Text3").text, 18)) {
        refuse("Entry Number Must Be a Whole Number", "Entry Number Query", &get("Text3"));
        return std::nullopt;
    }
    // The text test comes first because val stops after the leading number and would turn "12abc"
    // into 12; this call then looks after the range.
    std::optional<int16_t> number = wholeIn("Text3", "Entry Number Query");
    if (!number) return std::nullopt;
    // This is a copy: log_ has to keep the entry as it was read, since the steps use it to tell
    // whether the pick changed on file. Callers must have checked entryPicked, as an indexx of 0
    // would reach before the first element.
    ExpenseEntry e = log_.entries[static_cast<std::size_t>(indexx - 1)];
    e.EntryNumber = *number;
    takeBoxes(kCorrectionRow, e);
    return e;
}

// --- Picks ---------------------------------------------------------------------

void Form62ExpenseTracker::pickAccount() {
    const std::string row = get("List1").listText();
    if (row.empty()) return;
    const std::string first = row.substr(0, 3);
    // The three characters are both the number kept for the new entry and the key for finding the
    // description: a row starting with "610" gives 610. expenseAccountRow must therefore keep the
    // number at the front.
    GLAcctPickk = core::toInteger(core::val(first));
    // The last account of the file with these three characters names it.
    for (const core::GlAccountRecord& r : readAllAccounts(session()))
        if (r.AccountNumber.str().substr(0, 3) == first) get("Text20").text = r.Description.str();
    get("Text8").SetFocus();
}

void Form62ExpenseTracker::pickEntry() {
    const int row = get("List2").listIndex;
    if (row < 0 || static_cast<std::size_t>(row) >= log_.entries.size()) return;
    // Positions count from 1: row 0 becomes 1, which leaves 0 free to mean no pick. The position
    // is kept apart from the entry number, which a correction may have set to something else.
    indexx = static_cast<int16_t>(row + 1);
    const ExpenseEntry& e = log_.entries[static_cast<std::size_t>(row)];
    get("Text3").text = get("Text9").text = core::generalText(static_cast<int>(e.EntryNumber));
    get("Text12").text = get("Text1").text = e.Payee.str();
    get("Text11").text = e.InvoiceNumber.str();
    get("Text5").text = e.InvoiceDate.str();
    get("Text7").text = e.DueDate.str();
    get("Text6").text = e.OriginalAmount;
    get("Text4").text = e.CurrentAmount;
    get("Text14").text = core::generalText(static_cast<int>(e.GlAccountNumber));
    List2Click = 1;
    get("Text11").SetFocus();
}

// --- Entries -------------------------------------------------------------------

void Form62ExpenseTracker::addEntry() {
    plat::Control& accounts = get("List1");
    if (GLAcctPickk == 0) return refuse("No G/L Account Selected", "G/L Account Number Query", &accounts);
    ExpenseEntry e;
    e.GlAccountNumber = GLAcctPickk;
    takeBoxes(kAddRow, e);
    // Every entry needs an account picked for it, whatever becomes of it.
    GLAcctPickk = 0;
    std::optional<LogRead> grown;
    {
        const core::fs::path p = expenseLogPath(session());
        // The step lives in this inner block, so it has ended before a message is shown or the
        // list is touched.
        core::WriteStep step(session().root(), "Add Entry");
        // grown is empty when the log has no room under kMaxLogEntries; nothing is committed then.
        // log_ is passed so that an unchanged file need not be read again.
        grown = appendToLog(step, p, e, kMaxLogEntries, &log_);
        if (grown) {
            step.commit();
            stampWritten(*grown, p);
        }
    }
    if (!grown) return refuse("Expense File Full", "Expense Entry Query", &accounts);
    // One entry more than the screen had means the new row can simply go at the end. With 5
    // entries shown, 6 coming back adds one row; 7 means the file had gained another one, and the
    // list is filled afresh.
    if (grown->entries.size() == log_.entries.size() + 1) {
        get("List2").AddItem(logRow(grown->entries.back(), kExpenseRow));
    } else {
        // The file held other entries than the screen showed: the list
        // shows them all, and no pick names a row that moved.
        listEntries(grown->entries);
        List2Click = 0;
        indexx = 0;
    }
    log_ = std::move(*grown);
    for (const char* b : kAddRow.all()) get(b).text.clear();
    accounts.SetFocus();
}

void Form62ExpenseTracker::correctEntry() {
    if (List2Click == 0 || !entryPicked()) return refuseNoEntry();
    std::optional<ExpenseEntry> e = correctedEntry();
    if (!e) return;
    const int position = indexx;
    LogChange change;
    {
        const core::fs::path p = expenseLogPath(session());
        core::WriteStep step(session().root(), "Correct Entry");
        change = planLogCorrection(step, p, log_, position, *e);
        // A pick that no longer matches the file leaves the step uncommitted. change.log is still
        // handed on, so the screen can catch up with the file.
        if (!change.pickChanged) step.commit();
        stampWritten(change.log, p);
    }
    logChanged(std::move(change), position);
}

void Form62ExpenseTracker::logChanged(LogChange change, int position) {
    // The log and the list are renewed in both cases and before any message, so the user already
    // sees the current entries when told that the pick changed.
    log_ = std::move(change.log);
    listEntries(log_.entries);
    List2Click = 0;
    indexx = 0;
    // Nothing was written when the pick changed: the boxes keep what was
    // typed.
    if (change.pickChanged)
        return refuse(pickChangedText(expenseLogPath(session()), position), "Entry Choice Query", &get("List2"));
    emptyBoxes(false);
    get("List1").SetFocus();
}

void Form62ExpenseTracker::deleteEntry() {
    if (List2Click == 0 || !entryPicked()) return refuseNoEntry();
    // The row selected now is removed only when the pay row's entry number
    // names its position; either way the log is written again numbered 1
    // to n.
    const int position = get("List2").listIndex + 1;
    // List index 2 is position 3: with "3" in the pay row it is removed, with "4" it stays. An
    // index of -1 gives position 0, which leaves remove false.
    const bool remove = position >= 1 && static_cast<std::size_t>(position) <= log_.entries.size() &&
                        numberIs(get("Text9").text, position);
    LogChange change;
    {
        const core::fs::path p = expenseLogPath(session());
        core::WriteStep step(session().root(), "Delete Entry");
        // This call matters even when remove is false, because an entry that Correct numbered 0 is
        // left out here.
        change = planLogDeletion(step, p, log_, position, remove);
        if (!change.pickChanged) step.commit();
        stampWritten(change.log, p);
    }
    logChanged(std::move(change), position);
}

void Form62ExpenseTracker::clearEntries() {
    {
        // log_ is emptied after this block, so if the step throws, the screen keeps the log it
        // showed. No pick is needed and the file is not compared with log_ first.
        core::WriteStep step(session().root(), "Clear All Entries");
        step.empty(expenseLogPath(session()));
        step.commit();
    }
    log_ = {};
    get("List2").Clear();
    // The boxes keep what they show, but no entry stays picked: none is on
    // file any more.
    List2Click = 0;
    indexx = 0;
    get("List1").SetFocus();
}

void Form62ExpenseTracker::refresh() {
    get("List1").Clear();
    get("List2").Clear();
    emptyBoxes(false);
    GLAcctPickk = 0;
    List2Click = 0;
    // A position in the old log may name another entry in the one read next.
    indexx = 0;
    log_ = readLogFile(expenseLogPath(session()));
    listEntries(log_.entries);
    listAccounts();
    get("List1").SetFocus();
    if (!log_.damage.empty()) refuse(log_.damage, "File Status Query", &get("List1"));
}

// --- Payment -------------------------------------------------------------------

void Form62ExpenseTracker::pay() {
    plat::Control& payment = get("Text2");
    // Payment keeps the typed text for amountAfterPayment, while Payment2 is the Single that is
    // posted to the ledger.
    Payment = payment.text;
    std::optional<float> amount = singleIn("Text2");
    if (!amount) return;
    Payment2 = *amount;
    std::optional<int16_t> account = wholeIn("Text14", "G/L Account Number Query");
    if (!account) return;
    // This also catches an empty payment or account box, which reads as 0. It comes before the
    // pick test, so the user hears the beep and gets no message.
    if (Payment2 == 0 || *account == 0) {
        program().beep();
        payment.text.clear();
        get("List1").SetFocus();
        return;
    }
    // The payment goes to the entry last picked, as long as it is still
    // the one on file at that place.
    if (!entryPicked()) return refuseNoEntry();
    // The entry is built from the correction row's boxes, so whatever was typed over there is
    // stored along with the payment.
    std::optional<ExpenseEntry> e = correctedEntry();
    if (!e) return;
    // The account in the pay row replaces the logged one and is also the one passed to the posting
    // below.
    e->GlAccountNumber = *account;
    try {
        e->CurrentAmount = amountAfterPayment(get("Text4").text, Payment);
    } catch (const core::RuntimeError&) {
        return refuse("NUMBER TOO LARGE", "Amount Query", &get("Text4"));
    }
    // The log as it stands under the step, the picked entry paid: an entry
    // another program appended meanwhile is kept, and a picked entry that
    // changed is refused, nothing written.
    const int position = indexx;
    LogChange change;
    {
        const core::fs::path p = expenseLogPath(session());
        core::WriteStep step(session().root(), "Expense payment");
        change = planLogCorrection(step, p, log_, position, *e);
        if (!change.pickChanged) {
            // The log and the ledger share one step and one commit, so an exception while posting
            // leaves the paid entry uncommitted as well.
            postExpensePayment(step, session(), *account, Payment2);
            step.commit();
        }
        stampWritten(change.log, p);
    }
    // Nothing was posted in this case, and logChanged leaves the boxes filled, so the typed
    // payment is still there after the message.
    if (change.pickChanged) return logChanged(std::move(change), position);
    log_ = std::move(change.log);
    emptyBoxes(true);
    listEntries(log_.entries);
    get("List2").SetFocus();
    Payment.clear();
    Payment2 = 0;
    List2Click = 0;
    indexx = 0;
}

void Form62ExpenseTracker::exitScreen() {
    indexx = 0;
    GLAcctPickk = 0;
    List2Click = 0;
    // Load zeroes the picks again but not the payment, so the payment has to be cleared here.
    Payment.clear();
    Payment2 = 0;
    session().GoToDataFolder();
    Unload();
}

} // namespace ledger
