#include "invoicing/form8_order_entry.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/write_step.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_image.h"
#include "invoicing/invoice_processing.h"
#include "invoicing/selling_price.h"
#include "masters/customer_files.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace invoicing {

namespace {

constexpr const char* kMoney = "######.00";
constexpr const char* kSmallMoney = "#####.00";
constexpr int kBoxHeight = 315;
constexpr int kBackground = 0xF0E8D8;  // a pale blue-grey
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kDarkGreen = 0x006000;

// Check boxes show a choice as 1 and no choice as 0.
constexpr int kChosen = 1, kNotChosen = 0;

bool isYes(const std::string& flag) { return flag == "Y"; }

// A settings file that is missing or holds no value reads as empty.
bool isMissingValue(const core::RuntimeError& e) {
    return e.kind() == core::ErrorKind::FileNotFound || e.kind() == core::ErrorKind::ReadPastEnd;
}

float readRate(const core::Session& s) {
    try {
        return core::readStateTaxPercent(s);
    } catch (const core::RuntimeError& e) {
        if (isMissingValue(e)) return 0;
        throw;
    }
}

std::string readNextNumber(const core::Session& s) {
    try {
        return core::readNextInvoiceNumber(s);
    } catch (const core::RuntimeError& e) {
        if (isMissingValue(e)) return {};
        throw;
    }
}

// The customer of the record type R whose 25-character name is `name`, the
// lowest record number first; nullopt when none.
template <class R = core::CustomerRecord>
std::optional<R> customerNamed(const core::Session& s, const std::string& name) {
    int n = masters::findCustomerByName<R>(s, name);
    if (n == 0) return std::nullopt;
    return masters::readCustomer<R>(s, n);
}

// The invoice's customer as the edition holds it.
template <class R> R& currentCustomer(core::SharedVariables& v) {
    if constexpr (std::is_same_v<R, core::WorldCustomerRecord>) return v.WorldCurrentCustomer;
    else return v.CurrentCustomer;
}
// The header's third address value: the USA city, the World third line.
template <class R> auto& thirdLine(R& c) {
    if constexpr (std::is_same_v<std::remove_const_t<R>, core::WorldCustomerRecord>) return (c.Address3);
    else return (c.City);
}

// The header file's values from a customer record: its own values but for
// the invoice number and the terms, which are the invoice's as held, and
// an empty P.O.
template <class R>
InvoiceCustomerHeader headerOfCustomer(const R& c, const std::string& invoiceNumber, const std::string& terms) {
    return {c.Name.str(),       c.Address1.str(), c.Address2.str(), thirdLine(c).str(),
            c.AlphaCode.str(),  invoiceNumber,    c.PriceLevel.str(), c.Notes.str(),
            terms,              c.CompanyNumber.str(), c.DeliveryMethod.str(), "",
            c.SalesCode.str()};
}

// The World invoice's customer fields the clearing of a saved or abandoned
// invoice blanks (the USA ones are cleared with the invoice).
void clearWorldCustomer(core::SharedVariables& v, bool saving) {
    core::WorldCustomerRecord& c = v.WorldCurrentCustomer;
    for (core::FixedText<25>* t : {&c.Address1, &c.Address3, &c.Notes}) *t = "";
    c.UseSsp = "";
    if (!saving) return;
    for (core::FixedText<25>* t : {&c.Address2, &c.ShipName, &c.ShipAddress1, &c.ShipAddress2, &c.ShipAddress3})
        *t = "";
}

} // namespace

// --- Design ----------------------------------------------------------------

