#pragma once
// "SKU, SSP, and Price exception report": a list of the customers with
// their record numbers (alphabetically or in record order) to choose a
// range from, and the printed exceptions of every customer or of a range.
// Its four 3-D check boxes work in two pairs; a chosen box is the one left
// clear.
#include "platform/form.h"

namespace masters {

class Form72PriceExceptionReport : public plat::Form {
public:
    explicit Form72PriceExceptionReport(plat::Program& p) : plat::Form(p, "Form72") {}
    void build() override;
    void Load() override;

private:
    void listCustomers(bool alphaOrder, int afterAlpha, int afterNumber);
    void printAll();
    void printRange();
    void refresh();
    void emptyRange();
};

} // namespace masters
