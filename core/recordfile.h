#pragma once
// Random-access file of fixed-length records. Record n (from 1) starts at
// byte (n - 1) x length; the count is the file length divided by the record
// length, rounded down (a partial tail is damage, not a record). Record
// numbers are 16-bit: the file never grows past record 32767.
#include <cstdint>
#include <filesystem>

#include "core/recordcodec.h"

namespace core {

constexpr int kMaxRecordNumber = 32767;

class RecordFile {
public:
    RecordFile() = default;
    // Opening creates an empty file where none exists.
    RecordFile(std::filesystem::path path, std::size_t recordLength, bool create = true);

    const std::filesystem::path& path() const { return path_; }
    std::size_t recordLength() const { return len_; }
    int count() const;

    Bytes readBytes(int n) const;               // throws BadRecord when n is out of 1..count
    void writeBytes(int n, std::string_view b); // n from 1 to count + 1
    int appendBytes(std::string_view b);        // returns the new record's number

    template <class R> R get(int n) const { return decodeRecord<R>(readBytes(n)); }
    template <class R> void put(int n, const R& r) { writeBytes(n, encodeRecord(r)); }
    template <class R> int append(const R& r) { return appendBytes(encodeRecord(r)); }

private:
    std::filesystem::path path_;
    std::size_t len_ = 0;
};

} // namespace core
