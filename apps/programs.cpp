/*
 * Puts a program together and gives it its start. makeProgram builds the session, then the program
 * on it, then the forms, and stores startUp in the program without calling it. Order counts in
 * registerForms, since a form registered later takes over the name of an earlier one. startUp has
 * the data folder prepared through two callbacks, one listing what is missing and one installing
 * it, before it loads the start-up form.
 */
#include "apps/programs.h"

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/write_step.h"
#include "invoicing/register.h"
#include "launcher/register.h"
#include "launcher/startup.h"
#include "ledger/gl_accounts.h"
#include "ledger/register.h"
#include "masters/register.h"
#include "payables/register.h"
#include "purchasing/register.h"
#include "payroll/register.h"
#include "receivables/register.h"
#include "reports/register.h"
#include "world/register.h"

namespace apps {

void registerForms(plat::Program& p) {
    // Stand-ins first: a built screen registered after them takes its name.
    launcher::registerPlaceholders(p);
    // The payroll program has forms of its own only.
    if (p.id() == plat::ProgramId::Payroll) {
        payroll::registerForms(p);
        return;
    }
    launcher::registerForms(p);
    launcher::registerGateForms(p);
    masters::registerCustomerForms(p);
    masters::registerListForms(p);
    ledger::registerForms(p);
    masters::registerItemForms(p);
    masters::registerInventoryCentreForms(p);
    masters::registerPriceForms(p);
    invoicing::registerForms(p);
    receivables::registerForms(p);
    payables::registerForms(p);
    purchasing::registerForms(p);
    reports::registerForms(p);
    // The World program's own screens take their names last.
    world::registerForms(p);
}

std::unique_ptr<plat::Program> makeProgram(plat::ProgramId id, const std::filesystem::path& root,
                                           std::shared_ptr<core::Clock> clock, plat::Backend* backend) {
    // Payroll runs as the USA edition too, so editionFileName leaves GL.DAT as it is there, while
    // under World it gives GlI01.dat.
    auto edition = id == plat::ProgramId::World ? core::Edition::World : core::Edition::Usa;
    auto session = std::make_shared<core::Session>(root, edition, std::move(clock));
    // The payroll program's screens open their help pages from its own folder.
    if (id == plat::ProgramId::Payroll) session->setHelpFolderName("PayHelp");
    auto program = std::make_unique<plat::Program>(id, session, backend);
    registerForms(*program);
    program->startup = startUp;
    return program;
}

void startUp(plat::Program& p) {
    const core::Session& s = p.session();
    // The payroll program lays down no settings of its own.
    const bool defaults = p.id() != plat::ProgramId::Payroll;
    // Both callbacks capture locals of startUp by reference, so they may run only while this call
    // lasts.
    launcher::prepareDataFolder(
        p,
        [&] {
            std::vector<std::string> missing;
            if (!defaults) return missing;
            missing = core::missingDefaults(s);
            // An unreadable file, or a folder standing at that path, is listed as missing too,
            // because pathKind gives File only for a regular file that can be read.
            if (core::pathKind(ledger::glFilePath(s)) != core::PathKind::File)
                missing.push_back(ledger::glFilePath(s).filename().string());
            return missing;
        },
        [&] {
            std::vector<std::string> failures = core::installDefaults(s);
            try {
                ledger::installDefaultAccounts(s);
            } catch (const core::RuntimeError& e) {
                // The error joins those from installDefaults, so one list carries both and the
                // start is not broken off.
                failures.push_back(e.message());
            }
            return failures;
        });
    // Comes after the folder is prepared, so the form loads once the defaults have been tried.
    if (p.hasForm("Form1")) p.load("Form1");
}

} // namespace apps
