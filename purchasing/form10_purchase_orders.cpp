/*
 * Runs one purchase order from picking a vendor to saving, receiving or leaving it. Load decides
 * what the screen opens with: a new order, lines coming back from the item pages, or a saved order
 * read from its file. The screen unloads when the user goes to Form24, so the order survives in
 * the session, in the line files and in the vendor header, which must be written before leaving
 * and is read back on return. Printing and receiving take a copy of the boxes, recompute the
 * totals, write through one core::WriteStep and clear the order only after the commit.
 */
#include "purchasing/form10_purchase_orders.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/write_step.h"
#include "invoicing/invoice_files.h"
#include "masters/item_files.h"
#include "masters/vendor_files.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "purchasing/po_files.h"
#include "purchasing/po_lookup.h"
#include "purchasing/po_receive.h"
#include "purchasing/po_totals.h"

namespace purchasing {

namespace {

// Used for the amounts of a new order; a saved order's amounts are shown through core::generalText
// instead.
constexpr const char* kMoney = "######.00";
constexpr int kBoxHeight = 315;
constexpr int kBackground = 0xE8F0E0;  // a pale green-grey
constexpr int kDarkGreen = 0x006000;
// The line slots of one order, numbered from 1. Slots 13 to 24 count as the second page, and indd
// holds the number of lines plus one, so a full order has indd at 25.
constexpr int kLines = 24;

// The last entry is an empty method, which gives the list a blank row to choose.
constexpr const char* kDeliveryMethods[] = {"UPS", "Off Truck", "Post Office", "Fed Ex", "Airborne", ""};

// True for exactly "Y". Flags that hold "YES", such as ItemsEnteredFlag, are not yes here and are
// compared directly.
bool isYes(const std::string& flag) { return flag == "Y"; }

} // namespace

// --- Design ----------------------------------------------------------------

void Form10PurchaseOrders::build() {
    caption = " Enter Purchase Orders";
    width = 11535;
    height = 7140;
    backColour = kBackground;
    buildHeader();
    buildActions();
    buildTotals();
    addMenu("vendorlists", "&Vendor list").Click = [this] {
        // Set before Form11 is shown, so that the flag is already there when that form starts.
        session().FromPurchaseOrderFlag = "Y";
        program().show("Form11");
    };
    addMenu("vendordatabase", "&Vendor data base").Click = [this] { program().show("Form77"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("enterpurchorders-1070.htm"); };
}

plat::Control& Form10PurchaseOrders::captionLabel(const std::string& name, const std::string& text, plat::Rect r) {
    // A rectangle given with three numbers has height 0 and gets 315 - 30 = 285 here; a height
    // that was given is kept.
    if (r.height == 0) r.height = kBoxHeight - 30;
    plat::Control& l = label(name, text, r);
    l.fontBold = true;
    return l;
}

plat::Control& Form10PurchaseOrders::box(const std::string& name, plat::Rect r) {
    if (r.height == 0) r.height = kBoxHeight;
    return textBox(name, r);
}

plat::Control& Form10PurchaseOrders::ribbon(const std::string& name, const std::string& text, plat::Rect r,
                                            double size, double hoverSize) {
    plat::Control& c = button(plat::Kind::Ribbon, name, text, r);
    c.fontSize = size;
    c.fontBold = true;
    // The handlers hold the control by reference and the two sizes by value, so the control must
    // stay in its place for as long as it can receive the mouse.
    c.MouseEnter = [&c, hoverSize] { c.fontSize = hoverSize; };
    c.MouseExit = [&c, size] { c.fontSize = size; };
    return c;
}

void Form10PurchaseOrders::buildHeader() {
    // The alpha code at the left of the wide vendor list.
    captionLabel("Label1", "     Alpha Code", {120, 180, 1560});
    plat::Control& alpha = box("Text14", {600, 480, 480});
    alpha.maxLength = 1;
    alpha.KeyDown = [this](int& code, int) { alphaKey(code); };
    plat::Control& vendors = listBox("List3", {1800, 120, 9600, 1290});
    vendors.fontName = "Courier New";
    vendors.fontSize = 9;
    vendors.monospace = true;
    vendors.tooltip = "Click on a vendor";
    vendors.Click = [this] { vendorClick(); };

    // The vendor's address at the left, the delivery in the middle, the
    // date and number at the right.
    captionLabel("Label2", "Address:", {120, 1590, 1560});
    // Locked against typing, yet still a source: takeHeaderBoxes and screenOrder read the address
    // and city back from these boxes.
    box("Text2", {1680, 1560, 3360}).locked = true;
    captionLabel("Label3", "City State Zip:", {120, 1980, 1560});
    box("Text3", {1680, 1950, 3360}).locked = true;
    captionLabel("Label4", "Delivery Methods:", {5280, 1500, 2160});
    plat::Control& delivery = listBox("List2", {5280, 1770, 2760, 1080});
    delivery.monospace = true;
    delivery.Click = [this] { deliveryClick(); };
    captionLabel("Label5", " Send by:", {5280, 2970, 960});
    box("Text9", {6240, 2940, 1800}).locked = true;
    captionLabel("Label6", "Date:", {8400, 1590, 720});
    box("Text6", {9120, 1560, 1560});
    captionLabel("Label7", "PO #", {8400, 1980, 720});
    box("Text7", {9120, 1950, 1560});
}

void Form10PurchaseOrders::buildActions() {
    ribbon("EnterItems2", "Enter Items", {240, 2520, 2160, 480}, 12, 14).MouseDown = [this] { enterItems(); };
    ribbon("ReviewItems", "Review Items", {2520, 2520, 2160, 480}, 12, 14).MouseDown = [this] { reviewItems(); };
    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "", {4800, 2460, 600, 600});
    exit.picture = "exit";
    exit.tooltip = "Click to Exit";
    exit.MouseDown = [this] { exitOrder(); };

    add(plat::Kind::Line, "Line1").rect = {120, 3420, 11280, 15};

    // The notes, the vendor's invoice and its due date at the bottom left.
    captionLabel("Label8", "  Notes", {120, 3600, 2400});
    box("Text15", {120, 3870, 3600});
    captionLabel("Label9", " Vendor Inv #", {120, 4350, 1440});
    box("Text4", {1560, 4320, 2160}).KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        // Never reached for other keys.
        k = 0;
        get("Text16").SetFocus();
    };
    captionLabel("Label10", " Due Date", {120, 4740, 1440});
    box("Text16", {1560, 4710, 1440}).maxLength = 10;

