#pragma once
// Vendor Lists: every vendor in record or alpha order, on the screen or on
// the printer; its Exit hands back to the screen that opened it.
#include "masters/lists_screen.h"

namespace masters {

class Form11VendorLists : public MasterListForm {
public:
    explicit Form11VendorLists(plat::Program& p) : MasterListForm(p, vendorList()) {}
    // The screen on another edition's table (its labels and headings).
    Form11VendorLists(plat::Program& p, const MasterList& l) : MasterListForm(p, l) {}
};

} // namespace masters
