#pragma once
// The one write step. Every step of a screen that writes the data folder
// (a posting, an Add, a Save, a purge) makes its writes through a
// WriteStep, so that it changes all of its files or none, also across a
// kill or a power cut:
//
//   1. The step is made before it reads anything it will write. It takes
//      the data folder's lock (an exclusive advisory lock on "Corvex8.lck"
//      in the data root: one writer at a time across the three programs;
//      held by another program, it waits 2 seconds, then the step is
//      refused and nothing is written). The lock is never skipped: a lock
//      file that cannot be opened for writing, or a file system without
//      locks, refuses the step ("Corvex8.lck: cannot be locked"); only in
//      a data root where no file can be made does the step go on to its
//      checks, which name the file it cannot write, and it never writes
//      unlocked. Under the lock the step puts back what an unfinished step
//      left (see the journal below) and removes what a finished or killed
//      step left behind (its temporary file, "Corvex8.jnl.d").
//   2. The step plans its writes in the order they are to be made: files
//      rewritten whole, appended to, records written in place, files
//      created, emptied or removed, folders made. planned() gives what a
//      file will hold once the writes planned so far are made, so a later
//      part of the step sees an earlier part's writes. It reads a file once
//      (one open, one read; opened for writing where it may be written, so
//      the checks know it can be) and keeps its bytes for the step: the commit
//      journals them without reading the file again (unless the file
//      changed since), and a walk over every customer's file compares them
//      with what it would write, and writes the files it changes only.
//   3. commit() checks every write before the first (each folder a path
//      passes through must be a folder, or one the step makes first; a file
//      must be a file that may be written and read; a folder standing where
//      a file is to be written is refused), and throws the first refusal
//      naming the file. A step that prints first calls check() before its
//      first copy.
//   4. commit() then writes the rollback journal "Corvex8.jnl" in the data
//      root (what each write will replace: the old length of every file
//      written in place, with the old bytes it overwrites (a record, or a
//      rewritten file's from the first byte that changes); the old contents
//      of a file removed, as a second name of the old file in
//      "Corvex8.jnl.d" where one can be made; which files and folders are
//      new) with a mark of completeness (its length and checksum; the old bytes
//      written from the step's own copies, not copied again), and
//      syncs it and the folders its names lie in to the disk before the
//      first data write. It then makes the writes in order, every file
//      written in place (a rewrite writes its file from the first byte that
//      changes and cuts it to its new length; no temporary file, no
//      rename), and syncs every file and folder they changed (a step of
//      many files syncs their file system once).
//      Only then is the journal voided (its mark cleared and synced) and
//      removed. When a write fails, every file the step already changed is
//      put back byte for byte, created files and folders are removed, and
//      the failing write's error is thrown. A step of a single rewrite
//      needs no journal: the new file is synced, then renamed over the old
//      one, and the rename is the step.
//   5. A journal found at the next step or start belongs to a step that did
//      not finish. A complete one (its mark agrees with its bytes) is put
//      back, synced, voided and removed, and the program says so once. One
//      that never became complete (cut short by a power cut before it
//      reached the disk, or empty) belongs to a step that changed nothing:
//      it is removed with one notice. A voided one belongs to a step that
//      finished: it is removed and nothing is put back.
//
// Each commit counts up a number kept in the lock file, odd while a step is
// writing (commitCount()): a reading screen that walks several files reads
// it before and after its walk and reads again when it changed
// (core::readConsistently, core/consistent_read.h). A step that is never
// committed writes nothing. Reading screens take no lock and make no step.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files.h"
#include "core/recordcodec.h"

namespace core {

namespace fs = std::filesystem;

struct StepBefore;  // what a file held before a step (its journal entry)

// The names of the lock and the journal in the data root.
inline constexpr const char* kLockFileName = "Corvex8.lck";
inline constexpr const char* kJournalFileName = "Corvex8.jnl";

// The data folder's lock, held while it lives. Taking it again in the same
// program while it is held counts up (a step within a step's lifetime);
// the lock goes when the last holder does. Held by another program: waits
// (setLockWaitMilliseconds), then throws Refused kLockedText. A lock file
// that cannot be opened for writing, or cannot be locked, throws Refused
// "Corvex8.lck: cannot be locked". The one exception is a data root where
// the lock file is missing and no file can be made: the lock is not held
// (held() is false) and a step there writes nothing (its checks name the
// file it cannot write; should they pass, it is refused as unlocked).
class DataFolderLock {
public:
    explicit DataFolderLock(const fs::path& root);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    bool held() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    std::string key_;
    int fd_ = -1;
};

// The refusal when another program holds the lock.
inline constexpr const char* kLockedText = "Another program is writing the data folder; nothing was changed";
// The refusal when the lock cannot be taken at all.
inline constexpr const char* kCannotLockText = "cannot be locked";

class WriteStep {
public:
    // Takes the lock, then recovers an unfinished step's journal. `name` is
    // how the step is named should it not finish ("Payment", "Print /
    // Process").
    WriteStep(const fs::path& root, std::string name);
    ~WriteStep();
    WriteStep(const WriteStep&) = delete;
    WriteStep& operator=(const WriteStep&) = delete;

