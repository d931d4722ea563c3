#pragma once
// "A/R Screen Statements": customers listed by the letter of their alpha
// code, and a picked customer's statement: a row for each item with an
// invoice number or payments (receivables/statements.h) and the present
// balance. The rows of each pick are added below those of the one before
// until Refresh clears the screen.
#include "platform/form.h"

namespace receivables {

class Form21ScreenStatements : public plat::Form {
public:
    explicit Form21ScreenStatements(plat::Program& p) : Form(p, "Form21") {}
    void build() override;

private:
    void listCustomers(int keyCode);
    void showStatement();
    void refresh();
};

} // namespace receivables
