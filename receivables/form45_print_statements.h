#pragma once
// "Print A/R Statements": the customers listed with their numbers, in alpha
// order or in file order, to choose a range from, and the monthly
// statements of the range printed (receivables/statements.h). Its buttons
// act on the press of the mouse.
#include "platform/form.h"
#include "receivables/statements.h"

namespace receivables {

class Form45PrintStatements : public plat::Form {
public:
    explicit Form45PrintStatements(plat::Program& p) : Form(p, "Form45") {}
    void build() override;
    void Load() override;

private:
    void fillList(StatementListOrder order, StatementListFill fill);
    void print();
    void refresh();
};

} // namespace receivables
