/*
 * Edits one customer's item numbers and special prices, held in sheet_ while the window is open.
 * An alpha letter lists customers, a customer fills the item list with rows built by
 * buildExceptionRows(), a row fills the entry boxes, and Enter in the SKU box saves. Each step
 * depends on the one before: save() needs both sheet_.customer and picked_, and rebuilding the
 * rows resets picked_. The customer record type differs by edition, so code that reads customers
 * runs inside withCustomerRecord().
 */
#include "masters/form6_price_exceptions.h"

#include "core/errors.h"
#include "core/seqfile.h"
#include "masters/customer_files.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/refresh_ribbon.h"

namespace masters {

namespace {

// The entry boxes, left to right, in the order of an entry's values.
struct EntryBox {
    const char* box;
    const char* label;
    int width;
    bool courier;
};
// The boxes are placed from left to right in this order, each starting 60 twips after the one
// before: Text4 at 120, Text3 at 880, Text6 at 2740.
constexpr EntryBox kEntryBoxes[] = {
    {"Text4", "  Rec #", 700, true},       {"Text3", " Item #", 1800, false},
    {"Text6", "  Description", 3300, false}, {"Text5", "  Price", 1100, false},
    {"Text11", "New Price", 1100, true},   {"Text12", "  SSP", 1100, true},
    {"Text7", "  SKU", 1900, false},
};

// The column captions over the item list, at the characters where the
// columns of a row begin (Courier New 9: 108 twips a character).
struct Column {
    const char* name;
    const char* caption;
    int character;  // from 1
};
// The positions must follow the layout of the lines that buildExceptionRows() returns.
constexpr Column kColumns[] = {{"Label10", "  Rec #", 1},       {"Label11", " Item #", 7},
                               {"Label12", "  Description", 24}, {"Label13", "  Price", 56},
                               {"Label14", "  New Price", 69},   {"Label15", "  SSP", 82},
                               {"Label16", "  SKU", 93}};
constexpr int kListLeft = 120, kCharTwips = 108;

} // namespace

void Form6PriceExceptions::build() {
    caption = "Enter SKU, SSP,  and price exceptions";
    width = 12780;
    height = 8400;

    using plat::Kind;
    label("Label1", "Enter Alpha Code", {240, 300, 1500, 255}).fontBold = true;
    plat::Control& alpha = textBox("Text15", {1800, 240, 450, 315});
    alpha.KeyDown = [this](int& code, int) { listCustomers(code); };

    label("Label2", "  Customers:", {240, 720, 1500, 255}).fontBold = true;
    plat::Control& customers = listBox("List1", {240, 990, 3300, 1500});
    customers.tooltip = "Click on a customer ";
    customers.Click = [this] { pickCustomer(); };

    label("Label3", " Customer", {3840, 300, 1000, 255}).fontBold = true;
    textBox("Text1", {4860, 240, 3300, 315});
    textBox("Text2", {4860, 600, 3300, 315});

    plat::addRefreshRibbon(*this, {8700, 240, 1500, 450}).MouseDown = [this] { refresh(); };

    plat::Control& exitButton = button(Kind::Button3D, "ExitButton", "Exit", {10800, 240, 1500, 760});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { Unload(); };

    for (const Column& c : kColumns) {
        // Characters count from 1, so the first column stands at the list's left edge and Item #,
        // at character 7, at 120 + 6 * 108 = 768.
        plat::Control& l = label(c.name, c.caption, {kListLeft + (c.character - 1) * kCharTwips, 2640, 1300, 255});
        l.fontBold = true;
        l.foreColour = 0xFF0000;  // blue
    }
    plat::Control& items = listBox("List2", {kListLeft, 2900, 12420, 3420});
    items.fontName = "Courier New";
    items.fontSize = 9;
    items.tooltip = "Click on an item ";
    items.Click = [this] { pickRow(); };

    int x = 120;
    for (const EntryBox& b : kEntryBoxes) {
        label(std::string("lbl") + b.box, b.label, {x, 6480, b.width, 255}).fontBold = true;
        plat::Control& box = textBox(b.box, {x, 6750, b.width, 315});
        if (b.courier) {
            box.fontName = "Courier New";
            box.fontSize = 9;
        }
        x += b.width + 60;
    }
    // After the loop x is 11540, and 1960 is the width of the SKU box plus its gap, so the hint
    // stands at 9580, right under that box.
    label("Label20", " <Hit Enter>", {x - 1960, 7080, 1500, 255}).fontSize = 7;
    // Enter walks new price, SSP, SKU; Enter in the SKU box saves.
    auto enterTo = [this](const char* box, std::function<void()> then) {
        get(box).KeyPress = [then = std::move(then)](int& k) {
            if (k == plat::key::Enter) {
                // The key is passed by reference; setting it to 0 uses up the Enter before the
                // next step runs.
                k = 0;
                then();
            }
        };
    };
    enterTo("Text11", [this] { get("Text12").SetFocus(); });
    enterTo("Text12", [this] { get("Text7").SetFocus(); });
    enterTo("Text7", [this] { save(); });

    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("hlp", "&Help").Click = [this] { openHelpPage("enterskupriceexept-1029.htm"); };
}

void Form6PriceExceptions::listCustomers(int keyCode) {
    char letter = alphaLetterOfKey(keyCode);
    plat::Control& list = get("List1");
    const core::Session& s = session();
    // The lambda is a template because the record layout is known only from the session;
    // withCustomerRecord() calls it with the matching type.
    auto found = withCustomerRecord(s, [&]<class R>(std::type_identity<R>) { return customersByAlpha<R>(s, letter, true); });
    // The number is stored with the name, and pickCustomer() relies on it to tell customers of the
    // same name apart.
    for (const FoundRecord& c : found) customers_.add(list, c.name, c.number);
    list.SetFocus();
}

void Form6PriceExceptions::pickCustomer() {
    core::Session& s = session();
    // The customer is the one of the row picked, by its record number, so
    // two customers of one name each keep their own file.
    int n = customers_.numberOf(get("List1"));
    bool known = withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        // No picked row, or a number beyond the customer file, ends here before anything is
        // changed, so the customer shown before stays in place.
        if (n < 1 || n > customerCount<R>(s)) return false;
        R c = readCustomer<R>(s, n);
        get("Text1").text = c.Name.str();
        get("Text2").text = c.Address1.str();
        // Must be set before showRows(), which hands the whole sheet to buildExceptionRows().
        sheet_.priceLevel = c.PriceLevel.str();
        return true;
    });
    if (!known) return;
    sheet_.customer = n;
    // Marks belong to the customer before. They are cleared here and not in showRows(), which also
    // runs after a save for the same customer.
    for (ExceptionRow& r : sheet_.rows) r.marked = false;
    showRows();
}