    // Print and save and Process PO, in the middle.
    ribbon("PrintandSave", "Print and save", {4200, 3900, 2640, 480}, 8, 10).MouseDown = [this] { printAndSave(); };
    ribbon("ProcessPO", "Process PO", {4200, 4560, 2640, 480}, 8, 10).MouseDown = [this] { processOrder(); };
}

void Form10PurchaseOrders::buildTotals() {
    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        int top;
    };
    const Row rows[] = {
        {"Label11", " Sub Total", "Text68", 3600}, {"Label12", "Shipping", "Text8", 3990},
        {"Label13", "Discount @", "Text1", 4380},  {"Label14", "Discount %", "Text5", 4770},
        {"Label15", "Deposit", "Text69", 5160},    {"Label16", "Bal. Due", "Text70", 5550},
    };
    // A label sits 30 units below the top of its box to line up with the text: the box at 3600 has
    // its label at 3630.
    for (const Row& r : rows) {
        captionLabel(r.label, r.caption, {7800, r.top + 30, 1320});
        box(r.box, {9120, r.top, 1560});
    }
    get("Text68").locked = true;
    plat::Control& balance = get("Text70");
    // The balance is computed by purchaseOrderTotals or showNewOrderTotals and never typed.
    balance.locked = true;
    balance.fontBold = true;
    balance.foreColour = kDarkGreen;
    // Enter in one of these four boxes recomputes the balance and moves the focus. The pointer
    // captured is to a string literal, so it stays valid after the loop has ended.
    for (const char* b : {"Text8", "Text1", "Text5", "Text69"})
        get(b).KeyPress = [this, b](int& k) {
            if (k != plat::key::Enter) return;
            k = 0;
            totalsKey(b);
        };
}

// --- Load --------------------------------------------------------------------

void Form10PurchaseOrders::Load() {
    core::Session& s = session();
    // One more than no lines: until lines are loaded, screenOrder counts 1 - 1 = 0.
    indd = 1;
    if (s.ItemsReviewedFlag != "Y") s.ItemsReviewedFlag = "N";
    s.ReadRunOptions();
    if (s.ReviewSavedPoFlag != "Y") {
        if (isYes(s.SavedPoShownFlag)) get("Text69").SetFocus();
        // Lines entered belong to the order, unless this program holds
        // another road's document: the screen then opens as a new order.
        const bool returned =
            s.ItemsEnteredFlag == "YES" && !s.holdsAnotherRoad(core::DocumentRoad::PurchaseOrder);
        // loadReturnedLines empties SavedPoFileName, so an order back from the item pages does not
        // fall into the saved order branch below, which would replace the edited lines with those
        // of the file.
        if (returned) loadReturnedLines();
        // Lines without a vendor header end the load here, before any totals or PO number are
        // shown.
        if (returned && !loadVendorHeader()) {
            s.GoToDataFolder();
            return;
        }
    }
    // The saved order fills all its own totals, so showNewOrderTotals is passed over.
    if (!s.SavedPoFileName.empty()) {
        loadSavedOrder();
        s.GoToDataFolder();
        return;
    }
    if (!isYes(s.ReviewSavedPoFlag)) {
        // The blank is tested later: totalsKey sends the focus on to the deposit box only while
        // the flag holds it.
        s.ReviewSavedPoFlag = " ";
        showNewOrderTotals();
    }
    s.GoToDataFolder();
}

