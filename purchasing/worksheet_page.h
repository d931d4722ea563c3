#pragma once
// What the two purchase worksheet pages share: twelve rows of the item
// pages' boxes (invoicing/item_page_grid.h) placed at the worksheet's own
// columns, with the worksheet's order boxes as the last column, the month titles over the sold columns, and the keys
// and clicks of the rows. Page 1 (Form51) holds worksheet rows 1 to 12,
// page 2 (Form52) rows 13 to 24; both use the same control names.
//
// The boxes of a row, left to right: item number (Text20, Text1, ...),
// description, on hand, the three sold months, order (Text14, Text74 to
// Text84); the month titles are Text85 to Text87. The rows are stored in
// the shared Worksheet arrays (purchasing/worksheet.h) by the look-up and by
// Enter in the order box; the boxes of a page opened again start empty.
#include <array>
#include <string>

#include "platform/form.h"

namespace purchasing {

// The order box of each page row, row 1 first.
extern const std::array<const char*, 12> kWorksheetOrderBoxes;
// The month titles over the sold columns.
extern const std::array<const char*, 3> kWorksheetTitles;

class WorksheetPage : public plat::Form {
public:
    WorksheetPage(plat::Program& p, std::string name, int firstRow) : Form(p, std::move(name)), offset_(firstRow - 1) {}

protected:
    // The rows, headings, titles and ribbons of the page, with `titleTop`
    // the top of the month titles and `firstRowTop` that of row 1 (twips;
    // page 1: 720 and 1080, page 2: 600 and 960), the rows 480 apart.
    void buildRows(int titleTop, int firstRowTop);
    int row(int pageRow) const { return pageRow + offset_; }

private:
    void itemKey(int pageRow, int& key);
    void lookUp(int pageRow);
    void orderEnter(int pageRow);
    void deleteRow(int pageRow);
    void setBox(const char* name, std::string text);

    int offset_;
};

} // namespace purchasing
