#pragma once
// "Item Price Lists": seven exclusive options (3-D check boxes, the chosen
// one left clear) for the printed price lists of price levels 1, 2 and 3,
// the suggested selling price lists rounded to nine or not, and the same
// for one customer with its own prices and SSPs.
#include <optional>

#include "masters/price_lists.h"
#include "platform/form.h"

namespace masters {

class Form74PriceLists : public plat::Form {
public:
    explicit Form74PriceLists(plat::Program& p) : plat::Form(p, "Form74") {}
    void build() override;

private:
    std::optional<PriceList> chosen() const;
    void customerEnter(const char* numberBox, const char* percentBox, const char* listBox);
    void print();
    void reset();
};

} // namespace masters
