/*
 * Puts up the screen on which one of seven price lists is picked, and sends the picked list to the
 * printer. The table kOptions drives it: build() makes a check box for each row, chosen() finds
 * the row whose box is clear, and print() reads the percent and customer boxes named in that row
 * into a PriceListRequest. The choice is stored nowhere but in the boxes' values. For the
 * per-customer lists, customerEnter() can first show a customer's SSP settings and put its percent
 * where print() will read it. A finished print ends in reset(), which puts the screen back at
 * rest.
 */
#include "masters/form74_price_lists.h"

#include "core/numbers.h"
#include "masters/customer_files.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace masters {

namespace {

constexpr int kAtRest = -1;  // an option not chosen (True); the chosen one is clear (0)

// The options in the order Print takes the first one chosen, with the
// boxes their lists read.
struct Option {
    // Also the control's name on the form. The press handler, chosen() and reset() find the box by
    // it, so two rows must not share a name.
    const char* name;
    const char* caption;
    PriceList list;
    // Empty for a list that takes no percent; print() then leaves the request's percent as it was
    // constructed.
    const char* percentBox;
    // Empty for a list that is not for one customer. A row whose list passes isCustomerList() must
    // name a real box here, because print() reads it without testing for an empty name.
    const char* customerBox;
    plat::Rect r;
};
constexpr Option kOptions[] = {
    {"RegularPrice", "Regular price", PriceList::Regular, "", "", {360, 720, 1900, 360}},
    {"PriceLevel2", "Price level 2", PriceList::Level2, "", "", {360, 1140, 1900, 360}},
    {"PriceLevel3", "Price level 3", PriceList::Level3, "", "", {360, 1560, 1900, 360}},
    {"PrintSSP", "Print SSP's", PriceList::Ssp, "Text1", "", {360, 2280, 1900, 360}},
    {"PrintPlainSSP", "Print SSP's", PriceList::PlainSsp, "Text3", "", {360, 3240, 1900, 360}},
    {"CustNoRnd", "Print SSP's", PriceList::CustomerPlain, "Text2", "Text5", {360, 4740, 1900, 360}},
    {"CustRnd", "Print SSP's", PriceList::CustomerRounded, "Text4", "Text6", {6060, 4740, 1900, 360}},
};

} // namespace

void Form74PriceLists::build() {
    caption = "Item Price Lists";
    width = 11700;
    height = 8400;

    using plat::Kind;
    plat::Control& heading = label("Label1", "      Printer Price Lists ", {240, 240, 4000, 300});
    heading.fontBold = true;
    heading.fontSize = 10;
    for (const Option& o : kOptions) {
        plat::Control& box = button(Kind::Check3D, o.name, o.caption, o.r);
        box.value = kAtRest;
        box.fontSize = 8;
        box.fontBold = true;
        box.MouseEnter = [&box] { box.fontSize = 10; };
        box.MouseExit = [&box] { box.fontSize = 8; };
        // Held as a std::string and captured by value, so that the test in the handler compares
        // the text of the names and not two pointers.
        const std::string name = o.name;
        // Puts the other six options at rest and leaves the pressed box alone, since the click
        // that follows the press toggles that one.
        box.MouseDown = [this, name] {
            for (const Option& other : kOptions)
                if (other.name != name) get(other.name).value = kAtRest;
        };
    }

    // The SSP lists: a description and a percent box each.
    label("Label3",
          "Print Suggested Selling Price (SSP) List,  rounded to the nine,     using (ONLY) price level 1",
          {2460, 2280, 5000, 420});
    label("Label5", "Input Markup Percent     example: ( 5 for 5% Markup)", {2460, 2760, 4200, 255});
    textBox("Text1", {6780, 2700, 900, 315});
    label("Label8",
          "Print Suggested Selling Price (SSP) List,  NOT rounded to the nine,  using (ONLY) price level 1",
          {2460, 3240, 5000, 420});
    label("Label9", "Input Markup Percent     example: ( 5 for 5% Markup)", {2460, 3720, 4200, 255});
    textBox("Text3", {6780, 3660, 900, 315});

    // The per-customer lists: a customer number (Enter shows its SSP
    // settings), an override percent and the lines shown.
    plat::Control& individual = label("Label12", " Individual Customer Price Lists ", {240, 4260, 4000, 300});
    individual.fontBold = true;
    individual.fontSize = 10;
    struct CustomerColumn {
        int left;
        const char *step, *stepName, *rounding, *roundingName, *numberBox, *percentBox, *listBox;
    } columns[] = {{360, "1", "Label13", "NOT rounded to the nine", "Label7", "Text5", "Text2", "List1"},
                   {6060, "2", "Label14", "Rounded to the nine", "Label10", "Text6", "Text4", "List2"}};
    // Numbers the labels that have no name in the table, three to a column: Label20 to Label22 on
    // the left, Label23 to Label25 on the right.
    int n = 20;
    for (const CustomerColumn& c : columns) {
        plat::Control& step = label(c.stepName, c.step, {c.left - 300, 4740, 240, 300});
        step.fontBold = true;
        step.fontSize = 12;
        label(c.roundingName, c.rounding, {c.left + 2000, 4800, 2600, 255}).fontBold = true;
        label("Label" + std::to_string(n++), "Input Customer number", {c.left, 5220, 2000, 255});
        plat::Control& number = textBox(c.numberBox, {c.left + 2000, 5160, 900, 315});
        label("Label" + std::to_string(n++), " <Hit Enter>", {c.left + 2000, 5490, 1200, 255}).fontSize = 7;
        // Copied out of the row because columns is a local array, gone by the time a key is
        // pressed. The pointers themselves lead to string literals, which last as long as the
        // program.
        const char *numberBox = c.numberBox, *percentBox = c.percentBox, *lines = c.listBox;
        number.KeyPress = [this, numberBox, percentBox, lines](int& k) {
            if (k != plat::key::Enter) return;
            k = 0;
            customerEnter(numberBox, percentBox, lines);
        };
        label("Label" + std::to_string(n++), "Input Override Markup Percent, example: ( 5 for 5% Markup)",
              {c.left, 5760, 3600, 420});
        textBox(c.percentBox, {c.left + 3700, 5760, 900, 315});
        plat::Control& list = listBox(c.listBox, {c.left, 6300, 4600, 900});
        list.fontName = "Courier New";
        list.fontSize = 8.25;
    }

    plat::Control& printButton = button(Kind::Button3D, "cmdPrint", "Print", {8400, 720, 1500, 760});
    printButton.picture = "printer";
    printButton.fontSize = 10;
    printButton.MouseEnter = [&printButton] { printButton.fontBold = true; };
    printButton.MouseExit = [&printButton] { printButton.fontBold = false; };
    printButton.Click = [this] { print(); };

    plat::Control& refreshRibbon = button(Kind::Ribbon, "RefreshRibbon", "Refresh", {8400, 1680, 1500, 450});
    refreshRibbon.fontSize = 10;
    refreshRibbon.MouseEnter = [&refreshRibbon] { refreshRibbon.fontSize = 12; };
    refreshRibbon.MouseExit = [&refreshRibbon] { refreshRibbon.fontSize = 10; };
    refreshRibbon.Click = [this] { reset(); };
    refreshRibbon.tabStop = false;

    plat::Control& exitButton = button(Kind::Button3D, "ExitButton", "Exit", {8400, 2400, 1500, 760});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { Unload(); };

    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("itemlist", "&Item list").Click = [this] { program().show("Form13"); };
    addMenu("customerdatabase", "&Customer database").Click = [this] {
        // Tells the customer screen where it was opened from: on leaving, Form75 finds "Y",
        // empties the flag and shows Form74 again.
        session().FromPriceListFlag = "Y";
        program().show("Form75");
    };
    addMenu("help", "&Help").Click = [this] { openHelpPage("itempricelists-1064.htm"); };
}

