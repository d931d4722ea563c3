#include "ledger/register.h"

#include <memory>

#include "ledger/form26_cash_disbursements.h"
#include "ledger/form64_cash_receipts.h"
#include "ledger/form65_account_display.h"
#include "ledger/form66_transaction_register.h"
#include "ledger/form67_chart_of_accounts.h"
#include "ledger/form70_general_journal.h"
#include "ledger/form78_ledger_accounts.h"
#include "platform/program.h"

namespace ledger {
void registerForms(plat::Program& p) {
    // Both editions: the World program reaches its own account and item
    // files through its session's names.
    p.registerForm("Form78", [](plat::Program& pr) { return std::make_unique<Form78LedgerAccounts>(pr); });
    p.registerForm("Form67", [](plat::Program& pr) { return std::make_unique<Form67ChartOfAccounts>(pr); });
    p.registerForm("Form65", [](plat::Program& pr) { return std::make_unique<Form65AccountDisplay>(pr); });
    // The journals post to the edition's transaction and account files.
    p.registerForm("Form70", [](plat::Program& pr) { return std::make_unique<Form70GeneralJournal>(pr); });
    p.registerForm("Form64", [](plat::Program& pr) { return std::make_unique<Form64CashReceipts>(pr); });
    p.registerForm("Form26", [](plat::Program& pr) { return std::make_unique<Form26CashDisbursements>(pr); });
    p.registerForm("Form66", [](plat::Program& pr) { return std::make_unique<Form66TransactionRegister>(pr); });
}
} // namespace ledger
