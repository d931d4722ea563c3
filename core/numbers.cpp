#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <vector>

#include "core/errors.h"

namespace core {

namespace {

[[noreturn]] void throwOverflow(const std::string& what) {
    throw RuntimeError(ErrorKind::Overflow, "", "Overflow: " + what);
}

// ---------------------------------------------------------------------------
// Reading

enum class ParseStatus { NoNumber, Ok, Overflow };

struct ParseResult {
    ParseStatus status = ParseStatus::NoNumber;
    double value = 0.0;
    std::size_t end = 0;  // first character not taken
};

bool isIgnorable(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d >= 0 && d < base ? d : -1;
}

// Walks a text, optionally passing over blanks, tabs and line feeds as if
// they were not there (the leading-number rule).
class Cursor {
public:
    Cursor(std::string_view s, bool skipBlanks) : s_(s), skip_(skipBlanks) {}
    std::size_t pos() { settle(); return p_; }
    bool atEnd() { settle(); return p_ >= s_.size(); }
    char peek() { settle(); return p_ < s_.size() ? s_[p_] : '\0'; }
    void next() { settle(); ++p_; }
    void reset(std::size_t p) { p_ = p; }

private:
    void settle() {
        if (skip_)
            while (p_ < s_.size() && isIgnorable(s_[p_])) ++p_;
    }
    std::string_view s_;
    bool skip_;
    std::size_t p_ = 0;
};

// Decimal digits and a power of ten: value = digits x 10^exponent.
ParseStatus decimalToDouble(const std::string& digits, long exponent, bool negative, double& out) {
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        out = 0.0;
        return ParseStatus::Ok;
    }
    std::string_view sig(digits);
    sig.remove_prefix(first);
    // Number of whole digits the value has (may be negative for fractions).
    long magnitude = static_cast<long>(sig.size()) + exponent;
    if (magnitude > 310) return ParseStatus::Overflow;
    if (magnitude < -330) {
        out = 0.0;
        return ParseStatus::Ok;
    }
    // Up to 15 significant digits and a power of ten within 22: both are
    // exact doubles, so one multiplication or division rounds once, as the
    // full conversion below does.
    if (sig.size() <= 15 && exponent >= -22 && exponent <= 22) {
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        std::uint64_t mantissa = 0;
        for (char ch : sig) mantissa = mantissa * 10 + static_cast<std::uint64_t>(ch - '0');
        double v = static_cast<double>(mantissa);
        v = exponent < 0 ? v / kPowers[-exponent] : v * kPowers[exponent];
        out = negative ? -v : v;
        return ParseStatus::Ok;
    }
    std::string text(sig);
    text += 'e';
    text += std::to_string(exponent);
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0) return ParseStatus::Overflow;
        v = 0.0;
    } else if (ec != std::errc()) {
        return ParseStatus::NoNumber;  // cannot happen: text is well formed
    }
    if (!std::isfinite(v)) return ParseStatus::Overflow;
    out = negative ? -v : v;
    if (out == 0.0) out = 0.0;  // no negative zero
    return ParseStatus::Ok;
}

