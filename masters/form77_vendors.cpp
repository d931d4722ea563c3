/*
 * Runs a tabbed screen that adds, changes and deletes vendor records. Building the screen creates
 * the controls of the pages and ties their keys, clicks and menus to the handlers further down;
 * choosing a tab then empties that page before use. Adding gathers the typed texts by position and
 * appends a record. Changing and deleting first need a vendor on the page: a letter fills a list,
 * a click on a row gives its record number, and that number is held as the page's pick until the
 * save or delete uses it and sets it back to 0. The session carries the vendor key and the result
 * of the name query between these steps.
 */
#include "masters/form77_vendors.h"

#include "core/fixedtext.h"
#include "core/session.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace masters {

namespace {

// Shown by both addVendor and saveChange when core::namesFreeSlot accepts the typed name. A record
// stored under such a name would be taken for a free slot, so neither page may write one.
constexpr const char* kFreeSlotName = "Vendor Name Cannot Begin With OPEN Or A Blank";
constexpr NameQueryTexts kQueryTexts{"VENDOR FOUND", "VENDOR NOT FOUND", "Vendor already in use", "Vendor Use Query"};
constexpr plat::Rect kTabs{120, 120, 15360, 8400};
// The top of the first row of boxes on the three working pages; later rows follow at steps of
// kRow.
constexpr int kTop = 700;

// Filled by member name in pickForDelete and never read back into a record, so this list need not
// follow the ten-member order that textsOf relies on.
const std::vector<BoxSpec> kDeleteBoxes{
    {"Text25", "Name:", "Name"},
    {"Text26", "Address:", "Address"},
    {"Text19", "Address2:", "Address2"},
    {"Text27", "City State Zip:", "CityStateZip"},
};

} // namespace

// The order of the rows is a contract: textsOf pairs row i with the i-th text member of
// VendorTexts, whatever the box is called. Moving a row here without the same move there would
// store, for example, the fax number as the phone number.
const std::vector<BoxSpec>& Form77Vendors::addBoxes() {
    static const std::vector<BoxSpec> boxes{
        {"Text1", "Name:", "Name", 25, false, "", true},
        {"Text2", "Address:", "Address", 25, false, "", true},
        {"Text8", "Address2:", "Address2", 25},
        {"Text3", "City State Zip:", "CityStateZip", 25, false, "", true},
        {"Text7", "Phone number:", "Phone", 12},
        {"Text4", "Fax number:", "Fax", 12},
        {"Text5", "Company number:", "CompanyNumber", 1, false, "( 1 to 5 ) ", true},
        {"Text12", "Terms:", "Terms"},
        {"Text13", "Notes", "Notes"},
        {"Text14", "Alpha Code:", "AlphaCode", 1, true, "( One Letter )", true},
    };
    return boxes;
}

// These rows must stand in the same member order as those of addBoxes. showForChange fills the
// boxes by member name but textsOf reads them back by position, so a row out of order would show
// correctly and be saved into the wrong member.
const std::vector<BoxSpec>& Form77Vendors::changeBoxes() {
    static const std::vector<BoxSpec> boxes{
        {"Text23", "Name:", "Name", 0, false, "", true},
        {"Text22", "Address:", "Address", 0, false, "", true},
        {"Text6", "Address2:", "Address2"},
        {"Text21", "City State Zip:", "CityStateZip", 0, false, "", true},
        {"Text17", "Phone number:", "Phone"},
        {"Text18", "Fax number:", "Fax"},
        {"Text11", "Company number:", "CompanyNumber", 2, false, "( 1 to 5 ) ", true},
        {"Text16", "Terms:", "Terms"},
        {"Text10", "Notes:", "Notes"},
        {"Text9", "Alpha Code:", "AlphaCode", 2, true, "( One Letter )", true},
    };
    return boxes;
}

// --- Design ----------------------------------------------------------------

