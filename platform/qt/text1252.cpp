/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 text, one byte to one character. Both
 * directions share one table for 0x80 to 0x9F: decoding indexes it, while encoding searches it
 * through cp1252Byte. Bytes outside that range have the same number in both.
 */
#include "platform/qt/text1252.h"

namespace plat::qt {

namespace {
// 0x80 to 0x9F; bytes without a character keep their own code point.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

QString fromCp1252(std::string_view bytes) {
    // Left uninitialized because the loop writes exactly one QChar for each byte.
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        *to++ = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(static_cast<char16_t>(b));
    }
    return out;
}

int cp1252Byte(QChar ch) {
    char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    // The euro sign 0x20AC stands at index 0, so it gives 0x80.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    return -1;
}

std::string toCp1252(const QString& text, bool* complete) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    bool all = true;
    for (QChar ch : text) {
        int b = cp1252Byte(ch);
        // A character beyond 0xFFFF arrives as two surrogates; neither has a byte, so both are
        // dropped.
        if (b < 0) {
            all = false;
            continue;
        }
        out += static_cast<char>(b);
    }
    if (complete) *complete = all;
    return out;
}

} // namespace plat::qt
