#include "core/recordscan.h"

#include <algorithm>

#include "core/errors.h"
#include "core/files.h"
#include "core/recordfile.h"

namespace core {

RecordImage::RecordImage(const std::filesystem::path& path, std::size_t recordLength)
    : path_(path), len_(recordLength) {
    if (len_ == 0 || !fileExists(path_)) return;
    data_ = readFile(path_);
    std::size_t n = data_.size() / len_;
    count_ = n > static_cast<std::size_t>(kMaxRecordNumber) ? kMaxRecordNumber : static_cast<int>(n);
}

RecordStream::RecordStream(const std::filesystem::path& path, std::size_t recordLength)
    : path_(path), len_(recordLength) {
    if (len_ == 0 || !fileExists(path_)) return;
    file_.reset(std::fopen(path_.string().c_str(), "rb"));
    long size = -1;
    if (file_ && std::fseek(file_.get(), 0, SEEK_END) == 0) size = std::ftell(file_.get());
    if (size < 0 || std::fseek(file_.get(), 0, SEEK_SET) != 0)
        throw RuntimeError(ErrorKind::FileIo, path_.filename().string(), "cannot be read");
    std::size_t n = static_cast<std::size_t>(size) / len_;
    count_ = n > static_cast<std::size_t>(kMaxRecordNumber) ? kMaxRecordNumber : static_cast<int>(n);
    // Blocks of whole records, about 64 KB.
    block_.resize(std::max<std::size_t>(1, 65536 / len_) * len_);
}

bool RecordStream::next(std::string_view& bytes) {
    if (number_ >= count_) return false;
    if (at_ + len_ > held_) {
        std::size_t want = std::min(block_.size(), static_cast<std::size_t>(count_ - number_) * len_);
        held_ = std::fread(block_.data(), 1, want, file_.get());
        at_ = 0;
        if (held_ < want && std::ferror(file_.get()))
            throw RuntimeError(ErrorKind::FileIo, path_.filename().string(), "cannot be read");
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
        throw RuntimeError(ErrorKind::BadRecord, path_.filename().string(),
                           "record " + std::to_string(n) + " is not in the file");
    return std::string_view(data_).substr(static_cast<std::size_t>(n - 1) * len_, len_);
}

} // namespace core
