#pragma once
// The customer's open items "Customer A/R": the pop-up between the customer
// pick and order entry. It shows the customer of the header "inptcust.dat"
// and every entry of the customer's receivables file (core/open_items.h),
// paid ones too, in file order, so that the user sees what
// the customer owes before writing a new invoice. Exit goes on to order
// entry (a new invoice, or on the receivables road the road order entry
// was left on); a click on a row recalls that invoice into order entry,
// whose Print / Process then reprints it from its image.
//
// A header name that no customer carries shows an empty name and list; a
// customer without a receivables file shows its name and an empty list.
#include <string>
#include <vector>

#include "platform/form.h"
#include "core/open_items.h"

namespace invoicing {

// The row of an entry (160 characters): the invoice number through
// "00000" (a longer number kept whole), 2 blanks, the date, 2 blanks, the
// check numbers through "000000" each followed by 4 blanks, the original
// amount through "#0000.00", 3 blanks and the balance due through
// "#0000.00".
std::string openItemRow(const core::CustomerOpenItem& item);

// The saved-invoice file a row recalls: every digit of the number the row
// begins with, then ".inv" ("01042  03-15-2001 ..." gives "1042.inv").
std::string recalledInvoiceFileName(const std::string& row);

class Form46CustomerOpenItems : public plat::Form {
public:
    explicit Form46CustomerOpenItems(plat::Program& p) : Form(p, "Form46") {}
    void build() override;
    void Load() override;

private:
    void recall();
    void exit();
};

} // namespace invoicing
