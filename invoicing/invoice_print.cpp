/*
 * Prints an invoice page as one print job, one printed page a copy. Each copy runs through header,
 * column headings, item lines, blank filler rows and footer in that order, reading the page
 * without changing it. These steps share the printer's font state: each leaves it plain at 10
 * points for the next, so a setting left behind would alter the rows that follow. SkuCustomer
 * chooses between two column layouts.
 */
#include "invoicing/invoice_print.h"

#include "core/numbers.h"
#include "platform/printer.h"
#include "platform/report_layout.h"

namespace invoicing {

namespace {

constexpr const char* kAmount = "#####.00";
constexpr int kRuleLength = 149;
// Item lines and filler add up to 28 rows, so the footer follows the same number of rows on each
// copy: 5 lines get 23 blank rows, and 24 lines get 4.
constexpr int kBodyRows = 31 - 3;  // item lines and blank rows together

using plat::ReportItem;
using Items = std::vector<ReportItem>;

// The single blank is placed at a column, so after a rule this row first leaves the rule's line
// and then stands as a row of its own.
void blankRow(plat::Printer& pr, int column = 1) { plat::printReportLine(pr, {{column, " "}}); }
// A rule that leaves the print position on its line.
void rule(plat::Printer& pr) { pr.text(std::string(kRuleLength, '=')); }

void printHeader(plat::Printer& pr, const InvoicePage& p) {
    blankRow(pr);
    blankRow(pr);
    pr.fontSize = 14;
    pr.fontBold = true;
    plat::printReportLine(pr, {{20, kInvoiceTitle}});
    pr.fontBold = false;
    pr.fontSize = 8;
    pr.fontItalic = true;
    plat::printReportLine(pr, {{42, "Powered by Corvex8 Accounting Software"}});
    plat::printReportLine(pr, {{49, p.SupportLine}});
    pr.fontItalic = false;
    pr.fontSize = 10;
    blankRow(pr);
    blankRow(pr);
    pr.fontBold = true;
    // An item at column 0 follows straight on from the item before it.
    plat::printReportLine(pr, {{1, p.HeadingName}, {70, "DATE: "}, {0, p.InvoiceDate}});
    pr.fontBold = false;
    // The address goes out by itself and leaves its line open, because the invoice number on the
    // same row is bold and the address is not.
    pr.tab(1).text(p.HeadingAddress);
    pr.fontBold = true;
    plat::printReportLine(pr, {{64, "INVOICE # : "}, {0, p.InvoiceNumber}});
    pr.fontBold = false;
    plat::printReportLine(pr, {{1, p.HeadingCityStateZip}});
    plat::printReportLine(pr, {{1, p.HeadingPhone}, {66, " P.O. # : "}, {0, p.PoNumber}});
    rule(pr);

    const CustomerBlock& c = p.Customer;
    plat::printReportLine(pr, {{1, "CUSTOMER:"}, {35, "SHIP TO:"}, {65, "DELIVERY: "}, {0, p.DeliveryMethod}});
    plat::printReportLine(pr, {{1, p.CustomerName}, {35, c.ShipName}, {65, "SALESMAN: "}, {0, p.Salesperson}});
    plat::printReportLine(pr, {{1, p.Address1}, {35, c.ShipTo[0]}});
    // ShipTo[0] already stands beside the first address, so bill-to rows 0 to 3 pair with ship-to
    // rows 1 to 4.
    for (std::size_t row = 0; row < c.BillTo.size(); ++row)
        plat::printReportLine(pr, {{1, c.BillTo[row]}, {35, c.ShipTo[row + 1]}});
    rule(pr);
    plat::printReportLine(pr, {{1, "TERMS: "}, {0, c.Terms}});
    rule(pr);
    blankRow(pr);
}

std::string dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

// The columns here have to agree with those in printLine, for both layouts.
void printColumnHeadings(plat::Printer& pr, bool sku) {
    if (sku) {
        pr.fontSize = 9;
        plat::printReportLine(pr, {{1, "QUANT:"}, {10, "DESCRIPTION:"}, {40, "PRODUCT:"}, {58, "SKU"}, {75, "SSP:"},
                                   {85, "COST:"}, {95, "EXTENSION:"}});
        plat::printReportLine(pr, {{1, dashes(6)}, {10, dashes(25)}, {40, dashes(15)}, {58, dashes(15)},
                                   {75, dashes(8)}, {85, dashes(8)}, {95, dashes(10)}});
    } else {
        plat::printReportLine(pr, {{1, "QUANT:"}, {10, "DESCRIPTION:"}, {40, "PRODUCT:"}, {63, "SKU"}, {75, "COST:"},
                                   {86, "EXTENSION:"}});
        plat::printReportLine(pr, {{1, dashes(6)}, {10, dashes(25)}, {40, dashes(15)}, {58, dashes(15)},
                                   {75, dashes(6)}, {86, dashes(10)}});
    }
    pr.fontSize = 10;
}

void printLine(plat::Printer& pr, const InvoicePageLine& l, bool sku) {
    Items items{{1, l.Quantity}, {10, l.Description}, {40, l.Product}, {58, l.Sku}};
    if (sku) {
        pr.fontSize = 9;
        // This shows the settled SSP, formatted to two decimals; the retail total multiplies the
        // already rounded Ssp instead.
        items.push_back({75, core::formatNumber(l.SspValue, "###.00")});
        items.push_back({85, core::formatText(l.Price, kAmount)});
        items.push_back({95, core::formatText(l.Extension, kAmount)});
    } else {
        items.push_back({75, core::formatText(l.Price, kAmount)});
        items.push_back({86, core::formatText(l.Extension, kAmount)});
    }
    plat::printReportLine(pr, items);
    pr.fontSize = 10;
}

void printFooter(plat::Printer& pr, const InvoicePage& p) {
    pr.fontBold = true;
    plat::printReportLine(pr, {{22, p.InvoiceNotes}});
    for (int i = 0; i < 3; ++i) blankRow(pr, 22);
    pr.fontBold = false;
    rule(pr);
    plat::printReportLine(pr, {{1, "PRODUCT WEIGHT= "}, {0, core::formatNumber(p.Weight, "####.###")}, {24, "POUNDS "}});
    rule(pr);
    const float retail = p.retailTotal();
    if (p.SkuCustomer && retail > 0)
        plat::printReportLine(pr, {{61, "RETAIL= "}, {0, core::formatNumber(retail, "####.00")}});
    blankRow(pr);
    std::vector<TotalRow> rows = totalRows(p);
    for (const TotalRow& r : rows) plat::printReportLine(pr, {{67, r.label}, {82, r.amount}});
    if (!rows.empty()) plat::printReportLine(pr, {{82, "========="}});
    // The text is 27 + 28 + 1 = 56 characters long, so the label at column 67 still fits on the
    // same line. Only that label and the balance are bold, hence the two calls.
    pr.tab(1).text("RECEIVED IN GOOD ORDER BY: " + dashes(28) + "X");
    pr.fontBold = true;
    plat::printReportLine(pr, {{67, "TOTAL NET DUE:"}, {82, core::formatNumber(p.Totals.balance, "######.00")}});
    pr.fontBold = false;
}

void printCopy(plat::Printer& pr, const InvoicePage& p) {
    printHeader(pr, p);
    printColumnHeadings(pr, p.SkuCustomer);
    for (const InvoicePageLine& l : p.Lines) printLine(pr, l, p.SkuCustomer);
    for (int i = static_cast<int>(p.Lines.size()); i < kBodyRows; ++i) blankRow(pr);
    printFooter(pr, p);
    pr.fontBold = false;
    pr.fontItalic = false;
    pr.fontSize = 10;
}

} // namespace

CustomerBlock::CustomerBlock(const core::CustomerRecord& c)
    : ShipName(c.ShipName.str()),
      BillTo{c.Address2.str(), c.City.str(), c.State.str(), c.Zip.str()},
      ShipTo{c.ShipAddress1.str(), c.ShipAddress2.str(), c.ShipCity.str(), c.ShipState.str(), c.ShipZip.str()},
      Terms(c.Terms.str()) {}

// Fills the same rows as the USA constructor, so printHeader needs no test for the edition.
CustomerBlock::CustomerBlock(const core::WorldCustomerRecord& c)
    : ShipName(c.ShipName.str()),
      BillTo{c.Address2.str(), c.Address3.str(), c.Address4.str(), c.Address5.str()},
      ShipTo{c.ShipAddress1.str(), c.ShipAddress2.str(), c.ShipAddress3.str(), c.ShipAddress4.str(),
             c.ShipAddress5.str()},
      Terms(c.Terms.str()) {}

// Uses the rounded Ssp, so the result agrees with cents: an SSP of 3.333 kept as 3.33 with
// quantity "3" gives 9.99, where the unrounded value would print as 10.00. The sum is cut back to
// single precision after each line, so line order and the place of that step can affect the last
// digits.
float InvoicePage::retailTotal() const {
    if (!SkuCustomer) return 0;
    float total = 0;
    for (const InvoicePageLine& l : Lines)
        total = core::toSingle(static_cast<double>(total) + static_cast<double>(l.Ssp) * core::val(l.Quantity));
    return total;
}

// The first test decides whether there are any rows at all, then each amount decides its own. A
// tax-exempt amount of 40 alone gives none; with shipping of 5 added, the rows are SUBTOTAL, TAX
// EXEMPT and SHIPPING. A negative discount gets a row, a negative shipping amount does not.
std::vector<TotalRow> totalRows(const InvoicePage& p) {
    const InvoiceTotals& t = p.Totals;
    if (!(t.shipping > 0 || t.discount != 0 || t.salesTax > 0 || t.tendered != 0)) return {};
    std::vector<TotalRow> rows{{"SUBTOTAL:", core::formatNumber(t.subtotal, kAmount)}};
    if (t.salesTax > 0) rows.push_back({"SALES TAX:", core::formatNumber(t.salesTax, kAmount)});
    if (t.taxExempt > 0) rows.push_back({"TAX EXEMPT:", core::formatNumber(t.taxExempt, kAmount)});
    if (t.shipping > 0) rows.push_back({"SHIPPING:", core::formatNumber(t.shipping, kAmount)});
    if (t.discount != 0) rows.push_back({"DISCOUNT:", core::formatNumber(t.discount, kAmount)});
    if (t.tendered != 0) rows.push_back({"AMT. TEND:", core::formatNumber(t.tendered, kAmount)});
    return rows;
}

// Three copies make two page breaks, so no empty page follows the last one. With copies at 0 or
// below nothing is printed, but the job is still ended.
void printInvoiceCopies(plat::Printer& pr, const InvoicePage& page, int copies) {
    pr.fontName = "courier new";
    for (int copy = 1; copy <= copies; ++copy) {
        printCopy(pr, page);
        if (copy < copies) pr.newPage();
    }
    pr.endDoc();
}

} // namespace invoicing
