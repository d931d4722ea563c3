#pragma once
// "Sales & Inventory Report": every item's sales of the day, week, month
// and year with its stock on hand, category by category, printed with the
// totals of the four sales columns or listed (rows appended run after run,
// no totals). A borderless window without a taskbar button of its own.
#include "platform/form.h"

namespace reports {

class Form12SalesAndInventory : public plat::Form {
public:
    explicit Form12SalesAndInventory(plat::Program& p) : Form(p, "Form12") {}
    void build() override;

private:
    void print();
    void list();
};

} // namespace reports
