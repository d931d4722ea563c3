#pragma once
// A small form used by the platform's own tests and the script-driver
// example: a text box that folds letters to capitals and answers Enter
// with a message, a list, a 3-D check box, a print button, tabbed pages, a
// standard check box, an option group, a box that wraps at 12 characters,
// a report that fails half-way, a timer and menus. No program shows it;
// the test tools register it.
#include "platform/form.h"

namespace plat {

class SampleForm : public Form {
public:
    explicit SampleForm(Program& p) : Form(p, "Sample") {}
    void build() override;
    void Load() override;

    int loads = 0;          // survives unloads, as a screen's own variables do
    int timerTicks = 0;
};

void registerSampleForm(Program& p);

} // namespace plat
