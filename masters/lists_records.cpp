/*
 * Copies the 26 letters from zero-based slots to places 1 to 26, keeping AlphaPass in step and
 * ending at 27.
 */
#include "masters/lists_records.h"

#include "core/settings.h"

namespace masters {

void readAlphaOrderLetters(core::Session& s) {
    s.slots.close(1);
    std::array<char, 26> letters = core::readAlphaOrder(s);
    for (std::size_t k = 0; k < 26; ++k) {
        s.AlphaPass = static_cast<int16_t>(k + 1);
        s.AlphaOrderLetters[k + 1] = std::string(1, letters[k]);
    }
    s.AlphaPass = 27;
}

} // namespace masters
