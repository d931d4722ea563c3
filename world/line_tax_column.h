#pragma once
// The World program's line taxes on the invoice screens (the steps of
// invoicing/line_tax_steps.h): the "Tax%" column of the item pages, whose
// rate list each quantity Enter fills afresh from "STATETAX2I01.DAT" and
// whose choice taxes the line; page 1's customer look-up for its price
// level; the page buttons' net subtotals and line taxes; order entry's tax
// override and clearing. The arithmetic is world/line_taxes.h.
//
// A rate file that is missing, cannot be read, holds fewer than five rates
// or a rate that is not a number is named in a message once the line is
// recorded: the list stays empty and the focus in the quantity box.
#include <memory>

#include "invoicing/line_tax_steps.h"

namespace world {

class WorldLineTaxes : public invoicing::LineTaxSteps {
public:
    int columnWidth() const override;
    void buildColumn(invoicing::ItemPageGrid& page, int left) override;
    void pageOneLoading(invoicing::ItemPageGrid& page) override;
    void quantityEntered(invoicing::ItemPageGrid& page, int row) override;
    void rowDeleted(invoicing::ItemPageGrid& page, int row) override;
    std::string rowChanged(invoicing::ItemPageGrid& page, int row) override;

    double heldSubtotal(const core::SharedVariables& v) const override;
    double takePage(const invoicing::ItemPageGrid& page, core::SharedVariables& v) const override;
    double takePageTwoLines(core::SharedVariables& v) const override;
    void pagesDone(core::SharedVariables& v) const override;

    void clearInvoice(core::SharedVariables& v) const override;

private:
    // A rate chosen in the list of `row`.
    void rateChosen(invoicing::ItemPageGrid& page, int row);
};

inline std::unique_ptr<invoicing::LineTaxSteps> worldLineTaxes() { return std::make_unique<WorldLineTaxes>(); }

// The rate list of a row ("List1" to "List12").
std::string rateListName(int row);

} // namespace world
