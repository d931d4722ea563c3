/*
 * Runs write steps over small data folders and compares what is on disk with what it must be, byte
 * for byte. A step collects writes, can be asked through planned() what a file will hold, and
 * touches the files at commit. The tests mostly take a snapshot, break the commit, and expect the
 * same snapshot back. They break it by throwing from the before-write hook, by putting something
 * unwritable in the way, or by killing a child process and then running the recovery. The hooks
 * are set outside any step and hold references to locals, so each test clears them before those
 * locals go.
 */
#include "core/write_step.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/tests/step_fixture.h"
#include "core/tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using testsupport::bytesOf;
using testsupport::errorOf;
using testsupport::put;
using testsupport::snapshot;
using stepfixture::everyKind;
using stepfixture::Folder;
using stepfixture::kEveryKindWrites;

// Fails the k-th write of the next steps.
struct FailWrite {
    // The count lives inside the hook, so it runs on across steps for as long as this object
    // stands. The hook is called before a write is made: with k = 3 two writes are done and the
    // third throws. Only the call at which n equals k throws; calls after it pass.
    explicit FailWrite(int k) {
        core::setBeforeWriteHook([k, n = 0](const fs::path& p) mutable {
            if (++n == k) throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "cannot be written");
        });
    }
    // Clearing here also covers a test that returns early from a failed ASSERT, which would
    // otherwise hand its failing write to the next test.
    ~FailWrite() { core::setBeforeWriteHook(nullptr); }
};

TEST(WriteStep, MakesEveryWriteInOrderAndLeavesNoJournal) {
    Folder f;
    {
        core::WriteStep s(f.root, "Test");
        everyKind(s);
        s.commit();
    }
    EXPECT_EQ(bytesOf(f.root / "custhist" / "7.txt"), "new file in a new folder");
    EXPECT_EQ(bytesOf(f.root / "Log.dat"), "one\r\ntwo\r\nthree\r\n");
    // Records here are 4 bytes long. The folder starts with AAAABBBBCCCC, so record 2 (bytes 4 to
    // 7) was replaced and records 4 and 5 were added behind the old end.
    EXPECT_EQ(bytesOf(f.root / "Rec.dat"), "AAAAbbbbCCCCDDDDEEEE");
    EXPECT_EQ(bytesOf(f.root / "Whole.dat"), "new whole");
    EXPECT_EQ(bytesOf(f.root / "New.dat"), "a new file");
    EXPECT_EQ(bytesOf(f.root / "Empty.dat"), "");
    EXPECT_TRUE(fs::exists(f.root / "Made.dat"));
    EXPECT_FALSE(fs::exists(f.root / "Gone.dat"));
    EXPECT_EQ(bytesOf(f.root / "actsrec" / "1.mon"), "item\r\nitem 2\r\n");
    // A journal left behind marks a step as unfinished, and the next start would undo the writes
    // just made.
    EXPECT_FALSE(fs::exists(f.root / core::kJournalFileName));
}

TEST(WriteStep, AFailingWritePutsBackEveryFileWhateverWriteFails) {
    // Each k gets a new folder and a new count, so every write of the step is once the one that
    // fails, with k - 1 writes before it to put back.
    for (int k = 1; k <= kEveryKindWrites; ++k) {
        SCOPED_TRACE("write " + std::to_string(k));
        Folder f;
        put(f.root / "Rec.dat", "AAAABBBBCCCCxx");  // record 4 cut short, which the step writes whole
        const auto before = snapshot(f.root);
        FailWrite fail(k);
        std::string failed;
        core::RuntimeError e = errorOf([&] {
            core::WriteStep s(f.root, "Test");
            everyKind(s);
            s.commit();
        });
        // Only the kind is compared, because the message carries the name of the file being
        // written, which changes with k.
        EXPECT_EQ(e.kind(), core::ErrorKind::FileIo);
        EXPECT_EQ(snapshot(f.root), before);
    }
}