void Form8OrderEntry::build() {
    caption = "Order Entry";
    width = 12360;
    height = 7860;
    backColour = kBackground;
    discountChoice_ = DiscountChoice::Percent;
    discountState_ = InvoiceDiscount::State::Out;  // new boxes hold no discount
    taxChoice_ = TaxChoice::Percent;
    buildHeader();
    buildTotals();
    buildActions();
    setTabOrder();
    addMenu("itemdatabase", "&Item data base").Click = [this] { program().show("Form76"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("produceinvoice-1043.htm"); };
}

plat::Control& Form8OrderEntry::boxCaption(const std::string& name, const std::string& text, plat::Rect r) {
    plat::Control& l = label(name, text, r);
    l.fontBold = true;
    return l;
}

plat::Control& Form8OrderEntry::box(const std::string& name, plat::Rect r) {
    if (r.height == 0) r.height = kBoxHeight;
    return textBox(name, r);
}

void Form8OrderEntry::hint(const std::string& name, plat::Rect r) {
    plat::Control& l = label(name, " <Hit Enter>", r);
    l.fontSize = 7;
    l.foreColour = kRed;
}

void Form8OrderEntry::stepNumber(const std::string& name, const std::string& digit, plat::Rect r) {
    plat::Control& l = label(name, digit, r);
    l.fontSize = 18;
    l.fontBold = true;
    l.foreColour = kBlue;
}

plat::Control& Form8OrderEntry::checkBox(const std::string& name, const std::string& text, plat::Rect r) {
    plat::Control& c = button(plat::Kind::Check3D, name, text, r);
    c.fontSize = 8;
    c.fontBold = true;
    c.value = kNotChosen;
    c.MouseEnter = [&c] { c.fontSize = 10; };
    c.MouseExit = [&c] { c.fontSize = 8; };
    return c;
}

plat::Control& Form8OrderEntry::ribbon(const std::string& name, const std::string& text, plat::Rect r, bool grows) {
    plat::Control& c = button(plat::Kind::Ribbon, name, text, r);
    c.fontSize = 12;
    c.fontBold = true;
    if (grows) {
        c.MouseEnter = [&c] { c.fontSize = 14; };
        c.MouseExit = [&c] { c.fontSize = 12; };
    }
    return c;
}

void Form8OrderEntry::onEnter(const std::string& name, void (Form8OrderEntry::*step)()) {
    // Enter is consumed in every box but the rate box.
    const bool consume = name != "Text19";
    get(name).KeyPress = [this, step, consume](int& k) {
        if (k != plat::key::Enter) return;
        if (consume) k = 0;
        if (step) (this->*step)();
    };
}

plat::Control& Form8OrderEntry::pressBox(const std::string& name, const std::string& text, plat::Rect r,
                                        std::function<void()> action) {
    plat::Control& c = checkBox(name, text, r);
    c.MouseDown = std::move(action);
    c.Click = [&c] { c.value = kChosen; };
    return c;
}

void Form8OrderEntry::buildChoiceFrame(const ChoiceFrame& f, int top, std::function<void(bool money)> choose,
                                       std::function<void()> reshow, std::function<void()> apply) {
    button(plat::Kind::Frame, f.frame, "", {2400, top, 3120, 1560});
    boxCaption(f.captionLabel, f.caption, {2520, top + 210, 1080, kBoxHeight});
    box(f.box, {3600, top + 180, 840});
    // A press makes the choice; the click after it shows the choice again,
    // whatever the click did to the box.
    plat::Control& percent = checkBox(f.percentBox, "Percent", {2520, top + 600, 1320, 330});
    percent.MouseDown = [choose] { choose(false); };
    plat::Control& money = checkBox(f.moneyBox, "Money", {3960, top + 600, 1320, 330});
    money.MouseDown = [choose] { choose(true); };
    percent.Click = reshow;
    money.Click = reshow;
    pressBox(f.applyBox, f.applyCaption, {2520, top + 1050, 2760, 360}, std::move(apply));
}

void Form8OrderEntry::showPair(const char* percentBox, const char* moneyBox, bool percent, bool money) {
    get(percentBox).value = percent ? kChosen : kNotChosen;
    get(moneyBox).value = money ? kChosen : kNotChosen;
}

void Form8OrderEntry::enterMovesTo(const char* name, const char* next) {
    get(name).KeyPress = [this, next](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        get(next).SetFocus();
    };
}

void Form8OrderEntry::buildHeader() {
    // Customer, top left.
    boxCaption("Label1", "Name:", {120, 270, 960, kBoxHeight});
    box("Text14", {1080, 240, 3600});
    boxCaption("Label2", "Address:", {120, 660, 960, kBoxHeight});
    box("Text2", {1080, 630, 3600});
    boxCaption("Label3", "Address2:", {120, 1050, 960, kBoxHeight});
    box("Text3", {1080, 1020, 3600});
    boxCaption("Label4", "  Customer Notes", {120, 1440, 2400, kBoxHeight});
    plat::Control& notes = box("Text15", {120, 1710, 4560, 600});
    notes.multiLine = true;

    // P.O., date and number in the middle.
    boxCaption("Label5", "P.O. #", {4920, 270, 720, kBoxHeight});
    box("Text4", {5640, 240, 1920});
    hint("Label6", {5640, 570, 1200, 240});
    boxCaption("Label7", "Date:", {4920, 930, 720, kBoxHeight});
    box("Text6", {5640, 900, 1440});
    stepNumber("Label8", "1", {7200, 810, 360, 480});
    boxCaption("Label9", "Inv#", {4920, 1350, 720, kBoxHeight});
    box("Text7", {5640, 1320, 1440});

    // Salesperson, delivery and invoice notes, top right.
    boxCaption("Label10", " Salesperson:", {7680, 270, 1320, kBoxHeight});
    box("Text9", {9000, 240, 600}).maxLength = 2;
    hint("Label11", {9000, 570, 1200, 240});
    boxCaption("Label12", " Delivery:", {7680, 930, 1320, kBoxHeight});
    box("Text10", {9000, 900, 2280});
    hint("Label13", {9000, 1230, 1200, 240});
    plat::Control& notesCaption = boxCaption("Label14", "  Invoice Notes", {7680, 1500, 2400, kBoxHeight});
    notesCaption.foreColour = kRed;
    plat::Control& invoiceNotes = box("Text18", {7680, 1770, 4440, 540});
    invoiceNotes.multiLine = true;
    invoiceNotes.foreColour = kRed;

    plat::Control& exit = button(plat::Kind::Button3D, "ExitButton", "", {11400, 120, 720, 720});
    exit.picture = "exit";
    exit.tooltip = "Click to Exit";
    exit.MouseDown = [this] { exitInvoice(); };

    add(plat::Kind::Line, "Line1").rect = {120, 2460, 12000, 15};
}

void Form8OrderEntry::buildTotals() {
    // The tax frame and the discount frame.
    buildChoiceFrame({"Frame1", "Label15", "Sales Tax ", "Text19", "TaxOverRidePercent", "TaxOverRideMoney",
                      "ApplySalesTax", "Apply Tax"},
                     2640, [this](bool money) { chooseTax(money ? TaxChoice::Money : TaxChoice::Percent); },
                     [this] { chooseTax(taxChoice_); }, [this] { applyTax(); });
    get("Text19").maxLength = 5;
    buildChoiceFrame({"Frame2", "Label17", "Discount ", "Text1", "CheckDicountPercent", "CheckDiscountDollars",
                      "ApplyDiscount", "Apply Discount"},
                     4320, [this](bool money) { chooseDiscount(money ? DiscountChoice::Money : DiscountChoice::Percent); },
                     [this] { chooseDiscount(discountChoice_); }, [this] { applyDiscount(); });
    chooseTax(TaxChoice::Percent);
    chooseDiscount(DiscountChoice::Percent);

    // The column of totals.
    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        const char* hint;
        int top;
    };
    const Row rows[] = {
        {"Label18", " SubTotal", "Text68", nullptr, 2640},   {"Label19", " Sales Tax", "Text5", nullptr, 3030},
        {"Label20", "Tax Exempt", "Text11", "Label21", 3420}, {"Label22", "  Shipping", "Text8", "Label23", 3960},
        {"Label24", " Amt. Tend", "Text69", "Label25", 4500}, {"Label26", "  Bal. Due", "Text70", nullptr, 5040},
    };
    for (const Row& r : rows) {
        boxCaption(r.label, r.caption, {5760, r.top + 30, 1200, kBoxHeight});
        box(r.box, {6960, r.top, 1560});
        if (r.hint) hint(r.hint, {6960, r.top + kBoxHeight + 15, 1200, 240});
    }
    if (taxes_) get("Label15").caption = "Tax Override";
    plat::Control& balance = get("Text70");
    balance.fontBold = true;
    balance.foreColour = kDarkGreen;

    enterMovesTo("Text4", "Text9");
    enterMovesTo("Text7", "Text9");
    enterMovesTo("Text9", "Text10");
    enterMovesTo("Text10", "Text18");
    onEnter("Text19", &Form8OrderEntry::rateEnter);
    onEnter("Text5", &Form8OrderEntry::taxEnter);
    onEnter("Text11", &Form8OrderEntry::exemptEnter);
    onEnter("Text8", &Form8OrderEntry::shippingEnter);
    onEnter("Text69", &Form8OrderEntry::tenderedEnter);
    onEnter("Text1", &Form8OrderEntry::totalsEnter);
    onEnter("Text70", &Form8OrderEntry::totalsEnter);
}

