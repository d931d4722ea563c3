#pragma once
// "Fix Entered Invoices": customers listed by the letter of their alpha
// code (free OPEN slots too), a picked customer's open items, and one item
// set by hand in the edit boxes and saved (receivables/open_item_correction.h);
// its check numbers are each the item's as held or a whole number
// (receivables/screen_parts.h).
// Save rewrites the customer's file, leaving out the items whose balance
// and original amount are both 0, and lists the items again.
#include <vector>

#include "core/open_items.h"
#include "platform/form.h"

namespace receivables {

class Form38FixEnteredInvoices : public plat::Form {
public:
    explicit Form38FixEnteredInvoices(plat::Program& p) : Form(p, "Form38") {}
    void build() override;

private:
    void buildEditRow();
    void listCustomers(int keyCode);
    void pickCustomer();
    // Empties the list and the picked item, then lists the customer's items.
    void listItems();
    void pickItem();
    void save();
    // After a Save that failed: the items listed again from the file, the
    // picked invoice still picked while it stands at its place; the edit
    // boxes keep what was typed.
    void relistKeepingPick();
    void clearEditBoxes();

    int customer_ = 0;                           // the customer whose items are listed
    std::vector<core::CustomerOpenItem> items_;  // the listed items, in file order
    int indexx_ = 0;                             // the picked item's row, from 1; 0 for none
};

} // namespace receivables
