#pragma once
// "Vendor Cost Exceptions": vendors are listed by the letter of their alpha
// code (deleted ones under "O"); a vendor picked by name (the first record
// of that name) shows one row per item with the item's cost and the
// vendor's new cost; a clicked row fills the boxes, and Enter in the New
// Cost box rewrites the vendor's exception file
// (purchasing/cost_exception_entry.h) and lists the vendor again. Enter
// without a row picked since the last listing, save or Refresh only beeps.
// Refresh empties the boxes and lists and keeps the vendor, the rows and
// their marks.
//
// Opened from the main menu, the Main Gate and the cash purchase screen.
#include "masters/master_screen.h"
#include "purchasing/cost_exception_entry.h"

namespace purchasing {

class Form17VendorCostExceptions : public masters::MasterScreen {
public:
    explicit Form17VendorCostExceptions(plat::Program& p) : MasterScreen(p, "Form17") {}
    void build() override;

    const CostExceptionSheet& sheet() const { return sheet_; }

private:
    void listVendors(int keyCode);
    void pickVendor();
    void showRows();
    void pickRow();
    void save();
    void refresh();

    CostExceptionSheet sheet_;
    int picked_ = 0;       // the picked row, 1-based; 0 for none
    bool enterReady_ = false;  // a row was picked since the last listing, save or Refresh
};

} // namespace purchasing