void Form8OrderEntry::buildActions() {
    stepNumber("Label27", "2", {960, 2580, 360, 480});
    ribbon("EnterItems", "Enter Items", {240, 3060, 1920, 480}, true).MouseDown = [this] { enterItems(); };
    ribbon("ReviewItems", "Review Items", {240, 3660, 1920, 480}, true).MouseDown = [this] { reviewItems(); };
    plat::Control& refreshButton = button(plat::Kind::CommandButton, "RefreshButton", "Refresh", {240, 4560, 1440, 420});
    refreshButton.fontBold = true;
    refreshButton.Click = [this] { refresh(); };
    stepNumber("Label28", "3", {1800, 4500, 360, 480});

    // Printer options, right.
    stepNumber("Label29", "4", {10200, 2460, 360, 480});
    button(plat::Kind::Frame, "Frame3", "Printer Options", {8880, 2880, 3240, 2280}).fontBold = true;
    box("Text16", {9000, 3180, 480});
    label("Label30", "( Copies to Print )", {9540, 3210, 2400, kBoxHeight}).fontBold = true;
    pressBox("Copies2X", "2X", {9000, 3630, 1080, 330}, [this] { chooseCopies("2", "Copies2X", "Copies3X"); });
    pressBox("Copies3X", "3X", {10200, 3630, 1080, 330}, [this] { chooseCopies("3", "Copies3X", "Copies2X"); });
    label("Label31", "( Label Maker ? )", {9000, 4110, 2400, kBoxHeight}).fontBold = true;
    checkBox("PrintLabel", "Print Label", {9000, 4440, 1920, 360}).Click = [this] { program().show("Form14"); };

    ribbon("PrintandProcess", "Print / Process", {8880, 5340, 3240, 540}, true).MouseDown = [this] {
        printAndProcess();
    };
    ribbon("SaveInvoice", "Save Only", {8880, 6000, 3240, 540}, true).MouseDown = [this] { saveOnly(); };
}

void Form8OrderEntry::setTabOrder() {
    static const char* const order[] = {"Text4", "Text9", "Text10", "EnterItems", "Text19", "Text11",
                                        "Text8", "Text1", "Text69", "PrintandProcess", "Text16"};
    const int first = static_cast<int>(std::size(order));
    for (auto& c : controls) c->tabIndex += first;
    for (int i = 0; i < first; ++i) get(order[i]).tabIndex = i;
}

// --- Load --------------------------------------------------------------------

void Form8OrderEntry::Load() {
    core::Session& s = session();
    s.LineIndex = 1;
    // The boxes start afresh, and the discount with them.
    discountState_ = InvoiceDiscount::State::Out;
    fixedDiscount_ = 0;
    if (!isYes(s.CompletingSavedInvoice)) completedFile_.clear();
    s.ReadRunOptions();
    const float rate = readRate(s);
    // With line taxes the rate only chooses the focus; the box is the override's.
    get("Text19").text = taxes_ ? std::string() : core::generalText(rate);

    if (CameFromRecallINV2.substr(0, 2) != "Y") {
        if (!isYes(s.ProcessedInvoiceShown) && !isYes(s.SavedInvoiceOpened)) loadHeader(rate);
        if (!s.SavedInvoiceFileName.empty()) {
            if (!loadSavedFile()) return;  // the file is missing: the screen has closed
        } else if (!isYes(s.SavedInvoiceOpened)) {
            s.SavedInvoiceOpened = " ";
            if (s.ItemsEnteredFlag == "YES") {
                const double subtotal = s.Page1Subtotal + s.Page2Subtotal;
                get("Text68").text = core::formatNumber(subtotal, kMoney);
                // With line taxes the balance is that of the boxes as shown
                // (the subtotal and the sales tax to the cent), as every
                // totals key works it out.
                if (taxes_) showTotals();
                else get("Text70").text = core::formatNumber(subtotal, kMoney);
            }
            showNextNumber();
        }
    } else {
        showNextNumber();
    }

    get("Text16").text = "1";
    s.ProcessedInvoiceShown = "";
    s.SavedInvoiceOpened = "";
    CameFromRecallINV2.clear();
    s.OpenItem.PaymentsToDate = 0;
    s.GoToDataFolder();
}

