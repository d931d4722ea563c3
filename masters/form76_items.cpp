/*
 * Shows the item screen's five tabs and carries out adding, changing, deleting and adjusting the
 * records of the item file. build() lays out the pages once, from two box tables where the entry
 * boxes of Add and Change are concerned; choosePage() then clears or fills a page when its tab is
 * picked. Text goes from the boxes through textsOf() into an ItemTexts, is checked, and only then
 * reaches a record through appendItem() or editItem(). Three things carry state between events:
 * Text59 holds the record Save will rewrite on Change, EnterNewItemNumber tells whether that
 * record is to get a number, and deletePick_ holds the record Delete will clear.
 */
#include "masters/form76_items.h"

#include <cmath>

#include "core/numbers.h"
#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace masters {

namespace {

constexpr NameQueryTexts kQueryTexts{"ITEM FOUND", "ITEM NOT FOUND", "Item already in use", "Item Query"};
constexpr plat::Rect kTabs{120, 120, 15360, 8160};
// Top of the first row of a page; the build methods count further rows down from here in steps of
// kRow.
constexpr int kTop = 700;

// Pages of SSTab1.
constexpr int kTitlePage = 0, kAddPage = 1, kChangePage = 2, kDeletePage = 3, kAdjustPage = 4;

// The margin box beside each price box of the Change page, levels 1 to 9.
constexpr const char* kMarginBoxes[9] = {"Text47", "Text51", "Text52", "Text53", "Text54",
                                         "Text55", "Text56", "Text57", "Text58"};

// The kinds of adjustment, in the order Save takes the first one chosen.
struct KindBox {
    const char* box;
    const char* caption;
    StockAdjustment kind;
};
// Save stops at the first entry whose box is cleared, so the order here settles which kind counts
// should two boxes be cleared at once. buildAdjustPage() also stacks the boxes in this order.
constexpr KindBox kKinds[] = {
    {"ItemReceipts", "Receipts", StockAdjustment::Receipts},
    {"ItemWriteOffs", "Write offs", StockAdjustment::WriteOffs},
    {"ItemTransfersIn", "Transfers in", StockAdjustment::TransfersIn},
    {"ItemTransfersOut", "Transfers out", StockAdjustment::TransfersOut},
};
constexpr int kKindSet = -1;  // a kind box at rest (True); the chosen one is cleared (0)

// The member of ItemTexts a record member's name stands for.
std::string* textOf(ItemTexts& t, std::string_view member) {
    // The names are those used in the member column of the box tables. A box tied to no member, or
    // to one not listed here, gives nullptr, and textsOf() then skips it.
    if (member == "ItemNumber") return &t.ItemNumber;
    if (member == "Description") return &t.Description;
    if (member == "Category") return &t.Category;
    if (member == "Cost") return &t.Cost;
    if (member == "SKU") return &t.SKU;
    if (member == "OnHand") return &t.OnHand;
    if (member == "Reorder") return &t.Reorder;
    if (member == "Weight") return &t.Weight;
    // The size test comes before member[5] is read, so a bare "Price" is never indexed past its
    // end. "Price1" gives Prices[0] and "Price9" gives Prices[8]; "Price0" and "Price10" fall
    // through to nullptr.
    if (member.starts_with("Price") && member.size() == 6 && member[5] >= '1' && member[5] <= '9')
        return &t.Prices[static_cast<std::size_t>(member[5] - '1')];
    return nullptr;
}

// A line of the Delete list: the record number through "0000", three
// blanks, the item number, two blanks and the description, held as 65
// characters.
std::string deleteLine(const core::ItemRecord& r, int n) {
    // Record 7 starts its line with "0007". The text is for reading only: the record behind a row
    // is kept by deleteRows_, so cutting the line at 65 characters loses nothing the page needs.
    return core::padCut(core::formatNumber(n, "0000") + "   " + r.ItemNumber.str() + "  " + r.Description.str(), 65);
}

// A whole number typed as a record number: the leading number rounded (a
// half to the even neighbour); 0 when it is no record number at all.
int typedRecordNumber(std::string_view text) {
    double v = 0;
    try {
        v = core::val(text);
    } catch (const core::RuntimeError&) {
        return 0;
    }
    // Keeps the rounded value within 16 bits: 32767.4 passes and becomes 32767, while 32767.5
    // would round to 32768 and gives 0 instead. Written as a negated range so that a NaN, which
    // fails both comparisons, is turned away too. Callers treat 0 as no record, since records
    // count from 1.
    if (!(v > -32768.5 && v < 32767.5)) return 0;
    return core::toInteger(v);
}

// The record-number box's text for a typed record number: its leading
// number rounded to a whole number (a half to the even neighbour), as typed
// however large ("40000"); 0 when it is no number at all.
std::string typedRecordText(std::string_view text) {
    double v = 0;
    try {
        v = core::val(text);
    } catch (const core::RuntimeError&) {
        return "0";
    }
    // Adding 0.0 turns a negative zero into a plain one: "-0.3" rounds to -0.0, and the sum is
    // 0.0, so no minus sign can reach the box.
    return core::generalText(std::nearbyint(v) + 0.0);
}

} // namespace

