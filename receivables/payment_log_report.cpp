#include "receivables/payment_log_report.h"

#include "core/numbers.h"
#include "core/open_items.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace receivables {

namespace {

constexpr const char* kInvoiceMask = "00000";
constexpr const char* kPrintedAmountMask = "00000.00";

void blankLine(plat::Printer& pr) { plat::printReportLine(pr, {{1, " "}}); }

} // namespace

PaymentLogListing paymentLogListing(const core::Session& s) {
    PaymentLogListing out;
    const std::vector<core::LoggedPayment> entries = core::readPaymentLog(s, &out.damage);
    out.rows.reserve(entries.size());
    for (const core::LoggedPayment& e : entries) {
        // Built in place: a log holds tens of thousands of entries.
        std::string& row = out.rows.emplace_back();
        row.reserve(e.CustomerName.size() + e.PaymentDate.size() + 50);
        row += e.CustomerName;
        row.append(6, ' ');
        core::appendText(row, e.InvoiceNumber, kInvoiceMask);
        row.append(7, ' ');
        row += e.PaymentDate;
        row.append(6, ' ');
        core::appendNumber(row, e.DiscountAmount, "000000.00");
        row.append(5, ' ');
        core::appendNumber(row, e.PaymentAmount, "000000.00");
        out.payments += e.PaymentAmount;
        out.discounts += e.DiscountAmount;
    }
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
