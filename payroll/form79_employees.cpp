/*
 * Adds, changes and deletes employee records on a tabbed screen. The row tables fix which box
 * holds which member, and the building, filling and reading code goes by position in them. A click
 * in a list reads a record into the boxes and remembers its number in pick_, which the Change and
 * Delete pages share. Saving runs its checks first, then writes inside a WriteStep and commits it.
 * After that the boxes are emptied, both lists are filled again and the pick is dropped.
 */
#include "payroll/form79_employees.h"

#include <functional>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/write_step.h"
#include "payroll/employee_file.h"
#include "payroll/tax_tables.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace payroll {

namespace {

constexpr plat::Rect kTabs{120, 120, 14640, 8400};
// Row i starts at 720 + 400 * i inside the tabs. Row 8, the deduction, is at 3920 there and at
// 4040 on the form once onPage() has added the tabs' 120.
constexpr int kTop = 720;            // first box row, from the tabs' corner
constexpr int kRow = 400;            // distance of two box rows
constexpr int kBoxHeight = 315;
constexpr int kRed = 0x0000FF;       // &HBBGGRR
constexpr const char* kNonTaxQuery = "ON NON TAXABLE DEDUCTIONS CHOOSE % OR $";
constexpr const char* kNonTaxTitle = "Nontaxable Deductions Query";
constexpr const char* kFreeSlotName = "Name cannot begin with OPEN or a blank - employee not saved";

// One box of a page: its name, label, most characters, capitals, width.
struct BoxRow {
    const char* box;
    const char* label;
    int maxLength;
    // Takes effect through the key handler that placeRows() attaches, so it does nothing in a
    // locked row or in the last row of a page.
    bool caps;
    int width;
};

constexpr int kText = 3600, kLetter = 480, kCount = 600, kMoney = 1500;

// The order is binding: readBoxes() takes rows 0 to 5 as texts, 6 and 7 as exemptions and 8 to 13
// as amounts. A row moved here would put its text into another member.
const std::array<BoxRow, 14> kAddRows = {{
    {"Text1", "Name:", 25, false, kText},
    {"Text2", "Address:", 25, false, kText},
    {"Text3", "City State Zip:", 25, false, kText},
    {"Text4", "Social Security Number:", 25, false, kText},
    {"Text5", "Marital Status  (S/M)", 1, true, kLetter},
    {"Text6", "Active (Y/N)", 1, true, kLetter},
    {"Text7", "  Fed. Exemptions:", 2, false, kCount},
    {"Text34", " State Exemptions:", 2, false, kCount},
    {"Text9", "Non Taxable Deduction ", 0, false, kMoney},
    {"Text10", "Insurance:", 0, false, kMoney},
    {"Text8", "Hourly Pay Rate:", 0, false, kMoney},
    {"Text12", "Overtime Pay Rate:", 0, false, kMoney},
    {"Text37", "Additional Fed. Withholding:", 0, false, kMoney},
    {"Text38", "Additional State Withholding:", 0, false, kMoney},
}};

// Same member order as kAddRows, since readBoxes() serves both pages and pickForChange() fills box
// i with entry i of memberTexts().
const std::array<BoxRow, 14> kChangeRows = {{
    {"Text14", "Name:", 0, false, kText},
    {"Text15", "Address:", 0, false, kText},
    {"Text16", "City State Zip:", 0, false, kText},
    {"Text17", "Social Security Number:", 0, false, kText},
    {"Text18", "Marital Status:", 2, true, kLetter},
    {"Text19", "Active (Y/N)", 2, true, kLetter},
    {"Text20", "Fed. Exemptions:", 2, false, kCount},
    {"Text35", " State Exemptions:", 2, false, kCount},
    {"Text13", "Non Taxable Deduction ", 0, false, kMoney},
    {"Text11", "Insurance:", 0, false, kMoney},
    {"Text21", "Hourly Pay Rate:", 0, false, kMoney},
    {"Text22", "Overtime Pay Rate:", 0, false, kMoney},
    {"Text39", "Additional Fed. Withholding:", 0, false, kMoney},
    {"Text40", "Additional State Withholding:", 0, false, kMoney},
}};

// The first twelve members in the order of memberTexts(). The two additional withholdings are left
// out, so this page does not show them.
const std::array<BoxRow, 12> kDeleteRows = {{
    {"Text25", "Name:", 0, false, kText},
    {"Text26", "Address:", 0, false, kText},
    {"Text27", "City State Zip:", 0, false, kText},
    {"Text28", "Social Security Number:", 0, false, kText},
    {"Text29", "Marital Status:", 0, false, kLetter},
    {"Text30", "Active (Y/N)", 0, false, kLetter},
    {"Text31", "Fed. Exemptions:", 0, false, kCount},
    {"Text36", " State Exemptions:", 0, false, kCount},
    {"Text24", "Non Taxable Deduction ", 0, false, kMoney},
    {"Text23", "Insurance:", 0, false, kMoney},
    {"Text32", "Hourly Pay Rate:", 0, false, kMoney},
    {"Text33", "Overtime Pay Rate:", 0, false, kMoney},
}};

// For the fourteen-row tables the result serves as PageBoxes. The Delete page has twelve rows, so
// its code loops over its table directly.
template <std::size_t N> std::array<const char*, N> namesOf(const std::array<BoxRow, N>& rows) {
    std::array<const char*, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = rows[i].box;
    return out;
}

// The label of a box without its blanks and colon, as a refusal names it.
std::string boxLabel(const char* box) {
    // The names are compared as strings, because comparing two char pointers would compare
    // addresses. The Delete table is not searched.
    for (const auto* rows : {&kAddRows, &kChangeRows})
        for (const BoxRow& r : *rows)
            if (std::string(r.box) == box) {
                // Trimming comes first so that the colon is the last character when it is tested:
                // "  Fed. Exemptions:" becomes "Fed. Exemptions".
                std::string l = core::trimBoth(r.label);
                if (!l.empty() && l.back() == ':') l.pop_back();
                return l;
            }
    // A box found in neither table is named by its control name.
    return box;
}

// The members of a record as the Change and Delete boxes show them: texts
// as stored, numbers in their shortest form.
std::array<std::string, 14> memberTexts(const core::EmployeeRecord& r) {
    // Entry i belongs to row i of kChangeRows and kDeleteRows, so a member added or moved here
    // must be moved in those tables too.
    return {r.Name.str(),
            r.Address.str(),
            r.CityStateZip.str(),
            r.SocialSecurityNumber.str(),
            r.MaritalStatus.str(),
            r.Active.str(),
            core::generalText(static_cast<int>(r.FedExemptions)),
            core::generalText(static_cast<int>(r.StateExemptions)),
            core::generalText(r.NonTaxDeduction),
            core::generalText(r.Insurance),
            core::generalText(r.HourlyRate),
            core::generalText(r.OvertimeRate),
            core::generalText(r.AddFedWithholding),
            core::generalText(r.AddStateWithholding)};
}

// The fourteen members of `from` into `to`; the others of `to` stay.
void setTypedMembers(core::EmployeeRecord& to, const core::EmployeeRecord& from) {
    // EmployeeNumber, AllowanceFactor, DeductionKind and FedAllowanceAmount are not among the
    // fourteen. saveChange() sets the last two itself after this call, and the first two keep what
    // the file held.
    to.Name = from.Name.str();
    to.Address = from.Address.str();
    to.CityStateZip = from.CityStateZip.str();
    to.SocialSecurityNumber = from.SocialSecurityNumber.str();
    to.MaritalStatus = from.MaritalStatus.str();
    to.Active = from.Active.str();
    to.FedExemptions = from.FedExemptions;
    to.StateExemptions = from.StateExemptions;
    to.NonTaxDeduction = from.NonTaxDeduction;
    to.Insurance = from.Insurance;
    to.HourlyRate = from.HourlyRate;
    to.OvertimeRate = from.OvertimeRate;
    to.AddFedWithholding = from.AddFedWithholding;
    to.AddStateWithholding = from.AddStateWithholding;
}

// These two are plain functions so that tableValue() can take them as pointers and treat a missing
// table the same way for both.
float federalWeeklyAllowance(const core::Session& s) { return readFederalTable(s).WeeklyAllowancePerExemption; }
float flatAnnualAllowance(const core::Session& s) { return readFlatStateTable(s).AnnualAllowance; }

} // namespace

