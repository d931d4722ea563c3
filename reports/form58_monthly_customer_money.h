#pragma once
// "Monthly Customer Sales Money": the money every customer spent in one
// month of this year (a month typed from 1 to 12), printed or listed with
// the total; a customer whose month comes to 0 is left out.
#include "platform/form.h"

namespace reports {

struct MonthlyMoney;

class Form58MonthlyCustomerMoney : public plat::Form {
public:
    explicit Form58MonthlyCustomerMoney(plat::Program& p) : Form(p, "Form58") {}
    void build() override;

private:
    // The month typed, or the refusal (focus back in the box) and 0.
    int month();
    void print();
    void list();
    void afterScan(const MonthlyMoney& money);
};

} // namespace reports
