#pragma once
// The category range of a customer's item money: the From and To boxes and
// "&Print", whose click prints, for the customer whose name CustomerKey
// holds at that moment, the items of the range's categories when it leaves
// the box ticked. After every click both boxes hold a single blank and the
// From box has the focus. Opening it closes Form31, which handed it the
// name; leaving it closes both.
#include "platform/form.h"

namespace reports {

class Form32CustomerItemMoneyRange : public plat::Form {
public:
    explicit Form32CustomerItemMoneyRange(plat::Program& p) : Form(p, "Form32") {}
    void build() override;
    void Load() override;

private:
    void print();
};

} // namespace reports
