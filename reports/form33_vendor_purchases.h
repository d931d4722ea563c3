#pragma once
// "Printer 24 Month Purchases": a press on "Print All Vendors" prints every
// vendor's purchases month by month this year and last year; "Print
// Selected Vendors" closes this screen and opens the vendor range (Form35).
#include "platform/form.h"

namespace reports {

class Form33VendorPurchases : public plat::Form {
public:
    explicit Form33VendorPurchases(plat::Program& p) : Form(p, "Form33") {}
    void build() override;

private:
    void printAll();
};

} // namespace reports
