#include "launcher/register.h"

#include <memory>

#include "launcher/form1_main_menu.h"
#include "launcher/form34_run_options.h"
#include "launcher/form7_ledger_integration.h"
#include "platform/program.h"

namespace launcher {
void registerForms(plat::Program& p) {
    if (p.id() == plat::ProgramId::Payroll) return;  // the payroll program has a start-up form of its own
    p.registerForm("Form1", [](plat::Program& pr) { return std::make_unique<Form1MainMenu>(pr); });
    p.registerForm("Form7", [](plat::Program& pr) { return std::make_unique<Form7LedgerIntegration>(pr); });
    // The World edition's run options screen (five item tax rates) is this
    // screen on the World rows, registered by the World area (world/register.h).
    if (p.id() == plat::ProgramId::Usa)
        p.registerForm("Form34", [](plat::Program& pr) { return std::make_unique<Form34RunOptions>(pr); });
}
} // namespace launcher