// Reads one number from the cursor. An exponent letter that no digit
// follows is not part of the number: reading stops before it.
ParseResult parseNumber(Cursor& c) {
    ParseResult r;
    bool negative = false;
    std::size_t start = c.pos();
    if (c.peek() == '+' || c.peek() == '-') {
        negative = c.peek() == '-';
        c.next();
    }

    if (c.peek() == '&') {
        c.next();
        int base = 0;
        char k = c.peek();
        if (k == 'H' || k == 'h') base = 16;
        else if (k == 'O' || k == 'o') base = 8;
        if (base == 0) {
            c.reset(start);
            r.end = start;
            return r;
        }
        c.next();
        uint64_t acc = 0;
        bool any = false, overflow = false;
        while (!c.atEnd() && digitValue(c.peek(), base) >= 0) {
            uint64_t d = static_cast<uint64_t>(digitValue(c.peek(), base));
            if (acc > (std::numeric_limits<uint64_t>::max() - d) / static_cast<uint64_t>(base))
                overflow = true;
            else
                acc = acc * static_cast<uint64_t>(base) + d;
            any = true;
            c.next();
        }
        if (!any) {
            r.end = start;
            return r;
        }
        r.end = c.pos();
        if (overflow) {
            r.status = ParseStatus::Overflow;
            return r;
        }
        double v = static_cast<double>(acc);
        r.value = negative && acc != 0 ? -v : v;
        r.status = ParseStatus::Ok;
        return r;
    }

    std::string digits;
    long exponent = 0;
    bool anyDigit = false;
    while (isDigit(c.peek())) {
        digits += c.peek();
        anyDigit = true;
        c.next();
    }
    if (c.peek() == '.') {
        c.next();
        while (isDigit(c.peek())) {
            digits += c.peek();
            --exponent;
            anyDigit = true;
            c.next();
        }
    }
    if (!anyDigit) {
        r.end = start;
        return r;
    }
    r.end = c.pos();

    char e = c.peek();
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        c.next();
        bool expNegative = false;
        if (c.peek() == '+' || c.peek() == '-') {
            expNegative = c.peek() == '-';
            c.next();
        }
        if (isDigit(c.peek())) {
            long ev = 0;
            while (isDigit(c.peek())) {
                if (ev < 100000000) ev = ev * 10 + (c.peek() - '0');
                c.next();
            }
            exponent += expNegative ? -ev : ev;
            r.end = c.pos();
        }
        // An exponent letter without digits is not part of the number.
    }

    double v = 0.0;
    r.status = decimalToDouble(digits, exponent, negative, v);
    r.value = v;
    return r;
}

ParseResult parseWhole(std::string_view text) {
    auto isSpace = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    Cursor c(text, false);
    ParseResult r = parseNumber(c);
    if (r.status != ParseStatus::NoNumber && r.end != text.size()) r.status = ParseStatus::NoNumber;
    return r;
}

// ---------------------------------------------------------------------------
// Writing

// A finite value as decimal digits: the first digit stands at 10^exp10;
// `count` digits, no trailing zeros, none for 0. 310 digits hold the whole
// part of the largest double and the decimals a mask asks for.
struct Digits {
    bool negative = false;
    int exp10 = 0;
    int count = 0;
    char d[400];
};

// The digits of scientific text ("-1.2345e+06") or of plain whole digits.
void takeScientific(std::string_view t, Digits& out) {
    out.count = 0;
    out.negative = !t.empty() && t.front() == '-';
    if (out.negative) t.remove_prefix(1);
    const std::size_t epos = t.find('e');
    for (char ch : t.substr(0, epos))
        if (isDigit(ch)) out.d[out.count++] = ch;
    int ev = 0;
    if (epos != std::string_view::npos) {
        std::string_view ex = t.substr(epos + 1);
        if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
        std::from_chars(ex.data(), ex.data() + ex.size(), ev);
    } else {
        ev = out.count - 1;  // plain whole digits
    }
    int first = 0;
    while (first < out.count && out.d[first] == '0') ++first;  // whole digits of a value below 10^k
    if (first > 0) {
        std::copy(out.d + first, out.d + out.count, out.d);
        out.count -= first;
        ev -= first;
    }
    while (out.count > 0 && out.d[out.count - 1] == '0') --out.count;
    out.exp10 = ev;
    if (out.count == 0) out.negative = false;
}

// The value rounded to `precision` significant digits.
Digits digitsOf(double v, int precision) {
    Digits s;
    if (v == 0.0 || !std::isfinite(v)) return s;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
    takeScientific(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), s);
    return s;
}

// How a number is held: the digits of its legacy text, and how many always
// read back as the value held.
struct NumberType {
    int least, most;
    bool single;
};
constexpr NumberType kSingle{7, 9, true};
constexpr NumberType kDouble{15, 17, false};

// Whether a text read back as `back` (by the files' reader: a double,
// narrowed for a Single) is the value held.
bool sameHeld(double back, double v, const NumberType& type) {
    return type.single ? static_cast<float>(back) == static_cast<float>(v) : back == v;
}

// Whether the text of v with `digits` significant digits reads back as the
// value held.
bool readsBack(double v, int digits, const NumberType& type) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    double back = 0;
    std::from_chars(buf, res.ptr, back);
    return sameHeld(back, v, type);
}

