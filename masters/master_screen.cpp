/*
 * Builds and runs the shared parts of a tabbed record screen. buildTabs has to run first, because
 * onPage and buildTitlePage look up SSTab1 for its rectangle. The builders create a control, set
 * its rectangle from the tab strip's corner and hand it to onPage, which ties it to a page and
 * shifts it. What happens later runs through closures stored in the controls, and controls are
 * found again by name and index, so those must match between the method that builds and the one
 * that uses them.
 */
#include "masters/master_screen.h"

#include <cmath>

#include "core/errors.h"
#include "core/session.h"
#include "masters/master_files.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace masters {

// Row i of the list stands for numbers[i], so both have to be filled and cleared together. With
// numbers {4, 9}, listIndex 1 gives 9, while -1 or 2 gives 0.
int RecordRows::numberOf(const plat::Control& list) const {
    if (list.listIndex < 0 || list.listIndex >= static_cast<int>(numbers.size())) return 0;
    return numbers[static_cast<std::size_t>(list.listIndex)];
}

plat::Control& MasterScreen::buildTabs(const std::array<std::string, 4>& captions, plat::Rect r,
                                       std::function<void(int)> onPage) {
    plat::Control& tabs = add(plat::Kind::TabStrip, "SSTab1");
    tabs.rect = r;
    tabs.tabCaptions.assign(captions.begin(), captions.end());
    tabs.tab = 0;
    // The handler holds a reference to the control, which must therefore stay at its address while
    // it can be clicked. The page is read when the handler runs, not when it is built.
    tabs.Click = [&tabs, onPage = std::move(onPage)] { onPage(tabs.tab); };
    return tabs;
}

void MasterScreen::buildTitlePage(const std::string& title, const std::string& text, std::function<void()> onExit,
                                  const std::array<std::string, 3>& pictures) {
    const plat::Control& tabs = get("SSTab1");
    int w = tabs.rect.width;
    plat::Control& t = placeLabel("lblTitle", title, 0, {600, 1500, w - 1200, 800});
    t.fontSize = 24;
    t.fontBold = true;
    placeLabel("lblTitleText", text, 0, {600, 2500, w - 1200, 400}).fontSize = 10;
    buildExitButton("Command4", 0, {600, 3400, 1800, 720}, std::move(onExit));
    for (int i = 0; i < 3; ++i) {
        plat::Control& pic = add(plat::Kind::Image, "Image" + std::to_string(i + 1));
        // Left edges are 600, 3600 and 6600 before onPage shifts them; a width of 2400 leaves a
        // gap of 600 between pictures.
        pic.rect = {600 + i * 3000, 4800, 2400, 2400};
        pic.picture = pictures[static_cast<std::size_t>(i)];
        onPage(pic, 0);
    }
}

// The shift is added to the rectangle in place, so set the rectangle first and pass a control
// through here once; a second call would move it again. A box at left 600 in a tab strip at left
// 120 ends up at 720.
plat::Control& MasterScreen::onPage(plat::Control& c, int page, bool fromTabs) {
    c.container = "SSTab1";
    c.page = page;
    if (fromTabs) {
        const plat::Rect& t = get("SSTab1").rect;
        c.rect.left += t.left;
        c.rect.top += t.top;
    }
    return c;
}

plat::Control& MasterScreen::placeLabel(const std::string& name, const std::string& caption, int page, plat::Rect r) {
    plat::Control& l = label(name, caption, r);
    onPage(l, page);
    return l;
}

// The label stops 120 short of the box, and the star fills that gap. With x 200 and labelWidth
// 1500 the label spans 200 to 1580, the star 1580 to 1700, and the box starts at 1700. The label,
// star and hint take their names from the box's name, so a box name should not be used twice on a
// screen.
plat::Control& MasterScreen::placeBox(const BoxSpec& spec, int page, int x, int y, int labelWidth, int boxWidth,
                                      int hintWidth) {
    std::string caption = spec.label;
    if (!caption.empty())
        placeLabel(std::string("lbl") + spec.box, caption, page, {x, y + 30, labelWidth - 120, kBoxHeight});
    if (spec.required) {
        plat::Control& star = placeLabel(std::string("star") + spec.box, "*", page, {x + labelWidth - 120, y + 30, 120, kBoxHeight});
        star.fontBold = true;
    }
    plat::Control& b = textBox(spec.box, {x + labelWidth, y, boxWidth, kBoxHeight});
    onPage(b, page);
    b.maxLength = spec.maxLength;
    if (hintWidth > 0 && spec.hint[0] != '\0')
        placeLabel(std::string("hint") + spec.box, spec.hint, page, {x + labelWidth + boxWidth + 90, y + 30, hintWidth, kBoxHeight});
    return b;
}