void Form6PriceExceptions::showRows() {
    plat::Control& list = get("List2");
    list.Clear();
    // A rebuilt list has no picked row; keeping the old number would let save() write the boxes to
    // whatever row now stands there.
    picked_ = 0;
    sheet_.rowCount = 0;
    for (const std::string& line : buildExceptionRows(session(), sheet_)) list.AddItem(line);
    list.SetFocus();
    // A damaged file: its entries before the damage are listed, and named.
    if (!sheet_.damage.empty()) refuse(sheet_.damage, "File Status Query", &list);
}

void Form6PriceExceptions::pickRow() {
    plat::Control& list = get("List2");
    // The list counts from 0 and the sheet's rows from 1, so an index of -1 becomes 0 and is
    // turned away below.
    int r = list.listIndex + 1;
    if (r < 1 || r > sheet_.rowCount) return;
    picked_ = r;
    ExceptionRow& row = sheet_.rows[static_cast<std::size_t>(r - 1)];
    CustomerPriceException shown = exceptionBoxes(row);
    get("Text4").text = shown.ItemRecordNumber;
    get("Text3").text = shown.ItemNumber;
    get("Text6").text = shown.Description;
    get("Text5").text = shown.Price;
    get("Text11").text = shown.NewPrice;
    get("Text12").text = shown.SSP;
    get("Text7").text = shown.SKU;
    // The row is given the same texts the boxes now show, so the sheet and the screen agree before
    // the user changes anything.
    takeExceptionBoxes(row, shown);
    get("Text11").SetFocus();
}

// Works in three stages: collect the boxes, check the two typed numbers, then write. A failure in
// either of the last two leaves the boxes as typed, so the entry can be corrected.
void Form6PriceExceptions::save() {
    CustomerPriceException boxes;
    boxes.ItemRecordNumber = get("Text4").text;
    boxes.ItemNumber = get("Text3").text;
    boxes.Description = get("Text6").text;
    boxes.Price = get("Text5").text;
    boxes.NewPrice = get("Text11").text;
    boxes.SSP = get("Text12").text;
    boxes.SKU = get("Text7").text;
    // A new price or SSP the file could not read back is refused here.
    for (const char* box : {"Text11", "Text12"}) {
        try {
            core::checkNumberValue(get(box).text, core::SeqNumber::Single);
        } catch (const core::RuntimeError& e) {
            // Only the first bad box is reported, and it is passed along with the message.
            // Returning here keeps the entry from reaching the file.
            return refuse(e.message(), "Number Query", &get(box));
        }
    }
    // Without a customer and a row picked since the list was built there is
    // nothing to save.
    if (!saveExceptionRow(session(), sheet_, picked_, boxes)) {
        program().beep();
        return;
    }
    session().GoToDataFolder();
    // Emptied together with the rebuild below, since showRows() drops the picked row these values
    // came from.
    emptyBoxes({"Text4", "Text3", "Text6", "Text5", "Text11", "Text12", "Text7"});
    showRows();
}

void Form6PriceExceptions::refresh() {
    get("List1").Clear();
    // The numbers run parallel to the rows of List1, so both must be emptied; otherwise new rows
    // would be matched with old record numbers.
    customers_.numbers.clear();
    get("List2").Clear();
    emptyBoxes({"Text4", "Text3", "Text6", "Text5", "Text11", "Text12", "Text7", "Text2", "Text15", "Text1"});
    // With no customer and no picked row, save() has nothing to write until both are chosen again.
    // The price level may stay, because the next customer picked overwrites it.
    sheet_.customer = 0;
    sheet_.rowCount = 0;
    picked_ = 0;
    session().GoToDataFolder();
    get("Text15").SetFocus();
}

} // namespace masters
