#pragma once
// What the three journal entry screens share: the layout of date,
// description and the four entry lines, the account look-up by Enter, the
// reading of the numbers in the boxes, the Save and Exit buttons, the menus,
// and the save that posts the entry and starts the screen over.
#include <optional>
#include <string>
#include <vector>

#include "ledger/gl_transactions.h"
#include "platform/form.h"

namespace core { class Session; }

namespace ledger {

// An entry ready to post: its transaction and the balance changes of its
// lines.
struct JournalEntry {
    GlTransaction transaction;
    std::vector<BalanceChange> changes;
};

// Posts a journal entry, a step of its own named `stepName` (the data
// folder locked before the account file is read): the shared GlEntry holds
// its transaction. What each journal's Save posts through.
void postJournalEntry(core::Session& s, const JournalEntry& entry, const std::string& stepName);

class JournalScreen : public plat::Form {
public:
    using plat::Form::Form;

protected:
    static constexpr int kDebitColumn = 5880;
    static constexpr int kCreditColumn = 7680;
    static constexpr int kRuleWidth = 9600;
    static constexpr int kRed = 0x0000FF;
    static int lineTop(int line);  // entry line 1 to 4

    // The title, the date and description boxes and the column heads.
    void buildHeading(const std::string& title);
    // An entry line's account box (3 characters) and its locked description.
    void buildAccountBoxes(const char* account, const char* description, int line);
    plat::Control& amountBox(const char* name, int left, int line);
    plat::Control& hint(const std::string& name, plat::Rect r, int colour);
    plat::Control& rule(const std::string& name, int top, int colour = -1);
    // Save and Exit side by side at `top`; Save runs save().
    void buildButtons(int top);
    void buildMenus(const char* chartMenu, const char* helpPage);
    virtual void save() = 0;

    // Enter in `box` moves the focus to `next`; the key is taken.
    void enterMovesTo(const char* box, const char* next);
    // Enter in an account box looks the account up by its first three
    // characters as typed: an empty box is refused, three blanks do
    // nothing, an account on file shows its description and the focus goes
    // to `next`, one not on file is refused and the box emptied.
    void lookUpOnEnter(const char* account, const char* description, const char* next);
    // The number at the start of a box's text (0 for none) as a Single; a
    // number too large for one is refused (the box gets the focus).
    std::optional<float> numberIn(const char* box);
    // Posts the entry, the shared GlEntry holding its transaction, then
    // loads the screen afresh: every box empty, the focus in the date box.
    // A posting refused or failed leaves the files and the boxes as they
    // were.
    void postAndStartOver(const JournalEntry& entry);

private:
    void lookUp(const char* account, const char* description, const char* next);

    std::string stepName_;  // the title, as a failed step names it

};

} // namespace ledger
