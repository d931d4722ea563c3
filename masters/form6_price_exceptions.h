#pragma once
// "Enter SKU, SSP,  and price exceptions": customers are listed by the
// letter of their alpha code; a picked customer shows one row per item with
// the item's price at the customer's level and the customer's own price,
// SSP and SKU; a clicked row is filled into the entry boxes, and Enter in
// the SKU box rewrites the customer's exception file.
#include "masters/exception_entry.h"
#include "masters/master_screen.h"

namespace masters {

class Form6PriceExceptions : public MasterScreen {
public:
    explicit Form6PriceExceptions(plat::Program& p) : MasterScreen(p, "Form6") {}
    void build() override;

    const ExceptionSheet& sheet() const { return sheet_; }

private:
    void listCustomers(int keyCode);
    void pickCustomer();
    void showRows();
    void pickRow();
    void save();
    void refresh();

    RecordRows customers_;   // List1: the record number of each row
    ExceptionSheet sheet_;
    int picked_ = 0;         // the row picked since the list was built, 1-based; 0 for none
};

} // namespace masters
