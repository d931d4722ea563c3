#include "receivables/register.h"

#include <memory>

#include "platform/program.h"
#include "receivables/form18_payment_data.h"
#include "receivables/form19_payments.h"
#include "receivables/form21_screen_statements.h"
#include "receivables/form2_purge_paid_invoices.h"
#include "receivables/form38_fix_entered_invoices.h"
#include "receivables/form45_print_statements.h"
#include "receivables/form4_delete_payment_data.h"
#include "receivables/form43_customer_balances.h"
#include "receivables/form5_ar_ledger.h"

namespace receivables {
void registerForms(plat::Program& p) {
    // Both editions: the World program reaches its own customer, open-item,
    // ledger and log files through its session's names.
    p.registerForm("Form19", [](plat::Program& pr) { return std::make_unique<Form19Payments>(pr); });
    p.registerForm("Form18", [](plat::Program& pr) { return std::make_unique<Form18PaymentData>(pr); });
    p.registerForm("Form4", [](plat::Program& pr) { return std::make_unique<Form4DeletePaymentData>(pr); });
    // The statement on screen, the correction of open items, the purge of
    // paid invoices, the printed statements, the A/R ledger and the
    // customer balances, in both editions (the World ones print the World
    // address lines; its design values are world/design_values.h).
    p.registerForm("Form21", [](plat::Program& pr) { return std::make_unique<Form21ScreenStatements>(pr); });
    p.registerForm("Form38", [](plat::Program& pr) { return std::make_unique<Form38FixEnteredInvoices>(pr); });
    p.registerForm("Form2", [](plat::Program& pr) { return std::make_unique<Form2PurgePaidInvoices>(pr); });
    p.registerForm("Form45", [](plat::Program& pr) { return std::make_unique<Form45PrintStatements>(pr); });
    p.registerForm("Form5", [](plat::Program& pr) { return std::make_unique<Form5ArLedger>(pr); });
    p.registerForm("Form43", [](plat::Program& pr) { return std::make_unique<Form43CustomerBalances>(pr); });
}
} // namespace receivables
