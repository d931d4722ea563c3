/*
 * Shows what is owed on vendor invoices, for one vendor or for all. A letter fills List2, a click
 * there adds that vendor's statement to List1, and two buttons send every vendor's due items to
 * List1 or to the printer. Both all-vendor runs begin with emptyScreen, take their items from
 * forEachDueItem and work inside trapStep, whose result decides whether a total is given. Each run
 * sums in a local variable and writes Text3 only when it is done.
 */
#include "payables/form36_ap_due_dates.h"

#include "core/numbers.h"
#include "core/session.h"
#include "masters/vendor_files.h"
#include "payables/due_dates.h"
#include "payables/vendor_pick.h"
#include "platform/program.h"
#include "receivables/screen_parts.h"

namespace payables {

namespace {

constexpr int kPurple = 0x800080, kWhite = 0xFFFFFF, kRed = 0x0000FF;
constexpr int kListLeft = 240, kCharTwips = 105;  // Courier New 8.25
// A "#" gives no leading zeros, so a total of 45.5 shows as 45.50 where the rows, through
// "000000.00", show 000045.50.
constexpr const char* kTotalMask = "######.00";
constexpr const char* kStopText = "Bad or Missing Data for a Vendor";

} // namespace

void Form36ApDueDates::build() {
    caption = "A/P Screen statements / Due dates";
    width = 11160;
    height = 7920;
    backColour = kPurple;

    // The vendor pick: the alpha code, then a vendor of the list.
    plat::Control& alphaLabel = label("Label1", "Enter Alpha Code", {240, 300, 1560, 255});
    plat::Control& alpha = textBox("Text15", {1860, 240, 450, 315});
    alpha.maxLength = 1;
    // The key itself picks the vendors: KeyDown comes before the letter is in the box, so the
    // box's text could not be used here.
    alpha.KeyDown = [this](int& code, int) { listVendors(code); };
    receivables::addStepNumber(*this, "Label8", "1", {2460, 120, 480, 600});

    plat::Control& vendorsLabel = label("Label2", "  Vendors:", {240, 720, 1800, 255});
    plat::Control& vendors = listBox("List2", {240, 990, 3300, 1440});
    vendors.tooltip = "Click on a vendor ";
    vendors.Click = [this] { showStatement(); };
    receivables::addStepNumber(*this, "Label9", "2", {3660, 1140, 480, 600});

    plat::Control& vendorLabel = label("Label3", " Vendor", {4200, 300, 1000, 255});
    // The fifth character of the name tells the two boxes apart: '1' in "Text1" gives top 240,
    // "Text2" gets 600.
    for (const char* box : {"Text1", "Text2"}) textBox(box, {5220, box[4] == '1' ? 240 : 600, 3000, 315}).tabStop = false;
    plat::Control& totalLabel = label("Label4", "Tot. Balance", {4200, 1020, 1000, 255});
    plat::Control& total = textBox("Text3", {5220, 960, 1500, 315});
    total.foreColour = kRed;
    total.tabStop = false;
    for (plat::Control* l : {&alphaLabel, &vendorsLabel, &vendorLabel, &totalLabel}) {
        l->fontBold = true;
        l->foreColour = kWhite;
    }

    plat::Control& screenAll =
        button(plat::Kind::Button3D, "ScreenAllDueDates", "Screen All DueDates..", {4200, 1500, 2400, 450});
    screenAll.Click = [this] { screenAllDueDates(); };
    plat::Control& printAll =
        button(plat::Kind::Button3D, "PrintAllDueDates", "Print All DueDates..", {6720, 1500, 2400, 450});
    printAll.Click = [this] { printAllDueDates(); };
    for (plat::Control* b : {&screenAll, &printAll}) {
        b->fontSize = 10;
        // The pointer is captured by value, because the loop variable is gone by the time the
        // mouse enters the button.
        b->MouseEnter = [b] { b->fontBold = true; };
        b->MouseExit = [b] { b->fontBold = false; };
    }
    receivables::addRefreshRibbon(*this, {8640, 240, 1500, 450}, [this] { refresh(); });
    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "E&xit", {8640, 840, 1500, 615});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.fontSize = 10;
    exitButton.Click = [this] {
        session().GoToDataFolder();
        Unload();
    };

