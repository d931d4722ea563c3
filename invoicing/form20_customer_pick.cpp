/*
 * Lets the user choose the customer of an invoice and hands the choice to the rest of the program
 * through the session. Searches by phone or alpha letter fill the list, and a click on a row picks
 * from it; a customer number goes straight to the pick. Both ways end in the same pick, which
 * first writes the invoice files in one step, then sets the shared customer fields and opens
 * Form46. The code is written once as templates, and masters::withCustomerRecord supplies the
 * record type, USA or World, to run them with.
 */
#include "invoicing/form20_customer_pick.h"

#include "core/files.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "invoicing/screen_parts.h"
#include "masters/customer_files.h"
#include "masters/master_files.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "platform/report_layout.h"

namespace invoicing {

namespace {

// Used both for the box's length limit and for the search key, so a typed number is never cut when
// the key is made.
constexpr int kPhoneWidth = 12;

// The rows of the customers, deleted slots left out, whose record bytes
// pass `test`: one walk of the customer file, each record tested in its
// bytes without decoding it.
// The row's third column: the USA city, the World second address line.
core::PackedField thirdColumn(std::type_identity<core::CustomerRecord>) {
    return core::packedField(&core::CustomerRecord::City);
}
// The type_identity argument carries no data; it only selects the overload, so no record has to be
// built to ask for a field.
core::PackedField thirdColumn(std::type_identity<core::WorldCustomerRecord>) {
    return core::packedField(&core::WorldCustomerRecord::Address2);
}

template <class R, class Test> std::vector<std::string> customerRowsWhere(const core::Session& s, Test&& test) {
    // The field positions are static, so they are worked out once per instantiation and not for
    // each search.
    static const core::PackedField name = core::packedField(&R::Name);
    static const core::PackedField address = core::packedField(&R::Address1);
    static const core::PackedField city = thirdColumn(std::type_identity<R>{});
    core::RecordStream in(masters::customerFilePath<R>(s), R::length);
    std::vector<std::string> rows;
    for (std::string_view b; in.next(b);) {
        const std::string_view stored = core::fieldOf(b, name);
        if (masters::isOpenSlot(stored) || !test(b)) continue;
        // The name must stay the first column at its full width: pickFromList cuts the first 25
        // characters of the row back out as the customer's key.
        rows.push_back(plat::screenRow(
            {stored, plat::blanks(2), core::fieldOf(b, address), plat::blanks(2), core::fieldOf(b, city)}));
    }
    return rows;
}

// The shared customer of the record type's edition.
core::CustomerRecord& currentCustomer(core::Session& s, std::type_identity<core::CustomerRecord>) {
    return s.CurrentCustomer;
}
// Returns a reference because pick assigns through it; a copy would leave the session unchanged.
core::WorldCustomerRecord& currentCustomer(core::Session& s, std::type_identity<core::WorldCustomerRecord>) {
    return s.WorldCurrentCustomer;
}

} // namespace

// --- Look-ups and the pick's files ---------------------------------------------

std::vector<std::string> customerRowsByPhone(const core::Session& s, std::string_view phone) {
    // The comparison below is of whole strings, length included, so the key is brought to the
    // field's width: an 8-character number gets 4 blanks behind it.
    const std::string key = core::padCut(phone, kPhoneWidth);
    return masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        // Being static, the field needs no capture in the inner lambda, and each record type has
        // its own.
        static const core::PackedField field = core::packedField(&R::Phone);
        return customerRowsWhere<R>(s, [&key](std::string_view b) { return core::fieldOf(b, field) == key; });
    });
}

std::vector<std::string> customerRowsByAlpha(const core::Session& s, char letter) {
    return masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        static const core::PackedField field = core::packedField(&R::AlphaCode);
        // Compares one character, case included; findByAlpha passes only 'A' to 'Z'.
        return customerRowsWhere<R>(s, [letter](std::string_view b) { return core::fieldOf(b, field)[0] == letter; });
    });
}

InvoiceCustomerHeader pickedCustomerHeader(const core::CustomerRecord& c, const std::string& invoiceNumber) {
    // The values are matched to the header's members by position, so this order must follow the
    // declaration of InvoiceCustomerHeader.
    return {c.Name.str(),         c.Address1.str(), c.Address2.str(), c.City.str(),
            c.AlphaCode.str(),    invoiceNumber,    c.PriceLevel.str(), c.Notes.str(),
            c.Terms.str(),        c.CompanyNumber.str(), c.DeliveryMethod.str(), "",
            c.SalesCode.str()};
}

