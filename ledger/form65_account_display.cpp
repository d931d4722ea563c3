/*
 * Shows one general ledger account at a time, found from the digits typed into Text1. Pressing
 * Enter there runs lookUp, which copies the matching record into the session's CurrentAccount,
 * works out the balance to show, and writes it to the debit or the credit box as balanceSide
 * decides. Refresh empties the boxes for the next number. The controls are found again by name, so
 * the names given in build must match those used in lookUp and refresh.
 */
#include "ledger/form65_account_display.h"

#include "core/numbers.h"
#include "core/session.h"
#include "ledger/gl_accounts.h"
#include "ledger/report_screen.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace ledger {

namespace {
// Colours are written blue, green, red from the high byte down, so 0xFF0000 is blue and 0x0000FF
// is red.
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
} // namespace

// The order of the tests decides. An "I" account numbered 41000 is caught by the number test and
// shows as a debit, while an "I" account numbered 40000 falls through to credit. An "L" account
// numbered 41000 has already returned credit by then.
BalanceSide balanceSide(const core::GlAccountRecord& r) {
    const std::string& type = r.AccountType.str();
    const std::string& number = r.AccountNumber.str();
    if (type == "A" || type == "X") return BalanceSide::Debit;
    if (type == "L" || type == "P") return BalanceSide::Credit;
    if (number.starts_with("410") || number.starts_with("420")) return BalanceSide::Debit;
    if (type == "I") return BalanceSide::Credit;
    return BalanceSide::None;
}

void Form65AccountDisplay::build() {
    caption = "G/L Account Display";
    width = 8160;
    height = 5700;

    auto bigStep = [this](const std::string& name, const std::string& digit, plat::Rect r) {
        plat::Control& l = label(name, digit, r);
        l.fontSize = 18;
        l.fontBold = true;
        l.foreColour = kBlue;
    };
    bigStep("Label5", "1", {360, 360, 480, 480});
    label("Label1", " Enter Account       Number", {840, 420, 1500, 500}).fontBold = true;
    plat::Control& number = textBox("Text1", {3360, 480, 1200, 315});
    number.KeyPress = [this](int& k) {
        if (k == plat::key::Enter) lookUp();
    };
    plat::Control& hint = label("Label12", "<Hit Enter>", {3360, 840, 1500, 255});
    hint.foreColour = kRed;
    hint.fontBold = true;

    label("Label2", "   Description", {840, 1350, 2400, 285}).fontBold = true;
    textBox("Text2", {3360, 1320, 3600, 315});

    label("Label3", "   Debit", {840, 1980, 2400, 285});
    label("Label4", "   Credit", {4200, 1980, 2400, 285});
    plat::Control& rule = add(plat::Kind::Line, "Line1");
    rule.rect = {840, 2280, 6120, 0};
    rule.borderColour = kRed;
    // Both amount boxes share one size and font; only the left edge differs, and each matches the
    // left edge of its label above.
    for (auto [name, left] : {std::pair{"Text3", 840}, std::pair{"Text4", 4200}}) {
        plat::Control& box = textBox(name, {left, 2400, 2760, 495});
        box.fontName = "Arial";
        box.fontSize = 14.25;
    }

    plat::Control& refreshRibbon = add(plat::Kind::Ribbon, "RefreshRibbon");
    refreshRibbon.caption = "Refresh";
    refreshRibbon.tooltip = "Refresh";
    refreshRibbon.rect = {840, 3300, 1800, 495};
    refreshRibbon.fontSize = 10;
    // The hover handlers hold a reference to the control itself, so the form must keep it at the
    // same address for as long as they can run.
    refreshRibbon.MouseEnter = [&refreshRibbon] { refreshRibbon.fontSize = 12; };
    refreshRibbon.MouseExit = [&refreshRibbon] { refreshRibbon.fontSize = 10; };
    refreshRibbon.Click = [this] { refresh(); };

    bigStep("Label6", "2", {4200, 3480, 480, 480});
    plat::Control& frame = add(plat::Kind::PictureBox, "Picture1");
    frame.rect = {4800, 3300, 1800, 840};
    // The button sits 60 units inside the frame on every side: 4860 is 4800 + 60, and 1680 is 1800
    // - 2 * 60. Its position is thus given in the form's coordinates although the frame is its
    // container; moving the frame means moving both.
    plat::Control& exit = button(plat::Kind::CommandButton, "Command4", "E&xit", {4860, 3360, 1680, 720});
    exit.container = "Picture1";
    exit.picture = "exit";
    exit.tooltip = "Click to Exit";
    exit.Click = [this] { Unload(); };
    plat::Control& art = add(plat::Kind::Image, "Picture3");
    art.rect = {2880, 3300, 1080, 1080};
    art.picture = "ledger-book";

    addMenu("chartofaccounts", "&Chart of accounts").Click = [this] { program().show("Form67"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("accountdisplay-1001.htm"); };
}

void Form65AccountDisplay::lookUp() {
    // The key is the first three characters as typed; the first account
    // whose number begins with them is shown. The boxes are only ever
    // written here: one the account does not fill keeps what it showed.
    core::Session& s = session();
    AccountMatch m = findAccountByTyped(s, get("Text1").text);
    // Without a match nothing changes: the boxes and CurrentAccount keep the previous account.
    if (!m) return;
    core::GlAccountRecord& shown = s.CurrentAccount;
    shown = m.record;
    // Only the session's copy takes the balance as shown; m.record keeps the stored one. Code that
    // reads CurrentAccount after a lookup therefore gets the displayed month balance, not
    // necessarily the one in the file.
    shown.MonthBalance = shownBalance(s, m.record, m.record.MonthBalance);
    get("Text2").text = m.record.Description.str();
    std::string amount = core::formatNumber(shown.MonthBalance, "#####.00");
    switch (balanceSide(m.record)) {
    case BalanceSide::Debit: get("Text3").text = amount; break;
    case BalanceSide::Credit: get("Text4").text = amount; break;
    case BalanceSide::None: break;
    }
    nameCutJournal(*this);
}

void Form65AccountDisplay::refresh() {
    // Only the boxes are emptied. CurrentAccount still holds the last account found.
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) get(box).text.clear();
    get("Text1").SetFocus();
}

} // namespace ledger
