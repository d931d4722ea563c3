#pragma once
// What a clerk's keys do to a box that a screen filled: the same table runs
// on the headless back-end and, with real key events, on the Qt one.
#include <string>
#include <vector>

namespace plat::testing {

struct BoxTypingCase {
    const char* what;
    std::string filled;  // the text the screen set
    int backspaces;      // pressed first, as a clerk empties the box
    std::string typed;
    std::string meant;   // what the box holds after
};

inline const std::vector<BoxTypingCase>& boxTypingCases() {
    static const std::vector<BoxTypingCase> cases = {
        {"price exception, level price", ".00", 3, "17.25", "17.25"},
        {"purchase order deposit", "0", 1, "50", "50"},
        {"run options, state tax", "0", 1, "7", "7"},
        {"run options, categories in use", "12", 2, "2.5", "2.5"},
        {"customer Change, name", "ROCKY MOUNTAIN SUPPLY", 21, "ACME", "ACME"},
        {"open item correction, date", "11-02-2026", 10, "12-01-2026", "12-01-2026"},
        {"checks by range, a blank", " ", 0, "2", "2"},
        {"World run options, N", "N", 0, "Y", "Y"},
        {"typed straight over a price", ".00", 0, "9.9", "9.9"},
    };
    return cases;
}

} // namespace plat::testing
