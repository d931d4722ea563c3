/*
 * Runs the screen that prints item sales money for one customer or for all of them. A key in the
 * letter box fills the list and a click on a row fills the name and address, but the printouts for
 * one customer start from the text of Text1, so a typed name works as well as a picked one. The
 * session carries the shared state: the run options are read before CategoriesInUse is used, and
 * CustomerKey holds the name, for Form32 too. Both printouts for one customer finish with
 * clearPick, while the one for all customers leaves the boxes alone.
 */
#include "reports/form31_customer_sales_money.h"

#include "core/numbers.h"
#include "core/session.h"
#include "platform/program.h"
#include "receivables/customer_pick.h"
#include "receivables/screen_parts.h"
#include "reports/customer_sales.h"
#include "reports/report_screens.h"

namespace reports {

namespace {
constexpr int kTrue = -1;  // a 3-D check box set to true
} // namespace

void Form31CustomerSalesMoney::build() {
    caption = "Printer 24 Month Customer Item Sales Money";
    width = 9720;
    height = 6420;

    receivables::addCustomerPick(*this, {"Enter Alpha Code", "List1", "  Customers:", {"Label4", "Label5"}, 4440, 3900},
                                 [this](int code) { listCustomers(code); }, [this] { chooseCustomer(); });
    get("Text15").maxLength = 1;
    get("Text1").tabStop = true;  // the customer's name can be typed as well as picked
    receivables::addRefreshRibbon(*this, {4440, 1080, 1500, 450}, [this] { refresh(); });

    struct Group {
        const char* label;
        const char* caption;
        const char* step;
        const char* stepCaption;
        int top;
    };
    // Each step number stands 360 below its group's caption, beside the first box of the group:
    // 1740 + 360 = 2100 next to the box at 2040, and 3360 + 360 = 3720 next to the one at 3660.
    for (const Group& g : {Group{"Label6", "( Item Sales Money )", "Label7", "3", 1740},
                           Group{"Label8", "( Total Sales Money )", "Label9", "4", 3360}}) {
        label(g.label, g.caption, {4440, g.top, 3000, 255}).fontBold = true;
        receivables::addStepNumber(*this, g.step, g.stepCaption, {3780, g.top + 360, 480, 600});
    }
    struct Box {
        const char* name;
        const char* caption;
        int top;
    };
    for (const Box& b : {Box{"PrintAllItems", "Print All Items", 2040}, Box{"PrintSelectedItems", "Print (Seleted) Items", 2580},
                         Box{"PrintSelectedCustomer", "Print Selected Customer", 3660},
                         Box{"PrintAllCustomers", "Print All Customers", 4200}}) {
        receivables::addPressBox(*this, b.name, b.caption, {4440, b.top, 3000, 495}, 8, 10, {});
        get(b.name).value = kTrue;  // the four open ticked
    }
    get("PrintAllItems").MouseDown = [this] { printAllItems(); };
    get("PrintSelectedItems").Click = [this] { openItemRange(); };
    get("PrintSelectedCustomer").MouseDown = [this] { printChosenTotals(); };
    get("PrintAllCustomers").MouseDown = [this] { printAllTotals(); };

    addCloseButton(*this, {7740, 2040, 1695, 1155}).Click = [this] {
        session().GoToDataFolder();
        Unload();
    };
    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("itemtotsalesmoney-1031.htm"); };
}

void Form31CustomerSalesMoney::listCustomers(int keyCode) {
    get("PrintAllItems").value = kTrue;
    core::Session& s = session();
    s.GoToDataFolder();
    plat::Control& list = get("List1");
    // The rows are added to those already there, as nothing here clears the list. The returned
    // vector lives until the loop ends and is not used again, so its names can be moved out.
    for (std::string& name : receivables::customersOfAlphaKey(s, keyCode, true)) list.AddItem(std::move(name));
}

void Form31CustomerSalesMoney::chooseCustomer() {
    // A name no customer has any more leaves the boxes as they were.
    const receivables::PickedCustomer c = receivables::customerOfRow(session(), get("List1").listText());
    if (!c) return;
    get("Text1").text = c.name;
    get("Text2").text = c.address1;
}

