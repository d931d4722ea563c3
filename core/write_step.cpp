#include "core/write_step.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <set>
#include <thread>

#include "core/errors.h"
#include "core/files.h"
#include "core/recordfile.h"

namespace core {

// What one file or folder held before the step, and the way back to it.
struct StepBefore {
    enum Kind { FileMade, Whole, Patched, FolderMade } kind = FileMade;
    fs::path path;  // relative to the data root
    Bytes whole;    // Whole: the old contents, unless they are kept by `backup`
    fs::path backup;  // Whole: a second name of the old file (relative to the root), when one could be made
    unsigned mode = 0;
    std::uintmax_t length = 0;  // Patched: the old length
    std::vector<std::pair<std::uintmax_t, Bytes>> ranges;  // Patched: old bytes at their offsets
};

namespace {

std::function<void(const fs::path&)> g_beforeWrite;
std::function<void(const fs::path&)> g_afterWrite;
std::function<void(const std::string&)> g_recoveryNotice;
int g_lockWaitMs = 2000;

std::string nameOf(const fs::path& p) { return messageName(p); }

RuntimeError cannotWrite(const fs::path& p) { return RuntimeError(ErrorKind::FileIo, nameOf(p), "cannot be written"); }
RuntimeError folderCannotBeWritten(const fs::path& dir) {
    return RuntimeError(ErrorKind::FileIo, nameOf(dir), "folder cannot be written");
}

fs::path folderOf(const fs::path& p) {
    fs::path dir = p.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

fs::path keyOf(const fs::path& p) { return fs::absolute(p).lexically_normal(); }

// The lock's key: the data root as the file system names it, so two
// spellings of one folder share one lock.
std::string rootKey(const fs::path& root) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(root, ec);
    return (ec ? keyOf(root) : c).string();
}

// --- The lock ---------------------------------------------------------------------

struct HeldLock {
    int fd = -1;
    int depth = 0;
};
std::map<std::string, HeldLock>& heldLocks() {
    static std::map<std::string, HeldLock> held;
    return held;
}

// --- Writes as the disk makes them (no hooks) -----------------------------------

void writeAll(int fd, std::string_view bytes, const fs::path& p) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw cannotWrite(p);
        done += static_cast<std::size_t>(n);
    }
}

void writeAllAt(int fd, std::string_view bytes, std::uintmax_t offset, const fs::path& p) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw cannotWrite(p);
        done += static_cast<std::size_t>(n);
    }
}