void Form8OrderEntry::loadHeader(float rate) {
    core::Session& s = session();
    const bool completing = isYes(s.CompletingSavedInvoice);
    if (completing) get("Text6").SetFocus();
    if (s.ItemsEnteredFlag == "YES" && !s.holdsAnotherRoad(core::DocumentRoad::Invoice)) {
        s.SavedInvoiceFileName.clear();
        s.LoadPendingItems(core::DocumentRoad::Invoice);
        if (taxes_) get("Text5").text = core::formatNumber(s.InvoiceLineTaxTotal, kSmallMoney);
        get(completing ? "Text6" : rate > 0 ? "Text19" : "Text11").SetFocus();
    }
    holdHeader(readCustomerHeader(s));

    get("Text14").text = s.CustomerName.str();
    get("Text6").text = s.todayText();
    masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        const R& c = currentCustomer<R>(s);
        get("Text2").text = c.Address1.str();
        get("Text3").text = c.Address2.str();
        get("Text15").text = c.Notes.str();
    });
    get("Text10").text = DeliveryMethod;
    get("Text4").text = PoNumber;
    get("Text9").text = Salesperson;
    get("Text7").text = s.InvoiceNumberText;
    get("Text18").text.clear();
}

void Form8OrderEntry::holdHeader(const InvoiceCustomerHeader& h) {
    core::Session& s = session();
    s.CustomerName = h.CustomerName;
    masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        R& c = currentCustomer<R>(s);
        c.Address1 = h.Address1;
        c.Address2 = h.Address2;
        thirdLine(c) = h.City;
        c.PriceLevel = h.PriceLevel;
        c.Notes = h.CustomerNotes;
        c.Terms = h.Terms;
    });
    Alpha = h.Alpha;
    s.InvoiceNumberText = h.InvoiceNumber;
    CompanyNumber = h.CompanyNumber;
    DeliveryMethod = h.DeliveryMethod;
    PoNumber = h.PoNumber;
    Salesperson = h.Salesperson;
}

void Form8OrderEntry::showNextNumber() {
    core::Session& s = session();
    if (isYes(s.ProcessedInvoiceShown) || isYes(s.ReprintFromCustomerAr) || isYes(s.CompletingSavedInvoice) ||
        isYes(s.SavedInvoiceOpened) || core::numbersTypedByHand(s.InvoiceNumberingSetting))
        return;
    std::string next = readNextNumber(s);
    get("Text7").text = next.empty() ? std::string() : core::signText(core::val(next));
}

