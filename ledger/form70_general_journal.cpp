/*
 * Lays out four entry lines from a table of box names, and on Save turns what was typed into a
 * single transaction and its balance changes. Save reads the boxes, refuses a line that has both a
 * debit and a credit, builds the entry, and hands it to the base screen to post. Lines count from
 * 1 for slots and screen rows but from 0 in the arrays, so the code converts between the two in
 * several places.
 */
#include "ledger/form70_general_journal.h"

#include "core/session.h"

namespace ledger {

namespace {

struct LineBoxes {
    const char* account;
    const char* description;
    const char* debit;
    const char* credit;
    const char* hint;
};
// The order here is the order on the screen and of the slots: build, readLines and save index this
// table by line, so moving a row moves its line in all three.
constexpr LineBoxes kLines[] = {
    {"Text3", "Text4", "Text5", "Text8", "Label8"},
    {"Text6", "Text7", "Text11", "Text14", "Label9"},
    {"Text9", "Text10", "Text15", "Text16", "Label10"},
    {"Text12", "Text13", "Text17", "Text18", "Label11"},
};

} // namespace

// The result counts from 1 so that 0 can mean none and save can test it directly. Amounts are
// compared with 0, so a negative one counts as filled in.
int lineWithBothSides(const GeneralJournalLines& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].account != 0 && lines[i].debit != 0 && lines[i].credit != 0) return static_cast<int>(i) + 1;
    return 0;
}

JournalEntry generalJournalEntry(const std::string& date, const std::string& description,
                                 const GeneralJournalLines& lines) {
    JournalEntry e{newTransaction("GENJOUR", date, description), {}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const GeneralJournalLine& l = lines[i];
        const int slot = static_cast<int>(i) + 1;
        if (l.account == 0) continue;
        // The debit is tested first, so a line with both would lose its credit here; save refuses
        // such lines beforehand.
        if (l.debit != 0) {
            setSlot(e.transaction, slot, "D", l.account, l.debit);
            e.changes.push_back({l.account, l.debit, PostSign::Debit});
        } else if (l.credit != 0) {
            setSlot(e.transaction, slot, "C", l.account, l.credit);
            e.changes.push_back({l.account, l.credit, PostSign::Credit});
        }
    }
    return e;
}

void Form70GeneralJournal::build() {
    caption = "G/L General Journal Entry";
    width = 10440;
    height = 7560;

    buildHeading("  General Journal Entry");
    for (int n = 1; n <= 4; ++n) {
        const LineBoxes& b = kLines[n - 1];
        buildAccountBoxes(b.account, b.description, n);
        amountBox(b.debit, kDebitColumn, n);
        amountBox(b.credit, kCreditColumn, n);
        hint(b.hint, {360, lineTop(n) + 330, 1320, 255}, kRed);
    }
    buildButtons(lineTop(5));
    buildMenus("chartofaccounts", "postgeneraljournal-1063.htm");

    // Enter runs down the lines: account (looked up), debit, credit.
    enterMovesTo("Text1", "Text2");
    enterMovesTo("Text2", kLines[0].account);
    for (int n = 0; n < 4; ++n) {
        const LineBoxes& b = kLines[n];
        lookUpOnEnter(b.account, b.description, b.debit);
        enterMovesTo(b.debit, b.credit);
        // The fourth credit has no following line, and kLines[4] would be past the table's end.
        if (n < 3) enterMovesTo(b.credit, kLines[n + 1].account);
    }
}

std::optional<GeneralJournalLines> Form70GeneralJournal::readLines() {
    GeneralJournalLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineBoxes& b = kLines[i];
        std::optional<float> account = numberIn(b.account);
        // One box without a usable number ends the whole read, so a partly read entry can't reach
        // posting.
        if (!account) return std::nullopt;
        std::optional<float> debit = numberIn(b.debit);
        if (!debit) return std::nullopt;
        std::optional<float> credit = numberIn(b.credit);
        if (!credit) return std::nullopt;
        lines[i] = {*account, *debit, *credit};
    }
    return lines;
}

void Form70GeneralJournal::save() {
    std::optional<GeneralJournalLines> lines = readLines();
    if (!lines) return;
    if (int both = lineWithBothSides(*lines)) {
        return refuse("A LINE TAKES A DEBIT OR A CREDIT, NOT BOTH", "Debit Credit Query",
                      &get(kLines[both - 1].credit));
    }
    postAndStartOver(generalJournalEntry(get("Text1").text, get("Text2").text, *lines));
}

} // namespace ledger