void MasterScreen::onEnterKey(plat::Control& box, bool caps, std::function<void()> onEnter) {
    box.KeyPress = [caps, onEnter = std::move(onEnter)](int& k) {
        // The key code is changed through the reference, so the box receives the capital: 'b' (98)
        // becomes 'B' (66). Letters outside a to z pass unchanged.
        if (caps && k >= 'a' && k <= 'z') k -= 32;
        if (k == plat::key::Enter) {
            // Cleared before onEnter runs and even when onEnter is empty, so Enter is swallowed
            // either way.
            k = 0;
            if (onEnter) onEnter();
        }
    };
}

void MasterScreen::chainBoxes(const std::vector<BoxSpec>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Copied into the handler by value, since this variable is gone by the time a key is
        // pressed. The last box gets an empty name, and Enter there leaves the focus where it is.
        std::string next = i + 1 < boxes.size() ? boxes[i + 1].box : "";
        onEnterKey(get(boxes[i].box), boxes[i].caps, [this, next] {
            if (!next.empty()) get(next).SetFocus();
        });
    }
}

void MasterScreen::emptyBoxes(const std::vector<BoxSpec>& boxes) {
    for (const auto& b : boxes) get(b.box).text.clear();
}

void MasterScreen::emptyBoxes(std::initializer_list<const char*> names) {
    for (const char* n : names) get(n).text.clear();
}

char MasterScreen::alphaLetterOfKey(int keyCode) {
    core::Session& s = session();
    // The code has to be in the session before KeyCodeToLetter is called, as that call takes no
    // argument and its result is read back from AlphaLetter.
    s.AlphaKeyCode = static_cast<int16_t>(keyCode);
    s.KeyCodeToLetter();
    return s.AlphaLetter.str()[0];
}

bool MasterScreen::nameQuery(const NameQueryTexts& t, int found, int count, plat::Control& nameBox,
                             plat::Control& status, core::FixedText<3>& flag, bool showNotFound) {
    if (found > 0) {
        program().beep();
        // The status is filled before refuse and emptied after it, so the found text stands only
        // while the refusal is being shown.
        status.text = t.found;
        flag = "YES";
        refuse(t.message, t.title, &nameBox);
        status.text.clear();
        return true;
    }
    // With an empty name box and a file that has records, the status keeps its earlier text. The
    // flag is not touched on this path, so a "YES" from an earlier query stays until the caller
    // resets it.
    if (showNotFound && (!nameBox.text.empty() || count == 0)) status.text = t.notFound;
    return false;
}

void MasterScreen::blinkHint(int index) {
    plat::Control& r = get("ribTravelVia", index);
    r.visible = true;
    r.marqueeStyle = 3;
}

void MasterScreen::buildStepMarkers(int page, plat::Rect alpha, plat::Rect list, plat::Rect button) {
    // markStep finds the markers by these same names and indexes; the first has index 1, the other
    // two index 0. Change both places together.
    struct M {
        const char* name;
        int index;
        const char* caption;
        plat::Rect r;
    } marks[] = {{"ribTravelVia1", 1, "1", alpha}, {"ribTravelVia2", 0, "2", list}, {"ribTravelVia3", 0, "3", button}};
    for (const auto& m : marks) {
        plat::Control& c = add(plat::Kind::Ribbon, m.name, m.index);
        c.caption = m.caption;
        c.rect = m.r;
        onPage(c, page);
        c.fontBold = true;
        c.fontSize = 12;
        c.tabStop = false;
    }
}

