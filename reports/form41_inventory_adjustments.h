#pragma once
// "Inventory Adjustment Report": every item's stock movements of the month
// (begin, on hand, receipts, transfers in and out, write-offs, month sales),
// category by category, printed or listed (rows appended run after run).
#include "platform/form.h"

namespace reports {

class Form41InventoryAdjustments : public plat::Form {
public:
    explicit Form41InventoryAdjustments(plat::Program& p) : Form(p, "Form41") {}
    void build() override;

private:
    void print();
    void list();
};

} // namespace reports
