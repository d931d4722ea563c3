// A reading screen's walk of several files sees a state of the data folder
// that existed while another program's steps write it; it reads again when
// a step wrote meanwhile, and after a few times says the data kept
// changing.
#include "core/consistent_read.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "core/tests/step_fixture.h"
#include "core/tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using stepfixture::Folder;
using testsupport::bytesOf;
using testsupport::errorOf;
using testsupport::put;

// One step of a program: `amount` moves from one file to the other.
void move(const fs::path& root, int amount) {
    core::WriteStep s(root, "Move");
    const int a = std::stoi(*s.planned(root / "A.dat")), b = std::stoi(*s.planned(root / "B.dat"));
    s.rewrite(root / "A.dat", std::to_string(a - amount));
    s.rewrite(root / "B.dat", std::to_string(b + amount));
    s.commit();
}

TEST(ConsistentRead, AWalkOfTwoFilesSeesTheirSumWhileAnotherProgramMovesMoneyBetweenThem) {
    Folder f;
    put(f.root / "A.dat", "5000");
    put(f.root / "B.dat", "5000");
    const pid_t writer = ::fork();
    if (writer == 0) {
        core::setSyncing(false);  // many quick steps
        for (int i = 0; i < 100; ++i) {
            move(f.root, 1 + i % 7);
            ::usleep(5000);  // a step every few milliseconds, as programs in use post
        }
        ::_exit(0);
    }
    // A file caught in the middle of a step reads as damaged, as a record
    // reader names it: the walk runs again.
    auto number = [](const fs::path& p) {
        const std::string text = bytesOf(p);
        if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos)
            throw core::RuntimeError(core::ErrorKind::BadRecord, p.filename().string(), "is being written");
        return std::stoi(text);
    };
    int walks = 0, reads = 0;
    for (bool writing = true; writing; writing = ::waitpid(writer, nullptr, WNOHANG) == 0) {
        try {
            const int sum = core::readConsistently(f.root, [&] {
                ++walks;
                const int a = number(f.root / "A.dat");
                ::usleep(200);  // the walk takes its time between the two files
                return a + number(f.root / "B.dat");
            });
            ++reads;
            ASSERT_EQ(sum, 10000) << "read " << reads;
        } catch (const core::RuntimeError& e) {
            // On a loaded machine a walk may meet a step every time: it
            // says so, and never gives a sum that did not exist.
            ASSERT_EQ(e.message(), core::kDataKeptChangingText);
        }
    }
    EXPECT_EQ(core::readConsistently(f.root, [&] { return number(f.root / "A.dat") + number(f.root / "B.dat"); }),
              10000);
    EXPECT_GT(walks, reads);  // some walks met a step and ran again
}

TEST(ConsistentRead, AWalkThatAlwaysMeetsAStepGivesUpAfterAFewAndSaysSo) {
    Folder f;
    put(f.root / "A.dat", "0");
    put(f.root / "B.dat", "0");
    int walks = 0;
    const core::RuntimeError e = errorOf([&] {
        core::readConsistently(f.root, [&] {
            ++walks;
            move(f.root, 1);  // a step of "another program" during every walk
            return 0;
        });
    });
    EXPECT_EQ(e.message(), core::kDataKeptChangingText);
    EXPECT_EQ(walks, core::kConsistentReadAttempts);
}

TEST(ConsistentRead, AnErrorStandsUnlessAStepWroteMeanwhile) {
    Folder f;
    put(f.root / "A.dat", "0");
    put(f.root / "B.dat", "0");
    int walks = 0;
    // Nothing written: the walk's own error at once.
    EXPECT_EQ(errorOf([&] {
                  core::readConsistently(f.root, [&]() -> int {
                      ++walks;
                      throw core::RuntimeError(core::ErrorKind::FileIo, "A.dat", "cannot be read");
                  });
              }).message(),
              "A.dat: cannot be read");
    EXPECT_EQ(walks, 1);
    // A file caught in the middle of a step: read again, whole.
    walks = 0;
    const int read = core::readConsistently(f.root, [&] {
        if (++walks == 1) {
            move(f.root, 5);
            throw core::RuntimeError(core::ErrorKind::BadRecord, "A.dat", "is cut short");
        }
        return std::stoi(bytesOf(f.root / "A.dat"));
    });
    EXPECT_EQ(read, -5);
    EXPECT_EQ(walks, 2);
}

TEST(ConsistentRead, AStepKilledMidwayIsPutBackBeforeTheWalk) {
    Folder f;
    ASSERT_TRUE(stepfixture::killedIn(stepfixture::killAfterWrite(7), [&] { stepfixture::everyKindStep(f.root); }));
    EXPECT_EQ(core::commitCount(f.root) % 2, 1u);
    const std::string whole = core::readConsistently(f.root, [&] { return bytesOf(f.root / "Whole.dat"); });
    EXPECT_EQ(whole, "old whole");
    EXPECT_FALSE(fs::exists(f.root / core::kJournalFileName));
}

} // namespace
