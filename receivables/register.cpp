#include "receivables/register.h"

#include <memory>

#include "platform/program.h"
#include "receivables/form18_payment_data.h"
#include "receivables/form19_payments.h"
#include "receivables/form4_delete_payment_data.h"

namespace receivables {
void registerForms(plat::Program& p) {
    // Both editions: the World program reaches its own customer, open-item,
    // ledger and log files through its session's names.
    p.registerForm("Form19", [](plat::Program& pr) { return std::make_unique<Form19Payments>(pr); });
    p.registerForm("Form18", [](plat::Program& pr) { return std::make_unique<Form18PaymentData>(pr); });
    p.registerForm("Form4", [](plat::Program& pr) { return std::make_unique<Form4DeletePaymentData>(pr); });
}
} // namespace receivables
