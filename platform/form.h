#pragma once
// A form: one screen. A screen subclasses Form, creates its controls and
// menus in build() (the design state, made afresh at every load) and does
// its load work in Load(). The Form object itself lives as long as the
// program, so a screen's own member variables survive an unload; only its
// controls start again from design state at the next load.
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"

namespace core { class Session; }

namespace plat {

class Program;

// The frame a form's window has: the usual sizable border with a title
// bar, or none at all (the form draws its own edges and closes itself).
enum class BorderStyle { Sizable, None };

struct MenuItem {
    std::string name;     // control name, e.g. "mnuCustomers"
    std::string caption;  // with "&" before the access key
    std::function<void()> Click;
    std::vector<MenuItem> items;  // submenu
    MenuItem& add(std::string itemName, std::string itemCaption, std::function<void()> click = {});
};

class Form {
public:
    Form(Program& program, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Program& program() const { return *program_; }
    core::Session& session() const;

    // Design properties, set in build().
    std::string caption;
    int width = 9600, height = 7200;  // twips
    bool maximized = false;           // launchers open maximized, other screens centred
    int backColour = -1;              // &HBBGGRR, -1 default
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool showInTaskbar = true;        // false: the window has no taskbar button of its own

    // Controls and menus of the current load.
    std::vector<std::unique_ptr<Control>> controls;
    std::vector<MenuItem> menus;

    Control& add(Kind kind, const std::string& name, int index = -1);
    Control* find(const std::string& name, int index = -1) const;
    Control& get(const std::string& name, int index = -1) const;  // throws when missing
    Control* findById(const std::string& id) const;                // "Text1" or "ribTravelVia(3)"
    MenuItem& addMenu(std::string name, std::string caption);
    const MenuItem* findMenu(const std::vector<std::string>& captions) const;

    // Shorthand creators: twips rectangle, caption or text.
    Control& label(const std::string& name, const std::string& caption, Rect r, int index = -1);
    Control& textBox(const std::string& name, Rect r, int index = -1);
    Control& listBox(const std::string& name, Rect r, int index = -1);
    Control& button(Kind kind, const std::string& name, const std::string& caption, Rect r, int index = -1);

    bool loaded() const { return loaded_; }
    // Counts loads and unloads: a control reference taken under one
    // generation is valid only while the generation is the same.
    int generation() const { return generation_; }
    Control* focus() const { return focus_; }
    void setFocus(Control* c);
    std::vector<Control*> tabOrder() const;  // controls that take focus, in tab order

    // Lifecycle (Program calls these).
    virtual void build() = 0;
    virtual void Load() {}

    // Me.Show / Unload Me.
    void Show();
    void Unload();

    // A screen's help item: changes to the help folder, starts the help
    // viewer with "hh <page>", and changes back to the data folder.
    void openHelpPage(const std::string& page);

    // The critical box with OK of refused input; focus goes to `focusTo` after OK.
    void refuse(const std::string& text, const std::string& title, Control* focusTo = nullptr);

private:
    friend class Program;
    void destroyControls();

    Program* program_;
    std::string name_;
    bool loaded_ = false;
    int generation_ = 0;
    Control* focus_ = nullptr;
    int nextTabIndex_ = 0;
};

} // namespace plat