bool Form8OrderEntry::loadSavedFile() {
    core::Session& s = session();
    s.ProcessedInvoiceShown = "Y";
    auto giveUp = [&] {
        s.ProcessedInvoiceShown = "";
        s.SavedInvoiceOpened = "";
        s.CompletingSavedInvoice = "";
        s.SavedInvoiceFileName.clear();
        returnToRoad(true);
    };
    std::optional<SavedInvoice> found;
    try {
        found = readWholeSavedInvoice(s, s.SavedInvoiceFileName);
    } catch (const core::RuntimeError&) {
        // A file that cannot be read is named (by the program) once the
        // screen has gone back as for a missing one.
        giveUp();
        throw;
    }
    if (!found) {
        refuse("Invoice Not Found", "Invoice Query");
        giveUp();
        return false;
    }
    const SavedInvoice& inv = *found;
    // Everything is read before the first write.
    core::FixedText<25> key(inv.CustomerName);
    std::optional<core::CustomerRecord> customer;
    std::optional<core::WorldCustomerRecord> worldCustomer;
    if (s.isWorld()) worldCustomer = customerNamed<core::WorldCustomerRecord>(s, key.str());
    else customer = customerNamed(s, key.str());

    llist3 = inv.CustomerName;
    get("Text14").text = llist3;
    get("Text2").text = inv.Address;
    get("Text3").text = inv.Address2;
    get("Text4").text = inv.PoNumber;
    get("Text6").text = inv.InvoiceDate;
    get("Text7").text = inv.InvoiceNumber;
    get("Text9").text = inv.Salesperson;
    get("Text10").text = inv.DeliveryMethod;

    const std::size_t slots = s.LineItemNumber.size() - 1;
    for (std::size_t i = 1; i <= inv.lines.size() && i <= slots; ++i) {
        const SavedInvoiceLine& l = inv.lines[i - 1];
        s.LineItemNumber[i] = l.ItemNumber;
        s.LineDescription[i] = l.Description;
        s.LineFoundItem[i] = l.Description;
        s.SavedLineProduct[i] = l.Product;
        s.SavedLineQuantity[i] = l.Quantity;
        s.SavedLinePrice[i] = l.UnitPrice;
        s.SavedLineExtension[i] = l.Extension;
        s.LineQuantity[i] = s.SavedLineQuantity[i].str();
        s.LinePrice[i] = s.SavedLinePrice[i].str();
        s.LineExtension[i] = s.SavedLineExtension[i].str();
        s.LineSsp[i] = l.SSP;
    }
    // The lines loaded leave the line count as the item pages' lines do.
    s.LineIndex = static_cast<int16_t>(std::min(inv.lines.size(), slots) + 1);
    if (isYes(s.CompletingSavedInvoice)) completedFile_ = s.SavedInvoiceFileName;

    get("Text15").text = inv.CustomerNotes;
    const float subtotal = core::toSingle(core::val(inv.SubTotal));
    const float shipping = core::toSingle(core::val(inv.Shipping));
    const float discount = core::toSingle(core::val(inv.Discount));
    SalesTax = core::toSingle(core::val(inv.SalesTax));
    const double balance = core::val(inv.BalanceDue);
    TaxExempt = core::toSingle(core::val(inv.TaxExempt));
    s.SavedInvoiceWeight = core::toSingle(core::val(inv.Weight));
    if (s.isWorld()) s.WorldCurrentCustomer.Terms = inv.Terms;
    else s.CurrentCustomer.Terms = inv.Terms;
    // The file keeps the discount as typed, not whether it was a percent or
    // money: the discount is what the saved balance took off, until Apply
    // Discount or Refresh.
    fixedDiscount_ = savedInvoiceDiscount(inv.SubTotal, inv.SalesTax, inv.TaxExempt, inv.Shipping,
                                          inv.AmountTendered, inv.BalanceDue);
    discountState_ = InvoiceDiscount::State::Fixed;
    discounttotal = core::toSingle(fixedDiscount_);

    s.Page1Subtotal = subtotal;
    s.Page1Sum = s.SavedInvoiceWeight;
    s.ItemsEnteredFlag = "YES";
    s.NewInvoiceFlag = "";
    s.GoToDataFolder();
    writeItemLines(s);
    for (int i = 13; i <= 24; ++i) s.PageTwoExtensionSum += core::val(s.LineExtension[i]);
    if (s.PageTwoExtensionSum > 0) s.PageTwoHasLinesFlag = "YES";

    get("Text68").text = core::formatNumber(subtotal, kMoney);
    get("Text8").text = core::formatNumber(shipping, kSmallMoney);
    get("Text1").text = core::formatNumber(discount, kSmallMoney);
    get("Text5").text = core::formatNumber(SalesTax, kSmallMoney);
    get("Text11").text = core::formatNumber(TaxExempt, kSmallMoney);
    get("Text69").text = core::formatText(inv.AmountTendered, kMoney);
    get("Text70").text = core::formatNumber(balance, kMoney);

    s.CustomerKey = get("Text14").text;
    if (customer) {
        const core::CustomerRecord& c = *customer;
        s.CurrentCustomer.Address1 = c.Address1;
        s.CurrentCustomer.City = c.City;
        s.CurrentCustomer.Address2 = c.Address2;
        s.CurrentCustomer.UseSsp = c.UseSsp;
        s.CurrentCustomer.ShipName = c.ShipName;
        s.CurrentCustomer.ShipAddress1 = c.ShipAddress1;
        s.CurrentCustomer.ShipAddress2 = c.ShipAddress2;
        s.CurrentCustomer.ShipCity = c.ShipCity;
        s.CurrentCustomer.ShipState = c.ShipState;
        s.CurrentCustomer.ShipZip = c.ShipZip;
        CompanyNumber = c.CompanyNumber.str();
    }
    if (worldCustomer) {
        const core::WorldCustomerRecord& c = *worldCustomer;
        core::WorldCustomerRecord& held = s.WorldCurrentCustomer;
        held.Address1 = c.Address1;
        held.Address2 = c.Address2;
        held.Address3 = c.Address3;
        held.UseSsp = c.UseSsp;
        held.ShipName = c.ShipName;
        held.ShipAddress1 = c.ShipAddress1;
        held.ShipAddress2 = c.ShipAddress2;
        held.ShipAddress3 = c.ShipAddress3;
        held.ShipAddress4 = c.ShipAddress4;
        held.ShipAddress5 = c.ShipAddress5;
        CompanyNumber = c.CompanyNumber.str();
    }
    return true;
}

// Closes order entry and the item pages and shows the screen the invoice's
// road came from, clearing that road's flag (or, with `clearAll`, the flags
// of all three roads).
void Form8OrderEntry::returnToRoad(bool clearAll) {
    core::Session& s = session();
    std::vector<std::string> next;
    if (isYes(s.ReprintFromRecall)) {
        s.ReprintFromRecall = "";
        next = {"Form28"};
    } else if (isYes(s.FromSavedInvoices)) {
        s.FromSavedInvoices = "";
        next = {"Form53"};
    } else if (isYes(s.ReprintFromCustomerAr)) {
        s.ReprintFromCustomerAr = "";
        next = {"Form20", "Form46"};
    }
    if (clearAll)
        for (core::FixedText<1>* f : {&s.ReprintFromRecall, &s.FromSavedInvoices, &s.ReprintFromCustomerAr}) *f = "";
    closeInvoiceScreens();
    for (const std::string& f : next) program().show(f);
}

void Form8OrderEntry::closeInvoiceScreens() {
    for (const char* f : {"Form8", "Form22", "Form23"}) program().unload(f);
}

// --- Totals ------------------------------------------------------------------

double Form8OrderEntry::boxValue(const std::string& name) const { return core::val(get(name).text); }

