#pragma once
// The expense tracker "Expense tracker": expense invoices logged against
// the expense accounts of the ledger, corrected, deleted (the log
// renumbered), cleared, and paid in part or whole, each payment posting a
// cash disbursement to the ledger. The log file layer is ledger/expense_log.h.
// Correct takes the entry number typed as a whole number ("12.5" is refused
// with "Entry Number Must Be a Whole Number" / "Entry Number Query"; one
// beyond 32767 with "NUMBER TOO LARGE"); 0 marks the entry the next Delete
// leaves out. Correct and Delete rewrite the log as it stands when they
// write (ledger/log_change.h): an entry another program added meanwhile is
// kept, and a picked entry that changed meanwhile is refused.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ledger/expense_log.h"
#include "ledger/log_change.h"
#include "platform/form.h"

namespace ledger {

// The expense account list row of an account: its number, two blanks and
// its description.
std::string expenseAccountRow(const core::GlAccountRecord& r);

class Form62ExpenseTracker : public plat::Form {
public:
    explicit Form62ExpenseTracker(plat::Program& p) : Form(p, "Form62") {}
    void build() override;
    void Load() override;

private:
    // The six boxes of an entry's texts and amounts: the add row and the
    // correction row.
    struct EntryBoxes {
        const char* payee;
        const char* invoiceNumber;
        const char* invoiceDate;
        const char* dueDate;
        const char* original;
        const char* current;
        std::array<const char*, 6> all() const { return {payee, invoiceNumber, invoiceDate, dueDate, original, current}; }
    };
    static constexpr EntryBoxes kAddRow{"Text20", "Text8", "Text13", "Text10", "Text62", "Text74"};
    static constexpr EntryBoxes kCorrectionRow{"Text12", "Text11", "Text5", "Text7", "Text6", "Text4"};

    void buildTopStrip();
    void buildAddRow();
    void buildEntryList();
    void buildCorrectionRow();
    void buildPayRow();
    void buildMenus();
    // The six boxes of an entry's texts and amounts under the list's
    // columns, Enter moving from the invoice number on to the current
    // amount; and the entry's values taken from them.
    void buildEntryBoxes(const EntryBoxes& b, int top);
    void takeBoxes(const EntryBoxes& b, ExpenseEntry& e) const;
    // A button that shows its words in bold, in the colour given.
    plat::Control& wordsButton(const std::string& name, const std::string& caption, plat::Rect r,
                               const std::string& tooltip, int colour);
    plat::Control& heading(const std::string& name, const std::string& caption, plat::Rect r);
    void enterMovesTo(const char* box, const char* next);

    void listAccounts();
    void listEntries(const ExpenseLog& log);
    void emptyBoxes(bool paymentToo);

    void pickAccount();
    void pickEntry();
    void addEntry();
    void correctEntry();
    void deleteEntry();
    // The log as Correct or Delete left it listed; a pick that changed
    // meanwhile refused.
    void logChanged(LogChange change, int position);
    void clearEntries();
    void refresh();
    void pay();
    void exitScreen();

    // Whether the entry pick still names an entry of the log.
    bool entryPicked() const;
    void refuseNoEntry();
    // The number at the start of a box as a whole number, or as a Single;
    // one out of range is refused under `title` (the box gets the focus).
    std::optional<int16_t> wholeIn(const char* box, const char* title);
    std::optional<float> singleIn(const char* box);
    // The picked entry as the correction row shows it (its account and
    // current amount as they were).
    std::optional<ExpenseEntry> correctedEntry();

    // The screen's own copy of its log: entry k of the file in element k-1,
    // with the bytes it was read from and the file's stamp, taken when it
    // was read or once a step wrote it: Add Entry, Correct and Delete work
    // on the file as it stands when they write, and a step that finds the
    // file unchanged does not read it again.
    LogRead log_;
    int16_t GLAcctPickk = 0;  // the picked expense account, 0 none
    int16_t List2Click = 0;   // 1 while an entry is picked for Correct and Delete
    int16_t indexx = 0;       // the picked entry's position (from 1), 0 none
    std::string Payment;
    float Payment2 = 0;
};

} // namespace ledger
