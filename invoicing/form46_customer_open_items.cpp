/*
 * Stands between the customer pick and order entry, showing what the picked customer owes. Load
 * reads the customer header file into the session, finds the customer's number by name and adds a
 * row for each open item. A click turns the row's text back into a file name, so openItemRow and
 * recalledInvoiceFileName must agree on where the invoice number stands. Both ways out shown here
 * unload the pop-up and the pick screen before order entry is shown.
 */
#include "invoicing/form46_customer_open_items.h"

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/session.h"
#include "invoicing/invoice_files.h"
#include "invoicing/screen_parts.h"
#include "masters/customer_files.h"
#include "platform/program.h"
#include "platform/report_layout.h"

namespace invoicing {

namespace {

constexpr std::size_t kRowWidth = 160;
constexpr int kListLeft = 240, kCharTwips = 108;  // Courier New 9

// The captions over the list, at the characters where their columns begin.
struct Column {
    const char* name;
    const char* caption;
    // Counted from 1, so caption 18 stands at 240 + 17 * 108 = 2076 twips.
    int character;  // from 1
    int width;
};
constexpr Column kColumns[] = {
    {"Label2", "  Inv #", 1, 700},           {"Label3", "  Inv. Date", 6, 1200},
    {"Label4", "  Chk #1", 18, 1000},        {"Label5", "  Chk #2", 28, 1000},
    {"Label6", "  Original Amt.", 37, 1300}, {"Label7", "  Current        Amt.", 49, 950},
};

// A check number as the pop-up reads it (a Single) through "000000".
std::string checkNumber(const std::string& read) { return core::formatNumber(core::toSingle(core::val(read)), "000000"); }

} // namespace

std::string openItemRow(const core::CustomerOpenItem& item) {
    // With an invoice number of up to five digits and check numbers of up to six, the parts before
    // the original amount take 5+2+10+2+6+4+6+4 = 39 characters, so it begins at character 40. A
    // longer number moves the rest to the right.
    return plat::screenRow({core::formatText(item.InvoiceNumber, "00000"), plat::blanks(2),
                            core::padCut(item.InvoiceDate, 10), plat::blanks(2),
                            checkNumber(item.CheckNumber1), plat::blanks(4),
                            checkNumber(item.CheckNumber2), plat::blanks(4),
                            core::formatNumber(item.OriginalAmount, "#0000.00"), plat::blanks(3),
                            core::formatNumber(item.BalanceDue, "#0000.00")},
                           kRowWidth);
}

std::string recalledInvoiceFileName(const std::string& row) {
    const std::size_t start = row.find_first_not_of(' ');
    // Cuts at the first blank, not at five characters, so a longer number survives whole. Without
    // a blank the count is huge and substr stops at the row's end; a row of blanks gives an empty
    // number.
    const std::string number = start == std::string::npos ? "" : row.substr(start, row.find(' ', start) - start);
    return savedInvoiceFileName(number);
}

void Form46CustomerOpenItems::build() {
    caption = "Customer A/R";
    width = 7020;
    height = 6585;
    backColour = 0x008000;  // green
    using plat::Kind;

    plat::Control& customerCaption = label("Label1", " Customer", {840, 300, 1020, 255});
    customerCaption.fontBold = true;
    customerCaption.foreColour = 0xFFFFFF;
    textBox("Text1", {1920, 240, 2655, 375});

    for (const Column& c : kColumns) {
        plat::Control& l = label(c.name, c.caption, {kListLeft + (c.character - 1) * kCharTwips, 615, c.width, 345});
        l.fontBold = true;
        l.fontSize = 7;
        l.foreColour = 0xFFFFFF;
    }
    plat::Control& list = listBox("List2", {kListLeft, 960, 6495, 4335});
    list.fontName = "Courier New";
    list.fontSize = 9;
    list.tooltip = "Click to recall an invoice  ";
    list.Click = [this] { recall(); };

    plat::Control& ribbon = button(Kind::Ribbon, "ribTravelVia1", "", {2520, 5760, 360, 240}, 0);
    ribbon.tabStop = false;

    addExitButton(*this, {2880, 5520, 1335, 615}, [this] { exit(); });

    addMenu("help", "&Help").Click = [this] { openHelpPage("arpopuplist-1107.htm"); };
}

void Form46CustomerOpenItems::Load() {
    core::Session& s = session();
    // Stays at 1 when the name is not found, because Load then returns before the real number is
    // set.
    s.CurrentRecordNumber = 1;
    get("ribTravelVia1", 0).marqueeStyle = 3;

    const InvoiceCustomerHeader h = readCustomerHeader(s);
    s.CustomerName = h.CustomerName;
    // Value 4 is the USA city, the World third address line.
    auto take = [&h](auto& cur) {
        cur.Address1 = h.Address1;
        cur.Address2 = h.Address2;
        cur.PriceLevel = h.PriceLevel;
        cur.Notes = h.CustomerNotes;
        cur.Terms = h.Terms;
        cur.CompanyNumber = h.CompanyNumber;
        cur.DeliveryMethod = h.DeliveryMethod;
    };
    // The two editions keep their current customer in different record types. The generic lambda
    // fills the fields they have in common, and only the header's fourth value needs a branch.
    if (s.isWorld()) {
        take(s.WorldCurrentCustomer);
        s.WorldCurrentCustomer.Address3 = h.City;
    } else {
        take(s.CurrentCustomer);
        s.CurrentCustomer.City = h.City;
    }
    s.RecordAlphaCode = h.Alpha;
    s.InvoiceNumberText = h.InvoiceNumber;

    // The callback is called with the record type of the session's edition, which selects the
    // matching findCustomerByName. A result of 0 means no such customer.
    const int n = masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        return masters::findCustomerByName<R>(s, s.CustomerName.str());
    });
    s.GoToDataFolder();
    if (n == 0) return;  // no customer of that name: an empty name and list
    s.CurrentRecordNumber = static_cast<int16_t>(n);
    s.RecordNumberText = core::signText(n);
    get("Text1").text = s.CustomerName.str();
    plat::Control& list = get("List2");
    for (const core::CustomerOpenItem& item : core::readOpenItems(s, n)) list.AddItem(openItemRow(item));
}

void Form46CustomerOpenItems::recall() {
    core::Session& s = session();
    plat::Control& list = get("List2");
    // No row is selected, so there is no invoice to recall.
    if (list.listIndex < 0) return;
    s.GoToDataFolder();
    // The row's text is the only link to the invoice, and it must be read before Form46 is
    // unloaded below.
    s.SavedInvoiceFileName = recalledInvoiceFileName(list.listText());
    s.ProcessedInvoiceShown = "Y";
    s.ReprintFromCustomerAr = "Y";
    for (const char* f : {"Form46", "Form20"}) program().unload(f);
    program().show("Form8");
}

void Form46CustomerOpenItems::exit() {
    core::Session& s = session();
    // Cleared in the shared session, so the amount does not carry over into order entry.
    s.OpenItem.PaymentsToDate = 0;
    // Form15 goes too, which a recall leaves alone.
    for (const char* f : {"Form46", "Form20", "Form15"}) program().unload(f);
    program().show("Form8");
}

} // namespace invoicing
