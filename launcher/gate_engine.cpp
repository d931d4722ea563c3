/*
 * Draws a ring of nine balls round a list and turns presses on them into list rows, forms, help
 * pages or started programs. The design table supplies texts and actions: useBall fills the list
 * and raises the flag of its group, and runRow sends the clicked row with the flags through
 * dispatchRow to learn what to perform. Load, the timers and the handlers find controls by name,
 * so build has to come first. The opening is a chain of timers that each run once, and
 * returnToMenu stores the start option before it closes the gate.
 */
#include "launcher/gate_engine.h"

#include <cmath>

#include "core/session.h"
#include "core/settings.h"
#include "launcher/startup.h"
#include "platform/program.h"

namespace launcher {

using plat::Control;
using plat::Kind;
using plat::Rect;

// Gives exactly 40 characters, cut or filled with blanks; an empty row becomes 40 blanks. Thanks
// to the filling, an entry text that ends in blanks can still match a short row.
std::string clickedText(const std::string& row) {
    std::string t = row.substr(0, 40);
    t.resize(40, ' ');
    return t;
}

// A width of 0 or less means no padding, and a row that is already long enough is returned whole,
// not cut. "Items" at width 8 gets three blanks. The length test comes first so that the unsigned
// subtraction cannot wrap.
std::string padRow(const std::string& row, int width) {
    if (width <= 0 || static_cast<int>(row.size()) >= width) return row;
    return row + std::string(static_cast<std::size_t>(width) - row.size(), ' ');
}

// Collects every match in block order instead of stopping at the first, so one row can set off
// several actions. No match gives an empty list.
std::vector<GateAction> dispatchRow(const GateDesign& d, const std::map<std::string, std::string>& flags,
                                    const std::string& row) {
    const std::string clicked = clickedText(row);
    std::vector<GateAction> out;
    for (const GateBlock& b : d.blocks) {
        // A block without a guard is tried for every row. A guarded one counts only while its flag
        // is exactly "Y"; a flag that is not in the map is treated like a cleared one.
        if (!b.guard.empty()) {
            auto f = flags.find(b.guard);
            if (f == flags.end() || f->second != "Y") continue;
        }
        // The row only has to begin with the entry's text, so an entry "Payments" would also
        // answer to a row "Payments due". An entry longer than 40 characters can never match.
        for (const GateEntry& e : b.entries)
            if (clicked.compare(0, e.text.size(), e.text) == 0) out.push_back(e.action);
    }
    return out;
}

namespace {

// The ring: the ball at each place clockwise from the top, 40 degrees apart.
constexpr std::array<int, 9> kRingPlaces = {6, 1, 7, 8, 9, 4, 3, 2, 5};
// The order in which the opening lights the balls, one a second from 1 s.
constexpr std::array<int, 9> kOpeningOrder = {1, 7, 8, 9, 4, 3, 2, 5, 6};
// The ovals: the order they appear in (and are hidden in at load), their
// sizes and outline colours (&HBBGGRR), by index: greens outside, reds inside.
constexpr std::array<int, 6> kOvalOrder = {0, 1, 3, 4, 5, 2};
// Width and height by oval index. Index 2 is the smallest, which is why kOvalOrder ends with it:
// taken in that order the widths fall from 1095 to 495.
constexpr std::array<std::array<int, 2>, 6> kOvalSize = {{{1095, 1455}, {975, 1215}, {495, 495},
                                                          {855, 975}, {735, 795}, {615, 615}}};
constexpr std::array<int, 6> kOvalColour = {0xC0FFC0, 0x80FF80, 0x0000FF, 0x00FF00, 0xC0C0FF, 0x8080FF};
// The white stars SSRibbon10 ... SSRibbon15: places and delay per frame.
constexpr std::array<std::array<int, 2>, 6> kStarPlace = {
    {{7250, 9750}, {5800, 600}, {60, 5200}, {4250, 5600}, {15600, 3000}, {12800, 9300}}};
constexpr std::array<int, 6> kStarDelay = {350, 300, 175, 240, 400, 200};

// Agrees with the two ring pictures, which meet at 7560 and have their middle at 1365 + 8250 / 2 =
// 5490. Moving one means moving the other.
constexpr int kCentreX = 7560, kCentreY = 5490;  // middle of the ring
constexpr int kBallRadius = 3750;                // ring radius at the balls' centres
constexpr int kBall = 660;
constexpr int kOvalRight = 10700;                // the ovals' common right edge

std::string ballName(int n) { return "SSRibbon" + std::to_string(n); }

} // namespace

GateForm::GateForm(plat::Program& p, std::string name, const GateDesign& design)
    : Form(p, std::move(name)), design_(design) {
    // Enters each flag of the design as cleared, so that useBall can reset them by walking the
    // map.
    for (const auto& f : design_.flags) flags_[f] = "";
}

// Uses find because operator[] would add an unknown name to the map. An unknown flag reads the
// same as a cleared one.
std::string GateForm::flag(const std::string& name) const {
    auto it = flags_.find(name);
    return it == flags_.end() ? std::string() : it->second;
}

void GateForm::build() {
    caption = design_.caption;
    width = 15120;
    height = 10980;
    maximized = true;
    backColour = 0x000000;  // the menu-text colour: black

    Control& back = button(Kind::Ribbon, "RefreshRibbon", design_.returnCaption, {120, 120, 3600, 420});
    back.fontBold = true;
    back.fontSize = 9.75;
    back.monospace = true;
    back.fontName = "Courier";
    back.tooltip = design_.returnTooltip;
    back.MouseEnter = [&back] { back.fontSize = 12; };
    back.MouseExit = [&back] { back.fontSize = 10; };
    back.Click = [this] { returnToMenu(); };

    Control& list = listBox("List1", {5000, 3300, 3015, 4545});
    list.foreColour = 0xFFFFFF;  // white on black
    list.backColour = 0x000000;
    list.Click = [this] { runRow(); };
    button(Kind::Button3D, "vaBtn1", "COMMAND CENTER", {5000, 2850, 3015, 400}).fontBold = true;

    // The ring, in two halves.
    add(Kind::Image, "Image2").rect = {kCentreX - 4100, 1365, 4100, 8250};
    get("Image2").picture = "gate-ring-left";
    add(Kind::Image, "Image1").rect = {kCentreX, 1365, 4100, 8250};
    get("Image1").picture = "gate-ring-right";

    // The nine balls and their captions.
    for (int place = 0; place < 9; ++place) {
        // The place on the ring and the ball's number differ: place 0, the top, holds ball 6.
        // Names and design entries go by the number.
        int n = kRingPlaces[static_cast<std::size_t>(place)];
        // The angle runs clockwise from the top, so sine gives x and cosine is subtracted for y,
        // which grows downwards. Place 0 gives left 7560 - 330 = 7230 and top 5490 - 3750 - 330 =
        // 1410.
        double angle = place * 40.0 * 3.14159265358979323846 / 180.0;
        int bx = kCentreX + static_cast<int>(std::lround(kBallRadius * std::sin(angle))) - kBall / 2;
        int by = kCentreY - static_cast<int>(std::lround(kBallRadius * std::cos(angle))) - kBall / 2;
        Control& ball = add(Kind::Ribbon, ballName(n));
        ball.rect = {bx, by, kBall, kBall};
        ball.picture = kRedBall;

        // The caption has its own index, looked up by ball number, and both the control index and
        // the group text follow it.
        int ci = kBallCaption[static_cast<std::size_t>(n - 1)];
        Control& cap = add(Kind::Ribbon, "ribTravelVia", ci);
        cap.caption = design_.groupCaptions[static_cast<std::size_t>(ci)];
        cap.fontBold = true;
        cap.fontSize = ci == 8 ? 12 : 9.75;
        cap.visible = false;
        cap.tabStop = false;
        const int cw = 1800, chh = ci == 8 ? 420 : 330;
        // Puts the caption on the outer side of its ball. The balls nearest the bottom, at 160 and
        // 200 degrees, have sines of about 0.34 and -0.34 and still go right and left; only the
        // top ball gets its caption above.
        double s = std::sin(angle);
        if (s > 0.3) cap.rect = {bx + kBall + 120, by + (kBall - chh) / 2, cw, chh};
        else if (s < -0.3) cap.rect = {bx - 120 - cw, by + (kBall - chh) / 2, cw, chh};
        else cap.rect = {bx + (kBall - cw) / 2, by - chh - 90, cw, chh};

        const GateBall& g = design_.balls[static_cast<std::size_t>(n - 1)];
        ball.MouseEnter = [&ball, &cap] {
            ball.PlaySoundFile("SBDRPITM.WAV");
            cap.marqueeStyle = 3;
        };
        ball.MouseExit = [&cap] { cap.marqueeStyle = 0; };
        // Such a ball acts on the press, so its Click handler only lets the button up again. The
        // others do their work on the click. The number n is captured by value because it belongs
        // to this turn of the loop.
        if (g.onMouseDown) {
            ball.MouseDown = [this, n] { useBall(n); };
            ball.Click = [&ball] { ball.value = 0; };  // a click's release leaves it up
        } else {
            ball.Click = [this, n] { useBall(n); };
        }
    }

    // The ovals of the opening, nested against one right edge.
    for (int i = 0; i < 6; ++i) {
        const auto& sz = kOvalSize[static_cast<std::size_t>(i)];
        Control& oval = add(Kind::Shape, "Shape1", i);
        // Oval 0 gets left 10700 - 1095 = 9605 and top 5490 - 727 = 4763, so all ovals share the
        // right edge and the vertical middle.
        oval.rect = {kOvalRight - sz[0], kCentreY - sz[1] / 2, sz[0], sz[1]};
        oval.shapeStyle = 2;
        oval.borderColour = kOvalColour[static_cast<std::size_t>(i)];
    }

    // Stars: six white ones, the red one in the innermost oval, the sound player.
    for (int i = 0; i < 6; ++i) {
        const auto& at = kStarPlace[static_cast<std::size_t>(i)];
        Control& s = add(Kind::Ribbon, ballName(10 + i));
        s.rect = {at[0], at[1], 615, 375};
        s.tabStop = false;
    }
    Control& red = add(Kind::Ribbon, "SSRibbon16");
    // Centred in oval 2, which is 495 wide: 10700 - 247 - 82 = 10371.
    red.rect = {kOvalRight - 495 / 2 - 165 / 2, kCentreY - 315 / 2, 165, 315};
    red.visible = false;
    red.tabStop = false;
    Control& player = add(Kind::Ribbon, "SSRibbon17");
    player.rect = {120, 640, 375, 375};
    player.tabStop = false;

    // Picture stores, never shown.
    const std::array<std::pair<const char*, const char*>, 4> stores = {
        {{"Picture8", kWhiteStar}, {"Picture9", kRedStar}, {"Picture10", kGreenBall}, {"Picture11", kRedBall}}};
    int x = 120;
    for (const auto& [store, pic] : stores) {
        // Load, lightBalls and openingStep take their pictures from these controls by name, so
        // they must exist although they stay hidden.
        Control& p = add(Kind::PictureBox, store);
        p.picture = pic;
        p.visible = false;
        bool strip = std::string(store) == "Picture8" || std::string(store) == "Picture9";
        p.rect = {x, 10200, strip ? 1440 : 630, strip ? 165 : 630};
        x += 1600;
    }

    // The banner, the star-field tiles, the two large pictures, the balloon.
    // The banner's text stands on its own; the tiles and large pictures are
    // drawn images only, scattered where they cover nothing else.
    Control& banner = label("Image3", design_.banner, {12120, 120, 2880, 600});
    banner.fontSize = 18;
    banner.fontBold = true;
    banner.foreColour = 0x00FFFF;  // yellow
    // True when the rectangle comes within 60 twips of a control made so far, earlier tiles
    // included. That is why the tiles are placed after the rest of the face. Timers and the hidden
    // picture stores do not count.
    auto covers = [this](const Rect& r) {
        for (const auto& c : controls) {
            const Rect& o = c->rect;
            if (c->kind() == Kind::Timer || c->kind() == Kind::PictureBox) continue;
            if (r.left < o.left + o.width + 60 && o.left < r.left + r.width + 60 && r.top < o.top + o.height + 60 &&
                o.top < r.top + r.height + 60)
                return true;
        }
        return false;
    };
    // A fixed start value makes the scatter come out the same at every build. The unsigned
    // arithmetic wraps round by design of the language.
    unsigned seed = 99;
    // The counter moves on only when a tile has found a place, so the loop runs until all 47 are
    // set. Controls added to the face leave it less free room.
    for (int i = 4; i <= 50;) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after few steps, so they are shifted away before
        // the remainder is taken.
        int tx = static_cast<int>((seed >> 8) % 14800u);
        seed = seed * 1103515245u + 12345u;
        int ty = static_cast<int>((seed >> 8) % 10700u);
        // Measured from the middle of the tile, 120 in from its corner. The limit of 4700 lies
        // well outside the ball centres at 3750.
        double dx = tx + 120 - kCentreX, dy = ty + 120 - kCentreY;
        Rect r{tx, ty, 240, 240};
        if (std::sqrt(dx * dx + dy * dy) < 4700 || covers(r)) continue;
        Control& tile = add(Kind::Image, "SSCommand" + std::to_string(i));
        tile.rect = r;
        tile.picture = "star-tile";
        ++i;
    }
    // A tile reaches 14799 + 240 = 15039 at the most, so the pictures from 15300 on cannot touch
    // one.
    add(Kind::Image, "SSCommand1").rect = {15300, 4800, 1800, 1800};
    get("SSCommand1").picture = "gate-art-1";
    add(Kind::Image, "SSCommand2").rect = {15300, 7000, 1800, 1800};
    get("SSCommand2").picture = "gate-art-2";
    add(Kind::Balloon, "vaBln1").rect = {3840, 120, 600, 420};

