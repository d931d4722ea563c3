#pragma once
// "Salesman Report": the processed invoices of the salesperson code typed,
// each with its commission, printed or listed (rows appended run after
// run) with the sums of the totals and of the commissions. An empty code
// box is refused; nothing is read. The report changes no folder.
#include "platform/form.h"

namespace reports {

class Form39SalesmanReport : public plat::Form {
public:
    explicit Form39SalesmanReport(plat::Program& p) : Form(p, "Form39") {}
    void build() override;

private:
    // False, after the refusal, when the box is empty.
    bool codeTyped();
    void print();
    void list();
};

} // namespace reports
