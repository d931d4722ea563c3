// The write step across a kill, a power cut and a second program: the
// journal reaches the disk before the first data write, the writes reach
// it before the journal is voided, a journal the disk never took whole is
// removed with one notice, and the folder is found before or after a step,
// never between. The lock is never skipped, and what killed steps leave
// behind goes.
#include "core/write_step.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "core/tests/lock_holder.h"
#include "core/tests/step_fixture.h"
#include "core/tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using stepfixture::everyKindStep;
using stepfixture::Folder;
using stepfixture::kEveryKindWrites;
using stepfixture::killAfterWrite;
using stepfixture::killAt;
using stepfixture::killedIn;
using stepfixture::setTo;
using testsupport::bytesOf;
using testsupport::errorOf;
using testsupport::put;
using testsupport::snapshot;
using Snapshot = std::map<std::string, std::string>;

// What the every-kind step leaves, made on a folder of its own.
Snapshot afterEveryKind() {
    Folder f;
    everyKindStep(f.root);
    return snapshot(f.root);
}

bool isJournal(const std::string& rel) { return rel.starts_with(core::kJournalFileName); }

// Syncing off for the recoveries of a simulated disk (they are not what is
// tested there), back on at the end.
struct NoSyncing {
    NoSyncing() { core::setSyncing(false); }
    ~NoSyncing() { core::setSyncing(true); }
};

// Every test here syncs as a program does, whatever CORVEX8_SYNC says.
class PowerCut : public ::testing::Test {
protected:
    void SetUp() override { core::setSyncing(true); }
};
using CommitCount = PowerCut;
using TheLock = PowerCut;
using Leftovers = PowerCut;

TEST_F(PowerCut, TheJournalIsOnTheDiskBeforeTheFirstDataWriteAndEveryWriteBeforeItIsVoided) {
    Folder f;
    std::vector<std::string> events;
    auto rel = [&](const fs::path& p) {
        const std::string r = fs::path(p).lexically_relative(f.root).generic_string();
        return r.empty() ? std::string(".") : r;
    };
    core::setBeforeWriteHook([&](const fs::path& p) { events.push_back("write " + rel(p)); });
    core::setSyncHook([&](const fs::path& p) { events.push_back("sync " + rel(p)); });
    core::setStepPointHook([&](core::StepPoint p) { events.push_back("point " + std::to_string(static_cast<int>(p))); });
    everyKindStep(f.root);
    core::setBeforeWriteHook(nullptr);
    core::setSyncHook(nullptr);
    core::setStepPointHook(nullptr);

    auto at = [&](const std::string& e) {
        return static_cast<std::ptrdiff_t>(std::find(events.begin(), events.end(), e) - events.begin());
    };
    auto lastAt = [&](const std::string& e) {
        const auto it = std::find(events.rbegin(), events.rend(), e);
        return it == events.rend() ? std::ptrdiff_t(-1) : static_cast<std::ptrdiff_t>(events.rend() - it - 1);
    };
    const auto n = static_cast<std::ptrdiff_t>(events.size());
    const std::ptrdiff_t firstWrite =
        std::find_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("write "); }) -
        events.begin();
    const std::ptrdiff_t onDisk = at("point 0"), writesSynced = at("point 1"), voided = at("point 2"),
                         finished = at("point 3");
    // The second names, then the journal's bytes, then its name, all before
    // the first data write.
    EXPECT_LT(at("sync Corvex8.jnl.d"), at("sync Corvex8.jnl.steptmp"));
    EXPECT_LT(at("sync Corvex8.jnl.steptmp"), at("sync ."));
    EXPECT_LT(at("sync ."), onDisk);
    EXPECT_LT(onDisk, firstWrite);
    // Every file written, and the folder it lies in, synced after its last
    // write and before the journal is voided.
    for (const char* file : {"custhist/7.txt", "Log.dat", "Rec.dat", "Whole.dat", "New.dat", "Empty.dat", "Made.dat",
                             "actsrec/1.mon"}) {
        SCOPED_TRACE(file);
        const std::string folder = fs::path(file).has_parent_path() ? fs::path(file).parent_path().string() : ".";
        EXPECT_GT(lastAt("sync " + std::string(file)), lastAt("write " + std::string(file)));
        EXPECT_GT(lastAt("sync " + folder), lastAt("write " + std::string(file)));
        EXPECT_LT(lastAt("sync " + std::string(file)), writesSynced);
    }
    EXPECT_GT(lastAt("sync ."), lastAt("write Gone.dat"));  // the removal's folder
    // Voided (the mark synced) after every write, then removed.
    EXPECT_LT(writesSynced, lastAt("sync Corvex8.jnl"));
    EXPECT_LT(lastAt("sync Corvex8.jnl"), voided);
    EXPECT_LT(voided, finished);
    EXPECT_EQ(finished, n - 1);
}

