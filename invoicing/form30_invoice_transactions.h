#pragma once
// "Invoice Transactions": every entry of the invoice transaction list with
// the total of their balances due, as the list stood when the screen was
// loaded (it is not refreshed while open), and its printout, which reads
// the list anew ("LIST OF INVOICES AS OF " and today's date). The layout is
// the invoice list's (invoicing/invoice_list.h); a missing list is empty.
#include "platform/form.h"

namespace invoicing {

class Form30InvoiceTransactions : public plat::Form {
public:
    explicit Form30InvoiceTransactions(plat::Program& p) : Form(p, "Form30") {}
    void build() override;
    void Load() override;

private:
    void print();
};

} // namespace invoicing
