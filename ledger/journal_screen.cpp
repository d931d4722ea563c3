/*
 * Builds the common parts of a journal entry screen and carries a finished entry into the ledger.
 * Builders create controls by name, and the Enter handlers find them again by those names: the box
 * being wired must already exist, the one receiving the focus only by the time Enter is pressed.
 * The Save button runs the derived screen's save(), which can read amounts through numberIn and
 * hand the entry to postAndStartOver. buildHeading has to run before a posting, because it sets
 * the name given to the write step.
 */
#include "ledger/journal_screen.h"

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace ledger {

namespace {
constexpr int kLeft = 360;
constexpr int kBoxHeight = 315;
constexpr int kFirstLine = 2520;
constexpr int kLineStep = 780;
} // namespace

int JournalScreen::lineTop(int line) { return kFirstLine + (line - 1) * kLineStep; }

// --- Design ----------------------------------------------------------------

void postJournalEntry(core::Session& s, const JournalEntry& entry, const std::string& stepName) {
    core::WriteStep step(s.root(), stepName);
    // Set before the posting, which takes the shared entry as its transaction; it therefore holds
    // the new transaction even when postTransaction throws.
    s.GlEntry = entry.transaction;
    // A journal entry is posted as typed: its debits need not equal its
    // credits.
    postTransaction(step, s, s.GlEntry, entry.changes, AppendRule::ReplaceShort, PostingCheck::AsTyped);
    // Reached only when the posting did not throw; an exception above leaves the step uncommitted.
    step.commit();
}

void JournalScreen::buildHeading(const std::string& title) {
    stepName_ = core::trimBoth(title);
    plat::Control& t = label("Label1", title, {kLeft, 240, 7200, 420});
    t.fontName = "Courier New";
    t.fontSize = 12;
    t.fontBold = true;
    label("Label2", "  Date of Entry:", {kLeft, 900, 1920, 285}).fontBold = true;
    textBox("Text1", {2400, 870, 1560, kBoxHeight});
    label("Label3", "   Description:", {kLeft, 1380, 1920, 285}).fontBold = true;
    textBox("Text2", {2400, 1350, 4200, kBoxHeight});
    struct Head {
        const char* name;
        const char* caption;
        int left;
    };
    const Head heads[] = {{"Label4", "  Account", kLeft},
                          {"Label5", "   Description", 1680},
                          {"Label6", "  Debit", kDebitColumn},
                          {"Label7", "  Credit", kCreditColumn}};
    for (const Head& h : heads) label(h.name, h.caption, {h.left, 2160, 1560, 285}).fontBold = true;
}

void JournalScreen::buildAccountBoxes(const char* account, const char* description, int line) {
    textBox(account, {kLeft, lineTop(line), 1080, kBoxHeight}).maxLength = 3;
    plat::Control& d = textBox(description, {1680, lineTop(line), 3960, kBoxHeight});
    // The look-up fills this box, so typing is locked out and Tab passes it by.
    d.locked = true;
    d.tabStop = false;
}

plat::Control& JournalScreen::amountBox(const char* name, int left, int line) {
    return textBox(name, {left, lineTop(line), 1560, kBoxHeight});
}

plat::Control& JournalScreen::hint(const std::string& name, plat::Rect r, int colour) {
    plat::Control& h = label(name, " <Hit Enter>", r);
    h.foreColour = colour;
    h.fontBold = true;
    return h;
}

plat::Control& JournalScreen::rule(const std::string& name, int top, int colour) {
    plat::Control& r = add(plat::Kind::Line, name);
    r.rect = {kLeft, top, kRuleWidth, 0};
    r.borderColour = colour;
    return r;
}

void JournalScreen::buildButtons(int top) {
    plat::Control& save = button(plat::Kind::Button3D, "SaveButton", "&Save", {2400, top, 1920, 600});
    save.tooltip = "Click to Save";
    save.picture = "save";
    save.fontSize = 10;
    save.Click = [this] { this->save(); };
    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {5400, top, 1920, 600});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { Unload(); };
}

void JournalScreen::buildMenus(const char* chartMenu, const char* helpPage) {
    addMenu("acctsdatabase", "&Accounts data base").Click = [this] { program().show("Form78"); };
    addMenu(chartMenu, "&Chart of accounts").Click = [this] { program().show("Form67"); };
    // The menu handler runs after this call has returned, so it holds its own copy of the page
    // name, not the caller's pointer.
    std::string page = helpPage;
    addMenu("help", "&Help").Click = [this, page] { openHelpPage(page); };
}

// --- Handlers --------------------------------------------------------------

void JournalScreen::enterMovesTo(const char* box, const char* next) {
    get(box).KeyPress = [this, next](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        get(next).SetFocus();
    };
}

// The handler keeps the three pointers as given: pass names that live as long as the screen does,
// such as string literals.
void JournalScreen::lookUpOnEnter(const char* account, const char* description, const char* next) {
    get(account).KeyPress = [this, account, description, next](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        lookUp(account, description, next);
    };
}

void JournalScreen::lookUp(const char* account, const char* description, const char* next) {
    plat::Control& box = get(account);
    if (box.text.empty()) return refuse("No Account Number", "Account Number Query", &box);
    // Leaves without moving the focus or touching the session. Two blanks and a digit, "  1", do
    // not match and are looked up.
    if (box.text.starts_with("   ")) return;
    core::Session& s = session();
    AccountMatch m = findAccountByTyped(s, box.text);
    if (!m) {
        refuse("ACCOUNT DOES NOT EXIST ", "Account number Query");
        box.text.clear();
        box.SetFocus();
        return;
    }
    // The session's account changes only on a match; the refusals above leave the earlier one in
    // place.
    s.CurrentAccount = m.record;
    get(description).text = m.record.Description.str();
    get(next).SetFocus();
}

// An empty result means the number was refused, while 0 is a valid reading, so callers must test
// the optional itself before using the number.
std::optional<float> JournalScreen::numberIn(const char* box) {
    plat::Control& b = get(box);
    try {
        return core::toSingle(core::val(b.text));
    } catch (const core::RuntimeError&) {
        refuse("NUMBER TOO LARGE", "Amount Query", &b);
        return std::nullopt;
    }
}

// The posting comes first: if it throws, Unload is not reached and the boxes keep what was typed.
void JournalScreen::postAndStartOver(const JournalEntry& entry) {
    core::Session& s = session();
    postJournalEntry(s, entry, stepName_);
    Unload();
    Show();
}

} // namespace ledger