void Form77Vendors::build() {
    caption = "Vendors";
    // Comes to 120 * 2 + 15360 + 120 = 15720: the tabs, a left margin on both sides and 120 more.
    width = kTabs.left * 2 + kTabs.width + 120;
    height = 9120;
    // Page numbers count from the title page as 0, so Add is 1, Change is 2 and Delete is 3, as in
    // the page constants of the build methods and in choosePage.
    buildTabs({"UpDate Vendors", "Add", "Change", "Delete"}, kTabs, [this](int page) { choosePage(page); });
    buildTitlePage("UpDate Vendors", "Add, change and delete vendors: choose a page above.", [this] { Unload(); },
                   {"card-file", "truck", "ledger-book"});
    buildAddPage();
    buildChangePage();
    buildDeletePage();

    plat::MenuItem& list = addMenu("mnuVendorList", "&Vendor list");
    list.Click = [this] {
        // Set before Form11 is shown, so that the flag is already in place when that form opens.
        session().FromVendorsFlag = "Y";
        program().show("Form11");
    };
    addMenu("mnuHelpAdd", "&Help on Add").Click = [this] { openHelpPage("addvendor-1005.htm"); };
    addMenu("mnuHelpChange", "&Help on Change").Click = [this] { openHelpPage("changevendorinfo-1025.htm"); };
    addMenu("mnuHelpDelete", "&Help on Delete").Click = [this] { openHelpPage("deletevendor-1038.htm"); };
}

void Form77Vendors::buildAddPage() {
    constexpr int page = 1;
    int y = kTop;
    for (const BoxSpec& b : addBoxes()) {
        placeBox(b, page, 1200, y, 2200, 3600, 2200);
        y += kRow;
    }
    chainBoxes(addBoxes());
    // The name and company number boxes do more on Enter than move to the next box, so they get
    // their own handlers after the general chain is laid.
    onEnterKey(get("Text1"), false, [this] { nameEnter(); });
    onEnterKey(get("Text5"), false, [this] {
        // Enter on an empty company number puts in 1; a number already typed is kept as it stands.
        if (get("Text5").text.empty()) get("Text5").text = "1";
        get("Text12").SetFocus();
    });
    plat::Control& star = placeLabel("Label90", "*", page, {1200, y + 100, 150, kBoxHeight});
    star.fontBold = true;
    placeLabel("Label91", "Is a required field", page, {1400, y + 100, 2400, kBoxHeight});

    // Takes the answer of the name query. It is locked and outside the tab order because the user
    // reads it and never types in it.
    plat::Control& status = textBox("Text80", {3400, y + 500, 3600, 360});
    onPage(status, page);
    status.locked = true;
    status.tabStop = false;
    status.monospace = true;
    status.fontSize = 9;

    // The hint exists twice under one name: index 0 here and index 1 on the Change page.
    // choosePage passes the matching index to blinkHint, so the two numbers must stay in step.
    plat::Control& commas = add(plat::Kind::Ribbon, "ribTravelVia", 0);
    commas.caption = "Don't use commas on input";
    commas.rect = {9400, kTop, 4200, 420};
    onPage(commas, page);
    commas.visible = false;
    commas.tabStop = false;
    commas.fontBold = true;

    plat::Control& query = button(plat::Kind::CommandButton, "Command6", "&Vendor query ", {3400, y + 1200, 2300, 600});
    onPage(query, page);
    query.tooltip = "See if a part already exists";
    query.Click = [this] { vendorQuery(true); };
    plat::Control& save = button(plat::Kind::Button3D, "SaveButton", "&Save", {5900, y + 1200, 2000, 600});
    onPage(save, page);
    save.tooltip = "Click to Save";
    save.picture = "save";
    save.fontSize = 10;
    save.Click = [this] { addVendor(); };
}

