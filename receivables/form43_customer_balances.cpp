/*
 * Collects customer balances and sends them either to the printer or to the list on the screen.
 * The common report layout comes from buildReportScreen; build then renames and moves two of its
 * buttons and adds a row for the reading number and the total. Both buttons end in run, which
 * gathers all balances first through customerBalances and then picks the output by the copy asked
 * for.
 */
#include "receivables/form43_customer_balances.h"

#include "core/numbers.h"
#include "core/session.h"
#include "ledger/report_screen.h"
#include "platform/program.h"

namespace receivables {

namespace {
constexpr int kBlue = 0xFF0000;
// Top of the row under the list: 1560 + 4200 + 180 = 5940, so it moves down with a taller list.
constexpr int kListWidth = 9000, kListHeight = 4200, kBottom = 1560 + kListHeight + 180;
} // namespace

void Form43CustomerBalances::build() {
    caption = "Customer Balances";
    width = 9960;
    height = 7560;

    ledger::buildReportScreen(*this, {3960, kListWidth, kListHeight}, [this] { run(BalancesCopy::Printed); },
                              [] { return std::vector<std::string>{}; });
    // Screen... at the left, Printer... at the right, Exit between them.
    plat::Control& screen = get("cmdScreen");
    screen.caption = "Screen...";
    screen.rect.left = 360;
    screen.Click = [this] { run(BalancesCopy::Screen); };
    plat::Control& print = get("cmdPrint");
    print.caption = "Printer...";
    print.rect.left = 7305;

    ledger::addColumnHeads(*this, {
                                      {"Label1", " Customer #", 0, kBlue},
                                      {"Label2", "       Name", 10, kBlue},
                                      {"Label7", "City", 39, kBlue},
                                      {"Label4", "  Balance", 68, kBlue},
                                  });

    label("Label5", "  Reading #", {360, kBottom + 45, 1200, 255}).fontBold = true;
    plat::Control& reading = textBox("Text2", {1620, kBottom, 1200, 315});
    label("Label6", "Total Due=", {6060, kBottom + 45, 1200, 255}).fontBold = true;
    plat::Control& total = textBox("Text1", {7260, kBottom, 1800, 315});
    // Both boxes just show results: they are locked and left out of the tab order.
    for (plat::Control* t : {&reading, &total}) {
        t->locked = true;
        t->tabStop = false;
    }

    addMenu("help", "&Help").Click = [this] { openHelpPage("customerbalances-1101.htm"); };
}

void Form43CustomerBalances::run(BalancesCopy copy) {
    core::Session& s = session();
    s.GoToDataFolder();
    plat::Control& reading = get("Text2");
    const CustomerBalances b = customerBalances(
        s, copy,
        [this](const std::function<void()>& step) {
            // Each step runs under trapStep with this message, which is how one unreadable
            // customer is left out without ending the run.
            return program().trapStep(step, "Bad OR Missing Data for Above Customer (Click OK Twice)");
        },
        [&reading](int n) { reading.text = core::generalText(n); });
    // Ends on the last number read; when it is 0 the box keeps what it had.
    if (b.lastRead > 0) reading.text = core::generalText(b.lastRead);
    // The printed copy leaves the list and the total box untouched.
    if (copy == BalancesCopy::Printed) {
        printCustomerBalances(s, program().printer(), b);
    } else {
        plat::Control& list = get("List1");
        for (const CustomerBalanceLine& l : b.lines) list.AddItem(screenBalanceRow(l));
        get("Text1").text = core::formatNumber(b.totalDue, "######.00");
    }
    s.GoToDataFolder();
}

} // namespace receivables