InvoiceCustomerHeader pickedCustomerHeader(const core::WorldCustomerRecord& c, const std::string& invoiceNumber) {
    // Same positions as the USA form, except that the fourth holds Address3 where the other has
    // City.
    return {c.Name.str(),         c.Address1.str(), c.Address2.str(), c.Address3.str(),
            c.AlphaCode.str(),    invoiceNumber,    c.PriceLevel.str(), c.Notes.str(),
            c.Terms.str(),        c.CompanyNumber.str(), c.DeliveryMethod.str(), "",
            c.SalesCode.str()};
}

void writeCustomerPick(core::Session& s, const InvoiceCustomerHeader& h, bool emptyLines, int pickedNumber) {
    // All the changes of a pick go into one step and are committed together at the end, so an
    // exception while planning comes before the commit.
    core::WriteStep step(s.root(), "Customer pick");
    s.holdDocument(step, core::DocumentRoad::Invoice);
    if (emptyLines) emptyItemLines(step, s);
    writeCustomerHeader(step, s, h);
    // pickFromList's choices arrive with 0 and leave the last pick as it was; only a pick by
    // number records it.
    if (pickedNumber > 0) writeLastCustomerPick(step, s, pickedNumber);
    step.commit();
}

// --- The screen -----------------------------------------------------------------

void Form20CustomerPick::build() {
    caption = "Select Customers";
    width = 9510;
    height = 7125;
    using plat::Kind;

    // The phone frame at the left; alpha and number in the middle.
    button(Kind::Frame, "Frame1", "", {720, 360, 2760, 1320});
    label("Label1", "(Enter Phone #)", {1080, 540, 1800, 255}).container = "Frame1";
    // This reference, like those of the other input controls, is used again further down to attach
    // handlers, after more controls have been added.
    plat::Control& phone = textBox("Text1", {1080, 840, 1800, 345});
    phone.container = "Frame1";
    phone.maxLength = kPhoneWidth;
    phone.fontName = "Microsoft Sans Serif";
    phone.fontSize = 9.75;
    label("Label2", " <Hit Enter>", {1080, 1260, 1200, 240}).container = "Frame1";

    button(Kind::Frame, "Frame2", "", {3840, 360, 3720, 1320});
    label("Label3", "(Enter Alpha Code)", {3960, 540, 1800, 255}).container = "Frame2";
    plat::Control& alpha = textBox("Text25", {4200, 840, 450, 345});
    alpha.container = "Frame2";
    alpha.maxLength = 1;
    label("Label4", "(Enter Customer #)", {5880, 540, 1600, 255}).container = "Frame2";
    plat::Control& number = textBox("Text12", {6240, 840, 1000, 345});
    number.container = "Frame2";
    // Six digits can exceed the customer count, so pickByNumber checks the range itself.
    number.maxLength = 6;
    label("Label5", " <Hit Enter>", {6240, 1260, 1200, 240}).container = "Frame2";
    for (const char* l : {"Label2", "Label5"}) {
        get(l).fontSize = 7;
        get(l).foreColour = 0x0000FF;  // red
    }

    label("Label6", "Customers:", {480, 1680, 1500, 255}).fontBold = true;
    plat::Control& list = listBox("List1", {480, 1920, 8535, 5100});
    // A fixed-pitch font keeps the columns lined up, since the rows are padded with blanks.
    list.fontName = "Courier New";
    list.fontSize = 8.25;
    list.tooltip = "Click on a customer ";

    addRefreshRibbon(*this, {7800, 120, 1335, 495}, [this] { refresh(); });
    addExitButton(*this, {7800, 840, 1335, 855}, [this] { Unload(); });

    // Tab order: phone, alpha, number.
    int i = 0;
    for (const char* c : {"Text1", "Text25", "Text12", "List1"}) get(c).tabIndex = i++;

    // Other keys pass through untouched. Enter is set to 0 through the reference, so it counts as
    // used up, before the search runs.
    phone.KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        findByPhone();
    };
    // Acts on KeyDown, so the letter searches at once without Enter; what arrives is a key code,
    // not a character.
    alpha.KeyDown = [this](int& code, int) { findByAlpha(code); };
    number.KeyPress = [this](int& k) {
        if (k != plat::key::Enter) return;
        k = 0;
        pickByNumber();
    };
    list.Click = [this] { pickFromList(); };

    addMenu("customerlists", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("custdatabase", "&Customer data base").Click = [this] { program().show("Form75"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("selcustforinvoice-1075.htm"); };
}

void Form20CustomerPick::findByPhone() {
    plat::Control& box = get("Text1");
    const std::string typed = core::padCut(box.text, kPhoneWidth);
    // Five leading blanks count as nothing typed. Without this test an empty box would give an
    // all-blank key and list the customers who have no phone on file.
    if (typed.substr(0, 5) == plat::blanks(5)) {
        program().beep();
        box.SetFocus();
        return;
    }
    plat::Control& list = get("List1");
    // Rows are added to those already listed; refresh is what empties the list.
    for (const std::string& row : customerRowsByPhone(session(), typed)) list.AddItem(row);
    list.SetFocus();
}

void Form20CustomerPick::findByAlpha(int keyCode) {
    core::Session& s = session();
    // KeyCodeToLetter works on shared variables: the code has to be stored before the call, and
    // the letter is read from AlphaLetter after it.
    s.AlphaKeyCode = static_cast<int16_t>(keyCode);
    s.KeyCodeToLetter();
    plat::Control& list = get("List1");
    list.SetFocus();
    // A key that is no letter repeats the letter before it; before any
    // letter there is none, and nothing is listed.
    const char letter = s.AlphaLetter.str()[0];
    if (letter < 'A' || letter > 'Z') return;
    for (const std::string& row : customerRowsByAlpha(s, letter)) list.AddItem(row);
}

void Form20CustomerPick::pickFromList() {
    core::Session& s = session();
    plat::Control& list = get("List1");
    // A negative index means no row is selected, so there is no text to take a name from.
    if (list.listIndex < 0) return;
    s.CustomerKey = list.listText().substr(0, 25);
    masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        // A row carries no record number, so the customer is looked up again by name and read
        // afresh from the file.
        const int n = masters::findCustomerByName<R>(s, s.CustomerKey.str());
        if (n == 0) return;  // no longer in the file
        pick(n, masters::readCustomer<R>(s, n), false);
    });
}