// The fewest significant digits, from the type's legacy count up, whose
// text reads back as the value held (a Single's 7 to 9).
int digitsReadingBack(double v, const NumberType& type) {
    if (v == 0.0) return type.least;
    for (int p = type.least; p < type.most; ++p)
        if (readsBack(v, p, type)) return p;
    return type.most;
}

// The number of decimals the exact value of v has (0 for a whole number).
int exactDecimals(double v) {
    int exp = 0;
    const double m = std::frexp(std::fabs(v), &exp);  // v = m x 2^exp, m in [0.5, 1)
    auto bits = static_cast<uint64_t>(std::ldexp(m, 53));
    if (bits == 0) return 0;
    exp -= 53 - __builtin_ctzll(bits);
    return exp < 0 ? -exp : 0;
}

// The exact value of v, its digits below 10^lowest left out (they cannot
// change a rounding at 10^(lowest + 1)).
Digits exactDigits(double v, int lowest) {
    Digits s;
    char buf[1400];  // 309 whole digits, the point, 1074 decimals
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, exactDecimals(v));
    std::string_view t(buf, static_cast<std::size_t>(res.ptr - buf));
    s.negative = t.front() == '-';
    if (s.negative) t.remove_prefix(1);
    const std::size_t point = std::min(t.find('.'), t.size());
    int pos = static_cast<int>(point) - 1;  // the power of ten of t[i]
    bool started = false;
    for (char ch : t) {
        if (ch == '.') continue;
        if (pos < lowest || s.count == static_cast<int>(sizeof s.d)) break;
        if (!started && ch != '0') {
            started = true;
            s.exp10 = pos;
        }
        if (started) s.d[s.count++] = ch;
        --pos;
    }
    while (s.count > 0 && s.d[s.count - 1] == '0') --s.count;
    if (s.count == 0) s.negative = false;
    return s;
}

// The value held as a mask rounds it at 10^(lowest + 1): the legacy digits
// (7 for a Single, 15 for a Double) where their text reads back as the
// value and keeps every whole digit, so all that printed right before
// prints the same ("4.975", "99999.99"); the exact value held otherwise
// (123456.78125 for 123456.78, 1234567936 for 1234567890).
Digits heldDigits(double v, const NumberType& type, int lowest) {
    Digits s;
    if (v == 0.0) return s;
    if (!type.single && std::fabs(v) < 1e13) {
        // An amount to the cent, m / 100: a decimal of at most 15 digits
        // whose nearest double is v, so v's 15-digit text is that decimal
        // and reads back as v.
        const long long cents = std::llround(v * 100.0);
        if (static_cast<double>(cents) / 100.0 == v) {
            char buf[24];
            auto res = std::to_chars(buf, buf + sizeof buf, cents);
            takeScientific(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), s);
            s.exp10 -= 2;
            return s;
        }
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, type.least - 1);
    double back = 0;
    std::from_chars(buf, res.ptr, back);
    takeScientific(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), s);
    if (s.exp10 < type.least && sameHeld(back, v, type)) return s;
    return exactDigits(v, lowest);
}

[[noreturn]] void throwNotShown() { throwOverflow("a number out of range cannot be shown"); }

// Digits without sign: plain decimal, or exponent form for values whose
// exponent is below -4 or reaches the precision ("1E+15", "1.5E-05").
std::string unsignedText(const Digits& s, int precision) {
    if (s.count == 0) return "0";
    const std::string_view d(s.d, static_cast<std::size_t>(s.count));
    int e = s.exp10;
    std::string out;
    if (e < -4 || e >= precision) {
        out += d[0];
        if (d.size() > 1) {
            out += '.';
            out.append(d.substr(1));
        }
        out += 'E';
        out += e < 0 ? '-' : '+';
        std::string ed = std::to_string(std::abs(e));
        if (ed.size() < 2) ed.insert(0, 1, '0');
        out += ed;
        return out;
    }
    if (e >= 0) {
        std::size_t whole = static_cast<std::size_t>(e) + 1;
        if (d.size() <= whole) {
            out = d;
            out.append(whole - d.size(), '0');
        } else {
            out = d.substr(0, whole);
            out += '.';
            out.append(d.substr(whole));
        }
    } else {
        out = "0.";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += d;
    }
    return out;
}