// The lines come back from the item pages.
void Form10PurchaseOrders::loadReturnedLines() {
    core::Session& s = session();
    s.SavedPoFileName.clear();
    const bool none = s.readDocumentFiles(core::DocumentRoad::PurchaseOrder,
                                          [&] { return core::fileLength(invoicing::itemLinesPath(s)) == 0; });
    if (none) return;  // the lines and boxes stay
    s.LoadPendingItems(core::DocumentRoad::PurchaseOrder);
    // The received quantity starts equal to the ordered one, "12" giving 12. Slot 0 is not used.
    for (int i = 1; i <= kLines; ++i) s.LineReceived[i] = core::toSingle(core::val(s.LineQuantity[i]));
    // All 24 slots count as lines, empty ones included: screenOrder makes 25 - 1 = 24 of it.
    indd = kLines + 1;
    // The vendor header carries neither the due date nor the deposit, so both come from the
    // session, where reviewItems left the due date before the screen closed.
    if (s.NewPoFlag != "Y") {
        get("Text16").text = s.OpenItem.DueDate;
        get("Text69").text = core::generalText(s.PoDeposit);
    }
    get(isYes(s.SavedPoShownFlag) ? "Text8" : "Text69").SetFocus();
}

bool Form10PurchaseOrders::loadVendorHeader() {
    core::Session& s = session();
    get("List3").listIndex = -1;
    // Nothing but the list's selection has changed when this returns false, and Load stops there.
    if (!holdsVendorHeader(s)) return false;
    const PurchaseOrderVendorHeader h = readVendorHeader(s);
    vendname = h.VendorName;
    s.CurrentCustomer.Address1 = h.Address;
    s.CurrentCustomer.City = h.CityStateZip;
    Alpha = h.Alpha;
    Veninvnum = h.VendorInvoiceNumber;
    // The price level travels in the header's ReservedFlag; headerOf puts it there.
    s.CurrentCustomer.PriceLevel = h.ReservedFlag;
    s.CurrentCustomer.Notes = h.Notes;
    CompanyNumber = h.CompanyNumber;
    DeliveryMethod = h.DeliveryMethod;
    PoNumber = h.PoNumber;
    Salesperson = h.Salesperson;
    // Must come before the boxes are filled: it may replace the name, alpha code and address just
    // read, and the boxes would otherwise show the former vendor. The notes stay those of the
    // header.
    takeVendorOfThePages();

    get("List3").AddItem(vendname);
    get("Text14").text = Alpha;
    get("Text6").text = s.todayText();
    get("Text2").text = s.CurrentCustomer.Address1.str();
    get("Text3").text = s.CurrentCustomer.City.str();
    get("Text15").text = s.CurrentCustomer.Notes.str();
    get("Text7").text = PoNumber;
    get("Text4").text = Veninvnum;
    get("Text9").text = DeliveryMethod;
    return true;
}

// The item pages' name box, changed to another vendor's name, gave its
// look-ups that vendor (VendorKey): the order is then that vendor's whole,
// its name, address, phone, fax, terms and record number (which names the
// file of the deposit's open item). A name that is no vendor's never gets
// this far: the look-up refuses it.
// The order's header values of a vendor record: its alpha code, address,
// city, terms, phone and fax.
void Form10PurchaseOrders::takeVendorHeader(const core::VendorRecord& r) {
    // Sets the header values alone. The name, the record number in xxyz and the boxes are left to
    // the caller, since vendorClick also calls this for a record that did not match.
    core::Session& s = session();
    Alpha = r.AlphaCode.str();
    s.CurrentCustomer.Address1 = r.Address;
    s.CurrentCustomer.City = r.CityStateZip;
    s.CurrentCustomer.Terms = r.Terms;
    s.CurrentCustomer.Phone = r.Phone;
    Fax = r.Fax.str();
}