InvoiceTotalsBoxes Form8OrderEntry::totalsBoxes() const {
    return {get("Text68").text, get("Text5").text, get("Text11").text,
            get("Text8").text,  get("Text1").text, get("Text69").text};
}

InvoiceDiscount Form8OrderEntry::discount() const {
    switch (discountState_) {
    case InvoiceDiscount::State::FromBox: return InvoiceDiscount::fromBox(discountChoice_);
    case InvoiceDiscount::State::Fixed: return InvoiceDiscount::fixed(fixedDiscount_);
    case InvoiceDiscount::State::Out: break;
    }
    return InvoiceDiscount::out();
}

InvoiceTotals Form8OrderEntry::showTotals(bool plain) {
    const InvoiceTotals t = invoiceTotals(totalsBoxes(), discount());
    discounttotal = core::toSingle(t.discount);
    if (plain) {
        get("Text70").text = t.plainBalanceText();
    } else {
        TEXT70TOTAL = t.balance;
        get("Text70").text = t.balanceText();
    }
    return t;
}

void Form8OrderEntry::rateEnter() {
    core::Session& s = session();
    // With line taxes an empty override overrides nothing: the line taxes
    // stay in the sales tax box and the balance.
    if (taxes_ && get("Text19").text.find_first_not_of(' ') == std::string::npos) {
        get("Text11").SetFocus();
        return;
    }
    s.SalesTaxAmount = core::toSingle(boxValue("Text68") * boxValue("Text19") / 100);
    get("Text5").text = core::formatNumber(s.SalesTaxAmount, kMoney);
    // The balance in its plain form, without the mask; TEXT70TOTAL stays as
    // it was. DocumentTotal is the balance before the tax.
    const InvoiceTotals t = showTotals(true);
    s.DocumentTotal = t.balance - t.salesTax;
    get("Text11").SetFocus();
}

void Form8OrderEntry::taxEnter() {
    showTotals();
    get("Text11").SetFocus();
}

void Form8OrderEntry::exemptEnter() {
    showTotals();
    TaxExempt = core::toSingle(boxValue("Text11"));
    get("Text8").SetFocus();
}

void Form8OrderEntry::shippingEnter() {
    get("Text69").SetFocus();
    showTotals();
}

void Form8OrderEntry::tenderedEnter() {
    get("Text70").SetFocus();
    showTotals();
}

void Form8OrderEntry::totalsEnter() { showTotals(); }

void Form8OrderEntry::applyTax() {
    core::Session& s = session();
    get("Text5").text.clear();
    const float rateOrAmount = core::toSingle(boxValue("Text19"));
    s.SalesTaxAmount = taxChoice_ == TaxChoice::Money ? rateOrAmount
                                                      : core::toSingle(boxValue("Text68") * boxValue("Text19") / 100);
    get("Text5").text = core::formatNumber(s.SalesTaxAmount, kMoney);
    s.DocumentTotal = boxValue("Text68") + s.SalesTaxAmount;
    // The other amounts stay in the balance with their boxes.
    showTotals();
    get("Text11").SetFocus();
}

void Form8OrderEntry::applyDiscount() {
    // A press takes the discount when there is one to take; from then on it
    // follows its box and choice (a second press takes nothing more).
    if (boxValue("Text1") != 0 && discountChoice_ != DiscountChoice::None)
        discountState_ = InvoiceDiscount::State::FromBox;
    showTotals();
}

void Form8OrderEntry::refresh() {
    discountChoice_ = DiscountChoice::None;
    discountState_ = InvoiceDiscount::State::Out;
    for (const char* c : {"ApplySalesTax", "ApplyDiscount", "CheckDicountPercent", "CheckDiscountDollars"})
        get(c).value = kNotChosen;
    for (const char* b : {"Text5", "Text11", "Text8", "Text69", "Text1"}) get(b).text.clear();
    showTotals();
    get("Text19").SetFocus();
}

void Form8OrderEntry::chooseTax(TaxChoice c) {
    taxChoice_ = c;
    showPair("TaxOverRidePercent", "TaxOverRideMoney", c == TaxChoice::Percent, c == TaxChoice::Money);
}

void Form8OrderEntry::chooseDiscount(DiscountChoice c) {
    discountChoice_ = c;
    showPair("CheckDicountPercent", "CheckDiscountDollars", c == DiscountChoice::Percent, c == DiscountChoice::Money);
    // A discount in the balance follows its choice at once.
    if (discountState_ == InvoiceDiscount::State::FromBox) showTotals();
}

void Form8OrderEntry::chooseCopies(const char* copies, const char* chosen, const char* other) {
    get("Text16").text = copies;
    showPair(chosen, other, true, false);
}

// --- Enter Items, Review Items, Exit ------------------------------------------

// The customer of the name in CustomerName, whose price level the pages
// need; false (after the refusal) when no customer carries it.
bool Form8OrderEntry::findCustomerForItems() {
    core::Session& s = session();
    const bool found = masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        std::optional<R> c = customerNamed<R>(s, s.CustomerName.str());
        if (c) currentCustomer<R>(s).PriceLevel = c->PriceLevel;
        return c.has_value();
    });
    if (!found) refuse("Customer not found", "Customer Query");
    return found;
}

void Form8OrderEntry::writeHeaderFromScreen() {
    core::Session& s = session();
    PoNumber = get("Text4").text;
    Salesperson = get("Text9").text;
    masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        currentCustomer<R>(s).Notes = get("Text15").text;
    });
    s.InvoiceNumberText = get("Text7").text;
    writeCustomerHeader(s, headerOfInvoice(get("Text10").text, PoNumber));
}

