/*
 * Takes the payroll one employee at a time through typing, calculating, printing and saving. Load
 * looks for the next employee to pay from employeeNumber_ on, calculate fills held_ and record_,
 * and quickPrint and save work from what it held. moveOn raises the number and shows the form
 * again, which runs the search from there, so the number must outlast Unload. held_ is cleared
 * whenever the employee or the input is dropped.
 */
#include "payroll/form53_pay_calculation.h"

#include <algorithm>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/recordfile.h"
#include "core/session.h"
#include "payroll/employee_file.h"
#include "payroll/payroll_processing.h"
#include "payroll/tax_tables.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace payroll {

namespace {

constexpr const char* kQueryTitle = "Payroll Query";
constexpr const char* kDeletedText = "Employee Record Deleted - Nothing Saved";
constexpr int kLightBlue = 0xFFE0C0;  // &HBBGGRR
constexpr int kRed = 0x0000FF;
constexpr int kBoxHeight = 315;

// The caller supplies the end of the sentence, such as "pay not saved", so that the user learns
// which action was given up.
std::string missingOptionsText(const char* notDone) {
    return std::string("Run options ") + kPayrollRunOptionsFile + " is missing or incomplete - " + notDone;
}

} // namespace

void Form53PayCalculation::build() {
    caption = "Calculate Current Payroll";
    width = 12000;
    height = 7200;
    backColour = kLightBlue;

    label("Label1", "  Payroll For:", {240, 390, 1560, kBoxHeight});
    textBox("Text1", {1800, 360, 3480, kBoxHeight}).maxLength = 25;

    struct Row {
        const char* box;
        const char* label;
        bool hint;
    };
    // The order here is the order on the screen, with Text6 above Text5. Labels and hints count
    // from 2 by position, so Text6 stands beside Label5 and lblHint5. Text5 has no hint because
    // the Enter chain ends there.
    const Row rows[] = {{"Text2", " Hours Worked:          IE 38.5", true},
                        {"Text3", "Overtime Hours:", true},
                        {"Text4", " Add.Taxed Income:", true},
                        {"Text6", " Non Taxed Income:", true},
                        {"Text5", "Other Deductions:", false}};
    int y = 1080;
    int n = 1;
    for (const Row& r : rows) {
        ++n;
        label("Label" + std::to_string(n), r.label, {240, y + 30, 2640, kBoxHeight});
        textBox(r.box, {2880, y, 1320, kBoxHeight});
        if (r.hint) label("lblHint" + std::to_string(n), " <Hit Enter>", {4260, y + 30, 1200, kBoxHeight});
        y += 600;
    }
    // The Enter chain; the first Enter also moves the step indicator on.
    const std::pair<const char*, const char*> chain[] = {
        {"Text2", "Text3"}, {"Text3", "Text4"}, {"Text4", "Text6"}, {"Text6", "Text5"}};
    for (const auto& [from, to] : chain) {
        // The target and the flag are worked out now and copied into the handler, because the
        // loop's variables are gone by the time a key is pressed.
        plat::Control* next = &get(to);
        const bool first = std::string(from) == "Text2";
        get(from).KeyPress = [this, next, first](int& k) {
            if (k != plat::key::Enter) return;
            // The key is passed by reference; setting it to 0 uses up the Enter before the focus
            // moves.
            k = 0;
            next->SetFocus();
            if (first) indicate(2);
        };
    }

    plat::Control& list = listBox("List1", {5640, 360, 6000, 4440});
    list.fontName = "Courier New";
    list.fontSize = 9;
    list.monospace = true;

    // The steps: a blinking indicator beside the hours, then above each
    // button in turn.
    struct Step {
        const char* name;
        int index;
        const char* caption;
        plat::Rect r;
    };
    // The name and the index together identify an indicator, and indicate looks them up with the
    // same pairs (0, 1, 0, 1). A change here has to be made there too.
    const Step steps[] = {{"ribTravelVia1", 0, "1", {4260, 690, 420, 380}},
                          {"ribTravelVia2", 1, "2", {600, 4560, 420, 380}},
                          {"ribTravelVia3", 0, "3", {2640, 4560, 420, 380}},
                          {"ribTravelVia4", 1, "4", {4680, 4560, 420, 380}}};
    for (const Step& s : steps) {
        plat::Control& c = add(plat::Kind::Ribbon, s.name, s.index);
        c.caption = s.caption;
        c.rect = s.r;
        c.fontBold = true;
        c.fontSize = 12;
        c.tabStop = false;
        c.visible = false;
    }

    auto hoverBold = [](plat::Control& c) {
        c.MouseEnter = [&c] { c.fontBold = true; };
        c.MouseExit = [&c] { c.fontBold = false; };
    };
    plat::Control& calc = button(plat::Kind::Ribbon, "CalcPay", "&Calc Pay", {240, 5040, 1800, 600});
    calc.tooltip = "Calc pay";
    calc.picture = "calculator";
    calc.Click = [this] { calculate(); };
    hoverBold(calc);
    plat::Control& print = button(plat::Kind::Button3D, "QuickPrint", "&Quick Print", {2280, 5040, 1800, 600});
    print.picture = "printer";
    print.Click = [this] { quickPrint(); };
    hoverBold(print);
    plat::Control& save = button(plat::Kind::Button3D, "SaveButton", "&Save", {4320, 5040, 1800, 600});
    save.tooltip = "Click to save";
    save.picture = "save";
    // The local variable named save hides the method inside this function, so the call needs
    // this->.
    save.Click = [this] { this->save(); };
    plat::Control& refreshButton = button(plat::Kind::Ribbon, "RefreshRibbon", "&Refresh", {6360, 5040, 1800, 600});
    refreshButton.tooltip = "Refresh";
    refreshButton.Click = [this] { refresh(); };
    hoverBold(refreshButton);
    plat::Control& exitButton = button(plat::Kind::CommandButton, "Command4", "E&xit", {9840, 5040, 1800, 1200});
    exitButton.picture = "exit";
    exitButton.Click = [this] { exitScreen(); };

    plat::Control& note = label("Label8", "Save moves on to the next employee.", {240, 5880, 6000, 300});
    note.foreColour = kRed;

    addMenu("mnuHelp", "&Help").Click = [this] { openHelpPage("CalculatePay.htm"); };
}

