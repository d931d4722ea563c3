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
// The count follows the record file's rule (core/recordfile.h): the whole
// records and a cut-short last one, read with its missing bytes as zeros
// (the record notice names it when the walk opens the file), at most
// 32767, taken when the file is opened. A missing file is an empty walk.
// Records are decoded named with the file and their number, so a value no
// writer stores stops the walk with "Payroll.dat: record 3, CurrentWages is
// not a number". Writes go through RecordFile or a write step.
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
    // The file's bytes as already read (what a write step will leave,
    // WriteStep::planned).
    RecordImage(const std::filesystem::path& path, Bytes bytes, std::size_t recordLength);

    const std::filesystem::path& path() const { return path_; }
    const std::string& name() const { return name_; }  // as messages name it
    std::size_t recordLength() const { return len_; }
    int count() const { return count_; }
    bool empty() const { return count_ == 0; }

    // The bytes of record n (1..count); throws RuntimeError(BadRecord) naming
    // the file otherwise.
    std::string_view bytes(int n) const;
    template <class R> R get(int n) const {
        const RecordPlace place{name_, n};
        return decodeRecord<R>(bytes(n), &place);
    }
    template <class R> void getInto(R& r, int n) const {
        const RecordPlace place{name_, n};
        decodeRecordInto(r, bytes(n), &place);
    }

private:
    void take(std::uintmax_t size);

    std::filesystem::path path_;
    std::string name_;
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
    ~RecordStream();
    RecordStream(const RecordStream&) = delete;
    RecordStream& operator=(const RecordStream&) = delete;

    int count() const { return count_; }
    const std::string& name() const { return name_; }  // as messages name it
    // The next record: its bytes (valid until the next call) and number.
    // False after the last record of the count, or where the file ends
    // sooner (it was cut meanwhile). Throws RuntimeError(FileIo) when a
    // read fails.
    bool next(std::string_view& bytes);
    int number() const { return number_; }  // of the record last given, 0 before the first

    // The record last given, decoded and named by its number.
    template <class R> R decode(std::string_view bytes) const {
        const RecordPlace place{name_, number_};
        return decodeRecord<R>(bytes, &place);
    }
    template <class R> void decodeInto(R& r, std::string_view bytes) const {
        const RecordPlace place{name_, number_};
        decodeRecordInto(r, bytes, &place);
    }
    // f(bytes, number) for the record last given; a record that f decodes
    // without its place is named with it when it holds a value no writer
    // stores (placedError).
    template <class F> decltype(auto) visit(std::string_view bytes, F&& f) const {
        try {
            return f(bytes, number_);
        } catch (const RuntimeError& e) {
            throw placedError(e, RecordPlace{name_, number_});
        }
    }

private:
    std::filesystem::path path_;
    std::string name_;
    int fd_ = -1;
    std::size_t len_ = 0;
    int count_ = 0, number_ = 0;
    std::uintmax_t offset_ = 0, end_ = 0;  // the next byte to read, the end of the last record counted
    std::vector<char> block_;
    std::size_t at_ = 0, held_ = 0;  // place of the next record in the block, bytes the block holds
};

// Every record of the file in record order (element 0 is record 1).
template <class R> std::vector<R> readAllRecords(const std::filesystem::path& path) {
    RecordStream in(path, R::length);
    std::vector<R> out;
    out.reserve(static_cast<std::size_t>(in.count()));
    for (std::string_view b; in.next(b);) out.push_back(in.decode<R>(b));
    return out;
}

// Every record of an image in record order (element 0 is record 1).
template <class R> std::vector<R> allRecords(const RecordImage& image) {
    std::vector<R> out(static_cast<std::size_t>(image.count()));
    for (int n = 1; n <= image.count(); ++n) image.getInto(out[static_cast<std::size_t>(n - 1)], n);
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
        in.decodeInto(r, b);
        if constexpr (std::is_same_v<std::invoke_result_t<F&, const R&, int>, bool>) {
            if (!f(static_cast<const R&>(r), n)) return n;
        } else {
            f(static_cast<const R&>(r), n);
        }
    }
    return 0;
}

} // namespace core