struct Fd {
    int fd;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// The temporary file a rewrite writes before its rename; a step's
// recovery removes one a killed program left.
fs::path temporaryOf(const fs::path& p) {
    fs::path t = p;
    t += ".steptmp";
    return t;
}

void rawReplace(const fs::path& p, std::string_view bytes, std::optional<fs::perms> mode) {
    const fs::path tmp = temporaryOf(p);
    {
        Fd f(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (f.fd < 0) throw cannotWrite(p);
        try {
            writeAll(f.fd, bytes, p);
        } catch (...) {
            ::unlink(tmp.c_str());
            throw;
        }
    }
    std::error_code ec;
    if (mode) fs::permissions(tmp, *mode, fs::perm_options::replace, ec);
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        ::unlink(tmp.c_str());
        throw RuntimeError(ErrorKind::FileIo, nameOf(p), "cannot be replaced");
    }
}

std::optional<fs::perms> modeOf(const fs::path& p) {
    std::error_code ec;
    auto st = fs::status(p, ec);
    if (ec || !fs::exists(st)) return std::nullopt;
    return st.permissions();
}

void rawAppend(const fs::path& p, std::string_view bytes) {
    Fd f(::open(p.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (f.fd < 0) throw cannotWrite(p);
    writeAll(f.fd, bytes, p);
}

void rawPutRecord(const fs::path& p, std::size_t length, int n, std::string_view bytes) {
    Fd f(::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (f.fd < 0) throw cannotWrite(p);
    // Past a cut-short last record the bytes between become zeros, as they
    // were read; the bytes that are there are not written.
    std::string rec(bytes.substr(0, length));
    rec.resize(length, ' ');
    writeAllAt(f.fd, rec, static_cast<std::uintmax_t>(n - 1) * length, p);
}

void rawRemove(const fs::path& p) {
    if (::unlink(p.c_str()) != 0 && errno != ENOENT) throw cannotWrite(p);
}

void rawMakeFolder(const fs::path& p) {
    if (::mkdir(p.c_str(), 0777) != 0 && errno != EEXIST) throw folderCannotBeWritten(p);
}

bool isFolder(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isMissing(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) != 0 && errno == ENOENT;
}

// --- The journal ---------------------------------------------------------------------

using Before = StepBefore;

constexpr std::string_view kJournalHeader = "CORVEX8 JOURNAL 1\n";

void putField(Bytes& out, std::string_view v) {
    out += std::to_string(v.size());
    out += '\n';
    out += v;
    out += '\n';
}
void putNumber(Bytes& out, std::uintmax_t v) {
    out += std::to_string(v);
    out += '\n';
}

Bytes encodeJournal(const std::string& step, const std::vector<Before>& entries) {
    Bytes out(kJournalHeader);
    putField(out, step);
    putNumber(out, entries.size());
    for (const Before& b : entries) {
        putNumber(out, static_cast<std::uintmax_t>(b.kind));
        putField(out, b.path.generic_string());
        if (b.kind == Before::Whole) {
            putNumber(out, b.mode);
            putField(out, b.backup.generic_string());
            putField(out, b.whole);
        } else if (b.kind == Before::Patched) {
            putNumber(out, b.length);
            putNumber(out, b.ranges.size());
            for (const auto& [at, bytes] : b.ranges) {
                putNumber(out, at);
                putField(out, bytes);
            }
        }
    }
    out += "end\n";
    return out;
}

class JournalReader {
public:
    JournalReader(const Bytes& b, fs::path file) : b_(b), file_(std::move(file)) {}
    std::uintmax_t number() {
        std::size_t nl = b_.find('\n', at_);
        if (nl == Bytes::npos) bad();
        std::uintmax_t v = 0;
        if (nl == at_) bad();
        for (std::size_t i = at_; i < nl; ++i) {
            if (b_[i] < '0' || b_[i] > '9') bad();
            v = v * 10 + static_cast<std::uintmax_t>(b_[i] - '0');
        }
        at_ = nl + 1;
        return v;
    }
    Bytes field() {
        std::uintmax_t n = number();
        if (n > b_.size() - at_ || at_ + n >= b_.size() || b_[at_ + n] != '\n') bad();
        Bytes v = b_.substr(at_, n);
        at_ += n + 1;
        return v;
    }
    void expect(std::string_view s) {
        if (b_.compare(at_, s.size(), s) != 0) bad();
        at_ += s.size();
    }
    [[noreturn]] void bad() const { throw RuntimeError(ErrorKind::BadRecord, nameOf(file_), "is damaged"); }

private:
    const Bytes& b_;
    fs::path file_;
    std::size_t at_ = 0;
};

std::pair<std::string, std::vector<Before>> decodeJournal(const Bytes& bytes, const fs::path& file) {
    JournalReader r(bytes, file);
    r.expect(kJournalHeader);
    std::string step = r.field();
    std::uintmax_t count = r.number();
    std::vector<Before> entries;
    for (std::uintmax_t i = 0; i < count; ++i) {
        Before b;
        std::uintmax_t kind = r.number();
        if (kind > Before::FolderMade) r.bad();
        b.kind = static_cast<Before::Kind>(kind);
        b.path = fs::path(r.field());
        if (b.kind == Before::Whole) {
            b.mode = static_cast<unsigned>(r.number());
            b.backup = fs::path(r.field());
            b.whole = r.field();
        } else if (b.kind == Before::Patched) {
            b.length = r.number();
            std::uintmax_t ranges = r.number();
            for (std::uintmax_t k = 0; k < ranges; ++k) {
                std::uintmax_t at = r.number();
                b.ranges.emplace_back(at, r.field());
            }
        }
        entries.push_back(std::move(b));
    }
    r.expect("end\n");
    return {std::move(step), std::move(entries)};
}

fs::path journalPath(const fs::path& root) { return resolveName(root, kJournalFileName); }

// The folder beside the journal that keeps second names (hard links) of the
// files a step replaces whole: their old contents without a copy. It goes
// when the step is done or put back; one left by a program that ended
// after its step was done is removed by the next step.
fs::path backupFolder(const fs::path& root) {
    fs::path p = journalPath(root);
    p += ".d";
    return p;
}

void removeBackups(const fs::path& root) {
    std::error_code ec;
    fs::remove_all(backupFolder(root), ec);
}

fs::path inRoot(const fs::path& root, const fs::path& rel) { return rel.is_absolute() ? rel : root / rel; }

// Puts every entry back, the last first (so a folder the step made is
// emptied of what the step put in it before it is removed). Every entry is
// tried; the first failure is thrown after.
void restore(const fs::path& root, const std::vector<Before>& entries) {
    std::optional<RuntimeError> failure;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const fs::path p = inRoot(root, it->path);
        try {
            switch (it->kind) {
            case Before::FileMade:
                rawRemove(temporaryOf(p));
                rawRemove(p);
                break;
            case Before::Whole:
                rawRemove(temporaryOf(p));
                if (it->backup.empty()) {
                    rawReplace(p, it->whole, static_cast<fs::perms>(it->mode));
                } else {
                    // The old file itself comes back under its name; a
                    // backup already gone was put back by an earlier pass.
                    const fs::path b = inRoot(root, it->backup);
                    if (!isMissing(b) && ::rename(b.c_str(), p.c_str()) != 0)
                        throw RuntimeError(ErrorKind::FileIo, nameOf(p), "cannot be put back");
                }
                break;
            case Before::Patched: {
                rawRemove(temporaryOf(p));
                Fd f(::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
                if (f.fd < 0) throw cannotWrite(p);
                for (const auto& [at, bytes] : it->ranges) writeAllAt(f.fd, bytes, at, p);
                if (::ftruncate(f.fd, static_cast<off_t>(it->length)) != 0) throw cannotWrite(p);
                break;
            }
            case Before::FolderMade: {
                std::error_code ec;
                if (isFolder(p)) fs::remove(p, ec);
                break;
            }
            }
        } catch (const RuntimeError& e) {
            if (!failure) failure = e;
        }
    }
    if (failure) throw *failure;
}

void writeJournal(const fs::path& root, const std::string& step, const std::vector<Before>& entries) {
    const fs::path j = journalPath(root);
    try {
        rawReplace(j, encodeJournal(step, entries), std::nullopt);
    } catch (const RuntimeError&) {
        throw cannotWrite(j);
    }
}

void removeJournal(const fs::path& root) { rawRemove(journalPath(root)); }

// The journal's step, put back; nothing when there is none. The caller
// holds the lock.
std::optional<std::string> recoverLocked(const fs::path& root) {
    const fs::path j = journalPath(root);
    if (isMissing(j)) {
        if (!isMissing(backupFolder(root))) removeBackups(root);
        return std::nullopt;
    }
    auto [step, entries] = decodeJournal(readFile(j), j);
    restore(root, entries);
    removeJournal(root);
    removeBackups(root);
    return step;
}

// The folder a file of the step lies in must be a folder that may be
// written, or one the step makes before.
void requireFolder(const fs::path& dir, const std::set<fs::path>& made) {
    if (made.count(keyOf(dir))) return;
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode) || !canWriteFolder(dir)) throw folderCannotBeWritten(dir);
        return;
    }
    if (errno == ENOENT) throw folderCannotBeWritten(dir);  // missing, and not made by the step
    // A path through a plain file: the first part of it that is not a folder.
    fs::path at = dir;
    while (at.has_parent_path() && at.parent_path() != at) {
        fs::path up = at.parent_path();
        if (::stat(up.c_str(), &st) == 0) throw folderCannotBeWritten(S_ISDIR(st.st_mode) ? at : up);
        at = up;
    }
    throw folderCannotBeWritten(dir);
}

// The refusal of a write to a path where no file can be written: the
// path itself when something stands there, else the folder in the way.
[[noreturn]] void refuseWrite(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0 || errno == ENOENT) throw cannotWrite(p);
    requireFolder(folderOf(p), {});
    throw cannotWrite(p);
}

} // namespace

