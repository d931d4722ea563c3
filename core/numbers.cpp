#include "core/numbers.h"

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

// A finite value as significant digits: value = 0.D... shifted so that the
// first digit stands at 10^exp10. digits has no trailing zeros; empty for 0.
struct Significant {
    bool negative = false;
    std::string digits;
    int exp10 = 0;
};

Significant significant(double v, int precision) {
    Significant s;
    if (v == 0.0 || !std::isfinite(v)) return s;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
    std::string_view t(buf, static_cast<std::size_t>(res.ptr - buf));
    if (!t.empty() && t.front() == '-') {
        s.negative = true;
        t.remove_prefix(1);
    }
    std::size_t epos = t.find('e');
    std::string_view mant = t.substr(0, epos);
    for (char ch : mant)
        if (isDigit(ch)) s.digits += ch;
    int ev = 0;
    std::string_view ex = t.substr(epos + 1);
    if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), ev);
    s.exp10 = ev;
    std::size_t last = s.digits.find_last_not_of('0');
    s.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (s.digits.empty()) s.negative = false;
    return s;
}

std::string nonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Inf" : "Inf";
}

// Digits without sign: plain decimal, or exponent form for values whose
// exponent is below -4 or reaches the precision ("1E+15", "1.5E-05").
std::string unsignedText(const Significant& s, int precision) {
    if (s.digits.empty()) return "0";
    const std::string& d = s.digits;
    int e = s.exp10;
    std::string out;
    if (e < -4 || e >= precision) {
        out += d[0];
        if (d.size() > 1) {
            out += '.';
            out.append(d, 1);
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
            out.append(d, whole);
        }
    } else {
        out = "0.";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += d;
    }
    return out;
}

std::string generalOf(double v, int precision) {
    if (!std::isfinite(v)) return nonFiniteText(v);
    Significant s = significant(v, precision);
    std::string body = unsignedText(s, precision);
    return s.negative ? "-" + body : body;
}

std::string signOf(double v, int precision) {
    if (!std::isfinite(v)) return nonFiniteText(v);
    Significant s = significant(v, precision);
    std::string body = unsignedText(s, precision);
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    return (s.negative ? "-" : " ") + body;
}

// ---------------------------------------------------------------------------
// Masks

bool isPlaceholder(char c) { return c == '#' || c == '0'; }

// The value as whole digits (no leading zeros, empty for none) and as many
// fraction digits as are known.
struct Fixed {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

Fixed fixedOf(double v, int precision) {
    Fixed f;
    Significant s = significant(v, precision);
    f.negative = s.negative;
    if (s.digits.empty()) return f;
    if (s.exp10 >= 0) {
        std::size_t n = static_cast<std::size_t>(s.exp10) + 1;
        if (s.digits.size() <= n) {
            f.whole = s.digits;
            f.whole.append(n - s.digits.size(), '0');
        } else {
            f.whole = s.digits.substr(0, n);
            f.fraction = s.digits.substr(n);
        }
    } else {
        f.fraction.assign(static_cast<std::size_t>(-s.exp10 - 1), '0');
        f.fraction += s.digits;
    }
    return f;
}

Fixed fixedOf(int v) {
    Fixed f;
    long long x = v;
    f.negative = x < 0;
    if (x < 0) x = -x;
    if (x != 0) f.whole = std::to_string(x);
    return f;
}

// Room for a mask's positions: on the stack for the masks in use (a list
// of thousands of rows formats numbers thousands of times), on the heap for
// a longer one.
template <typename T>
class MaskPositions {
public:
    explicit MaskPositions(std::size_t n) : data_(n <= kInline ? inline_ : (heap_.resize(n), heap_.data())) {}
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }

private:
    static constexpr std::size_t kInline = 40;
    T inline_[kInline];  // a view starts empty; positions are written before they are read
    std::vector<T> heap_;
    T* data_;
};

