/*
 * Supplies the local calendar date and turns dates into text and back, telling the order of the
 * parts by the size of the first number.
 */
#include "core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace core {

Date SystemClock::today() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    // The C library counts years from 1900 and months from 0.
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string dateText(const Date& d) {
    char b[32];
    std::snprintf(b, sizeof b, "%02d-%02d-%04d", d.month, d.day, d.year);
    return b;
}

std::string shortDate(const Date& d) {
    char b[32];
    std::snprintf(b, sizeof b, "%d/%d/%d", d.month, d.day, d.year);
    return b;
}

bool parseDate(const std::string& text, Date& out) {
    int a = 0, b = 0, c = 0;
    char s1 = 0, s2 = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c%d", &a, &s1, &b, &s2, &c) != 5) return false;
    if (s1 != s2 || (s1 != '-' && s1 != '/')) return false;
    // No month or day exceeds 31, so 2026-12-17 is read year first and 12-17-2026 month first.
    Date d = a > 31 ? Date{a, b, c} : Date{c, a, b};
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.year < 1) return false;
    // Set only after every check, so a refused text leaves the caller's date unchanged.
    out = d;
    return true;
}

} // namespace core
