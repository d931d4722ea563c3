#pragma once
// The screen of the customer and vendor lists: four list buttons, an exit
// button, the list box with its column headings, and two menus. What the
// two screens differ in comes from their MasterList.
#include "masters/lists_master.h"
#include "platform/form.h"

namespace masters {

class MasterListForm : public plat::Form {
public:
    MasterListForm(plat::Program& p, const MasterList& list) : plat::Form(p, list.formName), list_(list) {}
    void build() override;

    const MasterList& list() const { return list_; }

private:
    void showOnScreen(ListOrder order);
    void print(ListOrder order);
    void exit();
    void help();

    const MasterList& list_;
};

} // namespace masters