std::string generalOf(double v, int precision) {
    if (!std::isfinite(v)) throwNotShown();
    Digits s = digitsOf(v, precision);
    std::string body = unsignedText(s, precision);
    return s.negative ? "-" + body : body;
}

std::string signOf(double v, int precision) {
    if (!std::isfinite(v)) throwNotShown();
    Digits s = digitsOf(v, precision);
    std::string body = unsignedText(s, precision);
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    return (s.negative ? "-" : " ") + body;
}

// A value in a message: its text, or what it is when it is no number.
std::string messageText(double v, int precision) {
    if (std::isnan(v)) return "a value that is not a number";
    if (!std::isfinite(v)) return "a value out of range";
    return generalOf(v, precision);
}

[[noreturn]] void throwNotWritten() { throwOverflow("a number out of range cannot be written"); }

// ---------------------------------------------------------------------------
// Masks

// Room for a few values: on the stack for the sizes in use (a list of
// thousands of rows formats numbers thousands of times), on the heap for a
// larger one.
template <typename T, std::size_t Inline = 40>
class Scratch {
public:
    explicit Scratch(std::size_t n) : data_(n <= Inline ? inline_ : (heap_.resize(n), heap_.data())) {}
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* data() { return data_; }

private:
    T inline_[Inline];  // written before it is read
    std::vector<T> heap_;
    T* data_;
};

bool isPlaceholder(char c) { return c == '#' || c == '0'; }

Digits digitsOf(int v) {
    Digits s;
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    takeScientific(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), s);
    return s;
}

// The power of ten of the digit that rounds a value to the mask's decimals.
int lowestDigit(std::string_view mask) {
    const std::size_t point = mask.find('.');
    int decimals = 0;
    if (point != std::string_view::npos)
        for (char c : mask.substr(point)) decimals += isPlaceholder(c) ? 1 : 0;
    return -decimals - 1;
}

// The digit of the value at 10^pos.
char digitAt(const Digits& v, int pos) {
    const int i = v.exp10 - pos;
    return i >= 0 && i < v.count ? v.d[i] : '0';
}

// The value through the mask, added to the end of `out`.
void applyMask(const Digits& v, std::string_view mask, std::string& out) {
    const std::size_t point = mask.find('.');
    const std::string_view fractionMask = point == std::string_view::npos ? std::string_view() : mask.substr(point);
    // The whole places, the first of them that is a "0", and the decimal places.
    std::size_t n = 0, firstZero = std::string_view::npos, decimals = 0;
    for (char c : mask.substr(0, point)) {
        if (!isPlaceholder(c)) continue;
        if (c == '0' && firstZero == std::string_view::npos) firstZero = n;
        ++n;
    }
    for (char c : fractionMask) decimals += isPlaceholder(c) ? 1 : 0;

    // The digits from the highest whole one to the mask's last decimal,
    // after `n` zeros (the leading zeros a mask can ask for) and a place
    // for a carry, rounded at the mask's decimals, a half away from zero.
    const std::size_t whole = v.count > 0 && v.exp10 >= 0 ? static_cast<std::size_t>(v.exp10) + 1 : 0;
    const std::size_t len = whole + decimals;
    Scratch<char, 80> buf(n + 1 + len);
    std::fill(buf.data(), buf.data() + n + 1, '0');
    char* all = buf.data() + n;  // all[0] takes a carry
    for (std::size_t k = 0; k < len; ++k)
        all[k + 1] = digitAt(v, static_cast<int>(whole) - 1 - static_cast<int>(k));
    if (digitAt(v, -static_cast<int>(decimals) - 1) >= '5') {
        std::size_t i = len + 1;
        while (i-- > 0) {
            if (all[i] != '9') {
                ++all[i];
                break;
            }
            all[i] = '0';
        }
    }
    std::size_t first = 0;  // the first whole digit shown: leading zeros go
    while (first <= whole && all[first] == '0') ++first;
    const std::size_t wholeLen = whole + 1 - first;
    const std::string_view fraction(all + whole + 1, decimals);
    bool negative = v.negative;
    if (wholeLen == 0 && fraction.find_first_not_of('0') == std::string_view::npos) negative = false;

    // Whole digits: at least as many as the placeholders from the first "0".
    const std::size_t minDigits = firstZero == std::string_view::npos ? 0 : n - firstZero;
    const std::size_t shownLen = std::max(wholeLen, minDigits);
    const std::string_view digits(all + first - (shownLen - wholeLen), shownLen);

    // Fraction digits: trailing "#" places show no trailing zero.
    std::size_t keep = decimals;
    for (std::size_t i = fractionMask.size(); i-- > 0 && keep > 0;) {
        if (!isPlaceholder(fractionMask[i])) continue;
        if (fractionMask[i] != '#' || fraction[keep - 1] != '0') break;
        --keep;
    }

    // Each whole place shows its digit of `digits` (the first one also the
    // digits beyond the places), each decimal place its digit of the fraction.
    out.reserve(out.size() + mask.size() + digits.size() + 1);
    if (negative) out += '-';
    bool wholePlaced = n > 0 || digits.empty();
    std::size_t j = 0, d = 0;  // the whole and decimal places passed
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (!wholePlaced && i == point) {
            out += digits;  // a mask without whole places still shows the whole digits
            wholePlaced = true;
        }
        const char c = mask[i];
        if (!isPlaceholder(c)) {
            out += c;
        } else if (point == std::string_view::npos || i < point) {
            if (j == 0 && digits.size() > n) out += digits.substr(0, digits.size() - n + 1);
            else if (j + digits.size() >= n) out += digits[j + digits.size() - n];
            ++j;
        } else {
            if (d < keep) out += fraction[d];
            ++d;
        }
    }
    if (!wholePlaced) out += digits;
}
} // namespace