TEST(WriteStep, PlannedGivesWhatTheFileWillHold) {
    Folder f;
    core::WriteStep s(f.root, "Test");
    EXPECT_EQ(s.planned(f.root / "Rec.dat"), "AAAABBBBCCCC");
    s.putRecord(f.root / "Rec.dat", 4, 1, "aaaa");
    // Record numbers start at 1. Record 4 comes directly after the three in the file, so it may be
    // added, and its two missing bytes are filled with spaces.
    s.putRecord(f.root / "Rec.dat", 4, 4, "dd");
    EXPECT_EQ(s.planned(f.root / "Rec.dat"), "aaaaBBBBCCCCdd  ");
    EXPECT_EQ(s.plannedRecordCount(f.root / "Rec.dat", 4), 4);
    s.remove(f.root / "Log.dat");
    EXPECT_EQ(s.planned(f.root / "Log.dat"), std::nullopt);
    // An append planned after a remove starts from no file, so the old lines of Log.dat do not
    // come back in front of the x.
    s.append(f.root / "Log.dat", "x");
    EXPECT_EQ(s.planned(f.root / "Log.dat"), "x");
    EXPECT_EQ(s.planned(f.root / "Missing.dat"), std::nullopt);
    // The planned file holds four records, so 5 is the next that can be added; 6 would leave a gap
    // and is refused when it is planned, not at the commit.
    EXPECT_EQ(errorOf([&] { s.putRecord(f.root / "Rec.dat", 4, 6, "x"); }).kind(), core::ErrorKind::BadRecord);
    // Nothing is written before the commit.
    EXPECT_EQ(bytesOf(f.root / "Rec.dat"), "AAAABBBBCCCC");
}

// A walk over many files: each read through the step, one shrunk, one
// grown, one left as it is, a later one, and a long one changed from its
// middle (its old bytes journalled from there on, not copied).
struct Walk {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // paths below are built from f.root.
    Folder f;
    fs::path shrinks = f.root / "actsrec" / "1.mon", grows = f.root / "actsrec" / "2.mon",
             same = f.root / "actsrec" / "3.mon", later = f.root / "actsrec" / "4.mon",
             longOne = f.root / "actsrec" / "5.mon";
    std::string longBytes = std::string(30000, 'a') + std::string(30000, 'b');
    Walk() {
        put(shrinks, "paid 1\r\nopen 1\r\npaid 2\r\n");
        put(grows, "open 2\r\n");
        put(same, "open 3\r\n");
        put(later, "paid 4\r\n");
        put(longOne, longBytes);
    }
    // Reads all five files through the step but rewrites four, so the one only read can be shown
    // to stay out of both the writes and the journal. It returns void because ASSERT_TRUE needs
    // that.
    void plan(core::WriteStep& s) const {
        for (const fs::path& p : {shrinks, grows, same, later, longOne}) ASSERT_TRUE(s.planned(p));
        s.rewrite(shrinks, "paid 1\r\n");
        s.rewrite(grows, "open 2\r\nopen 2 again\r\n");
        s.rewrite(later, "");
        // The old file has 60000 bytes and the new one 40000: the first 30000 stay, the next 10000
        // change from b to c, and the last 20000 are cut off. Putting it back therefore needs just
        // the 30000 b bytes.
        s.rewrite(longOne, std::string(30000, 'a') + std::string(10000, 'c'));
    }
    void run() const {
        core::WriteStep s(f.root, "Purge");
        plan(s);
        s.commit();
    }
};