// The order is more than the path of the Enter key: buildAddPage() places entries 0 to 7 down the
// left, expects the description at index 1, and takes entries from index 8 on as price levels 1 to
// 9. A box put in or moved here needs those indexes changed as well.
const std::vector<BoxSpec>& Form76Items::addBoxes() {
    static const std::vector<BoxSpec> boxes{
        {"Text3", " Item #", "ItemNumber", 15, true, "", true},
        {"Text2", "  Description", "Description", 30, false, "", true},
        {"Text4", " Category", "Category", 2, false, "( 1 to 20 ) ", true},
        {"Text5", " Cost", "Cost", 8},
        {"Text10", " Quantity", "OnHand", 6},
        {"Text11", " Reorder", "Reorder", 6},
        {"Text28", "  Weight ", "Weight"},
        {"Text6", "  SKU", "SKU"},
        {"Text7", " Price1", "Price1", 0, false, "", true},
        {"Text8", " Price2", "Price2"},
        {"Text9", " Price3", "Price3"},
        {"Text1", " Price4", "Price4"},
        {"Text40", " Price5", "Price5"},
        {"Text41", " Price6", "Price6"},
        {"Text42", " Price7", "Price7"},
        {"Text43", " Price8", "Price8"},
        {"Text44", " Price9", "Price9"},
    };
    return boxes;
}

// There is no item number among these boxes, so a change keeps the record's number unless Text24
// supplies a new one. buildChangePage() relies on the first seven entries being the plain boxes
// and on the prices following in level order, because each price's index picks its margin box.
const std::vector<BoxSpec>& Form76Items::changeBoxes() {
    static const std::vector<BoxSpec> boxes{
        {"Text21", "  Description", "Description", 0, false, "", true},
        {"Text19", " Category", "Category", 0, false, "( 1 to 20 ) ", true},
        {"Text18", "  Cost", "Cost"},
        {"Text13", "  Quantity", "OnHand"},
        {"Text12", " Reorder", "Reorder"},
        {"Text29", "  Weight ", "Weight"},
        {"Text45", "  SKU", "SKU"},
        {"Text16", " Price1", "Price1", 0, false, "", true},
        {"Text15", " Price2", "Price2"},
        {"Text14", " Price3", "Price3"},
        {"Text17", " Price4", "Price4"},
        {"Text20", " Price5", "Price5"},
        {"Text46", " Price6", "Price6"},
        {"Text48", " Price7", "Price7"},
        {"Text49", " Price8", "Price8"},
        {"Text50", " Price9", "Price9"},
    };
    return boxes;
}

// --- Design ----------------------------------------------------------------

void Form76Items::build() {
    caption = "Items";
    width = kTabs.left * 2 + kTabs.width + 120;
    height = kTabs.top + kTabs.height + 900;
    plat::Control& tabs =
        buildTabs({"UpDate Items", "Add ", "Change", "Delete"}, kTabs, [this](int page) { choosePage(page); });
    // buildTabs() is given four captions, so the fifth page's caption is added here; its index
    // must agree with kAdjustPage.
    tabs.tabCaptions.push_back(" Adjust Inventory");
    buildTitlePage("  UpDate Items", "Add, change, delete and adjust items: choose a page above.", [this] { Unload(); },
                   {"card-file", "truck", "ledger-book"});
    buildAddPage();
    buildChangePage();
    buildDeletePage();
    buildAdjustPage();
    buildMenus();

    // Colours: red stars, the delete warning in red, look-up labels in blue.
    constexpr int red = 0x0000FF, blue = 0xFF0000;
    // Runs after the pages are built, since it finds the stars by going through the controls that
    // exist by now. The colour values hold blue in the high byte and red in the low one, so
    // 0x0000FF is red.
    for (auto& c : controls)
        if (c->name().starts_with("star")) c->foreColour = red;
    for (const char* n : {"Label90", "Label46"}) get(n).foreColour = red;
    for (const char* n : {"Label26", "Label27", "Label29", "Label38"}) get(n).foreColour = blue;
}

// A lamp is known by name and index together, because two pages share names: ribTravelVia1 is
// index 0 on Delete and 1 on Adjust, while ribTravelVia2 is index 1 on Delete and 0 on Adjust. A
// wrong index would light a lamp on the other page.
plat::Control& Form76Items::buildLamp(const std::string& name, int index, int page, plat::Rect r) {
    plat::Control& c = add(plat::Kind::Ribbon, name, index);
    c.rect = r;
    onPage(c, page);
    c.tabStop = false;
    return c;
}

void Form76Items::lamp(const std::string& name, int index, bool on) { get(name, index).marqueeStyle = on ? 3 : 0; }

