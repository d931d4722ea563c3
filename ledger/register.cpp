#include "ledger/register.h"

#include <memory>

#include "ledger/form65_account_display.h"
#include "ledger/form67_chart_of_accounts.h"
#include "ledger/form78_ledger_accounts.h"
#include "platform/program.h"

namespace ledger {
void registerForms(plat::Program& p) {
    // Both editions: the World program reaches its own account and item
    // files through its session's names.
    p.registerForm("Form78", [](plat::Program& pr) { return std::make_unique<Form78LedgerAccounts>(pr); });
    p.registerForm("Form67", [](plat::Program& pr) { return std::make_unique<Form67ChartOfAccounts>(pr); });
    p.registerForm("Form65", [](plat::Program& pr) { return std::make_unique<Form65AccountDisplay>(pr); });
}
} // namespace ledger
