/*
 * Builds the payment log screen once and refills it at each click of cmdScreen. listLog takes a
 * complete listing into a local, then hands its rows, its two totals and any damage text to the
 * controls. The form keeps no data of its own between listings, and controls are reached by name,
 * so the names used in build and listLog must agree.
 */
#include "receivables/form18_payment_data.h"

#include "core/numbers.h"
#include "ledger/report_screen.h"
#include "platform/program.h"
#include "receivables/payment_log_report.h"

namespace receivables {

namespace {
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00C000;
constexpr const char* kTotalMask = "00000.00";
constexpr int kListWidth = 9000, kListHeight = 4200, kTotalsTop = 1560 + kListHeight + 180;
} // namespace

void Form18PaymentData::build() {
    caption = "A/R Payment Data";
    width = 9960;
    height = 7320;

    // This call comes first because cmdScreen and List1, fetched by name later, are made by it.
    // Its last callback yields no rows; the Click set below does the listing.
    ledger::buildReportScreen(*this, {7560, kListWidth, kListHeight},
                              [this] { printPaymentLog(session(), program().printer()); }, [] {
                                  return std::vector<std::string>{};
                              });
    // Each listing replaces the one before.
    get("cmdScreen").Click = [this] { listLog(); };

    ledger::addColumnHeads(*this, {
                                      {"Label1", " Customer", 0, kBlue},
                                      {"Label2", "Invoice #", 30, kBlue},
                                      {"Label3", "Payment Date", 42, kBlue},
                                      {"Label4", "Discount Amt.", 58, kBlue},
                                      {"Label5", "Payment Amt.", 72, kBlue},
                                  });

    struct Total {
        const char* label;
        const char* box;
        int column;
        int colour;
    };
    // Text2 holds the discounts and Text1 the payments. Columns 58 and 72 repeat those of the
    // heads above, so move both together; column 58 gives left 360 + 58 * 105 = 6450.
    for (const Total& t : {Total{"Label6", "Text2", 58, kRed}, Total{"Label7", "Text1", 72, kGreen}}) {
        const int left = 360 + t.column * 105;
        plat::Control& l = label(t.label, "Total=", {left, kTotalsTop, 1000, 255});
        l.fontBold = true;
        plat::Control& box = textBox(t.box, {left, kTotalsTop + 270, 1200, 315});
        box.foreColour = t.colour;
        box.locked = true;
        box.tabStop = false;
    }

    addMenu("help", "&Help").Click = [this] { openHelpPage("arpaymentdata-1013.htm"); };
}

void Form18PaymentData::listLog() {
    PaymentLogListing listing = paymentLogListing(session());
    plat::Control& list = get("List1");
    list.Clear();
    list.rows = std::move(listing.rows);  // as AddItem would add them, each row moved in
    get("Text1").text = core::formatNumber(listing.payments, kTotalMask);
    get("Text2").text = core::formatNumber(listing.discounts, kTotalMask);
    // Reported last, so the rows and totals are already in place when the message comes.
    if (!listing.damage.empty()) refuse(listing.damage, "File Status Query");
}

} // namespace receivables