void Form76Items::buildAddPage() {
    constexpr int page = kAddPage;
    const auto& boxes = addBoxes();
    // Shows the number the next added record will get. It is locked because the number follows
    // from the file's length: Load() and addItem() write it.
    plat::Control& rec = placeBox({"Text25", " Rec #", ""}, page, 240, kTop, 1500, 1000);
    rec.locked = true;
    rec.tabStop = false;
    // Item number to SKU down the left; the nine prices in three columns below.
    int y = kTop + kRow;
    for (std::size_t i = 0; i < 8; ++i) {
        placeBox(boxes[i], page, 240, y, 1500, i == 1 ? 4200 : 3000, 1500);
        y += i == 1 ? kRow + 240 : kRow;  // room for the Enter hint under the description
    }
    // The description is entry 1, so its row lies at kTop + 2 * kRow. This hint, the query button
    // and the status box work out that row for themselves and must move along with it.
    placeLabel("Label2", "  <Hit Enter>", page, {1740, kTop + 2 * kRow + kBoxHeight + 15, 1600, 260}).fontSize = 7;
    const int priceTop = y + 300;
    for (std::size_t i = 8; i < boxes.size(); ++i) {
        // Prices run down a column before going on to the next. Price6 is level 5: column 5 / 3 =
        // 1 and row 5 % 3 = 2, so it stands at x = 240 + 4900 = 5140, two rows below priceTop.
        int level = static_cast<int>(i) - 8;
        placeBox(boxes[i], page, 240 + (level / 3) * 4900, priceTop + (level % 3) * kRow, 1100, 2000);
    }
    chainBoxes(boxes);

    // Enter keys that do more than move on.
    onEnterKey(get("Text2"), false, [this] { descriptionEnter(); });
    // Enter in an empty category box fills in "1". Leaving the box another way does not, which is
    // why addItem() still checks for an empty category.
    onEnterKey(get("Text4"), false, [this] {
        if (get("Text4").text.empty()) get("Text4").text = "1";
        get("Text5").SetFocus();
    });
    // The quantity takes digits only: any other key moves on and is dropped.
    get("Text10").KeyPress = [this](int& k) {
        if (k < '0' || k > '9') {
            k = 0;
            get("Text11").SetFocus();
        }
    };

    plat::Control& query = button(plat::Kind::CommandButton, "Command1", "&Item query ", {6100, kTop + 2 * kRow - 40, 2000, 400});
    onPage(query, page);
    query.tooltip = "See if a part already exists";
    query.Click = [this] { itemQuery(true); };
    plat::Control& status = textBox("Text39", {8300, kTop + 2 * kRow, 3000, kBoxHeight});
    onPage(status, page);
    status.locked = true;
    status.tabStop = false;
    status.monospace = true;
    status.fontSize = 9;

    const int bottom = priceTop + 3 * kRow + 300;
    plat::Control& star = placeLabel("Label90", "*", page, {240, bottom + 30, 150, kBoxHeight});
    star.fontBold = true;
    placeLabel("Label91", "Is a required field", page, {420, bottom + 30, 2400, kBoxHeight});

    buildCommasHint(0, page, {5140, bottom, 4200, 420});
    buildSaveButton("SaveButton", page, {10040, bottom - 90, 2000, 600}, [this] { addItem(); });
}

void Form76Items::buildChangePage() {
    constexpr int page = kChangePage;
    placeLabel("Label26", "INPUT ITEM #", page, {240, kTop + 30, 1600, kBoxHeight}).fontBold = true;
    plat::Control& number = textBox("txtName", {1900, kTop, 2800, kBoxHeight});
    onPage(number, page);
    number.maxLength = 15;
    onEnterKey(number, true, [this] { lookUpByNumber(); });
    placeLabel("Label30", "  <Hit Enter>", page, {1900, kTop + kBoxHeight + 15, 1600, 260}).fontSize = 7;
    placeLabel("Label28", "OR", page, {240, kTop + kRow + 200, 600, kBoxHeight}).fontBold = true;
    placeLabel("Label27", "INPUT REC. #", page, {240, kTop + 2 * kRow + 30, 1600, kBoxHeight}).fontBold = true;
    plat::Control& rec = textBox("Text22", {1900, kTop + 2 * kRow, 1200, kBoxHeight});
    onPage(rec, page);
    onEnterKey(rec, false, [this] { lookUpByRecordNumber(); });
    placeLabel("Label31", "  <Hit Enter>", page, {1900, kTop + 2 * kRow + kBoxHeight + 15, 1600, 260}).fontSize = 7;
    placeLabel("Label32", " REC. #", page, {240, kTop + 4 * kRow + 30, 1600, kBoxHeight});
    // The record number shown here, not the one typed in Text22, is what saveChange() rewrites. It
    // is locked so that only the look-ups and emptyChangePage() set it.
    plat::Control& shown = textBox("Text59", {1900, kTop + 4 * kRow, 1200, kBoxHeight});
    onPage(shown, page);
    shown.locked = true;
    shown.tabStop = false;
    plat::Control& l29 = placeLabel("Label29", "INPUT NEW ITEM # ", page, {240, kTop + 5 * kRow + 230, 1650, kBoxHeight});
    l29.fontBold = true;
    plat::Control& fresh = textBox("Text24", {1900, kTop + 5 * kRow + 200, 2800, kBoxHeight});
    onPage(fresh, page);
    fresh.maxLength = 15;
    onEnterKey(fresh, true, [this] { get("Text21").SetFocus(); });
    placeLabel("Label73", "  <Hit Enter>", page, {1900, kTop + 5 * kRow + 200 + kBoxHeight + 15, 1600, 260}).fontSize = 7;
    // Hides the new-number label, hint and box until a record without a number is shown. It finds
    // them by name, so it has to come after all three are made.
    newNumberMode(false);

    // Description to SKU on the right; the prices with their margins below.
    const auto& boxes = changeBoxes();
    int y = kTop;
    for (std::size_t i = 0; i < 7; ++i) {
        placeBox(boxes[i], page, 5200, y, 1500, i == 0 ? 4200 : 3000, 1500);
        y += kRow;
    }
    const int priceTop = kTop + 7 * kRow + 500;
    for (std::size_t i = 7; i < boxes.size(); ++i) {
        int level = static_cast<int>(i) - 7;
        int x = 240 + (level / 3) * 4900;
        int row = priceTop + (level % 3) * kRow;
        placeBox(boxes[i], page, x, row, 1100, 1800);
        // Stands 120 to the right of its price box, past a label of 1100 and a box of 1800. The
        // margins are not in changeBoxes(), so saveChange() does not read them and
        // emptyChangePage() has to clear them separately.
        plat::Control& margin = textBox(kMarginBoxes[level], {x + 1100 + 1800 + 120, row, 900, kBoxHeight});
        onPage(margin, page);
        margin.tabStop = false;
        // True for levels 0, 3 and 6, the top row of each column, which gives the headings
        // lblProf1, lblProf2 and lblProf3.
        if (level % 3 == 0)
            placeLabel(std::string("lblProf") + std::to_string(level / 3 + 1), "Prof. %", page,
                       {x + 1100 + 1800 + 120, priceTop - 300, 900, 260});
    }
    chainBoxes(boxes);

    const int bottom = priceTop + 3 * kRow + 300;
    buildCommasHint(1, page, {240, bottom, 4200, 420});
    buildSaveButton("SaveButton2", page, {5140, bottom - 90, 2000, 600}, [this] { saveChange(); });
    plat::Control& refresh = button(plat::Kind::Button3D, "RefreshPage", "Refresh Page", {7340, bottom - 90, 2000, 600});
    onPage(refresh, page);
    refresh.fontSize = 10;
    refresh.MouseDown = [this] { emptyChangePage(); };
    hoverFont(refresh);
}

