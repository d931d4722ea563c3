#pragma once
// The item screen "Items": a five-page tabbed screen over the item file
// (title page, Add, Change, Delete, Adjust Inventory). Add writes a new item
// at the end of the file, Change rewrites an item found by its number or
// record number (showing the margin of each price), Delete turns an item
// into a free slot in place, and Adjust Inventory applies receipts,
// write-offs and transfers to the stock on hand. Opened from the inventory
// centre it starts on Adjust Inventory, and its Exit returns there.
#include <string>
#include <vector>

#include "masters/item_files.h"
#include "masters/master_screen.h"

namespace masters {

class Form76Items : public MasterScreen {
public:
    explicit Form76Items(plat::Program& p) : MasterScreen(p, "Form76") {}
    void build() override;
    void Load() override;

    // The boxes of the Add and Change pages in the order of the Enter key,
    // with the record members they take.
    static const std::vector<BoxSpec>& addBoxes();
    static const std::vector<BoxSpec>& changeBoxes();

private:
    void buildAddPage();
    void buildChangePage();
    void buildDeletePage();
    void buildAdjustPage();
    void buildMenus();
    // A blank guide lamp on a page.
    plat::Control& buildLamp(const std::string& name, int index, int page, plat::Rect r);
    void lamp(const std::string& name, int index, bool on);

    void choosePage(int page);

    // Add page.
    // The duplicate test of the Add page; true when the item is in use.
    bool itemQuery(bool fromButton);
    void descriptionEnter();
    void addItem();

    // Change page.
    void lookUpByNumber();
    void lookUpByRecordNumber();
    void showForChange(const core::ItemRecord& r);
    void saveChange();
    void emptyChangePage();
    // The new-number mode of a record whose blank item number is to be
    // given anew: the box Text24 and its labels shown, EnterNewItemNumber "Y".
    void newNumberMode(bool on);

    // Delete page.
    void fillDeleteList();
    void pickForDelete();
    void deletePicked();

    // Adjust Inventory page.
    void chooseKind(plat::Control& box);
    void adjustLookUp();
    void saveAdjustment();
    void resetAdjustPage();

    void leave();

    ItemTexts textsOf(const std::vector<BoxSpec>& boxes) const;
    bool refuseDollar(std::initializer_list<const char*> boxes);
    bool refuseMisfit(const ItemTexts& t);

    std::string EnterNewItemNumber;  // "Y" while a blank item number is to be given anew
    RecordRows deleteRows_;
    int deletePick_ = 0;  // the record picked on the Delete page, 0 for none
};

} // namespace masters
