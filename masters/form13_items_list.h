#pragma once
// "Items List ": every item in record order or by category number with the
// stock value, on the screen and printed; a line of the record-order list
// can be edited in place (description, cost, price 1, stock, category,
// reorder) and saved.
#include <vector>

#include "core/records.h"
#include "core/recordscan.h"
#include "masters/master_screen.h"

namespace masters {

class Form13ItemsList : public MasterScreen {
public:
    explicit Form13ItemsList(plat::Program& p) : MasterScreen(p, "Form13") {}
    void build() override;
    void Load() override;

private:
    void showRecordOrder();
    void showCategoryOrder();
    void pickLine();
    void saveEntry();
    void print(bool categoryOrder);
    void reset();
    void showEditRow(bool on);

    std::string List1Click;                 // "YES" while the list is in category order
    std::vector<int> rowNumbers_;           // the record-order list: record of each line
    core::RecordImage rowItems_;            // and the item file as it was listed
};

} // namespace masters
