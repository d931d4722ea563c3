/*
 * Runs a three-page screen where accounts are added or changed, with both entry pages built by one
 * routine from a short description of their boxes. A Save checks its boxes in order, stops at the
 * first one that fails, then tests the number against the range of its type before writing through
 * a write step. The Add page refuses a number already in use, while the Change page first fills
 * its boxes from the account found. The text boxes are shared state: choosing a page or finishing
 * a write empties them.
 */
#include "ledger/form78_ledger_accounts.h"

#include "core/numbers.h"
#include "core/session.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace ledger {

namespace {

constexpr plat::Rect kTabs{120, 120, 11040, 7080};
constexpr int kBoxHeight = 315;
// Colours hold red in the low byte and blue in the high one, so 0x0000FF is red and 0xFFFFC0 is a
// light blue.
constexpr int kLightBlue = 0xFFFFC0;
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr const char* kTypeLegend = "A=Asset, L=Liability, P=Capitol, I=Income,  X=Expense";

// Both ends of a range belong to it, and no two ranges overlap. A type appears once, which lets
// rangeRefusal stop at the first row that matches.
const TypeRange kRanges[] = {
    {"A", 1, 199, "Assets are in Account Range 1-199", "Assets number Query"},
    {"L", 200, 299, "Liabilities are in Account Range 200-299", "Liabilities number Query"},
    {"P", 300, 399, "Equity or Capital is in Account Range 300-399", "Equity number Query"},
    {"I", 400, 499, "Income is in Account Range 400-499", "Income number Query"},
    {"X", 500, 999, "Expenses are in Account Range 500 PLUS", "Expenses number Query"},
};

// Letters a to z typed into the box become capitals.
void foldToCapitals(int& k) {
    // Capitals lie 32 below the small letters: 'a' is 97 and becomes 65, 'A'. Other keys, Enter
    // among them, pass unchanged.
    if (k >= 'a' && k <= 'z') k -= 32;
}

} // namespace

bool addIfFree(const core::Session& s, std::string_view number, std::string_view description, std::string_view type) {
    // The step is opened before the number is looked up, so the test and the append work on the
    // same state of the file. Leaving without a commit writes nothing.
    core::WriteStep step(s.root(), "Account add");
    if (accountInUse(step, s, number)) return false;
    appendAccount(step, s, number, description, type);
    step.commit();
    return true;
}

bool startsWithBlanks(std::string_view text, std::size_t n) {
    // The length is tested first, so a text shorter than n doesn't count: with n = 3, "  " and "
    // 5" both give false, and "   5" gives true.
    return text.size() >= n && text.substr(0, n).find_first_not_of(' ') == std::string_view::npos;
}

// Type "L" with 150 gives back the 200 to 299 rule, and "L" with 200 gives nothing. An unlisted
// type such as "Z" also gives nothing, so an empty result doesn't prove that the type is known.
std::optional<TypeRange> rangeRefusal(std::string_view type, double number) {
    for (const TypeRange& r : kRanges)
        if (type == r.type) {
            if (number < r.low || number > r.high) return r;
            return std::nullopt;
        }
    return std::nullopt;
}

// --- Design ----------------------------------------------------------------

void Form78LedgerAccounts::build() {
    caption = "Ledger ";
    // The tab strip with its margin of 120 on both sides, and 120 more: 240 + 11040 + 120 = 11400.
    width = kTabs.left * 2 + kTabs.width + 120;
    height = 7980;
    backColour = kLightBlue;

    plat::Control& tabs = add(plat::Kind::TabStrip, "SSTab1");
    tabs.rect = kTabs;
    tabs.tabCaptions = {"UpDate Ledger", "Add", "&Change Descriptions"};
    tabs.tab = 0;
    // The page is read from the strip when the click comes, not when the handler is made.
    tabs.Click = [this, &tabs] { choosePage(tabs.tab); };
    buildTitlePage();
    buildAddPage();
    buildChangePage();

    addMenu("chartofaccounts", "&Chart of accounts").Click = [this] { program().show("Form67"); };
    addMenu("ledgerhlponAdd", "&Help on Add").Click = [this] { openHelpPage("addledgeraccnts-1007.htm"); };
    addMenu("ledgerhlponChange", "&Help on Change").Click = [this] { openHelpPage("changeaccntdescrip-1018.htm"); };
}

