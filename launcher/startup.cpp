#include "launcher/startup.h"

#include <exception>
#include <system_error>

#include "core/errors.h"
#include "core/files.h"
#include "core/session.h"
#include "core/settings.h"
#include "platform/program.h"

namespace launcher {

namespace {
constexpr const char* kWorldProgram = "c:\\Corvex8\\Corvex8I01.exe";
constexpr const char* kUsaProgram = "c:\\Corvex8\\Corvex8.exe";
constexpr const char* kFixFax = "c:\\Corvex8\\FIXFAX.COM";

// The first character of "NewDirs.Dat" is "Y". A file that is missing or
// cannot be read is no first run.
bool firstRunDue(const core::Session& s) {
    try {
        return core::isFirstRun(s);
    } catch (const core::RuntimeError&) {
        return false;
    }
}

// The first character of "WhichVersion.DAT" is "Y"; missing or unreadable
// counts as "N".
bool worldChosen(const core::Session& s) {
    try {
        return core::editionSwitchSaysWorld(s);
    } catch (const core::RuntimeError&) {
        return false;
    }
}
} // namespace

std::string createFirstRunFolders(const core::Session& s) {
    for (const char* name : kFirstRunFolders) {
        core::fs::path dir = core::resolveName(s.root(), name);
        std::error_code ec;
        if (core::fs::is_directory(dir, ec)) continue;
        core::fs::create_directory(dir, ec);
        if (ec || !core::fs::is_directory(dir)) return name;
    }
    return {};
}

bool tryStartProgram(plat::Program& p, const std::string& legacyPath, bool maximized, std::string& why) {
    try {
        p.startProgram(legacyPath, maximized);
        return true;
    } catch (const core::RuntimeError& e) {
        why = e.message();
    } catch (const std::exception& e) {
        why = e.what();
    }
    return false;
}

bool runFirstRun(plat::Program& p) {
    core::Session& s = p.session();
    std::string failed = createFirstRunFolders(s);
    if (!failed.empty()) {
        p.messageBox("The folder " + failed + " cannot be made in " + s.root().string() +
                         ". The first-run steps will run again at the next start.",
                     "Folder Query");
        return false;
    }
    // The helper is started when it lies in the data folder, and removed
    // once it has run; it does its work at once and is not waited for.
    core::fs::path fixFax = s.dataPath("FIXFAX.COM");
    if (core::fileExists(fixFax)) {
        std::string why;
        if (tryStartProgram(p, kFixFax, false, why)) core::removeFile(fixFax);
        else p.messageBox("FIXFAX.COM could not be started: " + why, "Program Start Query");
    }
    s.slots.close(1);
    if (!core::fileExists(s.dataPath("SortAlphaDat.Dat"))) {
        core::writeAlphaOrder(s);
        for (int i = 1; i <= 26; ++i)
            s.AlphaOrderLetters[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i - 1));
    }
    s.slots.close(9);
    core::writeFirstRunFlag(s, "N");
    return true;
}

StartChoice runStartUp(plat::Program& p) {
    core::Session& s = p.session();
    s.GoToDataFolder();
    p.setCapsLock(true);
    s.slots.close(9);
    if (firstRunDue(s)) runFirstRun(p);
    if (!s.isWorld()) {
        s.slots.close(5);
        if (worldChosen(s)) {
            std::string why;
            if (tryStartProgram(p, kWorldProgram, true, why)) return StartChoice::OtherEdition;
            core::writeEditionSwitch(s, "N");
            p.messageBox("The World version (Corvex8I01) could not be started: " + why +
                             ". The USA version goes on, and starts as itself from now on.",
                         "World Version Query");
        }
    }
    try {
        s.ReadRunOptions();
    } catch (const core::RuntimeError& e) {
        p.messageBox(e.message() + ". The main menu opens.", "File Status Query");
        return StartChoice::Menu;
    }
    return s.GateStartFlag.str()[0] == 'Y' ? StartChoice::MainGate : StartChoice::Menu;
}

bool switchEdition(plat::Program& p) {
    core::Session& s = p.session();
    s.slots.close(5);
    std::string why;
    if (s.isWorld()) {
        core::writeEditionSwitch(s, "N");
        if (tryStartProgram(p, kUsaProgram, true, why)) return true;
        p.messageBox("The USA version (Corvex8) could not be started: " + why + ".", "USA Version Query");
        return false;
    }
    core::writeEditionSwitch(s, "Y");
    if (tryStartProgram(p, kWorldProgram, true, why)) return true;
    core::writeEditionSwitch(s, "N");
    p.messageBox("The World version (Corvex8I01) could not be started: " + why + ". The USA version goes on.",
                 "World Version Query");
    return false;
}

} // namespace launcher