void Form53PayCalculation::Load() {
    // Drops the previous employee's figures, so that they cannot be printed or saved under the
    // next one.
    held_ = HeldPay{};
    indicate(1);
    // A new form holds 0. exitScreen leaves 1, so reopening after Exit does not come through here.
    if (employeeNumber_ <= 0) {
        employeeNumber_ = 1;
        get("RefreshRibbon").fontBold = false;
        get("CalcPay").fontBold = false;
    }
    // The search may pass over records: asked from 4, it can answer 6 if 4 and 5 are not to be
    // paid, and the walk then goes on from 6. A number of 0 or less means that none is left; with
    // 12 records the place then becomes 13.
    const EmployeeToPay next = findEmployeeToPay(session(), employeeNumber_);
    shown_ = next.number > 0;
    if (shown_) {
        employeeNumber_ = next.number;
        get("Text1").text = next.record.Name.str();
    } else {
        // Past the last employee: the number stays past the file.
        employeeNumber_ = employeeCount(session()) + 1;
    }
    program().beep();
}

// An indicator once shown stays visible; the steps only change its marquee style, 3 to blink and 0
// to stand still.
void Form53PayCalculation::indicate(int step) {
    // Load and Refresh show the first indicator blinking and stop the
    // others; each later step stops the one before it.
    plat::Control& one = get("ribTravelVia1", 0);
    plat::Control& two = get("ribTravelVia2", 1);
    plat::Control& three = get("ribTravelVia3", 0);
    plat::Control& four = get("ribTravelVia4", 1);
    switch (step) {
    case 1:
        for (plat::Control* c : {&two, &three, &four}) c->marqueeStyle = 0;
        one.visible = true;
        one.marqueeStyle = 3;
        break;
    case 2:
        one.marqueeStyle = 0;
        two.visible = true;
        two.marqueeStyle = 3;
        break;
    case 3:
        two.marqueeStyle = 0;
        three.visible = true;
        three.marqueeStyle = 3;
        break;
    // Step 4, after a quick print.
    default:
        three.marqueeStyle = 0;
        four.visible = true;
        four.marqueeStyle = 3;
        break;
    }
}

std::optional<PayrollRunOptions> Form53PayCalculation::runOptions(const char* notDone) {
    try {
        return readPayrollRunOptions(session());
    } catch (const core::RuntimeError& e) {
        // Only a missing or short file becomes a refusal and an empty result, on which the caller
        // must stop. Other errors go on unchanged to whoever handles them.
        if (e.kind() != core::ErrorKind::FileNotFound && e.kind() != core::ErrorKind::ReadPastEnd) throw;
        refuse(missingOptionsText(notDone), kQueryTitle);
        return std::nullopt;
    }
}

