#pragma once
// The World program on a fresh data folder, with every screen registered as
// the program registers them, started as it starts (the installation
// defaults laid down, the first run done, the menu open).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/programs.h"
#include "core/errors.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "platform/program.h"

namespace world_test {

namespace fs = std::filesystem;

class WorldTest : public ::testing::Test {
protected:
    plat::Program& start(plat::ProgramId id = plat::ProgramId::World) {
        auto edition = id == plat::ProgramId::World ? core::Edition::World : core::Edition::Usa;
        program = std::make_unique<plat::Program>(id, std::make_shared<core::Session>(root, edition));
        apps::registerForms(*program);
        program->startup = apps::startUp;
        seen_.clear();
        program->start();
        return *program;
    }
    core::Session& session() { return program->session(); }
    plat::Form& show(const std::string& form) {
        program->show(form);
        return program->form(form);
    }
    plat::Control& ctl(const std::string& form, const std::string& name, int index = -1) {
        return program->form(form).get(name, index);
    }
    // Types into a box after emptying it.
    void retype(const std::string& form, const std::string& box, const std::string& text) {
        ctl(form, box).text.clear();
        program->typeText(ctl(form, box), text);
    }

    void put(const std::string& name, const std::string& bytes) { testsupport::put(root / name, bytes); }
    std::string bytes(const std::string& name) const { return testsupport::bytesOf(root / name); }
    bool exists(const std::string& name) const { return fs::exists(root / name); }

    // The log of one kind since the last call for that kind.
    std::vector<std::string> newLog(const std::string& kind) {
        std::vector<std::string> out;
        const auto& log = program->log();
        std::size_t& from = seen_[kind];
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].kind == kind) out.push_back(log[i].text);
        from = log.size();
        return out;
    }

    testsupport::TempFolder folder{"world-test"};  // goes last, after the program
    const fs::path root = folder.path();
    std::unique_ptr<plat::Program> program;

private:
    std::map<std::string, std::size_t> seen_;
};

// Makes the k-th write of the next step fail as a failing disk does; the
// file it names is kept in `named`.
inline void failWrite(int k, std::string& named) {
    core::setBeforeWriteHook([k, n = 0, &named](const fs::path& p) mutable {
        if (++n != k) return;
        named = p.filename().string();
        throw core::RuntimeError(core::ErrorKind::FileIo, named, "cannot be written");
    });
}

} // namespace world_test
