/*
 * Shows a fixed table of ledger accounts as columns of boxes with a role label under each. build
 * and Load walk the same table in the same order and count the boxes from Text1, and that count is
 * the only link between a box and its account. Typed text is not read back.
 */
#include "launcher/form7_ledger_integration.h"

#include "core/session.h"
#include "platform/program.h"

namespace launcher {

// Built once, on the first call. An account inserted in the middle shifts the number of every box
// after it, in build and Load alike. The blanks inside the texts are part of the captions.
const std::vector<IntegrationColumn>& integrationColumns() {
    static const std::vector<IntegrationColumn> columns = {
        {" Assets (1 to 199)",
         {{"101", " Cash Checking"}, {"109", "Prepaid Deposits"}, {"110", "  Accounts Receivable"}, {"130", " Inventory"}}},
        {"Liabilities (200 to 299)",
         {{"210", "  Accounts Payable"},
          {"211", " Payroll Taxes Payable"},
          {"212", "  Other Deductions Payable"},
          {"213", "     Sales Taxes Payable"}}},
        {"Equity (300 to 399)", {{"301", " Retained Earnings"}, {"302", "  Current Earnings"}}},
        {"  Income (400 to 499)",
         {{"401", "  Sales or Income"},
          {"402", " Shipping and Handling"},
          {"409", " Discounts Given"},
          {"410", "   Inventory Purchases         (as a negative income)"},
          {"420", "            Freight In               (as a negative income)"}}},
        {"  Expenses (500 to 999)", {{"510", "   Wages Expense"}, {"511", " Discounts Taken"}}},
    };
    return columns;
}

namespace {
// In twips: the fifth column starts at 240 + 4 * 2520 = 10320, and the fifth entry of a column at
// 1800 + 4 * 960 = 5640.
constexpr int kColumnLeft = 240, kColumnWidth = 2520, kFirstTop = 1800, kEntryStep = 960;
} // namespace

void Form7LedgerIntegration::build() {
    caption = "Integration of the General ledger";
    width = 13200;
    height = 7680;

    plat::Control& headline = label("Label1", "   General Ledger Integration Accounts", {240, 240, 7200, 420});
    headline.fontSize = 14;
    headline.fontBold = true;
    plat::Control& warning = label("Label2", "   These Accounts Cannot be Changed !!", {240, 720, 7200, 360});
    warning.fontSize = 10;
    warning.fontBold = true;

    // Starts at 2 because Label1 and Label2 are taken. The first heading is Label3, its four
    // accounts are Label4 to Label7, and the next heading is Label8.
    int box = 0, lab = 2;
    int left = kColumnLeft;
    for (const IntegrationColumn& col : integrationColumns()) {
        plat::Control& heading = label("Label" + std::to_string(++lab), col.heading, {left, 1320, kColumnWidth - 120, 300});
        heading.fontBold = true;
        heading.fontSize = 9.75;
        int top = kFirstTop;
        for (const IntegrationAccount& a : col.accounts) {
            textBox("Text" + std::to_string(++box), {left, top, 735, 285}).foreColour = 0x008000;  // green
            // The two negative incomes break before "(as a negative income)".
            bool twoLines = a.role.find("(as a") != std::string::npos;
            // The narrower width, 1710 instead of 2400, is what forces the break.
            label("Label" + std::to_string(++lab), a.role, {left, top + 330, twoLines ? 1710 : kColumnWidth - 120, 510});
            top += kEntryStep;
        }
        left += kColumnWidth;
    }

    plat::Control& exitButton = button(plat::Kind::Button3D, "ExitButton", "Exit", {11400, 6240, 1200, 480});
    exitButton.tooltip = "Click to Exit";
    exitButton.picture = "exit";
    exitButton.Click = [this] { Unload(); };

    addMenu("mnuHelp", "&Help").Click = [this] { openHelpPage("glintegration-1045.htm"); };
}

void Form7LedgerIntegration::Load() {
    int box = 0;
    // Must match the loops in build: the four assets fill Text1 to Text4, so Text5 gets "210".
    for (const IntegrationColumn& col : integrationColumns())
        for (const IntegrationAccount& a : col.accounts) get("Text" + std::to_string(++box)).text = a.number;
}

} // namespace launcher
