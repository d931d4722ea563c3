#pragma once
// The steps of an edition whose invoice lines each carry their own tax (the
// World program): the item pages get a rate list on every row, the quantity
// Enter fills it, a rate chosen from it puts the line's total with its tax in
// the extension box, the page buttons hand order entry the net subtotals and
// the summed line taxes, and order entry shows that tax as its sales tax.
//
// The invoice screens (the grid of the item pages, Form22, Form23, Form8)
// call these steps where the edition differs; an edition without line taxes
// gives none and the screens keep their own ways. The World program's
// implementation is world/line_tax_column.h.
#include "core/shared.h"

namespace invoicing {

class ItemPageGrid;

class LineTaxSteps {
public:
    virtual ~LineTaxSteps() = default;

    // --- The item pages -----------------------------------------------------
    // The width the rate column takes on a page (the columns right of the
    // unit price move right by it).
    virtual int columnWidth() const = 0;
    // A page being built: the rate list of each row, at `left`, and its heading.
    virtual void buildColumn(ItemPageGrid& page, int left) = 0;
    // Page 1 loads (before its rows are filled): the customer of the name box
    // is looked up for the price level the page's look-ups use.
    virtual void pageOneLoading(ItemPageGrid& page) = 0;
    // The quantity Enter of `row` recorded its line (and, on row 12 of page 1,
    // the page totals): the row's rate list is filled and takes the focus.
    virtual void quantityEntered(ItemPageGrid& page, int row) = 0;
    // Delete emptied `row`: its rate list is emptied too.
    virtual void rowDeleted(ItemPageGrid& page, int row) = 0;
    // Before a page stores its rows: `row`'s quantity or unit price was
    // changed without Enter (it is no longer its line's). The row is taxed
    // again at the rate it had, the one chosen in its list or else the one
    // its extension box shows over its line's quantity times price; its
    // net amount and tax are set and the extension box's new text returned.
    virtual std::string rowChanged(ItemPageGrid& page, int row) = 0;

    // --- The page buttons ---------------------------------------------------
    // More: page 1's subtotal, the net amounts of lines 1 to 12 as last set.
    virtual double heldSubtotal(const core::SharedVariables& v) const = 0;
    // Done (page 1) and Back (page 2): each line's net amount and tax from
    // the page's rows as they stand; the page's net subtotal. Page 2 also
    // sets PageTaxTotal.
    virtual double takePage(const ItemPageGrid& page, core::SharedVariables& v) const = 0;
    // Done with page 2 not loaded: lines 13 to 24 from their line entries,
    // as Back takes them from the boxes; page 2's net subtotal.
    virtual double takePageTwoLines(core::SharedVariables& v) const = 0;
    // Done, once both pages are taken: InvoiceLineTaxTotal.
    virtual void pagesDone(core::SharedVariables& v) const = 0;

    // --- Order entry --------------------------------------------------------
    // Exit and Save: the tax state, the saved-line entries and the lines'
    // SSPs of slots 1 to 24 cleared.
    virtual void clearInvoice(core::SharedVariables& v) const = 0;
};

} // namespace invoicing
