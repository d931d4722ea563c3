/*
 * Lays out the cost exception screen and ties its controls to handlers, leaving the file work to
 * the masters and cost exception functions. A key in Text15 fills List1 with vendors, a click
 * there puts the vendor into sheet_ and lists its rows, a click on a row copies that row into five
 * boxes, and Enter in Text11 saves the boxes and lists the rows again. sheet_ carries the vendor
 * and the rows from step to step, while picked_ and enterReady_ tie the boxes to one row of the
 * current listing.
 */
#include "purchasing/form17_vendor_cost_exceptions.h"

#include "masters/vendor_files.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/refresh_ribbon.h"

namespace purchasing {

namespace {

// The column captions over the item list and the boxes under them, at the
// characters where the columns of a row begin (Courier New 9: 108 twips a
// character).
struct Column {
    const char* label;
    const char* caption;
    int character;  // from 1
    const char* box;
    int boxWidth;
};
// The character positions have to match the row text that listCostExceptions builds, or the
// captions drift away from their columns.
constexpr Column kColumns[] = {{"Label10", "Rec #", 1, "Text4", 600},
                               {"Label11", " Item #", 7, "Text6", 1800},
                               {"Label12", "  Description", 24, "Text3", 3300},
                               {"Label13", "  Cost", 62, "Text5", 1100},
                               {"Label14", "  New Cost", 76, "Text11", 1100}};
constexpr int kListLeft = 120, kCharTwips = 108;
constexpr int kBoxTop = 6750;

} // namespace

void Form17VendorCostExceptions::build() {
    caption = "Vendor Cost Exceptions";
    width = 9600;
    height = 8100;

    using plat::Kind;
    label("Label1", " Enter Alpha Code", {240, 300, 1700, 255}).fontBold = true;
    plat::Control& alpha = textBox("Text15", {1980, 240, 450, 315});
    alpha.KeyDown = [this](int& code, int) { listVendors(code); };

    label("Label2", "  Vendors:", {240, 720, 1500, 255}).fontBold = true;
    plat::Control& vendors = listBox("List1", {240, 990, 3300, 1500});
    vendors.tooltip = "Click on a vendor ";
    vendors.Click = [this] { pickVendor(); };

    label("Label3", "  Vendor", {3840, 300, 900, 255}).fontBold = true;
    textBox("Text1", {4800, 240, 3000, 315});
    textBox("Text2", {4800, 600, 3000, 315});

    plat::addRefreshRibbon(*this, {3840, 1320, 1500, 450}).Click = [this] { refresh(); };

    plat::Control& exitButton = button(Kind::Button3D, "ExitButton", "Exit", {7800, 1320, 1500, 760});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { Unload(); };

    for (const Column& c : kColumns) {
        // Positions count from 1, so the caption at character 7 starts at 120 + 6 * 108 = 768
        // twips.
        plat::Control& l = label(c.label, c.caption, {kListLeft + (c.character - 1) * kCharTwips, 2640, 1300, 255});
        l.fontBold = true;
        l.foreColour = 0xFF0000;  // blue
    }
    plat::Control& items = listBox("List2", {kListLeft, 2900, 9240, 3420});
    items.fontName = "Courier New";
    items.fontSize = 9;
    items.monospace = true;
    items.tooltip = "Click on an item ";
    items.Click = [this] { pickRow(); };

    int x = kListLeft;
    for (const Column& c : kColumns) {
        plat::Control& box = textBox(c.box, {x, kBoxTop, c.boxWidth, 315});
        box.fontName = "Courier New";
        box.fontSize = 9;
        // Boxes are laid side by side with a gap of 60 twips: the first starts at 120, the second
        // at 120 + 600 + 60 = 780, the third at 2640. After the last box x is 8320, and taking off
        // its 1100 + 60 puts the Enter hint under Text11 at 7160.
        x += c.boxWidth + 60;
    }
    label("Label20", " <Hit Enter>", {x - 1160, kBoxTop + 330, 1100, 255}).fontSize = 7;
    get("Text11").KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        // k is a reference, so zeroing it takes the Enter away from whatever handles the key next.
        k = 0;
        save();
    };