// ---------------------------------------------------------------------------
// Reading

double val(std::string_view text) {
    Cursor c(text, true);
    ParseResult r = parseNumber(c);
    if (r.status == ParseStatus::Overflow)
        throwOverflow("the number in \"" + std::string(text.substr(0, 40)) + "\" is too large");
    return r.status == ParseStatus::Ok ? r.value : 0.0;
}

std::optional<double> wholeNumber(std::string_view text) {
    ParseResult r = parseWhole(text);
    if (r.status != ParseStatus::Ok) return std::nullopt;
    return r.value;
}

double toNumberOrThrow(std::string_view text) {
    ParseResult r = parseWhole(text);
    std::string shown(text.substr(0, 40));
    if (r.status == ParseStatus::Overflow) throwOverflow("\"" + shown + "\" is too large");
    if (r.status != ParseStatus::Ok)
        throw RuntimeError(ErrorKind::Conversion, "", "Type mismatch: \"" + shown + "\" is not a number");
    return r.value;
}

// ---------------------------------------------------------------------------
// Rounding

namespace {
double roundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}
} // namespace

int16_t toInteger(double v) {
    double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0))
        throwOverflow(messageText(v, 15) + " does not fit a whole number");
    return static_cast<int16_t>(r);
}

int32_t toLong(double v) {
    double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throwOverflow(messageText(v, 15) + " does not fit a long whole number");
    return static_cast<int32_t>(r);
}

double intFloor(double v) { return std::floor(v); }
double fixTrunc(double v) { return std::trunc(v); }

float toSingle(double v) {
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        throwOverflow(messageText(v, 15) + " does not fit a single-precision number");
    return static_cast<float>(v);
}

double toCents(double v) { return val(formatNumber(v, "0.00")) + 0.0; }

double roundToSignificant(double v, int digits) {
    if (!std::isfinite(v) || v == 0.0) return v;
    if (digits < 1) digits = 1;
    if (digits > 17) digits = 17;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    double out = v;
    std::from_chars(buf, res.ptr, out);
    return out;
}

// ---------------------------------------------------------------------------
// Text forms

std::string generalText(int v) { return std::to_string(v); }
std::string generalText(float v) { return generalOf(static_cast<double>(v), 7); }
std::string generalText(double v) { return generalOf(v, 15); }
std::string generalText(double v, int significantDigits) {
    if (significantDigits < 1) significantDigits = 1;
    if (significantDigits > 17) significantDigits = 17;
    return generalOf(v, significantDigits);
}

