/*
 * Builds the A/P Ledger screen and carries out its six choices. A run first sets the other check
 * boxes, then reads and tests what was typed; a refusal leaves through refuseRun before any file
 * is read or page printed. The printed runs hand the month and year on both as an argument and
 * through the session's SelectedMonth and SelectedYear, with a RunEnd object to clean up after
 * them. The totals runs need no month and fill the four result boxes. Controls are found by name,
 * so build must have made them before a handler runs.
 */
#include "payables/form16_ap_ledger.h"

#include <iterator>
#include <limits>

#include "core/numbers.h"
#include "core/session.h"
#include "payables/ap_totals.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "receivables/screen_parts.h"

namespace payables {

namespace {

constexpr int kTrue = -1;  // a 3-D check box set to true
// The names must match those given in buildChoices: pressBox and refresh look the check boxes up
// through this list, and a choice left out of it would not be set again with the others.
constexpr const char* kBoxes[] = {"AllVendors", "ByCompany", "ByRange", "PastDueRange", "ScreenByCo", "ScreenTotAP"};
// Colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x0000FF red.
constexpr int kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0xFF0000, kRed = 0x0000FF, kGreen = 0x008000;

// Whatever way a run ends, the report totals and the chosen month are left
// empty (the year stays) and the data folder current.
class RunEnd {
public:
    explicit RunEnd(core::Session& s) : s_(s) {}
    // Being a destructor, this also runs when an exception leaves the run, which a call at the end
    // of the method would not.
    ~RunEnd() {
        receivables::clearLedgerTotals(s_);
        s_.GoToDataFolder();
    }
    // Not copyable, since each copy would clear the totals again at its own end, perhaps while the
    // run is still going.
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;

private:
    core::Session& s_;
};

// The company of the screen totals: the number typed, made whole by Int
// (the greatest whole number not above it), kept within the int range.
int wholeCompany(double typed) {
    // 2.7 gives 2, 0.5 gives 0 and -0.5 gives -1. The limits are applied while the value is still
    // a double, because converting one outside the int range is undefined.
    const double v = core::intFloor(typed);
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

} // namespace

void Form16ApLedger::build() {
    caption = "A/P Ledger";
    width = 9600;
    height = 7920;
    backColour = kBlack;

    receivables::addRefreshRibbon(*this, {240, 240, 1500, 450}, [this] { refresh(); });

    buildMonthFrame();

    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "E&xit", {7440, 240, 1815, 615});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.fontSize = 10;
    exitButton.Click = [this] { Unload(); };

    buildChoices();
    buildResults();
    // Comes after the three builders, as it looks up controls they make and renumbers those
    // existing at that point.
    setTabOrder();

