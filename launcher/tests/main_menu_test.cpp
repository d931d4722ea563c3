// The main menu: every item of the menu bar against the screen it opens or
// the program or help page it starts, in both editions; the placeholder
// table; the menu-to-gate switch and the hover sizes of the ribbons.
#include <map>

#include "launcher/form1_main_menu.h"
#include "launcher/placeholders.h"
#include "launcher_fixture.h"

namespace {

using launcher_test::LauncherTest;
namespace fs = std::filesystem;

// The menu bar item by item: what it shows (form and caption) or starts.
struct ItemCase {
    // Captions from the menu bar down to the leaf, compared letter for letter with the menu tree,
    // so ampersands and trailing spaces (as in "Vendor lists ") count.
    std::vector<std::string> path;
    const char* form;     // shown form, or "" for a start
    // For a start this is the log entry's kind and text joined by one space, such as "help
    // index.htm in ."; for a form it is compared whole, doubled and trailing spaces included.
    const char* caption;  // the shown form's caption; for a start: the log line
};

// The rows stand in the order of a depth-first walk of the menu, because checkMenu sets row i
// against leaf i; a new item needs its row at the same place. One screen may have several rows:
// Form28 is reached by three paths.
const std::vector<ItemCase>& usaMenu() {
    static const std::vector<ItemCase> cases = {
        {{"&Sell items", "Select customer for invoice"}, "Form20", "Select Customers"},
        {{"&Sell items", "Recall invoices in invoicer"}, "Form28", "Recall Invoices"},
        {{"&Sell items", "Saved invoices"}, "Form53", "Saved Invoices"},
        {{"&Sell items", "Enter SKU, SSP, and price exceptions"}, "Form6", "Enter SKU, SSP,  and price exceptions"},
        {{"&Sell items", "Print functions", "Reprint invoice / Packing slip"}, "Form28", "Recall Invoices"},
        {{"&Sell items", "Print functions", "Print SKU, SSP, and price exceptions"}, "Form72", "SKU, SSP, and Price exception report"},
        {{"&Buy inventory", "Vendor cash purchases"}, "Form55", "Vendor cash purchases  "},
        {{"&Buy inventory", "Purchase orders"}, "Form10", " Enter Purchase Orders"},
        {{"&Buy inventory", "Recall, process, unprocessed PO's"}, "Form25", "Unprocessed Purchase Orders"},
        {{"&Buy inventory", "Vendor cost exceptions"}, "Form17", "Vendor Cost Exceptions"},
        {{"&Buy inventory", "Search for open items"}, "Form49", "A/P Search for items on order"},
        {{"&Buy inventory", "PO worksheet"}, "Form51", "PO Worksheet Page 1"},
        {{"&Fax functions", "Fax past invoice"}, "Form54", "Fax Past Invoice"},
        {{"&Reports", "Item sales and info", "Items list"}, "Form13", "Items List "},
        {{"&Reports", "Item sales and info", "Item price list"}, "Form74", "Item Price Lists"},
        {{"&Reports", "Item sales and info", "Item search / Low stock"}, "Form82", "Item search / Low stock"},
        {{"&Reports", "Item sales and info", "Sales and inventory"}, "Form12", "Sales & Inventory Report"},
        {{"&Reports", "Item sales and info", "24 month sales history"}, "Form29", "Company 24 Month Item History"},
        {{"&Reports", "Item sales and info", "Adjustments to inventory"}, "Form41", "Inventory Adjustment Report"},
        {{"&Reports", "Item sales and info", "Item sales ranking"}, "Form40", "Item Sales Ranking"},
        {{"&Reports", "Item sales and info", "Recall invoices in invoicer"}, "Form28", "Recall Invoices"},
        {{"&Reports", "Customer sales and info", "Customer lists"}, "Form85", "Customer Lists "},
        {{"&Reports", "Customer sales and info", "Customer sorts"}, "Form15", "Customer Sorts "},
        {{"&Reports", "Customer sales and info", "Item and total sales money"}, "Form31", "Printer 24 Month Customer Item Sales Money"},
        {{"&Reports", "Customer sales and info", "Monthly customer sales money"}, "Form58", "Monthly Customer Sales Money"},
        {{"&Reports", "Customer sales and info", "Customer item sales count"}, "Form81", "Customer Item Sales Count"},
        {{"&Reports", "Customer sales and info", "Ranking of items and sales "}, "Form47", "Customer Item Count and Sales Ranking"},
        {{"&Reports", "Customer sales and info", "Print SKU, SSP, and price exceptions "}, "Form72", "SKU, SSP, and Price exception report"},
        {{"&Reports", "Customer sales and info", "Customer no buy report"}, "Form48", "Report of Customers Who Have Not Bought In Selected Months"},
        {{"&Reports", "Vendor sales and info", "Vendor lists "}, "Form11", "Vendor Lists "},
        {{"&Reports", "Vendor sales and info", "Print purchase order deposits"}, "Form25", "Unprocessed Purchase Orders"},
        {{"&Reports", "Vendor sales and info", "Item purchase cost"}, "Form33", "Printer 24 Month Purchases"},
        {{"&Reports", "Vendor sales and info", "Display / Print item cost exceptions"}, "Form50", "Display / Print item cost exceptions "},
        {{"&Reports", "Invoice transactions"}, "Form30", "Invoice Transactions"},
        {{"&Reports", "Salesman report"}, "Form39", "Salesman Report"},
        {{"&Databases", "Customers"}, "Form75", "Customers"},
        {{"&Databases", "Items"}, "Form76", "Items"},
        {{"&Databases", "Vendors"}, "Form77", "Vendors"},
        {{"&Databases", "General ledger accounts"}, "Form78", "Ledger "},
        {{"&Databases", "StockBench"}, "Form60", "StockBench"},
        {{"&Accounting", "Account receivable", "Payments"}, "Form19", "A/R Payments Screen"},
        {{"&Accounting", "Account receivable", "Screen statements"}, "Form21", "A/R Screen Statements"},
        {{"&Accounting", "Account receivable", "Print statements"}, "Form45", "Print A/R Statements"},
        {{"&Accounting", "Account receivable", "Customer balances"}, "Form43", "Customer Balances"},
        {{"&Accounting", "Account receivable", "Fix entered invoices"}, "Form38", "Fix Entered Invoices"},
        {{"&Accounting", "Account receivable", "A/R ledger"}, "Form5", "A/R Ledger"},
        {{"&Accounting", "Account receivable", "Daily payment data"}, "Form18", "A/R Payment Data"},
        {{"&Accounting", "Account receivable", "Delete payment data file"}, "Form4", "Delete Daily A/R Payment Data"},
        {{"&Accounting", "&Accounts payable", "Payments"}, "Form9", "A/P Payments"},
        {{"&Accounting", "&Accounts payable", "Screen statements / Due dates"}, "Form36", "A/P Screen statements / Due dates"},
        {{"&Accounting", "&Accounts payable", "Vendor balances"}, "Form44", "Vendor Balances"},
        {{"&Accounting", "&Accounts payable", "Display / Print item cost exceptions"}, "Form50", "Display / Print item cost exceptions "},
        {{"&Accounting", "&Accounts payable", "A/P ledger"}, "Form16", "A/P Ledger"},
        {{"&Accounting", "&General ledger", "Post cash disbursements"}, "Form26", "G/L Cash Disbursements Screen"},
        {{"&Accounting", "&General ledger", "Post cash receipts"}, "Form64", "G/L Cash Receipts Journal"},
        {{"&Accounting", "&General ledger", "Post to general journal"}, "Form70", "G/L General Journal Entry"},
        {{"&Accounting", "&General ledger", "Chart of accounts"}, "Form67", "G/L Chart of Accounts"},
        {{"&Accounting", "&General ledger", "Account display"}, "Form65", "G/L Account Display"},
        {{"&Accounting", "&General ledger", "Income statement"}, "Form68", "G/L Profit and Loss Statement"},
        {{"&Accounting", "&General ledger", "Balance sheet"}, "Form69", "G/L Balance Sheet"},
        {{"&Accounting", "&General ledger", "Monthly transaction journal "}, "Form66", "G/L Monthly Transaction Journal"},
        {{"&Accounting", "&General ledger", "Manually adjust GL balances"}, "Form42", "Manually Adjust G/L Balances"},
        {{"&Accounting", "&Expense tracker"}, "Form62", "Expense tracker"},
        {{"&Accounting", "&Payroll"}, "", "start Kelvarin maximized without waiting in ."},
        {{"&Processing", "Zero sales history"}, "Form63", "Zero Company, Customer and Vendor Sales History"},
        {{"&Processing", "&Purge A/R paid invoices"}, "Form2", "Purge A/R Paid Invoices"},
        {{"&Processing", "Zero invoice transaction file"}, "Form37", "Zero Invoice Transaction File"},
        {{"&Processing", "A/P processing"}, "Form59", "A/P Monthly Processing"},
        {{"&Processing", "Ledger"}, "Form71", "G/L Processing Menu"},
        {{"&System options", "System run options"}, "Form34", "System Run Options"},
        {{"&System options", "General ledger integration"}, "Form7", "Integration of the General ledger"},
        {{"&Help", "Main program"}, "", "help index.htm in ."},
        {{"&Help", "About / Email Support / Donate"}, "", "help Corvex8Support.htm in ."},
        {{"&Help", "Learn Bookkeeping ( eBook )"}, "", "help VendrixAccountingHelp.htm in ."},
    };
    return cases;
}

// Joins a path for the failure trace: {"&Reports", "Salesman report"} gives "&Reports > Salesman
// report". An empty path gives an empty text.
std::string pathText(const std::vector<std::string>& path) {
    std::string s;
    for (const auto& p : path) s += (s.empty() ? "" : " > ") + p;
    return s;
}

// The leaves of a form's menu tree, as caption paths.
void leaves(const std::vector<plat::MenuItem>& items, std::vector<std::string> at,
            std::vector<std::vector<std::string>>& out) {
    // Walks depth first in menu order. A heading with items of its own adds no path itself; it
    // only lends its caption to the paths below it.
    for (const auto& m : items) {
        // A copy for each item, so that one item's caption does not stay in the path of the next.
        auto p = at;
        p.push_back(m.caption);
        if (m.items.empty()) out.push_back(p);
        else leaves(m.items, p, out);
    }
}

// Chooses each item in turn and checks what it opened or started.
void checkMenu(LauncherTest& t, plat::Program& p, const std::vector<ItemCase>& cases) {
    plat::Form& menu = p.form("Form1");
    std::vector<std::vector<std::string>> tree;
    leaves(menu.menus, {}, tree);
    // Stops here when the counts differ, since tree[i] below would otherwise run past the end of a
    // shorter tree. An ASSERT leaves only this function; the calling test goes on after it.
    ASSERT_EQ(tree.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ItemCase& c = cases[i];
        SCOPED_TRACE(pathText(c.path));
        EXPECT_EQ(tree[i], c.path) << "menu order";
        std::size_t logBefore = p.log().size();
        p.chooseMenu(menu, c.path);
        // The loop closes none of the screens it opens, so an item may be chosen with earlier ones
        // still open, and a screen reached a second time, such as Form28, must be in front again.
        // An empty form name marks a start.
        if (*c.form) {
            ASSERT_NE(p.frontForm(), nullptr);
            EXPECT_EQ(p.frontForm()->name(), c.form);
            EXPECT_EQ(p.frontForm()->caption, c.caption);
            EXPECT_TRUE(p.isLoaded("Form1")) << "the menu stays open";
        } else {
            // Exactly one new entry shows that the start happened once, and makes back() this
            // choice's own entry.
            ASSERT_EQ(p.log().size(), logBefore + 1);
            EXPECT_EQ(p.log().back().kind + " " + p.log().back().text, c.caption);
        }
        // Either kind of row fails if the choice logged a message, even when the right screen came
        // up. Only entries from logBefore on are looked at, so an earlier item's message is not
        // blamed on this one.
        for (const auto& e : std::vector<plat::LogEntry>(p.log().begin() + static_cast<long>(logBefore), p.log().end()))
            EXPECT_NE(e.kind, "message") << e.text;
    }
    (void)t;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own. GoogleTest builds a
// new fixture object for each test, so each has its own folder and program.
class MainMenu : public LauncherTest {};

TEST_F(MainMenu, EveryUsaItemOpensItsScreenOrStartsItsProgram) {
    plat::Program& p = start();
    // checkMenu only sets the table against the menu, so an item dropped from both would pass
    // there; the fixed count catches that.
    ASSERT_EQ(usaMenu().size(), 74u);
    checkMenu(*this, p, usaMenu());
}

// The World table is derived from the USA one, so a change to a shared row serves both editions.
// One row is dropped and two are altered, which leaves 73 of the 74.
TEST_F(MainMenu, WorldMenuHasNoPayrollAndItsOwnHelpPage) {
    std::vector<ItemCase> world;
    for (const ItemCase& c : usaMenu()) {
        if (c.path.back() == "&Payroll") continue;
        ItemCase w = c;
        // The World caption has no ampersand. The path itself must be altered, because checkMenu
        // both compares it with the tree and chooses the item by it.
        if (c.path.back() == "&Purge A/R paid invoices") w.path.back() = "Purge A/R paid invoices";
        if (c.path.back() == "Main program") w.caption = "help indexI01.htm in .";
        world.push_back(w);
    }
    plat::Program& p = start(plat::ProgramId::World);
    EXPECT_EQ(p.form("Form1").caption, "Corvex8-World-MAIN MENU");
    checkMenu(*this, p, world);
    // The World run options screen: five item tax rate boxes.
    EXPECT_NE(p.form("Form34").find("Text16"), nullptr);
}

TEST_F(MainMenu, PurchaseOrdersSetsTheNewOrderFlagAndRecallLeavesIt) {
    plat::Program& p = start();
    plat::Form& menu = p.form("Form1");
    // Starts from "N" and chooses the recall item first: after Purchase orders the flag would
    // already be "Y", and an item that left it alone could not be told from one that set it.
    p.session().NewPoFlag = "N";
    p.chooseMenu(menu, {"&Buy inventory", "Recall, process, unprocessed PO's"});
    EXPECT_EQ(p.session().NewPoFlag.str(), "N");
    p.chooseMenu(menu, {"&Buy inventory", "Purchase orders"});
    EXPECT_EQ(p.session().NewPoFlag.str(), "Y");
}

TEST_F(MainMenu, PayrollStartsEachTimeInTheDataFolderAndAFailedStartIsReported) {
    plat::Program& p = start();
    plat::Form& menu = p.form("Form1");
    p.chooseMenu(menu, {"&Accounting", "&Payroll"});
    // Chosen a second time to show that an earlier start does not keep the item from starting the
    // program again.
    p.chooseMenu(menu, {"&Accounting", "&Payroll"});
    ASSERT_EQ(backend.starts.size(), 2u);
    EXPECT_EQ(backend.starts[1].program, "Kelvarin");
    EXPECT_TRUE(backend.starts[1].maximized);
    EXPECT_EQ(fs::path(backend.starts[1].currentFolder), root);
    // From here startProgram throws before it records anything, so the next choice has to end in a
    // message.
    backend.failing.insert("Kelvarin");
    p.chooseMenu(menu, {"&Accounting", "&Payroll"});
    ASSERT_FALSE(logOf("message").empty());
    // The exception's own text, "Kelvarin is not installed", is carried into the message after the
    // second colon, and a full stop is added.
    EXPECT_EQ(logOf("message").back(),
              "Payroll Query: The payroll program (Kelvarin) could not be started: Kelvarin is not installed.");
    EXPECT_TRUE(p.isLoaded("Form1"));
}

TEST_F(MainMenu, SwitchToTheGateRewritesOnlyTheThirdRunOption) {
    // Written before start(), which picks the opening form by it. The spaces in the first line and
    // the small n in the second show that the switch leaves the other lines byte for byte as they
    // were, CR LF included.
    put("SYSRUN.DAT", " 12 \r\nn\r\nN\r\nY\r\n");
    plat::Program& p = start();
    ASSERT_EQ(openForms(), std::vector<std::string>{"Form1"});
    p.mouseDown(p.form("Form1").get("SSRibbon9"));
    EXPECT_EQ(bytes("SYSRUN.DAT"), " 12 \r\nn\r\nY\r\nY\r\n");
    // The switch sounds first; the gate's own opening sounds follow.
    ASSERT_FALSE(logOf("sound").empty());
    EXPECT_EQ(logOf("sound").front(), "LASER.WAV");
    // The gate takes the menu's place: Form1 is no longer among the open forms.
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form99"});
    // The next start opens the gate; a lower-case y would not.
    start();
    // start() builds a new Program and destroys the one p refers to, so p must not be used from
    // here on. The data folder is kept, which is how the rewritten Y is seen.
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form99"});
    put("SYSRUN.DAT", " 12 \r\nn\r\ny\r\nY\r\n");
    start();
    EXPECT_EQ(openForms(), std::vector<std::string>{"Form1"});
}

TEST_F(MainMenu, RibbonsGrowWhileThePointerIsOverThem) {
    plat::Program& p = start();
    plat::Control& world = p.form("Form1").get("RunInternational");
    plat::Control& gate = p.form("Form1").get("SSRibbon9");
    EXPECT_EQ(world.fontSize, 12);
    EXPECT_EQ(gate.fontSize, 9.75);
    EXPECT_EQ(gate.tooltip, "To Moonport");
    p.hover(world);
    p.hover(gate);
    // The pointer goes to the gate without a leave for the first ribbon, which still keeps its 14:
    // hovering over one ribbon does not shrink the other.
    EXPECT_EQ(world.fontSize, 14);
    EXPECT_EQ(gate.fontSize, 12);
    p.leave(world);
    p.leave(gate);
    EXPECT_EQ(world.fontSize, 12);
    // The gate ribbon comes back to 10, not to the 9.75 it opened with, so leaving does not
    // restore the opening size.
    EXPECT_EQ(gate.fontSize, 10);
}

TEST(Placeholders, RowsThatRemain) {
    // Each screen built later takes its row out of the table and this list.
    // Rows marked for the World program alone stand in for World screens
    // whose USA twins are built.
    std::vector<std::string> want = {};
    // Collected in table order, which the comparison also checks. The wanted list is empty, so the
    // test passes only while the table has no rows, and then the row loops in the tests below have
    // nothing to go through.
    std::vector<std::string> got;
    for (const auto& r : launcher::placeholderRows()) got.push_back(r.form);
    EXPECT_EQ(got, want);
}

class PlaceholderWindows : public LauncherTest {};

TEST_F(PlaceholderWindows, SayOnlyThatTheScreenIsNotAvailableYet) {
    plat::Program& p = start();
    for (const auto& row : launcher::placeholderRows()) {
        SCOPED_TRACE(row.form);
        if (row.editions == launcher::PlaceholderEditions::WorldOnly) continue;  // a built USA screen has the name
        if (row.editions == launcher::PlaceholderEditions::PayrollOnly) continue;  // the payroll program's
        p.show(row.form);
        plat::Form& f = p.form(row.form);
        EXPECT_EQ(f.caption, row.caption);
        // ASSERT because controls[0] is read next. One control and no menus mean that the window
        // offers nothing but its text.
        ASSERT_EQ(f.controls.size(), 1u);
        EXPECT_EQ(f.controls[0]->caption, launcher::kPlaceholderText);
        EXPECT_TRUE(f.menus.empty());
        p.unload(row.form);
    }
    // Must come before the World start below: logOf reads the current program's log, and start()
    // replaces that program.
    EXPECT_TRUE(logOf("message").empty());
    // The World edition's own captions.
    plat::Program& w = start(plat::ProgramId::World);
    w.show("Form99");
    EXPECT_EQ(w.form("Form99").caption, "Moonport-World-Main Gate");
}

TEST_F(PlaceholderWindows, PayrollProgramGetsItsOwnStandInsAndNoneOfTheEditions) {
    // make() without start(): the forms are registered but the startup has not run, which is
    // enough to ask for them and show them.
    plat::Program& p = make(plat::ProgramId::Payroll);
    EXPECT_FALSE(p.hasForm("Form20"));
    EXPECT_FALSE(p.hasForm("Form7"));
    for (const auto& row : launcher::placeholderRows()) {
        if (row.editions != launcher::PlaceholderEditions::PayrollOnly) continue;
        SCOPED_TRACE(row.form);
        p.show(row.form);
        EXPECT_EQ(p.form(row.form).caption, row.caption);
        EXPECT_EQ(p.form(row.form).controls[0]->caption, launcher::kPlaceholderText);
    }
}

} // namespace
