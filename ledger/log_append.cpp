#include "ledger/log_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "core/seqfile.h"

namespace ledger {

namespace {

constexpr std::size_t kTail = 4096;

// The last `n` bytes of the open file of `length` bytes; nothing when they
// cannot be read.
std::optional<core::Bytes> lastBytes(int fd, std::uint64_t length, std::size_t n) {
    return core::bytesAt(fd, length - n, n);
}

// The last `values` lines of `tail` (which must also hold the line end
// before the first of them), each one value: no comma, no double quote and
// no CR but the one before its LF. Nothing otherwise.
std::optional<LastEntryLines> lastLines(std::string_view tail, int values) {
    if (tail.empty() || tail.back() != '\n') return std::nullopt;
    LastEntryLines lines(static_cast<std::size_t>(values));
    std::size_t end = tail.size() - 1;  // the LF that ends the line
    for (int k = values - 1; k >= 0; --k) {
        const std::size_t before = end == 0 ? std::string_view::npos : tail.rfind('\n', end - 1);
        if (before == std::string_view::npos) return std::nullopt;
        std::string_view line = tail.substr(before + 1, end - before - 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_of("\r,\"") != std::string_view::npos) return std::nullopt;
        lines[static_cast<std::size_t>(k)] = line;
        end = before;
    }
    return lines;
}

// Whether the file, as the step leaves it so far, ends after a whole entry
// of `shape`, told from its last bytes. A path that is not a plain file
// read here is left to core::appendEntry, which names it.
bool endsAfterWholeEntry(const core::WriteStep& step, const core::fs::path& p, int values, EntryShape shape) {
    const core::FileForReading f(p);
    struct stat st {};
    if (f.fd() < 0 || ::fstat(f.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const auto length = static_cast<std::uint64_t>(st.st_size);
    if (length <= kTail) return false;  // a short file is counted whole
    if (step.plannedSize(p) != std::optional<std::uintmax_t>(length)) return false;  // the step writes it already
    const std::optional<core::Bytes> tail = lastBytes(f.fd(), length, kTail);
    if (!tail) return false;
    const std::optional<LastEntryLines> lines = lastLines(*tail, values);
    return lines && shape(*lines);
}

} // namespace

std::string_view valueOf(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

void appendToLongLog(core::WriteStep& step, const core::fs::path& p, int values, core::Bytes entry, EntryShape shape) {
    if (endsAfterWholeEntry(step, p, values, shape)) return step.append(p, std::move(entry));
    core::appendEntry(step, p, values, std::move(entry));
}

// --- Files as a screen read them -------------------------------------------

FileStamp stampNow(const core::fs::path& p) {
    FileStamp s;
    const core::FileForReading f(p);
    struct stat st {};
    if (f.fd() < 0) {
        // A missing file is known as missing; any other failure is unknown.
        s.valid = errno == ENOENT;
        return s;
    }
    if (::fstat(f.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
    s.exists = true;
    s.file = core::stampOf(st);
    const std::optional<core::Bytes> tail =
        lastBytes(f.fd(), s.file.size, static_cast<std::size_t>(std::min<std::uint64_t>(s.file.size, kTail)));
    if (!tail) return s;
    s.tail = *tail;
    s.valid = true;
    return s;
}

namespace {
bool sameFile(const FileStamp& a, const FileStamp& b) {
    return a.valid && b.valid && a.exists == b.exists && a.file == b.file && a.tail == b.tail;
}
} // namespace

FileStamp stampOfRead(const FileStamp& before, const core::fs::path& p, std::string_view bytes) {
    FileStamp after = stampNow(p);
    if (!sameFile(before, after) || after.file.size != bytes.size() ||
        bytes.substr(bytes.size() - after.tail.size()) != after.tail)
        return {};
    return after;
}

bool unchangedSince(const core::WriteStep& step, const core::fs::path& p, const FileStamp& stamp) {
    // The file first: a path that cannot be read is left to the reader,
    // which names it.
    if (!sameFile(stamp, stampNow(p))) return false;
    const std::optional<std::uintmax_t> planned = step.plannedSize(p);
    return planned.has_value() == stamp.exists && (!planned || *planned == stamp.file.size);
}

} // namespace ledger