std::string applyMask(Fixed f, std::string_view mask) {
    const std::size_t point = mask.find('.');
    MaskPositions<std::size_t> intPos(mask.size()), decPos(mask.size());
    std::size_t n = 0, decimals = 0;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (!isPlaceholder(mask[i])) continue;
        if (point == std::string_view::npos || i < point) intPos[n++] = i;
        else decPos[decimals++] = i;
    }

    // Round to the mask's decimals, a half away from zero.
    if (f.fraction.size() > decimals) {
        bool up = f.fraction[decimals] >= '5';
        f.fraction.resize(decimals);
        if (up) {
            std::string all = f.whole + f.fraction;
            std::size_t i = all.size();
            bool carry = true;
            while (carry && i > 0) {
                --i;
                if (all[i] == '9') {
                    all[i] = '0';
                } else {
                    ++all[i];
                    carry = false;
                }
            }
            if (carry) all.insert(0, 1, '1');
            f.whole = all.substr(0, all.size() - decimals);
            f.fraction = all.substr(all.size() - decimals);
        }
    }
    f.fraction.resize(decimals, '0');
    std::size_t nz = f.whole.find_first_not_of('0');
    f.whole.erase(0, nz == std::string::npos ? f.whole.size() : nz);
    bool zero = f.whole.empty() && f.fraction.find_first_not_of('0') == std::string::npos;
    if (zero) f.negative = false;

    // Whole digits: at least as many as the placeholders from the first "0".
    std::string shown = f.whole;
    std::size_t minDigits = 0;
    for (std::size_t j = 0; j < n; ++j) {
        if (mask[intPos[j]] == '0') {
            minDigits = n - j;
            break;
        }
    }
    if (shown.size() < minDigits) shown.insert(0, minDigits - shown.size(), '0');

    // What each placeholder shows: digits of `shown` and of the fraction,
    // which stay as they are from here on.
    MaskPositions<std::string_view> slot(mask.size());
    const std::string_view digits(shown);
    for (std::size_t j = 0; j < n; ++j) {
        long k = static_cast<long>(digits.size()) - static_cast<long>(n) + static_cast<long>(j);
        if (j == 0 && digits.size() > n) slot[intPos[0]] = digits.substr(0, digits.size() - n + 1);
        else if (k >= 0) slot[intPos[j]] = digits.substr(static_cast<std::size_t>(k), 1);
    }

    // Fraction digits: trailing "#" places show no trailing zero.
    std::size_t keep = decimals;
    while (keep > 0 && mask[decPos[keep - 1]] == '#' && f.fraction[keep - 1] == '0') --keep;
    const std::string_view fraction(f.fraction);
    for (std::size_t j = 0; j < keep; ++j) slot[decPos[j]] = fraction.substr(j, 1);

    std::string out;
    out.reserve(mask.size() + digits.size() + 1);
    if (f.negative) out += '-';
    bool wholePlaced = n > 0 || shown.empty();
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (!wholePlaced && i == point) {
            out += shown;  // a mask without whole places still shows the whole digits
            wholePlaced = true;
        }
        if (isPlaceholder(mask[i])) out += slot[i];
        else out += mask[i];
    }
    if (!wholePlaced) out += shown;
    return out;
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
        throwOverflow(generalOf(v, 15) + " does not fit a whole number");
    return static_cast<int16_t>(r);
}

int32_t toLong(double v) {
    double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throwOverflow(generalOf(v, 15) + " does not fit a long whole number");
    return static_cast<int32_t>(r);
}

double intFloor(double v) { return std::floor(v); }
double fixTrunc(double v) { return std::trunc(v); }

float toSingle(double v) {
    if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        throwOverflow(generalOf(v, 15) + " does not fit a single-precision number");
    return static_cast<float>(v);
}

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

std::string printedNumber(int v) { return signText(v) + " "; }
std::string printedNumber(float v) { return signText(v) + " "; }
std::string printedNumber(double v) { return signText(v) + " "; }

// ---------------------------------------------------------------------------
// Masks

std::string formatNumber(float v, std::string_view mask) {
    if (mask.empty()) return generalText(v);
    if (!std::isfinite(v)) return nonFiniteText(static_cast<double>(v));
    return applyMask(fixedOf(static_cast<double>(v), 7), mask);
}

std::string formatNumber(double v, std::string_view mask) {
    if (mask.empty()) return generalText(v);
    if (!std::isfinite(v)) return nonFiniteText(v);
    return applyMask(fixedOf(v, 15), mask);
}

std::string formatNumber(int v, std::string_view mask) {
    if (mask.empty()) return generalText(v);
    return applyMask(fixedOf(v), mask);
}

std::string formatText(std::string_view text, std::string_view mask) {
    std::optional<double> n = wholeNumber(text);
    if (!n) return std::string(text);
    return formatNumber(*n, mask);
}

} // namespace core