TEST_F(PowerCut, AJournalCutShortAtAnyLengthChangedNothingAndIsRemovedWithOneNotice) {
    Folder f;
    const Snapshot before = snapshot(f.root);
    ASSERT_TRUE(killedIn(killAt(core::StepPoint::JournalOnDisk), [&] { everyKindStep(f.root); }));
    const Snapshot onDisk = snapshot(f.root);  // the journal and its second names, no data write
    const std::string journal = bytesOf(f.root / core::kJournalFileName);
    ASSERT_GT(journal.size(), 60u);
    NoSyncing quick;
    for (std::size_t length = 0; length <= journal.size(); ++length) {
        SCOPED_TRACE("journal cut at " + std::to_string(length) + " of " + std::to_string(journal.size()));
        setTo(f.root, onDisk);
        put(f.root / core::kJournalFileName, journal.substr(0, length));
        const bool whole = length == journal.size();
        EXPECT_EQ(core::recoverUnfinishedStep(f.root),
                  whole ? core::unfinishedStepText("Test step") : std::string(core::kIncompleteJournalText));
        EXPECT_EQ(snapshot(f.root), before);
        EXPECT_EQ(core::recoverUnfinishedStep(f.root), std::nullopt);  // said once
    }
}

TEST_F(PowerCut, DataWritesTheDiskDidNotTakeInAnyMixAreAllPutBack) {
    // A power cut after write k: the disk kept the journal (synced) and any
    // mix of the data writes (none synced yet). Each mix comes back whole.
    for (int k = 1; k <= kEveryKindWrites; ++k) {
        SCOPED_TRACE("cut after write " + std::to_string(k));
        Folder f;
        const Snapshot before = snapshot(f.root);
        ASSERT_TRUE(killedIn(killAfterWrite(k), [&] { everyKindStep(f.root); }));
        const Snapshot cut = snapshot(f.root);
        std::vector<std::string> changed;
        std::set<std::string> names;
        for (const auto& [rel, bytes] : before) names.insert(rel);
        for (const auto& [rel, bytes] : cut) names.insert(rel);
        for (const std::string& rel : names) {
            if (isJournal(rel)) continue;
            const auto b = before.find(rel), c = cut.find(rel);
            if (b == before.end() || c == cut.end() || b->second != c->second) changed.push_back(rel);
        }
        ASSERT_FALSE(changed.empty());
        // Every write kept, none kept, and each file's writes lost alone.
        std::vector<std::vector<std::string>> lost = {{}, changed};
        for (const std::string& rel : changed) lost.push_back({rel});
        NoSyncing quick;
        for (const auto& gone : lost) {
            Snapshot disk = cut;
            for (const std::string& rel : gone) {
                // A file lost with its folder when the folder is new.
                for (auto it = disk.begin(); it != disk.end();)
                    it = (it->first == rel || it->first.starts_with(rel + "/")) && !before.count(it->first)
                             ? disk.erase(it)
                             : std::next(it);
                if (before.count(rel)) disk[rel] = before.at(rel);
            }
            setTo(f.root, disk);
            EXPECT_EQ(core::recoverUnfinishedStep(f.root), core::unfinishedStepText("Test step"));
            EXPECT_EQ(snapshot(f.root), before) << gone.size() << " file(s) lost";
        }
    }
}

