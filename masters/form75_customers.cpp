/*
 * Keeps the customer file through three working pages, which add, change and delete customers.
 * Layout tables tie text boxes to members of the customer record by name, so loops over them
 * build, fill, empty and save the pages, and withRecord() supplies the record type to the
 * templated steps. The Add page appends a new record. The Change and Delete pages first look a
 * customer up and show it, then act on the number kept in Text40 or in deletePick_. Opening a page
 * empties it, so no pick from an earlier visit stays in force. Session fields pass the current
 * record and the screen to return to.
 */
#include "masters/form75_customers.h"

#include <cstdio>

#include "core/fixedtext.h"
#include "core/recordfile.h"
#include "core/session.h"
#include "masters/customer_files.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace masters {

namespace {

// Used by both Add and Change. A customer stored under such a name could not be told from an
// unused record, so the name is refused before anything is written.
constexpr const char* kFreeSlotName = "Customer Name Cannot Begin With OPEN Or A Blank";
constexpr NameQueryTexts kQueryTexts{"CUSTOMER FOUND", "CUSTOMER NOT FOUND", "Customer already in use",
                                     "Customer Use Query"};

// The tabbed control and the columns of its pages (twips from the control).
constexpr plat::Rect kTabs{120, 480, 17760, 9120};
// Top of the first row on the three working pages; the second column of boxes starts again from
// here.
constexpr int kTop = 700;

// Pads with zeros to at least four digits, so that the names after the numbers line up in the
// list: 7 gives "0007", while 12345 keeps its five digits.
std::string fourDigits(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d", n);
    return b;
}

} // namespace

