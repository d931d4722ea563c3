#pragma once
// "Printer 24 Month Customer Item Sales Money": the customer picked by the
// letter of its alpha code and a click in the list (or its name typed),
// then a press on one of four boxes: the chosen customer's money item by
// item for every category in use ("Print All Items") or for a range of
// categories ("Print (Seleted) Items" opens Form32), or the money of each
// category added up, for the chosen customer or for every customer.
#include "platform/form.h"

namespace reports {

class Form31CustomerSalesMoney : public plat::Form {
public:
    explicit Form31CustomerSalesMoney(plat::Program& p) : Form(p, "Form31") {}
    void build() override;

private:
    void listCustomers(int keyCode);
    void chooseCustomer();
    void refresh();
    void printChosenTotals();
    void printAllTotals();
    void printAllItems();
    void openItemRange();
    // After a chosen-customer printout, whatever it did: the boxes and the
    // list emptied, the focus in the letter box, the data folder current.
    void clearPick();
};

} // namespace reports
