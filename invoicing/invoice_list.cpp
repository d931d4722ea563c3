/*
 * Lists invoices with the total of their balances due, as fixed-width screen rows and as a
 * printout. Two readers each walk one file and hand its entries to a visitor; a function pointer
 * to either reader, the source, lets the same code serve both files. The screen path formats and
 * sums in one pass and can stop at a damaged entry with the rows so far, while the printout takes
 * entries already gathered. The form's controls must exist before a fill, since showInvoiceList
 * looks up List1 and Text1 by name.
 */
#include "invoicing/invoice_list.h"

#include "core/errors.h"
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

// One entry object is refilled for each transaction, so what f receives changes with the next one;
// a visitor that keeps entries has to copy them, as invoiceListEntries does.
void forEachInvoiceTransactionEntry(const core::Session& s, const InvoiceListVisitor& f, std::string* damage) {
    InvoiceListEntry e;
    forEachInvoiceTransaction(
        s,
        [&](InvoiceTransaction& t) {
            // Copied, not moved: both entries keep their storage from entry to entry.
            e.InvoiceNumber = t.InvoiceNumber;
            e.InvoiceDate = t.InvoiceDate;
            e.CustomerName = t.CustomerName;
            e.BalanceDue = t.BalanceDue;
            f(e);
        },
        damage);
}

void forEachSavedInvoiceEntry(const core::Session& s, const InvoiceListVisitor& f, std::string* damage) {
    const core::fs::path p = pendingInvoicesPath(s);
    if (!core::fileExists(p)) return;
    core::SeqReader r{core::readFile(p), core::messageName(p)};
    InvoiceListEntry e;
    try {
        while (!r.atEnd()) {
            r.beginEntry(kPendingInvoiceValues);
            e.InvoiceNumber = r.readTextView();
            core::assignPadCut(e.InvoiceDate, r.readTextView(), 10);
            core::assignPadCut(e.CustomerName, r.readTextView(), 25);
            // The values are read strictly in file order, so this call is needed although its
            // result is dropped; without it the amount tendered would be taken as the balance.
            r.readTextView();  // the amount tendered
            e.BalanceDue = r.readNumber();
            f(e);
        }
    } catch (const core::RuntimeError& err) {
        // Only a bad record, and only when the caller gave a place for its message, ends the walk
        // without throwing. The try block spans the visitor too, so a bad record error thrown by f
        // is treated the same way.
        if (!damage || err.kind() != core::ErrorKind::BadRecord) throw;
        *damage = err.message();
    }
}

std::vector<InvoiceListEntry> invoiceListEntries(const core::Session& s, InvoiceListSource source) {
    std::vector<InvoiceListEntry> out;
    source(s, [&out](const InvoiceListEntry& e) { out.push_back(e); }, nullptr);
    return out;
}

// The columns take 5 + 6 + 10 + 11 + 25 + 10 + 9 = 76 characters, and blanks fill the other 84.
// Invoice 123 with 45.5 due starts with "00123" and shows "000045.50" from position 68. A
// six-digit number pushes everything after it one place to the right.
std::string invoiceListRow(const InvoiceListEntry& e) {
    // Built in place: a list holds tens of thousands of these.
    std::string row;
    row.reserve(kRowWidth);
    auto padded = [&row](std::string_view text, std::size_t width) {
        // Cutting first keeps width - text.size() from going below zero, which in an unsigned type
        // would wrap to a huge fill.
        text = text.substr(0, width);
        row += text;
        row.append(width - text.size(), ' ');
    };
    core::appendText(row, e.InvoiceNumber, kNumberMask);
    row.append(6, ' ');
    padded(e.InvoiceDate, 10);
    row.append(11, ' ');
    padded(e.CustomerName, 25);
    row.append(10, ' ');
    core::appendNumber(row, e.BalanceDue, kScreenAmount);
    row.resize(kRowWidth, ' ');
    return row;
}

double invoiceListTotal(const std::vector<InvoiceListEntry>& entries) {
    double total = 0;
    for (const InvoiceListEntry& e : entries) total += e.BalanceDue;
    return total;
}

std::string invoiceListTotalText(double total) { return core::formatNumber(total, kScreenAmount); }

InvoiceListScreen invoiceListScreen(const std::vector<InvoiceListEntry>& entries) {
    InvoiceListScreen out;
    out.rows.reserve(entries.size());
    for (const InvoiceListEntry& e : entries) out.rows.push_back(invoiceListRow(e));
    out.total = invoiceListTotalText(invoiceListTotal(entries));
    return out;
}

InvoiceListScreen invoiceListScreen(const core::Session& s, InvoiceListSource source) {
    InvoiceListScreen out;
    double total = 0;
    source(
        s,
        [&](const InvoiceListEntry& e) {
            out.rows.push_back(invoiceListRow(e));
            total += e.BalanceDue;
        },
        &out.damage);
    out.total = invoiceListTotalText(total);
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
    // The total box has a fixed top of 6720, so captionTop + 240 + listHeight must not exceed
    // that: captions at 480 put the list at 720 and leave it at most 6000 high.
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

void showInvoiceList(plat::Form& f, const core::Session& s, InvoiceListSource source) {
    InvoiceListScreen shown = invoiceListScreen(s, source);
    plat::Control& list = f.get("List1");
    // The rows are moved into the list, as AddItem would add them.
    if (list.rows.empty()) {
        list.rows = std::move(shown.rows);
    } else {
        list.rows.reserve(list.rows.size() + shown.rows.size());
        for (std::string& row : shown.rows) list.AddItem(std::move(row));
    }
    // The total is replaced, not added to: it covers this fill alone, even when rows of an earlier
    // fill remain in the list.
    f.get("Text1").text = std::move(shown.total);
    if (!shown.damage.empty()) f.refuse(shown.damage, "File Status Query");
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
    // Date and name are brought to their widths again here because the caller supplies the
    // entries.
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
