#include "core/recordfile.h"

#include <fstream>

#include "core/errors.h"
#include "core/files.h"

namespace core {

RecordFile::RecordFile(std::filesystem::path path, std::size_t recordLength, bool create)
    : path_(std::move(path)), len_(recordLength) {
    if (create && !fileExists(path_)) {
        std::ofstream out;
        if (canWrite(path_)) out.open(path_, std::ios::binary);
        if (!out.is_open()) throw RuntimeError(ErrorKind::FileIo, path_.filename().string(), "cannot be created");
    }
}

int RecordFile::count() const {
    if (len_ == 0) return 0;
    auto n = fileLength(path_) / len_;
    return n > static_cast<std::uintmax_t>(kMaxRecordNumber) ? kMaxRecordNumber : static_cast<int>(n);
}

Bytes RecordFile::readBytes(int n) const {
    if (n < 1 || n > count())
        throw RuntimeError(ErrorKind::BadRecord, path_.filename().string(),
                           "record " + std::to_string(n) + " is not in the file");
    std::ifstream in(path_, std::ios::binary);
    if (!in) throw RuntimeError(ErrorKind::FileIo, path_.filename().string(), "cannot be read");
    in.seekg(static_cast<std::streamoff>((n - 1) * len_));
    Bytes b(len_, '\0');
    in.read(b.data(), static_cast<std::streamsize>(len_));
    if (static_cast<std::size_t>(in.gcount()) != len_)
        throw RuntimeError(ErrorKind::BadRecord, path_.filename().string(), "record is cut short");
    return b;
}

void RecordFile::writeBytes(int n, std::string_view b) {
    int c = count();
    if (n < 1 || n > c + 1)
        throw RuntimeError(ErrorKind::BadRecord, path_.filename().string(),
                           "record " + std::to_string(n) + " cannot be written");
    if (n > kMaxRecordNumber)
        throw RuntimeError(ErrorKind::Refused, path_.filename().string(), "the file is full");
    std::string rec(b.substr(0, len_));
    rec.resize(len_, ' ');
    std::fstream f;
    if (canWrite(path_)) f.open(path_, std::ios::binary | std::ios::in | std::ios::out);
    if (!f.is_open()) throw RuntimeError(ErrorKind::FileIo, path_.filename().string(), "cannot be written");
    if (n == c + 1) {
        // A partial tail left by damage is overwritten by the new record.
        std::filesystem::resize_file(path_, static_cast<std::uintmax_t>(c) * len_);
    }
    f.seekp(static_cast<std::streamoff>((n - 1) * len_));
    f.write(rec.data(), static_cast<std::streamsize>(len_));
    if (!f) throw RuntimeError(ErrorKind::FileIo, path_.filename().string(), "cannot be written");
}

int RecordFile::appendBytes(std::string_view b) {
    int n = count() + 1;
    writeBytes(n, b);
    return n;
}

} // namespace core