    // The column labels over the rows, at their characters.
    receivables::addListHeads(*this,
                              {{"Label10", "INV Date", 1},
                               {"Label11", "  Invoice #", 13},
                               {"Label12", "    Charges", 24},
                               {"Label13", "Payments or Vendor", 41},
                               {"Label14", "Balance", 67},
                               {"Label15", "Due Date", 82}},
                              {kListLeft, 2580, 1900, 255}, kCharTwips);
    for (const char* head : {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15"})
        get(head).foreColour = kWhite;
    plat::Control& rows = listBox("List1", {kListLeft, 2880, 10560, 4140});
    // The heads are placed by character, so the rows need a font of fixed width: a balance of 9
    // characters at 67 and 6 blanks after it put the due date at 82.
    rows.fontName = "Courier New";
    rows.fontSize = 8.25;

    // Out of sight below the form's visible part: never filled.
    for (plat::Control* c : {&label("Label16", "   Present Balance", {4200, height + 240, 1500, 255}),
                             &textBox("Text5", {5820, height + 180, 1500, 315})}) {
        c->visible = false;
        c->tabStop = false;
    }

    addMenu("vendorlist", "&Vendor list").Click = [this] { program().show("Form11"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("apscreenstate-1011.htm"); };
}

void Form36ApDueDates::listVendors(int keyCode) {
    plat::Control& list = get("List2");
    for (std::string& name : vendorsOfAlphaKey(session(), keyCode)) list.AddItem(std::move(name));
    // The focus moves to the list after each key, even when no vendor was added, so another letter
    // needs a return to the alpha box.
    list.SetFocus();
}

// The vendor is looked up again from the text of the row clicked. Name and address are shown
// before the vendor's file is read, rows and total after it.
void Form36ApDueDates::showStatement() {
    core::Session& s = session();
    // A name no vendor has any more shows nothing.
    const PickedVendor v = vendorOfRow(s, get("List2").listText());
    if (!v) return;
    get("Text1").text = v.name;
    get("Text2").text = v.address;
    // A missing file holds no items; one that ends inside an item is named
    // (the event's boundary), the list left as it was.
    const VendorStatement st = vendorStatement(core::readVendorOpenItems(s, v.number));
    plat::Control& rows = get("List1");
    for (const std::string& row : st.rows) rows.AddItem(row);
    get("Text3").text = core::formatNumber(st.total, kTotalMask);
    s.GoToDataFolder();
}

// The vendor list and the alpha letter go too, so after an all-vendor run a single statement
// starts again from the letter.
void Form36ApDueDates::emptyScreen() {
    for (const char* box : {"Text1", "Text2", "Text3", "Text15"}) get(box).text.clear();
    get("List1").Clear();
    get("List2").Clear();
}

void Form36ApDueDates::screenAllDueDates() {
    emptyScreen();
    core::Session& s = session();
    plat::Control& rows = get("List1");
    double total = 0;
    // The first failure stops the listing: the rows so far stay, the total
    // stays empty.
    const bool whole = program().trapStep(
        [&] {
            // The vendor records are read inside the trapped step as well, so a failure there is
            // reported in the same way as one in a vendor's file. They are passed on whole and in
            // record order, as forEachDueItem takes the vendor number from the position.
            forEachDueItem(s, masters::readAllVendors(s),
                           [&](const core::VendorRecord& v, const core::VendorOpenItem& item) {
                               // Added as each item arrives, not gathered first, which is what
                               // leaves the earlier rows on the screen after a failure.
                               rows.AddItem(dueDateRow(item, v));
                               total += item.BalanceDue;
                           });
        },
        kStopText);
    if (whole) get("Text3").text = core::formatNumber(total, kTotalMask);
    // Outside the trapped step, so it is reached after a trapped failure too.
    s.GoToDataFolder();
}

void Form36ApDueDates::printAllDueDates() {
    emptyScreen();
    core::Session& s = session();
    plat::Printer& pr = program().printer();
    double total = 0;
    // The first failure stops the listing: the job ends with the lines
    // printed so far, without its total.
    const bool whole = program().trapStep(
        [&] {
            // Read before the heading is printed: if the vendor records cannot be read, nothing
            // has gone to the printer yet.
            const std::vector<core::VendorRecord> vendors = masters::readAllVendors(s);
            printDueDateHeading(s, pr);
            forEachDueItem(s, vendors, [&](const core::VendorRecord& v, const core::VendorOpenItem& item) {
                printDueDateLine(pr, v, item);
                total += item.BalanceDue;
            });
        },
        kStopText);
    // Comes before the test of whole, so that both the early return and the full run leave the
    // data folder current.
    s.GoToDataFolder();
    if (!whole) {
        // A failure before the heading may leave no job to end, hence the question first.
        if (pr.jobOpen()) pr.abandon();
        return;
    }
    get("Text3").text = core::formatNumber(total, kTotalMask);
    // The total line and the end of the job stand outside the trapped step, so they follow only a
    // listing that ran through to the last vendor.
    printDueDateTotal(pr, total);
    pr.endDoc();
}

void Form36ApDueDates::refresh() {
    emptyScreen();
    get("Text15").SetFocus();
}

} // namespace payables
