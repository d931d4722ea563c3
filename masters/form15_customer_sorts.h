#pragma once
// Customer Sorts: nine 3-D check boxes choose how customers are selected
// (the chosen one is the box left clear), a value is typed for the zip,
// state, city and buy-code choices, and the menus list the customers on
// the screen or print them.
#include "masters/lists_sorts.h"
#include "platform/form.h"

namespace masters {

class Form15CustomerSorts : public plat::Form {
public:
    // The address choices run on the edition's settings (usaSortSettings()
    // or the World table); the customer record is the session's edition's.
    explicit Form15CustomerSorts(plat::Program& p, const SortSettings& settings = usaSortSettings())
        : plat::Form(p, "Form15"), settings_(settings) {}
    void build() override;

private:
    SortRequest request(const SortPrecedence& p) const;
    void listOnScreen();
    void printReport();
    void refresh();
    void exit();
    void help();

    const SortSettings& settings_;
};

} // namespace masters