// Ties a control to a page of the tab strip and returns it, so that calls can be chained. A
// control made without this has no page to belong to.
plat::Control& Form78LedgerAccounts::onPage(plat::Control& c, int page) {
    c.container = "SSTab1";
    c.page = page;
    return c;
}

plat::Control& Form78LedgerAccounts::pageLabel(const std::string& name, const std::string& caption, int page,
                                               plat::Rect r) {
    return onPage(label(name, caption, r), page);
}

void Form78LedgerAccounts::stepNumber(const std::string& name, const std::string& digit, int page, plat::Rect r) {
    plat::Control& l = pageLabel(name, digit, page, r);
    l.fontSize = 18;
    l.fontBold = true;
    l.foreColour = kBlue;
}

void Form78LedgerAccounts::requiredStar(const std::string& name, int page, plat::Rect r) {
    plat::Control& l = pageLabel(name, "*", page, r);
    l.fontBold = true;
    l.fontSize = 12;
    l.foreColour = kRed;
}

// The two ribbons share one name and differ by index, 0 for Add and 1 for Change. They start
// hidden, and choosePage shows the one for its page.
void Form78LedgerAccounts::ribbon(int index, int page, plat::Rect r) {
    plat::Control& c = onPage(add(plat::Kind::Ribbon, "ribTravelVia", index), page);
    c.caption = "Don't use commas on input";
    c.rect = r;
    c.visible = false;
    c.tabStop = false;
    c.fontBold = true;
    c.fontSize = 10;
}

void Form78LedgerAccounts::buildTitlePage() {
    plat::Control& title = pageLabel("Label1", "UpDate Ledger", 0, {1200, 1200, 9000, 900});
    title.fontSize = 26;
    title.fontBold = true;
    title.foreColour = kBlue;
    pageLabel("Label2", "Add ledger accounts, or change their descriptions: choose a page above.", 0,
              {1200, 2200, 9000, 400})
        .fontSize = 10;
    plat::Control& exit = onPage(button(plat::Kind::CommandButton, "Command4", "E&xit", {1200, 3000, 1800, 720}), 0);
    exit.picture = "exit";
    exit.tooltip = "Click to Exit";
    exit.fontSize = 10;
    exit.Click = [this] { Unload(); };
    const char* pictures[] = {"ledger-book", "card-file", "people"};
    for (int i = 0; i < 3; ++i) {
        plat::Control& pic = onPage(add(plat::Kind::Image, "Image" + std::to_string(i + 1)), 0);
        pic.rect = {1200 + i * 3000, 4200, 2400, 2400};
        pic.picture = pictures[i];
    }
}

void Form78LedgerAccounts::buildEntryPage(const EntryPage& e) {
    // Labels are named from e.labels on: the step numbers, the captions,
    // the stars, the hint, the legend and the note.
    int next = e.labels;
    // Each call uses up a number, so the order of the calls below fixes the labels' names. A page
    // takes 13 of them: Add runs from Label10 to Label22 and Change from Label30 to Label42. A
    // label added in the middle renames those after it, and a longer page must still keep clear of
    // the other's numbers.
    auto name = [&next] { return "Label" + std::to_string(next++); };
    const int rows[] = {1200, 2100, 3000};
    for (int i = 0; i < 3; ++i) {
        // The digit is in larger type than the caption, so it starts 120 above the row to line up
        // with it.
        stepNumber(name(), std::to_string(i + 1), e.page, {600, rows[i] - 120, 500, 500});
        requiredStar(name(), e.page, {3150, rows[i] - 20, 200, kBoxHeight});
    }
    // The number's caption takes two lines on the Change page.
    pageLabel(name(), e.numberCaption, e.page, {1100, 1140, 1950, 500}).fontBold = true;
    pageLabel(name(), e.descriptionCaption, e.page, {1100, 2130, 2000, kBoxHeight}).fontBold = true;
    onPage(textBox(e.numberBox, {3400, 1200, 900, kBoxHeight}), e.page);
    onPage(textBox(e.descriptionBox, {3400, 2100, 3900, kBoxHeight}), e.page);
    onPage(textBox(e.typeBox, {3400, 3000, 500, kBoxHeight}), e.page);
    plat::Control& hint = pageLabel(name(), " <Hit Enter>", e.page, {3400, 1560, 1600, kBoxHeight});
    hint.foreColour = kRed;
    hint.fontBold = true;
    pageLabel(name(), kTypeLegend, e.page, {3400, 2700, 5600, kBoxHeight}).fontBold = true;

    // The Save row is placed by the page: 3900 on Add, but 4400 on Change, where the balance box
    // fills 3600 to 3915.
    stepNumber(name(), "4", e.page, {600, e.saveTop + 30, 500, 500});
    plat::Control& save =
        onPage(button(plat::Kind::Button3D, e.saveButton, "&Save", {3400, e.saveTop, 2000, 600}), e.page);
    save.tooltip = "Click to Save";
    save.picture = "save";
    save.fontSize = 10;
    requiredStar(name(), e.page, {1100, e.saveTop + 1000, 200, kBoxHeight});
    pageLabel(name(), "Is a required field", e.page, {1350, e.saveTop + 1030, 2400, kBoxHeight});
    ribbon(e.ribbon, e.page, {7600, 1200, 3300, 420});
}

