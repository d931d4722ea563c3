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
// Writing: text as given; a text holding a comma (or starting with a double
// quote) is written in double quotes, any double quote inside it becoming an
// apostrophe, so it reads back whole. Numbers in the printed form " 12 ".
#include <cstdint>
#include <string>
#include <string_view>

#include "core/recordcodec.h"

namespace core {

class SeqReader {
public:
    SeqReader() = default;
    SeqReader(Bytes data, std::string fileName) : data_(std::move(data)), file_(std::move(fileName)) {}

    bool atEnd() const { return pos_ >= data_.size(); }
    // From now on, reading past the last value gives an empty value (empty
    // text, 0) instead of an error.
    void setMissingValuesEmpty(bool on = true) { missingEmpty_ = on; }
    std::size_t length() const { return data_.size(); }
    const std::string& fileName() const { return file_; }

    std::string readText();             // throws RuntimeError(ReadPastEnd)
    // The numeric readers throw RuntimeError(Overflow) naming the file for a
    // value beyond the range of the type.
    double readNumber();                // leading-number value of the next value
    float readSingle();                 // as a Single
    int16_t readInteger();              // rounded half to even, 16 bits

private:
    void skipBlanks();
    void skipLineEnd();
    void need() const;
    std::string readQuoted();
    double numberOf(std::string_view text) const;

    Bytes data_;
    std::string file_;
    std::size_t pos_ = 0;
    bool missingEmpty_ = false;
};

class SeqWriter {
public:
    SeqWriter& text(std::string_view s);   // one text value and its line end
    SeqWriter& number(float v);
    SeqWriter& number(double v);
    SeqWriter& number(int v);
    SeqWriter& line(std::string_view raw); // a line written as it stands
    const Bytes& bytes() const { return out_; }

    // The form a text value takes in a file (quoted when it holds a comma).
    static std::string encodeText(std::string_view s);

private:
    Bytes out_;
};

} // namespace core