TEST_F(PowerCut, AStepIsPutBackUntilItsJournalIsVoidedAndNeverAfter) {
    const Snapshot after = afterEveryKind();
    struct Case {
        core::StepPoint at;
        bool putBack;
    };
    for (const Case& c : {Case{core::StepPoint::JournalOnDisk, true}, Case{core::StepPoint::WritesSynced, true},
                          Case{core::StepPoint::JournalVoided, false}, Case{core::StepPoint::Finished, false}}) {
        SCOPED_TRACE("killed at point " + std::to_string(static_cast<int>(c.at)));
        Folder f;
        const Snapshot before = snapshot(f.root);
        ASSERT_TRUE(killedIn(killAt(c.at), [&] { everyKindStep(f.root); }));
        std::vector<std::string> notices;
        auto old = core::setRecoveryNotice([&](const std::string& t) { notices.push_back(t); });
        { core::WriteStep next(f.root, "Next"); }
        core::setRecoveryNotice(old);
        EXPECT_EQ(snapshot(f.root), c.putBack ? before : after);
        EXPECT_EQ(notices, c.putBack ? std::vector<std::string>{core::unfinishedStepText("Test step")}
                                     : std::vector<std::string>{});
    }
}

TEST_F(PowerCut, AFinishedStepWhoseVoidedJournalCannotBeRemovedIsDoneAndNeverPutBack) {
    Folder f;
    core::setJournalRemovalHook([] { throw core::RuntimeError(core::ErrorKind::FileIo, "Corvex8.jnl", "I/O error"); });
    everyKindStep(f.root);  // no error: the step is done
    core::setJournalRemovalHook(nullptr);
    EXPECT_TRUE(fs::exists(f.root / core::kJournalFileName));
    Snapshot done = snapshot(f.root);
    for (auto it = done.begin(); it != done.end();) it = isJournal(it->first) ? done.erase(it) : std::next(it);
    EXPECT_EQ(done, afterEveryKind());
    // The next start removes it and puts nothing back, without a word.
    EXPECT_EQ(core::recoverAtStart(f.root), std::nullopt);
    EXPECT_EQ(snapshot(f.root), done);
}

TEST_F(PowerCut, AStepOfHundredsOfFilesSyncsAFewTimesNotOncePerFile) {
    // A purge or a monthly processing: every customer's file rewritten or
    // appended to in one step, then the same step put back after a kill.
    constexpr int kFiles = 300;
    auto fileOf = [](const fs::path& root, int n) { return root / "actsrec" / (std::to_string(n) + ".mon"); };
    auto folder = [&](const Folder& f) {
        for (int n = 1; n <= kFiles; ++n) put(fileOf(f.root, n), "old " + std::to_string(n));
    };
    auto manyFiles = [&](const fs::path& root) {
        core::WriteStep s(root, "Purge");
        for (int n = 1; n <= kFiles; ++n) {
            const fs::path p = fileOf(root, n);
            if (n % 2) s.rewrite(p, "new " + std::to_string(n));
            else s.append(p, " more");
        }
        s.commit();
    };
    Folder f;
    folder(f);
    const Snapshot before = snapshot(f.root);
    int syncs = 0;
    core::setSyncHook([&](const fs::path&) { ++syncs; });
    manyFiles(f.root);
    core::setSyncHook(nullptr);
    EXPECT_LE(syncs, 6) << "the journal, its folders, the files' file system once, the void";
    EXPECT_EQ(bytesOf(f.root / "actsrec" / "1.mon"), "new 1");
    EXPECT_EQ(bytesOf(f.root / "actsrec" / "2.mon"), "old 2 more");

    // Killed once every write is made: the recovery puts all back, syncing
    // as few times.
    Folder g;
    folder(g);
    ASSERT_TRUE(killedIn(killAt(core::StepPoint::WritesSynced), [&] { manyFiles(g.root); }));
    syncs = 0;
    core::setSyncHook([&](const fs::path&) { ++syncs; });
    EXPECT_EQ(core::recoverUnfinishedStep(g.root), core::unfinishedStepText("Purge"));
    core::setSyncHook(nullptr);
    EXPECT_LE(syncs, 4);
    EXPECT_EQ(snapshot(g.root), before);
}

// --- The commit count ---------------------------------------------------------------