// --- Design ------------------------------------------------------------------

plat::Control& Form79Employees::onPage(plat::Control& c, int page) {
    // Turns a place measured from the tabs' corner into one on the form, so a left of 600 becomes
    // 720. The offset is added to what the rectangle holds, so call this once per control and
    // after its rectangle is set.
    c.container = "SSTab1";
    c.page = page;
    c.rect.left += kTabs.left;
    c.rect.top += kTabs.top;
    return c;
}

void Form79Employees::build() {
    caption = "Employees";
    // 120 * 2 + 14640 + 120 makes 15000.
    width = kTabs.left * 2 + kTabs.width + 120;
    height = 9240;
    plat::Control& tabs = add(plat::Kind::TabStrip, "SSTab1");
    tabs.rect = kTabs;
    // The position of a caption is its page number: 0 is the title page, 1 Add, 2 Change, 3
    // Delete. The page numbers in the build methods and the cases in choosePage() depend on this
    // order.
    tabs.tabCaptions = {"UpDate Employees", "Add", "Change", "Delete"};
    tabs.Click = [this, &tabs] { choosePage(tabs.tab); };
    buildTitlePage();
    buildAddPage();
    buildChangePage();
    buildDeletePage();
    addMenu("mnuHelpAdd", "&Help on Add").Click = [this] { openHelpPage("AddEmployee.htm"); };
    addMenu("mnuHelpChange", "&Help on Change").Click = [this] { openHelpPage("ChangeEmpData.htm"); };
    addMenu("mnuHelpDelete", "&Help on Delete").Click = [this] { openHelpPage("DeleteEmployee.htm"); };
}

