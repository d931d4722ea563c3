#pragma once
// Reads that see a state of the data folder that existed. A reading screen
// takes no lock (a report never makes a posting wait), so a step of another
// program may write while it walks its files, and the walk could add up a
// state that never was: part before the step, part after. The write step
// counts its commits (core::commitCount: odd while a step writes), so a
// walk of several files (or of a file a step writes in several places)
// runs inside readConsistently: the count is noted before and after it,
// and the walk runs again when a step wrote meanwhile, a few times, after
// which the reader says that the data kept changing.
#include <cstdint>
#include <filesystem>
#include <type_traits>
#include <utility>

#include "core/errors.h"
#include "core/write_step.h"

namespace core {

// How many times a walk runs before the reader gives up.
inline constexpr int kConsistentReadAttempts = 5;
inline constexpr const char* kDataKeptChangingText =
    "The data kept changing while it was read (another program is writing it); nothing was shown. Try again";

// The commit count once no step is writing: while one is (the count odd),
// waits for it as a step waits for the lock; a step that a killed program
// left unfinished is put back first (the one time a reader takes the lock).
// Odd still after that (another program's step runs on): the count as it
// stands, which the walk after it never matches.
std::uint64_t settledCommitCount(const std::filesystem::path& root);

// A pause that grows with the attempts, so that a walk falls out of step
// with programs posting one step after another.
void pauseBeforeReadingAgain(int attempt);

// Runs `walk` (it reads only) until a run sees no step write: its result.
// An error the walk throws stands when no step wrote meanwhile; otherwise
// the walk runs again. After kConsistentReadAttempts runs that each saw a
// step write, throws RuntimeError(Refused) kDataKeptChangingText.
template <class Walk> auto readConsistently(const std::filesystem::path& root, Walk&& walk) -> decltype(walk()) {
    for (int attempt = 1;; ++attempt) {
        const std::uint64_t before = settledCommitCount(root);
        auto unchanged = [&] { return commitCount(root) == before; };
        if (before % 2 == 0) {  // else a step was writing all the while: no walk
            try {
                if constexpr (std::is_void_v<decltype(walk())>) {
                    walk();
                    if (unchanged()) return;
                } else {
                    auto result = walk();
                    if (unchanged()) return result;
                }
            } catch (const RuntimeError&) {
                if (unchanged() || attempt >= kConsistentReadAttempts) throw;
            }
        }
        if (attempt >= kConsistentReadAttempts) throw RuntimeError(ErrorKind::Refused, "", kDataKeptChangingText);
        pauseBeforeReadingAgain(attempt);
    }
}

} // namespace core
