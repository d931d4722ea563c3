#include "core/seqfile.h"

#include "core/errors.h"
#include "core/numbers.h"

namespace core {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// A number read from the file, narrowed to a Single or an Integer; one that
// does not fit is an overflow in that file.
template <class Narrow> auto narrowed(double v, const std::string& file, Narrow narrow) {
    try {
        return narrow(v);
    } catch (const RuntimeError&) {
        throw RuntimeError(ErrorKind::Overflow, file, "number out of range");
    }
}
} // namespace

void SeqReader::need() const {
    if (atEnd()) throw RuntimeError(ErrorKind::ReadPastEnd, file_, "input past end of file");
}

void SeqReader::skipBlanks() {
    while (pos_ < data_.size() && isBlank(data_[pos_])) ++pos_;
}

void SeqReader::skipLineEnd() {
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

std::string SeqReader::readQuoted() {
    ++pos_;  // opening quote
    std::size_t close = data_.find('"', pos_);
    if (close == std::string::npos) close = data_.size();
    std::string v = data_.substr(pos_, close - pos_);
    pos_ = close < data_.size() ? close + 1 : close;
    // Whatever stands between the closing quote and the delimiter is dropped.
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
    else skipLineEnd();
    return v;
}

std::string SeqReader::readText() {
    skipBlanks();
    if (missingEmpty_ && atEnd()) return {};
    need();
    if (data_[pos_] == '"') return readQuoted();
    std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && isBlank(data_[end - 1])) --end;
    std::string v = data_.substr(start, end - start);
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
    else skipLineEnd();
    return v;
}

double SeqReader::numberOf(std::string_view text) const {
    try {
        return val(text);
    } catch (const RuntimeError&) {
        throw RuntimeError(ErrorKind::Overflow, file_, "number out of range");
    }
}

double SeqReader::readNumber() {
    skipBlanks();
    if (missingEmpty_ && atEnd()) return 0;
    need();
    if (data_[pos_] == '"') return numberOf(readQuoted());
    std::size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && !isBlank(data_[pos_]) && !isLineEnd(data_[pos_])) ++pos_;
    std::size_t end = pos_;
    skipBlanks();
    if (pos_ < data_.size() && data_[pos_] == ',') ++pos_;
    else skipLineEnd();
    return numberOf(std::string_view(data_).substr(start, end - start));
}

float SeqReader::readSingle() { return narrowed(readNumber(), file_, toSingle); }

int16_t SeqReader::readInteger() { return narrowed(readNumber(), file_, toInteger); }

std::string SeqWriter::encodeText(std::string_view s) {
    std::size_t first = s.find_first_not_of(' ');
    bool quote = s.find(',') != std::string_view::npos ||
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

SeqWriter& SeqWriter::number(float v) { return line(printedNumber(v)); }
SeqWriter& SeqWriter::number(double v) { return line(printedNumber(v)); }
SeqWriter& SeqWriter::number(int v) { return line(printedNumber(v)); }

SeqWriter& SeqWriter::line(std::string_view raw) {
    out_ += raw;
    out_ += "\r\n";
    return *this;
}

} // namespace core
