/*
 * Turns record numbers into byte positions and reads or writes one fixed-length record at a time.
 * A RecordFile keeps no open handle and no cached count: each read, write or append measures the
 * file again and opens it for that one transfer. The notice and the fault hook are shared by the
 * whole process.
 */
#include "core/recordfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "core/errors.h"
#include "core/files.h"
#include "core/recordlayouts.h"

namespace core {

namespace {

// Returned by reference so that setRecordNotice can swap it in place. An empty function means no
// notice is set, and callers test for that before calling.
std::function<void(const std::string&)>& recordNotice() {
    static std::function<void(const std::string&)> notice;
    return notice;
}

std::function<bool(const std::filesystem::path&)>& readFault() {
    static std::function<bool(const std::filesystem::path&)> hook;
    return hook;
}

// Closes the descriptor on every way out, a throw included. Copying is deleted because two owners
// would close the same number twice.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

RuntimeError cannotBeRead(const std::string& file) { return RuntimeError(ErrorKind::FileIo, file, "cannot be read"); }

} // namespace

int recordCount(std::uintmax_t size, std::size_t recordLength) {
    if (recordLength == 0) return 0;
    // Rounds up so that a cut-short last record counts: 725 bytes at length 425 give (725 + 424) /
    // 425 = 2.
    const std::uintmax_t n = (size + recordLength - 1) / recordLength;
    return n > static_cast<std::uintmax_t>(kMaxRecordNumber) ? kMaxRecordNumber : static_cast<int>(n);
}

std::size_t cutRecordBytes(std::uintmax_t size, std::size_t recordLength) {
    // Once the whole records alone reach 32767, bytes after them belong to no record that has a
    // number, so nothing is reported as cut. Otherwise the remainder is the cut part: 725 % 425 =
    // 300.
    if (recordLength == 0 || size / recordLength >= static_cast<std::uintmax_t>(kMaxRecordNumber)) return 0;
    return static_cast<std::size_t>(size % recordLength);
}

std::string recordFileName(const std::filesystem::path& p) {
    std::string name = messageName(p);
    // A customer's item history away from every data root still says whose
    // folder it is in.
    if (name == p.filename().string() && recordLayoutOf(p.generic_string()) == RecordLayout::CustomerItemHistory)
        return p.parent_path().filename().string() + "/" + p.filename().string();
    return name;
}

std::string cutRecordText(const std::string& file, int record, std::size_t bytes, std::size_t recordLength) {
    return file + ": record " + std::to_string(record) + " is cut short: " + std::to_string(bytes) + " of its " +
           std::to_string(recordLength) + " bytes";
}

std::function<void(const std::string&)> setRecordNotice(std::function<void(const std::string&)> notice) {
    // After the swap the parameter holds the previous notice, which the caller can put back later.
    std::swap(recordNotice(), notice);
    return notice;
}

void noticeCutRecord(const std::string& file, std::uintmax_t size, std::size_t recordLength) {
    const std::size_t cut = cutRecordBytes(size, recordLength);
    if (cut == 0 || !recordNotice()) return;
    recordNotice()(cutRecordText(file, recordCount(size, recordLength), cut, recordLength));
}

void setRecordReadFaultHook(std::function<bool(const std::filesystem::path&)> hook) { readFault() = std::move(hook); }

std::optional<FileStamp> fileStamp(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stampOf(st);
}

std::optional<FileStamp> settledStamp(const std::filesystem::path& p, std::size_t recordLength) {
    std::optional<FileStamp> stamp = fileStamp(p);
    if (!stamp || recordLength == 0 || stamp->size % recordLength != 0) return std::nullopt;
    if (readFault() && readFault()(p)) return std::nullopt;  // every read of it fails
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t nowNs = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    // The later of the two times must be at least a second old. A file changed 0.4 seconds ago
    // gets no stamp, nor does one whose time lies ahead of the clock.
    if (std::max(stamp->modified, stamp->changed) > nowNs - 1'000'000'000) return std::nullopt;
    return stamp;
}

namespace detail {

std::size_t readRecordBytes(int fd, char* out, std::size_t n, std::uintmax_t at, const std::filesystem::path& p,
                            const std::string& file) {
    if (readFault() && readFault()(p)) throw cannotBeRead(file);
    std::size_t got = 0;
    // pread may deliver fewer bytes than asked for, so the loop goes on from at + got until n are
    // there or the file ends. An interrupted call is repeated, not reported as a failure.
    while (got < n) {
        const ssize_t r = ::pread(fd, out + got, n - got, static_cast<off_t>(at + got));
        if (r < 0) {
            if (errno == EINTR) continue;
            throw cannotBeRead(file);
        }
        if (r == 0) break;  // the file ends here
        got += static_cast<std::size_t>(r);
    }
    return got;
}

} // namespace detail

// name_ is built from path_, not from the parameter, which has been moved from by then. This
// relies on path_ being declared before name_ in the class.
RecordFile::RecordFile(std::filesystem::path path, std::size_t recordLength, bool create)
    : path_(std::move(path)), name_(recordFileName(path_)), len_(recordLength) {
    if (create && !fileExists(path_)) {
        std::ofstream out;
        if (canWrite(path_)) out.open(path_, std::ios::binary);
        if (!out.is_open()) throw RuntimeError(ErrorKind::FileIo, name_, "cannot be created");
    }
}

int RecordFile::count() const { return recordCount(fileLength(path_), len_); }

Bytes RecordFile::readBytes(int n) const {
    // One size serves both the range check and the notice, so the two agree even if the file grows
    // meanwhile.
    const std::uintmax_t size = fileLength(path_);
    if (n < 1 || n > recordCount(size, len_))
        throw RuntimeError(ErrorKind::BadRecord, name_, "record " + std::to_string(n) + " is not in the file");
    Fd f(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (f.fd < 0) throw cannotBeRead(name_);
    Bytes b(len_, '\0');
    // Widened before multiplying, so the product is not computed as an int. Record 3 of length 425
    // starts at 2 x 425 = 850.
    const std::uintmax_t at = static_cast<std::uintmax_t>(n - 1) * len_;
    // A cut-short last record reads its missing bytes as zeros.
    if (detail::readRecordBytes(f.fd, b.data(), len_, at, path_, name_) < len_) noticeCutRecord(name_, size, len_);
    return b;
}

void RecordFile::writeBytes(int n, std::string_view b) {
    const int c = count();
    if (n < 1 || n > c + 1)
        throw RuntimeError(ErrorKind::BadRecord, name_, "record " + std::to_string(n) + " cannot be written");
    // Reached when the file already holds 32767 records: 32768 passes the range check as count + 1
    // and is refused here.
    if (n > kMaxRecordNumber) throw RuntimeError(ErrorKind::Refused, name_, "the file is full");
    // A record is stored at exactly len_ bytes: longer input loses its tail, shorter input is
    // filled with blanks.
    std::string rec(b.substr(0, len_));
    rec.resize(len_, ' ');
    std::fstream f;
    // Opening with in as well as out keeps the existing contents; out alone would empty the file.
    if (canWrite(path_)) f.open(path_, std::ios::binary | std::ios::in | std::ios::out);
    if (!f.is_open()) throw RuntimeError(ErrorKind::FileIo, name_, "cannot be written");
    // Past a cut-short last record the bytes between become zeros, as they
    // were read; the bytes that are there are not written.
    f.seekp(static_cast<std::streamoff>((n - 1) * len_));
    f.write(rec.data(), static_cast<std::streamsize>(len_));
    if (!f) throw RuntimeError(ErrorKind::FileIo, name_, "cannot be written");
}

int RecordFile::appendBytes(std::string_view b) {
    // The number is taken before the write, which changes the count. With 725 bytes at length 425
    // the new record is 3, at byte 850, and bytes 725 to 849 become zeros.
    int n = count() + 1;
    writeBytes(n, b);
    return n;
}

} // namespace core
