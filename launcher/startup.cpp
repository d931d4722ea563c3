#include "launcher/startup.h"

#include <exception>

#include "core/errors.h"
#include "core/files.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/write_step.h"
#include "platform/program.h"

namespace launcher {

namespace {
constexpr const char* kWorldProgram = "c:\\Corvex8\\Corvex8I01.exe";
constexpr const char* kUsaProgram = "c:\\Corvex8\\Corvex8.exe";
constexpr const char* kFixFax = "c:\\Corvex8\\FIXFAX.COM";

// A switch file read at start: missing, it is not set; one that stands and
// cannot be read is named in a message, and the start goes on as if it were
// not set.
template <class Read> bool switchSet(plat::Program& p, Read&& read) {
    try {
        return read(p.session());
    } catch (const core::RuntimeError& e) {
        if (e.kind() != core::ErrorKind::FileNotFound) {
            p.addLog("error", e.message());
            p.messageBox(e.message(), "File Status Query");
        }
        return false;
    }
}

// The first character of "NewDirs.Dat" is "Y".
bool firstRunDue(plat::Program& p) { return switchSet(p, core::isFirstRun); }

// "WhichVersion.DAT" rewritten, a step of its own.
void setEditionSwitch(const core::Session& s, const std::string& value) {
    core::WriteStep step(s.root(), "Edition switch");
    core::writeEditionSwitch(step, s, value);
    step.commit();
}

// The first character of "WhichVersion.DAT" is "Y"; missing counts as "N".
bool worldChosen(plat::Program& p) { return switchSet(p, core::editionSwitchSaysWorld); }
} // namespace

void planFirstRunFolders(core::WriteStep& step, const core::Session& s) {
    for (const char* name : kFirstRunFolders) step.makeFolder(core::resolveName(s.root(), name));
}

void prepareDataFolder(plat::Program& p, const std::function<std::vector<std::string>()>& missing,
                       const std::function<std::vector<std::string>()>& layDown) {
    const core::fs::path root = p.session().root();
    std::error_code ec;
    core::fs::create_directories(root, ec);
    // A step that a program ended midway (killed, crashed, the power gone)
    // is put back before anything else reads the files.
    try {
        if (auto notice = core::recoverAtStart(root)) p.messageBox(*notice, "File Status Query");
    } catch (const core::RuntimeError& e) {
        p.messageBox(e.message(), "File Status Query");
    }
    // The settings files are laid down when missing (an existing file is
    // never touched). One that cannot be is reported and the program opens
    // all the same: a screen that reads it says so then.
    const std::vector<std::string> absent = missing();
    if (absent.empty()) return;
    std::vector<std::string> failures;
    try {
        core::DataFolderLock lock(root);
        failures = layDown();
    } catch (const core::RuntimeError& e) {
        if (e.kind() != core::ErrorKind::Refused || e.message() != core::kLockedText) {
            failures.push_back(e.message());
        } else {
            std::string names;
            for (const std::string& n : absent) names += (names.empty() ? "" : ", ") + n;
            p.messageBox("Settings files missing that cannot be laid down now: " + names +
                             " (another program is writing the data folder; the next start lays them down). "
                             "The screens that read them will say so.",
                         "File Status Query");
            return;
        }
    }
    if (failures.empty()) return;
    std::string text = "Settings files missing that cannot be laid down: ";
    for (std::size_t i = 0; i < failures.size(); ++i) text += (i ? "; " : "") + failures[i];
    p.messageBox(text + ". The screens that read them will say so.", "File Status Query");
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
    std::string folderFailed, fixFaxFailed, writeFailed;
    try {
        core::WriteStep step(s.root(), "First run");
        planFirstRunFolders(step, s);
        try {
            step.check();  // before the helper is started
        } catch (const core::RuntimeError& e) {
            folderFailed = e.file();
        }
        if (folderFailed.empty()) {
            // The helper is started when it lies in the data folder, and
            // removed once it has run; it does its work at once and is not
            // waited for.
            core::fs::path fixFax = s.dataPath("FIXFAX.COM");
            bool fixFaxStarted = false;
            if (core::fileExists(fixFax)) {
                std::string why;
                fixFaxStarted = tryStartProgram(p, kFixFax, false, why);
                if (!fixFaxStarted) fixFaxFailed = "FIXFAX.COM could not be started: " + why;
            }
            s.slots.close(1);
            core::writeAlphaOrder(step, s);  // A to Z, over whatever stands there
            if (fixFaxStarted) step.remove(fixFax);
            s.slots.close(9);
            core::writeFirstRunFlag(step, s, "N");
            step.commit();
        }
    } catch (const core::RuntimeError& e) {
        writeFailed = e.message();
    }
    if (!folderFailed.empty()) {
        p.messageBox("The folder " + folderFailed + " cannot be made in " + s.root().string() +
                         ". The first-run steps will run again at the next start.",
                     "Folder Query");
        return false;
    }
    if (!fixFaxFailed.empty()) p.messageBox(fixFaxFailed, "Program Start Query");
    if (!writeFailed.empty()) {
        // Every folder and file is as it was; the start goes on.
        p.addLog("error", writeFailed);
        p.messageBox(writeFailed, "File Status Query");
        return false;
    }
    for (int i = 1; i <= 26; ++i)
        s.AlphaOrderLetters[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i - 1));
    return true;
}

StartChoice runStartUp(plat::Program& p) {
    core::Session& s = p.session();
    s.GoToDataFolder();
    p.setCapsLock(true);
    s.slots.close(9);
    if (firstRunDue(p)) runFirstRun(p);
    if (!s.isWorld()) {
        s.slots.close(5);
        if (worldChosen(p)) {
            std::string why;
            if (tryStartProgram(p, kWorldProgram, true, why)) return StartChoice::OtherEdition;
            setEditionSwitch(s, "N");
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
        setEditionSwitch(s, "N");
        if (tryStartProgram(p, kUsaProgram, true, why)) return true;
        p.messageBox("The USA version (Corvex8) could not be started: " + why + ".", "USA Version Query");
        return false;
    }
    setEditionSwitch(s, "Y");
    if (tryStartProgram(p, kWorldProgram, true, why)) return true;
    setEditionSwitch(s, "N");
    p.messageBox("The World version (Corvex8I01) could not be started: " + why + ". The USA version goes on.",
                 "World Version Query");
    return false;
}

} // namespace launcher
