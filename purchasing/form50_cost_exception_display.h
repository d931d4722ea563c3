#pragma once
// "Display / Print item cost exceptions ": an item number and Enter show
// the item (number, description, cost) and list, below the lines already
// listed, each vendor's new cost for it (purchasing/cost_exception_display.h).
// An item number that no item carries says "No Such Item" and empties the
// box; the boxes keep the last item found, and the vendors are listed all
// the same. The picture button prints every vendor's exceptions. A
// vendor's file that cannot be read whole is passed over by both, the
// others shown and printed, and one message names each file passed over.
//
// Opened from the main menu (vendor reports and accounts payable) and the
// Main Gate.
#include <string>
#include <vector>

#include "platform/form.h"

namespace purchasing {

class Form50CostExceptionDisplay : public plat::Form {
public:
    explicit Form50CostExceptionDisplay(plat::Program& p) : Form(p, "Form50") {}
    void build() override;

private:
    void display();
    void print();
    void tellSkipped(const std::vector<std::string>& skipped);
    void refresh();
};

} // namespace purchasing
