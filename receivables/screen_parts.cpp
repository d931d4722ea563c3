/*
 * Places labels, boxes, a list and press controls on a form the screen hands in, and ties the
 * screen's callbacks to their events. The form makes each control and returns a reference, through
 * which fonts, colours and handlers are then set. The customer pick builds on the step numbers,
 * and the check-number test looks up by name boxes the screen has already placed.
 */
#include "receivables/screen_parts.h"

#include "core/numbers.h"
#include "platform/refresh_ribbon.h"

namespace receivables {

namespace {
// Colours hold blue in the high byte, then green, then red: 0xFF0000 is blue here, not red.
constexpr int kGreen = 0x8000;
constexpr int kBlue = 0xFF0000;
} // namespace

void addStepNumber(plat::Form& f, const char* name, const char* number, plat::Rect r) {
    plat::Control& l = f.label(name, number, r);
    l.fontSize = 24;
    l.fontBold = true;
    l.foreColour = kGreen;
}

plat::Control& addRefreshRibbon(plat::Form& f, plat::Rect r, std::function<void()> click) {
    plat::Control& ribbon = plat::addRefreshRibbon(f, r);
    ribbon.Click = std::move(click);
    return ribbon;
}

void addPressBox(plat::Form& f, const char* name, const char* caption, plat::Rect r, double size,
                 double hoverSize, std::function<void()> press) {
    plat::Control& b = f.button(plat::Kind::Check3D, name, caption, r);
    b.fontSize = size;
    b.fontBold = true;
    // The handlers keep a reference to the control, so it must not move while the form lives; the
    // sizes are copied.
    b.MouseEnter = [&b, hoverSize] { b.fontSize = hoverSize; };
    b.MouseExit = [&b, size] { b.fontSize = size; };
    b.MouseDown = std::move(press);
}

bool checkNumbersPass(plat::Form& f, std::initializer_list<CheckNumberBox> boxes) {
    for (const CheckNumberBox& b : boxes) {
        plat::Control& box = f.get(b.box);
        // An untouched box passes whatever it holds: a held "12A" is let through, but typed over a
        // held "120" it is refused.
        if (box.text == b.held || core::documentNumber(box.text, 18)) continue;
        f.refuse(kCheckNumberRefused, "Check Number Query", &box);
        return false;
    }
    return true;
}

void addListHeads(plat::Form& f, std::initializer_list<ListHead> heads, plat::Rect first, int charTwips) {
    for (const ListHead& h : heads) {
        // Character 1 begins at first.left; with 120 twips a character, character 11 begins 1200
        // twips further right.
        plat::Control& l =
            f.label(h.name, h.caption, {first.left + (h.character - 1) * charTwips, first.top, first.width, first.height});
        l.fontBold = true;
        l.foreColour = kBlue;
    }
}

void addCustomerPick(plat::Form& f, const CustomerPickDesign& d, std::function<void(int keyCode)> alphaKey,
                     std::function<void()> pick) {
    f.label("Label1", d.alphaCaption, {240, 300, 1560, 255}).fontBold = true;
    plat::Control& alpha = f.textBox("Text15", {1860, 240, 450, 315});
    alpha.KeyDown = [alphaKey = std::move(alphaKey)](int& code, int) { alphaKey(code); };
    addStepNumber(f, d.stepNames[0], "1", {2460, 120, 480, 600});

    f.label("Label2", d.listCaption, {240, 720, 1800, 255}).fontBold = true;
    plat::Control& customers = f.listBox(d.listName, {240, 990, 3300, d.listHeight});
    customers.tooltip = "Click on a customer ";
    customers.Click = std::move(pick);
    addStepNumber(f, d.stepNames[1], "2", {3660, 1140, 480, 600});

    f.label("Label3", " Customer", {d.namesLeft, 300, 1000, 255}).fontBold = true;
    for (const char* box : {"Text1", "Text2"}) {
        plat::Control& t = f.textBox(box, {d.namesLeft + 1020, box[4] == '1' ? 240 : 600, 3000, 315});
        t.tabStop = false;
    }
}

} // namespace receivables