void Form10PurchaseOrders::takeVendorOfThePages() {
    core::Session& s = session();
    const std::string named = s.VendorKey.str();
    // The names are compared at 25 characters: "Bolts" gets 20 blanks before it is held against
    // the key. An empty key or an unchanged name leaves the order's vendor as it is.
    if (core::trimRight(named).empty() || named == core::padCut(vendname, 25)) return;
    const int n = masters::findVendorByName(s, named);
    // 0 means no vendor has the name; the header's vendor then stands.
    if (n == 0) return;
    vendname = named;
    takeVendorHeader(masters::readVendor(s, n));
    xxyz = static_cast<int16_t>(n);
}

void Form10PurchaseOrders::showNewOrderTotals() {
    core::Session& s = session();
    // Only the item lines and the deposit count here: pages of 200 and 50 with a deposit of 30
    // show 250.00 and 220.00. Shipping and discounts enter the balance when totalsKey or
    // showTotals runs.
    if (s.ItemsEnteredFlag == "YES") {
        const double lines = s.Page1Subtotal + s.Page2Subtotal;
        get("Text68").text = core::formatNumber(lines, kMoney);
        get("Text70").text = core::formatNumber(lines - s.PoDeposit, kMoney);
        get("Text69").text = core::generalText(s.PoDeposit);
    }
    if (core::numbersTypedByHand(s.PoNumberingSetting)) return;
    // An order with lines already has its number from the vendor header. Only a new order takes
    // the next one, so a trip to the item pages does not change the number.
    if (s.ItemsEnteredFlag == "YES") {
        get("Text7").text = PoNumber;
        return;
    }
    s.OpenItem.PoNumber = core::readNextPoNumber(s);
    get("Text7").text = core::signText(s.OpenItem.PoNumber);
}

