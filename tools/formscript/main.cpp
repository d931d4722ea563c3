// formscript: runs scripts of typed keys, clicks and checks against the
// programs on a data folder and prints a transcript. See README.md.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "script.h"

#ifdef CORVEX_WITH_QT
#include "platform/qt/qtfrontend.h"
#endif

int main(int argc, char** argv) {
    formscript::Options opts;
    std::vector<std::string> scripts;
    bool qt = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) opts.dataRoot = argv[++i];
        else if (a == "--keep") opts.keepData = true;
        else if (a == "--no-checks") opts.checks = false;
        else if (a == "--qt") qt = true;
        else if (a == "-h" || a == "--help") {
            std::cout << "usage: formscript [--data DIR] [--keep] [--no-checks] [--qt] SCRIPT...\n";
            return 0;
        } else scripts.push_back(a);
    }
    if (scripts.empty()) {
        std::cerr << "usage: formscript [--data DIR] [--keep] [--no-checks] [--qt] SCRIPT...\n";
        return 2;
    }
#ifdef CORVEX_WITH_QT
    std::unique_ptr<plat::QtFrontEnd> frontEnd;
    if (qt) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);  // the offscreen platform unless one is named
        frontEnd = std::make_unique<plat::QtFrontEnd>(argc, argv);
        frontEnd->setScripted(true);  // message boxes answered at once; nothing started, opened or played
        opts.makeBackend = [&frontEnd] { return frontEnd->makeBackend(); };
    }
#else
    if (qt) {
        std::cerr << "formscript was built without the Qt front-end\n";
        return 2;
    }
#endif
    int rc = 0;
    for (const auto& path : scripts) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << path << "\n";
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        rc |= formscript::runScript(ss.str(), path, opts, std::cout);
    }
    return rc;
}
