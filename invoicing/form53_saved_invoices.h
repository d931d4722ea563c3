#pragma once
// The saved-invoices screen "Saved Invoices": the invoices saved on order
// entry and not yet processed ("INVPRINT.DAT") in the invoice list
// (invoicing/invoice_list.h) with the total of their balances, its
// printout, and two actions on the invoice number typed into Text2, on the
// press of any mouse button and without confirmation:
//   "Review in invoicer"   opens the saved invoice in order entry to be
//                          completed there (saved again, or printed and
//                          processed, which drops its entries); the
//                          number is not looked up here;
//   "Delete this invoice"  drops every entry of the number (and every
//                          entry numbered 0) from "INVPRINT.DAT", read
//                          whole and rewritten through a temporary file;
//                          the saved-invoice file stays. The screen is
//                          loaded anew after every Delete, refused or not.
// A value of 0 is refused: "No Invoice Number Entered" for Review, "No
// INVOICE Number Entered" for Delete, both "Invoice Number Query".
#include "invoicing/form28_invoice_recall.h"

namespace invoicing {

class Form53SavedInvoices : public InvoiceNumberForm {
public:
    explicit Form53SavedInvoices(plat::Program& p) : InvoiceNumberForm(p, "Form53") {}
    void build() override;
    void Load() override { fillList(); }

private:
    void review();
    void remove();
};

} // namespace invoicing
