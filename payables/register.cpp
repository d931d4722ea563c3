#include "payables/register.h"

#include <memory>

#include "payables/form16_ap_ledger.h"
#include "payables/form36_ap_due_dates.h"
#include "payables/form44_vendor_balances.h"
#include "payables/form59_ap_monthly_processing.h"
#include "payables/form9_ap_payments.h"
#include "platform/program.h"

namespace payables {
void registerForms(plat::Program& p) {
    // Both editions: the World program reaches its own vendor, open-item
    // and ledger files through its session's names.
    p.registerForm("Form9", [](plat::Program& pr) { return std::make_unique<Form9ApPayments>(pr); });
    p.registerForm("Form59", [](plat::Program& pr) { return std::make_unique<Form59ApMonthlyProcessing>(pr); });
    p.registerForm("Form44", [](plat::Program& pr) { return std::make_unique<Form44VendorBalances>(pr); });
    p.registerForm("Form16", [](plat::Program& pr) { return std::make_unique<Form16ApLedger>(pr); });
    p.registerForm("Form36", [](plat::Program& pr) { return std::make_unique<Form36ApDueDates>(pr); });
}
} // namespace payables
