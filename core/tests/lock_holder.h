#pragma once
// Another program holding the data folder's lock while this object lives:
// a child process takes the lock (core::DataFolderLock) and keeps it until
// the object goes. Steps made meanwhile wait the lock's wait (set short
// here) and are refused; the wait is set back at the end.
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "core/write_step.h"

namespace testsupport {

class AnotherProgramHoldsTheLock {
public:
    explicit AnotherProgramHoldsTheLock(const std::filesystem::path& root, int waitMs = 50) {
        if (::pipe(ready_) != 0 || ::pipe(done_) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            core::DataFolderLock held(root);
            char b = 1;
            (void)!::write(ready_[1], &b, 1);
            (void)!::read(done_[0], &b, 1);
            ::_exit(0);
        }
        char b = 0;
        (void)!::read(ready_[0], &b, 1);
        core::setLockWaitMilliseconds(waitMs);
    }
    ~AnotherProgramHoldsTheLock() {
        core::setLockWaitMilliseconds(2000);
        char b = 1;
        (void)!::write(done_[1], &b, 1);
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
        for (int fd : {ready_[0], ready_[1], done_[0], done_[1]}) ::close(fd);
    }
    AnotherProgramHoldsTheLock(const AnotherProgramHoldsTheLock&) = delete;
    AnotherProgramHoldsTheLock& operator=(const AnotherProgramHoldsTheLock&) = delete;

private:
    int ready_[2] = {-1, -1}, done_[2] = {-1, -1};
    pid_t child_ = -1;
};

} // namespace testsupport
