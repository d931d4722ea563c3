#include "core/consistent_read.h"

#include <chrono>
#include <thread>

namespace core {

namespace {
// How long a reader waits for a step to end before it looks for a killed
// one: as long as a step waits for the lock.
constexpr auto kWait = std::chrono::milliseconds(2000);
constexpr auto kPoll = std::chrono::milliseconds(5);
} // namespace

void pauseBeforeReadingAgain(int attempt) { std::this_thread::sleep_for(std::chrono::milliseconds(3 * attempt)); }

std::uint64_t settledCommitCount(const std::filesystem::path& root) {
    std::uint64_t count = commitCount(root);
    const auto until = std::chrono::steady_clock::now() + kWait;
    while (count % 2 == 1 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(kPoll);
        count = commitCount(root);
    }
    if (count % 2 == 1) {
        // No step ended in all that time: one whose program was killed is
        // put back (a running one holds the lock, and nothing is done).
        recoverUnfinishedStep(root);
        count = commitCount(root);
    }
    return count;
}

} // namespace core
