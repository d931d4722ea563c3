#include "ledger/cash_journal.h"

#include "core/recordscan.h"
#include "core/session.h"
#include "ledger/gl_accounts.h"
#include "platform/keys.h"

namespace ledger {

namespace {

struct LineBoxes {
    const char* account;
    const char* description;
    const char* amount;
};
constexpr LineBoxes kLines[] = {
    {"Text3", "Text4", "Text5"},
    {"Text6", "Text7", "Text8"},
    {"Text9", "Text10", "Text11"},
    {"Text12", "Text13", "Text14"},
};

} // namespace

JournalEntry cashJournalEntry(const CashJournalMode& mode, const std::string& date, const std::string& description,
                              const CashJournalLines& lines) {
    JournalEntry e{newTransaction(mode.journalCode, date, description), {}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CashJournalLine& l = lines[i];
        if (l.account == 0) continue;
        const bool cash = i == 0;
        setSlot(e.transaction, static_cast<int>(i) + 1, cash ? mode.cashFlag : mode.otherFlag, l.account, l.amount);
        e.changes.push_back({l.account, l.amount, cash ? mode.cashSign : mode.otherSign});
    }
    return e;
}

std::optional<core::GlAccountRecord> findCashAccount(const core::Session& s) {
    std::optional<core::GlAccountRecord> found;
    core::forEachRecord<core::GlAccountRecord>(glFilePath(s), [&found](const core::GlAccountRecord& r, int) {
        // True goes on to the next record and false ends the scan, so a later account with the
        // same flag is not reached.
        if (r.SpecialFlag != "C" && r.SpecialFlag != "c") return true;
        found = r;
        return false;
    });
    return found;
}

void CashJournal::build() {
    caption = mode_.caption;
    width = 10440;
    height = 7680;
    backColour = mode_.backColour;

    buildHeading(mode_.title);
    rule("Line1", 1980);
    rule("Line2", 2040);
    const int cashColumn = mode_.cashAmountIsDebit ? kDebitColumn : kCreditColumn;
    const int otherColumn = mode_.cashAmountIsDebit ? kCreditColumn : kDebitColumn;
    for (int n = 1; n <= 4; ++n) {
        const LineBoxes& b = kLines[n - 1];
        buildAccountBoxes(b.account, b.description, n);
        amountBox(b.amount, n == 1 ? cashColumn : otherColumn, n);
    }
    // The cash account comes from the file: Tab passes it by, and on
    // receipts it cannot be typed over.
    plat::Control& cash = get("Text3");
    cash.tabStop = false;
    cash.locked = mode_.cashAccountLocked;

    // The hints: under the description, the cash amount, the accounts and
    // amounts of lines 2 and 3 and the account of line 4.
    const int hintTop = 330;
    struct Hint {
        int left, top;
    };
    const Hint hints[] = {
        {2400, 1350 + hintTop},
        {cashColumn, lineTop(1) + hintTop},
        {360, lineTop(2) + hintTop},
        {otherColumn, lineTop(2) + hintTop},
        {360, lineTop(3) + hintTop},
        {otherColumn, lineTop(3) + hintTop},
        {360, lineTop(4) + hintTop},
    };
    // The seven hints become Label8 to Label14 in table order, so a row added in the middle
    // renames those after it.
    int name = 8;
    for (const Hint& h : hints) hint("Label" + std::to_string(name++), {h.left, h.top, 1320, 255}, mode_.hintColour);

    const int bottom = lineTop(5);
    rule("Line3", bottom - 60);
    buildButtons(bottom + 60);
    rule("Line4", bottom + 780, kRed);
    buildMenus(mode_.chartMenu, mode_.helpPage);

    enterMovesTo("Text1", "Text2");
    get("Text2").KeyPress = [this](int& k) {
        fillCashLine();
        if (k != plat::key::Enter) return;
        k = 0;
        get("Text5").SetFocus();
    };
    enterMovesTo("Text5", "Text6");
    for (int n = 1; n < 4; ++n) {
        const LineBoxes& b = kLines[n];
        lookUpOnEnter(b.account, b.description, b.amount);
        if (n < 3) enterMovesTo(b.amount, kLines[n + 1].account);
    }
}

void CashJournal::fillCashLine() {
    core::Session& s = session();
    std::optional<core::GlAccountRecord> cash = findCashAccount(s);
    // With no flagged account, the boxes and the session's CurrentAccount keep what they held.
    if (!cash) return;
    s.CurrentAccount = *cash;
    get("Text3").text = cash->AccountNumber.str();
    get("Text4").text = cash->Description.str();
}

void CashJournal::save() {
    CashJournalLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<float> account = numberIn(kLines[i].account);
        if (!account) return;
        std::optional<float> amount = numberIn(kLines[i].amount);
        if (!amount) return;
        lines[i] = {*account, *amount};
    }
    postAndStartOver(cashJournalEntry(mode_, get("Text1").text, get("Text2").text, lines));
}

} // namespace ledger
