#include "invoicing/invoice_list.h"

#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_transactions.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace invoicing {

namespace {

constexpr std::size_t kRowWidth = 160;
constexpr const char* kNumberMask = "00000";
constexpr const char* kScreenAmount = "000000.00";
constexpr const char* kPrintedAmount = "######.00";
constexpr int kWhite = 0xFFFFFF, kGreen = 0x008000;

} // namespace

std::vector<InvoiceListEntry> invoiceTransactionList(const core::Session& s) {
    std::vector<InvoiceListEntry> out;
    for (InvoiceTransaction& t : readInvoiceTransactions(s))
        out.push_back({std::move(t.InvoiceNumber), std::move(t.InvoiceDate), std::move(t.CustomerName), t.BalanceDue});
    return out;
}

std::vector<InvoiceListEntry> savedInvoiceList(const core::Session& s) {
    const core::fs::path p = pendingInvoicesPath(s);
    if (!core::fileExists(p)) return {};
    core::SeqReader r{core::readFile(p), p.filename().string()};
    r.setMissingValuesEmpty();
    std::vector<InvoiceListEntry> out;
    while (!r.atEnd()) {
        InvoiceListEntry e;
        e.InvoiceNumber = r.readText();
        e.InvoiceDate = core::padCut(r.readText(), 10);
        e.CustomerName = core::padCut(r.readText(), 25);
        r.readText();  // the amount tendered
        e.BalanceDue = r.readNumber();
        out.push_back(std::move(e));
    }
    return out;
}

std::string invoiceListRow(const InvoiceListEntry& e) {
    const std::string number = core::formatText(e.InvoiceNumber, kNumberMask);
    const std::string amount = core::formatNumber(e.BalanceDue, kScreenAmount);
    return plat::screenRow({number, plat::blanks(6), core::padCut(e.InvoiceDate, 10), plat::blanks(11),
                            core::padCut(e.CustomerName, 25), plat::blanks(10), amount},
                           kRowWidth);
}

double invoiceListTotal(const std::vector<InvoiceListEntry>& entries) {
    double total = 0;
    for (const InvoiceListEntry& e : entries) total += e.BalanceDue;
    return total;
}

std::string invoiceListTotalText(double total) { return core::formatNumber(total, kScreenAmount); }

InvoiceListScreen invoiceListScreen(const std::vector<InvoiceListEntry>& entries) {
    InvoiceListScreen out;
    for (const InvoiceListEntry& e : entries) out.rows.push_back(invoiceListRow(e));
    out.total = invoiceListTotalText(invoiceListTotal(entries));
    return out;
}

void addInvoiceListControls(plat::Form& f, int captionTop, int listHeight) {
    struct Caption {
        const char *name, *caption;
        int left;
    };
    for (const Caption& c : {Caption{"Label3", "   INV #", 600}, Caption{"Label2", "   DATE", 1920},
                             Caption{"Label1", " NAME", 4440}, Caption{"Label4", "   TOTAL", 7680}}) {
        plat::Control& l = f.label(c.name, c.caption, {c.left, captionTop, 1215, 255});
        l.fontBold = true;
        l.foreColour = kWhite;
    }
    plat::Control& list = f.listBox("List1", {600, captionTop + 240, 8415, listHeight});
    list.fontName = "Courier New";
    list.fontSize = 8.25;

    plat::Control& totalCaption = f.label("Label7", " Total =", {7200, 6720, 855, 255});
    totalCaption.fontBold = true;
    totalCaption.fontSize = 9.75;
    totalCaption.foreColour = kWhite;
    plat::Control& total = f.textBox("Text1", {8040, 6720, 975, 285});
    total.foreColour = kGreen;
    total.backColour = kWhite;
}

void showInvoiceList(plat::Form& f, const std::vector<InvoiceListEntry>& entries) {
    const InvoiceListScreen shown = invoiceListScreen(entries);
    plat::Control& list = f.get("List1");
    for (const std::string& row : shown.rows) list.AddItem(row);
    f.get("Text1").text = shown.total;
}

void printInvoiceList(plat::Printer& pr, const std::string& title, const std::string& date,
                      const std::vector<InvoiceListEntry>& entries) {
    plat::ReportHeading h;
    h.blankLinesBeforeFont = 1;
    h.fontName = "courier new";
    h.fontSize = 10;
    h.titleColumn = 25;
    h.title = title + date;
    h.headings = {{2, "Invoice"}, {12, " Date "}, {34, " Name "}, {71, " Total "}};
    h.ruleLength = 0;
    h.blankLinesAfterHeadings = 1;
    plat::printReportHeading(pr, h);
    for (const InvoiceListEntry& e : entries)
        plat::printReportLine(pr, {{2, e.InvoiceNumber},
                                   {12, core::padCut(e.InvoiceDate, 10)},
                                   {34, core::padCut(e.CustomerName, 25)},
                                   {71, core::formatNumber(e.BalanceDue, kPrintedAmount)}});
    plat::printReportLine(pr, {{1, " "}});
    plat::printReportLine(pr, {{60, "TOTAL"}, {68, "="}, {71, core::formatNumber(invoiceListTotal(entries), kPrintedAmount)}});
    pr.endDoc();
}

} // namespace invoicing