// --- The lock ----------------------------------------------------------------------

DataFolderLock::DataFolderLock(const fs::path& root) : key_(rootKey(root)) {
    HeldLock& held = heldLocks()[key_];
    if (held.depth++ > 0) return;
    const fs::path p = resolveName(root, kLockFileName);
    held.fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (held.fd < 0) return;  // a data folder where nothing can be made: nothing to guard
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_lockWaitMs);
    for (;;) {
        if (::flock(held.fd, LOCK_EX | LOCK_NB) == 0) return;
        if (errno != EWOULDBLOCK && errno != EINTR) return;  // a file system without locks
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(held.fd);
    heldLocks().erase(key_);
    throw RuntimeError(ErrorKind::Refused, "", kLockedText);
}

DataFolderLock::~DataFolderLock() {
    auto it = heldLocks().find(key_);
    if (it == heldLocks().end()) return;
    if (--it->second.depth > 0) return;
    if (it->second.fd >= 0) ::close(it->second.fd);  // closing releases the lock
    heldLocks().erase(it);
}

// --- Recovery ---------------------------------------------------------------------------

std::string unfinishedStepText(const std::string& step) {
    return step + " did not finish; its files were put back as they were before it";
}

std::function<void(const std::string&)> setRecoveryNotice(std::function<void(const std::string&)> notice) {
    auto old = std::move(g_recoveryNotice);
    g_recoveryNotice = std::move(notice);
    return old;
}

