#pragma once
// The customers who have not bought in two chosen months: the month
// boxes, the buy-code boxes and the four option boxes (all start ticked;
// an option is chosen while its box is not ticked), listed on the screen
// ("&Screen", rows added below those already there until "&Refresh") or
// printed ("&Printer").
#include "platform/form.h"
#include "reports/no_buy.h"

namespace reports {

class Form48NoBuyCustomers : public plat::Form {
public:
    explicit Form48NoBuyCustomers(plat::Program& p) : Form(p, "Form48") {}
    void build() override;

private:
    void buildLabels();
    void buildOptions();
    NoBuyQuery query();
    bool checked(const NoBuyQuery& q);
    void listOnScreen();
    void print();
    void refresh();
};

} // namespace reports
