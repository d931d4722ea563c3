/*
 * Cuts or fills text to a fixed byte width and strips the padding again; only the space character
 * counts as blank, so tabs and line ends survive trimming.
 */
#include "core/fixedtext.h"

#include <algorithm>

namespace core {

std::string padCut(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, width));
    out.resize(width, ' ');
    return out;
}

void assignPadCut(std::string& out, std::string_view s, std::size_t width) {
    out.assign(s.data(), std::min(s.size(), width));
    out.resize(width, ' ');
}

std::string trimRight(std::string_view s) {
    std::size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string trimBoth(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    // Text of blanks alone ends here, because substr from npos would throw.
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

bool namesFreeSlot(std::string_view name) {
    // empty() is tested before front(), which is undefined on an empty view.
    return name.starts_with("OPEN") || name.empty() || name.front() == ' ';
}

} // namespace core