std::optional<std::string> recoverUnfinishedStep(const fs::path& root) {
    if (isMissing(journalPath(root))) return std::nullopt;
    try {
        DataFolderLock lock(root);
        return recoverLocked(root);
    } catch (const RuntimeError& e) {
        if (e.kind() == ErrorKind::Refused) return std::nullopt;  // its step is still running
        throw;
    }
}

// --- The step ---------------------------------------------------------------------------

WriteStep::WriteStep(const fs::path& root, std::string name) : root_(root), messageRoot_(root), name_(std::move(name)), lock_(root) {
    if (auto step = recoverLocked(root_)) {
        if (g_recoveryNotice) g_recoveryNotice(unfinishedStepText(*step));
    }
}

WriteStep::~WriteStep() = default;

WriteStep::FileState& WriteStep::state(const fs::path& p) const {
    FileState& st = states_[keyOf(p)];
    if (!st.known) {
        // What cannot be read as a file cannot take a file's write either.
        if (pathKind(p) == PathKind::Unreadable) refuseWrite(p);
        st.known = true;
        st.exists = fileExists(p);
        st.length = st.exists ? fileLength(p) : 0;
    }
    return st;
}

void WriteStep::plan(Planned p) {
    if (committed_) throw std::logic_error("a write step commits once");
    opsOf_[keyOf(p.path)].push_back(ops_.size());
    ops_.push_back(std::move(p));
}

void WriteStep::rewrite(const fs::path& p, Bytes bytes) {
    FileState& st = state(p);
    st.exists = true;
    st.length = bytes.size();
    plan({Op::Rewrite, p, std::move(bytes)});
}

void WriteStep::append(const fs::path& p, Bytes bytes) {
    FileState& st = state(p);
    st.exists = true;
    st.length += bytes.size();
    plan({Op::Append, p, std::move(bytes)});
}

void WriteStep::putRecord(const fs::path& p, std::size_t length, int n, Bytes bytes) {
    FileState& st = state(p);
    const std::uintmax_t count = length == 0 ? 0 : (st.length + length - 1) / length;
    if (n < 1 || static_cast<std::uintmax_t>(n) > count + 1)
        throw RuntimeError(ErrorKind::BadRecord, recordFileName(p), "record " + std::to_string(n) + " cannot be written");
    if (n > kMaxRecordNumber) throw RuntimeError(ErrorKind::Refused, recordFileName(p), "the file is full");
    st.length = std::max<std::uintmax_t>(st.length, static_cast<std::uintmax_t>(n) * length);
    st.exists = true;
    bytes.resize(length, ' ');
    plan({Op::PutRecord, p, std::move(bytes), length, n});
}

void WriteStep::empty(const fs::path& p) {
    FileState& st = state(p);
    st.exists = true;
    st.length = 0;
    plan({Op::Empty, p, {}});
}

void WriteStep::create(const fs::path& p) {
    FileState& st = state(p);
    if (st.exists) return;
    st.exists = true;
    st.length = 0;
    plan({Op::Create, p, {}});
}

void WriteStep::remove(const fs::path& p) {
    FileState& st = state(p);
    if (!st.exists) return;
    st.exists = false;
    st.length = 0;
    plan({Op::Remove, p, {}});
}

void WriteStep::makeFolder(const fs::path& p) {
    // A folder's state: known once planned; what stands there is checked at
    // check().
    if (auto at = opsOf_.find(keyOf(p)); at != opsOf_.end())
        for (std::size_t i : at->second)
            if (ops_[i].op == Op::MakeFolder) return;
    if (isFolder(p)) return;
    plan({Op::MakeFolder, p, {}});
}

