/*
 * Builds the two Main Gate designs as plain data for the gate engine. The USA design is written
 * out in full; the World design is a copy of it that is then edited, so a change to the USA lists
 * reaches both. Each design has two halves that must agree: the rows a ball puts in the list, and
 * the blocks of entries that a click on such a row is matched against. A ball's group flag ties
 * them together, as it is also the guard of that group's blocks. The two functions at the end
 * build their design on the first call and hand out the same object afterwards.
 */
#include "launcher/gate_tables.h"

#include <algorithm>
#include <array>

namespace launcher {

namespace {

// The two message texts stay empty here, since they serve only entries that start a program.
GateEntry show(std::string text, std::string form) {
    return {std::move(text), {GateAction::Kind::ShowForm, std::move(form), {}, {}}};
}

// An empty `flag` means that the ball sets none. The fields not touched here keep their defaults:
// the ball acts on a click, and its rows are not filled out.
GateBall fill(std::string flag, std::vector<std::string> rows) {
    GateBall b;
    b.kind = GateBall::Kind::FillList;
    b.flag = std::move(flag);
    b.rows = std::move(rows);
    return b;
}

// The row texts and the entry texts below are typed separately and nothing checks one against the
// other. When a row is renamed, its entry has to be renamed with it, leading blanks included, or a
// click on the row finds no entry.
GateDesign makeUsa() {
    GateDesign d;
    d.caption = "Moonport-USA-Main Gate";
    d.returnCaption = "Use Corvex8 Interface";
    d.banner = "USA Version";
    // These stand in ribTravelVia order, not in ball order; kBallCaption joins the two. Ball
    // SSRibbon1, for example, has kBallCaption[0] = 3, which is "Buy inventory" here and the
    // purchase rows in balls[0] below.
    d.groupCaptions = {"Accounting", "Options", "Fax Invoice", "Buy inventory", "Databases",
                       "Processing", "Reports",  "Sell items",  "Help"};
    // Each name is used twice more below, as the flag of one ball and as the guard of that group's
    // blocks, and the spelling must be the same in all three places. SSRibbon1, SSRibbon6 and
    // SSRibbon9 set no flag.
    d.flags = {"CameFromDatabases", "CameFromProcessing", "CameFromOptions",
               "CameFromAccounting", "CameFromReports", "CameFromEnterInvoices"};

    // SSRibbon1: Buy inventory.
    d.balls[0] = fill("", {"VENDOR CASH PURCHASES", "PURCHASE ORDERS", "RECALL, PROCESS PO's",
                           "VENDOR COST EXCEPTIONS", "SEARCH FOR OPEN ITEMS", "PO WORKSHEET"});
    // SSRibbon2: Reports.
    d.balls[1] = fill("CameFromReports",
                      {"ITEM SALES AND INFO",
                       "  Items list",
                       "  Item price list",
                       "  Item search/low stock",
                       "  Sales and inventory",
                       "  24 Month sales history",
                       "  Adjustments to inventory",
                       "  Item sales ranking",
                       "  Recall invoices",
                       "CUSTOMER SALES AND INFO",
                       "  Customer list",
                       "  Customer sorts",
                       "  Item and total sales money",
                       "  Monthly customer sales money",
                       "  Item sales count",
                       "  Ranking of items sold",
                       "  Print SKU's, SSP's, & Price excep.",
                       "  No buy report",
                       "VENDOR SALES AND INFO",
                       "  Vendor list",
                       "  Print PO deposits",
                       "  Item purchase cost",
                       "  Display/Print item cost excep.",
                       "INVOICE TRANSACTIONS",
                       "  Invoice transactions",
                       "SALESMAN REPORT",
                       "  Super Moonport Salesman Report"});
    // SSRibbon3: Accounting.
    d.balls[2] = fill("CameFromAccounting",
                      {"ACCOUNTS RECEIVABLE",
                       "  Payments",
                       "  A/R Screen statements",
                       "  Print statements",
                       "  Customer balances",
                       "  Fix entered invoices",
                       "  A/R Ledger",
                       "  Daily payment data",
                       "  Delete daily payment file",
                       "ACCOUNTS PAYABLE",
                       "  A/P Payments",
                       "  Screen statements/Due dates",
                       "  Vendor balances",
                       "  Print cost exceptions",
                       "  A/P Ledger",
                       "GENERAL LEDGER",
                       "  Cash disbursements",
                       "  Cash receipts",
                       "  General journal",
                       "  Chart of accounts",
                       "  Account display",
                       "  Income statement",
                       "  Balance sheet",
                       "  Monthly transaction journal",
                       "  Manually adjust GL balances",
                       "EXPENSE TRACKER",
                       "  Run tracker",
                       "MOONPORT PAYROLL",
                       "  Run payroll"});
    // SSRibbon4: Options.
    d.balls[3] = fill("CameFromOptions", {"SYSTEM RUN", "INTEGRATION OF GENERAL LEDGER"});
    // SSRibbon5: Sell items.
    d.balls[4] = fill("CameFromEnterInvoices",
                      {"SELL ITEMS", "  Select customer for invoice", "  Recall invoices in invoicer",
                       "  Saved invoices", "  Enter SKU, SSP, & price excep.", "PRINT FUNCTIONS",
                       "  Reprint invoice/packing slip", "  Print SKU's, SSP's & price excep."});
    // SSRibbon6: Help, on a press of any mouse button.
    d.balls[5].kind = GateBall::Kind::Help;
    d.balls[5].onMouseDown = true;
    d.balls[5].help = "hh index.htm";
    // SSRibbon7: Databases.
    d.balls[6] = fill("CameFromDatabases", {"CUSTOMERS", "ITEMS", "VENDORS", "GENERAL LEDGER ", "STOCK BENCH"});
    // SSRibbon8: Processing.
    d.balls[7] = fill("CameFromProcessing", {"ZERO SALES HISTORY", "PURGE A/R PAID INVOICES",
                                             "ZERO INVOICE TRANSACTION FILE", "A/P PROCESSING", "G/L PROCESSING"});
    // SSRibbon9: Fax Invoice.
    d.balls[8].kind = GateBall::Kind::ShowForm;
    // This group has no rows, so no block below leads to Form54; the ball is its only way in from
    // this table.
    d.balls[8].form = "Form54";
    d.balls[8].emptyListAgain = true;

    // An entry matches a row that begins with its text, so "GENERAL LEDGER" also matches the
    // Databases row that ends in a blank. The guards keep equal texts apart: the Accounting list
    // has a heading "GENERAL LEDGER" too, and without the CameFromDatabases guard a click on it
    // would open Form78. Headings such as "ACCOUNTS RECEIVABLE" have no entry. Rows are compared
    // on their first 40 characters, so an entry text must not be longer than that.
    d.blocks = {
        {"CameFromDatabases",
         {show("CUSTOMERS", "Form75"), show("ITEMS", "Form76"), show("VENDORS", "Form77"),
          show("GENERAL LEDGER", "Form78"), show("STOCK BENCH", "Form60")}},
        {"CameFromProcessing",
         {show("ZERO SALES HISTORY", "Form63"), show("PURGE A/R PAID INVOICES", "Form2"),
          show("ZERO INVOICE TRANSACTION FILE", "Form37"), show("A/P PROCESSING", "Form59"),
          show("G/L PROCESSING", "Form71")}},
        {"CameFromOptions", {show("SYSTEM RUN", "Form34"), show("INTEGRATION OF GENERAL LEDGER", "Form7")}},
        {"",
         {show("VENDOR CASH PURCHASES", "Form55"), show("PURCHASE ORDERS", "Form10"),
          show("RECALL, PROCESS PO's", "Form25"), show("VENDOR COST EXCEPTIONS", "Form17"),
          show("SEARCH FOR OPEN ITEMS", "Form49"), show("PO WORKSHEET", "Form51")}},
        {"CameFromAccounting",
         {show("  Payments", "Form19"), show("  A/R Screen statements", "Form21"),
          show("  Print statements", "Form45"), show("  Customer balances", "Form43"),
          show("  Fix entered invoices", "Form38"), show("  A/R Ledger", "Form5"),
          show("  Daily payment data", "Form18"), show("  Delete daily payment file", "Form4")}},
        {"CameFromAccounting",
         {show("  A/P Payments", "Form9"), show("  Screen statements/Due dates", "Form36"),
          show("  Vendor balances", "Form44"), show("  Print cost exceptions", "Form50"),
          show("  A/P Ledger", "Form16")}},
        {"CameFromAccounting",
         {show("  Cash disbursements", "Form26"), show("  Cash receipts", "Form64"),
          show("  General journal", "Form70"), show("  Chart of accounts", "Form67"),
          show("  Account display", "Form65"), show("  Income statement", "Form68"),
          show("  Balance sheet", "Form69"), show("  Monthly transaction journal", "Form66"),
          show("  Manually adjust GL balances", "Form42")}},
        {"CameFromAccounting", {show("  Run tracker", "Form62")}},
        {"CameFromAccounting", {{"  Run payroll",
                                 {GateAction::Kind::StartProgram, kPayrollProgram,
                                  "The payroll program (Kelvarin)", "Payroll Query"}}}},
        {"CameFromReports",
         {show("  Items list", "Form13"), show("  Item price list", "Form74"),
          show("  Item search/low stock", "Form82"), show("  Sales and inventory", "Form12"),
          show("  24 Month sales history", "Form29"), show("  Adjustments to inventory", "Form41"),
          show("  Item sales ranking", "Form40"), show("  Recall invoices", "Form28")}},
        {"CameFromReports",
         {show("  Customer list", "Form85"), show("  Customer sorts", "Form15"),
          show("  Item and total sales money", "Form31"), show("  Monthly customer sales money", "Form58"),
          show("  Item sales count", "Form81"), show("  Ranking of items sold", "Form47"),
          show("  Print SKU's, SSP's, & Price excep.", "Form72"), show("  No buy report", "Form48")}},
        {"CameFromReports",
         {show("  Vendor list", "Form11"), show("  Print PO deposits", "Form25"),
          show("  Item purchase cost", "Form33"), show("  Display/Print item cost excep.", "Form50")}},
        {"CameFromReports", {show("  Super Moonport Salesman Report", "Form39")}},
        {"CameFromReports", {show("  Invoice transactions", "Form30")}},
        {"CameFromEnterInvoices",
         {show("  Select customer for invoice", "Form20"), show("  Enter SKU, SSP, & price excep.", "Form6"),
          show("  Recall invoices in invoicer", "Form28"), show("  Saved invoices", "Form53"),
          show("  Reprint invoice/packing slip", "Form28"), show("  Print SKU's, SSP's & price excep.", "Form72")}},
    };
    return d;
}

// The World gate: the USA design with its own caption and help page, the
// Accounting list and the dispatch without the payroll rows (the World
// program starts no other program from its gate), and its rows filled out
// to the widths of the World lists.
GateDesign makeWorld() {
    // This is a fresh copy, so the edits below do not touch the design that usaGateDesign returns.
    GateDesign d = makeUsa();
    d.caption = "Moonport-World-Main Gate";
    d.balls[5].help = "hh indexI01.htm";
    // A reference, not a copy: the erase below has to change the rows inside `d`.
    auto& accounting = d.balls[2].rows;
    // Heading and row go together, which takes the list from 29 rows to 27. The comparison is
    // exact, so both texts must stay the same as in makeUsa, with the two leading blanks of the
    // second.
    std::erase_if(accounting, [](const std::string& r) { return r == "MOONPORT PAYROLL" || r == "  Run payroll"; });
    // SSRibbon1 (Buy inventory) stays as it stands.
    const std::array<int, 9> widths = {0, 40, 30, 30, 40, 0, 20, 50, 0};
    // The widths stand in ball order, and 0 leaves the rows as they are. Accounting, balls[2],
    // gets 30: "  Payments" has 10 characters and is followed by 20 blanks. The blanks come after
    // the text, so the entries still match by prefix.
    for (std::size_t i = 0; i < d.balls.size(); ++i) d.balls[i].padTo = widths[i];
    // Entries are picked by kind, not by text, so a further program start added to makeUsa would
    // also leave the World dispatch. Its row would stay in the World list, though, unless it is
    // erased above as well.
    for (GateBlock& b : d.blocks)
        std::erase_if(b.entries, [](const GateEntry& e) { return e.action.kind == GateAction::Kind::StartProgram; });
    // This has to follow the erase of the entries, which is what empties a block. The payroll
    // entry was alone in its block, so 14 of the 15 blocks remain.
    std::erase_if(d.blocks, [](const GateBlock& b) { return b.entries.empty(); });
    return d;
}

} // namespace

// The design is built once, on the first call, and lives until the program ends, so the reference
// stays valid for any caller.
const GateDesign& usaGateDesign() {
    static const GateDesign d = makeUsa();
    return d;
}

// Held apart from the USA design: makeWorld calls makeUsa itself, so the order in which the two
// functions are first called does not matter.
const GateDesign& worldGateDesign() {
    static const GateDesign d = makeWorld();
    return d;
}

} // namespace launcher
