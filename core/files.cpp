#include "core/files.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/errors.h"

namespace core {

namespace {
std::function<void(const fs::path&)> g_rewriteFault;
std::function<bool(const fs::path&)> g_writeRefused;

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y) return false;
    }
    return true;
}
} // namespace

fs::path defaultDataRoot() {
    // A relative root (CORVEX8_DATA=data) is taken from the folder the
    // program starts in, once: later steps never depend on the current folder.
    fs::path root;
    if (const char* e = std::getenv("CORVEX8_DATA"); e && *e) {
        root = fs::path(e);
    } else {
        const char* home = std::getenv("HOME");
        root = fs::path(home && *home ? home : ".") / "Corvex8";
    }
    std::error_code ec;
    fs::path absolute = fs::absolute(root, ec);
    return ec ? root : absolute;
}

// --- Names in messages -------------------------------------------------------

namespace {
// The data roots held now, each with its number of holders.
std::mutex g_rootsLock;
std::vector<std::pair<fs::path, int>> g_roots;

fs::path normalRoot(const fs::path& root) {
    fs::path r = root.lexically_normal();
    // "/tmp/x/" and "/tmp/x" are one root.
    if (!r.has_filename() && r.has_parent_path() && r != r.root_path()) r = r.parent_path();
    return r;
}
} // namespace

MessageRoot::MessageRoot(fs::path root) : root_(normalRoot(root)) {
    std::lock_guard<std::mutex> hold(g_rootsLock);
    for (auto& [r, holders] : g_roots)
        if (r == root_) {
            ++holders;
            return;
        }
    g_roots.emplace_back(root_, 1);
}

MessageRoot& MessageRoot::operator=(const MessageRoot& other) {
    if (this != &other) {
        MessageRoot held(other);
        std::swap(root_, held.root_);
    }
    return *this;
}

MessageRoot::~MessageRoot() {
    std::lock_guard<std::mutex> hold(g_rootsLock);
    for (auto it = g_roots.begin(); it != g_roots.end(); ++it)
        if (it->first == root_) {
            if (--it->second == 0) g_roots.erase(it);
            return;
        }
}

namespace {
// The path of `file` under `root` when it lies inside it, its names plain
// (no "." or ".." among them, no doubled "/"); nothing otherwise.
std::optional<std::string_view> plainlyInside(const std::string& file, const std::string& root) {
    if (root.empty() || file.size() <= root.size() + 1 || file.compare(0, root.size(), root) != 0) return std::nullopt;
    std::size_t from = root.size();
    if (root.back() != '/') {
        if (file[from] != '/') return std::nullopt;
        ++from;
    }
    const std::string_view rest = std::string_view(file).substr(from);
    for (std::size_t at = 0; at <= rest.size();) {
        std::size_t end = rest.find('/', at);
        if (end == std::string_view::npos) end = rest.size();
        const std::string_view part = rest.substr(at, end - at);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        at = end + 1;
    }
    return rest;
}
} // namespace

std::string messageName(const fs::path& p) {
    // A path made from a root and plain names (every path the system
    // makes) is named by its rest; any other is made plain first.
    std::lock_guard<std::mutex> hold(g_rootsLock);
    auto under = [](const std::string& file) -> std::optional<std::string> {
        std::optional<std::string_view> best;  // the deepest root's
        for (const auto& [root, holders] : g_roots)
            if (const auto rest = plainlyInside(file, root.native()); rest && (!best || rest->size() < best->size()))
                best = rest;
        if (!best) return std::nullopt;
        return std::string(*best);
    };
    if (std::optional<std::string> name = under(p.native())) return *name;
    if (std::optional<std::string> name = under(p.lexically_normal().native())) return *name;
    return p.filename().empty() ? p.parent_path().filename().string() : p.filename().string();
}

fs::path resolveName(const fs::path& dir, std::string_view name) {
    fs::path exact = dir / std::string(name);
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    // A name of few letters ("12.mon") is looked for in each of its other
    // spellings, which is quicker than reading a folder of thousands of
    // names; a longer one by reading the folder.
    std::vector<std::size_t> letters;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= 'A' && name[i] <= 'Z')) letters.push_back(i);
    if (letters.size() <= 4) {
        std::string spelling(name);
        for (unsigned mask = 1; mask < (1u << letters.size()); ++mask) {
            for (std::size_t b = 0; b < letters.size(); ++b) {
                char c = name[letters[b]];
                spelling[letters[b]] = (mask & (1u << b)) ? static_cast<char>(c ^ 0x20) : c;  // the other case
            }
            fs::path p = dir / spelling;
            if (fs::exists(p, ec)) return p;
        }
        return exact;
    }
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalNoCase(it->path().filename().string(), name)) return it->path();
    }
    return exact;
}