void Form77Vendors::buildChangePage() {
    constexpr int page = 2;
    placeLabel("Label15", "     Enter Alpha Code", page, {240, kTop + 30, 1900, kBoxHeight}).fontBold = true;
    plat::Control& alpha = textBox("Text15", {2200, kTop, 600, kBoxHeight});
    onPage(alpha, page);
    alpha.maxLength = 2;
    // The look-up works from the key code because at KeyDown the letter has not yet reached the
    // text of the box.
    alpha.KeyDown = [this](int& code, int) { changeAlphaLookUp(code); };
    placeLabel("Label16", "OR", page, {240, kTop + 430, 600, kBoxHeight}).fontBold = true;
    placeLabel("Label17", "  Enter Vend. #", page, {240, kTop + 830, 1900, kBoxHeight});
    plat::Control& number = textBox("Text46", {2200, kTop + 800, 1200, kBoxHeight});
    onPage(number, page);
    number.monospace = true;
    onEnterKey(number, false, [this] { changeNumberLookUp(); });
    placeLabel("Label18", "  <Hit Enter>", page, {2200, kTop + 1150, 1600, kBoxHeight});
    placeLabel("Label19", "  Vendors:", page, {240, kTop + 1600, 1800, kBoxHeight});
    plat::Control& list = listBox("List1", {240, kTop + 1900, 3500, 5000});
    onPage(list, page);
    list.tooltip = "Click on a vendor to change";
    list.Click = [this, &list] {
        // The row is turned into a record number through changeRows_, not through its name, so two
        // vendors with the same name stay apart. A number outside 1 to the vendor count is ignored
        // and the page keeps what it shows.
        int n = changeRows_.numberOf(list);
        if (n < 1 || n > vendorCount(session())) return;
        session().VendorKey = list.listText().substr(0, 25);
        showForChange(n);
    };

    // After the loop y stands one row below the last box, at kTop + 10 * kRow for the ten rows;
    // the hint and the buttons are placed from there and move down if a row is added.
    int y = kTop;
    for (const BoxSpec& b : changeBoxes()) {
        placeBox(b, page, 4200, y, 2200, 3600, 2200);
        y += kRow;
    }
    chainBoxes(changeBoxes());

    plat::Control& commas = add(plat::Kind::Ribbon, "ribTravelVia", 1);
    commas.caption = "Don't use commas on input";
    commas.rect = {6400, y + 200, 4200, 420};
    onPage(commas, page);
    commas.visible = false;
    commas.tabStop = false;
    commas.fontBold = true;

    plat::Control& save = button(plat::Kind::Button3D, "SaveButton2", "&Save", {6400, y + 900, 2000, 600});
    onPage(save, page);
    save.tooltip = "Click to Save";
    save.picture = "save";
    save.fontSize = 10;
    save.Click = [this] { saveChange(); };
    plat::Control& refresh = button(plat::Kind::Button3D, "RefreshPage", "Refresh Page", {8600, y + 900, 2000, 600});
    onPage(refresh, page);
    refresh.fontSize = 10;
    refresh.MouseDown = [this] { emptyChangePage(); };
    hoverFont(refresh);
}

void Form77Vendors::buildDeletePage() {
    constexpr int page = 3;
    placeLabel("Label24", "Enter Alpha Code", page, {240, kTop + 30, 1900, kBoxHeight}).fontBold = true;
    plat::Control& alpha = textBox("Text24", {2200, kTop, 600, kBoxHeight});
    onPage(alpha, page);
    alpha.maxLength = 2;
    alpha.KeyDown = [this](int& code, int) { deleteAlphaLookUp(code); };
    placeLabel("Label25", "  Vendors:", page, {240, kTop + 500, 1800, kBoxHeight});
    plat::Control& list = listBox("List2", {240, kTop + 800, 3500, 6100});
    onPage(list, page);
    list.tooltip = "Click on a vendor to delete ";
    list.Click = [this] { pickForDelete(); };

    int y = kTop;
    for (const BoxSpec& b : kDeleteBoxes) {
        // Locked, since the boxes let the user check the vendor before deleting and are not for
        // editing.
        placeBox(b, page, 4400, y, 2000, 3600).locked = true;
        y += kRow;
    }
    buildDeleteActions(page,
                       {"Label36", {4400, y + 230, 1900, kBoxHeight}, "Text36", {6400, y + 200, 2000, 360}, "Label37",
                        "The Delete Button will remove (ALL) information on this Vendor", {4400, y + 900, 6400, 600},
                        {6400, y + 1700, 2400, 600}, {4400, y + 1700, 600, 600}},
                       [this] { deletePicked(); });
    // The markers stand just right of the control to use next: 2900 is past the letter box, which
    // ends at 2200 + 600 = 2800; 3800 is past the list, which ends at 3740; 8900 is past the
    // button area, which ends at 8800. markStep is called with 1, 2 and 3 in this order.
    buildStepMarkers(page, {2900, kTop - 30, 420, 380}, {3800, kTop + 800, 420, 380}, {8900, y + 1800, 420, 380});
}

