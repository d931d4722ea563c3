#pragma once
// Builds one of the three programs: its session on a data root, its forms
// and its start. The windowed programs and the script driver share this.
#include <filesystem>
#include <memory>

#include "core/clock.h"
#include "platform/program.h"

namespace apps {

std::unique_ptr<plat::Program> makeProgram(plat::ProgramId id, const std::filesystem::path& root,
                                           std::shared_ptr<core::Clock> clock = nullptr,
                                           plat::Backend* backend = nullptr);

// Registers every form of the program with `id` on `p`.
void registerForms(plat::Program& p);

// The start of a windowed program: the missing settings files laid down
// (one message names those that cannot be, and the start goes on), then
// the start-up form loaded.
void startUp(plat::Program& p);

} // namespace apps
