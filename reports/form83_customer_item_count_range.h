#pragma once
// "Customer Item Sales Count By Range": the From and To boxes and
// "&Print", whose every change (ticking or unticking, by a click, the
// space bar or the access key) prints the count section of the customer
// whose name CustomerKey holds at that moment for the categories of the
// range, then empties both boxes. Leaving it closes Form81 too.
#include "platform/form.h"

namespace reports {

class Form83CustomerItemCountRange : public plat::Form {
public:
    explicit Form83CustomerItemCountRange(plat::Program& p) : Form(p, "Form83") {}
    void build() override;

private:
    void print();
};

} // namespace reports