    addMenu("vendorlist", "&Vendor list").Click = [this] { program().show("Form11"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("vendorcostexcept-1082.htm"); };
}

// Runs on each key press in Text15, without waiting for Enter. The names found are added below
// those already in List1, and the focus moves there for the pick.
void Form17VendorCostExceptions::listVendors(int keyCode) {
    const char letter = alphaLetterOfKey(keyCode);
    plat::Control& list = get("List1");
    for (const masters::FoundRecord& v : masters::vendorsByAlpha(session(), letter)) list.AddItem(v.name);
    list.SetFocus();
}

void Form17VendorCostExceptions::pickVendor() {
    core::Session& s = session();
    // By name: the first record of the name is the vendor whose file the
    // purchase order pages read.
    const int n = masters::findVendorByName(s, get("List1").listText().substr(0, 25));
    // Without a match the screen keeps the vendor, the rows and the pick it had.
    if (n < 1) return;
    const core::VendorRecord v = masters::readVendor(s, n);
    get("Text1").text = v.Name.str();
    get("Text2").text = v.Address.str();
    // Must be set before showRows, which passes sheet_ on as the one place that says whose rows
    // are wanted.
    sheet_.vendor = n;
    showRows();
}

// Starts a new listing for the vendor in sheet_. The pick is dropped first because a row number
// from the old listing could point at another item in the new one.
void Form17VendorCostExceptions::showRows() {
    plat::Control& list = get("List2");
    list.Clear();
    picked_ = 0;
    enterReady_ = false;
    sheet_.rowCount = 0;
    // Goes through all the slots and not just the rows in use, so a shorter listing cannot inherit
    // marks from a longer one.
    for (CostExceptionRow& r : sheet_.rows) r.marked = false;
    list.rows = listCostExceptions(session(), sheet_);
    session().GoToDataFolder();
    list.SetFocus();
}

void Form17VendorCostExceptions::pickRow() {
    const int r = get("List2").listIndex + 1;
    // With nothing selected a listIndex of -1 becomes 0 and is turned away. The third row has
    // listIndex 2, is kept as picked_ 3 and is read from sheet_.rows[2].
    if (r < 1 || r > sheet_.rowCount) return;
    picked_ = r;
    enterReady_ = true;
    const VendorCostException shown = pickCostExceptionRow(sheet_.rows[static_cast<std::size_t>(r - 1)]);
    get("Text4").text = shown.ItemRecordNumber;
    get("Text3").text = shown.Description;
    get("Text6").text = shown.ItemNumber;
    get("Text5").text = shown.Cost;
    get("Text11").text = shown.NewCost;
    get("Text11").SetFocus();
}

void Form17VendorCostExceptions::save() {
    // The values are matched to the members by position: record number, description, item number,
    // cost, new cost. The box order here must therefore follow the struct and not the screen.
    const VendorCostException boxes{get("Text4").text, get("Text3").text, get("Text6").text, get("Text5").text,
                                    get("Text11").text};
    // Without a row picked since the rows were listed (or the boxes were
    // emptied by Refresh) there is nothing to save.
    const CostSave saved = enterReady_ ? saveCostExceptionRow(session(), sheet_, picked_, boxes) : CostSave::NothingPicked;
    switch (saved) {
    case CostSave::Saved:
        break;
    case CostSave::NothingPicked:
        program().beep();
        return;
    case CostSave::RecordOutOfRange:
        // The three range refusals return before the boxes are emptied, so the pick and the typed
        // values remain for another try.
        return refuse("Rec # Out Of Range", "Record Number Query", &get("Text4"));
    case CostSave::CostOutOfRange:
        return refuse("Cost Out Of Range", "Cost Query", &get("Text5"));
    case CostSave::NewCostOutOfRange:
        return refuse("New Cost Out Of Range", "New Cost Query", &get("Text11"));
    }
    emptyBoxes({"Text4", "Text3", "Text6", "Text5", "Text11"});
    showRows();
}

void Form17VendorCostExceptions::refresh() {
    emptyBoxes({"Text15", "Text1", "Text2", "Text4", "Text6", "Text3", "Text5", "Text11"});
    get("List1").Clear();
    get("List2").Clear();
    // picked_ keeps its old row number here, so this flag alone stops a later Enter from saving
    // emptied boxes over that row.
    enterReady_ = false;
    session().GoToDataFolder();
    get("Text15").SetFocus();
}

} // namespace purchasing
