#pragma once
// Controls the receivables screens share: the large
// step numbers that show the order of work, the Refresh ribbon, the 3-D
// check boxes that act on the press of the mouse, and the customer pick
// (the alpha box, the list of names, the picked customer's name and first
// address line).
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/form.h"

namespace receivables {

// A large green number beside a step of the screen's order of work.
void addStepNumber(plat::Form& f, const char* name, const char* number, plat::Rect r);

// "Refresh": caption and tool tip, 10 points (12 while the pointer is over
// it), out of the tab order; a click runs `click`.
plat::Control& addRefreshRibbon(plat::Form& f, plat::Rect r, std::function<void()> click);

// A bold 3-D check box whose action runs on the press of any mouse button
// (what it shows checked plays no part); its caption is `size` points, and
// `hoverSize` while the pointer is over it.
void addPressBox(plat::Form& f, const char* name, const char* caption, plat::Rect r, double size,
                 double hoverSize, std::function<void()> press);

// Blue bold captions over a fixed-pitch list, each over the character (from
// 1) where its column begins, `charTwips` a character.
struct ListHead {
    const char* name;
    const char* caption;
    int character;
};
void addListHeads(plat::Form& f, std::initializer_list<ListHead> heads, plat::Rect first, int charTwips);

// The check-number boxes of a payment or an item's correction (A/R and
// A/P): each `box` holds its item's check number as held (`held`, kept as
// it stands) or a whole number: digits alone, blanks around them (0 for
// none; the files keep a check number as its text, so every digit is
// kept). The first that holds anything else ("12.5", "12A", "-3",
// nothing) is refused with kCheckNumberRefused / "Check Number Query" and
// gets the focus. Whether every box passed.
struct CheckNumberBox {
    const char* box;
    std::string_view held;
};
inline constexpr const char* kCheckNumberRefused = "Check Number Must Be a Whole Number";
bool checkNumbersPass(plat::Form& f, std::initializer_list<CheckNumberBox> boxes);

// The customer pick at the top left: "Text15" for the alpha code (each key
// goes to `alphaKey`), the list of names (a click goes to `pick`) with its
// tool tip "Click on a customer ", the step numbers 1 and 2, and the boxes
// "Text1" and "Text2" for the name and first address line at `namesLeft`.
struct CustomerPickDesign {
    const char* alphaCaption;
    const char* listName;
    const char* listCaption;
    const char* stepNames[2];
    int namesLeft;
    int listHeight;
};
void addCustomerPick(plat::Form& f, const CustomerPickDesign& d, std::function<void(int keyCode)> alphaKey,
                     std::function<void()> pick);

} // namespace receivables