// The order of the rows matters. The first 13 boxes of the Add and Change tables, Name to Company
// #, form the left column and the rest the right one, so a row put in among them means changing
// the 13 as well. An empty label marks a box that stands beside the one before it. The third entry
// is the record member that the box is read from and saved to.
const CustomerScreenLayout& usaCustomerLayout() {
    // Made once, on the first call, and kept until the program ends, so the reference handed out
    // stays good.
    static const CustomerScreenLayout layout{
        // Add page. The Name box takes 25 characters, the stored width, so
        // the name test sees the whole name.
        {
            {"Text1", "Name:", "Name", 25, false, "", true},
            {"Text14", "Alpha Code:", "AlphaCode", 1, true, "( 1 Letter Per Field )", true},
            {"Text2", "Address1:", "Address1", 0, false, "", true},
            {"Text4", "Address2:", "Address2", 25},
            {"Text3", "City:", "City", 25, false, "", true},
            {"Text53", "State:", "State", 2, true, "( 2 Letters Max )", true},
            {"Text54", "Zip:", "Zip"},
            {"Text55", "Contact name:", "ContactName"},
            {"Text56", "Email address:", "Email"},
            {"Text7", "Phone number:", "Phone", 12},
            {"Text5", "Fax number:", "Fax", 12},
            {"Text9", "Price level:", "PriceLevel", 1, false, "( 1 to 9 )", true},
            {"Text6", "Company #:", "CompanyNumber", 1, false, "( 1 to 5 )", true},
            {"Text11", " Terms:", "Terms"},
            {"Text12", " Notes:", "Notes"},
            {"Text13", " State Tax ID:", "StateTaxId", 25, true},
            {"Text82", "Use SSP's (Y/N) ", "UseSsp", 1, true},
            {"Text26", "Round SSP's to Nine (Y/N)", "RoundToNine", 1, true},
            {"Text52", "SSP Percent", "SspPercent", 3},
            {"Text36", " Delivery Method:", "DeliveryMethod"},
            {"Text50", " % Comm.", "CommissionPercent"},
            {"Text51", "Sales Code", "SalesCode", 2, true, "( 2 Letters Max )"},
            {"Text61", " Buy Codes:", "BuyCode1", 1, false, "( 1 Number Per Field )"},
            {"Text62", "", "BuyCode2", 1},
            {"Text63", "", "BuyCode3", 1},
            {"Text67", "Ship to Name:", "ShipName"},
            {"Text68", "Ship to Address1:", "ShipAddress1"},
            {"Text69", "Ship to Address2:", "ShipAddress2"},
            {"Text70", "Ship to City:", "ShipCity"},
            {"Text71", "Ship to State:", "ShipState", 2, true, "( 2 Letters Max )"},
            {"Text72", "Ship to Zip:", "ShipZip"},
        },
        13,
        // Change page.
        {
            {"Text16", "Name:", "Name", 0, false, "", true},
            {"Text29", "Alpha Code:", "AlphaCode", 2, true, "( 1 Letter Per Field )", true},
            {"Text17", "Address1:", "Address1", 0, false, "", true},
            {"Text19", "Address2:", "Address2"},
            {"Text18", "City:", "City", 0, false, "", true},
            {"Text57", "State:", "State", 3, true, "( 2 Letters Max )", true},
            {"Text58", "Zip:", "Zip"},
            {"Text59", "Contact:", "ContactName"},
            {"Text60", "Email:", "Email"},
            {"Text22", "Phone:", "Phone"},
            {"Text8", "Fax:", "Fax"},
            {"Text24", "Price level:", "PriceLevel", 2, false, "( 1 to 9 )", true},
            {"Text10", "Company #:", "CompanyNumber", 2, false, "( 1 to 5 )", true},
            {"Text23", " Terms:", "Terms"},
            {"Text28", " Notes:", "Notes"},
            {"Text27", " State Tax ID: ", "StateTaxId", 0, true},
            {"Text81", "Use SSP's (Y/N) ", "UseSsp", 2, true},
            {"Text35", "Round SSP's to Nine (Y/N)", "RoundToNine", 2, true},
            {"Text47", "SSP Percent", "SspPercent", 3},
            {"Text38", " Delivery:", "DeliveryMethod"},
            {"Text49", " % Comm.", "CommissionPercent"},
            {"Text48", "Sales Code", "SalesCode", 0, true, "( 2 Letters Max )"},
            {"Text64", " Buy Codes:", "BuyCode1", 2, false, "( 1 Number Per Field )"},
            {"Text65", "", "BuyCode2", 2},
            {"Text66", "", "BuyCode3", 2},
            {"Text73", "Ship to Name:", "ShipName"},
            {"Text74", "Ship to Address1:", "ShipAddress1"},
            {"Text75", "Ship to Address2:", "ShipAddress2"},
            {"Text76", "Ship to City:", "ShipCity"},
            {"Text77", "Ship to State:", "ShipState", 3, true, "( 2 Letters Max )"},
            {"Text78", "Ship to Zip:", "ShipZip"},
        },
        13,
        // Delete page: the customer picked.
        {
            {"Text31", "Name:", "Name"},
            {"Text32", "Address1:", "Address1"},
            {"Text34", "Address2:", "Address2"},
            {"Text33", "City State Zip:", "City"},
            {"Text37", "Phone number:", "Phone"},
            {"Text20", "Fax number:", "Fax"},
            {"Text39", "Price level:", "PriceLevel"},
            {"Text21", "Company #:", "CompanyNumber"},
            {"Text41", " Terms:", "Terms"},
            {"Text43", " Notes:", "Notes"},
            {"Text42", " State Tax ID: ", "StateTaxId"},
            {"Text15", "Round SSP's to Nine (Y/N)", "RoundToNine"},
            {"Text44", "Alpha Code:", "AlphaCode"},
        },
        {{"Text67", "Text1"}, {"Text68", "Text2"}, {"Text69", "Text4"}, {"Text70", "Text3"}, {"Text71", "Text53"},
         {"Text72", "Text54"}},
    };
    return layout;
}

Form75Customers::Form75Customers(plat::Program& p) : Form75Customers(p, core::Edition::Usa, usaCustomerLayout()) {}

// The edition and the layout belong together: the member names in the layout are looked up in the
// record type that withRecord() picks.
Form75Customers::Form75Customers(plat::Program& p, core::Edition edition, const CustomerScreenLayout& layout)
    : MasterScreen(p, "Form75"), edition_(edition), layout_(layout) {}

// The empty std::type_identity argument carries no data; it is there to hand the record type R to
// the lambda. The other file work on this screen is passed to withRecord() in the same way.
int Form75Customers::customerCountHere() const {
    return withRecord([this]<class R>(std::type_identity<R>) { return customerCount<R>(session()); });
}

// --- Design ----------------------------------------------------------------

