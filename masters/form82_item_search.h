#pragma once
// "Item search / Low stock": an item found by its number, seven of its
// members changed and saved; and the printed list of the items whose stock
// on hand is below their reorder level, by category number.
#include <optional>

#include "core/records.h"
#include "masters/master_screen.h"

namespace masters {

class Form82ItemSearch : public MasterScreen {
public:
    explicit Form82ItemSearch(plat::Program& p) : MasterScreen(p, "Form82") {}
    void build() override;

private:
    void lookUp();
    void save();
    void refresh();
    void printLowStockList();

    // The item found by the last look-up and its record number; none after a
    // look-up that found nothing, a save or a refresh.
    std::optional<core::ItemRecord> kept_;
    int keptNumber_ = 0;
};

} // namespace masters