TEST_F(CommitCount, IsOddWhileAStepWritesAndMovesOnWithEachStepThatWrites) {
    Folder f;
    EXPECT_EQ(core::commitCount(f.root), 0u);
    std::set<std::uint64_t> seen;
    core::setAfterWriteHook([&](const fs::path&) { seen.insert(core::commitCount(f.root)); });
    everyKindStep(f.root);
    core::setAfterWriteHook(nullptr);
    EXPECT_EQ(seen, std::set<std::uint64_t>{1});
    EXPECT_EQ(core::commitCount(f.root), 2u);
    {
        core::WriteStep single(f.root, "One rewrite");
        single.rewrite(f.root / "Whole.dat", "again");
        single.commit();
    }
    EXPECT_EQ(core::commitCount(f.root), 4u);
    // A step refused at its checks, or one that plans nothing, leaves it.
    fs::create_directories(f.root / "Folder.dat");
    errorOf([&] {
        core::WriteStep s(f.root, "Refused");
        s.rewrite(f.root / "Folder.dat", "x");
        s.commit();
    });
    { core::WriteStep nothing(f.root, "Nothing"); }
    EXPECT_EQ(core::commitCount(f.root), 4u);
    // A step killed while writing leaves it odd until the next step.
    ASSERT_TRUE(killedIn(killAfterWrite(3), [&] { everyKindStep(f.root); }));
    EXPECT_EQ(core::commitCount(f.root), 5u);
    { core::WriteStep next(f.root, "Next"); }
    EXPECT_EQ(core::commitCount(f.root), 6u);
}

// --- The lock ---------------------------------------------------------------------------

