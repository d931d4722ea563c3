/*
 * Runs the ledger printouts, the past-due report and the on-screen totals for a typed month and
 * year. Each check box starts its run on a mouse press: the other boxes are released, the entries
 * are checked, the month goes into the session, the files are read, and only then is anything
 * printed or shown. A refusal goes through refuseRun, which puts the pressed box and the focus
 * back. The print runs hold a RunEnd, which clears the session's totals and month afterwards; the
 * screen runs do not.
 */
#include "receivables/form5_ar_ledger.h"

#include "core/numbers.h"
#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "receivables/ar_totals.h"
#include "receivables/past_due.h"
#include "receivables/screen_parts.h"

namespace receivables {

namespace {

constexpr int kTrue = -1;  // a 3-D check box set to true
// The names given to the check boxes in buildChoices. pressBox and refresh walk this list, so a
// new choice must be added here too or it would not be released.
constexpr const char* kBoxes[] = {"AllCustomers", "ByCompany", "ByRange", "PastDueRange", "ScreenTotAR", "ScreenByCo"};
constexpr const char* kResultMask = "#####.00";
constexpr int kNavy = 0x800000;

// Whatever way a run ends, the report totals and the chosen month are left
// empty and the data folder current.
class RunEnd {
public:
    explicit RunEnd(core::Session& s) : s_(s) {}
    // Runs on a normal return and when an exception leaves the run, so the next run does not start
    // with old totals. A destructor is noexcept by default, so an exception let out of either call
    // would end the program.
    ~RunEnd() {
        clearLedgerTotals(s_);
        s_.GoToDataFolder();
    }
    // No copies, so the clean-up happens once for each run.
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;

private:
    core::Session& s_;
};

} // namespace

void Form5ArLedger::build() {
    caption = "A/R Ledger";
    width = 9600;
    height = 7920;

    addRefreshRibbon(*this, {240, 240, 1500, 450}, [this] { refresh(); });

    buildMonthFrame();

    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "E&xit", {7440, 240, 1815, 615});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.fontSize = 10;
    exitButton.Click = [this] { Unload(); };

    buildChoices();
    buildResults();

    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("arledger-1012.htm"); };
}

void Form5ArLedger::buildMonthFrame() {
    // The frame comes first, as the labels and boxes below name it as their container.
    button(plat::Kind::Frame, "Frame1", "", {2520, 120, 4200, 1140});
    struct Box {
        const char* label;
        const char* caption;
        const char* box;
        int top, width, maxLength;
    };
    for (const Box& b : {Box{"Label1", "  Month to Print", "Text1", 330, 600, 2},
                         Box{"Label2", "  Year to Print", "Text2", 750, 900, 4}}) {
        plat::Control& l = label(b.label, b.caption, {2760, b.top + 30, 1800, 255});
        l.container = "Frame1";
        l.fontBold = true;
        plat::Control& t = textBox(b.box, {4680, b.top, b.width, 345});
        t.container = "Frame1";
        t.maxLength = b.maxLength;
        t.fontName = "Courier New";
        t.fontSize = 9;
    }
    get("Text1").KeyPress = [this](int& k) {
        if (k == plat::key::Enter) get("Text2").SetFocus();
    };
}

