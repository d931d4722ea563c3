#pragma once
// Sequential files: one value a line, lines ended by CR LF (LF accepted).
//
// Reading: a value runs from the current position (blanks before it
// skipped) to the first comma or the line end; a value that begins with a
// double quote runs to the next double quote. Text values lose the blanks
// around them; an empty line is a value (empty text, or 0). Numbers also
// end at a blank, so several numbers may share a line. Reading past the
// last value is an error, unless the reader is told that missing values
// read as empty (empty text, 0): then a file cut short reads its missing
// values as empty and a file that is not there can be read as empty bytes.
//
// Writing: text as given; a text holding a comma or a line break (or
// starting with a double quote) is written in double quotes, any double
// quote inside it becoming an apostrophe, so it reads back whole (a quoted
// value runs across line ends). Numbers in the printed form " 12 " of the
// shortest text that reads back as the value held (core::fileNumber: the
// legacy seven digits of a Single where they do, " 123456.78 " where they
// do not); a number that is no number or out of range is never written
// (RuntimeError(Overflow)).
//
// Entries: a file of entries of a fixed number of values is read entry by
// entry (SeqReader::beginEntry); a reader that runs out of values inside an
// entry, or finds a number beyond its type, throws a RuntimeError naming
// the file and the entry by its number in the file ("entry 2 ends before
// its 8 values", "entry 3, value 5 is out of range"). Such a file is
// damaged: what stands before the damage may be shown, but a step that
// would rewrite the file whole is refused, so it is never shortened.
//
// What is written reads back: a value that its reader reads as a number is
// checked before the step's first write (checkNumberValue) against the
// reader's rule (the leading number) and the range of its type.
//
// Appends: every append of an entry to a sequential file goes through
// appendEntry, the one check that the new entry starts after whole entries
// (see there).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/recordcodec.h"

namespace core {

class WriteStep;

class SeqReader {
public:
    SeqReader() = default;
    SeqReader(Bytes data, std::string fileName)
        : held_(std::move(data)), data_(held_), owned_(true), file_(std::move(fileName)) {}
    // Reads bytes held elsewhere, without a copy: they must outlive the reader.
    static SeqReader viewing(std::string_view data, std::string fileName) {
        SeqReader r;
        r.data_ = data;
        r.file_ = std::move(fileName);
        return r;
    }
    SeqReader(SeqReader&& o) noexcept { *this = std::move(o); }
    SeqReader& operator=(SeqReader&& o) noexcept;
    SeqReader(const SeqReader&) = delete;
    SeqReader& operator=(const SeqReader&) = delete;

    bool atEnd() const { return pos_ >= data_.size(); }
    // The values read next are those of the next entry, `values` of them:
    // from now on a read past the end, or a number beyond its type, throws
    // RuntimeError(BadRecord) naming the entry (entryCutShort,
    // entryValueOutOfRange). Returns the entry's number, from 1.
    int beginEntry(int values);
    // The entry being read and the number of the value read last in it.
    int entry() const { return entry_; }
    int valueInEntry() const { return value_; }
    // From now on, reading past the last value gives an empty value (empty
    // text, 0) instead of an error.
    void setMissingValuesEmpty(bool on = true) { missingEmpty_ = on; }
    std::size_t length() const { return data_.size(); }
    const std::string& fileName() const { return file_; }

    std::string readText();             // throws RuntimeError(ReadPastEnd)
    // The same value as readText, as a view of the bytes read (valid while
    // the reader lives): a walk copies only what it keeps.
    std::string_view readTextView();
    // The rest of the line as one text value, commas and all (a line the
    // legacy program wrote unquoted: "12 MAIN ST, SUITE 5"); a value that
    // begins with a double quote is read as readText reads it, and what
    // stands after its closing quote on that line is passed over.
    std::string readLine();             // throws RuntimeError(ReadPastEnd)
    // The numeric readers throw RuntimeError(Overflow) naming the file for a
    // value beyond the range of the type.
    double readNumber();                // leading-number value of the next value
    float readSingle();                 // as a Single
    int16_t readInteger();              // rounded half to even, 16 bits

private:
    void skipBlanks();
    void skipLineEnd();
    void need() const;
    std::string_view readQuoted();
    double numberOf(std::string_view text) const;

    Bytes held_;             // the bytes when the reader owns them
    std::string_view data_;  // the bytes read
    bool owned_ = false;     // data_ views held_
    std::string file_;
    std::size_t pos_ = 0;
    bool missingEmpty_ = false;
    int entry_ = 0, entryValues_ = 0, value_ = 0;
};

// The errors of a damaged file of entries, of kind BadRecord; their
// message() is "FILE: entry N ends before its K values" and
// "FILE: entry N, value V is out of range".
RuntimeError entryCutShort(const std::string& fileName, int entry, int values);
RuntimeError entryValueOutOfRange(const std::string& fileName, int entry, int value);

// The types a reader reads a number value as.
enum class SeqNumber { Single, Integer };
// Throws RuntimeError(Overflow) with no file when `text` does not read, by
// the readers' rule (its leading number), as a number of the type:
// "Overflow: <text> does not fit a single-precision number" (or "a whole
// number" for Integers). A text that is no number reads as 0 and passes.
void checkNumberValue(std::string_view text, SeqNumber type);

// --- Appends ---------------------------------------------------------------------

// The values a file holds, counted as the text reader reads them (to a
// comma or a line end; a value that begins with a double quote to its
// closing quote), a last line without its line end counting as a value;
// `open` when the last value is one the reader cannot read whole: a quoted
// one that is never closed, or blanks alone after the last line end.
struct ValueCount {
    std::size_t values = 0;
    bool open = false;
};
ValueCount countValues(std::string_view bytes);

// The entry, by its number from 1, that a file of entries of `values`
// values ends inside; 0 when it holds whole entries (once its last line
// has its line end).
std::size_t cutEntry(std::string_view bytes, int values);

// The bytes an append of `entry` to a file holding `held` writes, so that
// the entry starts after whole entries: the entry as it stands after a
// last line end (or a comma, or nothing), a line end first when the last
// line lacks it (a lone CR takes its LF). A file that ends inside an entry
// refuses the append with entryCutShort naming `fileName` and the entry
// ("GLTRANS.DAT: entry 12 ends before its 21 values").
Bytes entryAppendBytes(std::string_view held, const std::string& fileName, int values, Bytes entry);

// The one check every append to a sequential file passes: plans, in
// `step`, the append of `entry` (whole entries of `values` values each) to
// the file `p` as the step leaves it so far, through entryAppendBytes; the
// file is named by its path from the data root. A refusal plans nothing.
// A missing file is made, holding the entry.
void appendEntry(WriteStep& step, const std::filesystem::path& p, int values, Bytes entry);

class SeqWriter {
public:
    SeqWriter& text(std::string_view s);   // one text value and its line end
    SeqWriter& number(float v);
    SeqWriter& number(double v);
    SeqWriter& number(int v);
    SeqWriter& line(std::string_view raw); // a line written as it stands
    const Bytes& bytes() const { return out_; }

    // The form a text value takes in a file (quoted when it holds a comma
    // or a line break).
    static std::string encodeText(std::string_view s);

private:
    Bytes out_;
};

} // namespace core
