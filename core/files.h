#pragma once
// File access shared by every screen: the data root, names matched without
// regard to letter case, whole-file reads, atomic rewrites, appends.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/recordcodec.h"

namespace core {

namespace fs = std::filesystem;

// The data root: CORVEX8_DATA, or ~/Corvex8 when unset.
fs::path defaultDataRoot();

// Finds the entry of `dir` whose name equals `name` without regard to case.
// An exact match wins; with none, the first case-insensitive match; with
// none either, dir/name (the spelling given, for creating).
fs::path resolveName(const fs::path& dir, std::string_view name);

// Resolves a relative path of one or more components ("actsrec\12.mon",
// "custhist/3.txt") from `base`, each component without regard to case.
fs::path resolvePath(const fs::path& base, std::string_view relative);

// Maps a legacy absolute path under the data folder ("c:\Corvex8\actsrec")
// to <root>/actsrec; any other text is taken relative to `root`.
fs::path legacyPath(const fs::path& root, std::string_view legacy);

bool fileExists(const fs::path& p);
std::uintmax_t fileLength(const fs::path& p);  // 0 when missing

// Whole-file read; throws RuntimeError(FileNotFound/FileIo) naming the file.
Bytes readFile(const fs::path& p);

// Whether a write to `p` can succeed: an existing file that may be written,
// or a missing file in a folder that may be written; a folder that may be
// written. Read-only files and folders are refused (for root only those
// the refusal hook names, or those on a read-only file system).
bool canWrite(const fs::path& p);
// Throws RuntimeError(FileIo) unless canWrite(p): an existing file (or a
// folder) names itself ("Customer.dat: cannot be written"), a missing file
// its folder ("custtxt: folder cannot be written").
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