void WriteStep::requireWritable(const fs::path& p) { plan({Op::Check, p, {}}); }

std::optional<Bytes> WriteStep::planned(const fs::path& p) const {
    std::optional<Bytes> content;
    bool touched = false;
    const auto at = opsOf_.find(keyOf(p));
    if (at == opsOf_.end()) return readFileIfPresent(p);
    for (std::size_t i : at->second) {
        const Planned& o = ops_[i];
        if (o.op == Op::MakeFolder || o.op == Op::Check) continue;
        if (!touched) {
            touched = true;
            content = readFileIfPresent(p);
        }
        switch (o.op) {
        case Op::Rewrite: content = o.bytes; break;
        case Op::Append:
            if (!content) content.emplace();
            *content += o.bytes;
            break;
        case Op::PutRecord: {
            if (!content) content.emplace();
            const std::size_t at = static_cast<std::size_t>(o.record - 1) * o.recordLength;
            if (content->size() < at + o.recordLength) content->resize(at + o.recordLength);
            content->replace(at, o.recordLength, o.bytes);
            break;
        }
        case Op::Empty: content = Bytes(); break;
        case Op::Create:
            if (!content) content.emplace();
            break;
        case Op::Remove: content.reset(); break;
        case Op::MakeFolder:
        case Op::Check: break;
        }
    }
    if (!touched) return readFileIfPresent(p);
    return content;
}

std::optional<std::uintmax_t> WriteStep::plannedSize(const fs::path& p) const {
    const FileState& st = state(p);
    if (!st.exists) return std::nullopt;
    return st.length;
}

int WriteStep::plannedRecordCount(const fs::path& p, std::size_t length) const {
    return recordCount(state(p).length, length);
}

void WriteStep::check() const {
    std::set<fs::path> made;
    for (const Planned& o : ops_) {
        const fs::path& p = o.path;
        if (o.op == Op::MakeFolder) {
            struct stat st {};
            if (::stat(p.c_str(), &st) == 0) {
                if (!S_ISDIR(st.st_mode)) throw folderCannotBeWritten(p);
            } else {
                requireFolder(folderOf(p), made);
                made.insert(keyOf(p));
            }
            continue;
        }
        if (made.count(keyOf(folderOf(p)))) continue;  // a new file in a folder the step makes
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0) {
            if (errno != ENOENT) requireFolder(folderOf(p), made);
            if (o.op == Op::Remove) continue;
            requireFolder(folderOf(p), made);
            if (!canWrite(p)) throw cannotWrite(p);
            continue;
        }
        if (!S_ISREG(st.st_mode) || !canWrite(p)) throw cannotWrite(p);
        if (o.op != Op::Create && pathKind(p) != PathKind::File) throw cannotRead(p);
        if (o.op == Op::Rewrite || o.op == Op::Empty || o.op == Op::Remove) requireFolder(folderOf(p), made);
    }
}