void Form10PurchaseOrders::loadSavedOrder() {
    core::Session& s = session();
    get("Text69").enabled = false;
    get("Text8").SetFocus();
    // An order that cannot be read whole (cut short, a folder in its
    // place) is named and its review ends, as a missing one's: nothing of
    // it reaches the screen, so it is never received or written again.
    std::optional<SavedPurchaseOrder> found;
    try {
        found = readSavedOrder(s, core::val(s.SavedPoFileName));
    } catch (const core::RuntimeError& e) {
        endReview(e.message(), "File Status Query");
        return;
    }
    if (!found) {
        endReview("Purchase Order Not Found", "Purchase Order Number Query");
        return;
    }
    const SavedPurchaseOrder& po = *found;

    // Everything is read before anything changes: the rows' SKUs, the
    // amounts, the vendor.
    const std::size_t rows = std::min<std::size_t>(po.lines.size(), s.LineItemNumber.size() - 1);
    // Indexed like the line slots, from 1. An empty entry means that no SKU was found, and the
    // slot's SKU is then left alone.
    std::vector<std::optional<std::string>> skus(rows + 1);
    if (isYes(s.SavedPoShownFlag)) {
        std::optional<core::RecordImage> items;
        for (std::size_t i = 1; i <= rows; ++i) {
            const std::string& number = po.lines[i - 1].ItemNumber;
            if (core::val(number) == 0) continue;
            // The item file is read at most once, and not at all when no row has an item number to
            // look up.
            if (!items) items = masters::readItemImage(s);
            if (int n = masters::findItemByNumber(*items, number)) skus[i] = items->get<core::ItemRecord>(n).SKU.str();
        }
    }
    const double subtotal = core::val(po.SubTotal);
    const float shipping = core::toSingle(core::val(po.Shipping));
    const float discountDollars = core::toSingle(core::val(po.DiscountDollars));
    const float discountPercent = core::toSingle(core::val(po.DiscountPercent));
    const float deposit = core::toSingle(core::val(po.Deposit));
    const double balance = core::val(po.BalanceDue);
    // 0 when the name is no longer in the vendor file; record then stays empty and xxyz is not
    // changed.
    const int vendor = masters::findVendorByName(s, core::padCut(po.VendorName, 25));
    std::optional<core::VendorRecord> record;
    if (vendor) record = masters::readVendor(s, vendor);

    // The header.
    vendname = po.VendorName;
    // The item pages look up under this key. Setting it here also makes takeVendorOfThePages find
    // an unchanged name on return, unless the pages changed it.
    s.VendorKey = vendname;
    get("List3").AddItem(vendname);
    get("Text2").text = po.Address;
    get("Text3").text = po.CityStateZip;
    get("Text4").text = po.VendorInvoiceNumber;
    DeliveryMethod = po.DeliveryMethod;
    plat::Control& delivery = get("List2");
    delivery.AddItem(DeliveryMethod);
    // Selects the row just added, whatever the list held before: in an empty list that is 1 - 1 =
    // 0.
    delivery.listIndex = delivery.ListCount() - 1;
    get("Text6").text = po.PoDate;
    get("Text7").text = po.PoNumber;

    // The rows into line slots 1 upward; the slots above keep what they hold.
    s.SecondRecordNumber = static_cast<int16_t>(rows);
    // The file's rows count from 0 and the slots from 1, so lines[0] goes to slot 1.
    for (std::size_t i = 1; i <= rows; ++i) {
        const SavedOrderLine& l = po.lines[i - 1];
        s.SavedLineItemNumber[i] = l.ItemNumber;
        s.LineItemNumber[i] = l.ItemNumber;
        if (skus[i]) s.LineSku[i] = *skus[i];
        s.LineDescription[i] = l.Description;
        s.LineFoundItem[i] = core::padCut(l.FoundItemNumber, 30);
        s.SavedLineQuantity[i] = l.Quantity;
        // Copied from the saved field and not from the file's row, so both slots hold the same
        // text; the extension below is done the same way.
        s.LineQuantity[i] = s.SavedLineQuantity[i].str();
        s.LinePrice[i] = l.UnitCost;
        s.SavedLineExtension[i] = l.Extension;
        s.LineExtension[i] = s.SavedLineExtension[i].str();
    }

    // The trailer, as plain numbers.
    s.Page1Subtotal = subtotal;
    s.PoDeposit = deposit;
    s.OpenItem.BalanceDue = balance;
    get("Text15").text = po.Notes;
    get("Text16").text = po.DueDate;
    get("Text68").text = core::generalText(subtotal);
    get("Text8").text = core::generalText(shipping);
    get("Text1").text = core::generalText(discountDollars);
    get("Text5").text = core::generalText(discountPercent);
    get("Text69").text = po.Deposit;
    get("Text70").text = core::generalText(balance);

    // The vendor as the vendor file has it now; a vendor no longer there
    // leaves what was held.
    if (record) {
        // Only the session takes the vendor file's present address; the boxes keep the text saved
        // with the order, and takeHeaderBoxes or screenOrder will use that.
        s.CurrentCustomer.Address1 = record->Address;
        s.CurrentCustomer.City = record->CityStateZip;
        s.CurrentCustomer.Terms = record->Terms;
        s.CurrentCustomer.Phone = record->Phone;
        Fax = record->Fax.str();
        xxyz = static_cast<int16_t>(vendor);
    }
    // All 24 slots count from here on, even when the file had fewer rows.
    indd = kLines + 1;

    // The lines go to the item pages through "importit.dat".
    writePendingItems(s, core::DocumentRoad::PurchaseOrder);
    double pageTwo = 0;
    for (int i = 13; i <= kLines; ++i) pageTwo += core::val(s.LineExtension[i]);
    if (pageTwo > 0) s.SecondPageFlag = "YES";
}

// The order named for review is not in the folder, or cannot be read:
// nothing is written, the review is over and the screen goes back to where
// it came from.
void Form10PurchaseOrders::endReview(const std::string& text, const std::string& title) {
    core::Session& s = session();
    refuse(text, title);
    // Kept before the loop below empties the flags, as they alone tell which screen to go back to.
    const bool toUnprocessed = isYes(s.FromUnprocessedPosFlag), toSearch = isYes(s.FromOpenItemSearchFlag);
    s.SavedPoFileName.clear();
    for (core::FixedText<1>* f :
         {&s.ReviewSavedPoFlag, &s.SavedPoShownFlag, &s.FromUnprocessedPosFlag, &s.FromOpenItemSearchFlag})
        *f = "";
    closeOrderScreens();
    if (toUnprocessed) program().show("Form25");
    else if (toSearch) program().show("Form49");
}

// --- The vendor --------------------------------------------------------------

void Form10PurchaseOrders::alphaKey(int keyCode) {
    core::Session& s = session();
    // The key code goes in through AlphaKeyCode and the letter comes out in AlphaLetter, so the
    // three steps must keep this order.
    s.AlphaKeyCode = static_cast<int16_t>(keyCode);
    s.KeyCodeToLetter();
    plat::Control& vendors = get("List3");
    vendors.SetFocus();
    for (std::string& row : vendorAlphaRows(s, s.AlphaLetter.str()[0])) vendors.AddItem(std::move(row));
}