void Form75Customers::build() {
    caption = "Customers";
    // Works out at 120 * 2 + 17760 + 120 = 18120 twips.
    width = kTabs.left * 2 + kTabs.width + 120;
    height = 10200;
    plat::Control& title = label("Label1", "Update Databases", {120, 60, 6000, 360});
    title.fontSize = 12;
    title.fontBold = true;

    // Pages are numbered in the order of these captions: 0 is the title page, 1 Add, 2 Change and
    // 3 Delete. choosePage() and the onPage() calls rely on those numbers, so a caption put in
    // between would shift them.
    buildTabs({"UpDate Customers", "Add ", "Change ", "Delete "}, kTabs, [this](int page) { choosePage(page); });
    buildTitlePage("UpDate Customers", "Add, change and delete customers: choose a page above.", [this] { leave(); },
                   {"card-file", "people", "ledger-book"});
    buildAddPage();
    buildChangePage();
    buildDeletePage();
    buildMenus();

    // Colours: red stars and hints, blue look-up labels, the balance and
    // the delete warning in red.
    constexpr int red = 0x0000FF, blue = 0xFF0000;
    // Has to come after the pages are built, because it walks the controls that exist by now. The
    // Change page's legend star is called Label92, which this prefix does not match, so it gets
    // its red where it is made.
    for (auto& c : controls)
        if (c->name().starts_with("star")) c->foreColour = red;
    for (const char* n : {"Label90", "Label28", "Label46", "Text45"}) get(n).foreColour = red;
    for (const char* n : {"Label25", "Label40"}) get(n).foreColour = blue;
    get("Text45").fontName = "Courier";
    for (const char* n : {"Text46", "Text80"}) get(n).fontName = "Courier New";
}

// Fills the left column with the first leftCount boxes, then starts again at the top for the right
// one. A box without a label takes up no row, but it still counts towards leftCount.
void Form75Customers::placeColumns(const std::vector<BoxSpec>& boxes, int leftCount, int page, Column left,
                                   Column right) {
    int y = kTop;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (static_cast<int>(i) == leftCount) y = kTop;
        const Column& c = static_cast<int>(i) < leftCount ? left : right;
        const BoxSpec& b = boxes[i];
        // The test on i keeps boxes[i - 1] within the table. Each such box starts 90 twips after
        // the end of the one before, so the third buy code stands 420 + 90 = 510 twips right of
        // the second. The continue leaves y alone, since the first box of the group has already
        // moved it to the next row.
        if (b.label[0] == '\0' && i > 0) {
            // The second and third buy codes follow the first on its row.
            const plat::Control& prev = get(boxes[i - 1].box);
            plat::Control& box = textBox(b.box, {prev.rect.left + prev.rect.width + 90, prev.rect.top, 420, kBoxHeight});
            onPage(box, page, false);
            box.maxLength = b.maxLength;
            continue;
        }
        // Looks one box ahead: if the next one has no label, this box begins a group. It is then
        // made 420 twips wide instead of the full column width, to leave room for its followers.
        bool buy = i + 1 < boxes.size() && boxes[i + 1].label[0] == '\0';
        if (!buy) {
            placeBox(b, page, c.x, y, c.labelWidth, c.boxWidth, c.hintWidth);
        } else {
            // The buy codes' hint stands in the hint column of the row.
            placeBox(b, page, c.x, y, c.labelWidth, 420);
            placeLabel(std::string("hint") + b.box, b.hint, page,
                       {c.x + c.labelWidth + c.boxWidth + 90, y + 30, c.hintWidth, kBoxHeight});
        }
        y += kRow;
    }
}

