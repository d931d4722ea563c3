#pragma once
// Purchase worksheet page 1 "PO Worksheet Page 1": worksheet rows 1 to 12
// (purchasing/worksheet_page.h). Print Worksheet prints the rows that carry
// an order with page 1's month titles as heads, then empties the rows and
// closes both pages; a job the printer does not take is named and the
// worksheet stays as it was. Exit empties the rows and closes both pages.
// Next Page shows page 2; neither page is closed by the change.
#include "purchasing/worksheet_page.h"

namespace purchasing {

class Form51PoWorksheet : public WorksheetPage {
public:
    explicit Form51PoWorksheet(plat::Program& p) : WorksheetPage(p, "Form51", 1) {}
    void build() override;

private:
    void printIt();
    void exit();
};

} // namespace purchasing