void Form10PurchaseOrders::vendorClick() {
    core::Session& s = session();
    const VendorPick pick = pickVendor(s, get("List3").listText());
    // Every record read gives the header its values before it is compared:
    // after the walk they are those of the record it ended on.
    if (pick.lastRead) {
        const core::VendorRecord& r = *pick.lastRead;
        takeVendorHeader(r);
        // A number of 0 means the clicked row matched no vendor: the boxes, vendname, the key and
        // xxyz then keep the earlier choice.
        if (pick.number) {
            get("Text2").text = r.Address.str();
            get("Text3").text = r.CityStateZip.str();
            get("Text6").text = s.todayText();
            get("Text15").text = r.Notes.str();
            vendname = r.Name.str();
            s.VendorKey = vendname;
            xxyz = static_cast<int16_t>(pick.number);
        }
    }
    plat::Control& delivery = get("List2");
    // Each method is padded to 25 characters, "UPS" getting 22 blanks, and enterItems takes the
    // selected row as it stands.
    for (const char* method : kDeliveryMethods) delivery.AddItem(core::padCut(method, 25));
    delivery.SetFocus();
}

void Form10PurchaseOrders::deliveryClick() {
    core::Session& s = session();
    // Read again so that the numbering setting tested below is the current one. DeliveryMethod is
    // not set here: enterItems takes it from the list.
    s.ReadRunOptions();
    choice = get("List2").listText();
    get("Text9").text = choice;
    if (s.PoNumberingSetting == "N") get("Text7").SetFocus();
}

// --- Totals ------------------------------------------------------------------

void Form10PurchaseOrders::totalsKey(const char* name) {
    core::Session& s = session();
    const std::string key = name;
    if (key == "Text69" && isYes(s.ReviewSavedPoFlag)) get("Text69").enabled = false;
    // Works from the texts of all five boxes, so the result does not depend on which of them was
    // typed last.
    const PoTotals t = purchaseOrderTotals(
        {get("Text68").text, get("Text8").text, get("Text1").text, get("Text5").text, get("Text69").text});
    // Kept in the session because the boxes are lost when the screen unloads; showNewOrderTotals
    // subtracts it on return.
    if (key == "Text69") s.PoDeposit = core::toSingle(core::val(get("Text69").text));
    discounttotal = t.discounttotal;
    get("Text70").text = t.balanceText;

    const bool reviewBlank = s.ReviewSavedPoFlag == " ";
    // Stays null when no rule below applies, and the focus then does not move.
    const char* next = nullptr;
    if (key == "Text8") {
        next = "Text1";
    } else if (key == "Text1") {
        // A discount in dollars skips the percent box: on a new order 10 leads to the deposit, on
        // a saved one to the vendor's invoice number. 0 leads to the percent, and a negative
        // amount keeps the focus here.
        const double amount = core::val(get("Text1").text);
        if (amount == 0) next = "Text5";
        else if (amount > 0 && (isYes(s.ReviewSavedPoFlag) || isYes(s.SavedPoShownFlag))) next = "Text4";
        else if (amount > 0 && reviewBlank) next = "Text69";
    } else if (key == "Text5") {
        const double percent = core::val(get("Text5").text);
        // A percent of 0 moves on when SavedPoShownFlag is "Y" or the review flag is blank; with
        // the review flag alone at "Y" it must be above 0.
        if ((isYes(s.SavedPoShownFlag) && percent >= 0) || (isYes(s.ReviewSavedPoFlag) && percent > 0)) next = "Text4";
        else if (reviewBlank && percent >= 0) next = "Text69";
    } else {
        next = "Text70";
    }
    if (next) get(next).SetFocus();
}

// --- Enter Items, Review Items, Exit ------------------------------------------

void Form10PurchaseOrders::takeHeaderBoxes() {
    // Must run before headerOf, which reads the members and the session and not the boxes. The
    // delivery method is not taken here: enterItems reads it from the list, and reviewItems keeps
    // the one held.
    core::Session& s = session();
    PoNumber = get("Text7").text;
    s.CurrentCustomer.Address1 = get("Text2").text;
    s.CurrentCustomer.City = get("Text3").text;
    Alpha = get("Text14").text;
    Veninvnum = get("Text4").text;
    s.CurrentCustomer.Notes = get("Text15").text;
}

namespace {
PurchaseOrderVendorHeader headerOf(const core::Session& s, const Form10PurchaseOrders& f) {
    const core::CustomerRecord& c = s.CurrentCustomer;
    // The values are matched to the header's fields by position. Two texts swapped here would
    // still compile, and loadVendorHeader would put them in the wrong places.
    return {f.vendname,      c.Address1.str(), c.City.str(),    f.Alpha,      f.Veninvnum, c.PriceLevel.str(),
            c.Notes.str(),   f.CompanyNumber,  f.DeliveryMethod, f.PoNumber, f.Salesperson};
}
} // namespace

