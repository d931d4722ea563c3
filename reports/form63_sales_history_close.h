#pragma once
// "Zero Company, Customer and Vendor Sales History": a press on one of the
// four boxes runs the daily, weekly, monthly or yearly close at once,
// without confirmation, and the lamp beside the box lights. Space or Enter
// on a box with the focus presses it as the mouse does. Exit goes back to
// the inventory centre (loaded afresh) when the screen was opened from it,
// and otherwise closes the purge screen of paid invoices too.
#include "platform/form.h"
#include "reports/history_close.h"

namespace reports {

class Form63SalesHistoryClose : public plat::Form {
public:
    explicit Form63SalesHistoryClose(plat::Program& p) : Form(p, "Form63") {}
    void build() override;

private:
    void runClose(SalesClose c, const char* box, const char* lamp);
    void leave();
};

} // namespace reports