void Form5ArLedger::buildChoices() {
    struct Choice {
        const char* name;
        const char* caption;
        int left, top;
    };
    // Left edges of the two columns; the entry boxes further down use them again to stand under
    // their check boxes.
    constexpr int kLeft = 360, kRight = 5160;
    for (const Choice& c : {Choice{"AllCustomers", "Print all customers", kLeft, 1560},
                            Choice{"ByRange", "Print by range", kLeft, 2520},
                            Choice{"PastDueRange", "Past due by range", kLeft, 4080},
                            Choice{"ScreenTotAR", "Screen total A/R", kRight, 1560},
                            Choice{"ByCompany", "Print by company", kRight, 2520},
                            Choice{"ScreenByCo", "Screen by company", kRight, 4080}}) {
        plat::Control& box = button(plat::Kind::Check3D, c.name, c.caption, {c.left, c.top, 3300, 435});
        // Boxes start out true, which here means not pressed; pressBox, refuseRun and refresh
        // return them to this value.
        box.value = kTrue;
        box.fontSize = 8;
        box.fontBold = true;
        // Captures the control itself, not the loop's variable, so the handler still works after
        // the loop as long as the control keeps its address.
        box.MouseEnter = [&box] { box.fontSize = 10; };
        box.MouseExit = [&box] { box.fontSize = 8; };
    }
    get("AllCustomers").MouseDown = [this] { printLedger(LedgerCustomers::Kind::All, "AllCustomers"); };
    get("ByCompany").MouseDown = [this] { printLedger(LedgerCustomers::Kind::Company, "ByCompany"); };
    get("ByRange").MouseDown = [this] { printLedger(LedgerCustomers::Kind::Range, "ByRange"); };
    get("PastDueRange").MouseDown = [this] { printPastDue(); };
    get("ScreenTotAR").MouseDown = [this] { showTotals(false); };
    get("ScreenByCo").MouseDown = [this] { showTotals(true); };

    // The boxes under the check boxes: a customer range From and To, or a
    // company number.
    struct Entry {
        const char* label;
        const char* caption;
        const char* box;
        int left, top, width, maxLength;
    };
    // The company boxes take a single character and 0 is refused later, so a company number is one
    // digit from 1 to 9.
    for (const Entry& e : {Entry{"Label3", "From", "Text7", kLeft, 3060, 1200, 0},
                           Entry{"Label4", "To", "Text8", kLeft + 1560, 3060, 1200, 0},
                           Entry{"Label5", "From", "Text13", kLeft, 4620, 1200, 0},
                           Entry{"Label6", "To", "Text14", kLeft + 1560, 4620, 1200, 0},
                           Entry{"Label7", "Company #", "Text4", kRight, 3060, 450, 1},
                           Entry{"Label8", "Company #", "Text11", kRight, 4620, 450, 1}}) {
        label(e.label, e.caption, {e.left, e.top, 1200, 255}).fontBold = true;
        plat::Control& t = textBox(e.box, {e.left, e.top + 270, e.width, 315});
        t.maxLength = e.maxLength;
    }
    get("Text7").KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        get("Text8").SetFocus();
    };
    get("Text13").KeyPress = [this](int& k) {
        // Small letters are turned into capitals as they are typed: 'a' is 97, less 32 gives 65,
        // 'A'. Enter lies outside that range and reaches the test below unchanged.
        if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
        if (k != plat::key::Enter) return;
        k = 0;
        get("Text14").SetFocus();
    };
}

void Form5ArLedger::buildResults() {
    plat::Control& frame = button(plat::Kind::Frame, "Frame2", "  Screen Balance Results", {360, 5400, 8880, 1260});
    frame.fontBold = true;
    frame.foreColour = kNavy;
    struct Result {
        const char* label;
        const char* caption;
        const char* box;
    };
    int left = 600;
    for (const Result& r : {Result{"Label9", " Total A/R Amount", "Text5"}, Result{"Label10", " Month Sales", "Text6"},
                            Result{"Label11", "  Year Sales", "Text9"}, Result{"Label12", " Month Payments", "Text10"}}) {
        plat::Control& l = label(r.label, r.caption, {left, 5700, 1920, 255});
        l.container = "Frame2";
        l.fontBold = true;
        plat::Control& t = textBox(r.box, {left, 6000, 1800, 315});
        t.container = "Frame2";
        // Places the four results at 600, 2700, 4800 and 6900. Boxes are 1800 wide, so 300 twips
        // stay free between them and the last ends at 8700, inside the frame's right edge at 9240.
        left += 2100;
    }
}

void Form5ArLedger::Load() { session().GoToDataFolder(); }

// --- The runs -------------------------------------------------------------------

void Form5ArLedger::pressBox(const char* own) {
    // Compares the text through string_view; comparing the two char pointers would test addresses,
    // not names. The pressed box itself is skipped and keeps the value the press gave it.
    for (const char* b : kBoxes)
        if (std::string_view(b) != own) get(b).value = kTrue;
}

// Common end of a refused run: shows the message with the box to correct, releases the pressed
// check box and makes the data folder current. It does not stop the caller, which has to return by
// itself.
void Form5ArLedger::refuseRun(const char* own, const char* text, const char* title, const char* focus) {
    refuse(text, title, &get(focus));
    get(own).value = kTrue;
    session().GoToDataFolder();
}

ChosenMonth Form5ArLedger::typedMonth() const {
    return {typedValue(get("Text1").text), typedValue(get("Text2").text)};
}

bool Form5ArLedger::monthRefused(const char* own, ChosenMonth m) {
    // Either part being 0 is enough to refuse, so 3 with an empty year fails just as an empty
    // month does.
    if (m.month != 0 && m.year != 0) return false;
    refuseRun(own, "Month and Year fields not complete", "Month and Year Query", "Text1");
    return true;
}

