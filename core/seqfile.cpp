#include "core/seqfile.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/write_step.h"

namespace core {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// A number read from the file, narrowed to a Single or an Integer; one that
// does not fit is an overflow in that file.
template <class Narrow> auto narrowed(double v, const std::string& file, int entry, int value, Narrow narrow) {
    try {
        return narrow(v);
    } catch (const RuntimeError&) {
        if (entry > 0) throw entryValueOutOfRange(file, entry, value);
        throw RuntimeError(ErrorKind::Overflow, file, "number out of range");
    }
}
} // namespace

RuntimeError entryCutShort(const std::string& fileName, int entry, int values) {
    return RuntimeError(ErrorKind::BadRecord, fileName,
                        "entry " + std::to_string(entry) + " ends before its " + std::to_string(values) + " values");
}

RuntimeError entryValueOutOfRange(const std::string& fileName, int entry, int value) {
    return RuntimeError(ErrorKind::BadRecord, fileName,
                        "entry " + std::to_string(entry) + ", value " + std::to_string(value) + " is out of range");
}

void checkNumberValue(std::string_view text, SeqNumber type) {
    const char* fits = type == SeqNumber::Single ? " does not fit a single-precision number" : " does not fit a whole number";
    try {
        double v = val(text);
        if (type == SeqNumber::Single) toSingle(v);
        else toInteger(v);
    } catch (const RuntimeError&) {
        throw RuntimeError(ErrorKind::Overflow, "", "Overflow: " + std::string(text) + fits);
    }
}

SeqReader& SeqReader::operator=(SeqReader&& o) noexcept {
    if (this == &o) return *this;
    held_ = std::move(o.held_);
    owned_ = o.owned_;
    data_ = owned_ ? std::string_view(held_) : o.data_;
    file_ = std::move(o.file_);
    pos_ = o.pos_;
    missingEmpty_ = o.missingEmpty_;
    entry_ = o.entry_;
    entryValues_ = o.entryValues_;
    value_ = o.value_;
    o.data_ = {};
    o.owned_ = false;
    o.pos_ = 0;
    return *this;
}

int SeqReader::beginEntry(int values) {
    ++entry_;
    entryValues_ = values;
    value_ = 0;
    return entry_;
}

void SeqReader::need() const {
    if (!atEnd()) return;
    if (entry_ > 0) throw entryCutShort(file_, entry_, entryValues_);
    throw RuntimeError(ErrorKind::ReadPastEnd, file_, "input past end of file");
}

void SeqReader::skipBlanks() {
    while (pos_ < data_.size() && isBlank(data_[pos_])) ++pos_;
}

void SeqReader::skipLineEnd() {
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

std::string_view SeqReader::readQuoted() {
    ++pos_;  // opening quote
    std::size_t close = data_.find('"', pos_);
    if (close == std::string_view::npos) close = data_.size();
    const std::string_view v = data_.substr(pos_, close - pos_);
    pos_ = close < data_.size() ? close + 1 : close;
    // Whatever stands between the closing quote and the delimiter is dropped.
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
    else skipLineEnd();
    return v;
}

std::string SeqReader::readText() { return std::string(readTextView()); }

std::string_view SeqReader::readTextView() {
    ++value_;
    skipBlanks();
    if (missingEmpty_ && atEnd()) return {};
    need();
    if (data_[pos_] == '"') return readQuoted();
    std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && isBlank(data_[end - 1])) --end;
    const std::string_view v = data_.substr(start, end - start);
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
    else skipLineEnd();
    return v;
}

std::string SeqReader::readLine() {
    ++value_;
    skipBlanks();
    if (missingEmpty_ && atEnd()) return {};
    need();
    std::string v;
    if (data_[pos_] == '"') {
        ++pos_;  // opening quote; the value runs to the closing one, across line ends
        std::size_t close = data_.find('"', pos_);
        if (close == std::string_view::npos) close = data_.size();
        v = data_.substr(pos_, close - pos_);
        pos_ = close < data_.size() ? close + 1 : close;
        while (pos_ < data_.size() && !isLineEnd(data_[pos_])) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < data_.size() && !isLineEnd(data_[pos_])) ++pos_;
        std::size_t end = pos_;
        while (end > start && isBlank(data_[end - 1])) --end;
        v = data_.substr(start, end - start);
    }
    skipLineEnd();
    return v;
}

double SeqReader::numberOf(std::string_view text) const {
    try {
        return val(text);
    } catch (const RuntimeError&) {
        if (entry_ > 0) throw entryValueOutOfRange(file_, entry_, value_);
        throw RuntimeError(ErrorKind::Overflow, file_, "number out of range");
    }
}

double SeqReader::readNumber() {
    ++value_;
    skipBlanks();
    if (missingEmpty_ && atEnd()) return 0;
    need();
    if (data_[pos_] == '"') return numberOf(readQuoted());
    const std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isBlank(data_[pos_]) && !isLineEnd(data_[pos_])) ++pos_;
    std::size_t end = pos_;
    skipBlanks();
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
    else skipLineEnd();
    return numberOf(data_.substr(start, end - start));
}

float SeqReader::readSingle() {
    const double v = readNumber();
    return narrowed(v, file_, entry_, value_, toSingle);
}

int16_t SeqReader::readInteger() {
    const double v = readNumber();
    return narrowed(v, file_, entry_, value_, toInteger);
}

// --- Appends ---------------------------------------------------------------------

