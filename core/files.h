#pragma once
// File access shared by every screen: the data root, names matched without
// regard to letter case, whole-file reads, atomic rewrites, appends.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/errors.h"
#include "core/recordcodec.h"

struct stat;

namespace core {

namespace fs = std::filesystem;

// The data root: CORVEX8_DATA, or ~/Corvex8 when unset.
fs::path defaultDataRoot();

// --- Names in messages -------------------------------------------------------
// A message names a file by its path from the data root that holds it, so
// the user can tell "custhist/2.txt" from "vendwks/2.txt": messageName(p)
// is that path, with "/" between its names ("Customer.dat",
// "vendors/2.ven", "custhistI01/1.txt"); a path outside every data root is
// named by its last name. Each Session, and each WriteStep, makes its root
// a data root while it lives (a MessageRoot member); every message of core
// that names a file takes its name from here.
std::string messageName(const fs::path& p);

// Makes `root` a data root for messageName while it lives; copies count as
// holders of their own.
class MessageRoot {
public:
    explicit MessageRoot(fs::path root);
    MessageRoot(const MessageRoot& other) : MessageRoot(other.root_) {}
    MessageRoot& operator=(const MessageRoot& other);
    ~MessageRoot();

private:
    fs::path root_;
};

// Finds the entry of `dir` whose name equals `name` without regard to case.
// An exact match wins; with none, the first case-insensitive match; with
// none either, dir/name (the spelling given, for creating).
fs::path resolveName(const fs::path& dir, std::string_view name);

// The names of one folder, listed once: many names resolved in it as
// resolveName resolves them, without a look-up of the disk each (a walk
// over every customer's file lists the folder once). A missing folder
// holds no names.
// The names that differ from the asked one in case alone are looked at
// only when a name is not there as asked (one object is not shared
// between threads).
class FolderNames {
public:
    explicit FolderNames(fs::path dir);
    FolderNames(const FolderNames&) = delete;  // its look-ups view its own names
    FolderNames& operator=(const FolderNames&) = delete;
    const fs::path& dir() const { return dir_; }
    fs::path resolve(std::string_view name) const;

private:
    fs::path dir_;
    std::string prefix_;  // the folder's path and a separator, names put after it
    std::vector<std::string> names_;  // as listed
    std::unordered_set<std::string_view> exact_;  // views of names_
    mutable std::optional<std::unordered_map<std::string, std::string_view>> folded_;  // upper-cased name -> its first spelling
};

// Resolves a relative path of one or more components ("actsrec\12.mon",
// "custhist/3.txt") from `base`, each component without regard to case.
fs::path resolvePath(const fs::path& base, std::string_view relative);

// Maps a legacy absolute path under the data folder ("c:\Corvex8\actsrec")
// to <root>/actsrec; any other text is taken relative to `root`.
fs::path legacyPath(const fs::path& root, std::string_view legacy);

// What stands at a path: nothing (the file is missing), a regular file
// that may be read, or something that cannot be read as one (a folder, a
// device, a file without read permission, a path through a plain file
// standing where a folder must be). A missing file keeps the meaning each
// screen gives it (empty, 0, not found); anything else that is not a file
// is a failure naming it, never an empty or missing file.
enum class PathKind { Missing, File, Unreadable };
PathKind pathKind(const fs::path& p);
// The error for a path that cannot be read: "Gl.dat: cannot be read",
// "custhist/2.txt: cannot be read".
RuntimeError cannotRead(const fs::path& p);

// Whether a file stands at `p`: false when missing; throws cannotRead(p)
// when something that cannot be read as a file stands there.
bool fileExists(const fs::path& p);
// The file's length, 0 when missing; throws cannotRead(p) as fileExists.
std::uintmax_t fileLength(const fs::path& p);

// Whole-file read (one open, one read of the file's length); throws
// RuntimeError(FileNotFound) for a missing file and RuntimeError(FileIo)
// "cannot be read" for one that cannot be read (a folder, a device, a file
// without read permission, a path through a plain file).
Bytes readFile(const fs::path& p);
// The file's bytes, or nothing when it is missing; throws as readFile.
std::optional<Bytes> readFileIfPresent(const fs::path& p);
// What tells a file's contents apart without reading them again: a write
// in place, a rename over it or an append changes it.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
};
FileStamp stampOf(const struct stat& st);
// As readFileIfPresent, with the stamp of the file read.
std::optional<Bytes> readFileIfPresent(const fs::path& p, FileStamp& stamp);
// As readFileIfPresent with its stamp, the file opened for writing where it
// may be written (one open still): `writable` tells whether it could be, as
// canWriteFile() would.
std::optional<Bytes> readFileIfPresent(const fs::path& p, FileStamp& stamp, bool& writable);

// A file open for reading, closed when this goes; fd() is below 0 when it
// could not be opened (errno tells why).
class FileForReading {
public:
    explicit FileForReading(const fs::path& p);
    ~FileForReading();
    FileForReading(const FileForReading&) = delete;
    FileForReading& operator=(const FileForReading&) = delete;
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};
// The bytes [at, at + n) of an open file; nothing when they cannot all be
// read.
std::optional<Bytes> bytesAt(int fd, std::uint64_t at, std::size_t n);

// Whether a write to the file `p` can succeed: an existing regular file
// that may be written, or a missing file in a folder that may be written.
// A folder standing at the file's path is refused, and so is a path through
// a plain file standing where a folder must be. Read-only files and folders
// are refused (for root only those the refusal hook names, or those on a
// read-only file system).
bool canWrite(const fs::path& p);
// Whether the file standing at `p` may be written (its kind known already).
bool canWriteFile(const fs::path& p);
// Whether `dir` is, or can be made, a folder that may be written: an
// existing folder that may be written, or a missing one whose parent is.
bool canWriteFolder(const fs::path& dir);
// Throws RuntimeError(FileIo) unless canWrite(p): an existing file (or a
// folder at its path) names itself ("Customer.dat: cannot be written"), a
// missing file its folder ("custtxt: folder cannot be written").
void requireWritable(const fs::path& p);

// Writes a temporary file beside `p` and renames it over `p`, so a failure
// leaves the old file whole. An existing file that cannot be written is
// refused as a record file refuses it ("HEADINGS.DAT: cannot be written"),
// and the new file keeps the permission bits of the old one.
void writeFileAtomic(const fs::path& p, std::string_view bytes);

// Appends, creating the file when it is missing.
void appendFile(const fs::path& p, std::string_view bytes);

// Removes a file; a missing file is no failure.
void removeFile(const fs::path& p);

// For tests: called after the temporary file is written and before the
// rename of writeFileAtomic; a throw from it aborts the rewrite.
void setRewriteFaultHook(std::function<void(const fs::path&)> hook);

// For tests: canWrite(p) is false for every path the hook answers true for,
// as for a read-only file or folder when the tests run as root.
void setWriteRefusalHook(std::function<bool(const fs::path&)> hook);

} // namespace core