void Form77Vendors::Load() {
    // With the row numbers and both picks gone, neither Save nor Delete can act on a vendor from
    // an earlier use of the screen.
    changeRows_.numbers.clear();
    deleteRows_.numbers.clear();
    changePick_ = 0;
    deletePick_ = 0;
}

// --- Pages -----------------------------------------------------------------

void Form77Vendors::choosePage(int page) {
    // Choosing a page starts it afresh, so unsaved text and an earlier pick are dropped. The title
    // page, 0, matches no branch and needs nothing.
    if (page == 1) {
        emptyBoxes(addBoxes());
        get("Text80").text.clear();
        blinkHint(0);
        get("Text1").SetFocus();
    } else if (page == 2) {
        emptyChangePage();
        blinkHint(1);
    } else if (page == 3) {
        emptyDeletePage();
    }
}

// --- Add page --------------------------------------------------------------

bool Form77Vendors::vendorQuery(bool showNotFound) {
    // A true result means the name is in use and makes addVendor stop. The outcome is also left in
    // VendorFoundFlag, which nameEnter reads. The button and the Enter key ask for the not-found
    // message too; addVendor does not, since there an unused name is the normal case.
    core::Session& s = session();
    plat::Control& name = get("Text1");
    return nameQuery(kQueryTexts, findVendorByNamePrefix(s, name.text), vendorCount(s), name, get("Text80"),
                     s.VendorFoundFlag, showNotFound);
}

void Form77Vendors::nameEnter() {
    vendorQuery(true);
    core::Session& s = session();
    // A name already in use keeps the cursor in its box so it can be altered; otherwise entry goes
    // on to the address.
    if (s.VendorFoundFlag == "YES") get("Text1").SetFocus();
    else get("Text2").SetFocus();
    // Cleared once used, so that a later reader does not take this answer for its own.
    s.VendorFoundFlag = "";
}

VendorTexts Form77Vendors::textsOf(const std::vector<BoxSpec>& boxes) const {
    // The boxes stand in the order of the record's text members.
    VendorTexts t;
    // Pointers to the members in the order of the box lists. Index 4, for example, is Phone, which
    // is Text7 on the Add page and Text17 on the Change page.
    std::string* members[] = {&t.Name, &t.Address, &t.Address2, &t.CityStateZip, &t.Phone,
                              &t.Fax,  &t.CompanyNumber, &t.Terms, &t.Notes, &t.AlphaCode};
    // A list passed in may hold at most ten rows, the length of members; a shorter one leaves the
    // remaining texts empty.
    for (std::size_t i = 0; i < boxes.size(); ++i) *members[i] = get(boxes[i].box).text;
    return t;
}

void Form77Vendors::addVendor() {
    if (vendorQuery(false)) return;
    // Both are references to the live text of the boxes, not copies, so they turn empty once
    // emptyBoxes runs below.
    const std::string& name = get("Text1").text;
    const std::string& alpha = get("Text14").text;
    if (name.empty()) return refuse("No Vendor Name", "Vendor Name Query", &get("Text1"));
    if (core::namesFreeSlot(name)) return refuse(kFreeSlotName, "Vendor Name Query", &get("Text1"));
    if (alpha.empty()) return refuse("No Alpha Code", "Alpha Code Query", &get("Text14"));
    // A blank in first place ends the save without a message and leaves the boxes as typed. The
    // test for an empty text has to come first, as this one reads the first character.
    if (alpha[0] == ' ') return;
    appendVendor(session(), textsOf(addBoxes()));
    session().GoToDataFolder();
    emptyBoxes(addBoxes());
    get("Text80").text.clear();
    get("Text1").SetFocus();
}

// --- Change page -----------------------------------------------------------