// An empty result means that no box is clear, which print() turns into a refusal.
std::optional<PriceList> Form74PriceLists::chosen() const {
    for (const Option& o : kOptions)
        if (get(o.name).value == 0) return o.list;
    return std::nullopt;
}

void Form74PriceLists::customerEnter(const char* numberBox, const char* percentBox, const char* listBox) {
    core::Session& s = session();
    std::optional<int> n = priceListCustomer(s, get(numberBox).text);
    // Only a customer of the file has settings to show.
    if (!n) return refuse("No Customer Entered", "Customer Entry Query");
    // The customer goes to the edition's record slots of the session.
    auto show = [&](auto& rec, auto& current) {
        // The percent also goes into the override box, so a Print straight after Enter uses the
        // customer's own percent unless another is typed over it.
        current.SspPercent = rec.SspPercent;
        current.RoundToNine = rec.RoundToNine;
        plat::Control& list = get(listBox);
        for (const std::string& line : customerSspLines(rec)) list.AddItem(line);
        get(percentBox).text = core::generalText(rec.SspPercent);
    };
    // The two editions store customers in different record types. The generic lambda does the same
    // work for both, while each branch reads into its own session slots.
    if (s.isWorld()) {
        s.WorldCustRec = readCustomer<core::WorldCustomerRecord>(s, *n);
        show(s.WorldCustRec, s.WorldCurrentCustomer);
    } else {
        s.CustRec = readCustomer(s, *n);
        show(s.CustRec, s.CurrentCustomer);
    }
    get(percentBox).SetFocus();
}

void Form74PriceLists::print() {
    core::Session& s = session();
    s.ReadRunOptions();
    std::optional<PriceList> list = chosen();
    if (!list) return refuse("No Selection Checked", "Selection Check Query");
    // The list came out of this same table and no two rows share one, so the search always finds
    // exactly one row and the pointer is not null afterwards.
    const Option* o = nullptr;
    for (const Option& each : kOptions)
        if (each.list == *list) o = &each;
    PriceListRequest r;
    r.list = *list;
    if (o->percentBox[0] != '\0') r.percent = get(o->percentBox).text;
    if (isCustomerList(r.list)) {
        // Looked up again from the typed text, because Print can be pressed without Enter ever
        // having been hit in the number box.
        std::optional<int> n = priceListCustomer(s, get(o->customerBox).text);
        // A number that is no customer of the file prints nothing.
        if (!n) {
            get("CustNoRnd").value = kAtRest;
            get("CustRnd").value = kAtRest;
            // Leaving here skips reset(), so the typed numbers and percents stay for correction.
            return refuse("No Customer Entered", "Customer Entry Query");
        }
        r.customer = *n;
    }
    printPriceList(s, program().printer(), r, s.CategoriesInUse);
    // Not reached if printing throws, so the choice and the entries are then still there for
    // another try.
    reset();
}

void Form74PriceLists::reset() {
    for (const Option& o : kOptions) get(o.name).value = kAtRest;
    // These boxes are listed by hand and not taken from kOptions: a new percent or customer box
    // must be added here too, or its text would carry over into the next list.
    for (const char* t : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) get(t).text.clear();
    get("List1").Clear();
    get("List2").Clear();
    get("RegularPrice").SetFocus();
}

} // namespace masters