    // The opening: Timer1 only holds the star switch; Timer2 ... Timer10 run
    // at 1 to 9 s, Timer11 at 11 s.
    Control& t1 = add(Kind::Timer, "Timer1");
    t1.interval = 0;
    t1.Timer = [this] { starSwitch(); };
    for (int t = 2; t <= 11; ++t) {
        Control& tm = add(Kind::Timer, "Timer" + std::to_string(t));
        tm.interval = t == 11 ? 11000 : (t - 1) * 1000;
        tm.Timer = [this, t] { openingStep(t); };
    }
}

// Puts the face into its state before the opening: ovals and red star hidden, captions shown. The
// timers made in build take it from there.
void GateForm::Load() {
    for (int i : kOvalOrder) get("Shape1", i).visible = false;
    get("SSRibbon16").visible = false;
    Control& player = get("SSRibbon17");
    player.visible = false;
    player.PlaySoundFile("newemail.WAV");
    for (int n : {1, 2, 3, 7, 6}) get(ballName(n)).value = 0;
    const std::string strip = get("Picture8").picture;
    for (int i = 0; i < 6; ++i) {
        Control& s = get(ballName(10 + i));
        s.picture = strip;
        s.pictureFrames = 10;
        // Each star is stopped while its strip is set up, and starSwitch then turns them all on
        // again. The last pass leaves every star running, whatever the earlier ones did.
        s.pictureAnimationEnabled = false;
        s.pictureAnimationDelay = kStarDelay[static_cast<std::size_t>(i)];
        starSwitch();
    }
    for (int i = 0; i < 9; ++i) get("ribTravelVia", i).visible = true;
}

