#include "core/recordscan.h"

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

std::string_view RecordImage::bytes(int n) const {
    if (n < 1 || n > count_)
        throw RuntimeError(ErrorKind::BadRecord, path_.filename().string(),
                           "record " + std::to_string(n) + " is not in the file");
    return std::string_view(data_).substr(static_cast<std::size_t>(n - 1) * len_, len_);
}

} // namespace core
