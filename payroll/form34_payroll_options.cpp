/*
 * Shows the payroll run options in one column of boxes, fills them from the stored values and
 * writes them back on Save. Load keeps the list of files that gave nothing, and save passes that
 * list on with the typed values, so Load has to run before save. Both checks in save come before
 * the write step is opened, so a refused entry changes no file and leaves the form on the screen.
 */
#include "payroll/form34_payroll_options.h"

#include "core/session.h"
#include "core/write_step.h"
#include "launcher/form34_run_options.h"
#include "payroll/payroll_options.h"
#include "platform/program.h"

namespace payroll {

namespace {
constexpr int kLightGreen = 0xC0FFC0;  // &HBBGGRR
constexpr int kGreen = 0x008000;       // the large step digits
// The low byte is red here, so 0x0000FF is pure red; read as RGB it would be blue.
constexpr int kRed = 0x0000FF;         // the frame round Save
constexpr int kLabelLeft = 240, kLabelWidth = 3480, kBoxLeft = 3840, kRowHeight = 285;
} // namespace

void Form34PayrollOptions::build() {
    caption = "System Run Options";
    width = 10380;
    height = 6900;
    backColour = kLightGreen;

    struct Row {
        const char* box;
        const char* label;
        int width;
        int maxLength;
    };
    // Top to bottom, in one column.
    const Row rows[] = {
        {"Text1", "Use Flat Tax Percent  (Y/N):", 615, 1},
        {"Text8", " Use Graduated Tax Charts  (Y/N):", 615, 1},
        {"Text3", "State Tax Rounded to $  (Y/N):", 615, 0},
        {"Text4", " Company Name:", 4800, 0},
        {"Text5", " Company Address:", 4800, 0},
        {"Text6", "  Company City State and Zip:", 4800, 0},
        {"Text7", " Company Phone:", 2415, 0},
        {"Text2", " Use Auto Check Numbers  (Y/N):", 615, 1},
        {"Text10", "Paycheck  Number Sequence Set At:", 1335, 0},
    };
    int top = 360;
    int n = 0;
    // Labels are numbered by position and boxes keep the names given in the table, so the numbers
    // need not match: the second row pairs Label2 with Text8.
    for (const Row& r : rows) {
        ++n;
        label("Label" + std::to_string(n), r.label, {kLabelLeft, top + 30, kLabelWidth, kRowHeight});
        textBox(r.box, {kBoxLeft, top, r.width, kRowHeight}).maxLength = r.maxLength;
        // Boxes are 285 high, so a step of 480 leaves a gap of 195; the ninth row starts at 360 +
        // 8 x 480 = 4200.
        top += 480;
    }

    // Capitals and the Enter chain; Text10 has no handler.
    struct Link {
        const char* box;
        bool capitals;
        const char* next;
    };
    // The links follow the screen from top to bottom, not the numbers in the names: Enter in Text1
    // leads to Text8, then to Text3. A row moved in the table above needs its link moved here too.
    const Link chain[] = {{"Text1", true, "Text8"},  {"Text8", true, "Text3"}, {"Text3", true, "Text4"},
                          {"Text4", true, "Text5"},  {"Text5", true, "Text6"}, {"Text6", true, "Text7"},
                          {"Text7", false, "Text2"}, {"Text2", false, "Text10"}};
    for (const Link& l : chain) launcher::attachRunOptionsKeys(get(l.box), l.capitals, &get(l.next));

    // The order of work: the boxes (1), then Save (2).
    plat::Control& one = label("Label20", "1", {8880, 1800, 600, 840});
    one.fontSize = 36;
    one.fontBold = true;
    one.foreColour = kGreen;
    plat::Control& two = label("Label21", "2", {7800, 4920, 600, 840});
    two.fontSize = 36;
    two.fontBold = true;
    two.foreColour = kGreen;
    // Four red lines frame the Save button.
    const plat::Rect frame{8520, 4920, 1440, 840};
    add(plat::Kind::Line, "Line1").rect = {frame.left, frame.top, frame.width, 0};
    add(plat::Kind::Line, "Line2").rect = {frame.left, frame.top + frame.height, frame.width, 0};
    add(plat::Kind::Line, "Line3").rect = {frame.left, frame.top, 0, frame.height};
    add(plat::Kind::Line, "Line4").rect = {frame.left + frame.width, frame.top, 0, frame.height};
    for (const char* line : {"Line1", "Line2", "Line3", "Line4"}) get(line).borderColour = kRed;
    plat::Control& saveButton = button(plat::Kind::Button3D, "SaveButton", "Save", {8640, 5040, 1200, 600});
    saveButton.tooltip = "Click to Save";
    saveButton.picture = "save";
    saveButton.fontBold = true;
    saveButton.Click = [this] { save(); };

    plat::Control& exitButton = button(plat::Kind::CommandButton, "Command2", "Exit", {8640, 360, 1200, 600});
    exitButton.picture = "exit";
    exitButton.Click = [this] { Unload(); };

    // The framed notice.
    plat::Control& notice = add(plat::Kind::Frame, "Frame1");
    notice.rect = {5280, 360, 3120, 480};
    // The rectangle counts from the form's corner although the container is Frame1: 5340 is 60 to
    // the right of the frame's left edge at 5280.
    plat::Control& commas = label("Label30", "   Do not use commas on input !!", {5340, 450, 3000, 300});
    commas.fontBold = true;
    commas.container = "Frame1";

    addMenu("mnuHelp", "&Help").Click = [this] { openHelpPage("SystemRunOptions.htm"); };
}

void Form34PayrollOptions::Load() {
    PayrollOptionsRead read = readPayrollOptionBoxes(session());
    const PayrollOptionBoxes& b = read.boxes;
    // Replaced at each Load and kept until save, which needs to know which files could not be read
    // when the boxes were filled.
    unreadable_ = read.unreadable;
    get("Text1").text = b.flatStateTax;
    get("Text2").text = b.autoCheckNumbers;
    get("Text8").text = b.graduatedCharts;
    get("Text3").text = b.roundedToDollars;
    get("Text4").text = b.companyName;
    get("Text5").text = b.companyAddress;
    get("Text6").text = b.companyCityStateZip;
    get("Text7").text = b.companyPhone;
    get("Text10").text = b.checkNumber;
    // The messages come after the last box is filled, so a problem with one file does not keep the
    // values of the others off the screen.
    for (const std::string& p : read.problems) program().messageBox(p, "File Status Query");
}

void Form34PayrollOptions::save() {
    plat::Control& flat = get("Text1");
    const std::string graduated = get("Text8").text;
    // Only the exact pairs Y/Y and N/N are refused. One Y and one N pass in either order, and so
    // do two empty boxes.
    if ((flat.text == "Y" && graduated == "Y") || (flat.text == "N" && graduated == "N")) {
        refuse("First two fields cannot be the same", "Field Match Query", &flat);
        return;
    }
    plat::Control& numberBox = get("Text10");
    // The result is tested for being present, not for being nonzero, so a sequence number of 0 is
    // not refused by this test. 32768 is one past the range and is refused.
    auto checkNumber = checkNumberFromText(numberBox.text);
    if (!checkNumber) {
        refuse("Paycheck Number Sequence must be a whole number from -32768 to 32767", "Check Number Query",
               &numberBox);
        return;
    }
    PayrollOptionBoxes b;
    b.flatStateTax = flat.text;
    b.graduatedCharts = graduated;
    b.roundedToDollars = get("Text3").text;
    b.companyName = get("Text4").text;
    b.companyAddress = get("Text5").text;
    b.companyCityStateZip = get("Text6").text;
    b.companyPhone = get("Text7").text;
    b.autoCheckNumbers = get("Text2").text;
    b.checkNumber = numberBox.text;
    // The three files are written as one step, so commit comes only after all the values are
    // handed over. An exception before it also skips Unload, and the typed values stay on the
    // screen.
    core::WriteStep step(session().root(), "Payroll run options");
    writePayrollOptionBoxes(step, session(), b, *checkNumber, unreadable_);
    step.commit();
    Unload();
}

} // namespace payroll
