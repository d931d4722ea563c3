#pragma once
// The launcher area's forms, registered by name with a program.
namespace plat { class Program; }

namespace launcher {
// One generic stand-in form for each screen that is not built yet.
void registerPlaceholders(plat::Program& p);
// Start-up form and main menu, run options, ledger integration display.
void registerForms(plat::Program& p);
// The Main Gate.
void registerGateForms(plat::Program& p);
} // namespace launcher
