// The windowed programs. Built three times, once per program.
#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "apps/programs.h"
#include "core/errors.h"
#include "core/files.h"
#include "platform/qt/qtfrontend.h"
#include "platform/qt/text1252.h"

// Builds the front end, backend and program in that order and returns what the front end's run
// gives; an exception derived from std::exception in between is shown in a message box and ends
// the process with 1.
int main(int argc, char** argv) {
    plat::QtFrontEnd frontEnd(argc, argv);
    const plat::ProgramId id = plat::ProgramId::CORVEX_PROGRAM;
    QApplication::setApplicationName(plat::programName(id));
    try {
        // Declared before the program, which gets only a bare pointer to it, so the backend is
        // destroyed after the program.
        auto backend = frontEnd.makeBackend();
        auto program = apps::makeProgram(id, core::defaultDataRoot(), nullptr, backend.get());
        // A program started by another works in the folder that one was in.
        if (const char* cwd = std::getenv("CORVEX8_CWD"); cwd && *cwd) {
            std::error_code ec;
            // With the error_code an unreadable path counts as no folder instead of throwing.
            if (std::filesystem::is_directory(cwd, ec)) program->session().setCurrentFolder(cwd);
        }
        return frontEnd.run(*program);
    } catch (const core::RuntimeError& e) {
        // Caught ahead of its base std::exception, because message() also names the file.
        QMessageBox::critical(nullptr, plat::programName(id), plat::qt::fromCp1252(e.message()));
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, plat::programName(id), plat::qt::fromCp1252(e.what()));
    }
    return 1;
}