namespace {
std::string folded(std::string_view name) {
    std::string f(name);
    for (char& c : f)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return f;
}
} // namespace

FolderNames::FolderNames(fs::path dir) : dir_(std::move(dir)) {
    const std::string& text = dir_.native();
    if (!text.empty() && text.back() != '/') prefix_ = text + '/';
    DIR* d = ::opendir(dir_.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        names_.emplace_back(name);
    }
    ::closedir(d);
    exact_.reserve(names_.size());
    for (const std::string& n : names_) exact_.insert(n);
}

fs::path FolderNames::resolve(std::string_view name) const {
    // A path made from one string is split once; dir_ / name copies dir_'s
    // parts and splits again.
    auto in = [this](std::string_view n) { return prefix_.empty() ? dir_ / n : fs::path(prefix_ + std::string(n)); };
    if (exact_.count(name)) return in(name);
    if (!folded_) {
        folded_.emplace();
        folded_->reserve(names_.size());
        for (const std::string& n : names_) folded_->emplace(folded(n), n);  // the first of a name's spellings stays
    }
    if (auto at = folded_->find(folded(name)); at != folded_->end()) return in(at->second);
    return in(name);
}

fs::path resolvePath(const fs::path& base, std::string_view relative) {
    fs::path cur = base;
    std::size_t i = 0;
    while (i <= relative.size()) {
        std::size_t j = relative.find_first_of("\\/", i);
        if (j == std::string_view::npos) j = relative.size();
        std::string_view part = relative.substr(i, j - i);
        if (part == "..") cur = cur.parent_path();
        else if (!part.empty() && part != ".") cur = resolveName(cur, part);
        i = j + 1;
    }
    return cur;
}

fs::path legacyPath(const fs::path& root, std::string_view legacy) {
    std::string_view rest = legacy;
    if (rest.size() >= 2 && rest[1] == ':') rest.remove_prefix(2);
    while (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) rest.remove_prefix(1);
    constexpr std::string_view top = "corvex8";
    if (rest.size() >= top.size() && equalNoCase(rest.substr(0, top.size()), top) &&
        (rest.size() == top.size() || rest[top.size()] == '\\' || rest[top.size()] == '/')) {
        rest.remove_prefix(top.size());
    }
    return resolvePath(root, rest);
}

PathKind pathKind(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return errno == ENOENT ? PathKind::Missing : PathKind::Unreadable;
    if (!S_ISREG(st.st_mode)) return PathKind::Unreadable;
    return ::access(p.c_str(), R_OK) == 0 ? PathKind::File : PathKind::Unreadable;
}

RuntimeError cannotRead(const fs::path& p) {
    return RuntimeError(ErrorKind::FileIo, messageName(p), "cannot be read");
}

bool fileExists(const fs::path& p) {
    switch (pathKind(p)) {
    case PathKind::Missing: return false;
    case PathKind::File: return true;
    case PathKind::Unreadable: break;
    }
    throw cannotRead(p);
}

std::uintmax_t fileLength(const fs::path& p) {
    if (!fileExists(p)) return 0;
    std::error_code ec;
    auto n = fs::file_size(p, ec);
    if (ec) throw cannotRead(p);
    return n;
}

namespace {
// The file's bytes, or nothing when it is missing: one open, one read of
// its length (a file that grows meanwhile is read to its end all the same).
// Opened without waiting, so that a device or a pipe standing at the path
// is refused, never waited on.
std::optional<Bytes> readWhole(const fs::path& p, FileStamp* stamp, bool* writable = nullptr) {
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd = -1;
    if (writable) {
        // Open for writing too where it may be written: one open tells both.
        *writable = false;
        do fd = ::open(p.c_str(), O_RDWR | kFlags);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0) *writable = !(g_writeRefused && g_writeRefused(p));
        else if (errno == ENOENT) return std::nullopt;
    }
    while (fd < 0) {
        fd = ::open(p.c_str(), O_RDONLY | kFlags);
        if (fd < 0 && errno != EINTR) break;
    }
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw cannotRead(p);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) throw cannotRead(p);
    const auto size = static_cast<std::size_t>(st.st_size);
    Bytes out;
    // One byte more than its length: a read that fills it found the file longer.
    out.resize(size + 1);
    std::size_t have = 0;
    for (;;) {
        const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw cannotRead(p);
        }
        have += static_cast<std::size_t>(n);
        if (n == 0 || (have >= size && have < out.size())) break;
        if (have == out.size()) out.resize(out.size() * 2);
    }
    out.resize(have);
    if (stamp) *stamp = stampOf(st);
    return out;
}
} // namespace