void Form75Customers::buildAddPage() {
    const auto& boxes = layout_.addBoxes;
    placeColumns(boxes, layout_.addLeftColumn, 1, {240, 1700, 3000, 2000}, {7700, 2400, 3000, 2100});
    chainBoxes(boxes);

    // Enter keys that do more than move on.
    onEnterKey(get("Text1"), false, [this] { nameEnter(); });
    plat::Control& alpha = get("Text14");
    // Assigned after chainBoxes(), so it replaces any KeyPress the chain gave this box and must do
    // the capitals and the move to the next box itself. Taking 32 from a small letter gives its
    // capital: 'a' is 97 and 'A' is 65. While the name starts with OPEN the code is held at "O"
    // and keys other than Enter are dropped.
    alpha.KeyPress = [this, &alpha](int& k) {
        if (k >= 'a' && k <= 'z') k -= 32;
        if (get("Text1").text.starts_with("OPEN")) {
            alpha.text = "O";
            if (k != plat::key::Enter) k = 0;
        }
        if (k == plat::key::Enter) {
            k = 0;
            get("Text2").SetFocus();
        }
    };
    onEnterKey(get("Text4"), false, [this] {
        if (get("Text3").text.empty()) get("Text3").SetFocus();
    });
    for (const char* b : {"Text9", "Text6"}) {
        std::string next = b == std::string("Text9") ? "Text6" : "Text11";
        // Enter in an empty box fills in 1 as the default; a typed value is kept. Price level then
        // leads to Company #, and Company # to Terms at the top of the right column. next is
        // captured by value because it ends with this turn of the loop.
        onEnterKey(get(b), false, [this, b, next] {
            if (get(b).text.empty()) get(b).text = "1";
            get(next).SetFocus();
        });
    }
    // Enter in an empty ship-to box copies its partner from the main address, so Ship to City
    // (Text70) takes the text of City (Text3). The copy happens on Enter alone: a box skipped with
    // the mouse is saved as it stands. The last pair has no next box, so the focus is not moved
    // from there.
    for (std::size_t i = 0; i < layout_.shipToDefaults.size(); ++i) {
        auto [box, from] = layout_.shipToDefaults[i];
        std::string next = i + 1 < layout_.shipToDefaults.size() ? layout_.shipToDefaults[i + 1].first : "";
        // The pairs do not say whether a box takes capitals, so that is looked up in the box
        // table. In the USA layout it is true of one of them, Ship to State.
        bool caps = false;
        for (const auto& b : boxes)
            if (b.box == std::string(box)) caps = b.caps;
        onEnterKey(get(box), caps, [this, box, from, next] {
            if (get(box).text.empty()) get(box).text = get(from).text;
            if (!next.empty()) get(next).SetFocus();
        });
    }

    int y2 = kTop + layout_.addLeftColumn * kRow + 200;
    placeLabel("Label79", "New Customer #", 1, {240, y2 + 30, 1580, kBoxHeight});
    plat::Control& next = textBox("Text79", {240 + 1700, y2, 1200, kBoxHeight});
    onPage(next, 1);
    // For show only: the number a new customer really gets is the one appendCustomer() returns on
    // saving.
    next.locked = true;
    next.tabStop = false;
    plat::Control& status = textBox("Text80", {240, y2 + 500, 4700, 360});
    onPage(status, 1);
    status.locked = true;
    status.tabStop = false;
    status.monospace = true;
    status.fontSize = 9;
    placeLabel("Label88", "Hit <Enter> on Price level, Company#, and        Ship To, for default info", 1,
               {240, y2 + 1050, 7000, kBoxHeight});
    plat::Control& star = placeLabel("Label90", "*", 1, {240, y2 + 1450, 150, kBoxHeight});
    star.fontBold = true;
    placeLabel("Label91", "Is a Required Field", 1, {420, y2 + 1450, 2400, kBoxHeight});

    // The last argument is an index, which tells this ribbon from the one of the same name on the
    // Change page. The pages pass the same numbers, 0 and 1, to blinkHint() when they are opened.
    plat::Control& commas = add(plat::Kind::Ribbon, "ribTravelVia", 0);
    commas.caption = "Don't use commas on input";
    commas.rect = {7700, 7450, 4200, 420};
    onPage(commas, 1);
    commas.visible = false;
    commas.tabStop = false;
    commas.fontBold = true;

    plat::Control& query = button(plat::Kind::CommandButton, "Command6", "&Customer query ", {12300, 8250, 2500, 600});
    onPage(query, 1);
    query.tooltip = "See if a part already exists";
    query.Click = [this] { customerQuery(true); };
    plat::Control& save = button(plat::Kind::Button3D, "SaveButton1", "&Save", {15000, 8250, 2400, 600});
    onPage(save, 1);
    save.tooltip = "Click to Save";
    save.picture = "save";
    save.fontSize = 10;
    save.Click = [this] { saveNewCustomer(); };
}

