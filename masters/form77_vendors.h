#pragma once
// The vendor screen "Vendors": a four-page tabbed screen (title page, Add,
// Change, Delete) over the vendor file and the per-vendor files.
#include <vector>

#include "masters/master_screen.h"
#include "masters/vendor_files.h"

namespace masters {

class Form77Vendors : public MasterScreen {
public:
    explicit Form77Vendors(plat::Program& p) : MasterScreen(p, "Form77") {}
    void build() override;
    void Load() override;

    // The boxes of the Add and Change pages, in the order of the Enter key
    // and of the record's ten text members.
    static const std::vector<BoxSpec>& addBoxes();
    static const std::vector<BoxSpec>& changeBoxes();

private:
    void buildAddPage();
    void buildChangePage();
    void buildDeletePage();
    void choosePage(int page);

    bool vendorQuery(bool showNotFound);
    void nameEnter();
    void addVendor();

    void changeAlphaLookUp(int keyCode);
    void showForChange(int n);
    void changeNumberLookUp();
    void saveChange();
    void emptyChangePage();

    void deleteAlphaLookUp(int keyCode);
    void pickForDelete();
    void deletePicked();
    void emptyDeletePage();

    VendorTexts textsOf(const std::vector<BoxSpec>& boxes) const;

    RecordRows changeRows_, deleteRows_;
    int changePick_ = 0;  // the vendor shown on the Change page, 0 for none
    int deletePick_ = 0;  // the vendor picked on the Delete page, 0 for none
};

} // namespace masters
