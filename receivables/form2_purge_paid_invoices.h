#pragma once
// "Purge A/R Paid Invoices": a press on "Process Month", "Process Year" or
// "Process All" drops the paid invoices of that month, that year or all of
// them from every customer's open-item file (receivables/purge_paid.h), at
// once and without confirmation. The current month and year are refused.
#include "platform/form.h"
#include "receivables/purge_paid.h"

namespace receivables {

class Form2PurgePaidInvoices : public plat::Form {
public:
    explicit Form2PurgePaidInvoices(plat::Program& p) : Form(p, "Form2") {}
    void build() override;

private:
    void purgeMonth();
    void purgeYear();
    void purge(const PurgeRule& rule);
};

} // namespace receivables
