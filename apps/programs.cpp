#include "apps/programs.h"

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/write_step.h"
#include "invoicing/register.h"
#include "launcher/register.h"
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
    // A step that a program ended midway (killed, crashed) is put back
    // before anything else reads the files.
    try {
        if (auto step = core::recoverUnfinishedStep(p.session().root()))
            p.messageBox(core::unfinishedStepText(*step), "File Status Query");
    } catch (const core::RuntimeError& e) {
        p.messageBox(e.message(), "File Status Query");
    }
    // The settings files are laid down when missing (an existing file is
    // never touched). One that cannot be is reported and the program opens
    // all the same: a screen that reads it says so then.
    if (p.id() != plat::ProgramId::Payroll) {
        std::vector<std::string> failures;
        try {
            core::DataFolderLock lock(p.session().root());
            failures = core::installDefaults(p.session());
            ledger::installDefaultAccounts(p.session());
        } catch (const core::RuntimeError& e) {
            failures.push_back(e.message());
        }
        if (!failures.empty()) {
            std::string text = "Settings files missing that cannot be laid down: ";
            for (std::size_t i = 0; i < failures.size(); ++i) text += (i ? "; " : "") + failures[i];
            p.messageBox(text + ". The screens that read them will say so.", "File Status Query");
        }
    }
    if (p.hasForm("Form1")) p.load("Form1");
}

} // namespace apps
