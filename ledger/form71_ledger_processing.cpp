/*
 * Builds a two-row menu from a small table, each row pairing a box with a lamp and a period to
 * close. A press on a box goes to runClose, which moves to the data folder, runs the close and
 * then either shows the refusal or lights that row's lamp.
 */
#include "ledger/form71_ledger_processing.h"

#include "core/session.h"
#include "platform/program.h"

namespace ledger {

namespace {
constexpr int kGreen = 0x8000;
// Colours hold blue in the high byte and red in the low one, so 0x800000 is a dark blue.
constexpr int kNavy = 0x800000;
} // namespace

void Form71LedgerProcessing::build() {
    caption = "G/L Processing Menu";
    width = 7200;
    height = 4500;

    plat::Control& heading =
        label("Label1", "Processing will zero current records and update selected period figures ", {480, 300, 6240, 495});
    heading.fontBold = true;
    heading.fontSize = 9.75;
    heading.foreColour = kNavy;

    struct Step {
        const char* box;
        const char* caption;
        const char* lamp;
        ClosePeriod period;
        int top;
    };
    const Step steps[] = {
        {"MonthlyProc", "Monthly Processing", "vaBtn3", ClosePeriod::Month, 1140},
        {"YearlyProc", "Yearly  Processing", "vaBtn1", ClosePeriod::Year, 1980},
    };
    // The table is gone once build returns, so the press handler copies the period and the lamp's
    // name, while the hover handlers refer to the control itself.
    for (const Step& st : steps) {
        plat::Control& box = button(plat::Kind::Check3D, st.box, st.caption, {960, st.top, 3600, 555});
        box.fontSize = 10;
        box.fontBold = true;
        box.MouseEnter = [&box] { box.fontSize = 12; };
        box.MouseExit = [&box] { box.fontSize = 10; };
        // Any press of the mouse on the box runs the close; the box's own
        // state plays no part.
        box.MouseDown = [this, period = st.period, lamp = st.lamp] { runClose(period, lamp); };
        plat::Control& lamp = add(plat::Kind::Lamp, st.lamp);
        lamp.rect = {4920, st.top + 60, 435, 435};
    }

    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {960, 2940, 1815, 615});
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { Unload(); };

    addMenu("helpmonth", "&Help on Monthly").Click = [this] { openHelpPage("monledgerprocess-1054.htm"); };
    addMenu("helpyear", "&Help on Yearly").Click = [this] { openHelpPage("yearlyledgerprocess-1086.htm"); };
}

void Form71LedgerProcessing::runClose(ClosePeriod period, const char* lamp) {
    core::Session& s = session();
    s.GoToDataFolder();
    // A refusal returns before the lamp is lit, so a lit lamp means its close went through.
    if (std::optional<CloseRefusal> refusal = closeLedger(s, period)) return refuse(refusal->text, refusal->title);
    get(lamp).lightLamp(kGreen);
}

} // namespace ledger