std::vector<StepBefore> WriteStep::beforeImages() const {
    // Each op's file, and what the step does to each file: replaces it
    // whole (rewrite, empty, remove) or writes it in place (append, record).
    const fs::path rootKey = keyOf(root_);
    std::vector<fs::path> keys;
    keys.reserve(ops_.size());
    struct Use {
        bool whole = false, inPlace = false;
    };
    std::map<fs::path, Use> uses;
    for (const Planned& o : ops_) {
        keys.push_back(keyOf(o.path));
        Use& u = uses[keys.back()];
        u.whole = u.whole || o.op == Op::Rewrite || o.op == Op::Empty || o.op == Op::Remove;
        u.inPlace = u.inPlace || o.op == Op::Append || o.op == Op::PutRecord;
    }

    std::vector<Before> entries;
    std::map<fs::path, std::size_t> seen;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const Planned& o = ops_[i];
        const fs::path& key = keys[i];
        if (o.op == Op::Check) continue;
        if (seen.count(key)) continue;
        seen[key] = entries.size();
        Before b;
        b.path = key.lexically_relative(rootKey);
        if (b.path.empty() || *b.path.begin() == "..") b.path = key;
        const Use& u = uses[key];
        if (o.op == Op::MakeFolder) {
            b.kind = Before::FolderMade;
        } else if (!fileExists(o.path)) {
            b.kind = Before::FileMade;
        } else if (u.whole) {
            b.kind = Before::Whole;
            b.mode = static_cast<unsigned>(modeOf(o.path).value_or(fs::perms(0644)));
            // A file the step only replaces (never writes in place) keeps its
            // old contents under a second name; where none can be made, the
            // journal holds them.
            if (!u.inPlace) {
                const fs::path folder = backupFolder(root_);
                const fs::path backup = folder / std::to_string(entries.size());
                if ((::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) && ::link(o.path.c_str(), backup.c_str()) == 0)
                    b.backup = backup.lexically_relative(rootKey);
            }
            if (b.backup.empty()) b.whole = readFile(o.path);
        } else {
            b.kind = Before::Patched;
            b.length = fileLength(o.path);
        }
        entries.push_back(std::move(b));
    }

    // The old bytes of records written in place, each record once.
    std::map<std::size_t, std::set<std::uintmax_t>> taken;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const Planned& o = ops_[i];
        if (o.op != Op::PutRecord) continue;
        const std::size_t e = seen[keys[i]];
        Before& b = entries[e];
        if (b.kind != Before::Patched) continue;
        const std::uintmax_t at = static_cast<std::uintmax_t>(o.record - 1) * o.recordLength;
        if (at >= b.length || !taken[e].insert(at).second) continue;
        const std::uintmax_t n = std::min<std::uintmax_t>(o.recordLength, b.length - at);
        Fd f(::open(o.path.c_str(), O_RDONLY | O_CLOEXEC));
        Bytes old(static_cast<std::size_t>(n), '\0');
        if (f.fd < 0 || ::pread(f.fd, old.data(), old.size(), static_cast<off_t>(at)) != static_cast<ssize_t>(n))
            throw cannotRead(o.path);
        b.ranges.emplace_back(at, std::move(old));
    }
    return entries;
}

void WriteStep::commit() {
    if (committed_) throw std::logic_error("a write step commits once");
    committed_ = true;
    check();

    // How many writes, and whether each is a single rename: a step of one
    // such write needs no journal (the rename is the step).
    std::size_t writes = 0;
    bool atomicOnly = true;
    for (const Planned& o : ops_) {
        if (o.op == Op::Check) continue;
        ++writes;
        if (o.op == Op::Append || o.op == Op::PutRecord) atomicOnly = false;
    }
    const bool journalled = !(writes <= 1 && atomicOnly);

    // What each write replaces, file by file, in the order first touched.
    std::vector<Before> entries;
    if (journalled) entries = beforeImages();
    bool backups = false;
    for (const Before& b : entries) backups = backups || !b.backup.empty();

    if (journalled) writeJournal(root_, name_, entries);

    try {
        for (const Planned& o : ops_) {
            const fs::path& p = o.path;
            switch (o.op) {
            case Op::Check: continue;
            case Op::Create:
                if (!isMissing(p)) continue;
                break;
            case Op::Remove:
                if (isMissing(p)) continue;
                break;
            case Op::MakeFolder:
                if (isFolder(p)) continue;
                break;
            default: break;
            }
            if (g_beforeWrite) g_beforeWrite(p);
            switch (o.op) {
            case Op::Rewrite: rawReplace(p, o.bytes, modeOf(p)); break;
            case Op::Append: rawAppend(p, o.bytes); break;
            case Op::PutRecord: rawPutRecord(p, o.recordLength, o.record, o.bytes); break;
            case Op::Empty: rawReplace(p, {}, modeOf(p)); break;
            case Op::Create: rawAppend(p, {}); break;
            case Op::Remove: rawRemove(p); break;
            case Op::MakeFolder: rawMakeFolder(p); break;
            case Op::Check: break;
            }
            if (g_afterWrite) g_afterWrite(p);
        }
    } catch (...) {
        try {
            restore(root_, entries);
            if (journalled) removeJournal(root_);
            if (backups) removeBackups(root_);
        } catch (...) {
            // The journal stays: the next step or start puts the files back.
        }
        throw;
    }
    if (journalled) removeJournal(root_);
    if (backups) removeBackups(root_);
}

// --- Hooks ---------------------------------------------------------------------------------

void setBeforeWriteHook(std::function<void(const fs::path&)> hook) { g_beforeWrite = std::move(hook); }
void setAfterWriteHook(std::function<void(const fs::path&)> hook) { g_afterWrite = std::move(hook); }
void setLockWaitMilliseconds(int ms) { g_lockWaitMs = ms; }

} // namespace core
