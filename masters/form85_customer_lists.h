#pragma once
// Customer Lists: every customer in record or alpha order, on the screen or
// on the printer.
#include "masters/lists_screen.h"

namespace masters {

class Form85CustomerLists : public MasterListForm {
public:
    explicit Form85CustomerLists(plat::Program& p) : MasterListForm(p, customerList()) {}
    // The screen on another edition's table (its labels and headings).
    Form85CustomerLists(plat::Program& p, const MasterList& l) : MasterListForm(p, l) {}
};

} // namespace masters