// Covers the six white stars and the red SSRibbon16, so all seven must exist before the first
// call.
void GateForm::starSwitch() {
    for (int n = 10; n <= 16; ++n) get(ballName(n)).pictureAnimationEnabled = true;
}

// Repaints all nine balls, which keeps at most one of them green. A number outside 1 to 9 would
// turn them all red.
void GateForm::lightBalls(int lit) {
    const std::string green = get("Picture10").picture, red = get("Picture11").picture;
    for (int n = 1; n <= 9; ++n) get(ballName(n)).picture = n == lit ? green : red;
}

// The argument is the number in the timer's name, one more than its second for Timer2 to Timer10.
// Each timer switches itself off at the end, so every step happens once; Timer11 does nothing
// else.
void GateForm::openingStep(int timer) {
    if (timer == 8) {  // the 7-second step sets up the red star first
        Control& red = get("SSRibbon16");
        red.picture = get("Picture9").picture;
        red.pictureFrames = 10;
        red.pictureAnimationEnabled = false;
        red.pictureAnimationDelay = 70;
        starSwitch();
        red.visible = true;
    }
    // Timer2 shows the largest oval and Timer7 the innermost, so the red star of the next step
    // appears inside a finished nest.
    if (timer >= 2 && timer <= 7) get("Shape1", kOvalOrder[static_cast<std::size_t>(timer - 2)]).visible = true;
    // The light moves on by turning the previous ball red before the next turns green: Timer3
    // reddens ball 1 and lights ball 7. Timer2 has no previous ball and is left out.
    if (timer >= 3 && timer <= 10)
        get(ballName(kOpeningOrder[static_cast<std::size_t>(timer - 3)])).picture = get("Picture11").picture;
    if (timer >= 2 && timer <= 10)
        get(ballName(kOpeningOrder[static_cast<std::size_t>(timer - 2)])).picture = get("Picture10").picture;
    get("Timer" + std::to_string(timer)).enabled = false;
}

