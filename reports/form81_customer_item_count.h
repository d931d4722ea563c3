#pragma once
// "Customer Item Sales Count": the customer picked by the letter of its
// alpha code and a click in the list (or its name typed), then a press on
// one of three boxes: the units each item sold to the chosen customer month
// by month with the year's total, categories 1 to those in use; the same
// for every customer; or the chosen customer over a range of categories
// (Form83, which prints for the name handed over in CustomerKey).
#include "platform/form.h"

namespace reports {

class Form81CustomerItemCount : public plat::Form {
public:
    explicit Form81CustomerItemCount(plat::Program& p) : Form(p, "Form81") {}
    void build() override;

private:
    void listCustomers(int keyCode);
    void chooseCustomer();
    void refresh();
    void printChosen();
    void printAll();
    void openRange();
    // After either printout, whatever it did: the boxes and the list
    // emptied, the focus in the letter box, the data folder current.
    void clearPick();
};

} // namespace reports