void Form79Employees::buildTitlePage() {
    plat::Control& title = onPage(label("lblTitle", "UpDate Employees", {600, 1200, 9000, 900}), 0);
    title.fontSize = 27.75;
    title.fontBold = true;
    onPage(label("lblTitleText", "Add, change and delete employees: choose a page above.", {600, 2200, 9000, 400}), 0)
        .fontSize = 10;
    plat::Control& exitButton = onPage(button(plat::Kind::CommandButton, "Command1", "E&xit", {600, 3000, 1800, 720}), 0);
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { Unload(); };
    const char* pictures[] = {"people", "card-file", "ledger-book"};
    for (int i = 0; i < 3; ++i) {
        plat::Control& pic = add(plat::Kind::Image, "Image" + std::to_string(i + 1));
        // The lefts come to 600, 3600 and 6600, still measured from the tabs' corner until
        // onPage() moves them.
        pic.rect = {600 + i * 3000, 4500, 2400, 2400};
        pic.picture = pictures[i];
        onPage(pic, 0);
    }
}

namespace {
// Places a page's rows of labels and boxes from (x, y); the Enter key walks
// them in order (the last has none) unless `locked`.
template <std::size_t N>
void placeRows(plat::Form& f, const std::array<BoxRow, N>& rows, int x, int labelWidth,
               const std::function<plat::Control&(plat::Control&)>& toPage, bool locked) {
    int y = kTop;
    for (const BoxRow& r : rows) {
        toPage(f.label(std::string("lbl") + r.box, r.label, {x, y + 30, labelWidth - 120, kBoxHeight}));
        plat::Control& box = toPage(f.textBox(r.box, {x + labelWidth, y, r.width, kBoxHeight}));
        box.maxLength = r.maxLength;
        box.locked = locked;
        y += kRow;
    }
    // Locked rows are for display, so they get neither the capitals nor the Enter walk.
    if (locked) return;
    // A second pass is needed because a handler holds a pointer to the next box, which does not
    // exist yet while the first pass is making its row.
    for (std::size_t i = 0; i + 1 < N; ++i) {
        plat::Control* next = &f.get(rows[i + 1].box);
        const bool caps = rows[i].caps;
        f.get(rows[i].box).KeyPress = [next, caps](int& k) {
            // In ASCII a capital lies 32 below its small letter, so 's' (115) becomes 'S' (83).
            // Characters outside a to z stay as typed.
            if (caps && k >= 'a' && k <= 'z') k -= 32;
            if (k != plat::key::Enter) return;
            k = 0;
            next->SetFocus();
        };
    }
}
} // namespace