void Form77Vendors::changeAlphaLookUp(int keyCode) {
    char letter = alphaLetterOfKey(keyCode);
    plat::Control& list = get("List1");
    // The record number is stored beside the row as the name is listed; a later click depends on
    // that pairing.
    for (const FoundRecord& v : vendorsByAlpha(session(), letter)) changeRows_.add(list, v.name, v.number);
    list.SetFocus();
}

void Form77Vendors::showForChange(int n) {
    core::VendorRecord r = readVendor(session(), n);
    for (const BoxSpec& b : changeBoxes()) get(b.box).text = memberText(r, b.member);
    // Setting the pick is what lets saveChange write; both the list and the number look-up pass
    // through here.
    changePick_ = n;
    get("Text23").SetFocus();
}

void Form77Vendors::changeNumberLookUp() {
    core::Session& s = session();
    int n = recordNumberFromText(get("Text46").text, vendorCount(s));
    // 0 stands for a text that gives no usable record number; the page and its pick then stay as
    // they were.
    if (n == 0) return;
    s.VendorKey = readVendor(s, n).Name.str();
    showForChange(n);
}

void Form77Vendors::saveChange() {
    // Only the vendor shown on this page is written, and never with an
    // empty name; with none shown nothing is written.
    if (changePick_ == 0) return;
    if (get("Text23").text.empty()) return refuse("No Vendor Name", "Vendor Name Query", &get("Text23"));
    if (core::namesFreeSlot(get("Text23").text)) return refuse(kFreeSlotName, "Vendor Name Query", &get("Text23"));
    // Writes to the picked record number, not to one found by name, so the name itself can be
    // changed.
    changeVendor(session(), changePick_, textsOf(changeBoxes()));
    emptyChangePage();
}

void Form77Vendors::emptyChangePage() {
    session().slots.closeAll();
    emptyBoxes({"Text15", "Text46"});
    emptyBoxes(changeBoxes());
    // The rows and their numbers are cleared together, since numberOf needs them to match.
    changeRows_.clear(get("List1"));
    changePick_ = 0;
    get("Text15").SetFocus();
}

// --- Delete page -----------------------------------------------------------

void Form77Vendors::deleteAlphaLookUp(int keyCode) {
    char letter = alphaLetterOfKey(keyCode);
    plat::Control& list = get("List2");
    for (const FoundRecord& v : vendorsByAlpha(session(), letter)) deleteRows_.add(list, v.name, v.number);
    list.SetFocus();
    markStep(2);
}

void Form77Vendors::pickForDelete() {
    core::Session& s = session();
    plat::Control& list = get("List2");
    int n = deleteRows_.numberOf(list);
    if (n >= 1 && n <= vendorCount(s)) {
        s.VendorKey = list.listText().substr(0, 25);
        // The session field has 16 bits and holds numbers up to 32767 unchanged; deletePick_ keeps
        // the full number and is the one deletePicked uses.
        s.CurrentRecordNumber = static_cast<int16_t>(n);
        s.RecordNumberText = std::to_string(n);
        core::VendorRecord r = readVendor(s, n);
        for (const BoxSpec& b : kDeleteBoxes) get(b.box).text = memberText(r, b.member);
        showBalance("Text36", [&] { return vendorBalance(s, n); }, "#####.00");
        // From here on the Delete button acts on this vendor.
        deletePick_ = n;
    }
    // Also reached when the row gave no valid number. If no vendor was picked before, deletePick_
    // is still 0 and the button deletes nothing.
    s.GoToDataFolder();
    markStep(3);
    get("DeleteEntry").SetFocus();
}

void Form77Vendors::deletePicked() {
    // Only the vendor picked on this page is deleted, once. A delete that
    // fails leaves the page as it is, so it can be done again.
    if (deletePick_ > 0) {
        deleteVendor(session(), deletePick_);
        deletePick_ = 0;
    }
    session().GoToDataFolder();
    emptyDeletePage();
}

void Form77Vendors::emptyDeletePage() {
    emptyBoxes({"Text24", "Text36"});
    emptyBoxes(kDeleteBoxes);
    // Takes the guide back to the letter box, where the next deletion begins.
    markStep(1);
    deleteRows_.clear(get("List2"));
    deletePick_ = 0;
    get("Text24").SetFocus();
}

} // namespace masters
