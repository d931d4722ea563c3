#pragma once
// Invoice item page 1 "Enter Items Page 1": lines 1 to 12 of the invoice
// in progress, opened by order entry's Enter Items (a new invoice) and
// Review Items (an invoice in progress). More takes the rows into the lines
// and opens page 2; Done takes both pages into the lines, writes them with
// the page totals to "importit.dat" and opens order entry again, which
// reads them back and shows the subtotal. The page stays loaded until order
// entry unloads it: showing it again changes none of its boxes.
#include "invoicing/item_page_grid.h"

namespace invoicing {

class Form22ItemPage1 : public ItemPageGrid {
public:
    explicit Form22ItemPage1(plat::Program& p) : ItemPageGrid(p, "Form22", 1) {}
    // The page of an edition whose lines carry their own tax: its load looks
    // the customer up for the price level, row 12's Enter does not show
    // page 2, More sums the lines' net amounts and Done hands order entry
    // the net subtotals and the line taxes.
    Form22ItemPage1(plat::Program& p, std::unique_ptr<LineTaxSteps> taxes)
        : ItemPageGrid(p, "Form22", 1, std::move(taxes)) {}
    void build() override;
    void Load() override;

private:
    void more();
    void done();
    // Row 12 entered: the invoice has lines, page 1 is totalled and page 2
    // shown (with line taxes it is not).
    void lastRowEntered() override;
};

} // namespace invoicing
