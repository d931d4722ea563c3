#pragma once
// "A/P Search for items on order": an item number typed (letters become
// capitals) and Enter lists, below the rows of earlier searches, every
// line of every unprocessed order that holds it (purchasing/items_on_order.h);
// a search that finds nothing says "No Such Item On Order" and empties the
// box and the list. A click on a row opens its order on the entry screen
// (Form10) for review and receiving, this screen staying open behind it;
// while the entry screen or an item page is open the click only brings it
// to the front. "Print ( All ) Items" prints every line of every
// unprocessed order.
//
// Opened from the main menu and the Main Gate; the entry screen's Exit
// brings it to the front again, and the receipt of an order opened here
// shows it anew.
#include <vector>

#include "platform/form.h"

namespace purchasing {

class Form49ItemsOnOrder : public plat::Form {
public:
    explicit Form49ItemsOnOrder(plat::Program& p) : Form(p, "Form49") {}
    void build() override;

private:
    void search();
    void review();
    void printAll();
    void refresh();
    void exit();

    std::vector<double> orders_;  // the PO number of each row of List1
};

} // namespace purchasing
