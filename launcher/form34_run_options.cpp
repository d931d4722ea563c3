/*
 * Shows the run options as a column of labelled boxes and writes them back when Save is pressed. A
 * layout table gives build the rows and the Enter chain; Load then fills the boxes by name, and
 * save gathers their texts again, checks two of them and hands everything to writeRunOptionsBoxes.
 * Load also keeps the list of files it could not read, which save passes on, so Load has to run
 * first. A layout must contain every box name that Load and save ask for.
 */
#include "launcher/form34_run_options.h"

#include "core/session.h"
#include "launcher/run_options_files.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace launcher {

// Takes over the box's KeyPress handler. The handler keeps the pointer next, so that box must live
// as long as this one; null leaves Enter alone.
void attachRunOptionsKeys(plat::Control& box, bool capitals, plat::Control* next) {
    box.KeyPress = [capitals, next](int& k) {
        // Changes the key in place before it reaches the box: 'q' is 113 and becomes 81, 'Q'.
        // Letters outside a to z pass through unchanged.
        if (capitals && k >= 'a' && k <= 'z') k -= 32;
        if (k == plat::key::Enter && next) {
            k = 0;
            next->SetFocus();
        }
    };
}

namespace {
constexpr int kLightGreen = 0xC0FFC0;  // &HBBGGRR
constexpr int kGreen = 0x008000;       // the large step digits
constexpr int kRed = 0x0000FF;         // the frame round Save
// In twips. A label runs from 240 to 3480, which leaves a gap of 120 before the box at 3600.
constexpr int kLabelLeft = 240, kLabelWidth = 3240, kBoxLeft = 3600, kRowHeight = 285;
} // namespace

const RunOptionsLayout& usaRunOptionsLayout() {
    // Top to bottom, one row every 480 twips. Text12, the tax rate, has no
    // key handling: Enter there moves nowhere.
    static const RunOptionsLayout layout{
        {
            {"Text1", "Label1", "   Use Automatic Invoice Numbers (Y/N)", 480, 615, true, "Text2"},
            {"Text2", "Label2", "  Invoice Number Sequence Set At:", 960, 1335, false, "Text3"},
            {"Text3", "Label3", "  Total Categories in use:", 1440, 1335, false, "Text4"},
            {"Text4", "Label4", " Company Name:", 1920, 4800, true, "Text5"},
            {"Text5", "Label5", " Company Address:", 2400, 4800, true, "Text6"},
            {"Text6", "Label6", "  Company City State and Zip:", 2880, 4800, true, "Text7"},
            {"Text7", "Label7", " Company Phone:", 3360, 2415, false, "Text9"},
            {"Text9", "Label8", "   Use Automatic PO Numbers (Y/N)", 3840, 615, true, "Text10"},
            {"Text10", "Label9", "  PO Number Sequence Set At:", 4320, 1335, false, "Text12"},
            {"Text12", "Label10", " State tax %  Example 6", 4800, 615, false, ""},
        },
        {"Text12"},
    };
    // The form keeps a reference to the layout, not a copy. Being static, this one outlives the
    // forms that use it; a layout passed to the other constructor must do the same.
    return layout;
}

