// The windowed programs. Built three times, once per program.
#include "apps/programs.h"
#include "core/files.h"
#include "platform/qt/qtfrontend.h"

int main(int argc, char** argv) {
    plat::QtFrontEnd frontEnd(argc, argv);
    auto backend = frontEnd.makeBackend();
    auto program = apps::makeProgram(plat::ProgramId::CORVEX_PROGRAM, core::defaultDataRoot(), nullptr, backend.get());
    return frontEnd.run(*program);
}
