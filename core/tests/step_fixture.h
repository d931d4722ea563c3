#pragma once
// A data folder with a file of each kind a write step meets, and a step
// that makes one write of every kind: what the tests of the write step
// share.
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core/tests/test_support.h"
#include "core/write_step.h"

namespace stepfixture {

namespace fs = std::filesystem;
using testsupport::put;

// A data folder with a file of each kind a step meets.
struct Folder {
    testsupport::TempFolder dir{"writestep"};
    fs::path root = dir.path();
    Folder() {
        put(root / "Log.dat", "one\r\ntwo\r\n");
        put(root / "Rec.dat", "AAAABBBBCCCC");  // three records of 4
        put(root / "Whole.dat", "old whole");
        put(root / "Gone.dat", "to be removed");
        put(root / "Empty.dat", "to be emptied");
        put(root / "actsrec" / "1.mon", "item\r\n");
    }
};

// A step that makes one write of every kind, several in one file.
inline void everyKind(core::WriteStep& s) {
    const fs::path& r = s.root();
    s.makeFolder(r / "custhist");
    s.append(r / "custhist" / "7.txt", "new file in a new folder");
    s.append(r / "Log.dat", "three\r\n");
    s.putRecord(r / "Rec.dat", 4, 2, "bbbb");
    s.putRecord(r / "Rec.dat", 4, 4, "DDDD");
    s.putRecord(r / "Rec.dat", 4, 5, "EEEE");
    s.rewrite(r / "Whole.dat", "new whole");
    s.rewrite(r / "New.dat", "a new file");
    s.empty(r / "Empty.dat");
    s.create(r / "Made.dat");
    s.remove(r / "Gone.dat");
    s.append(r / "actsrec" / "1.mon", "item 2\r\n");
}
constexpr int kEveryKindWrites = 12;

// Makes the folder hold what the snapshot holds (testsupport::snapshot),
// its lock file aside: a disk as a power cut left it.
inline void setTo(const fs::path& root, const std::map<std::string, std::string>& snap) {
    for (const auto& e : fs::directory_iterator(root))
        if (e.path().filename() != core::kLockFileName) fs::remove_all(e.path());
    for (const auto& [rel, bytes] : snap) {
        if (bytes == "<folder>") fs::create_directories(root / rel);
        else put(root / rel, bytes);
    }
}

// Runs `work` in a child process; `arm` sets the hooks there that end it
// (a kill). True when the child was killed, false when it ended by itself.
inline bool killedIn(const std::function<void()>& arm, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        arm();
        try {
            work();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

// What ends the child right after its k-th data write; and at a point of
// its commit.
inline std::function<void()> killAfterWrite(int k) {
    return [k] {
        core::setAfterWriteHook([k, n = 0](const fs::path&) mutable {
            if (++n == k) ::raise(SIGKILL);
        });
    };
}
inline std::function<void()> killAt(core::StepPoint at) {
    return [at] {
        core::setStepPointHook([at](core::StepPoint p) {
            if (p == at) ::raise(SIGKILL);
        });
    };
}

// The every-kind step on the folder, as a program runs it.
inline void everyKindStep(const fs::path& root) {
    core::WriteStep s(root, "Test step");
    everyKind(s);
    s.commit();
}

} // namespace stepfixture