void Form10PurchaseOrders::enterItems() {
    core::Session& s = session();
    choice = get("List3").listText();
    // An order that already has lines, or came from a saved one, must go through reviewItems,
    // which sets ReloadItemsFlag for the item pages.
    if (isYes(s.FromOpenItemSearchFlag) || isYes(s.SavedPoShownFlag) || s.ItemsEnteredFlag == "YES" ||
        isYes(s.ItemsReviewedFlag)) {
        refuse("Use Review Items for Editing", "Enter Items Button Query");
        return;
    }
    if (choice.empty()) {
        refuse("No Vendor Chosen", "Vendor Choise Query");
        return;
    }
    takeHeaderBoxes();
    DeliveryMethod = get("List2").listText();
    s.GoToDataFolder();
    // Written before the screen unloads, since loadVendorHeader rebuilds the order's vendor from
    // it on return.
    writeVendorHeader(s, headerOf(s, *this));
    program().show("Form24");
    Unload();
}

void Form10PurchaseOrders::reviewItems() {
    core::Session& s = session();
    takeHeaderBoxes();
    s.GoToDataFolder();
    writeVendorHeader(s, headerOf(s, *this));
    s.ReloadItemsFlag = "YES";
    s.ItemsReviewedFlag = "Y";
    // Not part of the vendor header, so the session carries it to loadReturnedLines.
    s.OpenItem.DueDate = get("Text16").text;
    // Ends the review: with "Y" left here, Load would pass over the returned lines.
    s.ReviewSavedPoFlag = " ";
    // The page sums start again from 0. Old sums of 100 and 50 would otherwise still be there for
    // showNewOrderTotals to show as 150.00.
    s.DocumentTotal = 0;
    s.Page1Subtotal = 0;
    s.Page2Subtotal = 0;
    Unload();
    program().show("Form24");
}

void Form10PurchaseOrders::exitOrder() {
    core::Session& s = session();
    s.GoToDataFolder();
    // The work files are emptied first: should that fail, the order stays
    // as it is. Another road's or program's document is left alone, the
    // shared line arrays with it.
    bool owned = false;
    {
        core::WriteStep step(s.root(), "Purchase order exit");
        owned = s.documentInProgress().openTo(core::DocumentRoad::PurchaseOrder);
        if (owned) emptyWorkFiles(step, s);
        step.commit();
    }
    // After the commit, so that a failed write leaves the session's order whole.
    if (owned) clearOrderInProgress(s);
    clearOrderScreen();
    // The list or search is shown again without being reloaded, as leaving has emptied work files
    // only.
    leaveOrder(false);
}

void Form10PurchaseOrders::closeOrderScreens() {
    // Form10 is this screen itself, so callers do their work on the boxes before this.
    for (const char* f : {"Form10", "Form24", "Form27"}) program().unload(f);
}

void Form10PurchaseOrders::clearOrderScreen() {
    // Fax, indd and xxyz are not reset here; printAndSave sets xxyz to 0 itself.
    discounttotal = 0;
    for (std::string* t : {&PoNumber, &Alpha, &Veninvnum, &vendname, &DeliveryMethod, &choice}) t->clear();
    for (const char* b : {"Text7", "Text2", "Text3", "Text14", "Text4", "Text15"}) get(b).text.clear();
    get("List3").listIndex = -1;
}

void Form10PurchaseOrders::leaveOrder(bool reloadCaller) {
    core::Session& s = session();
    // The return flag is emptied before the other screen shows, so it serves one return. With both
    // flags at "Y" the unprocessed orders win. When reloadCaller is true the target is unloaded
    // first, so that showing it loads it afresh.
    if (isYes(s.FromUnprocessedPosFlag)) {
        s.FromUnprocessedPosFlag = "";
        if (reloadCaller) program().unload("Form25");
        closeOrderScreens();
        program().show("Form25");
    } else if (isYes(s.FromOpenItemSearchFlag)) {
        s.FromOpenItemSearchFlag = "";
        if (reloadCaller) program().unload("Form49");
        closeOrderScreens();
        program().show("Form49");
    } else {
        closeOrderScreens();
    }
    s.GoToDataFolder();
}

// --- Print and save, Process PO ---------------------------------------------------