InvoiceCustomerHeader Form8OrderEntry::headerOfInvoice(const std::string& delivery, const std::string& po) const {
    core::Session& s = session();
    return masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) -> InvoiceCustomerHeader {
        const R& c = currentCustomer<R>(s);
        return {s.CustomerName.str(), c.Address1.str(), c.Address2.str(), thirdLine(c).str(), Alpha,
                s.InvoiceNumberText, c.PriceLevel.str(), c.Notes.str(), c.Terms.str(), CompanyNumber, delivery, po,
                Salesperson};
    });
}

void Form8OrderEntry::enterItems() {
    core::Session& s = session();
    s.CustomerName = get("Text14").text;
    if (!isYes(s.NewInvoiceFlag)) {
        refuse("Use Review Items for Editing", "Enter Items Button Query");
        s.ProcessedInvoiceShown = "";
        s.SavedInvoiceOpened = " ";
        return;
    }
    if (!findCustomerForItems()) return;
    writeHeaderFromScreen();
    s.ProcessedInvoiceShown = "";
    s.SavedInvoiceOpened = " ";
    program().show("Form22");
}

void Form8OrderEntry::reviewItems() {
    core::Session& s = session();
    s.PageTwoVisitedFlag = "YES";
    s.CustomerName = get("Text14").text;
    if (isYes(s.NewInvoiceFlag)) {
        refuse("Use Enter Items for New Invoice", "Review Items Button Query");
        s.ProcessedInvoiceShown = "";
        s.SavedInvoiceOpened = " ";
        return;
    }
    if (!findCustomerForItems()) return;
    s.CustomerKey = get("Text14").text;
    writeHeaderFromScreen();
    s.ProcessedInvoiceShown = "";
    s.SavedInvoiceOpened = " ";
    Unload();
    program().show("Form22");
}

void Form8OrderEntry::exitInvoice() {
    core::Session& s = session();
    s.GoToDataFolder();
    // The road is settled, and the files written, before anything is
    // emptied: a step that fails leaves the invoice as it was.
    const core::FixedText<25> key(get("Text14").text);
    // The header file's values from the customer record (the terms as the
    // invoice holds them); none when no customer carries the name.
    const std::optional<InvoiceCustomerHeader> customer =
        masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) -> std::optional<InvoiceCustomerHeader> {
            std::optional<R> c = customerNamed<R>(s, key.str());
            if (!c) return std::nullopt;
            return headerOfCustomer(*c, s.InvoiceNumberText, currentCustomer<R>(s).Terms.str());
        });
    const bool receivablesRoad = !s.ReprintFromCustomerAr.trimmed().empty();
    bool owned = false;
    {
        core::WriteStep step(s.root(), "Order entry's Exit");
        // Another road's or program's document is left alone, and the
        // shared line arrays with it: the screen only closes.
        owned = s.documentInProgress().openTo(core::DocumentRoad::Invoice);
        if (owned) {
            s.endDocument(step, core::DocumentRoad::Invoice);
            emptyItemLines(step, s);
            // The header file is written again from the customer record, so
            // that the open items can show the same customer again. With no
            // match on the receivables road it stays as it was.
            if (customer) writeCustomerHeader(step, s, *customer);
        }
        step.commit();
    }
    if (!owned) {
        closeInvoiceScreens();
        return;
    }

    s.CustomerKey = key;
    clearLineSlots(s);
    s.LineIndex = 0;
    // With line taxes the saved lines and the tax state go with the lines,
    // also when the exit stops early: a later invoice never shows an
    // abandoned invoice's tax.
    if (taxes_) taxes_->clearInvoice(s);
    if (!customer && !receivablesRoad) {
        // A name no customer carries: the header and the invoice stay.
        closeInvoiceScreens();
        return;
    }
    if (customer) holdHeader(*customer);

    // The invoice in progress is cleared.
    s.SavedInvoiceFileName.clear();
    s.InvoiceNumberText.clear();
    s.CustomerName = "";
    s.CustomerKey = "";
    s.CurrentCustomer.Address1 = "";
    s.CurrentCustomer.City = "";
    s.CurrentCustomer.Notes = "";
    s.CurrentCustomer.UseSsp = "";
    if (s.isWorld()) clearWorldCustomer(s, false);
    DeliveryMethod.clear();
    PoNumber.clear();
    Salesperson.clear();
    for (core::FixedText<1>* f : {&s.ProcessedInvoiceShown, &s.SavedInvoiceOpened, &s.CompletingSavedInvoice,
                                  &s.NewInvoiceFlag})
        *f = "";
    // The World program leaves the reviewed mark as it is and clears the
    // hand-over mark.
    if (taxes_) s.InvoiceHandOverFlag = "";
    else s.ItemsReviewedFlag = "";
    s.ItemsEnteredFlag = "";
    s.DocumentTotal = 0;
    s.Page1Subtotal = 0;
    s.Page2Subtotal = 0;
    s.SalesTaxAmount = 0;
    s.SavedInvoiceWeight = 0;
    s.OpenItem.PaymentsToDate = 0;
    TaxExempt = 0;
    discounttotal = 0;
    discountState_ = InvoiceDiscount::State::Out;
    completedFile_.clear();
    returnToRoad(false);
}

// --- Print / Process, Save Only --------------------------------------------------

