// readfiles: the benchmark's read baseline. Reads each file named, whole,
// with one open and one read into one buffer kept from file to file (its
// size taken from the open file), then closes it; nothing is written out
// but one line: "FILES BYTES MICROSECONDS", the time being that of the
// reading alone (the tool's own start not counted, as the benchmark takes
// the driver's start off each screen's time).
//
//   readfiles FILE...          the files named
//   readfiles --from LIST      the files named in LIST, one a line (for the
//                              walks over every customer's file, whose
//                              names a program's argument list cannot hold)
//
// A file that cannot be opened or read whole fails the tool (exit 1,
// naming it), so a baseline never counts a file it did not read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--from" && i + 1 < argc) {
            std::ifstream list(argv[++i]);
            if (!list) {
                std::fprintf(stderr, "readfiles: cannot read the list %s\n", argv[i]);
                return 1;
            }
            for (std::string line; std::getline(list, line);)
                if (!line.empty()) names.push_back(line);
        } else if (a == "-h" || a == "--help") {
            std::puts("usage: readfiles [--from LIST] [FILE...]");
            return 0;
        } else {
            names.push_back(a);
        }
    }
    std::vector<char> buffer(1 << 16);
    unsigned long long bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : names) {
        int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st{};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            std::fprintf(stderr, "readfiles: %s: %s\n", name.c_str(), std::strerror(errno));
            if (fd >= 0) ::close(fd);
            return 1;
        }
        const auto size = static_cast<std::size_t>(st.st_size);
        if (buffer.size() < size) buffer.resize(size);
        const ssize_t got = size ? ::read(fd, buffer.data(), size) : 0;
        ::close(fd);
        if (got != static_cast<ssize_t>(size)) {
            std::fprintf(stderr, "readfiles: %s: %s\n", name.c_str(),
                         got < 0 ? std::strerror(errno) : "read short");
            return 1;
        }
        bytes += size;
    }
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu %llu %lld\n", names.size(), bytes, static_cast<long long>(us));
    return 0;
}
