#pragma once
// Form34, "System Run Options": edits the run options, the company 1
// headings, the next invoice and purchase-order numbers and the sales tax
// rate. Load reads the files into the boxes; Save writes them back and
// closes; Command2 closes without saving.
#include <string>
#include <vector>

#include "platform/form.h"

namespace launcher {

// The key handling of a run-options box, shared by the run-options screens
// of the programs: letters a to z become capitals when `capitals` is set;
// Enter moves the focus to `next` and goes no further (with no `next`, Enter
// is left alone).
void attachRunOptionsKeys(plat::Control& box, bool capitals, plat::Control* next);

class Form34RunOptions : public plat::Form {
public:
    explicit Form34RunOptions(plat::Program& p) : Form(p, "Form34") {}
    void build() override;
    void Load() override;

private:
    void save();

    std::vector<std::string> unreadable_;  // files of which Load could read nothing
};

} // namespace launcher
