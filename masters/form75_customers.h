#pragma once
// The customer screen "Customers": a four-page tabbed screen (title page,
// Add, Change, Delete) over the customer file and the per-customer files.
#include <utility>
#include <vector>

#include "core/edition.h"
#include "masters/customer_files.h"
#include "masters/master_screen.h"

namespace masters {

// The boxes of the customer screen, page by page, and the record members
// they show. The address boxes are the part an edition changes (the World
// edition has five address lines where the USA edition has city, state and
// zip), so each edition has its own table.
struct CustomerScreenLayout {
    std::vector<BoxSpec> addBoxes;     // in the order of the Enter key
    int addLeftColumn = 0;             // how many of them stand in the left column
    std::vector<BoxSpec> changeBoxes;  // in the order of the Enter key
    int changeLeftColumn = 0;
    std::vector<BoxSpec> deleteBoxes;  // the read-only boxes of the customer picked
    // Add page: Enter in an empty ship-to box first copies its bill-to box.
    std::vector<std::pair<const char*, const char*>> shipToDefaults;
    // The most characters the Change page's customer-number box takes (0: no limit).
    int changeNumberMaxLength = 0;
};

const CustomerScreenLayout& usaCustomerLayout();

// The screen works on the customer file of its edition: the record type
// (core::CustomerRecord or core::WorldCustomerRecord, through
// withCustomerRecord) and the per-customer folders follow from the edition
// it is made with, the boxes from the layout table.
class Form75Customers : public MasterScreen {
public:
    // The USA screen: usaCustomerLayout() on "Customer.dat".
    explicit Form75Customers(plat::Program& p);
    Form75Customers(plat::Program& p, core::Edition edition, const CustomerScreenLayout& layout);
    void build() override;
    void Load() override;

private:
    struct Column {
        int x, labelWidth, boxWidth, hintWidth;  // twips from the tabbed control
    };
    // Places a page's boxes in two columns, the first `leftCount` on the
    // left; a box without a label stands right of the one before it.
    void placeColumns(const std::vector<BoxSpec>& boxes, int leftCount, int page, Column left, Column right);
    void buildAddPage();
    void buildChangePage();
    void buildDeletePage();
    void buildMenus();

    void choosePage(int page);
    void resetAddPage();
    void resetChangePage();
    void resetDeletePage();

    // Add page.
    bool customerQuery(bool showNotFound);
    void nameEnter();
    void saveNewCustomer();
    void showNextNumber();

    // Change page.
    void changeAlphaLookUp(int keyCode);
    void showForChange(int n, bool setKey);
    void changeNumberLookUp();
    void saveChange();
    void emptyChangePage();

    // Delete page.
    void deleteAlphaLookUp(int keyCode);
    void pickForDelete();
    void deletePicked();

    void leave();

    // What the pages do on the edition's record type R.
    template <class R> void saveNewCustomerAs();
    template <class R> void showForChangeAs(int n);
    template <class R> void saveChangeAs(int n);
    template <class R> void showForDeleteAs(int n);
    template <class F> decltype(auto) withRecord(F&& f) const {
        return withCustomerRecord(edition_, std::forward<F>(f));
    }
    int customerCountHere() const;

    const core::Edition edition_;
    const CustomerScreenLayout& layout_;
    RecordRows changeRows_, deleteRows_;
    int deletePick_ = 0;  // the customer picked on the Delete page, 0 for none
};

} // namespace masters
