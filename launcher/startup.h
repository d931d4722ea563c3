#pragma once
// The start-up of the USA and World programs, run by the load of the
// start-up form Form1 (at program start and on every return from the Main
// Gate), and the switch between the two editions.
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"

namespace core {
class Session;
class WriteStep;
} // namespace core
namespace plat { class Program; }

namespace launcher {

// The folders of the first run, of both editions, in the order they are made.
using core::kFirstRunFolders;

// Plans the first-run folders that are missing in the data folder; one that
// is there already, in any letter case, is left as it is.
void planFirstRunFolders(core::WriteStep& step, const core::Session& s);

// The first run, one write step ("First run"): the folders, "FIXFAX.COM"
// started (when it is there), "SortAlphaDat.Dat" written "A" to "Z" (over
// a file that stands there: a first run asked for sets the letter order
// anew; a data folder that lost its flag gets "N", core::installDefaults),
// "FIXFAX.COM" removed once it was started, and "NewDirs.Dat" set to "N". The folders are checked before the helper is started: when one
// cannot be made, says so and nothing is done. When a later write fails,
// every folder and file is put back and the failure named. Either way
// "NewDirs.Dat" is left as it was, so the next start tries again. Returns
// true when all ran.
bool runFirstRun(plat::Program& p);

// What a program does at its start, before any screen reads the data
// folder: the data root made when it is missing; a step a program did not
// finish put back and what steps left behind removed
// (core::recoverAtStart), said once ("File Status Query"); then the
// installation's files laid down when missing. `missing` names the files
// missing (read without the lock); only when there are any is the lock
// taken, waited for as a step waits for it, and `layDown` run under it,
// which lays each file down on its own and returns a message for each one
// that cannot be. When another program holds the lock all the while, one
// message names the files missing, and the program opens all the same
// (the next start lays them down).
void prepareDataFolder(plat::Program& p, const std::function<std::vector<std::string>()>& missing,
                       const std::function<std::vector<std::string>()>& layDown);

// Starts a program by its legacy path; false, with the reason in `why`,
// when the front-end could not start it.
bool tryStartProgram(plat::Program& p, const std::string& legacyPath, bool maximized, std::string& why);

enum class StartChoice { OtherEdition, Menu, MainGate };

// The load steps of Form1 up to the choice of launcher: data folder, Caps
// Lock, first run, (USA) the edition switch, the run options. When the
// switch says "Y" the World program is started; when it cannot be, the
// switch goes back to "N", a message says so and the USA program goes on.
StartChoice runStartUp(plat::Program& p);

// "Run World Version" (USA: writes "Y", starts Corvex8I01) or "Run USA
// Version" (World: writes "N", starts Corvex8). True when the other program
// was started. When it could not be, the USA program sets the switch back
// to "N"; either edition shows a message and keeps its menu.
bool switchEdition(plat::Program& p);

} // namespace launcher