std::string signText(int v) { return (v < 0 ? "" : " ") + std::to_string(v); }
std::string signText(float v) { return signOf(static_cast<double>(v), 7); }
std::string signText(double v) { return signOf(v, 15); }
std::string signText(double v, int significantDigits) { return signOf(v, std::clamp(significantDigits, 1, 17)); }

std::string printedNumber(int v) { return signText(v) + " "; }
std::string printedNumber(float v) { return signText(v) + " "; }
std::string printedNumber(double v) { return signText(v) + " "; }

std::string fileNumber(int v) { return printedNumber(v); }
std::string fileNumber(float v) {
    if (!std::isfinite(v)) throwNotWritten();
    return signOf(static_cast<double>(v), digitsReadingBack(static_cast<double>(v), kSingle)) + " ";
}

std::string fileNumber(double v) {
    if (!std::isfinite(v)) throwNotWritten();
    return printedNumber(v);
}

// ---------------------------------------------------------------------------
// Masks

void appendNumber(std::string& out, float v, std::string_view mask) {
    if (mask.empty()) {
        out += generalText(v);
        return;
    }
    if (!std::isfinite(v)) throwNotShown();
    applyMask(heldDigits(static_cast<double>(v), kSingle, lowestDigit(mask)), mask, out);
}

void appendNumber(std::string& out, double v, std::string_view mask) {
    if (mask.empty()) {
        out += generalText(v);
        return;
    }
    if (!std::isfinite(v)) throwNotShown();
    applyMask(heldDigits(v, kDouble, lowestDigit(mask)), mask, out);
}

void appendNumber(std::string& out, int v, std::string_view mask) {
    if (mask.empty()) {
        out += generalText(v);
        return;
    }
    applyMask(digitsOf(v), mask, out);
}

void appendText(std::string& out, std::string_view text, std::string_view mask) {
    if (const std::optional<double> n = wholeNumber(text)) appendNumber(out, *n, mask);
    else out += text;
}

std::string formatNumber(float v, std::string_view mask) {
    std::string out;
    appendNumber(out, v, mask);
    return out;
}

std::string formatNumber(double v, std::string_view mask) {
    std::string out;
    appendNumber(out, v, mask);
    return out;
}

std::string formatNumber(int v, std::string_view mask) {
    std::string out;
    appendNumber(out, v, mask);
    return out;
}

std::string formatText(std::string_view text, std::string_view mask) {
    std::string out;
    appendText(out, text, mask);
    return out;
}

// ---------------------------------------------------------------------------
// Results checked against their type

namespace {
[[noreturn]] void throwNamed(const NamedResult& name, const char* type) {
    std::string text = "Overflow: ";
    text += name.what;
    const std::size_t first = name.of.find_first_not_of(' ');
    if (first != std::string_view::npos) {
        text += ' ';
        text += name.of.substr(first, name.of.find_last_not_of(' ') + 1 - first);
    }
    text += " does not fit ";
    text += type;
    if (!name.notDone.empty()) {
        text += "; ";
        text += name.notDone;
    }
    throw RuntimeError(ErrorKind::Overflow, "", text);
}
} // namespace

float checkedSingle(double v, const NamedResult& name) {
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        throwNamed(name, "a single-precision number");
    return static_cast<float>(v);
}

float addSingle(float sum, double amount, const NamedResult& name) {
    return checkedSingle(static_cast<double>(sum) + amount, name);
}

double checkedDouble(double v, const NamedResult& name) {
    if (!std::isfinite(v)) throwNamed(name, "a double-precision number");
    return v;
}

double addDouble(double sum, double amount, const NamedResult& name) { return checkedDouble(sum + amount, name); }

// ---------------------------------------------------------------------------
// Document numbers

std::optional<long> documentNumber(std::string_view text, std::size_t maxDigits) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view digits = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const std::size_t significant = digits.find_first_not_of('0');
    if (significant == std::string_view::npos) return 0L;
    digits.remove_prefix(significant);
    if (digits.size() > maxDigits || digits.size() > 18) return std::nullopt;
    long v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

} // namespace core
