#pragma once
// Purchase worksheet page 2 "PO Worksheet Page 2": worksheet rows 13 to 24
// (purchasing/worksheet_page.h), opened from page 1's Next Page. Its own
// titles are set by its first row and never printed; Back to Page 1 shows
// page 1 and leaves this page open.
#include "purchasing/worksheet_page.h"

namespace purchasing {

class Form52PoWorksheetPage2 : public WorksheetPage {
public:
    explicit Form52PoWorksheetPage2(plat::Program& p) : WorksheetPage(p, "Form52", 13) {}
    void build() override;
};

} // namespace purchasing
