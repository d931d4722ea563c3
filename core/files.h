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

// Writes a temporary file beside `p` and renames it over `p`, so a failure
// leaves the old file whole.
void writeFileAtomic(const fs::path& p, std::string_view bytes);

// Appends, creating the file when it is missing.
void appendFile(const fs::path& p, std::string_view bytes);

// Removes a file; a missing file is no failure.
void removeFile(const fs::path& p);

// For tests: called after the temporary file is written and before the
// rename of writeFileAtomic; a throw from it aborts the rewrite.
void setRewriteFaultHook(std::function<void(const fs::path&)> hook);

} // namespace core