    const fs::path& root() const { return root_; }
    const std::string& name() const { return name_; }

    // --- The writes, in the order they are to be made -------------------------
    // Whole: in place under the journal, or, as a step's one write, through a
    // temporary file renamed over it. (A walk that may give a file the bytes
    // it holds compares them with planned() first, and leaves it alone.)
    void rewrite(const fs::path& p, Bytes bytes);
    void append(const fs::path& p, Bytes bytes);   // the file made when missing
    // Record n (from 1) of a file of records of `length` bytes, in place, or
    // after the last record when n is the count + 1. The count is the file's
    // as the step leaves it so far, a cut-short last record counted (see
    // core/recordfile.h): written as n it is written whole; a record after it
    // leaves its bytes as they are, the missing ones becoming zeros.
    // Throws BadRecord for any other n and Refused past record 32767.
    void putRecord(const fs::path& p, std::size_t length, int n, Bytes bytes);
    void empty(const fs::path& p);       // cut to 0 bytes, made when missing
    void create(const fs::path& p);      // made empty when missing; an existing file is left
    void remove(const fs::path& p);      // a missing file is no write
    void makeFolder(const fs::path& p);  // an existing folder is no write
    // A path that must take a write the step plans later or elsewhere (a
    // check only).
    void requireWritable(const fs::path& p);

    // What the file will hold once the writes planned so far are made: its
    // bytes, or nothing when it will be missing. The file is read (honestly:
    // a file that cannot be read is named) the first time, and its bytes
    // kept for the rest of the step.
    std::optional<Bytes> planned(const fs::path& p) const;
    // The same without a copy: a view of those bytes, valid until the next
    // write the step plans to the file or the next plannedView() of it (a
    // walk that reads a file, works out its new bytes and plans them).
    std::optional<std::string_view> plannedView(const fs::path& p) const;
    // A walk over many files names them first, in the order it will ask
    // planned() for them: they are read (as planned() reads them) on a thread
    // of the step's own, a little ahead of the walk, so that the reading of
    // one file goes on while the walk works on the one before. planned()
    // takes what was read, waiting for it when need be; a file read ahead
    // and then written by another step of this program meanwhile is read
    // again. Called once, before planned() asks for any of them; returns
    // the paths, kept for the step's life.
    const std::vector<fs::path>& readAhead(std::vector<fs::path> paths);
    // Throws now, naming the file as core::requireWritable() does, when a
    // write to `p` cannot succeed (a walk that names such a file and goes
    // on to the next): a file planned() read open for writing is known to
    // take it; any other is asked.
    void checkWritableNow(const fs::path& p) const;
    // The file's length once the writes planned so far are made; nothing
    // when it will be missing.
    std::optional<std::uintmax_t> plannedSize(const fs::path& p) const;
    // The records of `length` bytes the file will hold, a cut-short last
    // one counted.
    int plannedRecordCount(const fs::path& p, std::size_t length) const;
    bool hasWrites() const { return !ops_.empty(); }

    // Checks every planned write; throws the first refusal naming its file.
    void check() const;
    // Checks, journals and makes the writes (see above). A step commits once.
    void commit();
    // Called when the commit begins, before the checks: plans what the step
    // writes last (the record of the document in progress).
    void beforeCommit(std::function<void()> f) { beforeCommit_.push_back(std::move(f)); }
    // Called once the commit has made and synced every write, still under
    // the lock (the step's own bookkeeping: the document in progress held or
    // let go). Not called when the commit fails.
    void afterCommit(std::function<void()> f) { afterCommit_.push_back(std::move(f)); }

private:
    enum class Op { Rewrite, Append, PutRecord, Empty, Create, Remove, MakeFolder, Check };
    struct Planned {
        Op op = Op::Check;
        fs::path path;
        Bytes bytes;
        std::size_t recordLength = 0;
        int record = 0;
        std::string key;  // the path's key (keyText)
    };
    struct FileState {
        bool known = false;
        bool exists = false;
        std::uintmax_t length = 0;  // as the step leaves it so far
        // Once planned() has read it: what the file held before the step
        // (nothing: missing), and the stamp that tells whether it still does.
        bool read = false;
        std::optional<Bytes> original;
        FileStamp stamp;
        bool writable = false;  // opened for writing when read
        std::uint64_t commits = 0;  // the steps this program had committed then
        std::optional<Bytes> viewed;  // plannedView()'s bytes of a file the step writes
    };
    // The file's state once read (planned() reads it the first time).
    FileState& readState(const std::string& key, const fs::path& p) const;
    // What stood at a path when the step was checked.
    struct Found {
        bool exists = false;
        unsigned mode = 0;
        std::uintmax_t length = 0;
        FileStamp stamp;
    };
    struct Reader;  // the thread of readAhead()
    FileState& state(const fs::path& p) const;
    // Takes what the reader read of the file under `key` into `st`; false
    // when it was not read ahead (or must be read again).
    bool takeReadAhead(const std::string& key, FileState& st) const;
    // Whether the file still holds what the step read of it.
    static bool stillHolds(const FileState& st, const FileStamp& now);
    void plan(Op op, const fs::path& path, Bytes bytes = {}, std::size_t recordLength = 0, int record = 0);
    static void applyTo(std::optional<Bytes>& content, const Planned& o);
    Found foundAt(const std::string& key, const fs::path& p) const;
    const std::optional<Bytes>& before(const std::string& key, const fs::path& p, const Found& now) const;
    std::vector<StepBefore> beforeImages();

