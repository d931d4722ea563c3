/*
 * Asks for a month and shows what each customer spent in it, on paper or in a list with a total.
 * print() and list() run in step: month() checks the box, the session goes to the data folder, one
 * scan gathers the figures, the output is made from them, and afterScan() sets the folder last. A
 * refused month stops either one before the folder or the output is touched.
 */
#include "reports/form58_monthly_customer_money.h"

#include "core/numbers.h"
#include "core/session.h"
#include "platform/program.h"
#include "receivables/screen_parts.h"
#include "reports/customer_sales.h"

namespace reports {

namespace {
constexpr int kCharTwips = 105;  // Courier New 8.25
}

void Form58MonthlyCustomerMoney::build() {
    caption = "Monthly Customer Sales Money";
    width = 9600;
    height = 7200;

    label("Label1", "  Enter Month ( 1-12 )", {240, 300, 2160, 255}).fontBold = true;
    textBox("Text1", {2460, 240, 600, 315}).maxLength = 2;
    struct Button {
        const char* name;
        const char* caption;
        int left;
    };
    for (const Button& b : {Button{"cmdPrint", "&Print", 3360}, Button{"cmdScreen", "&Screen", 4980}}) {
        plat::Control& c = button(plat::Kind::Button3D, b.name, b.caption, {b.left, 180, 1500, 495});
        c.MouseEnter = [&c] { c.fontBold = true; };
        c.MouseExit = [&c] { c.fontBold = false; };
    }
    get("cmdPrint").Click = [this] { print(); };
    get("cmdScreen").Click = [this] { list(); };
    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "E&xit", {7560, 120, 1500, 615});
    exitButton.picture = "exit";
    exitButton.tooltip = "Click to Exit";
    exitButton.Click = [this] { Unload(); };

    receivables::addListHeads(*this,
                              {{"Label2", " Customer #", 1}, {"Label3", "   Customer Name", 18},
                               {"Label4", "   Monthly Sales Money", 62}},
                              {240, 960, 2400, 255}, kCharTwips);
    plat::Control& rows = listBox("List1", {240, 1260, 8880, 4620});
    rows.fontName = "Courier New";
    rows.fontSize = 8.25;
    label("Label5", "   Total Sales ", {5400, 6060, 1500, 255}).fontBold = true;
    // Tab skips the total, which list() fills in.
    textBox("Text2", {6960, 6000, 1800, 315}).tabStop = false;
    addMenu("help", "&Help").Click = [this] { openHelpPage("custmonthsalesmoney-1096.htm"); };
}

// 0 can stand for a refusal because the months run from 1 to 12; both callers must test for it
// before going on.
int Form58MonthlyCustomerMoney::month() {
    const std::optional<int> m = typedMonth(get("Text1").text);
    if (!m) refuse(kNoMonth, "Month Code Query", &get("Text1"));
    return m.value_or(0);
}

void Form58MonthlyCustomerMoney::print() {
    const int m = month();
    if (m == 0) return;
    core::Session& s = session();
    s.GoToDataFolder();
    const MonthlyMoney money = monthlyCustomerMoney(s, m);
    // The month goes to the printout as the text typed, not as the number m.
    printMonthlyCustomerMoney(program().printer(), s, money, get("Text1").text);
    afterScan(money);
}

// Runs last because it moves the session from the data folder to the history folder; with no
// history read, the folder is left alone.
void Form58MonthlyCustomerMoney::afterScan(const MonthlyMoney& money) {
    // The last customer's history folder stays current.
    if (money.historiesRead > 0) session().setCurrentFolder(session().accountFolder("custhist"));
}

// The rows pile up over runs but the total box is overwritten, so after months 3 and 4 it shows
// the money of month 4 alone.
void Form58MonthlyCustomerMoney::list() {
    const int m = month();
    if (m == 0) return;
    core::Session& s = session();
    s.GoToDataFolder();
    const MonthlyMoney money = monthlyCustomerMoney(s, m);
    // Rows go below those of earlier runs.
    plat::Control& rows = get("List1");
    for (const MonthlyCustomer& c : money.customers) rows.AddItem(monthlyMoneyRow(c.number, c.name, c.money));
    get("Text2").text = core::formatNumber(money.total, "######.00");
    afterScan(money);
}

} // namespace reports
