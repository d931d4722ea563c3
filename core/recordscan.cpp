/*
 * Reads files of fixed-length records in two ways: RecordImage holds all the bytes and serves
 * records by number, while RecordStream walks forward through a block buffer. Both fill a
 * cut-short last record with zeros, so callers get full-length views. These point into the
 * object's own buffer, and a later next() may overwrite a stream's view.
 */
#include "core/recordscan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "core/errors.h"
#include "core/files.h"
#include "core/recordfile.h"

namespace core {

RecordImage::RecordImage(const std::filesystem::path& path, std::size_t recordLength)
    : path_(path), name_(recordFileName(path)), len_(recordLength) {
    if (len_ == 0 || !fileExists(path_)) return;
    data_ = readFile(path_);
    take(data_.size());
}

RecordImage::RecordImage(const std::filesystem::path& path, Bytes bytes, std::size_t recordLength)
    : path_(path), name_(recordFileName(path)), len_(recordLength), data_(std::move(bytes)) {
    if (len_ == 0) return;
    take(data_.size());
}

void RecordImage::take(std::uintmax_t size) {
    count_ = recordCount(size, len_);
    // A cut-short last record reads its missing bytes as zeros.
    if (cutRecordBytes(size, len_) != 0) {
        noticeCutRecord(name_, size, len_);
        data_.resize(static_cast<std::size_t>(count_) * len_, '\0');
    }
}

RecordStream::RecordStream(const std::filesystem::path& path, std::size_t recordLength)
    : path_(path), name_(recordFileName(path)), len_(recordLength) {
    if (len_ == 0 || !fileExists(path_)) return;
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        // The destructor does not run when a constructor throws, so an opened descriptor must be
        // closed here.
        if (fd_ >= 0) ::close(fd_);
        throw RuntimeError(ErrorKind::FileIo, name_, "cannot be read");
    }
    const std::uintmax_t size = static_cast<std::uintmax_t>(st.st_size);
    count_ = recordCount(size, len_);
    // With 1000 bytes and length 425 the count is 3, but end_ stays 1000, so no read asks for
    // bytes past that size.
    end_ = std::min<std::uintmax_t>(size, static_cast<std::uintmax_t>(count_) * len_);
    noticeCutRecord(name_, size, len_);
    // Blocks of whole records, about 64 KB.
    block_.resize(std::max<std::size_t>(1, 65536 / len_) * len_);
}

RecordStream::~RecordStream() {
    if (fd_ >= 0) ::close(fd_);
}

bool RecordStream::next(std::string_view& bytes) {
    if (number_ >= count_) return false;
    // Blocks hold whole records, so a refill drops no partial record.
    if (at_ + len_ > held_) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uintmax_t>(block_.size(), end_ - offset_));
        const std::size_t got = detail::readRecordBytes(fd_, block_.data(), want, offset_, path_, name_);
        offset_ += got;
        at_ = 0;
        held_ = got;
        // A short read recounts from what arrived: 500 bytes of 425-byte records after number_ 154
        // give 154 + 2 = 156, the last zero-filled from 500 to 850.
        if (got < want) count_ = number_ + static_cast<int>((got + len_ - 1) / len_);  // cut meanwhile
        if (held_ % len_ != 0) {
            // A cut-short last record: its missing bytes read as zeros.
            const std::size_t whole = (held_ / len_ + 1) * len_;
            std::memset(block_.data() + held_, 0, whole - held_);
            held_ = whole;
        }
        if (held_ < len_) {
            count_ = number_;  // the file ends sooner than it did when opened
            return false;
        }
    }
    bytes = std::string_view(block_.data() + at_, len_);
    at_ += len_;
    ++number_;
    return true;
}

std::string_view RecordImage::bytes(int n) const {
    if (n < 1 || n > count_)
        throw RuntimeError(ErrorKind::BadRecord, name_, "record " + std::to_string(n) + " is not in the file");
    // Record 3 of length 425 starts at 850; take() has padded the data, so even the last view is
    // full length.
    return std::string_view(data_).substr(static_cast<std::size_t>(n - 1) * len_, len_);
}

} // namespace core
