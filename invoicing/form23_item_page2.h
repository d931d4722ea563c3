#pragma once
// Invoice item page 2 "Enter Items Page 2": lines 13 to 24 of the invoice
// in progress, opened by page 1's More and by the Enter of its row 12. Its
// first load after a More (or after order entry loaded a stored invoice
// with lines here) takes lines 13 to 24 from "importit.dat"; otherwise it
// starts empty. Back takes the rows into the lines, totals the page and
// brings page 1 to the front.
#include "invoicing/item_page_grid.h"

namespace invoicing {

class Form23ItemPage2 : public ItemPageGrid {
public:
    explicit Form23ItemPage2(plat::Program& p) : ItemPageGrid(p, "Form23", 13) {}
    // The page of an edition whose lines carry their own tax: Back works out
    // the lines' net amounts and taxes, the net subtotal and PageTaxTotal.
    Form23ItemPage2(plat::Program& p, std::unique_ptr<LineTaxSteps> taxes)
        : ItemPageGrid(p, "Form23", 13, std::move(taxes)) {}
    void build() override;
    void Load() override;

    // The page taken into the invoice: its rows extended again where they
    // need it (extendRowsAgain; false, taking nothing, when a row is
    // refused), Page2Subtotal and Page2Sum from the boxes (with line taxes
    // the subtotal of the net amounts, and the lines' taxes), then rows 1 to
    // 12 into lines 13 to 24, stock boxes included.
    bool takePage();

private:
    void back();
    // Row 12 entered: the focus stays in its quantity box.
    void lastRowEntered() override {}
};

} // namespace invoicing