// The first half fails at the third file written, when the shrunk and the grown file are already
// changed on disk. The second half lets the walk finish and looks at which files were written,
// what the journal held and whether the files were replaced.
TEST(WriteStep, AWalkRewritesItsChangedFilesInPlaceAndAFailureAtALaterFilePutsThemBack) {
    {
        Walk w;
        const auto before = snapshot(w.f.root);
        core::setBeforeWriteHook([&](const fs::path& p) {
            if (p == w.later) throw core::RuntimeError(core::ErrorKind::FileIo, "4.mon", "cannot be written");
        });
        EXPECT_EQ(errorOf([&] { w.run(); }).message(), "4.mon: cannot be written");
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(snapshot(w.f.root), before);
    }
    Walk w;
    std::vector<fs::path> written;
    std::string journal;
    core::setBeforeWriteHook([&](const fs::path& p) { written.push_back(p); });
    // The journal is gone once the commit ends, so its bytes are copied at the point where it is
    // on disk.
    core::setStepPointHook([&](core::StepPoint p) {
        if (p == core::StepPoint::JournalOnDisk) journal = bytesOf(w.f.root / core::kJournalFileName);
    });
    // The inode number is compared before and after the commit. Writing a new file and renaming it
    // over the old one would give the name another inode.
    struct stat old {};
    ASSERT_EQ(::stat(w.shrinks.c_str(), &old), 0);
    w.run();
    core::setBeforeWriteHook(nullptr);
    core::setStepPointHook(nullptr);
    // The file only read is neither written nor journalled; the others are
    // written where they stand, with no second name kept.
    EXPECT_EQ(written, (std::vector<fs::path>{w.shrinks, w.grows, w.later, w.longOne}));
    EXPECT_EQ(journal.find("3.mon"), std::string::npos);
    EXPECT_EQ(journal.find("paid 1"), std::string::npos) << "the bytes a rewrite leaves as they are";
    EXPECT_FALSE(fs::exists(w.f.root / "Corvex8.jnl.d"));
    struct stat now {};
    ASSERT_EQ(::stat(w.shrinks.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino);
    EXPECT_EQ(bytesOf(w.shrinks), "paid 1\r\n");
    EXPECT_EQ(bytesOf(w.grows), "open 2\r\nopen 2 again\r\n");
    EXPECT_EQ(bytesOf(w.same), "open 3\r\n");
    EXPECT_EQ(bytesOf(w.later), "");
    EXPECT_NE(journal.find(std::string(30000, 'b') + "\n"), std::string::npos)
        << "the long file's old bytes that the rewrite changes or cuts off";
    EXPECT_EQ(journal.find(std::string(30000, 'a')), std::string::npos);
    EXPECT_EQ(bytesOf(w.longOne), std::string(30000, 'a') + std::string(10000, 'c'));
}

// A walk over more files than are written one by one: read ahead, checked
// and written many at once.
TEST(WriteStep, AWalkOverManyFilesReadsAheadAndWritesThemAll) {
    constexpr int kFiles = 700;
    Folder f;
    std::vector<fs::path> names;
    for (int n = 1; n <= kFiles; ++n) {
        names.push_back(f.root / "many" / (std::to_string(n) + ".mon"));
        put(names.back(), "open " + std::to_string(n) + "\r\npaid\r\n");
    }
    // The files are numbered from 1 and the vector from 0, so these are 250.mon, 400.mon and
    // 550.mon. The first becomes a folder, which cannot be read as a file.
    const fs::path unreadable = names[249], changed = names[399], refused = names[549];
    fs::remove(unreadable);
    fs::create_directory(unreadable);
    struct stat old {};
    ASSERT_EQ(::stat(names[0].c_str(), &old), 0);

    // Cuts each file to its first line, the way a purge would. With changeBehind set, 400.mon is
    // changed on disk after the read-ahead and before the walk asks for it, so planned() has to
    // give the new bytes and not those read earlier.
    auto walk = [&](core::WriteStep& step, bool changeBehind) {
        const std::vector<fs::path>& paths = step.readAhead(names);
        ASSERT_EQ(paths, names);
        for (const fs::path& p : paths) {
            if (p == unreadable) {
                // Named where the walk asks for it, and again when asked again.
                EXPECT_EQ(errorOf([&] { step.planned(p); }).message(), "many/250.mon: cannot be read");
                EXPECT_EQ(errorOf([&] { step.planned(p); }).message(), "many/250.mon: cannot be read");
                continue;
            }
            if (p == changed && changeBehind) {
                // Written by another step of the program after it was read ahead.
                core::WriteStep inner(f.root, "Inner");
                inner.rewrite(p, "open 400 changed\r\npaid\r\n");
                inner.commit();
            }
            const std::optional<core::Bytes> now = step.planned(p);
            ASSERT_TRUE(now);
            // In "open 1\r\npaid\r\n" the line end is found at 6, and the 2 added keeps it,
            // leaving the 8 bytes "open 1\r\n".
            step.rewrite(p, now->substr(0, now->find("\r\n") + 2));
        }
    };
    {
        // Something that cannot be written stands at one of them by the
        // commit: refused before the first write.
        core::WriteStep step(f.root, "Purge");
        walk(step, false);
        fs::remove(refused);
        fs::create_directory(refused);
        const auto before = snapshot(f.root);
        EXPECT_EQ(errorOf([&] { step.commit(); }).message(), "many/550.mon: cannot be written");
        EXPECT_EQ(snapshot(f.root), before);
        // The second walk reads this file again, so the folder has to go and the old contents come
        // back first.
        fs::remove(refused);
        put(refused, "open 550\r\npaid\r\n");
    }
    core::WriteStep step(f.root, "Purge");
    walk(step, true);
    step.commit();
    for (int n = 1; n <= kFiles; ++n) {
        if (names[n - 1] == unreadable) continue;
        // File 400 keeps the line the inner step wrote. Bytes from the read-ahead would have given
        // "open 400" without "changed".
        EXPECT_EQ(bytesOf(names[n - 1]), n == 400 ? "open 400 changed\r\n" : "open " + std::to_string(n) + "\r\n");
    }
    struct stat now {};
    ASSERT_EQ(::stat(names[0].c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino) << "written in place";
    EXPECT_FALSE(fs::exists(f.root / core::kJournalFileName));
}

// A rewrite that changes the last part of each record, and cuts the last
// record short: the journal keeps the changed parts, and the file comes
// back byte for byte however the step ends.
TEST(WriteStep, ARewriteOfPartsOfEachRecordJournalsThoseAndIsPutBackByteForByte) {
    constexpr std::size_t kLength = 239, kRecords = 100;
    auto records = [&](char last) {
        // Each record is 143 bytes of its own letter, the same in old and new, followed by 96
        // bytes of the given character.
        std::string b;
        for (std::size_t n = 0; n < kRecords; ++n)
            b += std::string(143, static_cast<char>('A' + n % 26)) + std::string(kLength - 143, last);
        return b;
    };
    const std::string old = records('x');
    // Cutting 100 bytes takes the last record's whole 96-byte tail and 4 of its letters, so the
    // new file ends in the middle of a part that is otherwise unchanged.
    const std::string now = records('y').substr(0, old.size() - 100);
    auto plan = [&](core::WriteStep& s, const Folder& f) {
        s.rewrite(f.root / "History.dat", now);
        s.append(f.root / "Log.dat", "three\r\n");
    };
    // The plan makes two writes. Killed after the first, the log is still untouched; killed after
    // the second, both files are changed but the step has not ended, so both must still go back.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE("killed after write " + std::to_string(k));
        Folder f;
        put(f.root / "History.dat", old);
        const auto before = snapshot(f.root);
        ASSERT_TRUE(stepfixture::killedIn(stepfixture::killAfterWrite(k), [&] {
            core::WriteStep s(f.root, "Close");
            plan(s, f);
            s.commit();
        }));
        EXPECT_EQ(core::recoverUnfinishedStep(f.root), core::unfinishedStepText("Close"));
        EXPECT_EQ(snapshot(f.root), before);
    }
    Folder f;
    put(f.root / "History.dat", old);
    std::string journal;
    core::setStepPointHook([&](core::StepPoint p) {
        if (p == core::StepPoint::JournalOnDisk) journal = bytesOf(f.root / core::kJournalFileName);
    });
    core::WriteStep s(f.root, "Close");
    plan(s, f);
    s.commit();
    core::setStepPointHook(nullptr);
    EXPECT_EQ(bytesOf(f.root / "History.dat"), now);
    // The 99 changed tails of 96 bytes and the 100 bytes cut off make 9604 of the old 23900. The
    // limit is 14340, which leaves room for what the journal adds around them but not for the
    // unchanged letters.
    EXPECT_LT(journal.size(), old.size() * 6 / 10) << "the records' unchanged parts are not journalled";
    EXPECT_EQ(journal.find(std::string(143, 'A')), std::string::npos);
}

TEST(WriteStep, AWalkKilledAfterAnyWriteIsPutBackByteForByte) {
    // The walk writes four files, so k = 4 is the kill after the last write: until the step has
    // ended, even a full set of writes is undone.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("killed after write " + std::to_string(k));
        Walk w;
        const auto before = snapshot(w.f.root);
        ASSERT_TRUE(stepfixture::killedIn(stepfixture::killAfterWrite(k), [&] { w.run(); }));
        EXPECT_EQ(core::recoverUnfinishedStep(w.f.root), core::unfinishedStepText("Purge"));
        EXPECT_EQ(snapshot(w.f.root), before);
    }
}