namespace {

// A 1 in each byte of `x` equal to that byte of `pattern`, 0 in the others
// (exact: no carry crosses a byte).
std::uint64_t equalBytes(std::uint64_t x, std::uint64_t pattern) {
    constexpr std::uint64_t k7 = 0x7f7f7f7f7f7f7f7fULL;
    const std::uint64_t y = x ^ pattern;
    return ~(((y & k7) + k7) | y | k7) >> 7;
}

// The sum of the eight byte counters of `acc` (each below 256).
std::size_t sumOfBytes(std::uint64_t acc) {
    acc = (acc & 0x00ff00ff00ff00ffULL) + ((acc >> 8) & 0x00ff00ff00ff00ffULL);
    return static_cast<std::size_t>((acc * 0x0001000100010001ULL) >> 48);
}

// The count of a file whose every value stands alone on its line: no comma,
// no double quote and no CR but one before an LF. Its values are its line
// ends and a last line without one; nothing for any other file (only the
// reader's own steps count it right). A file of a year's transactions is
// counted eight bytes at a time.
std::optional<ValueCount> countLines(std::string_view bytes) {
    if (bytes.find(',') != std::string_view::npos || bytes.find('"') != std::string_view::npos) return std::nullopt;
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t lf = 0, cr = 0, crlf = 0, i = 0;
    while (i + 9 <= size) {
        std::uint64_t lfs = 0, crs = 0, pairs = 0;  // byte counters, each below 255
        for (int round = 0; round < 254 && i + 9 <= size; ++round, i += 8) {
            std::uint64_t word, next;
            std::memcpy(&word, data + i, 8);
            std::memcpy(&next, data + i + 1, 8);
            const std::uint64_t crHere = equalBytes(word, ones * '\r');
            lfs += equalBytes(word, ones * '\n');
            crs += crHere;
            pairs += crHere & equalBytes(next, ones * '\n');
        }
        lf += sumOfBytes(lfs);
        cr += sumOfBytes(crs);
        crlf += sumOfBytes(pairs);
    }
    for (; i < size; ++i) {
        lf += data[i] == '\n';
        cr += data[i] == '\r';
        crlf += data[i] == '\r' && i + 1 < size && data[i + 1] == '\n';
    }
    if (cr != crlf) return std::nullopt;
    ValueCount c{lf, false};
    const std::size_t lastEnd = bytes.rfind('\n');
    const std::string_view tail = bytes.substr(lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    if (!tail.empty()) {
        ++c.values;
        // Blanks alone after the last line end: the reader finds no value.
        c.open = tail.find_first_not_of(" \t") == std::string_view::npos;
    }
    return c;
}

} // namespace

ValueCount countValues(std::string_view bytes) {
    if (const std::optional<ValueCount> lines = countLines(bytes)) return *lines;
    // The steps of SeqReader::readText, without keeping the text.
    ValueCount c;
    const std::size_t size = bytes.size();
    const char* data = bytes.data();
    std::size_t pos = 0;
    while (pos < size) {
        ++c.values;
        while (pos < size && isBlank(data[pos])) ++pos;
        if (pos >= size) {
            // Blanks on a last line without its line end: the reader finds
            // no value there, so the entry is cut short.
            c.open = true;
            break;
        }
        if (data[pos] == '"') {
            const std::size_t close = bytes.find('"', pos + 1);
            if (close == std::string_view::npos) {
                c.open = true;
                break;
            }
            pos = close + 1;
        }
        while (pos < size && data[pos] != ',' && !isLineEnd(data[pos])) ++pos;
        if (pos >= size) break;
        if (data[pos] == ',') {
            ++pos;
            continue;
        }
        if (data[pos] == '\r') ++pos;
        if (pos < size && data[pos] == '\n') ++pos;
    }
    return c;
}

std::size_t cutEntry(std::string_view bytes, int values) {
    const ValueCount c = countValues(bytes);
    const std::size_t per = static_cast<std::size_t>(values > 0 ? values : 1);
    if (c.values == 0 || (!c.open && c.values % per == 0)) return 0;
    return (c.values - 1) / per + 1;
}

Bytes entryAppendBytes(std::string_view held, const std::string& fileName, int values, Bytes entry) {
    if (held.empty()) return entry;
    if (const std::size_t cut = cutEntry(held, values)) throw entryCutShort(fileName, static_cast<int>(cut), values);
    switch (held.back()) {
    case '\n':
    case ',': return entry;
    case '\r': return "\n" + entry;
    default: return "\r\n" + entry;
    }
}

void appendEntry(WriteStep& step, const fs::path& p, int values, Bytes entry) {
    // A folder standing there is refused by the step as a file it cannot
    // write.
    std::error_code ec;
    if (!fs::is_directory(p, ec))
        if (const std::optional<Bytes> held = step.planned(p))
            entry = entryAppendBytes(*held, messageName(p), values, std::move(entry));
    step.append(p, std::move(entry));
}

std::string SeqWriter::encodeText(std::string_view s) {
    std::size_t first = s.find_first_not_of(' ');
    bool quote = s.find_first_of(",\r\n") != std::string_view::npos ||
                 (first != std::string_view::npos && s[first] == '"');
    if (!quote) return std::string(s);
    std::string q = "\"";
    for (char c : s) q += c == '"' ? '\'' : c;
    q += '"';
    return q;
}

SeqWriter& SeqWriter::text(std::string_view s) {
    out_ += encodeText(s);
    out_ += "\r\n";
    return *this;
}

SeqWriter& SeqWriter::number(float v) { return line(fileNumber(v)); }
SeqWriter& SeqWriter::number(double v) { return line(fileNumber(v)); }
SeqWriter& SeqWriter::number(int v) { return line(fileNumber(v)); }

SeqWriter& SeqWriter::line(std::string_view raw) {
    out_ += raw;
    out_ += "\r\n";
    return *this;
}

} // namespace core