void Form79Employees::buildAddPage() {
    constexpr int page = 1;
    auto toPage = [this](plat::Control& c) -> plat::Control& { return onPage(c, page); };
    placeRows(*this, kAddRows, 360, 3120, toPage, false);
    // Row 8 is the non taxable deduction. The two option buttons stand level with it and their
    // question one row higher, so this number must follow if the row moves in the table.
    const int deductionRow = kTop + 8 * kRow;
    onPage(label("Label40", " Is the above a % or $ amount?", {5280, deductionRow - kRow + 30, 3000, kBoxHeight}), page);
    onPage(button(plat::Kind::OptionButton, "Option1", "% Amount", {5280, deductionRow, 1500, kBoxHeight}), page);
    onPage(button(plat::Kind::OptionButton, "Option2", "$ Amount", {6900, deductionRow, 1500, kBoxHeight}), page);

    plat::Control& notice = onPage(label("Label41", "   Do not use commas on input !!", {9000, kTop, 4200, 360}), page);
    notice.fontBold = true;
    notice.foreColour = kRed;
    plat::Control& one = onPage(label("lblStep1", "1", {7800, kTop + 2 * kRow, 600, 840}), page);
    plat::Control& two = onPage(label("lblStep2", "2", {8400, kTop + 14 * kRow + 120, 600, 840}), page);
    for (plat::Control* d : {&one, &two}) {
        d->fontSize = 36;
        d->fontBold = true;
        d->foreColour = kRed;
    }
    plat::Control& save =
        onPage(button(plat::Kind::Button3D, "SaveButton", "&Save", {9120, kTop + 14 * kRow + 240, 2000, 600}), page);
    save.tooltip = "Click to save";
    save.picture = "save";
    save.fontSize = 10;
    save.Click = [this] { saveAdd(); };
}

void Form79Employees::buildChangePage() {
    constexpr int page = 2;
    onPage(label("Label50", "  Employees:", {240, kTop + 30, 3600, kBoxHeight}), page);
    plat::Control& list = onPage(listBox("List1", {240, kTop + kRow, 3360, 6400}), page);
    list.monospace = true;
    list.tooltip = "Click on employee to change ";
    list.Click = [this] { pickForChange(); };

    auto toPage = [this](plat::Control& c) -> plat::Control& { return onPage(c, page); };
    // The boxes start at 4200, to the right of the list, which ends at 240 + 3360 = 3600.
    placeRows(*this, kChangeRows, 4200, 3120, toPage, false);
    const int deductionRow = kTop + 8 * kRow;
    onPage(label("Label51", " Is the above a % or $ amount?", {9120, deductionRow - kRow + 30, 3000, kBoxHeight}), page);
    onPage(button(plat::Kind::OptionButton, "Option3", "% Amount", {9120, deductionRow, 1500, kBoxHeight}), page);
    onPage(button(plat::Kind::OptionButton, "Option4", "$ Amount", {10740, deductionRow, 1500, kBoxHeight}), page);

    plat::Control& notice =
        onPage(label("Label52", "   Do not use commas on input !!", {9120, kTop + 5 * kRow, 4200, 360}), page);
    notice.fontBold = true;
    notice.foreColour = kRed;
    plat::Control& one = onPage(label("lblStep3", "1", {3660, kTop + kRow, 500, 840}), page);
    plat::Control& two = onPage(label("lblStep4", "2", {12600, kTop + 2 * kRow, 600, 840}), page);
    plat::Control& three = onPage(label("lblStep5", "3", {11520, kTop + 14 * kRow + 120, 600, 840}), page);
    for (plat::Control* d : {&one, &two, &three}) {
        d->fontSize = 36;
        d->fontBold = true;
        d->foreColour = kRed;
    }
    plat::Control& save =
        onPage(button(plat::Kind::Button3D, "SaveOnChange", "&Save", {12120, kTop + 14 * kRow + 240, 2000, 600}), page);
    save.tooltip = "Click to save";
    save.picture = "save";
    save.fontSize = 10;
    save.Click = [this] { saveChange(); };
}