void GateForm::useBall(int n) {
    const GateBall& g = design_.balls[static_cast<std::size_t>(n - 1)];
    Control& list = get("List1");
    Control& ball = get(ballName(n));
    // Done for every kind of ball, so one that opens a form or a help page leaves no rows of the
    // last group behind.
    list.Clear();
    // Only the group shown keeps its flag, so that a row never reaches an
    // entry of another group.
    for (auto& [name, value] : flags_) value.clear();
    switch (g.kind) {
    case GateBall::Kind::FillList:
        for (const auto& r : g.rows) list.AddItem(padRow(r, g.padTo));
        break;
    case GateBall::Kind::ShowForm:
        program().show(g.form);
        if (g.emptyListAgain) list.Clear();
        break;
    case GateBall::Kind::Help:
        program().startHelp(g.help);
        break;
    }
    // Comes after the clearing above, so at most one flag is "Y" at any time.
    if (!g.flag.empty()) flags_[g.flag] = "Y";
    // The design decides only whether the sound comes before or after the change of colour; it is
    // played once either way.
    if (g.soundBeforePicture) ball.PlaySoundFile("SBSNPWDG.WAV");
    lightBalls(n);
    if (!g.soundBeforePicture) ball.PlaySoundFile("SBSNPWDG.WAV");
    // Lets the button up again, ready for the next press.
    ball.value = 0;
}

