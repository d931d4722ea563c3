#pragma once
// A record file read whole, for walks: one open, one count, one read of all
// its bytes; records are then decoded from memory. A list, sort, look-up,
// scan, report or posting that visits many records takes one RecordImage
// (or calls forEachRecord / readAllRecords) per walk; the next walk reads
// the file afresh, so a change made between two walks is always seen.
//
// The count follows the record file's rule: the length over the record
// length, rounded down (a partial tail is left out), at most 32767. A
// missing file is an empty image. Writes go through RecordFile as before.
#include <filesystem>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/recordcodec.h"

namespace core {

class RecordImage {
public:
    RecordImage() = default;
    // Reads the whole file; a missing file gives an empty image. Throws
    // RuntimeError(FileIo) naming the file when it exists and cannot be read.
    RecordImage(const std::filesystem::path& path, std::size_t recordLength);

    const std::filesystem::path& path() const { return path_; }
    std::size_t recordLength() const { return len_; }
    int count() const { return count_; }
    bool empty() const { return count_ == 0; }

    // The bytes of record n (1..count); throws RuntimeError(BadRecord) naming
    // the file otherwise.
    std::string_view bytes(int n) const;
    template <class R> R get(int n) const { return decodeRecord<R>(bytes(n)); }
    // The bytes of one member of record n (see packedField), for a test
    // that needs no decoding; a text member keeps its padding.
    std::string_view field(int n, PackedField f) const { return bytes(n).substr(f.offset, f.size); }

private:
    std::filesystem::path path_;
    std::size_t len_ = 0;
    int count_ = 0;
    Bytes data_;
};

// Every record of the file in record order (element 0 is record 1).
template <class R> std::vector<R> readAllRecords(const std::filesystem::path& path) {
    RecordImage img(path, R::length);
    std::vector<R> out;
    out.reserve(static_cast<std::size_t>(img.count()));
    for (int n = 1; n <= img.count(); ++n) out.push_back(img.get<R>(n));
    return out;
}

// Visits every record in record order: f(record, number). When f returns
// bool, false ends the walk early. Returns the number of the record at which
// the walk ended (0 when it ran to the end).
template <class R, class F> int forEachRecord(const std::filesystem::path& path, F&& f) {
    RecordImage img(path, R::length);
    for (int n = 1; n <= img.count(); ++n) {
        R r = img.get<R>(n);
        if constexpr (std::is_same_v<std::invoke_result_t<F&, const R&, int>, bool>) {
            if (!f(static_cast<const R&>(r), n)) return n;
        } else {
            f(static_cast<const R&>(r), n);
        }
    }
    return 0;
}

} // namespace core