void Form76Items::buildDeletePage() {
    constexpr int page = kDeletePage;
    placeLabel("Label33", "Rec.#", page, {240, kTop + 30, 900, kBoxHeight});
    placeLabel("Label34", "  Item #", page, {1000, kTop + 30, 1600, kBoxHeight});
    plat::Control& list = listBox("List2", {240, kTop + 350, 7800, 6300});
    onPage(list, page);
    list.monospace = true;
    list.fontName = "Courier New";
    list.tooltip = "Click on an item to delete";
    list.Click = [this] { pickForDelete(); };
    buildLamp("ribTravelVia1", 0, page, {8100, kTop + 350, 380, 380});

    // For display only: the boxes are locked, pickForDelete() fills them and fillDeleteList()
    // empties them. Their box names are written out in both, so a box added here must be added
    // there too.
    const BoxSpec picked[] = {
        {"Text26", "Item #", "ItemNumber"},     {"Text33", "  Description", "Description"},
        {"Text31", " Category", "Category"},    {"Text30", "  Cost", "Cost"},
        {"Text27", " Quantity", "OnHand"},
    };
    int y = kTop + 350;
    for (const BoxSpec& b : picked) {
        placeBox(b, page, 8700, y, 1500, b.box == std::string("Text33") ? 4400 : 2400).locked = true;
        y += kRow;
    }
    plat::Control& warning = placeLabel("Label46", " The Delete Button will remove (ALL) information on this Item", page,
                                        {8700, y + 200, 6200, 600});
    warning.fontBold = true;
    plat::Control& del = button(plat::Kind::CommandButton, "DeleteEntry", "Delete Entry", {10200, y + 1000, 2400, 600});
    onPage(del, page);
    del.Click = [this] { deletePicked(); };
    buildLamp("ribTravelVia2", 1, page, {12700, y + 1110, 380, 380});
}

