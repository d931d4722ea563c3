#pragma once
// The ledger account screen "Ledger ": a tabbed screen (title page, Add,
// Change Descriptions) on which ledger accounts are added, and their
// number, description and type changed, with the balance shown.
#include <optional>
#include <string>
#include <string_view>

#include "platform/form.h"

namespace core { class Session; }

namespace ledger {

// The number range an account type must keep and the refusal that says so.
struct TypeRange {
    const char* type;
    double low, high;
    const char* message;
    const char* title;
};
// The range rule a type and number break, if any; a type other than the
// five letters has none.
std::optional<TypeRange> rangeRefusal(std::string_view type, double number);
// The Add: the account appended unless its number is in use (by typed
// number or by value), a step of its own ("Account add") that reads the
// file under its lock. Returns whether it was added.
bool addIfFree(const core::Session& s, std::string_view number, std::string_view description, std::string_view type);
// Whether a box's text begins with `n` blanks: such a box ends a Save
// without a word.
bool startsWithBlanks(std::string_view text, std::size_t n);

class Form78LedgerAccounts : public plat::Form {
public:
    explicit Form78LedgerAccounts(plat::Program& p) : Form(p, "Form78") {}
    void build() override;

private:
    // The Add and Change pages share one layout: number, description and
    // type boxes with their step numbers and stars, the Save button and the
    // blinking hint.
    struct EntryPage {
        int page;
        const char* numberCaption;
        const char* numberBox;
        const char* descriptionCaption;
        const char* descriptionBox;
        const char* typeBox;
        const char* saveButton;
        int ribbon;   // index of ribTravelVia
        int saveTop;  // twips
        int labels;   // number of the first label
    };
    void buildEntryPage(const EntryPage& e);
    void buildTitlePage();
    void buildAddPage();
    void buildChangePage();
    // Letters become capitals; Enter moves to the box `next`.
    void capitalsThenEnterTo(int& k, const char* next);
    plat::Control& onPage(plat::Control& c, int page);
    plat::Control& pageLabel(const std::string& name, const std::string& caption, int page, plat::Rect r);
    void stepNumber(const std::string& name, const std::string& digit, int page, plat::Rect r);
    void requiredStar(const std::string& name, int page, plat::Rect r);
    void ribbon(int index, int page, plat::Rect r);
    void choosePage(int page);

    void addAccount();
    void lookUpForChange();
    void changeAccount();
    void emptyBoxes(std::initializer_list<const char*> names);
    // The range message for the type and number; false when none applies.
    bool refuseRange(std::string_view type, double number);
};

} // namespace ledger
