#pragma once
// What the customer and vendor screens share: a four-page tabbed screen
// (title page with its exit button, then Add, Change and Delete), boxes
// made from tables, the Enter key that walks the boxes with capital
// folding, the alpha-code look-up into a list whose rows stand for record
// numbers, the name-in-use query, the blinking hints and step markers, the
// record number typed into a box, the help pages and the hover fonts.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "platform/form.h"

namespace masters {

// --- Record members by name ----------------------------------------------
namespace detail {
struct MemberGetter {
    std::string_view want;
    std::string out;
    bool found = false;
    template <std::size_t N> void operator()(const char* n, const core::FixedText<N>& t) {
        if (want == n) out = t.str(), found = true;
    }
    void operator()(const char* n, const float& v) {
        if (want == n) out = core::generalText(v), found = true;
    }
    template <class T> void operator()(const char*, const T&) {}
};
struct MemberSetter {
    std::string_view want;
    std::string_view text;
    bool found = false;
    template <std::size_t N> void operator()(const char* n, core::FixedText<N>& t) {
        if (want == n) t = text, found = true;
    }
    void operator()(const char* n, float& v) {
        if (want == n) v = core::toSingle(core::val(text)), found = true;
    }
    template <class T> void operator()(const char*, T&) {}
};
} // namespace detail

// A member as a box shows it: text with its trailing blanks; a Single as
// its shortest decimal text ("12.5", "0"). Empty for an unknown name.
template <class R> std::string memberText(const R& r, std::string_view member) {
    detail::MemberGetter g{member, {}};
    const_cast<R&>(r).visit(g);
    return g.out;
}
// A member from a box: text cut or padded to the member's width; a Single
// read as the leading number of the text.
template <class R> void setMemberText(R& r, std::string_view member, std::string_view text) {
    detail::MemberSetter s{member, text};
    r.visit(s);
}

// --- Tables of boxes ------------------------------------------------------
// One box of a page: its name, its label, the record member it shows and
// takes, the most characters it accepts (0: no limit of its own) and
// whether typed letters become capitals.
struct BoxSpec {
    const char* box;
    const char* label;
    const char* member;
    int maxLength = 0;
    bool caps = false;
    const char* hint = "";  // a text beside the box, e.g. "( 1 to 9 )"
    bool required = false;  // a red star beside the label
};

// Texts of the name-in-use query of a master screen.
struct NameQueryTexts {
    const char* found;     // "CUSTOMER FOUND"
    const char* notFound;  // "CUSTOMER NOT FOUND"
    const char* message;   // "Customer already in use"
    const char* title;     // "Customer Use Query"
};

// A list whose rows stand for records: the record number of each row, in
// the order the rows were added.
struct RecordRows {
    std::vector<int> numbers;
    int numberOf(const plat::Control& list) const;  // 0 when no row is chosen
    void clear(plat::Control& list) {
        list.Clear();
        numbers.clear();
    }
    void add(plat::Control& list, const std::string& row, int number) {
        list.AddItem(row);
        numbers.push_back(number);
    }
    void add(plat::Control& list, std::string&& row, int number) {
        list.AddItem(std::move(row));
        numbers.push_back(number);
    }
};

// The Delete page's actions: the balance owed, the warning, the Delete
// button and the alerts picture button beside it.
struct DeleteActions {
    std::string balanceLabel;  // "Label45": caption "    Balance"
    plat::Rect balanceLabelRect;
    std::string balanceBox;    // "Text45": locked, fixed-pitch, 10 point bold
    plat::Rect balanceBoxRect;
    std::string warningLabel;  // bold
    std::string warningText;
    plat::Rect warningRect;
    plat::Rect deleteRect;     // DeleteEntry
    plat::Rect alertsRect;     // cmdAlerts
};

class MasterScreen : public plat::Form {
public:
    using plat::Form::Form;

protected:
    // Layout of the tabbed control's pages, in twips from the control.
    static constexpr int kRow = 400;       // distance of two box rows
    static constexpr int kBoxHeight = 315;