// The lamps lead the user through four steps: ribTravelVia1 at the kinds, ribTravelVia2 at the
// item number, ribTravelVia3 at the adjustment and ribTravelVia4 at Save. Each step's handler puts
// out its own lamp and lights the next; resetAdjustPage() goes back to the first.
void Form76Items::buildAdjustPage() {
    constexpr int page = kAdjustPage;
    placeLabel("Label35", "Kind of adjustment", page, {600, kTop + 30, 2400, kBoxHeight}).fontBold = true;
    int y = kTop + kRow;
    for (const KindBox& k : kKinds) {
        plat::Control& box = button(plat::Kind::Check3D, k.box, k.caption, {600, y, 2400, 380});
        onPage(box, page);
        box.value = kKindSet;
        box.fontSize = 8;
        // The handlers refer to the control itself rather than to this pass of the loop, so they
        // stay good for as long as the control exists.
        box.MouseDown = [this, &box] { chooseKind(box); };
        box.MouseEnter = [&box] { box.fontSize = 10; };
        box.MouseExit = [&box] { box.fontSize = 8; };
        y += 500;
    }
    buildLamp("ribTravelVia1", 1, page, {120, kTop + kRow, 380, 380});

    constexpr int x = 4200, labelWidth = 2200;
    placeLabel("Label38", "   Input Item Number", page, {x, kTop + kRow + 30, labelWidth - 120, kBoxHeight}).fontBold = true;
    plat::Control& number = textBox("Text38", {x + labelWidth, kTop + kRow, 2800, kBoxHeight});
    onPage(number, page);
    number.maxLength = 15;
    onEnterKey(number, true, [this] { adjustLookUp(); });
    placeLabel("Label39", "  <Hit Enter>", page, {x + labelWidth, kTop + kRow + kBoxHeight + 15, 1600, 260}).fontSize = 7;
    buildLamp("ribTravelVia2", 0, page, {x - 480, kTop + kRow - 30, 380, 380});
    plat::Control& desc = placeBox({"Text35", "       Description", "Description"}, page, x, kTop + 3 * kRow, labelWidth, 4400);
    desc.locked = true;
    desc.tabStop = false;
    plat::Control& present = placeBox({"Text37", "    Present Amount", "OnHand"}, page, x, kTop + 4 * kRow, labelWidth, 1400);
    present.locked = true;
    present.tabStop = false;
    placeBox({"Text36", "        Adjustment", ""}, page, x, kTop + 5 * kRow + 200, labelWidth, 1400);
    onEnterKey(get("Text36"), true, [this] {
        lamp("ribTravelVia3", 0, false);
        lamp("ribTravelVia4", 1, true);
        get("SaveButton4").SetFocus();
    });
    placeLabel("Label40", "  <Hit Enter>", page, {x + labelWidth, kTop + 5 * kRow + 200 + kBoxHeight + 15, 1600, 260})
        .fontSize = 7;
    buildLamp("ribTravelVia3", 0, page, {x - 480, kTop + 5 * kRow + 170, 380, 380});

    const int bottom = kTop + 7 * kRow + 200;
    buildSaveButton("SaveButton4", page, {x + labelWidth, bottom, 2000, 600}, [this] { saveAdjustment(); });
    buildLamp("ribTravelVia4", 1, page, {x + labelWidth - 480, bottom + 110, 380, 380});
    plat::Control& refresh =
        button(plat::Kind::Button3D, "RefreshAdJInv", "Refresh Page", {x + labelWidth + 2200, bottom, 2000, 600});
    onPage(refresh, page);
    refresh.fontSize = 10;
    refresh.MouseDown = [this] { resetAdjustPage(); };
    hoverFont(refresh);
    // Goes through leave(), not straight to Unload() as the title page does, so that a user who
    // came from the inventory centre is taken back there.
    buildExitButton("ExitButton", page, {x + labelWidth + 4400, bottom, 1800, 600}, [this] { leave(); });
}