void GateForm::runRow() {
    Control& list = get("List1");
    // The matches are complete before the first action runs, so an action that changes the list or
    // the flags does not affect the rest of this loop. A row without a match does nothing and
    // makes no sound.
    for (const GateAction& a : dispatchRow(design_, flags_, list.listText())) {
        get("SSRibbon1").PlaySoundFile("COMPLETE.WAV");
        perform(a);
    }
}

void GateForm::perform(const GateAction& a) {
    // Every kind other than ShowForm goes on to the program start below, where a failure is
    // reported with the action's own name and title.
    if (a.kind == GateAction::Kind::ShowForm) {
        program().show(a.target);
        return;
    }
    std::string why;
    if (!tryStartProgram(program(), a.target, true, why))
        program().messageBox(a.notStarted + " could not be started: " + why + ".", a.notStartedTitle);
}

void GateForm::rewriteRunOptionsForMenu() { core::setStartInMainGate(session(), "N"); }

void GateForm::returnToMenu() {
    // Read and rewrite before anything else: a missing or short file stops
    // here with its message, and the gate stays.
    rewriteRunOptionsForMenu();
    get("RefreshRibbon").PlaySoundFile("LASER.WAV");
    // Copied to a local because it is needed again after Unload.
    const std::string menu = design_.menuForm;
    // The menu is loaded while the gate is still up and shown only once the gate is gone. The "N"
    // has to be stored by now, because Form1's Load can itself choose the gate.
    program().load(menu);
    Unload();  // its controls and pending timers go
    program().show(menu);
}

} // namespace launcher