void Form79Employees::buildDeletePage() {
    constexpr int page = 3;
    onPage(label("Label60", "  Employees:", {240, kTop + 30, 3600, kBoxHeight}), page);
    plat::Control& list = onPage(listBox("List2", {240, kTop + kRow, 3360, 6400}), page);
    list.monospace = true;
    list.tooltip = "Click on employee to delete";
    list.Click = [this] { pickForDelete(); };

    auto toPage = [this](plat::Control& c) -> plat::Control& { return onPage(c, page); };
    placeRows(*this, kDeleteRows, 4200, 3120, toPage, true);
    // Locking stops typing but not the focus, so the display boxes are also taken out of the tab
    // order.
    for (const BoxRow& r : kDeleteRows) get(r.box).tabStop = false;

    // Twelve rows from 720 at 400 each end at 5520, and 120 more gives 5640 for the warning.
    const int y = kTop + 12 * kRow + 120;
    plat::Control& warning = onPage(
        label("Label61", "     The Delete Button will remove (ALL) information on this Employee", {4200, y, 8400, 360}),
        page);
    warning.foreColour = kRed;
    warning.fontBold = true;
    plat::Control& del =
        onPage(button(plat::Kind::CommandButton, "DeleteEntry", "&Delete Entry", {7320, y + 600, 2400, 600}), page);
    del.tooltip = "Delete Entry";
    del.Click = [this] { deletePicked(); };
    // No click handler is attached to this button; it carries a picture beside the delete button.
    plat::Control& inert = onPage(button(plat::Kind::Button3D, "SSCommand1", "!", {6480, y + 600, 600, 600}), page);
    inert.picture = "alerts";
    inert.tabStop = false;

    // The index runs against the step: step 1 has index 1 and step 2 has index 0. markDeleteStep()
    // looks the ribbons up by the same name and index, so a change here must be made there too.
    struct Marker {
        const char* name;
        int index;
        const char* caption;
        plat::Rect r;
    } markers[] = {{"ribTravelVia1", 1, "1", {3690, kTop + kRow, 420, 380}},
                   {"ribTravelVia2", 0, "2", {9900, y + 700, 420, 380}}};
    for (const Marker& m : markers) {
        plat::Control& c = add(plat::Kind::Ribbon, m.name, m.index);
        c.caption = m.caption;
        c.rect = m.r;
        onPage(c, page);
        c.fontBold = true;
        c.fontSize = 12;
        c.tabStop = false;
    }
}

// --- Pages and lists ---------------------------------------------------------

void Form79Employees::Load() {
    pick_ = 0;
    fillLists();
}

void Form79Employees::fillLists() {
    plat::Control& change = get("List1");
    plat::Control& del = get("List2");
    // Both lists are filled from one reading, so a row stands for the same record in either. Row r
    // is record r + 1, which both pick methods rely on.
    std::vector<std::string> rows = employeeListRows(session());
    change.Clear();
    del.Clear();
    change.rows = rows;
    // The move comes last because rows must not be used for its contents afterwards.
    del.rows = std::move(rows);
}

void Form79Employees::emptyBoxes(const PageBoxes& boxes) {
    for (const char* b : boxes) get(b).text.clear();
}

