#pragma once
// The category range of the company item history: the From and To boxes
// and "&Print", whose click prints the items of the range's categories
// when it leaves the box ticked; after every click both boxes hold a
// single blank and the From box has the focus.
#include "platform/form.h"

namespace reports {

class Form3ItemHistoryRange : public plat::Form {
public:
    explicit Form3ItemHistoryRange(plat::Program& p) : Form(p, "Form3") {}
    void build() override;

private:
    void print();
};

} // namespace reports
