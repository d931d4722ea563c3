#include "core/write_step.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <unordered_set>
#include <utility>
#include <thread>
#include <tuple>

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
    // Patched: the old bytes at their offsets, as views of the bytes the
    // step read (kept by the step until its end), of `held`, or of the
    // journal they were read from.
    std::vector<std::pair<std::uintmax_t, std::string_view>> ranges;
    std::vector<std::unique_ptr<const Bytes>> held;  // old bytes read for the journal alone (they never move)
};

namespace {

std::function<void(const fs::path&)> g_beforeWrite;
std::function<void(const fs::path&)> g_afterWrite;
std::function<void(const std::string&)> g_recoveryNotice;
std::function<void(StepPoint)> g_stepPoint;
std::function<void(const fs::path&)> g_synced;
std::function<void()> g_journalRemoval;
// Syncing is on unless CORVEX8_SYNC is "off" (tests of the logic, and a
// measurement of what syncing costs, run without it).
bool syncingFromEnvironment() {
    const char* e = std::getenv("CORVEX8_SYNC");
    return !(e && std::string_view(e) == "off");
}
bool g_syncing = syncingFromEnvironment();
int g_lockWaitMs = 2000;
// The steps this program has begun to write: a step that read a file before
// another step (of a step within its lifetime) wrote reads it again.
std::uint64_t g_commitsBegun = 0;

std::string nameOf(const fs::path& p) { return messageName(p); }

RuntimeError cannotWrite(const fs::path& p) { return RuntimeError(ErrorKind::FileIo, nameOf(p), "cannot be written"); }
RuntimeError folderCannotBeWritten(const fs::path& dir) {
    return RuntimeError(ErrorKind::FileIo, nameOf(dir), "folder cannot be written");
}

fs::path folderOf(const fs::path& p) {
    fs::path dir = p.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// A path as the step keys it: absolute, its names plain. A path the
// system makes (a root and plain names) is one already, and is taken as it
// stands.
bool plainAbsolute(const std::string& s) {
    return s.size() > 1 && s.front() == '/' && s.back() != '/' && s.find("//") == std::string::npos &&
           s.find("/.") == std::string::npos;
}
fs::path keyOf(const fs::path& p) { return plainAbsolute(p.native()) ? p : fs::absolute(p).lexically_normal(); }
std::string keyText(const fs::path& p) {
    return plainAbsolute(p.native()) ? p.native() : fs::absolute(p).lexically_normal().native();
}
// A key as a path from the root's key when it lies below it; else the key.
fs::path fromRoot(const std::string& key, const std::string& root) {
    if (key.size() > root.size() + 1 && key.compare(0, root.size(), root) == 0 && key[root.size()] == '/')
        return fs::path(key.substr(root.size() + 1));
    return fs::path(key);
}

// The data root as a path from the file system's root: a relative root
// (CORVEX8_DATA=data) names the same folder whatever folder a path is
// later taken from, and the journal's second names stay inside it.
fs::path absoluteRoot(const fs::path& root) {
    std::error_code ec;
    fs::path a = fs::absolute(root, ec);
    return ec ? root : a;
}

// The lock's key: the data root as the file system names it, so two
// spellings of one folder share one lock.
std::string rootKey(const fs::path& root) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(root, ec);
    return (ec ? keyOf(root) : c).string();
}

void reach(StepPoint p) {
    if (g_stepPoint) g_stepPoint(p);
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

// What the lock file holds, one value a line: the commit count; the
// temporary file of a single rewrite in flight (from the data root), so
// that the next step removes it should its program be killed before the
// rename; and "swept" once a start has removed every leftover temporary
// file of an earlier version (later ones are all found by the journal or
// by the line before).
struct LockNote {
    std::uint64_t count = 0;
    std::string inFlight;
    bool swept = false;
};

LockNote decodeLockNote(std::string_view text) {
    LockNote n;
    std::size_t at = 0;
    auto line = [&]() -> std::string_view {
        if (at >= text.size()) return {};
        std::size_t nl = text.find('\n', at);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view l = text.substr(at, nl - at);
        at = nl + 1;
        return l;
    };
    for (char c : line()) {
        if (c < '0' || c > '9') break;
        n.count = n.count * 10 + static_cast<std::uint64_t>(c - '0');
    }
    n.inFlight = std::string(line());
    n.swept = line() == "swept";
    return n;
}

LockNote readLockNote(int fd) {
    char buf[4096];
    ssize_t n;
    do n = ::pread(fd, buf, sizeof buf, 0);
    while (n < 0 && errno == EINTR);
    return decodeLockNote(std::string_view(buf, n > 0 ? static_cast<std::size_t>(n) : 0));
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

// Writes the parts one after the other, many a call.
void writeAllParts(int fd, std::span<const std::string_view> parts, const fs::path& p) {
    std::vector<iovec> io;
    std::size_t next = 0, skip = 0;  // the first part not wholly written, and its bytes written
    while (next < parts.size()) {
        io.clear();
        for (std::size_t i = next; i < parts.size() && io.size() < IOV_MAX; ++i) {
            const std::string_view v = i == next ? parts[i].substr(skip) : parts[i];
            if (!v.empty()) io.push_back(iovec{const_cast<char*>(v.data()), v.size()});
        }
        if (io.empty()) break;
        ssize_t n = ::writev(fd, io.data(), static_cast<int>(io.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw cannotWrite(p);
        auto left = static_cast<std::size_t>(n);
        while (next < parts.size() && left >= parts[next].size() - skip) {
            left -= parts[next].size() - skip;
            skip = 0;
            ++next;
        }
        skip += left;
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

// Whether the disk has taken a file's bytes (or a folder's names): false
// when it failed. Syncing off, it is not asked.
bool synced(int fd, const fs::path& p) {
    if (!g_syncing) return true;
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    if (r != 0) return false;
    if (g_synced) g_synced(p);
    return true;
}

// Syncs a folder's names (files made, renamed, removed in it). A folder
// no longer there has nothing to sync.
void syncFolder(const fs::path& dir) {
    if (!g_syncing) return;
    Fd f(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (f.fd < 0) {
        if (errno == ENOENT) return;
        throw folderCannotBeWritten(dir);
    }
    if (!synced(f.fd, dir)) throw folderCannotBeWritten(dir);
}

// Syncs a file's bytes and length. A file no longer there has nothing to
// sync.
void syncFile(const fs::path& p) {
    if (!g_syncing) return;
    Fd f(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
    if (f.fd < 0) {
        if (errno == ENOENT) return;
        throw cannotWrite(p);
    }
    if (!synced(f.fd, p)) throw cannotWrite(p);
}

// The folder part of a path's text that names one ("/" for a name in
// the root); keys are absolute, their names plain.
std::string_view folderKeyOf(const std::string& key) {
    const std::size_t slash = key.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string_view("/") : std::string_view(key).substr(0, slash);
}

// The files and folders a step changed, synced at its end: each one by
// one when they are few, else their file systems once each (a purge of
// thousands of files syncs once).
class SyncSet {
public:
    void file(const fs::path& p) {
        if (files_.size() <= kOneByOne && fileKeys_.insert(p.native()).second) files_.push_back(p);
        // Its folder: the path up to its last name (files of one folder
        // come one after another, the last folder is asked first).
        if (p.native().find('/') == std::string::npos) {
            folder(folderOf(p));  // a name alone: the current folder
            return;
        }
        const std::string_view dir = folderKeyOf(p.native());
        if (dir == lastFolder_) return;
        folder(fs::path(dir));
    }
    void folder(const fs::path& dir) {
        lastFolder_ = dir.native();
        if (folderKeys_.insert(dir.native()).second) folders_.push_back(dir);
    }
    void run(const fs::path& root) const {
        if (!g_syncing) return;
        if (files_.size() + folders_.size() <= kOneByOne) {
            for (const fs::path& p : files_) syncFile(p);
            for (const fs::path& d : folders_) syncFolder(d);
            return;
        }
        // Every file lies in one of the folders, on the folder's file system.
        std::map<dev_t, fs::path> devices;
        for (const fs::path& d : folders_) {
            struct stat st {};
            if (::stat(d.c_str(), &st) == 0) devices.emplace(st.st_dev, d);
        }
        for (const auto& [dev, d] : devices) {
            Fd f(::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (f.fd < 0 || ::syncfs(f.fd) != 0) throw folderCannotBeWritten(d);
            if (g_synced) g_synced(root);
        }
    }

private:
    static constexpr std::size_t kOneByOne = 48;
    std::vector<fs::path> files_, folders_;
    std::unordered_set<std::string> fileKeys_, folderKeys_;
    std::string lastFolder_;
};

// Runs work(i) for every i below n: on a few threads at once when n is
// large (each file's system calls wait on the kernel, not on each other),
// in order on this one otherwise. The first failure is thrown once every
// thread has stopped; the work not yet begun then is not done.
void eachAtOnce(std::size_t n, const std::function<void(std::size_t)>& work) {
    constexpr std::size_t kAlone = 512, kBatch = 64;
    const unsigned threads = std::min(4u, std::thread::hardware_concurrency());
    if (n < kAlone || threads < 2) {
        for (std::size_t i = 0; i < n; ++i) work(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::mutex failed;
    std::exception_ptr first;
    auto run = [&] {
        for (;;) {
            const std::size_t from = next.fetch_add(kBatch);
            if (from >= n) return;
            try {
                for (std::size_t i = from; i < std::min(n, from + kBatch); ++i) work(i);
            } catch (...) {
                std::lock_guard<std::mutex> hold(failed);
                if (!first) first = std::current_exception();
                next = n;
                return;
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (std::thread& t : pool) t.join();
    if (first) std::rethrow_exception(first);
}

// Writes `bytes` to a temporary file beside `p` and renames it over `p`.
// With `syncFirst` the temporary file reaches the disk before the rename,
// so that the name never stands for bytes the disk has not taken (the
// rewrite that is a step by itself).
void rawReplace(const fs::path& p, std::span<const std::string_view> parts, std::optional<fs::perms> mode,
                bool syncFirst = false) {
    const fs::path tmp = temporaryOf(p);
    {
        Fd f(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (f.fd < 0) throw cannotWrite(p);
        try {
            writeAllParts(f.fd, parts, p);
            if (syncFirst && !synced(f.fd, tmp)) throw cannotWrite(p);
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

void rawReplace(const fs::path& p, std::string_view bytes, std::optional<fs::perms> mode, bool syncFirst = false) {
    rawReplace(p, std::span<const std::string_view>(&bytes, 1), mode, syncFirst);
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

// A rewrite in place: the bytes written over the file's, the file cut to
// their length. It holds them whatever it held.
void rawWriteInPlace(const fs::path& p, std::string_view bytes) {
    Fd f(::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (f.fd < 0) throw cannotWrite(p);
    writeAllAt(f.fd, bytes, 0, p);
    if (::ftruncate(f.fd, static_cast<off_t>(bytes.size())) != 0) throw cannotWrite(p);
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


// Writes the lock file's note; throws naming the lock file when it cannot.
void writeLockNote(int fd, const fs::path& root, const LockNote& n) {
    std::string text = std::to_string(n.count) + "\n" + n.inFlight + "\n";
    if (n.swept) text += "swept\n";
    const fs::path p = root / kLockFileName;
    writeAllAt(fd, text, 0, p);
    if (::ftruncate(fd, static_cast<off_t>(text.size())) != 0) throw cannotWrite(p);
}

// --- The journal ---------------------------------------------------------------------

using Before = StepBefore;

// The journal of this version: its header, then the mark of completeness
// (the length of the body and its checksum, two numbers of 16 hex digits),
// then the body (the step's name and its entries). A journal of the
// earlier version has its own header and no mark.
constexpr std::string_view kJournalHeader = "CORVEX8 JOURNAL 2\n";
constexpr std::string_view kJournalHeaderV1 = "CORVEX8 JOURNAL 1\n";
constexpr std::size_t kMarkLength = 34;
// The mark of a voided journal: its step finished.
const std::string& voidMark() {
    static const std::string m = [] {
        std::string v = "voided: its step is done";
        v.resize(kMarkLength - 1, ' ');
        return v + "\n";
    }();
    return m;
}

// FNV-1a, 64 bits, carried on from `h` (the first call's: the basis).
constexpr std::uint64_t kChecksumBasis = 14695981039346656037ull;
std::uint64_t checksum(std::string_view b, std::uint64_t h = kChecksumBasis) {
    for (unsigned char c : b) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string markText(std::uint64_t length, std::uint64_t sum) {
    char buf[kMarkLength + 1];
    std::snprintf(buf, sizeof buf, "%016llx %016llx\n", static_cast<unsigned long long>(length),
                  static_cast<unsigned long long>(sum));
    return std::string(buf, kMarkLength);
}
std::string markOf(std::string_view body) { return markText(body.size(), checksum(body)); }

// A journal as the parts it is written from: its numbers and names copied
// into a few large blocks, the old bytes of the files it keeps as views of
// the step's own (a journal of every customer's file copies none of them).
class JournalParts {
public:
    void text(std::string_view s) {
        if (blocks_.empty() || blocks_.back().size() + s.size() > blocks_.back().capacity()) {
            close();
            blocks_.emplace_back().reserve(std::max(kBlock, s.size()));
            start_ = 0;
        }
        blocks_.back().append(s);  // within its room: the block never moves
    }
    void number(std::uintmax_t v) {
        char buf[24];
        const int n = std::snprintf(buf, sizeof buf, "%ju\n", v);
        text(std::string_view(buf, static_cast<std::size_t>(n)));
    }
    void field(std::string_view v) {
        number(v.size());
        if (v.size() < kBlock / 16) {
            text(v);
        } else {
            close();
            parts_.push_back(v);
        }
        text("\n");
    }
    // The parts in order, the body's length and checksum with them.
    std::vector<std::string_view> finish(std::uint64_t& length, std::uint64_t& sum) {
        close();
        length = 0;
        sum = kChecksumBasis;
        for (std::string_view v : parts_) {
            length += v.size();
            sum = checksum(v, sum);
        }
        return std::move(parts_);
    }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    void close() {
        if (blocks_.empty() || start_ == blocks_.back().size()) return;
        parts_.push_back(std::string_view(blocks_.back()).substr(start_));
        start_ = blocks_.back().size();
    }
    std::deque<std::string> blocks_;
    std::size_t start_ = 0;  // the last block's first byte not yet a part
    std::vector<std::string_view> parts_;
};

// The journal's parts: its header and mark, then its body, which views
// `entries` and `head` (both kept by the caller until it is written).
std::vector<std::string_view> encodeJournal(const std::string& step, const std::vector<Before>& entries,
                                           JournalParts& body, std::string& head) {
    body.field(step);
    body.number(entries.size());
    for (const Before& b : entries) {
        body.number(static_cast<std::uintmax_t>(b.kind));
        body.field(b.path.generic_string());
        if (b.kind == Before::Whole) {
            body.number(b.mode);
            body.field(b.backup.generic_string());
            body.field(b.whole);
        } else if (b.kind == Before::Patched) {
            body.number(b.length);
            body.number(b.ranges.size());
            for (const auto& [at, bytes] : b.ranges) {
                body.number(at);
                body.field(bytes);
            }
        }
    }
    body.text("end\n");
    std::uint64_t length = 0, sum = 0;
    std::vector<std::string_view> parts = body.finish(length, sum);
    head = std::string(kJournalHeader) + markText(length, sum);
    parts.insert(parts.begin(), head);
    return parts;
}

class JournalReader {
public:
    JournalReader(std::string_view b, fs::path file) : b_(b), file_(std::move(file)) {}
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
    std::string_view field() {
        std::uintmax_t n = number();
        if (n > b_.size() - at_ || at_ + n >= b_.size() || b_[at_ + n] != '\n') bad();
        std::string_view v = b_.substr(at_, n);
        at_ += n + 1;
        return v;
    }
    void expect(std::string_view s) {
        if (b_.compare(at_, s.size(), s) != 0) bad();
        at_ += s.size();
    }
    [[noreturn]] void bad() const { throw RuntimeError(ErrorKind::BadRecord, nameOf(file_), "is damaged"); }

private:
    std::string_view b_;
    fs::path file_;
    std::size_t at_ = 0;
};

// The step's name and its entries, from a journal's body (after its header
// and mark); throws BadRecord naming the journal when they do not read.
// The entries view `bytes`.
std::pair<std::string, std::vector<Before>> decodeJournal(std::string_view bytes, const fs::path& file) {
    JournalReader r(bytes, file);
    std::string step(r.field());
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
            b.whole = Bytes(r.field());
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

// What a journal found holds.
struct FoundJournal {
    enum State {
        Complete,    // written whole before its step's first data write: to be put back
        Voided,      // its step finished
        Incomplete,  // never wholly written: its step changed nothing
    } state = Incomplete;
    bool earlierVersion = false;  // no mark: complete when it reads whole
    std::string step;
    std::shared_ptr<const Bytes> bytes;  // the journal read, which the entries view
    std::vector<Before> entries;
};

FoundJournal readJournal(Bytes read, const fs::path& file) {
    FoundJournal j;
    j.bytes = std::make_shared<const Bytes>(std::move(read));
    const std::string_view b = *j.bytes;
    if (b.starts_with(kJournalHeaderV1)) {
        // The earlier version wrote no mark: a journal that reads whole to
        // its end was written whole.
        j.earlierVersion = true;
        try {
            std::tie(j.step, j.entries) = decodeJournal(b.substr(kJournalHeaderV1.size()), file);
            j.state = FoundJournal::Complete;
        } catch (const RuntimeError& e) {
            if (e.kind() != ErrorKind::BadRecord) throw;
        }
        return j;
    }
    if (!b.starts_with(kJournalHeader) || b.size() < kJournalHeader.size() + kMarkLength) return j;
    const std::string_view mark = std::string_view(b).substr(kJournalHeader.size(), kMarkLength);
    if (mark == voidMark()) {
        j.state = FoundJournal::Voided;
        return j;
    }
    const std::string_view body = b.substr(kJournalHeader.size() + kMarkLength);
    if (mark != markOf(body)) return j;
    std::tie(j.step, j.entries) = decodeJournal(body, file);  // complete, yet not readable: damaged
    j.state = FoundJournal::Complete;
    return j;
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

// What the entries name, synced: each file put back and the folder it lies
// in (a file or folder removed: its folder).
void syncEntries(const fs::path& root, const std::vector<Before>& entries) {
    SyncSet sync;
    for (const Before& b : entries) {
        const fs::path p = inRoot(root, b.path);
        if (b.kind == Before::FolderMade || b.kind == Before::FileMade) sync.folder(folderOf(p));
        else sync.file(p);
    }
    sync.run(root);
}

// Clears the journal's mark and syncs it: from here on the journal puts
// nothing back.
void voidJournal(const fs::path& root) {
    const fs::path j = journalPath(root);
    Fd f(::open(j.c_str(), O_WRONLY | O_CLOEXEC));
    if (f.fd < 0) throw cannotWrite(j);
    writeAllAt(f.fd, voidMark(), kJournalHeader.size(), j);
    if (g_syncing) {
        int r;
        do r = ::fdatasync(f.fd);
        while (r != 0 && errno == EINTR);
        if (r != 0) throw cannotWrite(j);
        if (g_synced) g_synced(j);
    }
}

// Removes a journal that puts nothing back (voided, or never complete),
// and the second names beside it. A failure leaves it for the next step
// or start, which removes it the same way.
void removeSpentJournal(const fs::path& root) {
    try {
        if (g_journalRemoval) g_journalRemoval();
        rawRemove(journalPath(root));
        removeBackups(root);
    } catch (const RuntimeError&) {
    }
}

// Puts the entries of a complete journal back, syncs what they name, then
// voids and removes the journal (the earlier version's: removes it and
// syncs its folder). Throws the first failure to put back; the journal
// then stays.
void putBack(const fs::path& root, const std::vector<Before>& entries, bool earlierVersion) {
    restore(root, entries);
    syncEntries(root, entries);
    if (earlierVersion) {
        rawRemove(journalPath(root));
        syncFolder(root);
        removeBackups(root);
        return;
    }
    voidJournal(root);
    removeSpentJournal(root);
}

// The journal's own temporary file, written before its rename.
fs::path journalTemporary(const fs::path& root) { return temporaryOf(root / kJournalFileName); }

// Writes the journal and makes it, and every name it relies on, reach the
// disk: the second names of "Corvex8.jnl.d", the journal's bytes, its name
// in the data root. On a failure nothing of it is left and the journal's
// error is thrown.
void writeJournal(const fs::path& root, std::span<const std::string_view> parts, bool backups) {
    const fs::path j = root / kJournalFileName;
    try {
        if (backups) syncFolder(backupFolder(root));
        rawReplace(j, parts, std::nullopt, /*syncFirst=*/true);
        syncFolder(root);
    } catch (const RuntimeError&) {
        std::error_code ec;
        fs::remove(journalTemporary(root), ec);
        fs::remove(j, ec);
        removeBackups(root);
        throw cannotWrite(j);
    }
}

// Puts back what an unfinished step left and removes what finished or
// killed steps left behind; the caller holds the lock. Returns the notice
// to show once, if any.
std::optional<std::string> recoverLocked(const fs::path& root, int lockFd) {
    LockNote note = readLockNote(lockFd);
    const bool wasWriting = note.count % 2 == 1;
    std::optional<std::string> notice;
    bool putBackFiles = false;
    const fs::path j = journalPath(root);
    if (!isMissing(j)) {
        FoundJournal found = readJournal(readFile(j), j);
        switch (found.state) {
        case FoundJournal::Complete:
            putBack(root, found.entries, found.earlierVersion);
            notice = unfinishedStepText(found.step);
            putBackFiles = true;
            break;
        case FoundJournal::Voided: removeSpentJournal(root); break;
        case FoundJournal::Incomplete:
            rawRemove(j);
            removeBackups(root);
            notice = kIncompleteJournalText;
            break;
        }
    } else if (!isMissing(backupFolder(root))) {
        removeBackups(root);
    }
    std::error_code ec;
    fs::remove(journalTemporary(root), ec);
    if (!note.inFlight.empty()) fs::remove(inRoot(root, note.inFlight), ec);
    if (wasWriting || putBackFiles || !note.inFlight.empty()) {
        // A reader that noted the count before sees that the files changed.
        note.count += wasWriting ? 1 : 2;
        note.inFlight.clear();
        writeLockNote(lockFd, root, note);
    }
    return notice;
}

// Removes every temporary file of a rewrite ("*.steptmp") in the data root
// and the folders below it.
void removeEveryTemporary(const fs::path& root) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 8 && name.ends_with(".steptmp") && !it->is_directory(ec)) {
            std::error_code rm;
            fs::remove(it->path(), rm);
        }
    }
}

// The folder a file of the step lies in must be a folder that may be
// written, or one the step makes before.
void requireFolder(const fs::path& dir, const std::unordered_set<std::string>& made) {
    if (made.count(keyText(dir))) return;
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
    if (held.depth > 0) {
        ++held.depth;
        fd_ = held.fd;
        return;
    }
    const fs::path p = resolveName(root, kLockFileName);
    const bool present = !isMissing(p);
    const int fd = canWrite(p) ? ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666) : -1;
    if (fd < 0) {
        heldLocks().erase(key_);
        // A data root where the lock cannot be made is one where no file
        // can be made either: a step there is refused before its first
        // write (commit()).
        if (!present && !(isFolder(root) && canWriteFolder(root))) return;
        throw RuntimeError(ErrorKind::Refused, nameOf(p), kCannotLockText);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_lockWaitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        const int err = errno;
        if ((err != EWOULDBLOCK && err != EINTR) || std::chrono::steady_clock::now() >= until) {
            ::close(fd);
            heldLocks().erase(key_);
            // A file system without locks cannot keep two writers apart.
            if (err != EWOULDBLOCK && err != EINTR) throw RuntimeError(ErrorKind::Refused, nameOf(p), kCannotLockText);
            throw RuntimeError(ErrorKind::Refused, "", kLockedText);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    held.fd = fd;
    held.depth = 1;
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ < 0) return;
    auto it = heldLocks().find(key_);
    if (it == heldLocks().end()) return;
    if (--it->second.depth > 0) return;
    ::close(it->second.fd);  // closing releases the lock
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

namespace {
// Recovery under the lock; nothing when another program's step is running
// or no lock can be taken (a data root where nothing can be written).
template <class Then> std::optional<std::string> underLock(const fs::path& given, Then&& then) {
    const fs::path root = absoluteRoot(given);
    try {
        DataFolderLock lock(root);
        if (!lock.held()) return std::nullopt;
        std::optional<std::string> notice = recoverLocked(root, lock.fd());
        then(root, lock.fd());
        return notice;
    } catch (const RuntimeError& e) {
        if (e.kind() == ErrorKind::Refused) return std::nullopt;  // its step is still running
        throw;
    }
}
} // namespace

std::optional<std::string> recoverUnfinishedStep(const fs::path& root) {
    return underLock(root, [](const fs::path&, int) {});
}

std::optional<std::string> recoverAtStart(const fs::path& root) {
    return underLock(root, [](const fs::path& r, int fd) {
        LockNote note = readLockNote(fd);
        if (note.swept) return;
        removeEveryTemporary(r);
        note.swept = true;
        writeLockNote(fd, r, note);
    });
}

std::uint64_t commitCount(const fs::path& root) {
    const fs::path p = resolveName(root, kLockFileName);
    Fd f(::open(p.c_str(), O_RDONLY | O_CLOEXEC));
    if (f.fd < 0) return 0;
    return readLockNote(f.fd).count;
}

// --- The step ---------------------------------------------------------------------------

WriteStep::WriteStep(const fs::path& root, std::string name)
    : root_(absoluteRoot(root)), messageRoot_(root_), name_(std::move(name)), lock_(root_) {
    if (!lock_.held()) return;  // nothing can be written here: commit() refuses
    if (auto notice = recoverLocked(root_, lock_.fd())) {
        if (g_recoveryNotice) g_recoveryNotice(*notice);
    }
}

// The reader of readAhead(): kThreads threads (one: more only contend
// with each other in the kernel and the allocator), reading the files in
// their order (each every kThreads-th), never more than kWindow past the
// last the walk took, so that what they hold stays small and in the cache.
struct WriteStep::Reader {
    static constexpr std::size_t kWindow = 256, kThreads = 1;
    struct Slot {
        std::optional<Bytes> bytes;
        FileStamp stamp;
        bool writable = false;
        std::exception_ptr error;
        std::atomic<bool> ready{false};
        bool taken = false;  // by the walk (a second ask reads the file itself)
    };
    std::vector<fs::path> paths;
    std::unique_ptr<Slot[]> slots;
    std::size_t next = 0;  // the file the walk is expected to ask for next
    std::unordered_map<std::string, std::size_t> index;  // by key, made when the walk asks out of order
    std::uint64_t commits = 0;   // the steps this program had committed when it began
    std::atomic<std::size_t> wanted{0};  // one past the furthest file the walk took
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;

    explicit Reader(std::vector<fs::path> p) : paths(std::move(p)), slots(new Slot[paths.size()]) {
        commits = g_commitsBegun;
        for (std::size_t t = 0; t < std::min(kThreads, paths.size()); ++t) threads.emplace_back([this, t] { run(t); });
    }
    ~Reader() {
        stop = true;
        wanted.store(paths.size() + kWindow);
        wanted.notify_all();
        for (std::thread& t : threads) t.join();
    }
    void run(std::size_t first) {
        for (std::size_t i = first; i < paths.size(); i += kThreads) {
            for (std::size_t w = wanted.load(); i >= w + kWindow; w = wanted.load()) wanted.wait(w);
            if (stop) return;
            Slot& s = slots[i];
            try {
                s.bytes = readFileIfPresent(paths[i], s.stamp, s.writable);
            } catch (...) {
                s.error = std::current_exception();
            }
            s.ready.store(true, std::memory_order_release);
            s.ready.notify_all();
        }
    }
    // The place of the file under `key` among the paths, if there.
    std::optional<std::size_t> find(const std::string& key) {
        if (next < paths.size()) {
            const std::string& text = paths[next].native();
            if (plainAbsolute(text) ? text == key : keyText(paths[next]) == key) return next++;
        }
        if (index.empty()) {
            index.reserve(paths.size());
            for (std::size_t i = 0; i < paths.size(); ++i) index.try_emplace(keyText(paths[i]), i);
        }
        const auto at = index.find(key);
        if (at == index.end()) return std::nullopt;
        next = at->second + 1;
        return at->second;
    }
    // The slot of file `i`, once read.
    Slot& take(std::size_t i) {
        std::size_t w = wanted.load();
        while (w < i + 1 && !wanted.compare_exchange_weak(w, i + 1)) {
        }
        wanted.notify_all();
        Slot& s = slots[i];
        s.ready.wait(false, std::memory_order_acquire);
        return s;
    }
};

WriteStep::~WriteStep() = default;

const std::vector<fs::path>& WriteStep::readAhead(std::vector<fs::path> paths) {
    if (reader_) throw std::logic_error("a step reads ahead once");
    ops_.reserve(ops_.size() + paths.size());  // a walk plans about one write a file: its list is not moved as it grows
    reader_ = std::make_unique<Reader>(std::move(paths));
    return reader_->paths;
}

bool WriteStep::takeReadAhead(const std::string& key, FileState& st) const {
    if (!reader_) return false;
    const std::optional<std::size_t> at = reader_->find(key);
    if (!at) return false;
    Reader::Slot& slot = reader_->take(*at);
    if (slot.taken) return false;
    slot.taken = true;
    if (slot.error) std::rethrow_exception(std::exchange(slot.error, nullptr));
    // Read before a commit of this program that may have written it: read again.
    if (reader_->commits != g_commitsBegun) return false;
    st.original = std::move(slot.bytes);
    st.stamp = slot.stamp;
    st.writable = slot.writable;
    slot.bytes.reset();
    return true;
}

WriteStep::FileState& WriteStep::state(const fs::path& p) const {
    FileState& st = states_[keyText(p)];
    if (!st.known) {
        // What cannot be read as a file cannot take a file's write either.
        struct stat sb {};
        if (::stat(p.c_str(), &sb) != 0) {
            if (errno != ENOENT) refuseWrite(p);
            st.exists = false;
            st.length = 0;
        } else {
            if (!S_ISREG(sb.st_mode) || ::access(p.c_str(), R_OK) != 0) refuseWrite(p);
            st.exists = true;
            st.length = static_cast<std::uintmax_t>(sb.st_size);
        }
        st.known = true;
    }
    return st;
}

void WriteStep::plan(Op op, const fs::path& path, Bytes bytes, std::size_t recordLength, int record) {
    if (committed_) throw std::logic_error("a write step commits once");
    Planned p;
    p.op = op;
    p.path = path;
    p.bytes = std::move(bytes);
    p.recordLength = recordLength;
    p.record = record;
    p.key = keyText(path);
    opsOf_[p.key].push_back(ops_.size());
    ops_.push_back(std::move(p));
}

void WriteStep::rewrite(const fs::path& p, Bytes bytes) {
    FileState& st = state(p);
    st.exists = true;
    st.length = bytes.size();
    plan(Op::Rewrite, p, std::move(bytes));
}

void WriteStep::append(const fs::path& p, Bytes bytes) {
    FileState& st = state(p);
    st.exists = true;
    st.length += bytes.size();
    plan(Op::Append, p, std::move(bytes));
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
    plan(Op::PutRecord, p, std::move(bytes), length, n);
}

void WriteStep::empty(const fs::path& p) {
    FileState& st = state(p);
    st.exists = true;
    st.length = 0;
    plan(Op::Empty, p);
}

void WriteStep::create(const fs::path& p) {
    FileState& st = state(p);
    if (st.exists) return;
    st.exists = true;
    st.length = 0;
    plan(Op::Create, p);
}

void WriteStep::remove(const fs::path& p) {
    FileState& st = state(p);
    if (!st.exists) return;
    st.exists = false;
    st.length = 0;
    plan(Op::Remove, p);
}

void WriteStep::makeFolder(const fs::path& p) {
    // A folder's state: known once planned; what stands there is checked at
    // check().
    if (auto at = opsOf_.find(keyText(p)); at != opsOf_.end())
        for (std::size_t i : at->second)
            if (ops_[i].op == Op::MakeFolder) return;
    if (isFolder(p)) return;
    plan(Op::MakeFolder, p);
}

void WriteStep::requireWritable(const fs::path& p) { plan(Op::Check, p); }

void WriteStep::applyTo(std::optional<Bytes>& content, const Planned& o) {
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

WriteStep::FileState& WriteStep::readState(const std::string& key, const fs::path& p) const {
    FileState& st = states_[key];
    if (!st.read) {
        // Read once (one open, one read); later calls, and the commit, take
        // these bytes.
        if (!takeReadAhead(key, st)) st.original = readFileIfPresent(p, st.stamp, st.writable);
        st.read = true;
        st.commits = g_commitsBegun;
        if (!st.known) {
            st.known = true;
            st.exists = st.original.has_value();
            st.length = st.original ? st.original->size() : 0;
        }
    }
    return st;
}

std::optional<Bytes> WriteStep::planned(const fs::path& p) const {
    const std::string key = keyText(p);
    std::optional<Bytes> content = readState(key, p).original;
    if (const auto at = opsOf_.find(key); at != opsOf_.end())
        for (std::size_t i : at->second) applyTo(content, ops_[i]);
    return content;
}

std::optional<std::string_view> WriteStep::plannedView(const fs::path& p) const {
    const std::string key = keyText(p);
    FileState& st = readState(key, p);
    const std::optional<Bytes>* content = &st.original;
    if (const auto at = opsOf_.find(key); at != opsOf_.end()) {
        st.viewed = st.original;
        for (std::size_t i : at->second) applyTo(st.viewed, ops_[i]);
        content = &st.viewed;
    }
    if (!*content) return std::nullopt;
    return std::string_view(**content);
}

void WriteStep::checkWritableNow(const fs::path& p) const {
    if (const auto at = states_.find(keyText(p)); at != states_.end() && at->second.read && at->second.original)
        if (at->second.writable) return;
    core::requireWritable(p);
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
    // Each path is looked at once, each folder asked once.
    std::unordered_set<std::string> made, folders;
    std::string lastFolder;
    auto folderWritable = [&](std::string_view key) {
        if (key == lastFolder) return;
        const std::string k(key);
        if (made.count(k) || folders.count(k)) return;
        requireFolder(fs::path(k), made);
        folders.insert(k);
        lastFolder = k;
    };
    struct Seen {
        bool looked = false, exists = false, regular = false, writable = false, readable = false;
        int error = 0;
        std::size_t stat = 0;  // its stat below
    };
    // What stands at each path, taken first for all of them at once (the
    // check writes nothing, so each is what the loop below would find).
    struct Stat {
        int error = 0;
        struct stat st {};
    };
    std::unordered_map<std::string_view, Seen> seen;
    seen.reserve(ops_.size());
    std::vector<const Planned*> looked;
    for (const Planned& o : ops_)
        if (o.op != Op::MakeFolder)
            if (auto [at, fresh] = seen.try_emplace(o.key); fresh) {
                at->second.stat = looked.size();
                looked.push_back(&o);
            }
    std::vector<Stat> stats(looked.size());
    eachAtOnce(looked.size(), [&](std::size_t i) {
        if (::stat(looked[i]->key.c_str(), &stats[i].st) != 0) stats[i].error = errno;
    });
    for (const Planned& o : ops_) {
        const fs::path& p = o.path;
        if (o.op == Op::MakeFolder) {
            struct stat st {};
            if (::stat(p.c_str(), &st) == 0) {
                if (!S_ISDIR(st.st_mode)) throw folderCannotBeWritten(p);
            } else {
                folderWritable(folderKeyOf(o.key));
                made.insert(o.key);
            }
            continue;
        }
        if (!made.empty() && made.count(std::string(folderKeyOf(o.key)))) continue;  // a new file in a folder the step makes
        Seen& s = seen.find(o.key)->second;
        if (!s.looked) {
            s.looked = true;
            const Stat& at = stats[s.stat];
            if (at.error != 0) {
                s.error = at.error;
            } else {
                const struct stat& st = at.st;
                s.exists = true;
                s.regular = S_ISREG(st.st_mode);
                const Found& found = found_[o.key] = Found{true, static_cast<unsigned>(st.st_mode & 07777),
                                                           static_cast<std::uintmax_t>(st.st_size), stampOf(st)};
                // A file the step read, unchanged since, is known to be
                // readable, and writable when it was read open for writing.
                const auto read = states_.find(o.key);
                s.readable = read != states_.end() && stillHolds(read->second, found.stamp);
                s.writable = s.readable && read->second.writable;
            }
        }
        if (!s.exists) {
            if (s.error != ENOENT) folderWritable(folderKeyOf(o.key));
            if (o.op == Op::Remove) continue;
            folderWritable(folderKeyOf(o.key));
            if (!s.writable && !canWrite(p)) throw cannotWrite(p);
            s.writable = true;
            continue;
        }
        if (!s.regular) throw cannotWrite(p);
        if (!s.writable && !canWriteFile(p)) throw cannotWrite(p);
        s.writable = true;
        if (o.op != Op::Create && !s.readable) {
            if (::access(p.c_str(), R_OK) != 0) throw cannotRead(p);
            s.readable = true;
        }
        if (o.op == Op::Rewrite || o.op == Op::Empty || o.op == Op::Remove) folderWritable(folderKeyOf(o.key));
    }
}

WriteStep::Found WriteStep::foundAt(const std::string& key, const fs::path& p) const {
    if (const auto at = found_.find(key); at != found_.end()) return at->second;
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        if (errno == ENOENT) return Found{};
        throw cannotRead(p);
    }
    if (!S_ISREG(st.st_mode)) throw cannotRead(p);
    return Found{true, static_cast<unsigned>(st.st_mode & 07777), static_cast<std::uintmax_t>(st.st_size),
                 stampOf(st)};
}

bool WriteStep::stillHolds(const FileState& st, const FileStamp& now) {
    return st.read && st.original && st.stamp == now && st.commits == g_commitsBegun;
}

const std::optional<Bytes>& WriteStep::before(const std::string& key, const fs::path& p, const Found& now) const {
    FileState& st = states_[key];
    // What the step read, when the file still holds it; else read now.
    if (!stillHolds(st, now.stamp)) {
        st.original = readFileIfPresent(p, st.stamp, st.writable);
        st.read = true;
        st.commits = g_commitsBegun;
    }
    if (!st.original) throw cannotRead(p);
    return st.original;
}

namespace {
// The parts of `old` that `now` changes, as ranges of its bytes: blocks of
// kBlock bytes that differ, those a block or two apart taken as one (each
// range costs its numbers in the journal), and the old bytes past the end
// of `now`. A rewrite that changes a few bytes of each record journals those.
void changedParts(std::string_view old, std::string_view now, std::vector<std::pair<std::uintmax_t, std::string_view>>& ranges) {
    constexpr std::size_t kBlock = 32, kJoin = 2 * kBlock;
    const std::size_t n = std::min(old.size(), now.size());
    std::size_t from = 0, to = 0;  // the range being gathered: [from, to)
    bool open = false;
    for (std::size_t at = 0; at < n; at += kBlock) {
        const std::size_t len = std::min(kBlock, n - at);
        if (std::memcmp(old.data() + at, now.data() + at, len) == 0) continue;
        if (open && at - to <= kJoin) {
            to = at + len;
            continue;
        }
        if (open) ranges.emplace_back(from, old.substr(from, to - from));
        from = at;
        to = at + len;
        open = true;
    }
    if (old.size() > n) {
        // The bytes the shorter file no longer holds.
        if (open && n - to <= kJoin) {
            to = old.size();
        } else {
            if (open) ranges.emplace_back(from, old.substr(from, to - from));
            from = n;
            to = old.size();
            open = true;
        }
    }
    if (open) ranges.emplace_back(from, old.substr(from, to - from));
}
} // namespace

std::vector<StepBefore> WriteStep::beforeImages() {
    // Each file's writes, files in the order first touched.
    struct Writes {
        std::vector<std::size_t> ops;
        bool removed = false, inPlace = false, rewritten = false, records = false;
    };
    std::vector<std::string> order;
    std::unordered_map<std::string, Writes> files;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const Planned& o = ops_[i];
        if (o.op == Op::Check) continue;
        auto [at, fresh] = files.try_emplace(o.key);
        if (fresh) order.push_back(o.key);
        Writes& w = at->second;
        w.ops.push_back(i);
        w.removed = w.removed || o.op == Op::Remove;
        w.rewritten = w.rewritten || o.op == Op::Rewrite || o.op == Op::Empty;
        w.records = w.records || o.op == Op::PutRecord;
        w.inPlace = w.inPlace || o.op != Op::Remove;
    }

    const std::string rootKey = keyText(root_);
    std::vector<Before> entries;
    for (const std::string& key : order) {
        const Writes& w = files[key];
        const Planned& first = ops_[w.ops.front()];
        Before b;
        b.path = fromRoot(key, rootKey);
        if (first.op == Op::MakeFolder) {
            b.kind = Before::FolderMade;
            entries.push_back(std::move(b));
            continue;
        }
        const Found now = foundAt(key, first.path);
        if (!now.exists) {
            b.kind = Before::FileMade;
        } else if (w.removed) {
            b.kind = Before::Whole;
            b.mode = now.mode;
            // A file the step only removes keeps its old contents under a
            // second name; where none can be made, or the step also writes
            // it in place, the journal holds them.
            if (!w.inPlace) {
                const fs::path folder = backupFolder(root_);
                const fs::path backup = folder / std::to_string(entries.size());
                if ((::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) && ::link(first.path.c_str(), backup.c_str()) == 0)
                    b.backup = fromRoot(keyText(backup), rootKey);
            }
            if (b.backup.empty()) b.whole = *before(key, first.path, now);
        } else {
            // Written in place: the old length, and the old bytes of every
            // part the writes overwrite (a rewrite's from the first byte it
            // changes, each record's once).
            b.kind = Before::Patched;
            b.length = now.length;
            // The old bytes: those the step read, or, for a rewrite, the
            // file read now (records alone are read one by one below).
            const Bytes* old = nullptr;
            if (w.rewritten) {
                old = &*before(key, first.path, now);
            } else if (const auto st = states_.find(key); st != states_.end() && stillHolds(st->second, now.stamp)) {
                old = &*st->second.original;
            }
            if (w.rewritten && w.ops.size() == 1 && ops_[w.ops.front()].op == Op::Rewrite) {
                // One rewrite: the old bytes of the parts it changes.
                changedParts(*old, ops_[w.ops.front()].bytes, b.ranges);
            } else if (w.rewritten) {
                // What the file holds before each rewrite, and the first byte
                // each changes.
                std::optional<Bytes> content = *old;
                std::size_t lowest = old->size();
                for (std::size_t i : w.ops) {
                    const Planned& o = ops_[i];
                    if ((o.op == Op::Rewrite || o.op == Op::Empty) && content) {
                        const std::size_t n = std::min(content->size(), o.bytes.size());
                        const auto end = content->begin() + static_cast<std::ptrdiff_t>(n);
                        lowest = std::min(lowest, static_cast<std::size_t>(
                                                      std::mismatch(content->begin(), end, o.bytes.begin()).first -
                                                      content->begin()));
                    }
                    applyTo(content, o);
                }
                if (lowest < old->size()) b.ranges.emplace_back(lowest, std::string_view(*old).substr(lowest));
            }
            std::set<std::uintmax_t> taken;
            for (std::size_t i : w.ops) {
                const Planned& o = ops_[i];
                if (o.op != Op::PutRecord) continue;
                const std::uintmax_t at = static_cast<std::uintmax_t>(o.record - 1) * o.recordLength;
                if (at >= b.length || !taken.insert(at).second) continue;
                const std::uintmax_t n = std::min<std::uintmax_t>(o.recordLength, b.length - at);
                if (old) {
                    b.ranges.emplace_back(at, std::string_view(*old).substr(static_cast<std::size_t>(at),
                                                                            static_cast<std::size_t>(n)));
                    continue;
                }
                Fd f(::open(o.path.c_str(), O_RDONLY | O_CLOEXEC));
                Bytes bytes(static_cast<std::size_t>(n), '\0');
                if (f.fd < 0 || ::pread(f.fd, bytes.data(), bytes.size(), static_cast<off_t>(at)) != static_cast<ssize_t>(n))
                    throw cannotRead(o.path);
                b.ranges.emplace_back(at, *b.held.emplace_back(std::make_unique<const Bytes>(std::move(bytes))));
            }
        }
        entries.push_back(std::move(b));
    }
    return entries;
}

void WriteStep::commit() {
    if (committed_) throw std::logic_error("a write step commits once");
    for (auto& f : beforeCommit_) f();
    committed_ = true;
    check();

    // How many writes, and whether each is a single rename: a step of one
    // such write needs no journal (the rename is the step).
    std::size_t writes = 0;
    bool atomicOnly = true;
    const Planned* single = nullptr;
    for (const Planned& o : ops_) {
        if (o.op == Op::Check) continue;
        ++writes;
        single = &o;
        if (o.op == Op::Append || o.op == Op::PutRecord) atomicOnly = false;
    }
    if (writes > 0 && !lock_.held())
        throw RuntimeError(ErrorKind::Refused, kLockFileName, kCannotLockText);  // never written unlocked
    if (writes == 0) {
        for (auto& f : afterCommit_) f();
        return;
    }
    const bool journalled = !(writes == 1 && atomicOnly);

    // The count goes odd while the step writes; a single rewrite notes its
    // temporary file, which the next step removes should this one be killed.
    LockNote note = readLockNote(lock_.fd());
    note.count += note.count % 2 == 0 ? 1 : 2;
    const bool replaces = !journalled && (single->op == Op::Rewrite || single->op == Op::Empty);
    note.inFlight = replaces ? temporaryOf(keyOf(single->path)).lexically_relative(keyOf(root_)).string() : "";
    writeLockNote(lock_.fd(), root_, note);
    auto finish = [&] {
        note.count += 1;
        note.inFlight.clear();
        try {
            writeLockNote(lock_.fd(), root_, note);
        } catch (const RuntimeError&) {
            // The next step sets it right.
        }
    };

    // Whether a planned write is still to be made (a file created once
    // only, a folder made once only).
    auto due = [](const Planned& o) {
        switch (o.op) {
        case Op::Check: return false;
        case Op::Create: return isMissing(o.path);
        case Op::Remove: return !isMissing(o.path);
        case Op::MakeFolder: return !isFolder(o.path);
        default: return true;
        }
    };

    if (!journalled) {
        const Planned& o = *single;
        ++g_commitsBegun;
        try {
            if (due(o)) {
                if (g_beforeWrite) g_beforeWrite(o.path);
                switch (o.op) {
                case Op::Rewrite: rawReplace(o.path, o.bytes, modeOf(o.path), /*syncFirst=*/true); break;
                case Op::Empty: rawReplace(o.path, std::string_view{}, modeOf(o.path), /*syncFirst=*/true); break;
                case Op::Create:
                    rawAppend(o.path, {});
                    syncFile(o.path);
                    break;
                case Op::Remove: rawRemove(o.path); break;
                case Op::MakeFolder: rawMakeFolder(o.path); break;
                default: break;
                }
                syncFolder(folderOf(o.path));
                if (g_afterWrite) g_afterWrite(o.path);
            }
        } catch (...) {
            finish();
            throw;
        }
        reach(StepPoint::WritesSynced);
        finish();
        reach(StepPoint::Finished);
        for (auto& f : afterCommit_) f();
        return;
    }

    // What each write replaces, file by file, in the order first touched;
    // the journal on the disk before the first data write.
    std::vector<Before> entries;
    try {
        entries = beforeImages();
        bool backups = false;
        for (const Before& b : entries) backups = backups || !b.backup.empty();
        JournalParts body;
        std::string head;
        writeJournal(root_, encodeJournal(name_, entries, body, head), backups);
    } catch (...) {
        removeBackups(root_);
        finish();
        throw;
    }
    reach(StepPoint::JournalOnDisk);
    ++g_commitsBegun;

    try {
        SyncSet changed;
        // A file the step rewrites whole and writes nothing else to is
        // written after the others, many at once, in any order (the journal
        // holds them all); where each write is watched, all go in order.
        const bool together = !g_beforeWrite && !g_afterWrite;
        std::vector<const Planned*> lone;
        for (const Planned& o : ops_) {
            if (together && o.op == Op::Rewrite && opsOf_.find(o.key)->second.size() == 1) {
                lone.push_back(&o);
                continue;
            }
            const fs::path& p = o.path;
            if (!due(o)) continue;
            if (g_beforeWrite) g_beforeWrite(p);
            switch (o.op) {
            case Op::Rewrite: rawWriteInPlace(p, o.bytes); break;
            case Op::Append: rawAppend(p, o.bytes); break;
            case Op::PutRecord: rawPutRecord(p, o.recordLength, o.record, o.bytes); break;
            case Op::Empty: rawWriteInPlace(p, {}); break;
            case Op::Create: rawAppend(p, {}); break;
            case Op::Remove: rawRemove(p); break;
            case Op::MakeFolder: rawMakeFolder(p); break;
            case Op::Check: break;
            }
            if (o.op == Op::Remove || o.op == Op::MakeFolder) changed.folder(folderOf(p));
            else changed.file(p);
            if (g_afterWrite) g_afterWrite(p);
        }
        eachAtOnce(lone.size(), [&lone](std::size_t i) { rawWriteInPlace(lone[i]->path, lone[i]->bytes); });
        for (const Planned* o : lone) changed.file(o->path);
        changed.run(root_);
    } catch (...) {
        try {
            putBack(root_, entries, false);
            finish();
        } catch (...) {
            // The journal stays (its count odd): the next step or start puts
            // the files back.
        }
        throw;
    }
    reach(StepPoint::WritesSynced);

    // Every write is on the disk: the journal is voided, so that the step is
    // never put back. Where the journal cannot be voided it is removed; where
    // neither can be done the step is put back and fails.
    bool spent = false;
    try {
        voidJournal(root_);
        spent = true;
    } catch (const RuntimeError&) {
        try {
            rawRemove(journalPath(root_));
            syncFolder(root_);
            spent = true;
        } catch (const RuntimeError&) {
        }
    }
    if (!spent) {
        try {
            putBack(root_, entries, false);
            finish();
        } catch (...) {
        }
        throw cannotWrite(root_ / kJournalFileName);
    }
    reach(StepPoint::JournalVoided);
    // The step is done, even should the voided journal not go now.
    removeSpentJournal(root_);
    finish();
    reach(StepPoint::Finished);
    for (auto& f : afterCommit_) f();
}

// --- Hooks ---------------------------------------------------------------------------------

void setBeforeWriteHook(std::function<void(const fs::path&)> hook) { g_beforeWrite = std::move(hook); }
void setAfterWriteHook(std::function<void(const fs::path&)> hook) { g_afterWrite = std::move(hook); }
void setStepPointHook(std::function<void(StepPoint)> hook) { g_stepPoint = std::move(hook); }
void setSyncHook(std::function<void(const fs::path&)> hook) { g_synced = std::move(hook); }
void setSyncing(bool on) { g_syncing = on; }
void setJournalRemovalHook(std::function<void()> hook) { g_journalRemoval = std::move(hook); }
void setLockWaitMilliseconds(int ms) { g_lockWaitMs = ms; }

} // namespace core
