#pragma once
// The screen of the two item stock reports (Form41, Form12): the picture
// buttons cmdScreen and cmdPrint, whose captions turn bold while the mouse
// is over them, ExitButton, the ribbon SSRibbon8, the column heads over
// List1 (Courier New 8.25) and the help menu. The caller sets the Clicks
// of cmdScreen and cmdPrint.
#include <string>
#include <vector>

#include "platform/form.h"

namespace reports {

struct ListHead {
    const char* name;
    const char* caption;
    int column;  // the row's character column the head stands over, from 0
};

void buildStockReportScreen(plat::Form& f, const std::vector<ListHead>& heads, const std::string& helpPage);

} // namespace reports