void Form5ArLedger::selectMonth(ChosenMonth m) {
    session().SelectedMonth = core::generalText(m.month);
    session().SelectedYear = core::generalText(m.year);
}

// Serves three of the check boxes; kind decides which entries are read and own names the pressed
// box, so that a refusal can release it.
void Form5ArLedger::printLedger(LedgerCustomers::Kind kind, const char* own) {
    pressBox(own);
    const ChosenMonth m = typedMonth();
    if (monthRefused(own, m)) return;
    LedgerCustomers customers;
    customers.kind = kind;
    if (kind == LedgerCustomers::Kind::Company) {
        customers.company = typedValue(get("Text4").text);
        if (customers.company == 0)
            return refuseRun(own, "No Company Number Entered", "Company Number Query", "Text4");
    } else if (kind == LedgerCustomers::Kind::Range) {
        const std::string& from = get("Text7").text;
        const std::string& to = get("Text8").text;
        // Both ends are needed: a From without a To is refused and not taken as an open range.
        if (typedValue(from) == 0 || typedValue(to) == 0)
            return refuseRun(own, "No Customer Range Entered", "Customer Range Query", "Text7");
        customers.from = typedWholeNumber(from);
        customers.to = typedWholeNumber(to);
    }
    // Stored only after the checks have passed, so a refused ledger leaves the session's month as
    // it was.
    selectMonth(m);
    core::Session& s = session();
    // Stands before the read so that a damaged file also leads to the clean-up, and lasts through
    // the printing because the title is made from the session.
    RunEnd end(s);
    // Every file is read before the job starts: a damaged one prints nothing.
    const ArLedger ledger = arLedger(s, m, customers);
    printArLedger(program().printer(), ledgerTitle(s, customers), ledger);
}

void Form5ArLedger::printPastDue() {
    const char* own = "PastDueRange";
    pressBox(own);
    // The chosen month is taken before the checks, so a refused run keeps it.
    const ChosenMonth m = typedMonth();
    selectMonth(m);
    if (monthRefused(own, m)) return;
    const std::string& from = get("Text13").text;
    const std::string& to = get("Text14").text;
    if (typedValue(from) == 0 || typedValue(to) == 0)
        return refuseRun(own, "No Customer Range Entered", "Customer Range Query", "Text13");
    core::Session& s = session();
    // Created after the checks: a refusal returns before this line, so the month stored above is
    // not cleared then.
    RunEnd end(s);
    // The entries are complete before the printer is touched, so an error while reading leaves no
    // half report.
    const std::vector<PastDueEntry> entries = pastDueByRange(s, m, typedWholeNumber(from), typedWholeNumber(to));
    plat::Printer& pr = program().printer();
    printPastDueReport(pr, entries);
    // The print job is closed here, once the whole report has been sent.
    pr.endDoc();
}

// Serves both screen choices; byCompany decides which check box is the pressed one and whether a
// company number is needed.
void Form5ArLedger::showTotals(bool byCompany) {
    const char* own = byCompany ? "ScreenByCo" : "ScreenTotAR";
    pressBox(own);
    const std::string& companyText = get("Text11").text;
    const ChosenMonth m = typedMonth();
    selectMonth(m);
    // The month is already in the session at this point, so a refusal keeps it there, as in
    // printPastDue.
    if (monthRefused(own, m)) return;
    if (byCompany && typedValue(companyText) == 0)
        return refuseRun(own, "No Company Number Entered", "Company Number Query", "Text11");
    // Left empty for the total over all companies; it gets a value just for the company run, after
    // the check that the number is not 0.
    std::optional<int> company;
    if (byCompany) company = typedWholeNumber(companyText);
    core::Session& s = session();
    // The totals are worked out before a result box changes, so an error here leaves the earlier
    // figures on the screen.
    const ArScreenTotals t = arScreenTotals(s, m, company);
    s.GoToDataFolder();
    get("Text5").text = core::formatNumber(t.totalAr, kResultMask);
    get("Text6").text = core::formatNumber(t.monthSales, kResultMask);
    get("Text9").text = core::formatNumber(t.yearSales, kResultMask);
    get("Text10").text = core::formatNumber(t.monthPayments, kResultMask);
}

// Empties the entries and the four result boxes alike and releases all check boxes. The session is
// not touched, so a month stored by a screen run remains selected there.
void Form5ArLedger::refresh() {
    for (const char* b : {"Text1", "Text2", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                          "Text13", "Text14"})
        get(b).text.clear();
    for (const char* b : kBoxes) get(b).value = kTrue;
    get("Text1").SetFocus();
}

} // namespace receivables