void Form76Items::buildMenus() {
    addMenu("mnuItemList", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("mnuHelpAdd", "&Help on Add").Click = [this] { openHelpPage("additems-1008.htm"); };
    addMenu("mnuHelpChange", "&Help on Change").Click = [this] { openHelpPage("changeiteminfo-1023.htm"); };
    addMenu("partshlponDelete", "&Help on Delete").Click = [this] { openHelpPage("deleteitem-1037.htm"); };
    addMenu("partshlponAdjust", "&Help on Adjust").Click = [this] { openHelpPage("inventoryadjust-1050.htm"); };
}

// Drops what an earlier use of the screen may have left: the new-number state, the row numbers of
// the delete list and the record picked. When the inventory centre opened the screen, it goes
// directly to the Adjust page; the form is shown before the focus is set so that the focus goes to
// a box on display.
void Form76Items::Load() {
    EnterNewItemNumber.clear();
    deleteRows_.numbers.clear();
    deletePick_ = 0;
    core::Session& s = session();
    get("Text25").text = std::to_string(itemCount(s) + 1);
    if (s.FromInventoryCentreFlag == "Y") {
        get("SSTab1").setTab(kAdjustPage);
        Show();
        get("ItemReceipts").SetFocus();
    }
}

// --- Pages -----------------------------------------------------------------

void Form76Items::choosePage(int page) {
    // The Add, Change and Adjust pages empty the delete list, and opening Delete fills it again,
    // so its rows show the file as it was when that page was opened. The title page needs nothing
    // done.
    switch (page) {
    case kAddPage:
        emptyBoxes(addBoxes());
        get("Text39").text.clear();
        deleteRows_.clear(get("List2"));
        session().ItemQueryFlag = "";
        blinkHint(0);
        get("Text3").SetFocus();
        break;
    case kChangePage:
        emptyChangePage();
        blinkHint(1);
        deleteRows_.clear(get("List2"));
        break;
    case kDeletePage:
        lamp("ribTravelVia2", 1, false);
        lamp("ribTravelVia1", 0, true);
        fillDeleteList();
        get("List2").SetFocus();
        break;
    case kAdjustPage:
        deleteRows_.clear(get("List2"));
        resetAdjustPage();
        break;
    default:
        break;
    }
}

// Members that no box in the table stands for stay empty. With changeBoxes() that includes
// ItemNumber, so saveChange() handles the number on its own.
ItemTexts Form76Items::textsOf(const std::vector<BoxSpec>& boxes) const {
    ItemTexts t;
    for (const BoxSpec& b : boxes)
        if (std::string* m = textOf(t, b.member)) *m = get(b.box).text;
    return t;
}

// Tests only the first character of each box and stops at the first hit, so the user gets one
// message however many boxes are at fault. True means the save must end.
bool Form76Items::refuseDollar(std::initializer_list<const char*> boxes) {
    for (const char* b : boxes)
        if (get(b).text.starts_with("$")) {
            refuse("DO NOT USE $ ON ENTRY", "MONETARY FORMAT QUERY");
            return true;
        }
    return false;
}

// Called before a record is built or edited, so a text too wide for its member is reported with
// its caption and width and nothing is written. True means refused.
bool Form76Items::refuseMisfit(const ItemTexts& t) {
    std::optional<ItemMisfit> m = misfitOf(t);
    if (!m) return false;
    refuse(m->caption + " will not fit in " + std::to_string(m->width) + " characters", m->caption + " Query");
    return true;
}

// --- Add page --------------------------------------------------------------

bool Form76Items::itemQuery(bool fromButton) {
    // True means the item is in use; the number box has then been emptied, and callers only have
    // to clear the description. A query made by addItem() passes a throwaway flag, so it does not
    // overwrite the session's.
    core::Session& s = session();
    plat::Control& number = get("Text3");
    plat::Control& status = get("Text39");
    int found = findItemInUse(s, number.text, get("Text2").text);
    // Only the query itself leaves its answer in the flag and the status line.
    core::FixedText<3> unused;
    if (nameQuery(kQueryTexts, found, itemCount(s), number, status, fromButton ? s.ItemQueryFlag : unused, false)) {
        number.text.clear();
        return true;
    }
    if (fromButton) status.text = kQueryTexts.notFound;
    return false;
}

// Runs the same query as the button once both number and description are typed. An item in use
// sends the user back to the number with both boxes empty; otherwise entry goes on to the
// category. The flag is cleared in either case, so this query leaves no answer behind in the
// session.
void Form76Items::descriptionEnter() {
    core::Session& s = session();
    if (itemQuery(true)) {
        get("Text2").text.clear();
        get("Text3").SetFocus();
    } else {
        get("Text4").SetFocus();
    }
    s.ItemQueryFlag = "";
}

// The checks run in a fixed order, and the first one that fails ends the save. Apart from an item
// already in use, which empties the number and description, a refusal leaves the boxes as typed so
// that the entry can be corrected. The record is appended only after every check has passed.
void Form76Items::addItem() {
    core::Session& s = session();
    plat::Control& number = get("Text3");
    plat::Control& desc = get("Text2");
    plat::Control& category = get("Text4");
    plat::Control& price1 = get("Text7");
    if (number.text.empty()) return refuse("No Item Number", "Item Number Query", &number);
    // A number starting with four blanks ends the save without a message. The description,
    // category and first price below do the same for a single leading blank.
    if (number.text.starts_with("    ")) return;
    if (itemQuery(false)) {
        desc.text.clear();
        number.SetFocus();
        return;
    }
    if (refuseDollar({"Text5", "Text7", "Text8", "Text9", "Text1", "Text40", "Text41", "Text42", "Text43", "Text44"}))
        return;
    if (desc.text.empty()) return refuse("No Item Description", "Item Description Query", &desc);
    if (desc.text[0] == ' ') return;
    if (category.text.empty()) return refuse("No Category Number", "Category Number Query", &category);
    if (category.text[0] == ' ') return;
    if (price1.text.empty()) return refuse("No Selling Price", "Selling Price Query", &price1);
    if (price1.text[0] == ' ') return;
    ItemTexts t = textsOf(addBoxes());
    if (refuseMisfit(t)) return;

    core::ItemRecord r{};
    r.ItemNumber = t.ItemNumber;
    setItemTexts(r, t);
    // appendItem() returns the new record's number, and the Rec # box then shows the one after it:
    // once record 42 is added, it shows 43.
    int n = appendItem(s, r);
    s.ItemRec = r;

    emptyBoxes(addBoxes());
    get("Text39").text.clear();
    s.ItemQueryFlag = "";
    get("Text25").text = std::to_string(n + 1);
    number.SetFocus();
}

// --- Change page -----------------------------------------------------------

void Form76Items::newNumberMode(bool on) {
    // Keeps the flag and the three controls in step, since saveChange() trusts the flag to tell
    // whether Text24 counts. Turning the mode off also empties Text24, so a number typed for one
    // record cannot be carried over to another.
    EnterNewItemNumber = on ? "Y" : "";
    for (const char* n : {"Label29", "Label73", "Text24"}) get(n).visible = on;
    if (!on) get("Text24").text.clear();
}

// Fills the boxes and margins but not Text59; each look-up sets that itself. The margins come from
// the record as stored, with margins[0] belonging to price level 1.
void Form76Items::showForChange(const core::ItemRecord& r) {
    core::Session& s = session();
    s.CurrentItem = r;
    for (const BoxSpec& b : changeBoxes()) get(b.box).text = memberText(r, b.member);
    std::array<std::string, 9> margins = priceMargins(r);
    for (std::size_t i = 0; i < 9; ++i) get(kMarginBoxes[i]).text = margins[i];
}

void Form76Items::lookUpByNumber() {
    core::Session& s = session();
    core::FixedText<15> key = itemKey(get("txtName").text);
    if (key.str().starts_with("     ")) return program().beep();
    s.ItemKey = key;
    core::ItemRecord found;
    int n = findItemByNumber(s, key.str(), {}, &found);
    // Nothing on the page changes when the number is not found: a record shown earlier stays, and
    // Text59 still names it as the one Save would rewrite.
    if (n == 0) return;
    // An item found by its number keeps it, whatever an earlier look-up asked.
    newNumberMode(false);
    showForChange(found);
    get("Text59").text = std::to_string(n);
    get("Text21").SetFocus();
}

void Form76Items::lookUpByRecordNumber() {
    core::Session& s = session();
    int n = typedRecordNumber(get("Text22").text);
    get("Text59").text = typedRecordText(get("Text22").text);
    // Text59 already shows the typed number at this point, even one out of range. After "40000" it
    // reads 40000 while n is 0; saveChange() converts that text again, gets 0 and refuses, so the
    // boxes of a record shown earlier cannot be saved under it.
    if (n < 1 || n > itemCount(s)) return;
    core::ItemRecord r = readItem(s, n);
    showForChange(r);
    // A record with a blank item number opens the new-number box and sends the focus there with a
    // beep; Enter in that box goes on to the description. Any other record turns the mode off,
    // including one left on by an earlier look-up.
    newNumberMode(hasBlankItemNumber(r));
    if (EnterNewItemNumber == "Y") {
        program().beep();
        get("Text24").SetFocus();
    } else {
        get("Text21").SetFocus();
    }
}

// Rewrites the record named by Text59 with what the boxes hold, then empties the page. A refusal
// returns before editItem() is reached, so the file is untouched and the boxes keep their text.
void Form76Items::saveChange() {
    core::Session& s = session();
    auto noRecord = [this] { refuse("No Item or Record Number", "Item or Record Number Query", &get("txtName")); };
    if (core::val(get("Text59").text) == 0) return noRecord();
    if (get("txtName").text.starts_with("    ") && get("Text22").text.starts_with("    ")) return;
    if (refuseDollar({"Text18", "Text16", "Text15", "Text14", "Text17", "Text20", "Text46", "Text48", "Text49", "Text50"}))
        return;
    const bool newNumber = EnterNewItemNumber.starts_with("Y");
    // The record rewritten is the one shown (a record number typed since,
    // without Enter, does not count), and only a record of the file: a
    // number past the end would add records that were never added.
    int n = typedRecordNumber(get("Text59").text);
    if (n < 1 || n > itemCount(s)) return noRecord();

    // The defaults go into the boxes themselves, ahead of textsOf(), so they are checked and saved
    // like typed text. An empty description is stored as "OPEN", an empty category as "1" and an
    // empty cost as "0".
    if (get("Text19").text.empty()) get("Text19").text = "1";
    if (get("Text21").text.empty()) get("Text21").text = "OPEN";
    if (get("Text18").text.empty()) get("Text18").text = "0";
    ItemTexts t = textsOf(changeBoxes());
    if (refuseMisfit(t)) return;
    const std::string number = get("Text24").text;
    // The record is read again under the step's lock: what the boxes do not
    // set (the counters) stays as the file holds it.
    std::optional<core::ItemRecord> written = editItem(s, n, "Change item", [&](core::ItemRecord& r) {
        if (newNumber) r.ItemNumber = number;
        setItemTexts(r, t);
        return true;
    });
    s.ItemRec = *written;
    emptyChangePage();
}

// Serves choosePage(), the Refresh button and the end of a save. Emptying Text59 matters most:
// until another look-up fills it, Save finds no record to rewrite.
void Form76Items::emptyChangePage() {
    emptyBoxes({"txtName", "Text22", "Text24", "Text59"});
    emptyBoxes(changeBoxes());
    for (const char* m : kMarginBoxes) get(m).text.clear();
    newNumberMode(false);
    get("txtName").SetFocus();
}

// --- Delete page -----------------------------------------------------------

void Form76Items::fillDeleteList() {
    // The picked boxes, the rows and deletePick_ are reset together, so a pick never outlives the
    // list it was made from. Each row is added with its record number, which pickForDelete() gets
    // back through numberOf().
    emptyBoxes({"Text26", "Text33", "Text31", "Text30", "Text27"});
    plat::Control& list = get("List2");
    deleteRows_.clear(list);
    deletePick_ = 0;
    core::forEachRecord<core::ItemRecord>(itemFilePath(session()), [&](const core::ItemRecord& r, int n) {
        deleteRows_.add(list, deleteLine(r, n), n);
    });
}

void Form76Items::pickForDelete() {
    core::Session& s = session();
    int n = deleteRows_.numberOf(get("List2"));
    // Ends the pick when the row gives no record number or when the file no longer reaches that
    // far. deletePick_ then keeps its former value, matching the boxes, which are not refilled
    // either.
    if (n < 1 || n > itemCount(s)) return;
    core::ItemRecord r = readItem(s, n);
    get("Text26").text = r.ItemNumber.str();
    get("Text33").text = r.Description.str();
    get("Text31").text = r.Category.str();
    get("Text30").text = r.Cost.str();
    get("Text27").text = r.OnHand.str();
    // Set only after the record has been read and shown, so the Delete button acts on the item the
    // boxes display.
    deletePick_ = n;
    lamp("ribTravelVia2", 1, true);
    lamp("ribTravelVia1", 0, false);
}

void Form76Items::deletePicked() {
    core::Session& s = session();
    // Only a line picked since the list was filled is deleted, once; the
    // row stands for its record whatever its text shows.
    if (deletePick_ == 0) return program().beep();
    // The record is overwritten with an open slot and not taken out of the file, so the records
    // after it keep their numbers and the count stays the same.
    editItem(s, deletePick_, "Delete item", [](core::ItemRecord& r) {
        r = itemScreenOpenSlot();
        return true;
    });
    deletePick_ = 0;
    fillDeleteList();
    lamp("ribTravelVia2", 1, false);
    lamp("ribTravelVia1", 0, true);
    get("List2").SetFocus();
}

// --- Adjust Inventory page -------------------------------------------------

void Form76Items::chooseKind(plat::Control& box) {
    // Sets the other kinds back to rest so that only one can be chosen. The clicked box's own
    // value is not touched here.
    for (const KindBox& k : kKinds)
        if (k.box != box.name()) get(k.box).value = kKindSet;
    lamp("ribTravelVia2", 0, true);
    lamp("ribTravelVia1", 1, false);
    get("Text38").SetFocus();
}

// Only shows the item; an unknown number beeps, yet the lamp and focus still move on to the
// adjustment. saveAdjustment() searches by the number again, so a number that is not found is
// stopped there.
void Form76Items::adjustLookUp() {
    core::Session& s = session();
    s.ItemKey = itemKey(get("Text38").text);
    s.KeyLength = 15;
    core::ItemRecord r;
    if (findItemByNumber(s, s.ItemKey.str(), {}, &r) > 0) {
        get("Text35").text = r.Description.str();
        get("Text37").text = r.OnHand.str();
    } else {
        program().beep();
    }
    lamp("ribTravelVia2", 0, false);
    lamp("ribTravelVia3", 0, true);
    get("Text36").SetFocus();
}

void Form76Items::saveAdjustment() {
    core::Session& s = session();
    std::string typed = get("Text38").text;
    // Drops leading blanks: for "  A12" the first other character is at 2, leaving "A12". When the
    // text is empty or all blanks the search returns npos, and the min() brings that down to the
    // text's length, so substr() gives an empty string instead of throwing.
    s.ItemKey = itemKey(typed.substr(std::min(typed.find_first_not_of(' '), typed.size())));
    s.KeyLength = 15;
    const KindBox* chosen = nullptr;
    for (const KindBox& k : kKinds)
        if (get(k.box).value == 0) {
            chosen = &k;
            break;
        }
    int n = findItemByNumber(s, s.ItemKey.str());
    if (n == 0 || !chosen) {
        program().beep();
    } else {
        const double quantity = core::val(get("Text36").text);
        // The adjustment is worked out from the record editItem() hands in, not from the amount in
        // Text37, which may have been read some time before. When adjustedItem() gives no result,
        // r is left alone and the false makes the edit return empty, which brings up the message
        // below.
        std::optional<core::ItemRecord> out = editItem(s, n, "Stock adjustment", [&](core::ItemRecord& r) {
            std::optional<core::ItemRecord> adjusted = adjustedItem(r, chosen->kind, quantity);
            if (adjusted) r = *adjusted;
            return adjusted.has_value();
        });
        if (!out) {
            refuse("The new quantity on hand will not fit in 6 characters", "Quantity Query");
        } else {
            s.ItemRec = *out;
        }
    }
    // Runs after a beep or a refusal as well as after a save, so the user starts again from the
    // kind of adjustment each time.
    resetAdjustPage();
}

void Form76Items::resetAdjustPage() {
    emptyBoxes({"Text35", "Text36", "Text37", "Text38"});
    for (const KindBox& k : kKinds) get(k.box).value = kKindSet;
    lamp("ribTravelVia2", 0, false);
    lamp("ribTravelVia3", 0, false);
    lamp("ribTravelVia4", 1, false);
    lamp("ribTravelVia1", 1, true);
    get("ItemReceipts").SetFocus();
}

// --- Leaving ---------------------------------------------------------------

void Form76Items::leave() {
    // Both references are fetched before Unload(), so the calls that follow it need nothing more
    // from this form. The flag is cleared first as well; if it stayed "Y", the next Load() would
    // open on the Adjust page again.
    core::Session& s = session();
    plat::Program& p = program();
    if (s.FromInventoryCentreFlag == "Y") {
        // Back to the inventory centre, loaded afresh so that it reads the
        // item file again.
        s.FromInventoryCentreFlag = "";
        Unload();
        p.unload("Form60");
        p.show("Form60");
    } else {
        Unload();
    }
}

} // namespace masters
