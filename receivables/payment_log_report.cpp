#include "receivables/payment_log_report.h"

#include "core/files.h"
#include "core/numbers.h"
#include "core/open_items.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace receivables {

namespace {

constexpr const char* kInvoiceMask = "00000";
constexpr const char* kPrintedAmountMask = "00000.00";
constexpr const char* kListedAmountMask = "000000.00";
// A row's width, and room for the formatting of its last amount: each row
// is made once, at its size.
constexpr std::size_t kListRowRoom = 25 + 6 + 5 + 7 + 10 + 6 + 9 + 5 + 9 + 16;
// The fewest bytes an entry takes: the name's 25 characters, one a value
// for the others, each line with its CR LF.
constexpr std::uintmax_t kShortestEntry = 25 + 4 + 5 * 2;

void blankLine(plat::Printer& pr) { plat::printReportLine(pr, {{1, " "}}); }

} // namespace

PaymentLogListing paymentLogListing(const core::Session& s) {
    PaymentLogListing out;
    out.rows.reserve(static_cast<std::size_t>(core::fileLength(core::paymentLogPath(s)) / kShortestEntry));
    core::forEachLoggedPayment(
        s,
        [&out](const core::LoggedPayment& e) {
            // Built in place: a log holds tens of thousands of entries.
            std::string& row = out.rows.emplace_back();
            row.reserve(kListRowRoom);
            row += e.CustomerName;
            row.append(6, ' ');
            core::appendText(row, e.InvoiceNumber, kInvoiceMask);
            row.append(7, ' ');
            row += e.PaymentDate;
            row.append(6, ' ');
            core::appendNumber(row, e.DiscountAmount, kListedAmountMask);
            row.append(5, ' ');
            core::appendNumber(row, e.PaymentAmount, kListedAmountMask);
            out.payments += e.PaymentAmount;
            out.discounts += e.DiscountAmount;
        },
        &out.damage);
    return out;
}

void printPaymentLog(const core::Session& s, plat::Printer& pr) {
    // The log is read whole before the job starts.
    const std::vector<core::LoggedPayment> entries = core::readPaymentLog(s);
    pr.text(" ").endLine();
    pr.fontName = "courier new";
    pr.text(" ").endLine();
    pr.fontSize = 10;
    plat::printReportLine(pr, {{30, " A/R Payment Data as of " + s.todayShort()}});
    blankLine(pr);
    plat::printReportLine(pr, {{1, "Customer Name"},
                               {26, " Inv. #"},
                               {40, " Payment Date"},
                               {60, " Discount Amt."},
                               {82, " Payment Amt."}});
    blankLine(pr);
    double payments = 0, discounts = 0;
    for (const core::LoggedPayment& e : entries) {
        plat::printReportLine(pr, {{1, e.CustomerName.substr(0, 23)},
                                   {27, core::formatText(e.InvoiceNumber, kInvoiceMask)},
                                   {42, e.PaymentDate},
                                   {62, core::formatNumber(e.DiscountAmount, kPrintedAmountMask)},
                                   {84, core::formatNumber(e.PaymentAmount, kPrintedAmountMask)}});
        payments += e.PaymentAmount;
        discounts += e.DiscountAmount;
    }
    blankLine(pr);
    plat::printReportLine(pr, {{49, " Tot. Disc.="},
                               {62, core::formatNumber(discounts, kPrintedAmountMask)},
                               {72, " Tot. Pay.="},
                               {84, core::formatNumber(payments, kPrintedAmountMask)}});
    pr.endDoc();
}

void purgePaymentLog(const core::Session& s) {
    core::WriteStep step(s.root(), "Payment log purge");
    core::emptyPaymentLog(step, s);
    step.commit();
}

} // namespace receivables
