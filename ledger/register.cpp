#include "ledger/register.h"

#include <memory>

#include "ledger/form26_cash_disbursements.h"
#include "ledger/form42_manual_balance_adjustment.h"
#include "ledger/form62_expense_tracker.h"
#include "ledger/form64_cash_receipts.h"
#include "ledger/form65_account_display.h"
#include "ledger/form66_transaction_register.h"
#include "ledger/form67_chart_of_accounts.h"
#include "ledger/form68_profit_and_loss.h"
#include "ledger/form69_balance_sheet.h"
#include "ledger/form70_general_journal.h"
#include "ledger/form71_ledger_processing.h"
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
    // The statements, the period close and the manual balance adjustment.
    p.registerForm("Form68", [](plat::Program& pr) { return std::make_unique<Form68ProfitAndLoss>(pr); });
    p.registerForm("Form69", [](plat::Program& pr) { return std::make_unique<Form69BalanceSheet>(pr); });
    p.registerForm("Form71", [](plat::Program& pr) { return std::make_unique<Form71LedgerProcessing>(pr); });
    p.registerForm("Form42", [](plat::Program& pr) { return std::make_unique<Form42ManualBalanceAdjustment>(pr); });
    // The expense tracker keeps the edition's own expense log.
    p.registerForm("Form62", [](plat::Program& pr) { return std::make_unique<Form62ExpenseTracker>(pr); });
}
} // namespace ledger
