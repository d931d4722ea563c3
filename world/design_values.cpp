#include "world/design_values.h"

#include <string_view>

namespace world {

namespace {

plat::MenuItem* findMenuItem(std::vector<plat::MenuItem>& items, std::string_view name) {
    for (plat::MenuItem& m : items) {
        if (m.name == name) return &m;
        if (plat::MenuItem* inner = findMenuItem(m.items, name)) return inner;
    }
    return nullptr;
}

} // namespace

const std::vector<DesignValue>& worldDesignValues() {
    using P = DesignProperty;
    static const std::vector<DesignValue> table = {
        // Vendors: the label of the vendor's third address line on the Add,
        // Change and Delete pages.
        {"Form77", "lblText3", P::Caption, "City:"},
        {"Form77", "lblText21", P::Caption, "City:"},
        {"Form77", "lblText27", P::Caption, "City:"},
        // Purchase order entry: the label of the vendor's third address line.
        {"Form10", "Label3", P::Caption, "City:"},
        // Vendor cash purchases: the payment box's label.
        {"Form55", "Label15", P::Caption, "  Payment @"},
        // Expense tracker: the payment column's heading, and its help page.
        {"Form62", "Label17", P::Caption, "  Payment @"},
        {"Form62", "hlp", P::HelpPage, "expensetrackerI01-1110.htm"},
        // Cash receipts journal: the cash account of line 1 can be typed.
        {"Form64", "Text3", P::Locked, "", 0},
        // Ledger accounts: four-digit account numbers on the Add and Change
        // pages, two characters in the Change page's type box.
        {"Form78", "Text1", P::MaxLength, "", 4},
        {"Form78", "Text5", P::MaxLength, "", 4},
        {"Form78", "Text7", P::MaxLength, "", 2},
        // Customer sorts: the three address choices compare the first three
        // address lines, typed up to 25 characters; the tax id is a plain one.
        {"Form15", "ZipCodeSort", P::Caption, "Address"},
        {"Form15", "StateCodeSort", P::Caption, "Address2"},
        {"Form15", "CityCodeSort", P::Caption, "Address3"},
        {"Form15", "StateCodeSort", P::Width, "", 1575},
        {"Form15", "CityCodeSort", P::Width, "", 1695},
        {"Form15", "Label6", P::Caption, "No Tax ID Sort"},
        {"Form15", "Text1", P::MaxLength, "", 25},
        // Customer balances: the address column shows the first address line.
        {"Form43", "Label7", P::Caption, "Address"},
        // The help pages of the World run options and of adding a customer.
        {"Form34", "mnuHelp", P::HelpPage, "sysrunoptionsI01-1078.htm"},
        {"Form75", "mnuHelpAdd", P::HelpPage, "addcustomerI01-1004.htm"},
    };
    return table;
}

int applyWorldDesign(plat::Form& f) {
    int applied = 0;
    for (const DesignValue& v : worldDesignValues()) {
        if (f.name() != v.form) continue;
        if (v.property == DesignProperty::HelpPage) {
            plat::MenuItem* item = findMenuItem(f.menus, v.control);
            if (!item) continue;
            std::string page = v.text;
            item->Click = [&f, page] { f.openHelpPage(page); };
            ++applied;
            continue;
        }
        plat::Control* c = f.find(v.control);
        if (!c) continue;
        switch (v.property) {
        case DesignProperty::Caption: c->caption = v.text; break;
        case DesignProperty::MaxLength: c->maxLength = v.number; break;
        case DesignProperty::Locked: c->locked = v.number != 0; break;
        case DesignProperty::Width: c->rect.width = v.number; break;
        case DesignProperty::HelpPage: break;
        }
        ++applied;
    }
    return applied;
}

} // namespace world