InvoiceScreen Form8OrderEntry::screenInvoice() const {
    InvoiceScreen inv;
    inv.CustomerName = get("Text14").text;
    inv.Address1 = get("Text2").text;
    inv.Address2 = get("Text3").text;
    inv.PoNumber = get("Text4").text;
    inv.InvoiceDate = get("Text6").text;
    inv.InvoiceNumber = get("Text7").text;
    inv.Salesperson = get("Text9").text;
    inv.DeliveryMethod = get("Text10").text;
    inv.CustomerNotes = get("Text15").text;
    inv.Copies = get("Text16").text;
    inv.InvoiceNotes = get("Text18").text;
    inv.SubTotal = get("Text68").text;
    inv.Shipping = get("Text8").text;
    inv.Discount = get("Text1").text;
    inv.SalesTax = get("Text5").text;
    inv.AmountTendered = get("Text69").text;
    inv.BalanceDue = get("Text70").text;
    inv.TaxExempt = get("Text11").text;
    inv.DiscountState = discount();
    inv.CompanyNumber = CompanyNumber;
    inv.CompletedFileName = completedFile_;
    return inv;
}

void Form8OrderEntry::refuseWith(const Refusal& r) {
    refuse(r.text, r.title, r.focus.empty() ? nullptr : &get(r.focus));
}

void Form8OrderEntry::clearInvoiceVariables() {
    DeliveryMethod.clear();
    PoNumber.clear();
    discounttotal = 0;
    discountState_ = InvoiceDiscount::State::Out;
    TaxExempt = 0;
    completedFile_.clear();
}

void Form8OrderEntry::printAndProcess() {
    core::Session& s = session();
    // The balance afresh from the boxes as they stand (an amount typed
    // without Enter counts), before the checks. The boxes are then read
    // once: a reprint from the recall screen closes this screen before the
    // invoice in progress is cleared.
    showTotals();
    const InvoiceScreen inv = screenInvoice();
    if (isYes(s.CompletingSavedInvoice)) s.CustomerKey = inv.CustomerName;
    const ProcessRoad road = processRoad(s);
    std::optional<Refusal> refusal;
    std::optional<InvoicePage> page;
    bool found = true;
    // A step that fails leaves the invoice on the screen, to be processed
    // again once the cause is mended: what the planning works out it works
    // out again alike, but the SSP rounding's text, kept between lines.
    const std::string roundText = sspResultText_;
    try {
        // One step on every road: the lock before the checks read, every
        // write checked before the first copy prints. The lock goes before
        // a message is shown.
        core::WriteStep step(s.root(), "Print / Process");
        if (road == ProcessRoad::Process) {
            refusal = checkInvoiceForProcessing(s, inv);
            if (!refusal) {
                TaxExempt = core::toSingle(core::val(inv.TaxExempt));
                page = planInvoiceProcessing(step, s, inv, sspResultText_);
            }
        }
        if (!refusal) {
            planProcessedInvoiceClosing(step, s, inv);
            step.check();
            if (road == ProcessRoad::Reprint)
                found = reprintInvoiceImage(s, program().printer(), inv.InvoiceNumber, 10);
            else if (page)
                printInvoiceCopies(program().printer(), *page, copiesToPrint(inv));
            step.commit();
        }
    } catch (...) {
        sspResultText_ = roundText;
        throw;
    }
    if (refusal) {
        refuseWith(*refusal);
        return;
    }

    if (page) endInvoiceProcessing(s, *page);
    if (road == ProcessRoad::Reprint) {
        if (!found) refuse("Invoice Not Found", "Invoice Query");
        if (endImageReprint(s)) {
            CameFromRecallINV2 = "Y";
            for (const char* f : {"Form8", "Form28"}) program().unload(f);
        }
    }
    if (finishProcessedInvoice(s))
        for (const char* f : {"Form20", "Form46"}) program().unload(f);
    clearInvoiceVariables();
    closeInvoiceScreens();
}

void Form8OrderEntry::saveOnly() {
    core::Session& s = session();
    showTotals();
    const InvoiceScreen inv = screenInvoice();
    std::optional<Refusal> refusal;
    {
        core::WriteStep step(s.root(), "Save Only");
        refusal = checkInvoiceForSaving(s, inv);
        if (!refusal) {
            planInvoiceSave(step, s, inv);
            planSavedInvoiceClosing(step, s);
            step.commit();
        }
    }
    if (refusal) {
        refuseWith(*refusal);
        return;
    }
    finishSavedInvoice(s);
    if (taxes_) {
        taxes_->clearInvoice(s);
        s.InvoiceHandOverFlag = "";
    }
    if (s.isWorld()) clearWorldCustomer(s, true);
    clearInvoiceVariables();
    closeInvoiceScreens();
}

// --- Suggested selling price -------------------------------------------------

void Form8OrderEntry::GetPlainSSP() {
    core::Session& s = session();
    SspResult r = invoicing::GetPlainSSP(s.CurrentItem.Price1, s.CurrentCustomer.SspPercent);
    MarkupPer = r.MarkupPer;
    MarkupSubTotal = r.MarkupSubTotal;
    TotalSSP = r.TotalSSP;
    s.SspValue = r.SspValue;
}

void Form8OrderEntry::RoundSSPToNine() {
    core::Session& s = session();
    SspResult r = invoicing::RoundSSPToNine(s.CurrentItem.Price1, s.CurrentCustomer.SspPercent, sspResultText_);
    MarkupPer = r.MarkupPer;
    MarkupSubTotal = r.MarkupSubTotal;
    TotalSSP = r.TotalSSP;
    s.SspValue = r.SspValue;
}

} // namespace invoicing