    addMenu("vendorlist", "&Vendor list").Click = [this] { program().show("Form11"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("apledger-1002.htm"); };
}

void Form16ApLedger::buildMonthFrame() {
    plat::Control& frame = button(plat::Kind::Frame, "frame1", "", {2520, 120, 4200, 1140});
    frame.backColour = kBlue;
    struct Box {
        const char* label;
        const char* caption;
        const char* box;
        int top, width, maxLength;
    };
    // Places are counted from the form's corner even though the frame is the container: the frame
    // starts at 2520 and its labels at 2760.
    for (const Box& b : {Box{"Label1", "  Month to Print", "Text1", 330, 600, 2},
                         Box{"Label2", "  Year to Print", "Text2", 750, 900, 4}}) {
        plat::Control& l = label(b.label, b.caption, {2760, b.top + 30, 1800, 255});
        l.container = "frame1";
        l.fontBold = true;
        l.foreColour = kWhite;
        plat::Control& t = textBox(b.box, {4680, b.top, b.width, 345});
        t.container = "frame1";
        t.maxLength = b.maxLength;
        t.fontName = "Courier New";
        t.fontSize = 9;
    }
    get("Text1").KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        // Setting the key to 0 uses it up, so Enter only moves the focus on to the year.
        k = 0;
        get("Text2").SetFocus();
    };
}

void Form16ApLedger::buildChoices() {
    struct Choice {
        const char* name;
        const char* caption;
        int left, top;
        std::function<void()> press;
    };
    constexpr int kLeft = 360, kRight = 5160;
    // The loop variable is a plain reference into this temporary vector, not const, so that the
    // action can be moved out of it at the end of each pass.
    for (Choice& c : std::vector<Choice>{
             {"AllVendors", "Print all vendors", kLeft, 1560, [this] { printLedger(LedgerVendors::Kind::All, "AllVendors"); }},
             {"ByRange", "Print by range", kLeft, 2520, [this] { printLedger(LedgerVendors::Kind::Range, "ByRange"); }},
             {"PastDueRange", "Past due by range", kLeft, 4080, [this] { printPastDue(); }},
             {"ScreenTotAP", "Screen total A/P", kRight, 1560, [this] { showTotals(false); }},
             {"ByCompany", "Print by company", kRight, 2520,
              [this] { printLedger(LedgerVendors::Kind::Company, "ByCompany"); }},
             {"ScreenByCo", "Screen by company", kRight, 4080, [this] { showTotals(true); }}}) {
        // The mouse action is handed over here, before c.press is moved into the keyboard handler
        // below; in the other order the mouse would get an empty function.
        receivables::addPressBox(*this, c.name, c.caption, {c.left, c.top, 3300, 435}, 8, 10, c.press);
        plat::Control& box = get(c.name);
        // The choices start set, the state that pressBox, refuseRun and refresh put them back to.
        box.value = kTrue;
        // From the keyboard: Space or Enter on the box presses it.
        box.KeyPress = [press = std::move(c.press)](int& k) {
            if (k != plat::key::Space && k != plat::key::Enter) return;
            k = 0;
            press();
        };
    }

    // The boxes under the check boxes: a vendor range From and To, or a
    // company number.
    struct Entry {
        const char* label;
        const char* caption;
        const char* box;
        int left, top, width, maxLength;
    };
    // The last number is the length limit: the two company boxes take 1 character, so a company
    // number is typed as a single digit.
    for (const Entry& e : {Entry{"Label3", "From", "Text7", kLeft, 3060, 1200, 0},
                           Entry{"Label4", "To", "Text8", kLeft + 1560, 3060, 1200, 0},
                           Entry{"Label5", "From", "Text13", kLeft, 4620, 1200, 0},
                           Entry{"Label6", "To", "Text14", kLeft + 1560, 4620, 1200, 0},
                           Entry{"Label7", "Company #", "Text4", kRight, 3060, 450, 1},
                           Entry{"Label8", "Company #", "Text11", kRight, 4620, 450, 1}}) {
        plat::Control& l = label(e.label, e.caption, {e.left, e.top, 1200, 255});
        l.fontBold = true;
        l.foreColour = kWhite;
        textBox(e.box, {e.left, e.top + 270, e.width, 315}).maxLength = e.maxLength;
    }
    get("Text7").KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        get("Text8").SetFocus();
    };
    get("Text13").KeyPress = [this](int& k) {
        // A small letter becomes its capital, 'a' (97) turning into 'A' (65); digits and other
        // keys pass unchanged.
        if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
        if (k != plat::key::Enter) return;
        k = 0;
        get("Text14").SetFocus();
    };
}

void Form16ApLedger::buildResults() {
    plat::Control& frame = button(plat::Kind::Frame, "Frame2", "  Screen Balance Results", {360, 5400, 8880, 1260});
    frame.fontBold = true;
    frame.foreColour = kWhite;
    struct Result {
        const char* label;
        const char* caption;
        const char* box;
        int colour;
    };
    // Each pair stands 2100 to the right of the one before: 600, 2700, 4800 and 6900. The last box
    // ends at 8700, inside the frame's right edge at 9240. As in the month frame, places are
    // counted from the form.
    int left = 600;
    for (const Result& r : {Result{"Label9", " Total A/P Amount", "Text5", kRed},
                            Result{"Label10", " Month Purchases", "Text6", kRed},
                            Result{"Label11", "  Month Payments", "Text9", kGreen},
                            Result{"Label12", " Outstanding Deposits", "Text10", kGreen}}) {
        plat::Control& l = label(r.label, r.caption, {left, 5700, 1980, 255});
        l.container = "Frame2";
        l.fontBold = true;
        plat::Control& t = textBox(r.box, {left, 6000, 1800, 315});
        t.container = "Frame2";
        t.foreColour = r.colour;
        left += 2100;
    }
}

// Tab order: the month and year, then each run with the boxes it reads,
// then the rest as made.
void Form16ApLedger::setTabOrder() {
    static const char* const order[] = {"Text1",     "Text2",  "AllVendors", "ByRange", "Text7",
                                        "Text8",     "PastDueRange", "Text13", "Text14", "ScreenTotAP",
                                        "ByCompany", "Text4",  "ScreenByCo", "Text11"};
    // All indexes first move up by the 14 names listed, which frees 0 to 13 for them. A control
    // not listed keeps its place among the others: index 3 becomes 17. Made to be called once,
    // after the controls exist.
    const int first = static_cast<int>(std::size(order));
    for (auto& c : controls) c->tabIndex += first;
    for (int i = 0; i < first; ++i) get(order[i]).tabIndex = i;
}

// --- The runs -------------------------------------------------------------------

void Form16ApLedger::pressBox(const char* own) {
    // The string_view makes this a comparison of the text; two const char pointers would be
    // compared by address. The box named by own is left as it is, and refuseRun sets it if the run
    // is refused.
    for (const char* b : kBoxes)
        if (std::string_view(b) != own) get(b).value = kTrue;
}

// Refusals come before a RunEnd exists, so the data folder is made current here, and the session's
// selected month and totals stay untouched.
void Form16ApLedger::refuseRun(const char* own, const char* text, const char* title, const char* focus) {
    refuse(text, title, &get(focus));
    get(own).value = kTrue;
    session().GoToDataFolder();
}