void Form79Employees::clearOptions() {
    for (const char* o : {"Option1", "Option2", "Option3", "Option4"}) get(o).value = 0;
}

// Gives the ribbon of the current step marquee style 3 and the other one 0. A step other than 1 or
// 2 would set both to 0.
void Form79Employees::markDeleteStep(int step) {
    get("ribTravelVia1", 1).marqueeStyle = step == 1 ? 3 : 0;
    get("ribTravelVia2", 0).marqueeStyle = step == 2 ? 3 : 0;
}

void Form79Employees::choosePage(int page) {
    // The pick must go when the page changes, because both pages use it. Otherwise a record picked
    // for a change would still be the one that the delete button acts on.
    pick_ = 0;
    switch (page) {
    case 1:
        emptyBoxes(namesOf(kAddRows));
        clearOptions();
        get("Text1").SetFocus();
        break;
    case 2:
        emptyBoxes(namesOf(kChangeRows));
        clearOptions();
        get("List1").SetFocus();
        break;
    case 3:
        for (const BoxRow& r : kDeleteRows) get(r.box).text.clear();
        clearOptions();
        markDeleteStep(1);
        get("List2").SetFocus();
        break;
    default: break;
    }
}

// --- Reading the boxes ----------------------------------------------------------

std::optional<double> Form79Employees::typedDeduction(const char* box) {
    // Reads the deduction ahead of the other boxes, so the question about % or $ can be put before
    // the rest is converted. The refusal has been shown by the time nullopt comes back, so callers
    // just return.
    try {
        return core::val(get(box).text);
    } catch (const core::RuntimeError&) {
        refuse(boxLabel(box) + " is out of range - employee not saved", kEmployeeQueryTitle, &get(box));
        return std::nullopt;
    }
}

std::optional<Form79Employees::Typed> Form79Employees::readBoxes(const PageBoxes& boxes) {
    Typed t;
    core::EmployeeRecord& r = t.members;
    auto text = [&](int i) -> const std::string& { return get(boxes[static_cast<std::size_t>(i)]).text; };
    r.Name = text(0);
    r.Address = text(1);
    r.CityStateZip = text(2);
    r.SocialSecurityNumber = text(3);
    r.MaritalStatus = text(4);
    r.Active = text(5);
    // The numbers: each converted here, so that none is written half-made.
    int at = 6;
    // at is kept on the box being converted, so the handler can name it. If State Exemptions
    // fails, at is 7 and the message carries that label.
    try {
        // The typed number is kept as a double beside the converted one, and the weekly allowance
        // is worked out from the double.
        t.fedExemptions = core::val(text(6));
        r.FedExemptions = core::toInteger(t.fedExemptions);
        at = 7;
        r.StateExemptions = core::toInteger(core::val(text(7)));
        at = 8;
        t.deduction = core::val(text(8));
        float* singles[] = {&r.NonTaxDeduction, &r.Insurance,          &r.HourlyRate,
                            &r.OvertimeRate,    &r.AddFedWithholding, &r.AddStateWithholding};
        // The pointers stand in the order of rows 8 to 13. With at = 10 the value goes to
        // singles[2], the hourly rate, which is row 10 in both tables.
        for (at = 8; at < 14; ++at) *singles[at - 8] = core::toSingle(core::val(text(at)));
    } catch (const core::RuntimeError&) {
        const char* box = boxes[static_cast<std::size_t>(at)];
        refuse(boxLabel(box) + " is out of range - employee not saved", kEmployeeQueryTitle, &get(box));
        return std::nullopt;
    }
    return t;
}

std::optional<float> Form79Employees::tableValue(const std::string& fileName,
                                                 float (*value)(const core::Session&)) {
    try {
        return value(session());
    } catch (const core::RuntimeError& e) {
        // An error of kind Refused is reported as a missing table and ends the save. Other kinds
        // go on to the caller.
        if (e.kind() != core::ErrorKind::Refused) throw;  // a file that cannot be read names itself
        refuse(missingTableText(fileName) + " - employee not saved", kEmployeeQueryTitle);
        return std::nullopt;
    }
}