void Form34RunOptions::build() {
    caption = "System Run Options";
    width = 10380;
    height = 6900;
    backColour = kLightGreen;

    // All boxes are made in this pass and get their key handlers in a later one, because a handler
    // needs a pointer to the next box. Text1 leads to Text2, which does not exist yet when Text1
    // is made.
    for (const RunOptionsRow& r : layout_.rows) {
        plat::Control& l = label(r.labelName, r.label, {kLabelLeft, r.top + 30, kLabelWidth, kRowHeight});
        // An empty font name or a size of 0 leaves what label() has set.
        if (r.labelFont[0] != '\0') l.fontName = r.labelFont;
        if (r.labelFontSize > 0) l.fontSize = r.labelFontSize;
        textBox(r.box, {kBoxLeft, r.top, r.width, kRowHeight});
    }
    // The start-in-Main-Gate value, carried from load to save unseen.
    plat::Control& gate = textBox("Text8", {kBoxLeft + 5040, 480, 615, kRowHeight});
    gate.visible = false;

    // Key handling: capitals where marked, Enter along the chain.
    for (const RunOptionsRow& r : layout_.rows)
        if (r.capitals || r.next[0] != '\0')
            attachRunOptionsKeys(get(r.box), r.capitals, r.next[0] != '\0' ? &get(r.next) : nullptr);
    // This box is not in the table, so its keys are attached by hand. Text4 must therefore be a
    // row of every layout.
    attachRunOptionsKeys(gate, true, &get("Text4"));

    // The order of work: the boxes (1), then Save (2).
    plat::Control& one = label("Label20", "1", {8760, 2040, 600, 840});
    one.fontSize = 36;
    one.fontBold = true;
    one.foreColour = kGreen;
    plat::Control& two = label("Label21", "2", {7800, 4920, 600, 840});
    two.fontSize = 36;
    two.fontBold = true;
    two.foreColour = kGreen;
    // Four red lines frame the Save button.
    const plat::Rect frame{8520, 4920, 1440, 840};
    // A line is a rectangle without height or width. The frame spans 8520 to 9960 across and 4920
    // to 5760 down, 120 outside the button on each side.
    add(plat::Kind::Line, "Line1").rect = {frame.left, frame.top, frame.width, 0};
    add(plat::Kind::Line, "Line2").rect = {frame.left, frame.top + frame.height, frame.width, 0};
    add(plat::Kind::Line, "Line3").rect = {frame.left, frame.top, 0, frame.height};
    add(plat::Kind::Line, "Line4").rect = {frame.left + frame.width, frame.top, 0, frame.height};
    for (const char* line : {"Line1", "Line2", "Line3", "Line4"}) get(line).borderColour = kRed;
    plat::Control& saveButton = button(plat::Kind::Button3D, "SaveButton", "Save", {8640, 5040, 1200, 600});
    saveButton.tooltip = "Click to Save";
    saveButton.fontBold = true;
    saveButton.Click = [this] { save(); };

    plat::Control& exitButton = button(plat::Kind::CommandButton, "Command2", "Exit", {8640, 480, 1200, 600});
    exitButton.picture = "exit";
    exitButton.Click = [this] { Unload(); };

    plat::Control& warning = button(plat::Kind::Ribbon, "ribTravelVia", "Don't use commas on input",
                                    {4440, 4800, 3120, 285}, 0);
    // Stays hidden until Load shows it and sets its text moving. It is made with index 0, so it
    // has to be fetched with that index too.
    warning.visible = false;
    warning.fontBold = true;

    addMenu("mnuHelp", "&Help").Click = [this] { openHelpPage("sysrunoptions-1078.htm"); };
}

void Form34RunOptions::Load() {
    RunOptionsRead read = readRunOptionsBoxes(session());
    const RunOptionsBoxes& b = read.boxes;
    // Kept for save, which tells the writer which files gave nothing when the boxes were filled.
    unreadable_ = read.unreadable;
    get("Text1").text = b.invoiceNumbering;
    get("Text2").text = b.nextInvoice;
    get("Text3").text = b.categories;
    get("Text8").text = b.gateStart;
    get("Text4").text = b.companyName;
    get("Text5").text = b.companyAddress;
    get("Text6").text = b.companyCityStateZip;
    get("Text7").text = b.companyPhone;
    get("Text9").text = b.poNumbering;
    get("Text10").text = b.nextPo;
    // A box without a matching rate is emptied, so nothing from an earlier load remains. The USA
    // layout has one box and uses only the first rate.
    for (std::size_t i = 0; i < layout_.rateBoxes.size(); ++i)
        get(layout_.rateBoxes[i]).text = i < b.taxRates.size() ? b.taxRates[i] : std::string();
    plat::Control& warning = get("ribTravelVia", 0);
    warning.visible = true;
    warning.marqueeStyle = 3;
    // Reported last and one by one, so a problem with one file does not keep the other boxes from
    // being filled.
    for (const std::string& p : read.problems) program().messageBox(p, "File Status Query");
}

// Both checks come before anything is gathered or written, so a refusal leaves the files untouched
// and the form open with what was typed.
void Form34RunOptions::save() {
    plat::Control& categoriesBox = get("Text3");
    // Gives no value when the text is not an acceptable number. The parsed number and the text as
    // typed are both handed to the writer.
    auto categories = categoriesFromText(categoriesBox.text);
    if (!categories) {
        refuse("Total Categories in use must be a whole number from -32768 to 32767", "Categories Query",
               &categoriesBox);
        return;
    }
    plat::Control& nextPoBox = get("Text10");
    if (!isNextPoNumber(nextPoBox.text)) {
        refuse("PO Number Sequence must be a whole number from 0 to 9999999", "PO Number Query", &nextPoBox);
        return;
    }
    RunOptionsBoxes b;
    b.invoiceNumbering = get("Text1").text;
    b.nextInvoice = get("Text2").text;
    b.categories = categoriesBox.text;
    b.companyName = get("Text4").text;
    b.companyAddress = get("Text5").text;
    b.companyCityStateZip = get("Text6").text;
    b.companyPhone = get("Text7").text;
    b.gateStart = get("Text8").text;
    b.poNumbering = get("Text9").text;
    b.nextPo = get("Text10").text;
    // Follows the order of rateBoxes, so the position in taxRates stays the rate's number less
    // one, as Load expects.
    for (const char* box : layout_.rateBoxes) b.taxRates.push_back(get(box).text);
    // The form closes only after the write has returned.
    writeRunOptionsBoxes(session(), b, *categories, unreadable_);
    Unload();
}

} // namespace launcher
