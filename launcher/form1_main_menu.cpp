/*
 * Turns a flat table of menu captions into the menu bar, draws the start-up form's face and
 * carries out what a chosen menu item asks for. Each table row becomes a menu leaf that holds a
 * copy of the row, and choose acts on that copy when the item is picked. Load hands control to
 * runStartUp, whose answer decides between showing this form, closing it for Form99 and just
 * closing it. The session's edition is read while the form is built, so titles, captions and rows
 * are fixed from then on.
 */
#include "launcher/form1_main_menu.h"

#include <cctype>

#include "core/session.h"
#include "core/settings.h"
#include "launcher/startup.h"
#include "platform/program.h"

namespace launcher {

// The order of the rows is the order of the menus: buildMenus creates a menu when a row first
// names it and appends later rows to it. Each path has two or three captions, the last being the
// item that can be chosen.
std::vector<MainMenuItem> mainMenuItems(core::Edition edition) {
    using A = MenuAction;
    const bool world = edition == core::Edition::World;
    // Menus are matched by their exact caption, so rows that belong together share these
    // constants. A caption spelled differently in one row would open a second menu beside the
    // first.
    const std::string sell = "&Sell items", buy = "&Buy inventory", fax = "&Fax functions", rep = "&Reports",
                      db = "&Databases", acc = "&Accounting", proc = "&Processing", sys = "&System options",
                      help = "&Help";
    const std::string print = "Print functions", itemInfo = "Item sales and info",
                      custInfo = "Customer sales and info", vendInfo = "Vendor sales and info",
                      ar = "Account receivable", ap = "&Accounts payable", gl = "&General ledger";
    // One form may stand behind several rows, as Form28 does under the selling menu, its print
    // submenu and the item reports. Blanks at the end of a caption are part of the text shown, but
    // menuName drops them from the control name.
    std::vector<MainMenuItem> m = {
        {{sell, "Select customer for invoice"}, A::ShowForm, "Form20"},
        {{sell, "Recall invoices in invoicer"}, A::ShowForm, "Form28"},
        {{sell, "Saved invoices"}, A::ShowForm, "Form53"},
        {{sell, "Enter SKU, SSP, and price exceptions"}, A::ShowForm, "Form6"},
        {{sell, print, "Reprint invoice / Packing slip"}, A::ShowForm, "Form28"},
        {{sell, print, "Print SKU, SSP, and price exceptions"}, A::ShowForm, "Form72"},
        {{buy, "Vendor cash purchases"}, A::ShowForm, "Form55"},
        {{buy, "Purchase orders"}, A::PurchaseOrders, "Form10"},
        {{buy, "Recall, process, unprocessed PO's"}, A::ShowForm, "Form25"},
        {{buy, "Vendor cost exceptions"}, A::ShowForm, "Form17"},
        {{buy, "Search for open items"}, A::ShowForm, "Form49"},
        {{buy, "PO worksheet"}, A::ShowForm, "Form51"},
        {{fax, "Fax past invoice"}, A::ShowForm, "Form54"},
        {{rep, itemInfo, "Items list"}, A::ShowForm, "Form13"},
        {{rep, itemInfo, "Item price list"}, A::ShowForm, "Form74"},
        {{rep, itemInfo, "Item search / Low stock"}, A::ShowForm, "Form82"},
        {{rep, itemInfo, "Sales and inventory"}, A::ShowForm, "Form12"},
        {{rep, itemInfo, "24 month sales history"}, A::ShowForm, "Form29"},
        {{rep, itemInfo, "Adjustments to inventory"}, A::ShowForm, "Form41"},
        {{rep, itemInfo, "Item sales ranking"}, A::ShowForm, "Form40"},
        {{rep, itemInfo, "Recall invoices in invoicer"}, A::ShowForm, "Form28"},
        {{rep, custInfo, "Customer lists"}, A::ShowForm, "Form85"},
        {{rep, custInfo, "Customer sorts"}, A::ShowForm, "Form15"},
        {{rep, custInfo, "Item and total sales money"}, A::ShowForm, "Form31"},
        {{rep, custInfo, "Monthly customer sales money"}, A::ShowForm, "Form58"},
        {{rep, custInfo, "Customer item sales count"}, A::ShowForm, "Form81"},
        {{rep, custInfo, "Ranking of items and sales "}, A::ShowForm, "Form47"},
        {{rep, custInfo, "Print SKU, SSP, and price exceptions "}, A::ShowForm, "Form72"},
        {{rep, custInfo, "Customer no buy report"}, A::ShowForm, "Form48"},
        {{rep, vendInfo, "Vendor lists "}, A::ShowForm, "Form11"},
        {{rep, vendInfo, "Print purchase order deposits"}, A::ShowForm, "Form25"},
        {{rep, vendInfo, "Item purchase cost"}, A::ShowForm, "Form33"},
        {{rep, vendInfo, "Display / Print item cost exceptions"}, A::ShowForm, "Form50"},
        {{rep, "Invoice transactions"}, A::ShowForm, "Form30"},
        {{rep, "Salesman report"}, A::ShowForm, "Form39"},
        {{db, "Customers"}, A::ShowForm, "Form75"},
        {{db, "Items"}, A::ShowForm, "Form76"},
        {{db, "Vendors"}, A::ShowForm, "Form77"},
        {{db, "General ledger accounts"}, A::ShowForm, "Form78"},
        {{db, "StockBench"}, A::ShowForm, "Form60"},
        {{acc, ar, "Payments"}, A::ShowForm, "Form19"},
        {{acc, ar, "Screen statements"}, A::ShowForm, "Form21"},
        {{acc, ar, "Print statements"}, A::ShowForm, "Form45"},
        {{acc, ar, "Customer balances"}, A::ShowForm, "Form43"},
        {{acc, ar, "Fix entered invoices"}, A::ShowForm, "Form38"},
        {{acc, ar, "A/R ledger"}, A::ShowForm, "Form5"},
        {{acc, ar, "Daily payment data"}, A::ShowForm, "Form18"},
        {{acc, ar, "Delete payment data file"}, A::ShowForm, "Form4"},
        {{acc, ap, "Payments"}, A::ShowForm, "Form9"},
        {{acc, ap, "Screen statements / Due dates"}, A::ShowForm, "Form36"},
        {{acc, ap, "Vendor balances"}, A::ShowForm, "Form44"},
        {{acc, ap, "Display / Print item cost exceptions"}, A::ShowForm, "Form50"},
        {{acc, ap, "A/P ledger"}, A::ShowForm, "Form16"},
        {{acc, gl, "Post cash disbursements"}, A::ShowForm, "Form26"},
        {{acc, gl, "Post cash receipts"}, A::ShowForm, "Form64"},
        {{acc, gl, "Post to general journal"}, A::ShowForm, "Form70"},
        {{acc, gl, "Chart of accounts"}, A::ShowForm, "Form67"},
        {{acc, gl, "Account display"}, A::ShowForm, "Form65"},
        {{acc, gl, "Income statement"}, A::ShowForm, "Form68"},
        {{acc, gl, "Balance sheet"}, A::ShowForm, "Form69"},
        {{acc, gl, "Monthly transaction journal "}, A::ShowForm, "Form66"},
        {{acc, gl, "Manually adjust GL balances"}, A::ShowForm, "Form42"},
        {{acc, "&Expense tracker"}, A::ShowForm, "Form62"},
    };
    // The World edition cannot start the payroll program.
    if (!world) m.push_back({{acc, "&Payroll"}, A::Payroll, ""});
    // Kept as a second list so that the payroll row can go in between, directly after the other
    // Accounting rows. The result then reads in menu order for both editions.
    std::vector<MainMenuItem> rest = {
        {{proc, "Zero sales history"}, A::ShowForm, "Form63"},
        {{proc, world ? "Purge A/R paid invoices" : "&Purge A/R paid invoices"}, A::ShowForm, "Form2"},
        {{proc, "Zero invoice transaction file"}, A::ShowForm, "Form37"},
        {{proc, "A/P processing"}, A::ShowForm, "Form59"},
        {{proc, "Ledger"}, A::ShowForm, "Form71"},
        {{sys, "System run options"}, A::ShowForm, "Form34"},
        {{sys, "General ledger integration"}, A::ShowForm, "Form7"},
        {{help, "Main program"}, A::Help, world ? "indexI01.htm" : "index.htm"},
        {{help, "About / Email Support / Donate"}, A::Help, "Corvex8Support.htm"},
        {{help, "Learn Bookkeeping ( eBook )"}, A::Help, "VendrixAccountingHelp.htm"},
    };
    m.insert(m.end(), rest.begin(), rest.end());
    return m;
}

namespace {
// A control name for a menu item from its caption: "mnu" and its letters and digits.
std::string menuName(const std::string& caption) {
    // These two captions have fixed names that the rule below would not give: "&Payroll" would
    // come out as "mnuPayroll".
    if (caption == "&Payroll") return "payrol";
    if (caption == "Learn Bookkeeping ( eBook )") return "learnbookkeeping";
    std::string n = "mnu";
    // "A/R ledger" becomes "mnuARledger". Names need not be unique: "Payments" stands under both
    // receivable and payable and gives "mnuPayments" each time. The cast is needed because isalnum
    // is undefined for negative char values.
    for (char c : caption)
        if (std::isalnum(static_cast<unsigned char>(c))) n += c;
    return n;
}

// Looks through one level only, not the menus below it, and returns null when the caption is not
// there. The pointer leads into the vector, so it holds only until that level grows.
plat::MenuItem* child(std::vector<plat::MenuItem>& level, const std::string& caption) {
    for (auto& m : level)
        if (m.caption == caption) return &m;
    return nullptr;
}
} // namespace

void Form1MainMenu::buildMenus() {
    for (const MainMenuItem& item : mainMenuItems(session().edition())) {
        // Walk down from the menu bar, making the menus on the way.
        plat::MenuItem* top = child(menus, item.path.front());
        // The menu is looked up afresh for every row instead of being remembered, since adding an
        // entry to a vector can move the ones already there.
        if (!top) top = &addMenu(menuName(item.path.front()), item.path.front());
        plat::MenuItem* at = top;
        // Handles only the captions between the first and the last. For Reports, "Item sales and
        // info", "Items list" it runs once and finds or makes the submenu; for a path of two
        // captions it does not run, and the leaf goes straight into the top menu.
        for (std::size_t i = 1; i + 1 < item.path.size(); ++i) {
            plat::MenuItem* sub = child(at->items, item.path[i]);
            at = sub ? sub : &at->add(menuName(item.path[i]), item.path[i]);
        }
        const std::string& leaf = item.path.back();
        // The row is captured by value because the vector from mainMenuItems lives only as long as
        // the loop, while the handler runs much later. Leaves are added without a search, so two
        // rows with the same path would give two entries.
        at->add(menuName(leaf), leaf, [this, item] { choose(item); });
    }
}

void Form1MainMenu::choose(const MainMenuItem& item) {
    plat::Program& p = program();
    switch (item.action) {
    case MenuAction::ShowForm:
        p.show(item.target);
        break;
    case MenuAction::PurchaseOrders:
        // Set before the form is shown, so that code run by its opening already finds the flag.
        session().NewPoFlag = "Y";
        p.show(item.target);
        break;
    case MenuAction::Payroll: {
        std::string why;
        // The return value tells whether the program started; the message uses the reason left in
        // why only when it did not. The menu stays open in both cases.
        if (!tryStartProgram(p, "c:\\Corvex8\\kelvarin.exe", true, why))
            p.messageBox("The payroll program (Kelvarin) could not be started: " + why + ".", "Payroll Query");
        break;
    }
    // The target is a bare page name, so "Main program" in the USA edition runs "hh index.htm".
    case MenuAction::Help:
        // In the current folder, without a change of folder.
        p.startHelp("hh " + item.target);
        break;
    }
}

void Form1MainMenu::build() {
    const bool world = session().isWorld();
    caption = world ? "Corvex8-World-MAIN MENU" : "Corvex8-USA-MAIN MENU";
    maximized = true;
    width = 13500;  // fits the client area of a maximized window at 1366 x 768
    height = 9000;
    backColour = 0x000000;

    plat::Control& title = label("Label1", "Corvex8", {600, 600, 6000, 720});
    title.fontSize = 27.75;
    title.fontBold = true;
    plat::Control& subtitle = label("Label2", world ? "World edition" : "USA edition", {630, 1380, 6000, 420});
    subtitle.fontSize = 14.25;
    plat::Control& hint = label("Label3", "Every screen opens from the menu bar above.", {630, 1860, 6000, 360});
    hint.fontSize = 9.75;

    // Name and caption both speak of the edition to switch to, not the one running: the World
    // program offers "Run USA Version".
    plat::Control& edition = button(plat::Kind::Ribbon, world ? "RunUSAVersion" : "RunInternational",
                              world ? "Run USA Version" : "Run World Version", {600, 2760, 3600, 600});
    edition.fontSize = 12;
    edition.fontBold = true;
    edition.fontName = "Arial";
    // Acts on the press, not on the release. The form closes only when switchEdition reports
    // success; otherwise the menu stays usable.
    edition.MouseDown = [this] {
        if (switchEdition(program())) Unload();
    };
    // The handlers hold a reference to the control they sit on, so the control must keep its
    // address for as long as the form lives.
    edition.MouseEnter = [&edition] { edition.fontSize = 14; };
    edition.MouseExit = [&edition] { edition.fontSize = 12; };

    plat::Control& gate = button(plat::Kind::Ribbon, "SSRibbon9", "Use Moonport Interface", {600, 3600, 3600, 600});
    gate.fontSize = 9.75;
    gate.fontBold = true;
    gate.monospace = true;
    gate.fontName = "Courier";
    gate.tooltip = "To Moonport";
    gate.MouseDown = [this] { switchToMainGate(); };
    gate.MouseEnter = [&gate] { gate.fontSize = 12; };
    gate.MouseExit = [&gate] { gate.fontSize = 10; };

    // Pictures that only decorate the face.
    add(plat::Kind::Image, "Image1").rect = {7200, 900, 4200, 4200};
    get("Image1").picture = "gate-art-1";
    add(plat::Kind::Image, "Image2").rect = {10200, 4800, 2400, 2400};
    get("Image2").picture = "gate-art-2";

    buildMenus();
}

// Stores the choice before anything closes, so this form is still there if the options cannot be
// rewritten. The sound must come before Unload because it is played through one of this form's
// controls. The gate's returnToMenu is the way back and stores "N".
void Form1MainMenu::switchToMainGate() {
    core::setStartInMainGate(session(), "Y");  // reads the run options, rewrites value 3
    get("SSRibbon9").PlaySoundFile("LASER.WAV");
    Unload();
    program().show("Form99");
}

// Loading this form is what starts the program, and the form is not necessarily shown. Only the
// Menu choice calls Show; for the gate the form is unloaded before Form99 comes up, and for the
// other edition it closes without opening anything itself.
void Form1MainMenu::Load() {
    switch (runStartUp(program())) {
    case StartChoice::OtherEdition:
        Unload();
        return;
    case StartChoice::MainGate:
        Unload();
        program().show("Form99");
        return;
    case StartChoice::Menu:
        Show();
        return;
    }
}

} // namespace launcher
