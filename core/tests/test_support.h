#pragma once
// What the tests of every area share: a fresh folder under the temporary
// folder that goes away with all it holds, files written and read back byte
// for byte, the names a folder holds, and the error a call throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/errors.h"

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

// The names of what the folder holds, sorted.
inline std::vector<std::string> names(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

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

} // namespace testsupport
