#pragma once
// The inventory centre "StockBench": one window over the whole item file.
// A code list from "Item.Txt" lists the items of one category code; the item
// list shows every record in fixed columns, in record order or grouped by
// code; a row of sixteen boxes edits the picked item, with Add, Save and
// Delete; three buttons print the part lists; the menu opens the item
// screen's stock adjustment (which comes back here, loaded afresh), the
// low-stock search, two reports and the sales-history close.
#include <string>
#include <vector>

#include "masters/inventory_centre.h"
#include "masters/master_screen.h"
#include "masters/part_lists.h"
#include "platform/form.h"

namespace masters {

class Form60InventoryCentre : public plat::Form {
public:
    explicit Form60InventoryCentre(plat::Program& p) : plat::Form(p, "Form60") {}
    void build() override;
    void Load() override;

    // The boxes of the edit row, left to right.
    struct EditBox {
        const char* box;
        const char* label;
        CentreBox field;
        int column;  // the item-list character its box stands under
        int chars;   // the characters the box is wide
    };
    static const std::vector<EditBox>& editBoxes();

private:
    void buildLists();
    void buildEditRow();
    void buildActions();
    void buildMenus();

    // Fills the code list from "Item.Txt" and returns its codes.
    std::vector<std::string> fillCodeList();
    void listRecords(const std::vector<core::ItemRecord>& items, const std::vector<int>& records);
    void listInRecordOrder();
    void emptyEditRow();
    // After a Save or Delete: both lists filled again, the focus on the codes.
    void refillAll();

    void pick();
    void addEntry();
    void save();
    void deleteEntry();
    void refresh();
    void groupByCategory();
    void listCategory();
    void print(PartList list);
    void leave();
    // A menu entry that opens a screen which comes back here on its Exit.
    void openReturning(const std::string& form);

    CentreTexts editTexts() const;

    RecordRows rows_;  // the record of each row of the item list
};

} // namespace masters
