#pragma once
// The windowed front-end of the programs: owns the QApplication, makes the
// Qt back-ends and runs a program on the event loop until its last form
// closes.
#include <memory>

#include "platform/backend.h"
#include "platform/qt/qtbackend.h"

namespace plat {

class Program;

class QtFrontEnd {
public:
    QtFrontEnd(int& argc, char** argv);
    ~QtFrontEnd();
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    // Options of the back-ends made from now on. CORVEX8_AUTO_OK=1 in the
    // environment sets autoOk.
    QtOptions& options();
    // Script runs (formscript --qt): see QtOptions::scripted.
    void setScripted(bool on);

    // A back-end that shows forms as Qt windows.
    std::unique_ptr<Backend> makeBackend();
    // Starts the program, then runs the event loop until the program has
    // ended (its last form unloaded). A program that shows no form at its
    // start ends at once. Returns the exit code. With CORVEX8_FIRST_WINDOW=1
    // in the environment the program ends as soon as its first window is
    // drawn, writing "FORM: caption" of each open form on standard output
    // (the benchmark times the start so).
    int run(Program& program);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace plat