void Form75Customers::buildChangePage() {
    constexpr int page = 2;
    plat::Control& l25 = placeLabel("Label25", "Enter alpha code", page, {240, kTop + 30, 1900, kBoxHeight});
    l25.fontBold = true;
    plat::Control& alpha = textBox("Text25", {2200, kTop, 600, kBoxHeight});
    onPage(alpha, page);
    alpha.maxLength = 2;
    alpha.KeyDown = [this](int& code, int) { changeAlphaLookUp(code); };
    placeLabel("Label26", "OR", page, {240, kTop + 430, 600, kBoxHeight}).fontBold = true;
    placeLabel("Label27", "  Enter Cust. #", page, {240, kTop + 830, 1900, kBoxHeight});
    plat::Control& number = textBox("Text46", {2200, kTop + 800, 1200, kBoxHeight});
    onPage(number, page);
    number.monospace = true;
    number.maxLength = layout_.changeNumberMaxLength;
    onEnterKey(number, false, [this] { changeNumberLookUp(); });
    placeLabel("Label28", "  <Hit Enter>", page, {2200, kTop + 1150, 1600, kBoxHeight});
    placeLabel("Label29", "Rec. #", page, {240, kTop + 1600, 800, kBoxHeight});
    placeLabel("Label30", "  Customers:", page, {1000, kTop + 1600, 1800, kBoxHeight});
    plat::Control& list = listBox("List1", {240, kTop + 1900, 3950, 5200});
    onPage(list, page);
    list.tooltip = "Click on a customer to change";
    list.Click = [this, &list] {
        // A result of 0 or less means that no usable row was clicked, and the page stays as it is.
        int n = changeRows_.numberOf(list);
        if (n > 0) showForChange(n, true);
    };
    placeLabel("Label31", " Customer #", page, {240, kTop + 7250, 1300, kBoxHeight});
    plat::Control& shown = textBox("Text40", {1600, kTop + 7220, 1000, kBoxHeight});
    onPage(shown, page);
    shown.locked = true;
    shown.tabStop = false;

    const auto& boxes = layout_.changeBoxes;
    placeColumns(boxes, layout_.changeLeftColumn, page, {4400, 1500, 2800, 1900}, {10800, 2300, 2700, 1800});
    chainBoxes(boxes);
    // The legend of the red stars, below the left column of boxes where the
    // Add page has it.
    int legendTop = kTop + layout_.addLeftColumn * kRow + 200 + 1450;
    plat::Control& star = placeLabel("Label92", "*", page, {4400, legendTop, 150, kBoxHeight});
    star.fontBold = true;
    star.foreColour = 0x0000FF;  // red
    placeLabel("Label93", "Is a Required Field", page, {4580, legendTop, 2400, kBoxHeight});

    // The price level takes digits only; any other key moves on and is dropped.
    get("Text24").KeyPress = [this](int& k) {
        // Enter is not a digit either, so it moves on to Company # like other keys. The handler is
        // set after chainBoxes() so that the chain does not replace it.
        if (k < '0' || k > '9') {
            k = 0;
            get("Text10").SetFocus();
        }
    };

    plat::Control& commas = add(plat::Kind::Ribbon, "ribTravelVia", 1);
    commas.caption = "Don't use commas on input";
    commas.rect = {10800, 7450, 4200, 420};
    onPage(commas, page);
    commas.visible = false;
    commas.tabStop = false;
    commas.fontBold = true;

    plat::Control& save = button(plat::Kind::Button3D, "SaveButton2", "&Save", {4400, 8250, 2000, 600});
    onPage(save, page);
    save.tooltip = "Click to Save";
    save.picture = "save";
    save.fontSize = 10;
    save.Click = [this] { saveChange(); };
    plat::Control& refresh = button(plat::Kind::Button3D, "RefreshPage", "Refresh Page", {6600, 8250, 2000, 600});
    onPage(refresh, page);
    refresh.fontSize = 10;
    // Empties the page without the blinkHint() call that opening the page makes.
    refresh.MouseDown = [this] { emptyChangePage(); };
    hoverFont(refresh);
    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "E&xit", {8800, 8250, 1800, 600});
    onPage(exit, page);
    exit.tooltip = "Click to Exit";
    exit.picture = "exit";
    exit.fontSize = 10;
    exit.Click = [this] { leave(); };
}

void Form75Customers::buildDeletePage() {
    constexpr int page = 3;
    plat::Control& l = placeLabel("Label40", "Enter Alpha Code", page, {240, kTop + 30, 1900, kBoxHeight});
    l.fontBold = true;
    plat::Control& alpha = textBox("Text30", {2200, kTop, 600, kBoxHeight});
    onPage(alpha, page);
    alpha.maxLength = 2;
    alpha.KeyDown = [this](int& code, int) { deleteAlphaLookUp(code); };
    placeLabel("Label41", "  Customers:", page, {240, kTop + 500, 1800, kBoxHeight});
    plat::Control& list = listBox("List2", {240, kTop + 800, 3950, 6300});
    onPage(list, page);
    list.tooltip = "Click on a customer to delete";
    list.Click = [this] { pickForDelete(); };

    int y = kTop;
    for (const BoxSpec& b : layout_.deleteBoxes) {
        plat::Control& box = placeBox(b, page, 4700, y, 2400, 3000);
        // This page only shows the record; nothing typed here would ever be saved.
        box.locked = true;
        y += kRow;
    }
    buildDeleteActions(page,
                       {"Label45", {11000, kTop + 30, 2400, kBoxHeight}, "Text45", {11000, kTop + 400, 2400, 360},
                        "Label46", " The Delete Button will remove (ALL) information on this Customer",
                        {11000, kTop + 1100, 6400, 600}, {11000, kTop + 2000, 2400, 600},
                        {14700, kTop + 2000, 600, 600}},
                       [this] { deletePicked(); });
    // The marks follow the order of the work: 1 beside the alpha code box, 2 beside the customer
    // list and 3 beside the delete button. markStep() is called with these numbers as the user
    // gets further.
    buildStepMarkers(page, {2900, kTop - 30, 420, 380}, {4250, kTop + 800, 420, 380}, {13500, kTop + 2100, 420, 380});
}

