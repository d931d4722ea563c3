/*
 * Works out the state of a form's control: the caret and selection of its text, the rows a text
 * box shows, and whether it is on screen, can take the focus or can be pressed. Caret and
 * selection come from one record, the anchor, the caret and the text as they stood when last
 * placed. While the text no longer matches that record, the readers answer as if the whole text
 * were selected. Visibility is found by walking up the containers, and the focus rules build on
 * it. Focus moves, sounds and raised events are passed to the form and its program.
 */
#include "platform/control.h"

#include <algorithm>
#include <cstdlib>

#include "platform/form.h"
#include "platform/program.h"

namespace plat {

// Null means nobody listens; BoxText tests for it on each counted set.
TextSetListener* textSetListener = nullptr;

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Label: return "Label";
    case Kind::TextBox: return "TextBox";
    case Kind::ListBox: return "ListBox";
    case Kind::CheckBox: return "CheckBox";
    case Kind::OptionButton: return "OptionButton";
    case Kind::CommandButton: return "CommandButton";
    case Kind::Button3D: return "Button3D";
    case Kind::Ribbon: return "Ribbon";
    case Kind::Check3D: return "Check3D";
    case Kind::Frame: return "Frame";
    case Kind::TabStrip: return "TabStrip";
    case Kind::PageButton: return "PageButton";
    case Kind::Lamp: return "Lamp";
    case Kind::Balloon: return "Balloon";
    case Kind::PictureBox: return "PictureBox";
    case Kind::Image: return "Image";
    case Kind::Shape: return "Shape";
    case Kind::Line: return "Line";
    case Kind::Timer: return "Timer";
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler can warn
    // when a new kind lacks its name.
    return "?";
}

// Ribbons keep tabStop on, because whether one takes the focus depends on handlers attached later;
// canTakeFocus looks at them then.
Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index) {
    if (kind == Kind::Label || kind == Kind::Frame || kind == Kind::Lamp || kind == Kind::Balloon ||
        kind == Kind::PictureBox || kind == Kind::Image || kind == Kind::Shape || kind == Kind::Line ||
        kind == Kind::Timer)
        tabStop = false;
    if (kind == Kind::Check3D || kind == Kind::Ribbon) value = 0;
}

std::string Control::id() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

void Control::SetFocus() { form_->setFocus(this); }

std::string Control::listText() const {
    // listIndex is a plain field that removing rows leaves alone, so it may point past the end.
    if (listIndex < 0 || listIndex >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(listIndex)];
}

void Control::PlaySoundFile(const std::string& name) { form_->program().playSound(name); }

// Asking does not update the record: after code sets "abc" this gives 3, with selection start 0
// and length 3, until setSelection runs.
int Control::caret() const {
    if (textSetByCode()) return static_cast<int>(text.size());  // selected whole, the caret at its end
    return std::min(caret_, static_cast<int>(text.size()));
}

int Control::selectionStart() const {
    if (textSetByCode()) return 0;
    return std::min({anchor_, caret_, static_cast<int>(text.size())});
}

int Control::selectionLength() const {
    if (textSetByCode()) return static_cast<int>(text.size());
    const int size = static_cast<int>(text.size());
    return std::abs(std::min(anchor_, size) - std::min(caret_, size));
}

std::string Control::selectedText() const {
    return text.substr(static_cast<std::size_t>(selectionStart()), static_cast<std::size_t>(selectionLength()));
}

void Control::setCaret(int at) { setSelection(at, at); }

void Control::setSelection(int anchor, int caretAt) {
    const int size = static_cast<int>(text.size());
    caret_ = std::clamp(caretAt, 0, size);
    anchor_ = std::clamp(anchor, 0, size);
    // Both are recorded: the count reveals the same text set again, the copy reveals edits in
    // place, which are not counted.
    caretText_ = text;
    caretSets_ = text.sets();
}

void Control::insertAtCaret(const std::string& s) {
    // Taken before the replace, since afterwards the text differs from the record and the start
    // would read as 0. With "abcd", anchor 1 and caret 3, inserting "X" gives "aXd" and caret 2.
    const int at = selectionStart();
    text.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(selectionLength()), s);
    setCaret(at + static_cast<int>(s.size()));
}

void Control::setTab(int n) {
    // Must come before the focus test, which compares each control's page with this value.
    tab = n;
    // A control on a page no longer shown loses the focus to the tabs.
    Control* f = form_->focus();
    if (f && f != this && !f->canTakeFocus()) form_->setFocus(this);
    form_->program().raiseEvent(Click);
}

std::vector<std::string> Control::displayLines() const {
    std::vector<std::string> out;
    if (text.empty()) return out;
    if (kind_ != Kind::TextBox || !multiLine) {
        out.push_back(text);
        return out;
    }
    std::size_t width = wrapColumns > 0 ? static_cast<std::size_t>(wrapColumns) : 0;
    std::size_t start = 0;
    for (;;) {
        // A text ending in a line break yields a last empty row: "a" and a break give "a" and "".
        std::size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (width == 0 || para.size() <= width) {
            out.push_back(para);
        } else {
            std::size_t at = 0;
            while (at < para.size()) {
                std::size_t take = std::min(width, para.size() - at);
                // At width 5, "ab cdef" would split between "d" and "e", so it becomes "ab " and
                // "cdef".
                if (at + take < para.size() && para[at + take] != ' ' && para[at + take - 1] != ' ') {
                    // The row would cut a word: break after the row's last blank, if it has one.
                    std::size_t blank = para.find_last_of(' ', at + take - 1);
                    // A blank before this row does not count; accepting it would make the length
                    // wrong. A word longer than the width is cut at the width.
                    if (blank != std::string::npos && blank >= at) take = blank + 1 - at;
                }
                out.push_back(para.substr(at, take));
                at += take;
            }
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

bool Control::shownOnScreen() const {
    if (!visible) return false;
    if (!container.empty()) {
        // A container name the form does not find hides nothing. Containers must not lead back to
        // themselves, as this recurses through them.
        Control* c = form_->find(container);
        if (c) {
            if (!c->shownOnScreen()) return false;
            if (c->kind() == Kind::TabStrip && page >= 0 && c->tab != page) return false;
        }
    }
    return true;
}

bool Control::canTakeFocus() const {
    switch (kind_) {
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
    case Kind::Button3D:
    case Kind::Check3D:
    case Kind::TabStrip:
    case Kind::PageButton:
        return enabled && shownOnScreen();
    case Kind::Ribbon:
        return (Click || MouseDown) && enabled && shownOnScreen();
    default:
        return false;
    }
}

// Does not look at enabled or visible; canTakeFocus answers that.
bool Control::pressable() const {
    switch (kind_) {
    case Kind::CommandButton:
    case Kind::Button3D:
    case Kind::Ribbon:
    case Kind::PageButton:
    case Kind::Check3D:
        return Click || MouseDown;
    default:
        return false;
    }
}

} // namespace plat
