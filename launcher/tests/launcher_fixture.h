#pragma once
// A USA, World or payroll program on a fresh data folder with the launcher's
// forms, started as the programs start, and a front-end whose program starts
// can be made to fail.
#include "apps/programs.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/tests/test_support.h"
#include "launcher/register.h"
#include "platform/backend.h"
#include "platform/program.h"

namespace launcher_test {

namespace fs = std::filesystem;

// Records program starts; a start of a program named in `failing` throws,
// as a front-end does when it cannot start the program.
struct StartingBackend : plat::Backend {
    std::set<std::string> failing;
    std::vector<plat::ProgramStart> starts;
    void startProgram(const plat::ProgramStart& ps) override {
        if (failing.count(ps.program)) throw std::runtime_error(ps.program + " is not installed");
        starts.push_back(ps);
    }
};

class LauncherTest : public ::testing::Test {
protected:
    // Builds the program with the launcher's forms, as the programs do.
    plat::Program& make(plat::ProgramId id = plat::ProgramId::Usa) {
        auto edition = id == plat::ProgramId::World ? core::Edition::World : core::Edition::Usa;
        auto session = std::make_shared<core::Session>(root, edition);
        program = std::make_unique<plat::Program>(id, session, &backend);
        apps::registerForms(*program);
        program->startup = apps::startUp;
        return *program;
    }
    plat::Program& start(plat::ProgramId id = plat::ProgramId::Usa) {
        make(id).start();
        return *program;
    }

    void put(const std::string& name, const std::string& bytes) { testsupport::put(root / name, bytes); }
    std::string bytes(const std::string& name) const { return testsupport::bytesOf(root / name); }
    bool exists(const std::string& name) const { return fs::exists(root / name); }

    std::vector<std::string> logOf(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }
    std::vector<std::string> openForms() const {
        std::vector<std::string> out;
        for (auto* f : program->openForms()) out.push_back(f->name());
        return out;
    }

    testsupport::TempFolder folder{"launcher-test"};  // goes last, after the program
    const fs::path root = folder.path();
    StartingBackend backend;
    std::unique_ptr<plat::Program> program;
};

} // namespace launcher_test
