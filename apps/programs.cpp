#include "apps/programs.h"

#include "core/session.h"
#include "core/settings.h"
#include "invoicing/register.h"
#include "launcher/register.h"
#include "ledger/gl_accounts.h"
#include "ledger/register.h"
#include "masters/register.h"

namespace apps {

void registerForms(plat::Program& p) {
    // Stand-ins first: a built screen registered after them takes its name.
    launcher::registerPlaceholders(p);
    launcher::registerForms(p);
    launcher::registerGateForms(p);
    masters::registerCustomerForms(p);
    masters::registerListForms(p);
    ledger::registerForms(p);
    masters::registerItemForms(p);
    invoicing::registerForms(p);
}

std::unique_ptr<plat::Program> makeProgram(plat::ProgramId id, const std::filesystem::path& root,
                                           std::shared_ptr<core::Clock> clock, plat::Backend* backend) {
    auto edition = id == plat::ProgramId::World ? core::Edition::World : core::Edition::Usa;
    auto session = std::make_shared<core::Session>(root, edition, std::move(clock));
    auto program = std::make_unique<plat::Program>(id, session, backend);
    registerForms(*program);
    program->startup = [](plat::Program& p) {
        // The settings files the start-up reads are laid down when missing
        // (an existing file is never touched); a data folder that cannot be
        // made is reported and the program ends.
        if (p.id() != plat::ProgramId::Payroll) {
            core::installDefaults(p.session());
            ledger::installDefaultAccounts(p.session());
        }
        if (p.hasForm("Form1")) p.load("Form1");
    };
    return program;
}

} // namespace apps