void Form78LedgerAccounts::buildAddPage() {
    // The values go by position in EntryPage: page 1, the captions and boxes, then ribbon 0, Save
    // at 3900 and labels from 10.
    buildEntryPage({1, "   Account Number:", "Text1", "   Description:", "Text2", "Text3", "SaveButton", 0, 3900, 10});
    plat::Control& number = get("Text1");
    number.maxLength = 3;
    // Digits go through. Any other key, Enter included, is dropped with a beep and moves on to the
    // description, so Enter needs no case of its own.
    number.KeyPress = [this](int& k) {
        if (k >= '0' && k <= '9') return;
        k = 0;
        program().beep();
        get("Text2").SetFocus();
    };
    get("Text2").maxLength = 25;
    get("Text2").KeyPress = [this](int& k) { capitalsThenEnterTo(k, "Text3"); };
    get("Text3").maxLength = 1;
    get("Text3").KeyPress = [](int& k) { foldToCapitals(k); };
    get("SaveButton").Click = [this] { addAccount(); };
}

void Form78LedgerAccounts::buildChangePage() {
    // Page 2 uses ribbon 1 and labels from 30, which leaves Label29 free for the balance caption
    // below.
    buildEntryPage({2, " Enter Account       Number", "Text5", "  Description", "Text6", "Text7", "SaveButton2", 1,
                    4400, 30});
    get("Text5").KeyPress = [this](int&) { lookUpForChange(); };
    get("Text6").KeyPress = [this](int& k) { capitalsThenEnterTo(k, "Text7"); };
    get("Text7").KeyPress = [](int& k) { foldToCapitals(k); };
    get("SaveButton2").Click = [this] { changeAccount(); };

    pageLabel("Label29", "    Balance", 2, {1100, 3630, 2000, kBoxHeight}).fontBold = true;
    plat::Control& balance = onPage(textBox("Text4", {3400, 3600, 2000, kBoxHeight}), 2);
    // The balance is for display: lookUpForChange fills it, and changeAccount doesn't read it
    // back.
    balance.locked = true;
    balance.tabStop = false;
    balance.foreColour = kRed;
    balance.fontBold = true;
}

void Form78LedgerAccounts::capitalsThenEnterTo(int& k, const char* next) {
    foldToCapitals(k);
    if (k == plat::key::Enter) {
        // Clearing the key keeps Enter from reaching the box as well as moving the focus.
        k = 0;
        get(next).SetFocus();
    }
}

// --- Pages -----------------------------------------------------------------