void Form20CustomerPick::pickByNumber() {
    core::Session& s = session();
    plat::Control& box = get("Text12");
    // Shared ending of each refusal: it empties the box and shows the message. The beep is kept
    // for an empty or zero entry.
    auto notFound = [&](bool beep) {
        if (beep) program().beep();
        box.text.clear();
        refuse("Customer not found", "Customer Query", &box);
    };
    // val reads the leading number of the text, so letters alone give 0 and are refused with an
    // empty box.
    const double value = core::val(box.text);
    if (box.text.empty() || value == 0) return notFound(true);
    masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        // The range is tested on the double, before the conversion to an integer, so 0.5 or a
        // number past the last record never becomes a record number.
        if (value < 1 || value > masters::customerCount<R>(s)) return notFound(false);
        const int n = core::toLong(value);
        const R c = masters::readCustomer<R>(s, n);
        // A deleted customer's slot keeps its number within the count, so only the record itself
        // shows that it is open.
        if (masters::isOpenSlot(c)) return notFound(false);  // a deleted customer
        pick(n, c, true);
    });
}

// `n` is the record number and `c` the record read from it. `byNumber` tells the two ways in
// apart: a list pick has already set CustomerKey and keeps the current invoice number, while a
// pick by number sets the key here and clears the invoice number.
template <class R> void Form20CustomerPick::pick(int n, const R& c, bool byNumber) {
    core::Session& s = session();
    // A pick by number starts without an invoice number.
    const InvoiceCustomerHeader h = pickedCustomerHeader(c, byNumber ? std::string() : s.InvoiceNumberText);
    // Runs before the shared customer fields are set below, so if writing throws they are not
    // filled. The item lines are emptied only while Form8 is not loaded.
    writeCustomerPick(s, h, !program().isLoaded("Form8"), byNumber ? n : 0);

    if (byNumber) {
        s.CustomerKey = c.Name;
        s.InvoiceNumberText.clear();
    }
    s.CurrentRecordNumber = static_cast<int16_t>(n);
    // The fields are copied one by one and the name is not among them; it travels in CustomerKey.
    R& cur = currentCustomer(s, std::type_identity<R>{});
    cur.Address1 = c.Address1;
    cur.Address2 = c.Address2;
    // In a template the branch not chosen is not instantiated, so each record type needs only its
    // own field.
    if constexpr (std::is_same_v<R, core::WorldCustomerRecord>)
        cur.Address3 = c.Address3;
    else
        cur.City = c.City;
    cur.AlphaCode = c.AlphaCode;
    cur.UseSsp = c.UseSsp;
    cur.PriceLevel = c.PriceLevel;
    cur.Notes = c.Notes;
    cur.Terms = c.Terms;
    cur.CompanyNumber = c.CompanyNumber;
    cur.DeliveryMethod = c.DeliveryMethod;
    cur.SalesCode = c.SalesCode;
    s.NewInvoiceFlag = "Y";
    // The open items of the customer just picked: a pop-up still open for
    // the last pick is loaded again.
    program().unload("Form46");
    program().show("Form46");
}

void Form20CustomerPick::refresh() {
    // Clears only what the form shows. The session keeps the customer picked and the last alpha
    // letter.
    for (const char* b : {"Text25", "Text12", "Text1"}) get(b).text.clear();
    get("List1").Clear();
}

} // namespace invoicing
