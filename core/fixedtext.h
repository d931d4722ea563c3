#pragma once
// Fixed-width text: every assignment pads with blanks or cuts to N bytes,
// as the record members and the fixed-length shared variables behave.
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

std::string padCut(std::string_view s, std::size_t width);
// padCut into an existing string, keeping its storage (no new allocation
// once it holds `width` bytes).
void assignPadCut(std::string& out, std::string_view s, std::size_t width);
std::string trimRight(std::string_view s);
std::string trimBoth(std::string_view s);

// A name that every walk of the customer, vendor and employee files takes
// for a free slot: its first four characters "OPEN", or a first character
// that is a blank (an empty name is stored as blanks). The Add and Change
// pages of those files refuse it.
bool namesFreeSlot(std::string_view name);

template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t width = N;
    FixedText() : s_(N, ' ') {}
    FixedText(std::string_view s) : s_(padCut(s, N)) {}
    FixedText(const char* s) : s_(padCut(s, N)) {}
    FixedText(const std::string& s) : s_(padCut(s, N)) {}
    FixedText& operator=(std::string_view s) { assignPadCut(s_, s, N); return *this; }
    FixedText& operator=(const char* s) { assignPadCut(s_, s, N); return *this; }
    FixedText& operator=(const std::string& s) { assignPadCut(s_, s, N); return *this; }

    const std::string& str() const { return s_; }          // padded to N
    std::string trimmed() const { return trimRight(s_); }  // without the padding
    operator const std::string&() const { return s_; }
    bool operator==(std::string_view o) const { return s_ == padCut(o, N); }
    bool operator==(const char* o) const { return s_ == padCut(o, N); }
    bool operator==(const std::string& o) const { return s_ == padCut(o, N); }
    bool operator==(const FixedText& o) const { return s_ == o.s_; }

private:
    std::string s_;
};

} // namespace core