// --- Add ---------------------------------------------------------------------------

void Form79Employees::saveAdd() {
    // The checks and table readings come before the write step, so a refusal among them returns
    // with the boxes as typed and nothing written.
    core::Session& s = session();
    plat::Control& nameBox = get("Text1");
    if (nameBox.text.empty()) {
        refuse("DO NOT SAVE A BLANK ENTRY !!!", kEmployeeQueryTitle, &nameBox);
        return;
    }
    // A name that reads as a free slot would make the new record look unused, so it is turned away
    // before anything is stored.
    if (core::namesFreeSlot(nameBox.text)) {
        refuse(kFreeSlotName, kEmployeeQueryTitle, &nameBox);
        return;
    }
    std::optional<double> deduction = typedDeduction("Text9");
    if (!deduction) return;
    // A deduction of zero or less passes without a choice, so the kind can still be open further
    // down.
    if (*deduction > 0 && get("Option1").value == 0 && get("Option2").value == 0) {
        refuse(kNonTaxQuery, kNonTaxTitle, &get("Text9"));
        return;
    }
    std::optional<Typed> typed = readBoxes(namesOf(kAddRows));
    if (!typed) return;
    std::optional<float> annual = tableValue(FlatStateTaxTable::fileName, flatAnnualAllowance);
    if (!annual) return;
    std::optional<float> weekly = tableValue(FederalTaxTable::fileName, federalWeeklyAllowance);
    if (!weekly) return;

    core::EmployeeRecord r = typed->members;
    // The percent button is looked at first, and a blank is stored when neither is set. The kind
    // follows the buttons even when the deduction is zero.
    r.DeductionKind = get("Option1").value ? "%" : get("Option2").value ? "$" : " ";
    try {
        // With 2 exemptions and a weekly allowance of 67.31 this gives 134.62. A product beyond a
        // Single's range is reported against the exemptions box, which is the typed part of it.
        r.FedAllowanceAmount = core::toSingle(typed->fedExemptions * static_cast<double>(*weekly));
    } catch (const core::RuntimeError&) {
        refuse(boxLabel("Text7") + " is out of range - employee not saved", kEmployeeQueryTitle, &get("Text7"));
        return;
    }
    // An annual allowance of 3500 gives a factor of about 0.673.
    r.AllowanceFactor = *annual / 5200.0f;

    {
        // The block ends the step before the lists are read again. Returning on a full file leaves
        // it without a commit and before anything has been appended.
        core::WriteStep step(s.root(), "Add employee");
        const int n = nextEmployeeNumber(step, s);
        // The limit is tested on the int, before the number is narrowed to 16 bits, where too
        // large a value would come out changed.
        if (n > core::kMaxRecordNumber) {
            refuse(kEmployeeFileFullText, kEmployeeQueryTitle);
            return;
        }
        r.EmployeeNumber = static_cast<int16_t>(n);
        appendEmployee(step, s, r);
        step.commit();
    }
    // Reached after the commit, so an exception during the write leaves the typed entry on the
    // screen.
    emptyBoxes(namesOf(kAddRows));
    get("Option1").value = 0;
    get("Option2").value = 0;
    fillLists();
    nameBox.SetFocus();
}

// --- Change ------------------------------------------------------------------------

void Form79Employees::pickForChange() {
    core::Session& s = session();
    const int n = get("List1").listIndex + 1;
    // An index of -1 gives 0 and is ignored. The upper test uses the present count, since the list
    // was filled earlier.
    if (n < 1 || n > employeeCount(s)) return;
    core::EmployeeRecord r = readEmployee(s, n);
    // Set after the record has been read, so an exception from the reading leaves the former pick
    // together with its boxes.
    pick_ = n;
    const std::array<std::string, 14> texts = memberTexts(r);
    const PageBoxes boxes = namesOf(kChangeRows);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        plat::Control& box = get(boxes[i]);
        box.text = texts[i];
    }
    get("Option3").value = r.DeductionKind == "%" ? 1 : 0;
    get("Option4").value = r.DeductionKind == "$" ? 1 : 0;
    get("Text14").SetFocus();
}

