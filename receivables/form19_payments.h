#pragma once
// "A/R Payments Screen": customers listed by the letter of their alpha
// code, a picked customer's invoices (every item of its open-item file,
// paid ones too), and a payment with discount and check numbers posted
// against the chosen invoice by the last Enter (receivables/payment_posting.h).
// The payment and the discount must each be a plain decimal number, but an
// empty discount box is no discount: 0 is posted to 511 and the payment
// log keeps the box as typed. The check numbers are each the item's as
// held or a whole number (receivables/screen_parts.h).
// The running totals of the payments and discounts, worked out before the
// payment posts: one beyond a Single refuses it ("Overflow: the total of the
// payments does not fit a single-precision number; the payment was not
// posted").
// The running totals of the payments and discounts posted grow until the
// screen is left by its Exit button.
#include <vector>

#include "core/open_items.h"
#include "platform/form.h"

namespace receivables {

class Form19Payments : public plat::Form {
public:
    explicit Form19Payments(plat::Program& p) : Form(p, "Form19") {}
    void build() override;

private:
    void buildCustomerPick();
    void buildItemList();
    void buildEntryBoxes();
    void enterKeys();

    void listCustomers(int keyCode);
    void pickCustomer();
    // Empties the list and the chosen item, then lists the customer's items.
    void listItems();
    void chooseItem();
    // The chosen item's locked boxes (date, number, check numbers, amounts).
    void showChosenItem(const core::CustomerOpenItem& item);
    // After a posting that failed: the items listed again from the file, the
    // chosen invoice still chosen (its boxes showing the file's amounts) while
    // it stands at its place, the typed boxes as they were.
    void relistKeepingChoice();
    void post();
    void clearItemBoxes();
    void refresh();
    void exitScreen();

    int customer_ = 0;                           // the customer whose items are listed
    std::vector<core::CustomerOpenItem> items_;  // the listed items, in file order
    int indexx_ = 0;                             // the chosen item's row, from 1; 0 for none
    float totalPayments_ = 0, totalDiscounts_ = 0;
};

} // namespace receivables
