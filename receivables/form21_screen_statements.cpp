/*
 * Shows customers' statements on the screen without changing any item. An alpha key fills List2
 * with names, and a click there runs showStatement, which finds the customer, loads its open items
 * and has screenStatement turn them into rows and a balance. The form has no fields; what lasts
 * between calls is in the controls and in the session, whose customer key and record number each
 * successful pick sets.
 */
#include "receivables/form21_screen_statements.h"

#include "core/numbers.h"
#include "core/session.h"
#include "platform/program.h"
#include "receivables/customer_pick.h"
#include "receivables/screen_parts.h"
#include "receivables/statements.h"

namespace receivables {

namespace {
constexpr int kListLeft = 240, kCharTwips = 105;  // Courier New 8.25
} // namespace

void Form21ScreenStatements::build() {
    caption = "A/R Screen Statements";
    width = 9240;
    height = 7800;

    // Text1, Text2 and Text15, used further down, come from this call. Here List2 holds the
    // customers and List1 the rows, the reverse of the payments screen.
    addCustomerPick(*this, {"Enter Alpha Code", "List2", "  Customers:", {"Label8", "Label9"}, 4200, 1440},
                    [this](int code) { listCustomers(code); }, [this] { showStatement(); });
    addRefreshRibbon(*this, {4200, 1200, 1500, 450}, [this] { refresh(); });

    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "E&xit", {6120, 1200, 1300, 760});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] {
        session().GoToDataFolder();
        Unload();
    };

    // The column labels over the statement rows, at their characters.
    addListHeads(*this,
                 {{"Label4", " Date", 1},
                  {"Label5", "  Transaction", 11},
                  {"Label6", " Charges", 35},
                  {"Label7", "Payments", 51},
                  {"Label10", "Balance", 67}},
                 {kListLeft, 2580, 1300, 255}, kCharTwips);
    plat::Control& rows = listBox("List1", {kListLeft, 2880, 8280, 3300});
    // The heads are placed by character, so the rows need a font of fixed width.
    rows.fontName = "Courier New";
    rows.fontSize = 8.25;

    label("Label11", "Present Balance", {5220, 6420, 1500, 255}).fontBold = true;
    textBox("Text5", {6840, 6360, 1500, 315}).tabStop = false;

    addMenu("customerlist", "&Customer list").Click = [this] { program().show("Form85"); };
    addMenu("help", "&Help").Click = [this] { openHelpPage("arscreenstate-1015.htm"); };
}

void Form21ScreenStatements::listCustomers(int keyCode) {
    plat::Control& list = get("List2");
    for (const std::string& name : customersOfAlphaKey(session(), keyCode, true)) list.AddItem(name);
    list.SetFocus();
}

void Form21ScreenStatements::showStatement() {
    // A name no customer has any more changes nothing.
    PickedCustomer c = customerOfRow(session(), get("List2").listText());
    if (!c) return;
    session().RecordNumberText = core::signText(c.number);
    // The rows are added below those already shown.
    const ScreenStatement st = screenStatement(customerItems(session(), c.number));
    // Nothing on the screen changes until the items are read and the statement is worked out, so a
    // failed reading leaves the former display whole. Rows pile up from pick to pick, while the
    // balance, name and address are those of the last one.
    plat::Control& rows = get("List1");
    for (const std::string& row : st.rows) rows.AddItem(row);
    get("Text5").text = core::formatNumber(st.presentBalance, "######.00");
    get("Text1").text = c.name;
    get("Text2").text = c.address1;
    // The session is shared with other screens, so its item balance is zeroed and the data folder
    // restored once the statement is shown.
    session().OpenItem.BalanceDue = 0;
    session().GoToDataFolder();
}

void Form21ScreenStatements::refresh() {
    core::Session& s = session();
    for (const char* box : {"Text1", "Text2", "Text5", "Text15"}) get(box).text.clear();
    get("List1").Clear();
    get("List2").Clear();
    // The session's pick is reset along with the boxes: no name, and record 1 as current.
    s.CustomerKey = "";
    s.CurrentRecordNumber = 1;
    get("Text15").SetFocus();
}

} // namespace receivables
