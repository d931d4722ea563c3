/*
 * Builds a screen with a month box, a year box and three purge buttons, and runs the purge that is
 * pressed. The month and year buttons read their box, store the entry in the session, check it and
 * turn it into a PurgeRule; the third passes a default rule with nothing to check. All three meet
 * in purge, which hands the rule to purgePaidInvoices with a callback that runs one customer's
 * purge, catches its failure and shows the customer's number.
 */
#include "receivables/form2_purge_paid_invoices.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/session.h"
#include "platform/program.h"
#include "receivables/screen_parts.h"

namespace receivables {

namespace {
// Colours carry red in the lowest byte and blue in the highest, the reverse of the usual web
// order.
constexpr int kRed = 0x0000FF;
constexpr int kNavy = 0x800000;
constexpr int kChecked = 1;
} // namespace

void Form2PurgePaidInvoices::build() {
    caption = "Purge A/R Paid Invoices";
    width = 8400;
    height = 5100;

    plat::Control& heading = label(
        "Label1",
        "Processing will delete ( ALL ) Accounts Receivable paid invoices for the options you choose         "
        "                                                                       below ",
        {360, 240, 7560, 495});
    heading.fontBold = true;
    heading.foreColour = kNavy;

    // Each box runs its purge on the press of any mouse button.
    auto processBox = [this](const char* name, const char* text, int top, std::function<void()> press) {
        addPressBox(*this, name, text, {3360, top, 2400, 495}, 10, 12, std::move(press));
    };

    label("Label2", "  Delete Month ", {360, 1080, 1440, 255}).fontBold = true;
    // Two characters at most, which matches the two that purgeMonth keeps in the session.
    textBox("Text1", {1920, 1020, 600, 315}).maxLength = 2;
    processBox("ProcSingleMnth", "Process Month", 960, [this] { purgeMonth(); });

    label("Label3", "  Delete Year ", {360, 1800, 1440, 255}).fontBold = true;
    textBox("Text3", {1920, 1740, 900, 315}).maxLength = 4;
    processBox("ProcYear", "Process Year", 1680, [this] { purgeYear(); });

    label("Label4", "Delete All Months and Years Paid                         Invoices", {360, 2460, 2760, 495})
        .fontBold = true;
    processBox("ProcAllMnYr", "Process All", 2400, [this] { purge(PurgeRule{}); });

    label("Label5", "Processing Account", {360, 3300, 1800, 255}).fontBold = true;
    plat::Control& shown = textBox("Text2", {360, 3570, 1800, 600});
    shown.multiLine = true;
    shown.foreColour = kRed;
    shown.locked = true;
    shown.tabStop = false;

    // Two buttons without caption or action.
    button(plat::Kind::Button3D, "SSCommand1", "", {6120, 960, 1800, 1935}).tabStop = false;
    plat::Control& alerts = button(plat::Kind::Button3D, "cmdAlerts", "", {6120, 3120, 735, 735});
    alerts.picture = "alerts";
    alerts.tabStop = false;

    plat::Control& exit = button(plat::Kind::Button3D, "Command4", "E&xit", {3360, 3420, 1815, 615});
    exit.picture = "exit";
    exit.tooltip = "Click to Exit";
    exit.fontSize = 10;
    exit.Click = [this] { Unload(); };
}

void Form2PurgePaidInvoices::purgeMonth() {
    core::Session& s = session();
    s.GoToDataFolder();
    plat::Control& box = get("Text1");
    // Whatever val reads as 0 counts as no month, so an entry of "00" is refused like an empty
    // box.
    if (core::val(box.text) == 0) return refuse("No Delete Month", "Delete Month Query", &box);
    s.SelectedMonth = box.text.substr(0, 2);
    const double month = core::val(s.SelectedMonth);
    // The month is compared as a number, so in March both "3" and "03" match the first two
    // characters of a date such as 03/15/2026. The rule built below carries no year, so the year
    // plays no part in this refusal either.
    if (month == core::val(s.todayText().substr(0, 2))) {
        program().beep();
        refuse("Delete Month Same as Current Month", "Delete Month Query", &box);
        get("ProcSingleMnth").value = kChecked;
        return;
    }
    purge(PurgeRule{PurgeKind::Month, month, {}});
}

void Form2PurgePaidInvoices::purgeYear() {
    core::Session& s = session();
    plat::Control& box = get("Text3");
    if (core::val(box.text) == 0) return refuse("No Delete Year", "Delete Year Query", &box);
    // The session takes the year before the check below, so a refused year stays selected there.
    s.SelectedYear = box.text.substr(0, 4);
    // The year is compared as text: "26" is not this year, nor any other.
    if (s.SelectedYear == s.todayText().substr(6, 4)) {
        program().beep();
        refuse("Delete Year Same as Current Year", "Delete Year Query", &box);
        get("ProcYear").value = kChecked;
        return;
    }
    // The data folder is made current once the year has passed both checks; purgeMonth does this
    // first of all.
    s.GoToDataFolder();
    // The month is given as 0 and the year as text, the form in which it was compared with
    // today's.
    purge(PurgeRule{PurgeKind::Year, 0, s.SelectedYear});
}

// The one way into the purge for the three buttons. The walk over the customers belongs to
// purgePaidInvoices, which calls back with a customer number and the step that purges that
// customer.
void Form2PurgePaidInvoices::purge(const PurgeRule& rule) {
    plat::Control& shown = get("Text2");
    // A customer whose file cannot be purged (it cannot be read or written,
    // or ends inside an item) is left as it was and named; the walk goes on.
    purgePaidInvoices(session(), rule, [this, &shown](int n, const std::function<void()>& purgeOne) {
        // The try stands inside the callback, so a failure in one customer never reaches the walk
        // itself. Around the whole call it would end the purge at the first bad file. A
        // core::RuntimeError is the one kind caught here; any other exception still ends the run.
        try {
            purgeOne();
        } catch (const core::RuntimeError& e) {
            program().addLog("error", e.message());
            program().reportAndContinue(
                "Open Items of Customer " + std::to_string(n) + " Not Purged (" + e.message() + ")", "Purge Query");
        }
        // Set after the try block, so the box moves on for a customer whose purge failed as well
        // as for one that went through.
        shown.text = std::to_string(n);
    });
}

} // namespace receivables
