#pragma once
// "Company 24 Month Item History": a press on "Print (All) items" prints
// every item's quantities sold month by month this year and last year,
// categories 1 to those in use; "Print (Selected) Items" opens the
// category range screen (Form3).
#include "platform/form.h"

namespace reports {

class Form29CompanyItemHistory : public plat::Form {
public:
    explicit Form29CompanyItemHistory(plat::Program& p) : Form(p, "Form29") {}
    void build() override;

private:
    void printAll();
    void openRange();
};

} // namespace reports