TEST(WriteStep, AFileWrittenBehindTheStepsBackAfterItWasReadIsJournalledAsItStands) {
    // A step within the step's lifetime rewrites a file the step has read:
    // the step's own rewrite, and its put-back, go from what the file holds.
    Folder f;
    const fs::path p = f.root / "Whole.dat";
    core::WriteStep outer(f.root, "Outer");
    ASSERT_EQ(outer.planned(p), "old whole");
    {
        core::WriteStep inner(f.root, "Inner");
        // Neither the file's length nor, perhaps, its time tells the outer step that the bytes it
        // read are out of date.
        inner.rewrite(p, "old wholf");  // in place, the same length, at once
        inner.append(f.root / "Log.dat", "y");
        inner.commit();
    }
    outer.rewrite(p, "old whole, longer");
    outer.append(f.root / "Log.dat", "x");
    // Taken after the inner step, so the state to return to holds "old wholf" and the added y, not
    // what the outer step first read.
    const auto before = snapshot(f.root);
    // Set up after the inner commit, so the count starts with the outer step: Whole.dat is its
    // first write and succeeds, Log.dat is the second and fails.
    FailWrite fail(2);
    errorOf([&] { outer.commit(); });
    EXPECT_EQ(snapshot(f.root), before);
}

// What stands at a path that a step must write, and the file the refusal
// names. Nothing is written.
struct BadPlace {
    const char* what;
    // Puts the obstacle in the folder before the snapshot is taken; the member after it adds the
    // write that meets the obstacle.
    std::function<void(const fs::path&)> make;
    std::function<void(core::WriteStep&)> step;
    const char* message;
};

