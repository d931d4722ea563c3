#pragma once
// The vendor range of the purchase history: the From and To boxes and
// "&Print", whose click prints the vendors of the range when it leaves the
// box ticked; after every click both boxes hold a single blank.
#include "platform/form.h"

namespace reports {

class Form35VendorPurchaseRange : public plat::Form {
public:
    explicit Form35VendorPurchaseRange(plat::Program& p) : Form(p, "Form35") {}
    void build() override;

private:
    void print();
};

} // namespace reports