// Setting all three on each call stops the previous marker as the new one starts. A step outside 1
// to 3, such as 0, stops them all.
void MasterScreen::markStep(int step) {
    get("ribTravelVia1", 1).marqueeStyle = step == 1 ? 3 : 0;
    get("ribTravelVia2", 0).marqueeStyle = step == 2 ? 3 : 0;
    get("ribTravelVia3", 0).marqueeStyle = step == 3 ? 3 : 0;
}

int MasterScreen::recordNumberFromText(std::string_view text, int count) {
    double v = 0;
    try {
        v = core::val(text);
    } catch (const core::RuntimeError&) {
        return 0;  // beyond any number: no record
    }
    // Tested before the conversion, so values far outside the range never reach toInteger. With
    // count 10, "2.5" gives 2 and "3.5" gives 4, while "10.6" rounds to 11 and gives 0.
    if (!std::isfinite(v) || v < 0 || v > 32767.5) return 0;
    int n = core::toInteger(v);
    return n >= 1 && n <= count ? n : 0;
}

void MasterScreen::buildDeleteActions(int page, const DeleteActions& d, std::function<void()> onDelete) {
    placeLabel(d.balanceLabel, "    Balance", page, d.balanceLabelRect);
    plat::Control& balance = textBox(d.balanceBox, d.balanceBoxRect);
    onPage(balance, page);
    // Locked because the box only displays: showBalance writes it by name, and nothing typed
    // should alter the amount.
    balance.locked = true;
    balance.monospace = true;
    balance.fontSize = 10;
    balance.fontBold = true;
    placeLabel(d.warningLabel, d.warningText, page, d.warningRect).fontBold = true;
    plat::Control& del = button(plat::Kind::CommandButton, "DeleteEntry", "Delete Entry", d.deleteRect);
    onPage(del, page);
    del.Click = std::move(onDelete);
    plat::Control& alerts = button(plat::Kind::Button3D, "cmdAlerts", "!", d.alertsRect);
    onPage(alerts, page);
    alerts.picture = "alerts";
    alerts.tabStop = false;
    alerts.fontBold = true;
    alerts.fontSize = 14;
}

// The balance comes as a function so that the file is read inside the try; a number worked out by
// the caller would throw before this method began. Errors other than core::RuntimeError pass
// through to the caller.
void MasterScreen::showBalance(const std::string& box, const std::function<double()>& balance,
                               std::string_view mask) {
    plat::Control& b = get(box);
    try {
        b.text = balanceText(balance(), mask);
    } catch (const core::RuntimeError& e) {
        b.text = "cannot be read";
        program().addLog("error", e.message());
        program().messageBox(e.message(), "File Status Query");
    }
}

// Leaving sets 10 points whatever the size was before, so this suits controls built at 10, as the
// save and exit buttons are. Both handlers refer to the control itself, which must outlive them.
void MasterScreen::hoverFont(plat::Control& c) {
    c.MouseEnter = [&c] { c.fontSize = 12; };
    c.MouseExit = [&c] { c.fontSize = 10; };
}

plat::Control& MasterScreen::buildCommasHint(int index, int page, plat::Rect r) {
    // The index chosen here is the one to give blinkHint, which finds the ribbon by this name and
    // index.
    plat::Control& commas = add(plat::Kind::Ribbon, "ribTravelVia", index);
    commas.caption = "Don't use commas on input";
    commas.rect = r;
    onPage(commas, page);
    commas.visible = false;
    commas.tabStop = false;
    commas.fontBold = true;
    return commas;
}

plat::Control& MasterScreen::buildSaveButton(const std::string& name, int page, plat::Rect r,
                                             std::function<void()> onSave) {
    plat::Control& save = button(plat::Kind::Button3D, name, "&Save", r);
    onPage(save, page);
    save.tooltip = "Click to Save";
    save.picture = "save";
    save.fontSize = 10;
    save.Click = std::move(onSave);
    return save;
}

// The caller picks the name so that several pages can each have an exit button; buildTitlePage
// makes Command4 this way on page 0.
plat::Control& MasterScreen::buildExitButton(const std::string& name, int page, plat::Rect r,
                                             std::function<void()> onExit) {
    plat::Control& exit = button(plat::Kind::Button3D, name, "E&xit", r);
    onPage(exit, page);
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = std::move(onExit);
    return exit;
}

} // namespace masters
