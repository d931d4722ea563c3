#pragma once
// "A/P Screen statements / Due dates": the vendors of an alpha letter, the
// statement of the one clicked (its invoices still owed, with their due
// dates), and the due dates of every vendor's invoices on the screen or
// printed (payables/due_dates.h). The lists are appended to until Refresh
// or an all-vendor listing empties them; the total shows the last
// listing's alone. An all-vendor listing that meets a vendor whose file is
// missing or damaged says so and stops there.
#include "platform/form.h"

namespace payables {

class Form36ApDueDates : public plat::Form {
public:
    explicit Form36ApDueDates(plat::Program& p) : Form(p, "Form36") {}
    void build() override;

private:
    void listVendors(int keyCode);
    void showStatement();
    void emptyScreen();
    void screenAllDueDates();
    void printAllDueDates();
    void refresh();
};

} // namespace payables
