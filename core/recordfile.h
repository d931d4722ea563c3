#pragma once
// Random-access file of fixed-length records. Record n (from 1) starts at
// byte (n - 1) x length. Record numbers are 16-bit: the file never grows
// past record 32767.
//
// A file whose length is not a whole number of records keeps its cut-short
// last record as a record: it is counted, and read with its missing bytes
// as zeros. Each reader that meets it gives the record notice (below),
// "Customer.dat: record 2 is cut short: 300 of its 425 bytes", which the
// program shows. No write lands on the bytes that are there except a write
// of that record itself (which writes it whole); a record added after it
// (count + 1) goes at its own place, the missing bytes between becoming the
// zeros they were read as, so no record reads differently afterwards.
//
// Reading a record decodes it through core/recordcodec.h, named with the
// file and the record number ("Payroll.dat: record 3, CurrentWages is not
// a number"). A read that fails is "<file>: cannot be read", never damage.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/files.h"
#include "core/recordcodec.h"

namespace core {

constexpr int kMaxRecordNumber = 32767;

// The records a file of `size` bytes holds: its whole records and a
// cut-short last one, at most 32767.
int recordCount(std::uintmax_t size, std::size_t recordLength);
// The bytes there are of that cut-short last record; 0 when there is none.
std::size_t cutRecordBytes(std::uintmax_t size, std::size_t recordLength);

// How messages name a record file: its path from the data root (a
// customer's item history "custhist/2.txt"; the other record files lie in
// the root: "Customer.dat").
std::string recordFileName(const std::filesystem::path& p);

// "Customer.dat: record 2 is cut short: 300 of its 425 bytes".
std::string cutRecordText(const std::string& file, int record, std::size_t bytes, std::size_t recordLength);

// The record notice: called with the text above by every reader that finds
// a cut-short last record (a walk when it opens the file, a read of that
// record). The program shows it; with no notice set nothing is said.
// Returns the previous notice.
std::function<void(const std::string&)> setRecordNotice(std::function<void(const std::string&)> notice);
// Gives the notice when a file of `size` bytes ends in a cut-short record.
void noticeCutRecord(const std::string& file, std::uintmax_t size, std::size_t recordLength);

// For tests: a read of a record file the hook answers true for fails as a
// disk read error (EIO) does.
void setRecordReadFaultHook(std::function<bool(const std::filesystem::path&)> hook);

// A look-up that keeps what a walk found (the record a name or an item
// number is at) keeps the stamp (core/files.h) the file had when the walk
// began, and trusts what it kept only while the file still has that stamp:
// every write to the file, in place or by a new file put in its place,
// gives it another.
// The file's stamp now; nullopt when it is missing or cannot be looked at.
std::optional<FileStamp> fileStamp(const std::filesystem::path& p);
// The stamp of a file whose stamp a later write is sure to change: its last
// change a second or more before now (a write within the clock tick of the
// last one could leave the time as it was), and its length a whole number
// of records (a cut-short last record is met afresh by every walk, which
// gives its notice). nullopt for any other file, and for a file whose
// reads the fault hook below fails.
std::optional<FileStamp> settledStamp(const std::filesystem::path& p, std::size_t recordLength);

namespace detail {
// Reads up to `n` bytes at `at` from an open file, fewer only where the file
// ends; throws RuntimeError(FileIo) "<file>: cannot be read" when a read fails.
std::size_t readRecordBytes(int fd, char* out, std::size_t n, std::uintmax_t at, const std::filesystem::path& p,
                            const std::string& file);
} // namespace detail

class RecordFile {
public:
    RecordFile() = default;
    // Opening creates an empty file where none exists.
    RecordFile(std::filesystem::path path, std::size_t recordLength, bool create = true);

    const std::filesystem::path& path() const { return path_; }
    const std::string& name() const { return name_; }  // as messages name it
    std::size_t recordLength() const { return len_; }
    int count() const;

    Bytes readBytes(int n) const;               // throws BadRecord when n is out of 1..count
    void writeBytes(int n, std::string_view b); // n from 1 to count + 1
    int appendBytes(std::string_view b);        // returns the new record's number

    template <class R> R get(int n) const {
        const RecordPlace place{name_, n};
        return decodeRecord<R>(readBytes(n), &place);
    }
    template <class R> void put(int n, const R& r) { writeBytes(n, encodeRecord(r)); }
    template <class R> int append(const R& r) { return appendBytes(encodeRecord(r)); }

private:
    std::filesystem::path path_;
    std::string name_;
    std::size_t len_ = 0;
};

} // namespace core
