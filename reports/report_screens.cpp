/*
 * Builds the common controls of the range report screens and runs their print click.
 * buildRangeScreen creates the controls under fixed names, and blankRangeBoxes and printTypedRange
 * later fetch them by those names, so a form has to be built before either is called.
 */
#include "reports/report_screens.h"

#include "core/session.h"
#include "platform/keys.h"

namespace reports {

plat::Control& addStepLabel(plat::Form& f, const std::string& name, const std::string& caption, plat::Rect r) {
    plat::Control& l = f.label(name, caption, r);
    l.fontSize = 24;
    l.fontBold = true;
    return l;
}

plat::Control& addCloseButton(plat::Form& f, plat::Rect r) {
    plat::Control& b = f.button(plat::Kind::Button3D, "Command4", "E&xit", r);
    b.picture = "exit";
    b.tooltip = "Click to Exit";
    b.fontSize = 10;
    return b;
}

void buildRangeScreen(plat::Form& f, const RangeScreenText& t) {
    // A printer line across the top moves everything else a line and a half down.
    const int down = t.printerLabelAtTop ? 480 : 0;
    struct Step {
        const char* step;
        const char* stepCaption;
        const char* label;
        const std::string* caption;
        const char* box;
        int top;
    };
    // Each row is placed from its top: the box stands at 360 and 1140, or at 840 and 1620 when the
    // printer line takes the top, with the step number 120 higher and the label 30 lower.
    for (const Step& s : {Step{"Label3", "1", "Label1", &t.fromLabel, "Text1", 360 + down},
                          Step{"Label4", "2", "Label2", &t.toLabel, "Text2", 1140 + down}}) {
        addStepLabel(f, s.step, s.stepCaption, {240, s.top - 120, 480, 555});
        f.label(s.label, *s.caption, {840, s.top + 30, 2880, 285}).fontBold = true;
        plat::Control& box = f.textBox(s.box, {3840, s.top, 1215, 345});
        box.fontName = "Courier New";
        box.fontSize = 9;
    }
    // The handler holds the form by reference and looks up Text2 at the key press, so it can be
    // set before anything else uses that box.
    f.get("Text1").KeyPress = [&f](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        f.get("Text2").SetFocus();
    };
    addStepLabel(f, "Label5", "3", {240, 1800 + down, 480, 555});
    plat::Control& print = f.button(plat::Kind::CheckBox, "Check1", "&Print", {840, 1920 + down, 1575, 345});
    print.tooltip = t.printTip;
    print.fontBold = true;
    const plat::Rect printerLine = t.printerLabelAtTop ? plat::Rect{240, 120, 7200, 255} : plat::Rect{840, 2640, 5400, 495};
    f.label("Label6", t.printerLabel, printerLine).fontBold = true;
    addCloseButton(f, {5640, 360 + down, 1695, 1155});
}

void blankRangeBoxes(plat::Form& f) {
    for (const char* name : {"Text1", "Text2"}) {
        plat::Control& box = f.get(name);
        box.text = " ";
    }
}

void printTypedRange(plat::Form& f, plat::Printer& pr, const RangePrint& how,
                     const std::function<void(const TypedRange&)>& print) {
    thenAlways(
        [&] {
            // This return leaves only the first step; the closing step below still runs for an
            // unticked box.
            if (f.get("Check1").value == 0) return;
            if (how.dataFolderFirst) f.session().GoToDataFolder();
            // The typed texts have to be read here, before the closing step blanks the boxes.
            if (std::optional<TypedRange> r = typedRange(f.get("Text1").text, f.get("Text2").text))
                print(*r);
            else
                f.refuse(kRangeOutOfBounds, how.refusalTitle);
        },
        [&] {
            pr.endDoc();
            blankRangeBoxes(f);
            if (how.focusFrom) f.get("Text1").SetFocus();
        });
}

} // namespace reports