// Everything is read and checked before held_ changes, so a refused table, option or input leaves
// the last good calculation ready to print or save.
void Form53PayCalculation::calculate() {
    if (!shown_) return;
    core::Session& s = session();
    PayTables tables;
    try {
        tables.flat = readFlatStateTable(s);
        tables.federal = readFederalTable(s);
        tables.graduated = readGraduatedTable(s);
    } catch (const core::RuntimeError& e) {
        if (e.kind() != core::ErrorKind::Refused) throw;  // a file that cannot be read names itself
        refuse(missingTableText(e.file()) + " - pay not calculated", kQueryTitle);
        return;
    }
    std::optional<PayrollRunOptions> options = runOptions("pay not calculated");
    if (!options) return;
    core::EmployeeRecord r;
    if (!readEmployeeSlot(s, employeeNumber_, r)) {
        refuse(kDeletedText, kQueryTitle);
        // The record is gone, so the walk goes on as it does after a save. Nothing may follow but
        // the return, since the form has by then been loaded for the next employee.
        moveOn();
        return;
    }
    TypedPay typed;
    typed.hours = core::val(get("Text2").text);
    typed.overtimeHours = core::val(get("Text3").text);
    typed.taxedIncome = core::val(get("Text4").text);
    // Text6 holds the non-taxed income and Text5 the deductions; the names do not follow the order
    // on the screen.
    typed.nonTaxedIncome = core::val(get("Text6").text);
    typed.otherDeductions = core::val(get("Text5").text);
    PayCalculation c = calculatePay(r, typed, tables, *options);
    if (!c.refusal.empty()) {
        refuse(c.refusal, kQueryTitle);
        return;
    }
    // The pay and the record are stored together, so the heading of a quick print describes the
    // same record its figures were worked out from.
    held_ = c.pay;
    record_ = r;
    plat::Control& list = get("List1");
    for (std::string& l : c.lines) list.AddItem(std::move(l));
    indicate(3);
}

void Form53PayCalculation::quickPrint() {
    // A net pay of exactly 0 counts as nothing to print, even when a calculation gave it.
    if (!shown_ || held_.netPay == 0) return;
    std::optional<PayrollRunOptions> options = runOptions("pay not printed");
    if (!options) return;
    QuickPrintHeader h;
    // The name is taken from the box as it reads now, while the marital status, exemptions and
    // rate come from the record of the last calculation.
    h.name = get("Text1").text;
    h.todayShort = session().todayShort();
    h.employeeNumber = employeeNumber_;
    h.maritalStatus = record_.MaritalStatus.str();
    h.fedExemptions = record_.FedExemptions;
    h.hourlyRate = record_.HourlyRate;
    printQuickPay(program().printer(), h, held_, stateInWholeDollars(*options));
    indicate(4);
}

void Form53PayCalculation::save() {
    if (!shown_) return;
    std::optional<PayrollRunOptions> options = runOptions("pay not saved");
    if (!options) return;
    // A false result means that the record was deleted meanwhile. The walk moves on either way;
    // only missing run options, caught above, keep the same employee on the screen.
    if (!saveCurrentPay(session(), employeeNumber_, held_, stateInWholeDollars(*options)))
        refuse(kDeletedText, kQueryTitle);
    moveOn();
}

// Unloading and showing the form by its own name makes Load run again from the raised number:
// after record 5 the search starts at 6. After 32767 the number becomes 32768 and is not raised
// further.
void Form53PayCalculation::moveOn() {
    held_ = HeldPay{};
    // Past record 32767 too: the walk ends there, never showing it again.
    if (employeeNumber_ <= core::kMaxRecordNumber) ++employeeNumber_;
    Unload();
    program().show(name());
}

void Form53PayCalculation::refresh() {
    get("CalcPay").value = -1;
    // Text1 is left out because the employee stays the same; only the week's input is emptied.
    for (const char* box : {"Text2", "Text3", "Text4", "Text5", "Text6"}) get(box).text.clear();
    get("List1").Clear();
    // Without this, Quick print and Save would still use figures that are no longer on the screen.
    held_ = HeldPay{};
    indicate(1);
    get("Text2").SetFocus();
}

void Form53PayCalculation::exitScreen() {
    // Set before closing, so that the next opening searches from the first record again.
    employeeNumber_ = 1;
    Unload();
}

} // namespace payroll
