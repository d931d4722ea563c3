#pragma once
// Record files read for walks. A list, sort, look-up, scan, report or
// posting that visits many records reads the file once per walk: one open,
// one count, then its bytes in large blocks, the records decoded from
// memory. The next walk reads the file afresh, so a change made between two
// walks is always seen.
//
//  - RecordStream: front to back through one open file and a buffer of a
//    few dozen kilobytes, for walks in record order (forEachRecord,
//    readAllRecords). It holds no more of the file than one block.
//  - RecordImage: the whole file in memory, for walks that visit records
//    out of order or more than once.
//
// The count follows the record file's rule: the length over the record
// length, rounded down (a partial tail is left out), at most 32767, taken
// when the file is opened. A missing file is an empty walk. Writes go
// through RecordFile as before.
#include <cstdio>
#include <filesystem>
#include <memory>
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

private:
    std::filesystem::path path_;
    std::size_t len_ = 0;
    int count_ = 0;
    Bytes data_;
};

class RecordStream {
public:
    // Opens the file and takes its count; a missing file is an empty
    // stream. Throws RuntimeError(FileIo) naming the file when it exists and
    // cannot be read.
    RecordStream(const std::filesystem::path& path, std::size_t recordLength);

    int count() const { return count_; }
    // The next record: its bytes (valid until the next call) and number.
    // False after the last record of the count, or where the file ends
    // sooner (it was cut meanwhile). Throws RuntimeError(FileIo) when a
    // read fails.
    bool next(std::string_view& bytes);
    int number() const { return number_; }  // of the record last given, 0 before the first

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::filesystem::path path_;
    std::unique_ptr<std::FILE, Closer> file_;
    std::size_t len_ = 0;
    int count_ = 0, number_ = 0;
    std::vector<char> block_;
    std::size_t at_ = 0, held_ = 0;  // place of the next record in the block, bytes the block holds
};

// Every record of the file in record order (element 0 is record 1).
template <class R> std::vector<R> readAllRecords(const std::filesystem::path& path) {
    RecordStream in(path, R::length);
    std::vector<R> out;
    out.reserve(static_cast<std::size_t>(in.count()));
    for (std::string_view b; in.next(b);) out.push_back(decodeRecord<R>(b));
    return out;
}

// Visits every record in record order: f(record, number). When f returns
// bool, false ends the walk early. Returns the number of the record at which
// the walk ended (0 when it ran to the end).
template <class R, class F> int forEachRecord(const std::filesystem::path& path, F&& f) {
    RecordStream in(path, R::length);
    R r{};
    for (std::string_view b; in.next(b);) {
        const int n = in.number();
        decodeRecordInto(r, b);
        if constexpr (std::is_same_v<std::invoke_result_t<F&, const R&, int>, bool>) {
            if (!f(static_cast<const R&>(r), n)) return n;
        } else {
            f(static_cast<const R&>(r), n);
        }
    }
    return 0;
}

} // namespace core