TEST(WriteStep, ARecordAddedAfterACutShortOneLeavesItsBytes) {
    Folder f;
    const fs::path rec = f.root / "Rec.dat";
    put(rec, "AAAABBBBCC");  // record 3 is cut short: 2 of its 4 bytes
    const auto before = snapshot(f.root);
    {
        // A failing step puts the cut record back as it was.
        FailWrite fail(1);
        errorOf([&] {
            core::WriteStep s(f.root, "Test");
            s.putRecord(rec, 4, 4, "DDDD");
            s.commit();
        });
        EXPECT_EQ(snapshot(f.root), before);
    }
    core::WriteStep s(f.root, "Test");
    // Ten bytes count as three records of 4, since a part of a record at the end counts as one.
    // The next record is therefore 4, at byte 12, and not 3.
    EXPECT_EQ(s.plannedRecordCount(rec, 4), 3);
    s.putRecord(rec, 4, 4, "DDDD");
    // The gap between byte 10 and byte 12 is filled with zero bytes, unlike a short record passed
    // to putRecord, which is filled with spaces.
    const std::string want = std::string("AAAABBBBCC") + std::string(2, '\0') + "DDDD";
    EXPECT_EQ(s.planned(rec), want);
    EXPECT_EQ(s.plannedRecordCount(rec, 4), 4);
    EXPECT_EQ(errorOf([&] { s.putRecord(rec, 4, 6, "FFFF"); }).message(), "Rec.dat: record 6 cannot be written");
    s.commit();
    EXPECT_EQ(bytesOf(rec), want);
}