    fs::path root_;
    MessageRoot messageRoot_;  // its refusals name files by their path from root_
    std::string name_;
    DataFolderLock lock_;
    std::vector<Planned> ops_;
    std::unordered_map<std::string, std::vector<std::size_t>> opsOf_;  // the ops of each path, by its key
    mutable std::unordered_map<std::string, FileState> states_;
    mutable std::unordered_map<std::string, Found> found_;  // filled by check()
    bool committed_ = false;
    std::vector<std::function<void()>> beforeCommit_, afterCommit_;
    std::unique_ptr<Reader> reader_;  // last: stopped before the rest goes
};

// Puts back what an unfinished step left in the data root, under the lock
// (a lock held by another program means its step is still running: nothing
// is done), and removes what finished or killed steps left behind (the
// temporary file of a rewrite, "Corvex8.jnl.d", a voided journal). Returns
// the notice the program shows once: unfinishedStepText(step) when a
// journal was put back, kIncompleteJournalText when one that never became
// complete was removed; nothing otherwise. Throws RuntimeError naming the
// journal when it cannot be read, or when a complete one cannot be decoded
// or put back (it then stays).
std::optional<std::string> recoverUnfinishedStep(const fs::path& root);
// The same at a program's start; the first start on a data folder also
// removes every temporary file ("*.steptmp") anywhere below the data root,
// which a program of an earlier version may have left (this version's are
// all found by the journal or the lock file's note).
std::optional<std::string> recoverAtStart(const fs::path& root);
// "<step> did not finish; its files were put back as they were before it".
std::string unfinishedStepText(const std::string& step);
inline constexpr const char* kIncompleteJournalText =
    "Corvex8.jnl was not wholly written (the power went off or the disk was full before its step began): "
    "its step changed nothing, and it was removed";
// Called with that text when a step recovers a journal; the program shows
// it ("File Status Query"). Returns the previous hook.
std::function<void(const std::string&)> setRecoveryNotice(std::function<void(const std::string&)> notice);

// The data folder's commit count: even while no step is writing, odd while
// one is (or one was killed while writing, until the next step or start
// puts it back). It changes with every step that writes. Read without the
// lock; 0 when there is no lock file yet.
std::uint64_t commitCount(const fs::path& root);

// --- For tests and the script driver ---------------------------------------------
// Called before each write a step makes (each append, record written, file
// rewritten, created, emptied or removed, folder made); a throw fails that
// write as a failing disk would.
void setBeforeWriteHook(std::function<void(const fs::path&)> hook);
// Called after each such write (the crash test ends the process there).
void setAfterWriteHook(std::function<void(const fs::path&)> hook);
// The points of a commit where the disk's state matters.
enum class StepPoint {
    JournalOnDisk,  // the journal (and the folders its names lie in) synced; no data write made yet
    WritesSynced,   // every data write made and synced; the journal still complete
    JournalVoided,  // the journal's mark cleared and synced
    Finished,       // the journal removed; the step is done
};
// Called at each of them (journalled steps: all four; a single rewrite:
// WritesSynced and Finished); a throw fails the step there.
void setStepPointHook(std::function<void(StepPoint)> hook);
// Called after each sync with what was synced: a file, a folder, or the
// data root for a sync of its whole file system.
void setSyncHook(std::function<void(const fs::path&)> hook);
// Whether steps sync their writes to the disk (on; tests of the logic may
// turn it off). A sync that fails fails its step.
void setSyncing(bool on);
// Called when a step removes a voided journal; a throw makes the removal
// fail as a failing disk would (the step is done all the same).
void setJournalRemovalHook(std::function<void()> hook);
// How long a step waits for the lock before it is refused (2000 ms).
void setLockWaitMilliseconds(int ms);

} // namespace core
