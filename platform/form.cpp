/*
 * Keeps the controls, menus and focus of one screen and looks them up by name, index or caption.
 * The shorthand creators all go through add(), which numbers controls for tabbing in the order
 * they are made, while showing, unloading, help and message boxes are passed to the Program.
 * destroyControls() empties the form for its next load, after which pointers and references handed
 * out before are no longer valid.
 */
#include "platform/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/program.h"

namespace plat {

// The reference returned points into the items vector, so it holds only until the next add() on
// the same parent; fill a submenu before adding its sibling.
MenuItem& MenuItem::add(std::string itemName, std::string itemCaption, std::function<void()> click) {
    items.push_back(MenuItem{std::move(itemName), std::move(itemCaption), std::move(click), {}});
    return items.back();
}

Form::Form(Program& program, std::string name) : program_(&program), name_(std::move(name)) {}
Form::~Form() = default;

core::Session& Form::session() const { return program_->session(); }

Control& Form::add(Kind kind, const std::string& name, int index) {
    // Each control is allocated on its own, so references to it survive growth of the vector. A
    // repeated name and index is not refused, but find() then returns the first one made.
    controls.push_back(std::make_unique<Control>(*this, kind, name, index));
    controls.back()->tabIndex = nextTabIndex_++;
    return *controls.back();
}

Control* Form::find(const std::string& name, int index) const {
    for (const auto& c : controls)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

Control& Form::get(const std::string& name, int index) const {
    Control* c = find(name, index);
    if (!c) throw std::out_of_range(name_ + " has no control " + name + (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
    return *c;
}

Control* Form::findById(const std::string& id) const {
    auto open = id.find('(');
    if (open == std::string::npos) return find(id);
    // For "ribTravelVia(3)" the name is the part before the bracket, and std::stoi reads "3)" as
    // 3, stopping at the closing bracket.
    return find(id.substr(0, open), std::stoi(id.substr(open + 1)));
}

MenuItem& Form::addMenu(std::string name, std::string caption) {
    menus.push_back(MenuItem{std::move(name), std::move(caption), {}, {}});
    return menus.back();
}

namespace {
// Strips access-key marks for comparing captions: "&Save && E&xit" becomes "Save & Exit", a
// doubled mark standing for a real ampersand.
std::string plain(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}
} // namespace

// Walks one menu level per entry, each entry being a caption, with or without access-key marks, or
// a control name. The first match at a level is final, with no return to try a later twin, and an
// empty list gives null.
const MenuItem* Form::findMenu(const std::vector<std::string>& captions) const {
    const std::vector<MenuItem>* level = &menus;
    const MenuItem* found = nullptr;
    for (const std::string& want : captions) {
        found = nullptr;
        for (const MenuItem& m : *level) {
            if (plain(m.caption) == plain(want) || m.name == want) {
                found = &m;
                break;
            }
        }
        if (!found) return nullptr;
        level = &found->items;
    }
    return found;
}

Control& Form::label(const std::string& name, const std::string& caption, Rect r, int index) {
    Control& c = add(Kind::Label, name, index);
    c.caption = caption;
    c.rect = r;
    return c;
}

Control& Form::textBox(const std::string& name, Rect r, int index) {
    Control& c = add(Kind::TextBox, name, index);
    c.rect = r;
    return c;
}

Control& Form::listBox(const std::string& name, Rect r, int index) {
    Control& c = add(Kind::ListBox, name, index);
    c.rect = r;
    c.monospace = true;
    return c;
}

Control& Form::button(Kind kind, const std::string& name, const std::string& caption, Rect r, int index) {
    Control& c = add(kind, name, index);
    c.caption = caption;
    c.rect = r;
    return c;
}

void Form::setFocus(Control* c) {
    if (c && !c->canTakeFocus()) return;  // a hidden or disabled control cannot take the focus
    // Null clears the focus without notifying the program.
    focus_ = c;
    if (c) program_->notifyFocus(*c);
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> out, buttons;
    for (const auto& c : controls) {
        if (!c->canTakeFocus()) continue;
        // A focusable control with no tab stop that cannot be pressed is in neither list, so it is
        // left out of the result.
        if (c->tabStop) out.push_back(c.get());
        else if (c->pressable()) buttons.push_back(c.get());
    }
    // The stable sort keeps controls with equal tabIndex in the order they were created.
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->tabIndex < b->tabIndex; });
    // Buttons left out of the tab order follow the rest, by their places on
    // the form: top to bottom, then left to right.
    std::stable_sort(buttons.begin(), buttons.end(), [](Control* a, Control* b) {
        return a->rect.top != b->rect.top ? a->rect.top < b->rect.top : a->rect.left < b->rect.left;
    });
    out.insert(out.end(), buttons.begin(), buttons.end());
    return out;
}

void Form::Show() { program_->show(name_); }
void Form::Unload() { program_->unload(name_); }

void Form::openHelpPage(const std::string& page) {
    session().GoToHelpFolder();
    program_->startHelp("hh " + page);
    session().GoToDataFolder();
}

void Form::refuse(const std::string& text, const std::string& title, Control* focusTo) {
    program_->messageBox(text, title);
    if (focusTo) focusTo->SetFocus();
}

void Form::destroyControls() {
    // Cleared first because it points at one of the controls about to be destroyed.
    focus_ = nullptr;
    controls.clear();
    menus.clear();
    // Numbering restarts so that a rebuilt form gives its controls the same tab indexes as before,
    // from 0.
    nextTabIndex_ = 0;
}

} // namespace plat