TEST(WriteStep, ChecksEveryWriteBeforeTheFirst) {
    const std::vector<BadPlace> cases = {
        {"a folder where a file is appended", [](const fs::path& r) { fs::create_directories(r / "PAYDATA.DAT"); },
         [](core::WriteStep& s) { s.append(s.root() / "PAYDATA.DAT", "x"); }, "PAYDATA.DAT: cannot be written"},
        {"a folder where a file is rewritten", [](const fs::path& r) { fs::create_directories(r / "Gl.dat"); },
         [](core::WriteStep& s) { s.rewrite(s.root() / "Gl.dat", "x"); }, "Gl.dat: cannot be written"},
        {"a plain file where a folder must be", [](const fs::path& r) { put(r / "custhist", "file"); },
         [](core::WriteStep& s) { s.append(s.root() / "custhist" / "1.txt", "x"); }, "custhist: folder cannot be written"},
        {"a plain file where a folder is made", [](const fs::path& r) { put(r / "invoices", "file"); },
         [](core::WriteStep& s) {
             // Planning the folder does not help when a plain file already has its name. The
             // refusal names the folder, not the file that was to go inside it.
             s.makeFolder(s.root() / "invoices");
             s.append(s.root() / "invoices" / "1.inv", "x");
         },
         "invoices: folder cannot be written"},
        {"a missing folder the step does not make", [](const fs::path&) {},
         [](core::WriteStep& s) { s.append(s.root() / "invimgs" / "1.inv", "x"); }, "invimgs: folder cannot be written"},
        {"a record written in a folder", [](const fs::path& r) { fs::create_directories(r / "Item.dat"); },
         [](core::WriteStep& s) { s.putRecord(s.root() / "Item.dat", 4, 1, "x"); }, "Item.dat: cannot be written"},
    };
    for (const BadPlace& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        c.make(f.root);
        const auto before = snapshot(f.root);
        core::RuntimeError e = errorOf([&] {
            core::WriteStep s(f.root, "Test");
            // A write that would succeed, planned ahead of the bad one. If the checks were made
            // write by write, this line would reach the log before the refusal.
            s.append(f.root / "Log.dat", "first, and never written\r\n");
            c.step(s);
            s.commit();
        });
        EXPECT_EQ(e.message(), c.message);
        EXPECT_EQ(snapshot(f.root), before);
    }
}

TEST(WriteStep, AFileTheRefusalHookNamesIsRefusedBeforeAnyWrite) {
    Folder f;
    const auto before = snapshot(f.root);
    testsupport::Unwritable ro(testsupport::Refusal::ByHook, {f.root / "Whole.dat"});
    core::RuntimeError e = errorOf([&] {
        core::WriteStep s(f.root, "Test");
        everyKind(s);
        s.commit();
    });
    EXPECT_EQ(e.message(), "Whole.dat: cannot be written");
    EXPECT_EQ(snapshot(f.root), before);
}

// Runs the step in a child process killed right after its k-th write.
void killedAfterWrite(const fs::path& root, int k) {
    ASSERT_TRUE(stepfixture::killedIn(stepfixture::killAfterWrite(k), [&] { stepfixture::everyKindStep(root); }))
        << "the step ended before write " << k;
}

TEST(WriteStep, AStepKilledBetweenTwoWritesIsPutBackAtTheNextStart) {
    for (int k = 1; k <= kEveryKindWrites; ++k) {
        SCOPED_TRACE("killed after write " + std::to_string(k));
        Folder f;
        const auto before = snapshot(f.root);
        killedAfterWrite(f.root, k);
        // The killed process had no chance to clean up, so the journal on disk is all the recovery
        // has to work from.
        EXPECT_TRUE(fs::exists(f.root / core::kJournalFileName));
        EXPECT_EQ(core::recoverUnfinishedStep(f.root), core::unfinishedStepText("Test step"));
        EXPECT_EQ(snapshot(f.root), before);
        // The first recovery ends by leaving nothing to recover, so a second start neither changes
        // the files nor reports the step again.
        EXPECT_EQ(core::recoverUnfinishedStep(f.root), std::nullopt);
    }
}

