#pragma once
// The one write step. Every step of a screen that writes the data folder
// (a posting, an Add, a Save, a purge) makes its writes through a
// WriteStep, so that it changes all of its files or none:
//
//   1. The step is made before it reads anything it will write. It takes
//      the data folder's lock (an exclusive advisory lock on "Corvex8.lck"
//      in the data root: one writer at a time across the three programs;
//      held by another program, it waits 2 seconds, then the step is
//      refused and nothing is written), then puts back what an unfinished
//      step of a program that ended midway left (see the journal below).
//   2. The step plans its writes in the order they are to be made: files
//      rewritten whole, appended to, records written in place, files
//      created, emptied or removed, folders made. planned() gives what a
//      file will hold once the writes planned so far are made, so a later
//      part of the step sees an earlier part's writes.
//   3. commit() checks every write before the first (each folder a path
//      passes through must be a folder, or one the step makes first; a file
//      must be a file that may be written and read; a folder standing where
//      a file is to be written is refused), and throws the first refusal
//      naming the file. A step that prints first calls check() before its
//      first copy.
//   4. commit() then writes the rollback journal "Corvex8.jnl" in the data
//      root (what each write will replace: the old bytes of records written
//      in place, the old length of files appended to, the old contents of
//      files rewritten whole, emptied or removed; which files and folders
//      are new) and makes the writes in order. When one fails, every file
//      the step already changed is put back byte for byte, created files
//      and folders are removed, the journal is removed, and the failing
//      write's error is thrown. When all are made, the journal is removed.
//      A step of a single rewrite needs no journal: the rename is the step.
//   5. A journal found at the next step or start belongs to a step that did
//      not finish (the program was killed between two writes): its files
//      are put back, the journal removed, and the program says so once.
//      Files are not synced to disk; a power cut is not covered.
//
// A step that is never committed writes nothing. Reading screens take no
// lock and make no step.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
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
// the lock goes when the last holder does. A root where the lock file
// cannot be made (a read-only data folder) is not locked: nothing can be
// written there, and the step's checks name the file.
class DataFolderLock {
public:
    explicit DataFolderLock(const fs::path& root);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    std::string key_;
};

// The refusal when another program holds the lock.
inline constexpr const char* kLockedText = "Another program is writing the data folder; nothing was changed";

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
    void rewrite(const fs::path& p, Bytes bytes);  // whole, through a temporary file renamed over it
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
    // bytes, or nothing when it will be missing. Reads the file (honestly)
    // when the step has planned nothing for it.
    std::optional<Bytes> planned(const fs::path& p) const;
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

private:
    enum class Op { Rewrite, Append, PutRecord, Empty, Create, Remove, MakeFolder, Check };
    struct Planned {
        Op op;
        fs::path path;
        Bytes bytes;
        std::size_t recordLength = 0;
        int record = 0;
    };
    struct FileState {
        bool known = false;
        bool exists = false;
        std::uintmax_t length = 0;  // as the step leaves it so far
    };
    FileState& state(const fs::path& p) const;
    void plan(Planned p);
    std::vector<StepBefore> beforeImages() const;

    fs::path root_;
    MessageRoot messageRoot_;  // its refusals name files by their path from root_
    std::string name_;
    DataFolderLock lock_;
    std::vector<Planned> ops_;
    std::map<fs::path, std::vector<std::size_t>> opsOf_;  // the ops of each path, by its key
    mutable std::map<fs::path, FileState> states_;
    bool committed_ = false;
};

// Puts back what an unfinished step left in the data root, under the lock
// (a lock held by another program means its step is still running: nothing
// is done). Returns the step's name when a journal was found, put back and
// removed. Throws RuntimeError naming the journal when it cannot be read.
std::optional<std::string> recoverUnfinishedStep(const fs::path& root);
// "<step> did not finish; its files were put back as they were before it".
std::string unfinishedStepText(const std::string& step);
// Called with that text when a step or a start recovers a journal; the
// program shows it ("File Status Query"). Returns the previous hook.
std::function<void(const std::string&)> setRecoveryNotice(std::function<void(const std::string&)> notice);

// --- For tests and the script driver ---------------------------------------------
// Called before each write a step makes (each append, record written, file
// rewritten, created, emptied or removed, folder made); a throw fails that
// write as a failing disk would.
void setBeforeWriteHook(std::function<void(const fs::path&)> hook);
// Called after each such write (the crash test ends the process there).
void setAfterWriteHook(std::function<void(const fs::path&)> hook);
// How long a step waits for the lock before it is refused (2000 ms).
void setLockWaitMilliseconds(int ms);

} // namespace core
