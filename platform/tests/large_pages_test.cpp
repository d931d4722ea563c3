// The restart that puts the heap on large pages: the program starts itself
// once, with its own arguments and the setting in its environment, and
// does not start itself again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/large_pages.h"

namespace {

constexpr const char* kProbe = "CORVEX8_LARGE_PAGES_PROBE";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// Run only as the restarted program of the test below: records the
// environment it was started with, then asks for the restart again, which
// must return at once.
TEST(LargePages, Probe) {
    const char* out = std::getenv(kProbe);
    if (!out) GTEST_SKIP() << "started by LargePages.TheProgramStartsItselfOnceWithTheSetting";
    char self[] = "/bin/false";
    char* again[] = {self, nullptr};
    plat::useLargePages(again);  // a second restart would run /bin/false
    std::ofstream(out) << std::getenv("GLIBC_TUNABLES");
}

TEST(LargePages, TheProgramStartsItselfOnceWithTheSetting) {
    if (kSanitized) GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
    const auto dir = std::filesystem::temp_directory_path() / ("large_pages." + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto out = dir / "tunables";
    for (const char* before : {"", "glibc.malloc.check=0"}) {
        SCOPED_TRACE(before);
        std::filesystem::remove(out);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (*before) setenv("GLIBC_TUNABLES", before, 1);
            else unsetenv("GLIBC_TUNABLES");
            unsetenv("CORVEX8_LARGE_PAGES");
            setenv(kProbe, out.c_str(), 1);
            char self[] = "/proc/self/exe";
            char filter[] = "--gtest_filter=LargePages.Probe";
            char* argv[] = {self, filter, nullptr};
            plat::useLargePages(argv);
            _exit(3);  // not restarted
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const std::string want = *before ? std::string(before) + ":glibc.malloc.hugetlb=1" : "glibc.malloc.hugetlb=1";
        EXPECT_EQ(readAll(out), want);
    }
    std::filesystem::remove_all(dir);
}

TEST(LargePages, TurnedOffItReturnsWithoutARestart) {
    setenv("CORVEX8_LARGE_PAGES", "0", 1);
    char self[] = "/bin/false";
    char* argv[] = {self, nullptr};
    plat::useLargePages(argv);  // a restart would end this test program
    unsetenv("CORVEX8_LARGE_PAGES");
    SUCCEED();
}