// Writes the boxes over the picked record. Without a pick the deduction and table checks still
// run, but nothing is written and the page is just emptied.
void Form79Employees::saveChange() {
    core::Session& s = session();
    if (pick_ > 0 && core::namesFreeSlot(get("Text14").text)) {
        refuse(kFreeSlotName, kEmployeeQueryTitle, &get("Text14"));
        return;
    }
    std::optional<double> deduction = typedDeduction("Text13");
    if (!deduction) return;
    const bool percent = get("Option3").value != 0, dollars = get("Option4").value != 0;
    if (*deduction > 0 && !percent && !dollars) {
        refuse(kNonTaxQuery, kNonTaxTitle, &get("Text13"));
        return;
    }
    // The state table is not needed here, because a change leaves AllowanceFactor as it is in the
    // record.
    std::optional<float> weekly = tableValue(FederalTaxTable::fileName, federalWeeklyAllowance);
    if (!weekly) return;

    if (pick_ > 0) {
        std::optional<Typed> typed = readBoxes(namesOf(kChangeRows));
        if (!typed) return;
        float allowance = 0;
        try {
            allowance = core::toSingle(typed->fedExemptions * static_cast<double>(*weekly));
        } catch (const core::RuntimeError&) {
            refuse(boxLabel("Text20") + " is out of range - employee not saved", kEmployeeQueryTitle, &get("Text20"));
            return;
        }
        core::WriteStep step(s.root(), "Change employee");
        // The record is read again inside the step, so the members that the page does not show
        // come from the file as it is now and not as it was at the pick.
        core::EmployeeRecord r = readEmployee(s, pick_);
        setTypedMembers(r, typed->members);
        // A zero deduction blanks the kind whatever button is set. With a negative one and no
        // button set, none of the branches applies and the stored kind stays.
        if (typed->deduction == 0) r.DeductionKind = " ";
        else if (percent) r.DeductionKind = "%";
        else if (dollars) r.DeductionKind = "$";
        r.FedAllowanceAmount = allowance;
        writeEmployee(step, s, pick_, r);
        step.commit();
    }
    emptyBoxes(namesOf(kChangeRows));
    get("Option3").value = 0;
    get("Option4").value = 0;
    fillLists();
    // Without this a second click on Save would still have a record to write to, with the boxes
    // now empty.
    pick_ = 0;
    get("List1").SetFocus();
}

// --- Delete ------------------------------------------------------------------------

void Form79Employees::pickForDelete() {
    core::Session& s = session();
    const int n = get("List2").listIndex + 1;
    if (n < 1 || n > employeeCount(s)) return;
    core::EmployeeRecord r = readEmployee(s, n);
    // Setting the pick is what arms the delete button; until then deletePicked() writes nothing.
    pick_ = n;
    const std::array<std::string, 14> texts = memberTexts(r);
    for (std::size_t i = 0; i < kDeleteRows.size(); ++i) {
        plat::Control& box = get(kDeleteRows[i].box);
        box.text = texts[i];
    }
    markDeleteStep(2);
    get("DeleteEntry").SetFocus();
}

// Puts an open slot in place of the picked record, without asking first. The record keeps its
// position, so the records after it keep their numbers and their rows in the lists.
void Form79Employees::deletePicked() {
    core::Session& s = session();
    if (pick_ > 0) {
        core::WriteStep step(s.root(), "Delete employee");
        writeEmployee(step, s, pick_, openSlotOf(readEmployee(s, pick_)));
        step.commit();
    }
    // Runs without a pick as well, so a press with nothing picked just resets the page to step 1.
    for (const BoxRow& r : kDeleteRows) get(r.box).text.clear();
    fillLists();
    markDeleteStep(1);
    // Dropped so that another press does not write to the same slot again.
    pick_ = 0;
    get("List2").SetFocus();
}

} // namespace payroll
