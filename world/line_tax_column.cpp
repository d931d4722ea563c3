/*
 * Connects the item pages' boxes and rate lists to the tax arithmetic and keeps the results in the
 * session's line arrays. Entering a quantity fills the row's list, choosing a rate sets the line's
 * net, tax and extension, and the page buttons then work the figures out again from the boxes.
 * Rows count from 1 on each page, and a row's line in the arrays is the page's first line + row -
 * 1. The invoice total relies on the pages having been taken first.
 */
#include "world/line_tax_column.h"

#include "core/numbers.h"
#include "core/session.h"
#include "core/settings.h"
#include "invoicing/item_page_grid.h"
#include "masters/customer_files.h"
#include "world/line_taxes.h"

namespace world {

namespace {

constexpr int kRows = 12;
constexpr int kListWidth = 735, kListHeight = 450;
constexpr int kUnitWeightOfCartons = 25;

// The row table starts at 0 and rows at 1, so `row` must be 1 to 12.
const invoicing::ItemRowBoxes& boxes(int row) { return invoicing::kItemRows[row - 1]; }

std::string boxText(const invoicing::ItemPageGrid& page, int row, const char* invoicing::ItemRowBoxes::*box) {
    return page.get(boxes(row).*box).text;
}

} // namespace

std::string rateListName(int row) { return "List" + std::to_string(row); }

// --- The item pages -------------------------------------------------------------

int WorldLineTaxes::columnWidth() const { return kListWidth; }

// The column borrows its heights from boxes already on the page: the heading from Label5, each
// list from its row's quantity box, so those must be built first. The click handlers keep `this`
// and a reference to the page, and both must outlive the lists.
void WorldLineTaxes::buildColumn(invoicing::ItemPageGrid& page, int left) {
    const plat::Rect heading = page.get("Label5").rect;
    page.label("Label10", "Tax%", {left, heading.top, kListWidth, heading.height});
    for (int row = 1; row <= kRows; ++row) {
        const int top = page.get(boxes(row).quantity).rect.top;
        plat::Control& list = page.listBox(rateListName(row), {left, top, kListWidth, kListHeight});
        list.monospace = false;
        list.Click = [this, &page, row] { rateChosen(page, row); };
    }
}

// An unknown customer leaves the session's World record and price level as they were.
void WorldLineTaxes::pageOneLoading(invoicing::ItemPageGrid& page) {
    core::Session& s = page.session();
    const int n = masters::findCustomerByName<core::WorldCustomerRecord>(s, s.CustomerKey.str());
    if (n == 0) {
        page.refuse("Customer not found", "Customer Query");
        return;
    }
    s.WorldCustRec = masters::readCustomer<core::WorldCustomerRecord>(s, n);
    s.WorldCurrentCustomer.PriceLevel = s.WorldCustRec.PriceLevel;
}

void WorldLineTaxes::quantityEntered(invoicing::ItemPageGrid& page, int row) {
    core::Session& s = page.session();
    const int L = page.firstLine() + row - 1;
    // Cartons: a unit weight of 25 counts the quantity in, any other makes
    // cartons of fifteen.
    const double q = core::val(boxText(page, row, &invoicing::ItemRowBoxes::quantity));
    // The first branch adds to the line's cartons, the second replaces them: a quantity of 30
    // gives 2.
    if (core::val(s.ScanOnHand.str()) == kUnitWeightOfCartons)
        s.LineCartons[L] = core::toSingle(s.LineCartons[L] + q);
    else
        s.LineCartons[L] = core::toSingle(q / 15);
    // Cleared after the test above, which still needs the weight.
    s.ScanOnHand = "";

    plat::Control& list = page.get(rateListName(row));
    // Emptied before the file is read, so that a failed read, which throws out of this method,
    // cannot leave the earlier rates on offer.
    list.Clear();
    // The focus stays in the quantity box should the rate file fail.
    page.get(boxes(row).quantity).SetFocus();
    const core::ItemTaxRates rates = readRates(s);
    for (std::string& entry : rateEntries(rates)) list.AddItem(std::move(entry));
    list.SetFocus();
}

void WorldLineTaxes::rowDeleted(invoicing::ItemPageGrid& page, int row) { page.get(rateListName(row)).Clear(); }

// Keeps a line's rate when its row changes. With no entry chosen, the rate is worked back from the
// extension box over the session's quantity and price, then applied to the boxes: a held 2 x 50
// with 107.50 showing gives 7.5 %, and a quantity box of 3 then yields net 150, tax 11.25 and
// "161.25". The caller gets the text; the box is not set here.
std::string WorldLineTaxes::rowChanged(invoicing::ItemPageGrid& page, int row) {
    core::Session& s = page.session();
    const int L = page.firstLine() + row - 1;
    const plat::Control& list = page.get(rateListName(row));
    double rate = 0;
    if (list.listIndex >= 0) {
        rate = entryRate(list.listText());
    } else {
        const double net = lineNet(s.LineQuantity[L], s.LinePrice[L]);
        const std::string extension = boxText(page, row, &invoicing::ItemRowBoxes::extension);
        // A net of 0 keeps the rate at 0 and avoids dividing by it.
        if (net != 0) rate = lineTax(extension, net) / net * 100;
    }
    const RateChoice c = chooseRate(rate, boxText(page, row, &invoicing::ItemRowBoxes::quantity),
                                    boxText(page, row, &invoicing::ItemRowBoxes::price));
    s.LineNetAmount[L] = c.net;
    // Rate 0 clears the tax here, whereas a rate chosen in the list leaves the earlier tax
    // standing.
    s.LineTax[L] = c.tax.value_or(0);
    return c.extension;
}

void WorldLineTaxes::rateChosen(invoicing::ItemPageGrid& page, int row) {
    plat::Control& list = page.get(rateListName(row));
    if (list.listIndex < 0) return;
    core::Session& s = page.session();
    const int L = page.firstLine() + row - 1;
    const RateChoice c = chooseRate(entryRate(list.listText()), boxText(page, row, &invoicing::ItemRowBoxes::quantity),
                                    boxText(page, row, &invoicing::ItemRowBoxes::price));
    s.LineNetAmount[L] = c.net;
    if (c.tax) s.LineTax[L] = *c.tax;
    plat::Control& extension = page.get(boxes(row).extension);
    extension.text = c.extension;
    s.LineExtension[L] = extension.text;
    // The last row has no next item box, so the focus is left alone.
    if (row < kRows) page.get(boxes(row + 1).item).SetFocus();
}

// --- The page buttons ---------------------------------------------------------------

double WorldLineTaxes::heldSubtotal(const core::SharedVariables& v) const { return heldNets(v, 1); }

double WorldLineTaxes::takePage(const invoicing::ItemPageGrid& page, core::SharedVariables& v) const {
    PageRows rows;
    for (int row = 1; row <= kRows; ++row) {
        rows.quantities.push_back(boxText(page, row, &invoicing::ItemRowBoxes::quantity));
        rows.prices.push_back(boxText(page, row, &invoicing::ItemRowBoxes::price));
        rows.extensions.push_back(boxText(page, row, &invoicing::ItemRowBoxes::extension));
    }
    const PageTaxes t = takeLineTaxes(v, page.firstLine(), rows);
    if (page.firstLine() > kRows) v.PageTaxTotal = t.tax;
    return t.net;
}

double WorldLineTaxes::takePageTwoLines(core::SharedVariables& v) const {
    const PageTaxes t = takeLineTaxes(v, kRows + 1, pageTwoLines(v));
    v.PageTaxTotal = t.tax;
    return t.net;
}

void WorldLineTaxes::pagesDone(core::SharedVariables& v) const { v.InvoiceLineTaxTotal = invoiceLineTax(v); }

// --- Order entry ------------------------------------------------------------------------

void WorldLineTaxes::clearInvoice(core::SharedVariables& v) const {
    v.clearWorldTaxState();
    // Lines are numbered from 1 to 24 over both pages; element 0 is not touched.
    for (int L = 1; L <= 2 * kRows; ++L) {
        v.SavedLineProduct[L] = "";
        v.SavedLineQuantity[L] = "";
        v.SavedLinePrice[L] = "";
        v.SavedLineExtension[L] = "";
        v.LineSsp[L] = 0;
        v.LineCartons[L] = 0;
    }
}

} // namespace world