void Form78LedgerAccounts::choosePage(int page) {
    auto blink = [this](int index) {
        plat::Control& r = get("ribTravelVia", index);
        r.visible = true;
        r.marqueeStyle = 3;
    };
    // Going to one entry page empties the other's boxes, and going to the title page empties both
    // sets. Either way, what was typed on the page being left is dropped.
    if (page == 1) {
        emptyBoxes({"Text4", "Text5", "Text6", "Text7"});
        blink(0);
        get("Text1").SetFocus();
    } else if (page == 2) {
        emptyBoxes({"Text1", "Text2", "Text3"});
        blink(1);
        get("Text5").SetFocus();
    } else {
        emptyBoxes({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"});
    }
}

void Form78LedgerAccounts::emptyBoxes(std::initializer_list<const char*> names) {
    for (const char* n : names) get(n).text.clear();
}

// True means the message has been given and the caller must not write. The boxes are left as they
// are, and both callers empty them afterwards.
bool Form78LedgerAccounts::refuseRange(std::string_view type, double number) {
    std::optional<TypeRange> r = rangeRefusal(type, number);
    if (!r) return false;
    refuse(r->message, r->title, &get("Text1"));
    return true;
}

// --- Add ---------------------------------------------------------------------

void Form78LedgerAccounts::addAccount() {
    const std::string number = get("Text1").text;
    const std::string description = get("Text2").text;
    const std::string type = get("Text3").text;
    if (number.empty()) return refuse("No Account Number", "Account Number Query", &get("Text1"));
    // A number of three blanks ends the Save in silence, with the boxes kept. An empty box was
    // caught above and has its own message.
    if (startsWithBlanks(number, 3)) return;
    if (description.empty()) return refuse("No Account Description", "Account Description Query", &get("Text2"));
    if (startsWithBlanks(description, 2)) return;
    if (type.empty()) return refuse("No Account Code", "Account Code Query", &get("Text3"));
    if (type == " ") return;
    // Unlike the checks above, which keep what was typed, a range refusal clears the page so that
    // entry starts again from the number.
    if (refuseRange(type, core::val(number))) {
        emptyBoxes({"Text1", "Text2", "Text3"});
        get("Text1").SetFocus();
        return;
    }
    // False here means the number is taken, and nothing was written.
    if (!addIfFree(session(), number, description, type)) {
        refuse("ACCOUNT ALREADY IN USE", "Account number Query", &get("Text1"));
        emptyBoxes({"Text1", "Text2", "Text3"});
        get("Text1").SetFocus();
        return;
    }
    emptyBoxes({"Text1", "Text2", "Text3"});
    get("Text1").SetFocus();
}

// --- Change ------------------------------------------------------------------

void Form78LedgerAccounts::lookUpForChange() {
    // The text as it stands before the key: the account shows once its
    // number is complete and a further key (usually Enter) is pressed.
    core::Session& s = session();
    // Without a match the boxes keep their contents. With one, the balance goes through
    // shownBalance, so an account numbered from "130" shows the value of the stock instead of its
    // stored year balance.
    AccountMatch m = findAccountByTyped(s, get("Text5").text);
    if (!m) return;
    get("Text6").text = m.record.Description.str();
    get("Text7").text = m.record.AccountType.str();
    get("Text4").text = core::formatNumber(shownBalance(s, m.record, m.record.YearBalance), "######.00");
    get("Text6").SetFocus();
}

void Form78LedgerAccounts::changeAccount() {
    const std::string number = get("Text5").text;
    const std::string description = get("Text6").text;
    const std::string type = get("Text7").text;
    if (number.empty()) return refuse("No Account Number", "Account Number Query", &get("Text5"));
    if (startsWithBlanks(number, 3)) return;
    if (description.empty() || startsWithBlanks(description, 3))
        return refuse("No Account Description", "Account Description Query", &get("Text6"));
    // Three leading blanks got the message above, while two end the Save in silence: "  X" stops
    // here.
    if (startsWithBlanks(description, 2)) return;
    if (type.empty()) return refuse("No Account Code", "Account Code Query", &get("Text7"));
    // Reading the first character relies on the test above having ruled out an empty type.
    if (type[0] == ' ') return;
    if (!refuseRange(type, core::val(number))) {
        core::WriteStep step(session().root(), "Account change");
        // The namespace is needed because this method has the same name and would hide the
        // ledger's function. That function returns false, with nothing put in the step, when the
        // account isn't found or the number is a built-in one.
        ledger::changeAccount(step, session(), number, description, type);
        step.commit();
    }
    // Written, refused or not found: the page starts again, without a word.
    emptyBoxes({"Text5", "Text6", "Text7", "Text4"});
    get("Text5").SetFocus();
}

} // namespace ledger
