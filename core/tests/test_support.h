#pragma once
// What the tests of every area share: a fresh folder under the temporary
// folder that goes away with all it holds, files written and read back byte
// for byte, the names a folder holds, and the error a call throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/errors.h"
#include "core/files.h"
#include "core/recordfile.h"

namespace testsupport {

// An empty folder of its own, named by the prefix, the process and a count,
// so tests running side by side never meet in one; removed at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "corvex") {
        static int n = 0;
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes the bytes as the whole file, making the folders it lies in.
inline void put(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The file's bytes; empty for a file that is not there.
inline std::string bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The data folder's own files that steps make and never remove: the lock
// file (its commit count) and the record of the document in progress.
inline bool isFolderBookkeeping(const std::string& name) { return name == "Corvex8.lck" || name == "Corvex8.doc"; }

// The names of what the folder holds, sorted (the data folder's
// bookkeeping left out).
inline std::vector<std::string> names(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (!isFolderBookkeeping(e.path().filename().string())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Everything a folder holds, below it too: each file's path (relative,
// '/' between names) with its bytes, each folder's with "<folder>". The
// data folder's bookkeeping is left out: made by the first step that needs
// it, it is never removed. Two snapshots are equal when the folder is byte for byte
// the same.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        std::string rel = it->path().lexically_relative(root).generic_string();
        if (isFolderBookkeeping(rel)) continue;
        out[rel] = it->is_directory() ? std::string("<folder>") : bytesOf(it->path());
    }
    return out;
}

// How a test makes a file or folder unwritable: by its mode (as a user
// meets it; root writes regardless, so such a test skips itself as root),
// or through core's write refusal hook (the same refusal, also as root).
enum class Refusal { ByMode, ByHook };
inline std::string refusalName(const ::testing::TestParamInfo<Refusal>& i) {
    return i.param == Refusal::ByMode ? "ReadOnlyMode" : "RefusalHook";
}
inline void PrintTo(Refusal r, std::ostream* os) { *os << (r == Refusal::ByMode ? "by mode" : "by hook"); }
inline bool runningAsRoot() { return ::geteuid() == 0; }

// Makes the files and folders unwritable while it lives.
class Unwritable {
public:
    Unwritable(Refusal how, std::vector<std::filesystem::path> paths) : how_(how), paths_(std::move(paths)) {
        namespace fs = std::filesystem;
        if (how_ == Refusal::ByHook) {
            std::vector<fs::path> refused;
            for (const auto& p : paths_) refused.push_back(p.lexically_normal());
            core::setWriteRefusalHook([refused](const fs::path& p) {
                return std::find(refused.begin(), refused.end(), p.lexically_normal()) != refused.end();
            });
            return;
        }
        for (const auto& p : paths_) {
            bool dir = fs::is_directory(p);
            fs::permissions(p, dir ? fs::perms(0555) : fs::perms(0444), fs::perm_options::replace);
        }
    }
    ~Unwritable() {
        namespace fs = std::filesystem;
        if (how_ == Refusal::ByHook) {
            core::setWriteRefusalHook(nullptr);
            return;
        }
        std::error_code ec;
        for (const auto& p : paths_)
            fs::permissions(p, fs::is_directory(p, ec) ? fs::perms(0755) : fs::perms(0644), fs::perm_options::replace, ec);
    }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

private:
    Refusal how_;
    std::vector<std::filesystem::path> paths_;
};

// Skips the test when a read-only mode cannot refuse anything (as root).
#define SKIP_WHEN_MODES_DO_NOT_REFUSE(how)                                                      \
    if ((how) == testsupport::Refusal::ByMode && testsupport::runningAsRoot())                 \
    GTEST_SKIP() << "running as root, a read-only mode refuses nothing; the refusal hook case covers it"

// The RuntimeError the call throws; a test failure if it throws none.
template <class F>
core::RuntimeError errorOf(F&& f) {
    try {
        f();
    } catch (const core::RuntimeError& e) {
        return e;
    }
    ADD_FAILURE() << "no RuntimeError thrown";
    return core::RuntimeError(core::ErrorKind::Refused, "", "none");
}

// Waits until the file is settled (core::settledStamp): a second after its
// last change, so a look-up that keeps what a walk found keeps it.
inline void settleFile(const std::filesystem::path& p) {
    while (!core::settledStamp(p, 1)) ::usleep(50'000);
}

} // namespace testsupport
