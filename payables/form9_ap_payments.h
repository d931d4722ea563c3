#pragma once
// "A/P Payments": vendors listed by the letter of their alpha code, a
// picked vendor's vendor invoices, and a payment with up to two check
// numbers posted against the chosen invoice by the Enter in the second
// check number (payables/ap_payment_posting.h). The check numbers are each
// the item's as held or a whole number (receivables/screen_parts.h). The payments total grows until the screen
// is left by its Exit button; it is worked out before the payment posts,
// and one beyond a Single refuses the payment.
#include <vector>

#include "core/vendor_open_items.h"
#include "platform/form.h"

namespace payables {

class Form9ApPayments : public plat::Form {
public:
    explicit Form9ApPayments(plat::Program& p) : Form(p, "Form9") {}
    void build() override;

private:
    void buildVendorPick();
    void buildItemList();
    void buildEntryBoxes();
    void enterKeys();

    void listVendors(int keyCode);
    void pickVendor();
    // Empties the list and the chosen item, then lists the vendor's invoices.
    void listItems();
    void chooseItem();
    void post();
    // After a step that failed: the list shows the file again, and the
    // chosen invoice stays chosen where it now stands (the boxes keep what
    // was typed).
    void relistKeepingChoice();
    void clearItemBoxes();
    void forgetVendor();
    void refresh();
    void exitScreen();

    int vendor_ = 0;                             // the vendor whose invoices are listed
    std::vector<core::VendorOpenItem> items_;    // the listed vendor invoice items, in file order
    int indexx_ = 0;                             // the chosen item's row, from 1; 0 for none
    float totalPayments_ = 0;
};

} // namespace payables
