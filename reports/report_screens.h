#pragma once
// What the history report screens share: the large step numbers, the
// closing button at the right of the screen, and the two boxes and the
// "&Print" check box of the range screens.
#include <functional>
#include <string>

#include "platform/form.h"
#include "platform/printer.h"
#include "reports/history_reports.h"

namespace reports {

// A step number ("1", "2", "3") in large bold type.
plat::Control& addStepLabel(plat::Form& f, const std::string& name, const std::string& caption, plat::Rect r);
// The large closing button `Command4`; the caller sets its Click.
plat::Control& addCloseButton(plat::Form& f, plat::Rect r);

struct RangeScreenText {
    std::string fromLabel, toLabel, printTip, printerLabel;
    bool printerLabelAtTop = false;  // the printer line across the top, the steps under it
};
// The range screen's controls: the step numbers, the From box `Text1`
// (Enter moves to `Text2` and is swallowed), the To box `Text2`, the check
// box `Check1` "&Print", the printer label (under the steps, or across the
// top) and `Command4`. The caller sets Check1's and Command4's Click.
void buildRangeScreen(plat::Form& f, const RangeScreenText& t);
// After every click of `Check1`: a single blank in both boxes.
void blankRangeBoxes(plat::Form& f);

// How a range screen's print click goes: the title of its refusal, whether
// the data folder is made current first, whether the From box takes the
// focus afterwards.
struct RangePrint {
    const char* refusalTitle;
    bool dataFolderFirst = false;
    bool focusFrom = true;
};
// The range screen's print click. When `Check1` is ticked, the range typed
// in `Text1` and `Text2` goes to `print`, or is refused with "Range Out of
// Bounds" / the refusal's title. Whatever the click did, the document ends,
// both boxes are blanked and (unless the screen says not) the From box
// takes the focus; a failure goes on to the caller after that.
void printTypedRange(plat::Form& f, plat::Printer& pr, const RangePrint& how,
                     const std::function<void(const TypedRange&)>& print);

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
