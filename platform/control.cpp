#include "platform/control.h"

#include "platform/form.h"
#include "platform/program.h"

namespace plat {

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
    return "?";
}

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
    if (listIndex < 0 || listIndex >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(listIndex)];
}

void Control::PlaySoundFile(const std::string& name) { form_->program().playSound(name); }

void Control::insertAtCaret(const std::string& s) {
    std::size_t at = caret < 0 || caret > static_cast<int>(text.size()) ? text.size() : static_cast<std::size_t>(caret);
    text.insert(at, s);
    caret = static_cast<int>(at + s.size());
}

void Control::setTab(int n) {
    tab = n;
    if (Click) form_->program().run(Click);
}

bool Control::shownOnScreen() const {
    if (!visible) return false;
    if (!container.empty()) {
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
    case Kind::Ribbon:
    case Kind::Check3D:
    case Kind::TabStrip:
    case Kind::PageButton:
        return enabled && shownOnScreen();
    default:
        return false;
    }
}

} // namespace plat
