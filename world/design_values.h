#pragma once
// The World edition's design values: the captions, length limits, locks and
// help pages in which a World screen differs from its USA twin, where the
// screen otherwise runs as the USA one on the World files. One table, by
// screen and control; the World program registers those screens wrapped in
// WorldDesign, which sets the table's values on each load after the USA
// screen has built its design, so the USA screens know nothing of it.
#include <string>
#include <vector>

#include "platform/form.h"

namespace world {

enum class DesignProperty {
    Caption,    // a label's caption: `text`
    MaxLength,  // a text box's most characters: `number` (0: no limit)
    Locked,     // a text box locked against typing: `number` 1, open to it: 0
    HelpPage,   // a menu item opens the help page `text` (from the help folder)
    Width,      // a control's width in twips: `number`
};

struct DesignValue {
    const char* form;
    const char* control;  // a control's name; for HelpPage a menu item's
    DesignProperty property;
    const char* text = "";
    int number = 0;
};

// Every World design value, screen by screen.
const std::vector<DesignValue>& worldDesignValues();

// Sets the table's values of the form's name on its controls and menus as
// built. Returns the rows applied; a row whose control or menu item the
// form does not have is left out (the tests hold the table to the screens).
int applyWorldDesign(plat::Form& f);

// A USA screen as the World program shows it: built as the USA screen, then
// given the World values.
template <class Screen> class WorldDesign : public Screen {
public:
    using Screen::Screen;
    void build() override {
        Screen::build();
        applyWorldDesign(*this);
    }
};

} // namespace world