void Form75Customers::buildMenus() {
    addMenu("mnuCustomerList", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("mnuHelpAdd", "&Help on Add").Click = [this] { openHelpPage("addcustomer-1004.htm"); };
    addMenu("mnuHelpChange", "&Help on Change").Click = [this] { openHelpPage("changecustinfo-1019.htm"); };
    addMenu("mnuHelpDelete", "&Help on Delete").Click = [this] { openHelpPage("deletecustomer-1036.htm"); };
}

void Form75Customers::Load() {
    // Starts with no known rows and no pick, so a customer picked before the screen was loaded
    // again cannot be deleted by mistake.
    changeRows_.numbers.clear();
    deleteRows_.numbers.clear();
    deletePick_ = 0;
    showNextNumber();
}

// The number the next customer gets; a file of 32767 customers can take no
// more, and the box says so.
void Form75Customers::showNextNumber() {
    int count = customerCountHere();
    get("Text79").text = count >= core::kMaxRecordNumber ? "File full" : std::to_string(count + 1);
}

// --- Pages -----------------------------------------------------------------

void Form75Customers::choosePage(int page) {
    // A page is emptied when it is entered, so entries left half typed are dropped on coming back
    // to it. The title page has nothing to reset.
    if (page == 1) resetAddPage();
    else if (page == 2) resetChangePage();
    else if (page == 3) resetDeletePage();
}

void Form75Customers::resetAddPage() {
    emptyBoxes(layout_.addBoxes);
    get("Text80").text.clear();
    blinkHint(0);
    get("Text1").SetFocus();
}

void Form75Customers::resetChangePage() {
    emptyChangePage();
    blinkHint(1);
}

void Form75Customers::emptyChangePage() {
    get("Text25").SetFocus();
    // Text40 has to be emptied along with the data boxes: saveChange() takes the record number
    // from it, and a number left behind would tie newly typed text to the old record.
    emptyBoxes({"Text25", "Text46", "Text40"});
    emptyBoxes(layout_.changeBoxes);
    // The list and the record numbers behind its rows are cleared together; otherwise a click
    // could lead to the wrong customer.
    changeRows_.clear(get("List1"));
}

void Form75Customers::resetDeletePage() {
    emptyBoxes({"Text30", "Text45"});
    emptyBoxes(layout_.deleteBoxes);
    markStep(1);
    deleteRows_.clear(get("List2"));
    // Without this the delete button would still act on a customer who is no longer shown.
    deletePick_ = 0;
    get("Text30").SetFocus();
}

// --- Add page --------------------------------------------------------------

bool Form75Customers::customerQuery(bool showNotFound) {
    // Looks for a customer whose name begins with the typed text. nameQuery() reports the outcome
    // in Text80 and through the session flag, and its result tells saveNewCustomer() whether to
    // stop. The query button and Enter pass true for showNotFound; a save passes false, since a
    // name that is not found is what it hopes for.
    core::Session& s = session();
    plat::Control& name = get("Text1");
    int found = withRecord(
        [&]<class R>(std::type_identity<R>) { return findCustomerByNamePrefix<R>(s, name.text); });
    return nameQuery(kQueryTexts, found, customerCountHere(), name, get("Text80"), s.CustomerFoundFlag,
                     showNotFound);
}

void Form75Customers::nameEnter() {
    customerQuery(true);
    core::Session& s = session();
    // A name already in use keeps the focus here so that it can be altered; a new one goes on to
    // the alpha code. The flag is emptied afterwards so that this answer is not taken for that of
    // a later query.
    if (s.CustomerFoundFlag == "YES") get("Text1").SetFocus();
    else get("Text14").SetFocus();
    s.CustomerFoundFlag = "";
}

void Form75Customers::saveNewCustomer() {
    // Comes before the other tests: a name that is already in the file ends the save, whatever the
    // other boxes hold.
    if (customerQuery(false)) return;
    const std::string& name = get("Text1").text;
    const std::string& alpha = get("Text14").text;
    const std::string& level = get("Text9").text;
    if (name.empty()) return refuse("No Customer Name", "Customer Name Query", &get("Text1"));
    if (core::namesFreeSlot(name)) return refuse(kFreeSlotName, "Customer Name Query", &get("Text1"));
    if (alpha.empty()) return refuse("No Alpha Code", "Alpha Code Query", &get("Text14"));
    // The empty case has been dealt with just before, so there is a first character to look at. A
    // blank there ends the save with nothing written, and the price level is treated the same way
    // below.
    if (alpha[0] == ' ') return;
    if (level.empty()) return refuse("No Price Level (1-9)", "Price Level Query", &get("Text9"));
    if (level[0] == ' ') return;
    withRecord([this]<class R>(std::type_identity<R>) { saveNewCustomerAs<R>(); });
}

template <class R> void Form75Customers::saveNewCustomerAs() {
    core::Session& s = session();
    // Starts with every member at its default, so a member that has no box on the page is stored
    // that way.
    R r{};
    for (const BoxSpec& b : layout_.addBoxes) setMemberText(r, b.member, get(b.box).text);
    // Covers the case where Enter was never pressed in the Company # box. It must follow the loop,
    // which would otherwise overwrite the 1 with the empty text.
    if (get("Text6").text.empty()) r.CompanyNumber = "1";
    int n = appendCustomer<R>(s, r);
    // The cast loses nothing, because record numbers end at 32767, the largest value of int16_t.
    s.RecordCounter = static_cast<int16_t>(n);
    s.RecordNumberText = std::to_string(n);
    s.GoToDataFolder();

    // Reached only when the record has been appended; if that throws, the typed customer is still
    // on the page.
    emptyBoxes(layout_.addBoxes);
    get("Text80").text.clear();
    showNextNumber();
    get("Text1").SetFocus();
}

// --- Change page -----------------------------------------------------------

void Form75Customers::changeAlphaLookUp(int keyCode) {
    char letter = alphaLetterOfKey(keyCode);
    plat::Control& list = get("List1");
    const auto found = withRecord(
        [&]<class R>(std::type_identity<R>) { return customersByAlpha<R>(session(), letter, true); });
    // The number is put in the row's text for the user to read and given to changeRows_
    // separately. A click uses the one in changeRows_, so the text never has to be taken apart
    // again.
    for (const FoundRecord& c : found)
        changeRows_.add(list, fourDigits(c.number) + " " + c.name, c.number);
    list.SetFocus();
}

// Used for a clicked row and for a typed number alike; setKey is true only for the click, which
// also puts the number into the session as the customer key.
void Form75Customers::showForChange(int n, bool setKey) {
    core::Session& s = session();
    // The record is read before Text40 changes. If reading fails, the page still holds the earlier
    // customer with its own number, and a save cannot write one customer's data under another's
    // number.
    withRecord([this, n]<class R>(std::type_identity<R>) { showForChangeAs<R>(n); });
    s.CurrentRecordNumber = static_cast<int16_t>(n);
    get("Text40").text = std::to_string(n);
    if (setKey) s.CustomerKey = std::to_string(n);
    get("Text16").SetFocus();
}

template <class R> void Form75Customers::showForChangeAs(int n) {
    const R r = readCustomer<R>(session(), n);
    for (const BoxSpec& b : layout_.changeBoxes) get(b.box).text = memberText(r, b.member);
}

void Form75Customers::changeNumberLookUp() {
    int n = recordNumberFromText(get("Text46").text, customerCountHere());
    // A result of 0 stands for text that names no customer of the file; the page is then left as
    // it is.
    if (n > 0) showForChange(n, false);
}

void Form75Customers::saveChange() {
    // Only the customer shown on this page is written; with none shown
    // (after a save, a refresh or a page change) nothing is.
    int n = recordNumberFromText(get("Text40").text, customerCountHere());
    // The empty box is tested for itself, so a save with no customer shown does not depend on how
    // empty text is turned into a number.
    if (get("Text40").text.empty() || n == 0) return;
    plat::Control& name = get("Text16");
    if (name.text.empty()) return refuse("No Customer Name", "Customer Name Query", &name);
    if (core::namesFreeSlot(name.text)) return refuse(kFreeSlotName, "Customer Name Query", &name);
    withRecord([this, n]<class R>(std::type_identity<R>) { saveChangeAs<R>(n); });
    // Skipped when writing throws, so a failed save keeps the typed changes on the page.
    emptyChangePage();
}

template <class R> void Form75Customers::saveChangeAs(int n) {
    // The stored record is not read back first: what goes to writeCustomer() is a default record
    // filled from the rows of changeBoxes. A member added to the record therefore needs a row in
    // that table to be carried through a change.
    R r{};
    for (const BoxSpec& b : layout_.changeBoxes) setMemberText(r, b.member, get(b.box).text);
    writeCustomer<R>(session(), n, r);
}

// --- Delete page -----------------------------------------------------------

void Form75Customers::deleteAlphaLookUp(int keyCode) {
    char letter = alphaLetterOfKey(keyCode);
    plat::Control& list = get("List2");
    const auto found = withRecord(
        [&]<class R>(std::type_identity<R>) { return customersByAlpha<R>(session(), letter, false); });
    // Unlike the Change page, the row shows the name without a number in front, because
    // pickForDelete() takes the customer key from the start of the row's text.
    for (const FoundRecord& c : found) deleteRows_.add(list, c.name, c.number);
    markStep(2);
    list.SetFocus();
}

void Form75Customers::pickForDelete() {
    core::Session& s = session();
    plat::Control& list = get("List2");
    int n = deleteRows_.numberOf(list);
    // Leaves before anything is altered, so a click that hits no valid customer keeps the earlier
    // pick, if there was one, together with its display.
    if (n < 1 || n > customerCountHere()) return;
    // Takes at most 25 characters, the stored width of a name; a shorter row is taken whole.
    s.CustomerKey = list.listText().substr(0, 25);
    s.CurrentRecordNumber = static_cast<int16_t>(n);
    s.RecordNumberText = std::to_string(n);
    withRecord([this, n]<class R>(std::type_identity<R>) { showForDeleteAs<R>(n); });
    // Set only once the record has been read and shown, so the delete button cannot act on a
    // customer whose record could not be loaded.
    deletePick_ = n;
    markStep(3);
    get("DeleteEntry").SetFocus();
}

template <class R> void Form75Customers::showForDeleteAs(int n) {
    const R r = readCustomer<R>(session(), n);
    for (const BoxSpec& b : layout_.deleteBoxes) get(b.box).text = memberText(r, b.member);
    // The balance is handed over as a function, not as a value, so showBalance() itself decides
    // when the work is done. The pattern asks for two decimals.
    showBalance("Text45", [&] { return customerBalance<R>(session(), n); }, "######.00");
}

void Form75Customers::deletePicked() {
    core::Session& s = session();
    // Only the customer picked on this page is deleted, once. A delete that
    // fails leaves the page as it is, so it can be done again.
    if (deletePick_ > 0) {
        // Written again from the pick, because the session is shared and its number may have
        // changed since the row was clicked.
        s.RecordNumberText = std::to_string(deletePick_);
        withRecord([&]<class R>(std::type_identity<R>) { deleteCustomer<R>(s, deletePick_); });
        deletePick_ = 0;
    }
    // From here on the steps run with or without a pick, so pressing delete with nobody picked
    // just empties the page and returns to step 1.
    s.GoToDataFolder();
    emptyBoxes({"Text30", "Text45"});
    emptyBoxes(layout_.deleteBoxes);
    markStep(1);
    deleteRows_.clear(get("List2"));
    get("Text30").SetFocus();
}

// --- Leaving ---------------------------------------------------------------

void Form75Customers::leave() {
    // The session and the program are fetched before Unload(), so that nothing has to be asked of
    // this form once it has been unloaded.
    core::Session& s = session();
    plat::Program& p = program();
    // The flags say which screen opened this one, and the customer sorts are tested first. Each is
    // emptied before its screen is shown, so that a later, ordinary visit to this form does not
    // lead back there.
    if (s.FromCustomerSortsFlag == "Y") {
        s.FromCustomerSortsFlag = "";
        Unload();
        p.show("Form15");
    } else if (s.FromPriceListFlag == "Y") {
        // This flag is set by the "Customer database" menu of the price list screen.
        s.FromPriceListFlag = "";
        Unload();
        p.show("Form74");
    } else {
        Unload();
    }
}

} // namespace masters
