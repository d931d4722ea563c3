/*
 * Works out one salesperson's commissions and shows them as screen rows, sum texts and a printout.
 * salesmanReport walks the invoice list once, looks up each matching invoice's customer percent in
 * a table built from the customer file, and gathers the invoices with both sums. The row, sum and
 * print functions only format what they are given and read no files, so the screen and the paper
 * agree when they share one SalesmanReport.
 */
#include "reports/salesman_report.h"

#include <optional>
#include <unordered_map>

#include "core/consistent_read.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "masters/customer_files.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace reports {

namespace {

constexpr std::size_t kRowWidth = 160;
constexpr const char* kAmount = "00000.00";
constexpr const char* kSum = "#####.00";
// The report is made whole before anything is shown or printed.
constexpr std::string_view kNotDone = "nothing was listed or printed";

// Every customer name with the commission percent of its first record.
using Percents = std::unordered_map<std::string, double>;

template <class R> Percents percentsIn(const core::Session& s) {
    // The two field positions are worked out once for each record type and then kept. Reading just
    // these fields spares decoding the whole customer record.
    static const core::PackedField name = core::packedField(&R::Name);
    static const core::PackedField percent = core::packedField(&R::CommissionPercent);
    Percents out;
    core::RecordStream in(masters::customerFilePath<R>(s), R::length);
    for (std::string_view b; in.next(b);)
        out.try_emplace(std::string(core::fieldOf(b, name)), core::val(core::fieldOf(b, percent)));
    return out;
}

Percents commissionPercents(const core::Session& s) {
    // The tag argument carries only the record type that fits the session; the lambda uses it to
    // pick the matching percentsIn.
    return masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) { return percentsIn<R>(s); });
}

} // namespace

// A longer entry such as "JKL" gives "JK", and an empty box gives two blanks.
std::string salesCodeKey(std::string_view typed) { return core::padCut(typed.substr(0, 2), 2); }

static SalesmanReport salesmanReportWalk(const core::Session& s, std::string_view typed);

// One walk of the files, run again when a step of another program wrote
// them meanwhile (core/consistent_read.h).
SalesmanReport salesmanReport(const core::Session& s, std::string_view typed) {
    return core::readConsistently(s.root(), [&] { return salesmanReportWalk(s, typed); });
}

static SalesmanReport salesmanReportWalk(const core::Session& s, std::string_view typed) {
    const std::string code = salesCodeKey(typed);
    SalesmanReport out;
    std::optional<Percents> percents;  // read at the first invoice of the code
    invoicing::forEachInvoiceTransaction(s, [&](invoicing::InvoiceTransaction& t) {
        if (t.Salesperson != code) return;
        // A code without invoices never causes the customer file to be read. The table lives
        // within one walk, so a repeated walk reads the percents again together with the invoices.
        if (!percents) percents = commissionPercents(s);
        const auto found = percents->find(t.CustomerName);
        const double percent = found == percents->end() ? 0.0 : found->second;
        SalesmanInvoice i;
        // The product is worked out in double and narrowed once at the end: a balance of 1250.00
        // at 5 percent gives 6250, and over 100 a commission of 62.5.
        i.commission = core::checkedSingle(t.BalanceDue * percent / 100, {"the commission of invoice", kNotDone, t.InvoiceNumber});
        out.total = core::addDouble(out.total, t.BalanceDue, {"the total of the invoices", kNotDone});
        // Adds the commission already narrowed to single precision, so the sum is that of the
        // listed amounts and not of the finer double results.
        out.commissionTotal = core::addSingle(out.commissionTotal, i.commission, {"the total of the commissions", kNotDone});
        // The move empties the transaction's texts, so it has to come after every use of them
        // above.
        i.invoice = std::move(t);
        out.invoices.push_back(std::move(i));
    });
    return out;
}

std::string salesmanRow(const SalesmanInvoice& i) {
    // With amounts below 100000 the parts take 79 characters, and the given width fills the rest
    // of the 160 with blanks.
    std::string row = plat::screenRow({core::formatText(i.invoice.InvoiceNumber, "00000"), plat::blanks(4),
                                       core::padCut(i.invoice.InvoiceDate, 10), plat::blanks(7),
                                       core::padCut(i.invoice.CustomerName, 25), plat::blanks(6),
                                       core::formatNumber(i.invoice.BalanceDue, kAmount), plat::blanks(6),
                                       core::formatNumber(i.commission, kAmount)},
                                      kRowWidth);
    return row;
}

std::string salesmanSumText(double total) { return core::formatNumber(total, kSum); }
// Without this overload a commission sum would be widened to double before the formatting call.
std::string salesmanSumText(float total) { return core::formatNumber(total, kSum); }

// The heading shows the box as typed while the lines come from the finished report, so both
// arguments have to stem from the same entry.
void printSalesmanReport(plat::Printer& pr, const core::Session& s, std::string_view typed, const SalesmanReport& r) {
    // The printer's face stays as it is.
    pr.fontSize = 10;
    pr.fontBold = false;
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{17, "LIST OF SALESMAN"},
                               {37, "("},
                               {38, std::string(typed)},
                               {41, ")"},
                               {42, " INVOICES AS OF " + s.todayShort()}});
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{2, "Invoice"}, {10, " Date "}, {27, " Name "}, {61, " Total "}, {77, " Commish "}});
    plat::printReportLine(pr, {{1, " "}});
    // The cuts keep the columns apart: a date from column 10 ends at 19, and a name from 27 ends
    // at 51, short of the total at 61.
    for (const SalesmanInvoice& i : r.invoices)
        plat::printReportLine(pr, {{2, i.invoice.InvoiceNumber},
                                   {10, core::padCut(i.invoice.InvoiceDate, 10)},
                                   {27, core::padCut(i.invoice.CustomerName, 25)},
                                   {61, core::formatNumber(i.invoice.BalanceDue, kAmount)},
                                   {79, core::formatNumber(i.commission, kAmount)}});
    plat::printReportLine(pr, {{1, " "}});
    // The printed sums use the zero-filled pattern of the lines above them, unlike the screen's
    // sum boxes.
    plat::printReportLine(pr, {{54, "TOTAL"},
                               {59, "="},
                               {61, core::formatNumber(r.total, kAmount)},
                               {72, "COMM."},
                               {77, "="},
                               {79, core::formatNumber(r.commissionTotal, kAmount)}});
    pr.endDoc();
}

} // namespace reports