TEST_F(TheLock, ALockFileThatCannotBeOpenedForWritingRefusesEveryStep) {
    Folder f;
    put(f.root / core::kLockFileName, "");
    const Snapshot before = snapshot(f.root);
    testsupport::Unwritable ro(testsupport::Refusal::ByHook, {f.root / core::kLockFileName});
    EXPECT_EQ(errorOf([&] { everyKindStep(f.root); }).message(), "Corvex8.lck: cannot be locked");
    // Four programs posting at once: every step refused, none made unlocked.
    std::vector<pid_t> children;
    for (int c = 0; c < 4; ++c) {
        const pid_t child = ::fork();
        if (child == 0) {
            int made = 0;
            for (int i = 0; i < 5; ++i) {
                try {
                    core::WriteStep s(f.root, "Entry");
                    s.append(f.root / "Log.dat", "entry\r\n");
                    s.commit();
                    ++made;
                } catch (const core::RuntimeError&) {
                }
            }
            ::_exit(made);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(snapshot(f.root), before);
}

TEST_F(TheLock, InADataFolderWhereNothingCanBeMadeAStepNamesItsFileAndNeverWritesUnlocked) {
    Folder f;
    const Snapshot before = snapshot(f.root);
    testsupport::Unwritable ro(testsupport::Refusal::ByHook, {f.root});
    EXPECT_EQ(errorOf([&] {
                  core::WriteStep s(f.root, "Test");
                  s.rewrite(f.root / "New.dat", "x");
                  s.commit();
              }).message(),
              core::fs::path(f.root).filename().string() + ": folder cannot be written");
    // Its subfolder may be written, but not without the lock.
    EXPECT_EQ(errorOf([&] {
                  core::WriteStep s(f.root, "Test");
                  s.append(f.root / "actsrec" / "1.mon", "x");
                  s.commit();
              }).message(),
              "Corvex8.lck: cannot be locked");
    EXPECT_EQ(snapshot(f.root), before);
    EXPECT_FALSE(fs::exists(f.root / core::kLockFileName));
}

TEST_F(TheLock, AStartBesideAnotherProgramsRunningStepPutsNothingBack) {
    // A step midway (its journal complete, its writes made) while its
    // program still holds the lock: another program's start leaves it be.
    Folder f;
    const Snapshot before = snapshot(f.root);
    ASSERT_TRUE(killedIn(killAt(core::StepPoint::WritesSynced), [&] { everyKindStep(f.root); }));
    const Snapshot midway = snapshot(f.root);
    {
        testsupport::AnotherProgramHoldsTheLock running(f.root);
        EXPECT_EQ(core::recoverAtStart(f.root), std::nullopt);
        EXPECT_EQ(snapshot(f.root), midway);
    }
    // Its program gone, the next start puts it back.
    EXPECT_EQ(core::recoverAtStart(f.root), core::unfinishedStepText("Test step"));
    EXPECT_EQ(snapshot(f.root), before);
}

TEST_F(TheLock, FourProgramsWritingAtOnceLoseNoStep) {
    // Each step reads a count, writes it one higher and logs a line: a step
    // made without the lock, or over another's, loses a count.
    Folder f;
    put(f.root / "Count.dat", "0");
    constexpr int kPrograms = 4, kSteps = 25;
    std::vector<pid_t> children;
    for (int c = 0; c < kPrograms; ++c) {
        const pid_t child = ::fork();
        if (child == 0) {
            core::setLockWaitMilliseconds(20000);
            int made = 0;
            for (int i = 0; i < kSteps; ++i) {
                try {
                    core::WriteStep s(f.root, "Count");
                    const int n = std::stoi(*s.planned(f.root / "Count.dat"));
                    s.rewrite(f.root / "Count.dat", std::to_string(n + 1));
                    s.append(f.root / "Log.dat", "step\r\n");
                    s.commit();
                    ++made;
                } catch (const core::RuntimeError&) {
                }
            }
            ::_exit(made);
        }
        children.push_back(child);
    }
    int made = 0;
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        made += WEXITSTATUS(status);
    }
    EXPECT_EQ(made, kPrograms * kSteps);
    EXPECT_EQ(bytesOf(f.root / "Count.dat"), std::to_string(made));
    const std::string log = bytesOf(f.root / "Log.dat");
    EXPECT_EQ(static_cast<int>(std::count(log.begin(), log.end(), '\n')), 2 + made);
}

// --- What killed and refused steps leave behind ------------------------------------------

TEST_F(Leftovers, ARewriteKilledBeforeItsRenameLeavesATemporaryFileTheNextStepRemoves) {
    Folder f;
    const Snapshot before = snapshot(f.root);
    ASSERT_TRUE(killedIn(
        [] {
            core::setSyncHook([](const fs::path& p) {
                if (p.filename() == "Whole.dat.steptmp") ::raise(SIGKILL);
            });
        },
        [&] {
            core::WriteStep s(f.root, "One rewrite");
            s.rewrite(f.root / "Whole.dat", "new whole");
            s.commit();
        }));
    EXPECT_TRUE(fs::exists(f.root / "Whole.dat.steptmp"));
    { core::WriteStep next(f.root, "Next"); }
    EXPECT_EQ(snapshot(f.root), before);
}

TEST_F(Leftovers, AStartRemovesWhatStepsOfAnEarlierVersionLeftBehind) {
    Folder f;
    const Snapshot before = snapshot(f.root);
    put(f.root / "actsrec" / "1.mon.steptmp", "half");
    put(f.root / "Corvex8.jnl.steptmp", "CORVEX8 JOURNAL 1\n");
    put(f.root / "Corvex8.jnl.d" / "0", "old");
    EXPECT_EQ(core::recoverAtStart(f.root), std::nullopt);
    EXPECT_EQ(snapshot(f.root), before);
}

TEST_F(Leftovers, AStepWhoseJournalCannotBeWrittenIsRefusedAndLeavesNothing) {
    Folder f;
    put(f.root / "Corvex8.jnl.steptmp" / "in the way", "");  // the journal cannot be written
    const Snapshot before = snapshot(f.root);
    EXPECT_EQ(errorOf([&] { everyKindStep(f.root); }).message(), "Corvex8.jnl: cannot be written");
    EXPECT_EQ(snapshot(f.root), before);
    EXPECT_EQ(core::commitCount(f.root) % 2, 0u);
}

TEST_F(Leftovers, ARelativeDataRootKeepsSecondNamesOfTheOldFilesAndLeavesNoneBehind) {
    // In a child: the relative root is taken from the folder it runs in.
    auto inParent = [](const Folder& f, const std::function<void(const fs::path&)>& step) {
        return [&f, step] {
            if (::chdir(f.root.parent_path().c_str()) != 0) ::_exit(3);
            step(f.root.filename());
        };
    };
    {
        Folder f;
        ASSERT_FALSE(killedIn([] {}, inParent(f, [](const fs::path& rel) { everyKindStep(rel); })));
        EXPECT_EQ(snapshot(f.root), afterEveryKind());
    }
    {
        Folder f;
        ASSERT_TRUE(killedIn(killAt(core::StepPoint::JournalOnDisk),
                             inParent(f, [](const fs::path& rel) { everyKindStep(rel); })));
        // The removed "Gone.dat" is kept under a second name, not copied.
        EXPECT_EQ(bytesOf(f.root / core::kJournalFileName).find("to be removed"), std::string::npos);
        EXPECT_TRUE(fs::exists(f.root / "Corvex8.jnl.d"));
    }
}

} // namespace
