/*
 * Lets the user pick a customer and prints item counts for that customer or for every one. A
 * letter fills the list, a row fills the name and address boxes, and a press on a box prints or
 * opens Form83. The customer printed comes from the name in Text1, not from the list row, so a
 * typed name works too. Both printing paths end in clearPick(), which makes the screen ready for
 * the next customer.
 */
#include "reports/form81_customer_item_count.h"

#include "core/numbers.h"
#include "core/session.h"
#include "platform/program.h"
#include "platform/printer.h"
#include "receivables/customer_pick.h"
#include "receivables/screen_parts.h"
#include "reports/customer_sales.h"
#include "reports/report_screens.h"

namespace reports {

namespace {
constexpr int kChecked = 1;
} // namespace

void Form81CustomerItemCount::build() {
    caption = "Customer Item Sales Count";
    width = 9720;
    height = 5400;

    receivables::addCustomerPick(*this, {"Enter Alpha Code", "List1", "  Customers:", {"Label4", "Label5"}, 4440, 3600},
                                 [this](int code) { listCustomers(code); }, [this] { chooseCustomer(); });
    get("Text15").maxLength = 1;
    receivables::addRefreshRibbon(*this, {4440, 1080, 1500, 450}, [this] { refresh(); });
    receivables::addStepNumber(*this, "Label6", "3", {3780, 2160, 480, 600});
    struct Box {
        const char* name;
        const char* caption;
        int top;
    };
    // These names are the ones get() looks up below to attach the presses, so the two places must
    // agree.
    for (const Box& b : {Box{"AllForChosen", "All items for chosen customer", 1800},
                         Box{"PrintByRange", "By range for chosen customer", 2400},
                         Box{"AllForAll", "All items for all customers", 3000}}) {
        receivables::addPressBox(*this, b.name, b.caption, {4440, b.top, 3000, 495}, 8, 10, {});
    }
    get("AllForChosen").MouseDown = [this] { printChosen(); };
    get("PrintByRange").MouseDown = [this] { openRange(); };
    get("AllForAll").MouseDown = [this] { printAll(); };

    addCloseButton(*this, {7740, 1800, 1695, 1155}).Click = [this] {
        session().GoToDataFolder();
        Unload();
    };
    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("CustItemCntHlp", "&Help").Click = [this] { openHelpPage("custitemcnt-1027.htm"); };
}

// Does not empty the list first: names found for a second letter go below those of the first until
// refresh() or clearPick() clears it.
void Form81CustomerItemCount::listCustomers(int keyCode) {
    core::Session& s = session();
    s.GoToDataFolder();
    for (const char* box : {"AllForChosen", "AllForAll"}) get(box).value = kChecked;
    plat::Control& list = get("List1");
    for (std::string& name : receivables::customersOfAlphaKey(s, keyCode, true)) list.AddItem(std::move(name));
}

void Form81CustomerItemCount::chooseCustomer() {
    session().CurrentRecordNumber = 1;
    // A row that gives no customer leaves the boxes as they were, though CurrentRecordNumber has
    // already been set to 1.
    const receivables::PickedCustomer c = receivables::customerOfRow(session(), get("List1").listText());
    if (!c) return;
    get("Text1").text = c.name;
    get("Text2").text = c.address1;
}

void Form81CustomerItemCount::refresh() {
    for (const char* box : {"Text1", "Text2", "Text15"}) get(box).text.clear();
    get("List1").Clear();
    for (const char* box : {"AllForChosen", "AllForAll"}) get(box).value = kChecked;
    get("Text15").SetFocus();
}

// Differs from refresh() in that it goes back to the data folder and leaves the option boxes as
// they are.
void Form81CustomerItemCount::clearPick() {
    session().GoToDataFolder();
    for (const char* box : {"Text1", "Text2", "Text15"}) get(box).text.clear();
    get("List1").Clear();
    get("Text15").SetFocus();
}

void Form81CustomerItemCount::printChosen() {
    core::Session& s = session();
    // The returns inside the first function leave only that function, so the second still empties
    // the screen after a refusal or an unknown name.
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
            if (!c) return;  // a name no customer has prints nothing
            s.CurrentRecordNumber = static_cast<int16_t>(c.number);
            s.RecordNumberText = core::signText(c.number);
            plat::Printer& pr = program().printer();
            printCountSection(pr, s, kCountTitleAll, c.name, readCustomerHistory(s, c.number), 1, s.CategoriesInUse);
            pr.endDoc();
        },
        [this] { clearPick(); });
}

void Form81CustomerItemCount::printAll() {
    core::Session& s = session();
    thenAlways(
        [&] {
            s.GoToDataFolder();
            s.ReadRunOptions();
            // Customers left out do not stop the run; they come back in skipped and are named in
            // one message at the end.
            const std::vector<std::string> skipped = printAllCustomerCounts(program().printer(), s, s.CategoriesInUse);
            if (!skipped.empty()) refuse(customersNotPrinted(skipped), "File Status Query");
        },
        [this] { clearPick(); });
}

// Leaves the pick on the screen, since clearPick() follows only the two printouts made here.
void Form81CustomerItemCount::openRange() {
    // Form83 prints for the name CustomerKey holds when it prints.
    session().CustomerKey = nameKey(get("Text1").text);
    program().show("Form83");
}

} // namespace reports