ChosenMonth Form16ApLedger::typedMonth() const {
    return {receivables::typedValue(get("Text1").text), receivables::typedValue(get("Text2").text)};
}

bool Form16ApLedger::monthRefused(const char* own, ChosenMonth m) {
    // The test is on the value, so a typed 0 is refused like a box with no value. The focus goes
    // to the month even when only the year is wanting.
    if (m.month != 0 && m.year != 0) return false;
    refuseRun(own, "Month and Year fields not complete", "Month and Year Query", "Text1");
    return true;
}

bool Form16ApLedger::rangeRefused(const char* own, const char* from, const char* to) {
    // Both bounds are needed. With 5 in From and 0 in To the run is refused, and the focus goes to
    // From.
    if (receivables::typedValue(get(from).text) != 0 && receivables::typedValue(get(to).text) != 0) return false;
    refuseRun(own, "No Vendor Range Entered", "Vendor Range Query", from);
    return true;
}

// The month is tested first, then what the kind of run needs, so at most one message appears. Only
// the fields of vendors that belong to the kind are filled; the others keep their defaults.
void Form16ApLedger::printLedger(LedgerVendors::Kind kind, const char* own) {
    pressBox(own);
    const ChosenMonth m = typedMonth();
    if (monthRefused(own, m)) return;
    LedgerVendors vendors;
    vendors.kind = kind;
    if (kind == LedgerVendors::Kind::Company) {
        // Passed on without wholeCompany, which serves the screen totals alone.
        vendors.company = receivables::typedValue(get("Text4").text);
        if (vendors.company == 0)
            return refuseRun(own, "No Company Number Entered", "Company Number Query", "Text4");
    } else if (kind == LedgerVendors::Kind::Range) {
        if (rangeRefused(own, "Text7", "Text8")) return;
        vendors.from = receivables::typedWholeNumber(get("Text7").text);
        vendors.to = receivables::typedWholeNumber(get("Text8").text);
    }
    core::Session& s = session();
    // Set only once nothing can be refused any more, because from here on RunEnd has to clear the
    // month again.
    s.SelectedMonth = core::generalText(m.month);
    s.SelectedYear = core::generalText(m.year);
    // Must be a named variable that stands before the printing: an unnamed one would be destroyed
    // at the end of this line, clearing the month before the ledger is printed.
    RunEnd end(s);
    // A vendor's file that cannot be read ends the run: the job ends with
    // what it printed (the event's boundary ends it).
    printApLedger(s, program().printer(), m, vendors);
}

void Form16ApLedger::printPastDue() {
    const char* own = "PastDueRange";
    pressBox(own);
    const ChosenMonth m = typedMonth();
    // The || stops at the first refusal, so a missing month and a missing range do not bring up
    // two messages.
    if (monthRefused(own, m) || rangeRefused(own, "Text13", "Text14")) return;
    core::Session& s = session();
    s.SelectedMonth = core::generalText(m.month);
    s.SelectedYear = core::generalText(m.year);
    // Covers the reading as well as the printing, since apPastDueByRange can throw before any job
    // exists.
    RunEnd end(s);
    // Every file is read before the job starts: a damaged one prints nothing.
    const std::vector<ApPastDueEntry> entries = apPastDueByRange(
        s, m, receivables::typedWholeNumber(get("Text13").text), receivables::typedWholeNumber(get("Text14").text));
    plat::Printer& pr = program().printer();
    printApPastDueReport(pr, entries);
    pr.endDoc();
}

void Form16ApLedger::showTotals(bool byCompany) {
    const char* own = byCompany ? "ScreenByCo" : "ScreenTotAP";
    pressBox(own);
    std::optional<int> company;
    // An empty company asks for all vendors, so the number is set only for the run by company. The
    // 0 test comes after the rounding down: a typed 0.5 becomes 0 and is refused.
    if (byCompany) {
        company = wholeCompany(receivables::typedValue(get("Text11").text));
        if (*company == 0) return refuseRun(own, "No Company Number Entered", "Company Number Query", "Text11");
    }
    core::Session& s = session();
    // This run puts no month in the session and so has no RunEnd; the data folder is made current
    // before the files are read.
    s.GoToDataFolder();
    // A file that cannot be read leaves the boxes as they were.
    const ApTotalTexts t = apTotalTexts(apScreenTotals(s, company));
    get("Text5").text = t.totalAp;
    get("Text6").text = t.purchases;
    get("Text9").text = t.payments;
    get("Text10").text = t.deposits;
}

void Form16ApLedger::refresh() {
    // Holds the typed boxes and the result boxes alike; a text box added to the form must be added
    // here to be emptied by Refresh.
    for (const char* b : {"Text1", "Text2", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                          "Text13", "Text14"})
        get(b).text.clear();
    for (const char* b : kBoxes) get(b).value = kTrue;
    get("Text1").SetFocus();
}

} // namespace payables