PurchaseOrderScreen Form10PurchaseOrders::screenOrder() const {
    PurchaseOrderScreen po;
    po.PoNumber = get("Text7").text;
    po.PoDate = get("Text6").text;
    po.Address = get("Text2").text;
    po.CityStateZip = get("Text3").text;
    po.VendorInvoiceNumber = get("Text4").text;
    po.Notes = get("Text15").text;
    po.DueDate = get("Text16").text;
    po.SubTotal = get("Text68").text;
    po.Shipping = get("Text8").text;
    po.DiscountAmount = get("Text1").text;
    po.DiscountPercent = get("Text5").text;
    po.Deposit = get("Text69").text;
    po.BalanceDue = get("Text70").text;
    po.discounttotal = discounttotal;
    po.DeliveryMethod = DeliveryMethod;
    po.vendorRecord = xxyz;
    po.Fax = Fax;
    // Slots 1 to indd - 1 are in use: 25 gives 24 and 1 gives 0. The clamp keeps any other value
    // within the 24 slots.
    po.lineCount = std::clamp(static_cast<int>(core::toInteger(indd)) - 1, 0, kLines);
    return po;
}

void Form10PurchaseOrders::showTotals(PurchaseOrderScreen& po) {
    // An amount typed without Enter has not reached the balance yet, so it is computed again here.
    // The screen and the copy both get the result, and what is printed or received agrees with
    // what is shown.
    const PoTotals t = purchaseOrderTotals({po.SubTotal, po.Shipping, po.DiscountAmount, po.DiscountPercent, po.Deposit});
    discounttotal = t.discounttotal;
    get("Text70").text = t.balanceText;
    po.discounttotal = t.discounttotal;
    po.BalanceDue = t.balanceText;
}

void Form10PurchaseOrders::refuseWith(const PoRefusal& r) {
    // A refusal that names no box passes null, and no control is looked up under an empty name.
    refuse(r.text, r.title, r.focus.empty() ? nullptr : &get(r.focus));
}

void Form10PurchaseOrders::printAndSave() {
    core::Session& s = session();
    PurchaseOrderScreen po = screenOrder();
    std::optional<PoRefusal> refusal;
    {
        // One step: the lock before the checks read, every write checked
        // before the order prints. The lock goes before a message shows.
        core::WriteStep step(s.root(), "Print and save");
        refusal = checkPrintAndSave(s, po);
        if (!refusal) {
            showTotals(po);
            const PurchaseOrderPage page = planPrintAndSave(step, s, po);
            // The writes are checked while the order is still unprinted; if printing then throws,
            // the commit below is not reached.
            step.check();
            printPurchaseOrder(program().printer(), page);
            step.commit();
        }
    }
    if (refusal) {
        refuseWith(*refusal);
        return;
    }
    // Reached only after the commit; a refusal has returned with the order still on the screen.
    clearOrderInProgress(s);
    // The screen closes and goes back to no list or search: neither return
    // flag outlives the order (Enter Items refuses while the search's is
    // "Y").
    s.FromUnprocessedPosFlag = "";
    s.FromOpenItemSearchFlag = "";
    xxyz = 0;
    clearOrderScreen();
    closeOrderScreens();
    s.GoToDataFolder();
}

void Form10PurchaseOrders::processOrder() {
    core::Session& s = session();
    PurchaseOrderScreen po = screenOrder();
    // These checks need the screen and the session only, so they run before the write step opens
    // and a refusal here never starts one.
    if (const std::optional<PoRefusal> r = checkReceiptScreen(s, po)) {
        if (r->emptiesInvoiceBoxes) {
            get("Text4").text.clear();
            get("Text16").text.clear();
        }
        refuseWith(*r);
        return;
    }
    showTotals(po);
    ReceiptPlan plan;
    {
        core::WriteStep step(s.root(), "Process PO");
        plan = planReceipt(step, s, po);
        // Every outcome but a refusal is committed, including those of a missing vendor and of an
        // order already processed. The step ends with this block, before any message waits for the
        // user.
        if (plan.outcome != ReceiptOutcome::Refused) step.commit();
    }
    switch (plan.outcome) {
    case ReceiptOutcome::Refused:
        // The plan's refusal is read for this outcome alone. The order stays on the screen for
        // correction, while the other outcomes go on to clear it.
        refuseWith(*plan.refusal);
        return;
    case ReceiptOutcome::VendorNotFound:
        refuse("Vendor Not Found", "Vendor Query");
        break;
    case ReceiptOutcome::AlreadyProcessed:
        refuse("Purchase Order Already Processed", "PO Process Query");
        break;
    case ReceiptOutcome::Received:
        break;
    }
    clearOrderInProgress(s);
    clearOrderScreen();
    // The list or search is reloaded, since it was filled before this order was processed.
    leaveOrder(true);
}

} // namespace purchasing
