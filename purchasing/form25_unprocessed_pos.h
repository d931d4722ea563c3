#pragma once
// "Unprocessed Purchase Orders": the orders printed and saved and not yet
// received ("POPRINT.DAT", purchasing/po_unprocessed.h) listed with the
// sums of their balances and deposits, the list and the outstanding
// deposits printed, and two actions on the order number typed into Text2
// (the number the text begins with, blanks ignored), each on the press of
// any mouse button and without confirmation:
//   "Review purchase order"  hands the saved order of that number to the
//                            entry screen (Form10) for review, printing
//                            again and processing; Form10's Exit and the
//                            receipt show this screen again;
//   "Delete this PO"         drops every entry of the number (and every
//                            entry numbered 0) from the list and removes
//                            the saved order, in one write step; the
//                            screen is then loaded anew. The open item and
//                            the deposit posting stay.
// A number of 0 is refused with "No PO Number Entered", a saved order not
// on file with "Purchase Order Not Found" (Review), a number no entry
// carries with "PO Not On Unprocessed List" (Delete), each "Purchase Order
// Number Query"; the pressed box then shows as chosen. While the entry
// screen or an item page is open, Review only brings it to the front and
// Exit leaves the review flags as they are.
//
// Opened from the main menu ("Recall, process, unprocessed PO's" and
// "Print purchase order deposits"), the Main Gate and Form10.
#include "platform/form.h"

namespace purchasing {

class Form25UnprocessedPos : public plat::Form {
public:
    explicit Form25UnprocessedPos(plat::Program& p) : Form(p, "Form25") {}
    void build() override;
    void Load() override;

private:
    plat::Control& actionBox(const std::string& name, const std::string& text, plat::Rect r);
    plat::Control& printButton(const std::string& name, const std::string& text, plat::Rect r);
    // The entry screen or an item page when one is open (the one in front),
    // else nullptr.
    plat::Form* openOrderScreen() const;
    // The number typed, or 0 after the refusal (`box` shown as chosen).
    double typedNumber(plat::Control& box);
    void refuseNumber(plat::Control& box, const std::string& text);
    void review();
    void remove();
    void printList();
    void printDeposits();
    void exit();
};

} // namespace purchasing
