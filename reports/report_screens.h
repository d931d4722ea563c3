#pragma once
// What the history report screens share: the large step numbers, the
// closing button at the right of the screen, and the two boxes and the
// "&Print" check box of the range screens.
#include <string>

#include "platform/form.h"

namespace reports {

// A step number ("1", "2", "3") in large bold type.
plat::Control& addStepLabel(plat::Form& f, const std::string& name, const std::string& caption, plat::Rect r);
// The large closing button `Command4`; the caller sets its Click.
plat::Control& addCloseButton(plat::Form& f, plat::Rect r);

struct RangeScreenText {
    std::string fromLabel, toLabel, printTip, printerLabel;
};
// The range screen's controls: the step numbers, the From box `Text1`
// (Enter moves to `Text2` and is swallowed), the To box `Text2`, the check
// box `Check1` "&Print", the printer label and `Command4`. The caller
// sets Check1's and Command4's Click.
void buildRangeScreen(plat::Form& f, const RangeScreenText& t);
// After every click of `Check1`: a single blank in both boxes.
void blankRangeBoxes(plat::Form& f);

// Runs `print`, then `after` whether it printed, refused or failed (a
// failure goes on to the caller once `after` has run).
template <class F, class G> void thenAlways(F&& print, G&& after) {
    try {
        print();
    } catch (...) {
        after();
        throw;
    }
    after();
}

} // namespace reports
