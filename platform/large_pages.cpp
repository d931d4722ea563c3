#include "platform/large_pages.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace plat {

namespace {

constexpr const char* kTunable = "glibc.malloc.hugetlb";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnHeap = true;
#else
constexpr bool kOwnHeap = false;
#endif
#else
constexpr bool kOwnHeap = false;
#endif

} // namespace

void useLargePages(char** argv) {
    if (kOwnHeap || argv == nullptr || argv[0] == nullptr) return;
    if (const char* off = std::getenv("CORVEX8_LARGE_PAGES"); off && std::string(off) == "0") return;
    const char* old = std::getenv("GLIBC_TUNABLES");
    std::string tunables = old ? old : "";
    if (tunables.find(kTunable) != std::string::npos) return;  // set, by us or by the user
    tunables += (tunables.empty() ? "" : ":") + std::string(kTunable) + "=1";
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Not restarted: the program goes on as it is, without the setting
    // (kept in the environment, so that it does not try again).
}

} // namespace plat