FileStamp stampOf(const struct stat& st) {
    FileStamp s;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

Bytes readFile(const fs::path& p) {
    std::optional<Bytes> b = readWhole(p, nullptr);
    if (!b) throw RuntimeError(ErrorKind::FileNotFound, messageName(p), "file not found");
    return std::move(*b);
}

std::optional<Bytes> readFileIfPresent(const fs::path& p) { return readWhole(p, nullptr); }

std::optional<Bytes> readFileIfPresent(const fs::path& p, FileStamp& stamp) { return readWhole(p, &stamp); }
std::optional<Bytes> readFileIfPresent(const fs::path& p, FileStamp& stamp, bool& writable) {
    return readWhole(p, &stamp, &writable);
}

FileForReading::FileForReading(const fs::path& p) {
    do fd_ = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd_ < 0 && errno == EINTR);
}
FileForReading::~FileForReading() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<Bytes> bytesAt(int fd, std::uint64_t at, std::size_t n) {
    Bytes out(n, '\0');
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, out.data() + got, n - got, static_cast<off_t>(at + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return std::nullopt;
        got += static_cast<std::size_t>(r);
    }
    return out;
}

namespace {
// A folder that may be written (searched and changed).
bool writableFolder(const fs::path& dir) {
    if (g_writeRefused && g_writeRefused(dir)) return false;
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

fs::path folderOf(const fs::path& p) {
    fs::path dir = p.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}
} // namespace

bool canWrite(const fs::path& p) {
    if (g_writeRefused && g_writeRefused(p)) return false;
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) return S_ISREG(st.st_mode) && ::access(p.c_str(), W_OK) == 0;
    if (errno != ENOENT) return false;  // a path through a plain file, or one that may not be searched
    return writableFolder(folderOf(p));
}

bool canWriteFile(const fs::path& p) {
    if (g_writeRefused && g_writeRefused(p)) return false;
    return ::access(p.c_str(), W_OK) == 0;
}

bool canWriteFolder(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) return writableFolder(dir);
    if (errno != ENOENT) return false;
    return writableFolder(folderOf(dir));
}

void requireWritable(const fs::path& p) {
    if (canWrite(p)) return;
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0 || (g_writeRefused && g_writeRefused(p)))
        throw RuntimeError(ErrorKind::FileIo, messageName(p), "cannot be written");
    throw RuntimeError(ErrorKind::FileIo, messageName(folderOf(p)), "folder cannot be written");
}

void writeFileAtomic(const fs::path& p, std::string_view bytes) {
    // A file that may not be written is refused, not replaced: the rename
    // would not ask the file's own mode.
    std::error_code ec;
    bool existed = fs::exists(p, ec);
    if (!canWrite(p)) throw RuntimeError(ErrorKind::FileIo, messageName(p), "cannot be written");
    fs::path tmp = p;
    tmp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw RuntimeError(ErrorKind::FileIo, messageName(p), "cannot be written");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            throw RuntimeError(ErrorKind::FileIo, messageName(p), "cannot be written");
        }
    }
    if (existed) {
        // The new file takes the old one's mode.
        auto perms = fs::status(p, ec).permissions();
        if (!ec) fs::permissions(tmp, perms, fs::perm_options::replace, ec);
    }
    try {
        if (g_rewriteFault) g_rewriteFault(p);
    } catch (...) {
        fs::remove(tmp, ec);
        throw;
    }
    fs::rename(tmp, p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw RuntimeError(ErrorKind::FileIo, messageName(p), "cannot be replaced");
    }
}

void appendFile(const fs::path& p, std::string_view bytes) {
    if (g_writeRefused && g_writeRefused(p))
        throw RuntimeError(ErrorKind::FileIo, messageName(p), "cannot be written");
    std::ofstream out(p, std::ios::binary | std::ios::app);
    if (!out) throw RuntimeError(ErrorKind::FileIo, messageName(p), "cannot be written");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw RuntimeError(ErrorKind::FileIo, messageName(p), "cannot be written");
}

void removeFile(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

void setRewriteFaultHook(std::function<void(const fs::path&)> hook) { g_rewriteFault = std::move(hook); }

void setWriteRefusalHook(std::function<bool(const fs::path&)> hook) { g_writeRefused = std::move(hook); }

} // namespace core
