#pragma once
// The headless script driver: runs a script of typed keys, clicks and
// checks against a program on a data folder, and writes a transcript.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/backend.h"

namespace formscript {

struct Options {
    std::filesystem::path dataRoot;  // empty: a fresh temporary folder, removed afterwards
    bool keepData = false;
    // false: every `expect` and `print` line is skipped and the program
    // keeps no print jobs, so that a run is the program's own work alone
    // (the benchmark times such runs and checks the script in another).
    bool checks = true;
    // Makes the front-end for a run (nullptr: headless).
    std::function<std::unique_ptr<plat::Backend>()> makeBackend;
};

// Runs the script text; returns 0 when every expect held, 1 otherwise.
int runScript(const std::string& script, const std::string& scriptName, const Options& opts, std::ostream& out);

} // namespace formscript
