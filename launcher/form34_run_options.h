#pragma once
// Form34, "System Run Options": edits the run options, the company 1
// headings, the next invoice and purchase-order numbers and the tax rates
// (the USA sales tax rate, the World edition's five item tax rates). Load
// reads the files into the boxes; Save writes them back and closes;
// Command2 closes without saving. The rows of the screen come from a table
// of the edition's (the World table is the World area's); the files follow
// the session's edition (launcher/run_options_files.h).
#include <string>
#include <vector>

#include "platform/form.h"

namespace launcher {

// The key handling of a run-options box, shared by the run-options screens
// of the programs: letters a to z become capitals when `capitals` is set;
// Enter moves the focus to `next` and goes no further (with no `next`, Enter
// is left alone).
void attachRunOptionsKeys(plat::Control& box, bool capitals, plat::Control* next);

// One row of the screen: a label and its box, top to bottom.
struct RunOptionsRow {
    const char* box;
    const char* labelName;  // "Label1"
    const char* label;      // its caption, blanks included
    int top;                // the box's top in twips; its label stands 30 lower
    int width;              // the box's width in twips
    bool capitals;          // typed letters a to z become capitals
    const char* next;       // where Enter moves; "": Enter is an ordinary key there
    const char* labelFont = "";  // the label's face and size ("", 0: the form's usual)
    double labelFontSize = 0;
};

struct RunOptionsLayout {
    std::vector<RunOptionsRow> rows;
    // The rate boxes, rate 1 first: as many as the edition has rates.
    std::vector<const char*> rateBoxes;
};

// The USA screen: one sales tax box, Text12.
const RunOptionsLayout& usaRunOptionsLayout();

class Form34RunOptions : public plat::Form {
public:
    explicit Form34RunOptions(plat::Program& p) : Form34RunOptions(p, usaRunOptionsLayout()) {}
    Form34RunOptions(plat::Program& p, const RunOptionsLayout& layout) : Form(p, "Form34"), layout_(layout) {}
    void build() override;
    void Load() override;

private:
    void save();

    const RunOptionsLayout& layout_;
    std::vector<std::string> unreadable_;  // files of which Load could read nothing
};

} // namespace launcher