// Goes further than clearPick: the name held in CustomerKey is dropped and boxes are ticked again.
// It does not touch the current folder.
void Form31CustomerSalesMoney::refresh() {
    for (const char* box : {"Text1", "Text2", "Text15"}) get(box).text.clear();
    session().CustomerKey = "";
    get("List1").Clear();
    for (const char* box : {"PrintAllItems", "PrintSelectedCustomer", "PrintAllCustomers"}) get(box).value = kTrue;
    get("Text15").SetFocus();
}

void Form31CustomerSalesMoney::clearPick() {
    for (const char* box : {"Text1", "Text2", "Text15"}) get(box).text.clear();
    get("List1").Clear();
    get("Text15").SetFocus();
    session().GoToDataFolder();
}

// Prints the category totals of the customer named in Text1. A return inside the first lambda
// leaves only that lambda, so clearPick still runs after a refusal or an unknown name.
void Form31CustomerSalesMoney::printChosenTotals() {
    core::Session& s = session();
    thenAlways(
        [&] {
            s.GoToDataFolder();
            s.ReadRunOptions();
            // Taken from the box at the moment of the press, so a name changed by hand after a
            // pick is the one that counts.
            s.CustomerKey = nameKey(get("Text1").text);
            if (isBlankChoice(s.CustomerKey.str())) {
                refuse("No Customer Selected", "Customer Select Query");
                return;
            }
            const NamedCustomer c = customerNamed(s, s.CustomerKey.str());
            if (!c) return;  // a name no customer has prints nothing
            // The number goes into the session in both its forms before the printout, which is
            // handed the session, is made.
            s.CurrentRecordNumber = static_cast<int16_t>(c.number);
            s.RecordNumberText = core::signText(c.number);
            // Made only once the customer is known, so neither return above has begun a printout.
            HistoryPrintout out(program().printer(), HistoryMember::CustomerTotalsChosen, s);
            printCustomerTotals(out, c.number, c.name, readCustomerHistory(s, c.number), s.CategoriesInUse);
            out.end();
        },
        [this] { clearPick(); });
}

// Needs no name. Customers left out do not stop the run: their names are gathered and shown in one
// message at the end, once the data folder is current again.
void Form31CustomerSalesMoney::printAllTotals() {
    core::Session& s = session();
    s.GoToDataFolder();
    s.ReadRunOptions();
    const std::vector<std::string> skipped = printAllCustomerTotals(program().printer(), s, s.CategoriesInUse);
    s.GoToDataFolder();
    if (!skipped.empty()) refuse(customersNotPrinted(skipped), "File Status Query");
}

// Takes the same course as printChosenTotals but prints item by item. The printout also gets the
// customer's name, and the heading is asked for here. With 12 categories in use the range is 1 to
// 12.
void Form31CustomerSalesMoney::printAllItems() {
    core::Session& s = session();
    thenAlways(
        [&] {
            s.GoToDataFolder();
            s.ReadRunOptions();
            s.CustomerKey = nameKey(get("Text1").text);
            if (isBlankChoice(s.CustomerKey.str())) {
                refuse("No Customer Selected", "Customer Select Query");
                return;
            }
            const NamedCustomer c = customerNamed(s, s.CustomerKey.str());
            if (!c) return;
            s.CurrentRecordNumber = static_cast<int16_t>(c.number);
            s.RecordNumberText = core::signText(c.number);
            HistoryPrintout out(program().printer(), HistoryMember::CustomerItems, s, c.name);
            // Read before the heading, so a read that throws ends the run with no heading asked
            // for.
            const CustomerHistory h = readCustomerHistory(s, c.number);
            out.heading();
            printCustomerItems(out, h, 1, s.CategoriesInUse);
            out.end();
        },
        [this] { clearPick(); });
}

void Form31CustomerSalesMoney::openItemRange() {
    // Form32 prints for the name handed over here; loading it closes this screen.
    session().CustomerKey = nameKey(get("Text1").text);
    // The key must be set before this call, because Form32's Load unloads this form and its Text1.
    // A blank name is not refused here; Form32 looks the name up at its own click.
    program().show("Form32");
}

} // namespace reports
