/*
 * Lets a user overwrite the month and year balance of one ledger account by hand. A key press in
 * the account number box runs lookUp, which reads the accounts, fills the other boxes from a match
 * and moves the focus to the month balance. Save checks the number, description and type as they
 * stand in the boxes, turns both balance texts into Singles through typedBalance and hands them to
 * setBalances. That function finds the account again in a write step of its own, so a save does
 * not need a lookup first. The description and type are checked but not stored.
 */
#include "ledger/form42_manual_balance_adjustment.h"

#include "core/numbers.h"
#include "core/write_step.h"
#include "core/session.h"
#include "ledger/form78_ledger_accounts.h"
#include "ledger/gl_accounts.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace ledger {

namespace {

// The same mask shows the balances and rounds the typed ones, so changing it changes both what the
// user sees and what is stored.
constexpr const char* kBalanceMask = "######.00";
constexpr int kBoxHeight = 315;
constexpr int kRed = 0x0000FF;
constexpr int kLightGreen = 0xC0FFC0;
const char* const kBoxes[] = {"Text22", "Text2", "Text4", "Text5", "Text6"};

} // namespace

float typedBalance(std::string_view text) {
    // Formatting does the rounding; the second val reads the rounded text back, and the narrowing
    // to Single comes last: "7.126" becomes "7.13", then 7.13.
    return core::toSingle(core::val(core::formatNumber(core::val(text), kBalanceMask)));
}

bool setBalances(const core::Session& s, std::string_view typed, float month, float year) {
    core::WriteStep step(s.root(), "Balance adjustment");
    // The search runs inside the step, so the record changed here is read from the file and not
    // taken from what lookUp put on the screen. The early return leaves the step uncommitted.
    AccountMatch m = findAccountByTyped(step, s, typed);
    if (!m) return false;
    m.record.MonthBalance = month;
    m.record.YearBalance = year;
    putAccount(step, s, m.number, m.record);
    step.commit();
    return true;
}

void Form42ManualBalanceAdjustment::build() {
    caption = "Manually Adjust G/L Balances";
    width = 8400;
    height = 5400;
    backColour = kLightGreen;

    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        int top;
        int width;
    };
    const Row rows[] = {
        {"Label1", "Enter Account Number:", "Text22", 480, 1200},
        {"Label2", "  Description:", "Text2", 1260, 3900},
        {"Label3", " Category:", "Text4", 1800, 600},
        {"Label4", " Month Balance:", "Text5", 2340, 1800},
        {"Label5", "Year Balance:", "Text6", 2880, 1800},
    };
    for (const Row& r : rows) {
        label(r.label, r.caption, {480, r.top + 30, 2160, kBoxHeight}).fontBold = true;
        textBox(r.box, {2760, r.top, r.width, kBoxHeight});
    }
    plat::Control& hint = label("Label6", "<Hit Enter>", {4080, 510, 1500, kBoxHeight});
    hint.foreColour = kRed;
    hint.fontBold = true;

    get("Text22").KeyPress = [this](int&) { lookUp(); };
    get("Text2").maxLength = 30;
    get("Text4").maxLength = 2;
    // Text6 has no move of its own: the chain ends at the year balance. The handlers copy next, a
    // pointer to a string literal, so they still work once this local array is gone.
    const std::pair<const char*, const char*> enterMoves[] = {{"Text2", "Text4"}, {"Text4", "Text5"}, {"Text5", "Text6"}};
    for (auto [box, next] : enterMoves)
        get(box).KeyPress = [this, next](int& k) {
            if (k != plat::key::Enter) return;
            k = 0;
            get(next).SetFocus();
        };

    plat::Control& save = button(plat::Kind::Button3D, "SaveButton", "&Save", {480, 3660, 1815, 615});
    save.tooltip = "Click to Save";
    save.picture = "save";
    save.fontSize = 10;
    save.Click = [this] { this->save(); };

    plat::Control& refreshRibbon = add(plat::Kind::Ribbon, "RefreshRibbon");
    refreshRibbon.caption = "Refresh";
    refreshRibbon.tooltip = "Refresh";
    refreshRibbon.rect = {2760, 3660, 1815, 615};
    refreshRibbon.fontSize = 10;
    refreshRibbon.MouseEnter = [&refreshRibbon] { refreshRibbon.fontSize = 12; };
    refreshRibbon.MouseExit = [&refreshRibbon] { refreshRibbon.fontSize = 10; };
    refreshRibbon.MouseDown = [this] { emptyBoxes(); };

    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {5040, 3660, 1815, 615});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { Unload(); };

    addMenu("chartofaccounts", "&Chart of accounts ").Click = [this] { program().show("Form67"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("adjustglbalances-1010.htm"); };
}

void Form42ManualBalanceAdjustment::lookUp() {
    // The text as it stands before the key: the account shows once its
    // number is complete and a further key (Enter, as the hint asks) is
    // pressed. Every account whose number begins with the same three
    // characters fills the boxes in turn: the last one's values stay.
    core::Session& s = session();
    const std::string typed = get("Text22").text;
    const core::GlAccountRecord* shown = nullptr;
    // shown points into this vector, so the vector must stay alive and unchanged until the boxes
    // are filled.
    std::vector<core::GlAccountRecord> records = readAllAccounts(s);
    for (const core::GlAccountRecord& r : records)
        if (matchesTyped(r, typed)) shown = &r;
    // Without a match the boxes, the focus and the session's current account stay as they were.
    if (!shown) return;
    s.CurrentAccount = *shown;
    get("Text2").text = shown->Description.str();
    get("Text4").text = shown->AccountType.str();
    get("Text5").text = core::formatNumber(shown->MonthBalance, kBalanceMask);
    get("Text6").text = core::formatNumber(shownBalance(s, *shown, shown->YearBalance), kBalanceMask);
    get("Text5").SetFocus();
}

void Form42ManualBalanceAdjustment::save() {
    const std::string number = get("Text22").text;
    const std::string description = get("Text2").text;
    const std::string type = get("Text4").text;
    if (number.empty()) return refuse("No Account Number", "Account Number Query", &get("Text22"));
    if (startsWithBlanks(number, 3)) return;
    if (startsWithBlanks(description, 3))
        return refuse("No Account Description", "Account Description Query", &get("Text2"));
    // The three-blank test has to come first: such a description also begins with two blanks and
    // would end here without a message.
    if (startsWithBlanks(description, 2)) return;
    if (type.empty()) return refuse("No Account Code", "Account Code Query", &get("Text4"));
    if (type[0] == ' ') return;
    // Unlike the refusals above, which leave the boxes as typed, this one empties them once the
    // message has been given.
    if (std::optional<TypeRange> r = rangeRefusal(type, core::val(number))) {
        refuse(r->message, r->title);
        emptyBoxes();
        return;
    }
    // Both balances are read before anything is written.
    float month = typedBalance(get("Text5").text);
    float year = typedBalance(get("Text6").text);
    setBalances(session(), number, month, year);
    // Written or not found: the screen starts again, without a word.
    emptyBoxes();
}

void Form42ManualBalanceAdjustment::emptyBoxes() {
    for (const char* box : kBoxes) get(box).text.clear();
    get("Text22").SetFocus();
}

} // namespace ledger
