#pragma once
// The item sales ranking's range screen: the From and To category boxes
// and "&Print", whose click prints the ranking of the range's items when
// it leaves the box ticked; after every click both boxes hold a single
// blank and the From box has the focus.
#include "platform/form.h"

namespace reports {

class Form40ItemSalesRanking : public plat::Form {
public:
    explicit Form40ItemSalesRanking(plat::Program& p) : Form(p, "Form40") {}
    void build() override;

private:
    void print();
};

} // namespace reports