TEST(WriteStep, TheNextStepPutsBackAnUnfinishedOneAndSaysSoOnce) {
    Folder f;
    const auto before = snapshot(f.root);
    killedAfterWrite(f.root, 3);
    std::vector<std::string> notices;
    // Keeps the notice handler that was set before, and gives it back below while the vector this
    // one writes to still exists.
    auto old = core::setRecoveryNotice([&](const std::string& t) { notices.push_back(t); });
    {
        core::WriteStep s(f.root, "Payment");
        // Nothing has been planned or committed yet: creating the step is what puts the old files
        // back.
        EXPECT_EQ(snapshot(f.root), before);
    }
    { core::WriteStep again(f.root, "Payment"); }
    core::setRecoveryNotice(old);
    EXPECT_EQ(notices, std::vector<std::string>{
                           "Test step did not finish; its files were put back as they were before it"});
}

TEST(WriteStep, AJournalThatCannotBeReadIsNamedAndLeftAsItIs) {
    Folder f;
    // A folder with something in it stands at the journal's path, so it can neither be read as a
    // file nor be removed as one.
    fs::create_directories(f.root / core::kJournalFileName / "x");
    EXPECT_EQ(errorOf([&] { core::recoverUnfinishedStep(f.root); }).message(), "Corvex8.jnl: cannot be read");
    // A step cannot even be created while the journal is unreadable, so no new writes are laid
    // over a step that may still need undoing.
    EXPECT_EQ(errorOf([&] { core::WriteStep s(f.root, "Test"); }).message(), "Corvex8.jnl: cannot be read");
    EXPECT_TRUE(fs::exists(f.root / core::kJournalFileName / "x"));
}

TEST(DataFolderLock, AStepWaitsForAnotherProgramThenIsRefused) {
    Folder f;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The lock has to be held by another process, because within one program it can be taken
    // again.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child takes the lock, sends one byte to say so, and holds it for 600 ms. It leaves by
    // _exit, so it neither runs the rest of the tests nor the lock's destructor; the lock goes
    // with the process.
    if (child == 0) {
        core::DataFolderLock held(f.root);
        char c = 'x';
        (void)!::write(ready[1], &c, 1);
        ::usleep(600 * 1000);
        ::_exit(0);
    }
    char c;
    // Blocks until the child has the lock; without this the step below could get there first and
    // succeed.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    // 100 ms is well under the 600 ms the child holds the lock, so the step gives up. The 5000 ms
    // set later outlasts the child, so the same step waits and then goes through.
    core::setLockWaitMilliseconds(100);
    const auto before = snapshot(f.root);
    core::RuntimeError e = errorOf([&] {
        core::WriteStep s(f.root, "Test");
        everyKind(s);
        s.commit();
    });
    EXPECT_EQ(e.message(), "Another program is writing the data folder; nothing was changed");
    EXPECT_EQ(snapshot(f.root), before);
    // Once the other program is done, the step goes through.
    core::setLockWaitMilliseconds(5000);
    {
        core::WriteStep s(f.root, "Test");
        everyKind(s);
        s.commit();
    }
    core::setLockWaitMilliseconds(2000);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(bytesOf(f.root / "Whole.dat"), "new whole");
}

// An outer lock and a step inside it share the folder. If the step treated its own program's lock
// as another's, it would wait and then be refused.
TEST(DataFolderLock, IsTakenAgainWithinOneProgram) {
    Folder f;
    core::DataFolderLock outer(f.root);
    core::WriteStep s(f.root, "Test");
    s.append(f.root / "Log.dat", "x");
    s.commit();
    EXPECT_EQ(bytesOf(f.root / "Log.dat"), "one\r\ntwo\r\nx");
}

} // namespace