    // SSTab1 with the four page captions; `onPage` runs with the page chosen.
    plat::Control& buildTabs(const std::array<std::string, 4>& captions, plat::Rect r, std::function<void(int)> onPage);
    // The title page: a large caption, the picture button Command4 that
    // leaves the screen through `onExit`, and three pictures (Image1 to
    // Image3) in a row below it.
    void buildTitlePage(const std::string& title, const std::string& text, std::function<void()> onExit,
                        const std::array<std::string, 3>& pictures);

    // Puts a control on a tab page of SSTab1. Its rectangle was given from
    // the tabbed control's corner and is moved to the form's twips, where
    // every control's place is kept (unless `fromTabs` is false).
    plat::Control& onPage(plat::Control& c, int page, bool fromTabs = true);
    // A label and its box on a tab page; the hint (if any) right of the box.
    plat::Control& placeBox(const BoxSpec& spec, int page, int x, int y, int labelWidth, int boxWidth,
                            int hintWidth = 0);
    plat::Control& placeLabel(const std::string& name, const std::string& caption, int page, plat::Rect r);

    // Enter in `box` runs `onEnter` (the key inserts nothing); with `caps`
    // typed letters a to z become capitals.
    void onEnterKey(plat::Control& box, bool caps, std::function<void()> onEnter);
    // The plain chain: Enter moves to the box named `next` ("" keeps the focus).
    void chainBoxes(const std::vector<BoxSpec>& boxes);

    void emptyBoxes(const std::vector<BoxSpec>& boxes);
    void emptyBoxes(std::initializer_list<const char*> names);

    // The alpha-code key: sets AlphaKeyCode and AlphaLetter; returns the letter.
    char alphaLetterOfKey(int keyCode);

    // The name-in-use query: with `found` the first matching record (0 for
    // none) and `count` the records in the file. On a match it beeps, shows
    // the found text, sets `flag` to "YES", shows the message, returns the
    // focus to `nameBox` and empties the status. Without a match it shows
    // the not-found text when the name box holds text or the file is empty
    // (only when `showNotFound`). Returns whether the name is in use.
    bool nameQuery(const NameQueryTexts& t, int found, int count, plat::Control& nameBox, plat::Control& status,
                   core::FixedText<3>& flag, bool showNotFound = true);

    // The hint ribbon ribTravelVia(index): visible and blinking.
    void blinkHint(int index);
    // The Delete page's step markers: step 1 (alpha box), 2 (list), 3 (button).
    void buildStepMarkers(int page, plat::Rect alpha, plat::Rect list, plat::Rect button);
    void markStep(int step);

    // A record number typed into a box: the leading number, rounded to the
    // nearest whole number (a half to the even one); 0 unless it is from 1
    // to `count`.
    static int recordNumberFromText(std::string_view text, int count);

    // Builds the Delete page's actions on `page`; the Delete button runs `onDelete`.
    void buildDeleteActions(int page, const DeleteActions& d, std::function<void()> onDelete);
    // Shows what the picked record owes in the Delete page's balance box,
    // through `mask`. An open-item file that cannot be read is reported
    // (its message, naming the file) and the box says "cannot be read"; the
    // pick stands, so the record can still be deleted.
    void showBalance(const std::string& box, const std::function<double()>& balance, std::string_view mask);

    // A 3-D button whose caption grows to 12 points under the pointer and
    // is 10 points after it leaves.
    static void hoverFont(plat::Control& c);

    // The hint ribbon ribTravelVia(index) "Don't use commas on input" on a
    // page, hidden until blinkHint shows it.
    plat::Control& buildCommasHint(int index, int page, plat::Rect r);
    // A 3-D picture button "&Save" ("Click to Save") on a page.
    plat::Control& buildSaveButton(const std::string& name, int page, plat::Rect r, std::function<void()> onSave);
    // A 3-D picture button "E&xit" ("Click to Exit") on a page.
    plat::Control& buildExitButton(const std::string& name, int page, plat::Rect r, std::function<void()> onExit);
};

} // namespace masters
