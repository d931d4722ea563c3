#pragma once
// The controls the ledger reports share (the chart of accounts, the
// transaction register): Print and Screen, whose captions turn bold while
// the mouse is over them, Exit, a ribbon under the buttons, and the list in
// Courier New 8.25 to which each press of Screen appends the report's rows.
#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"

namespace ledger {

struct ReportScreenDesign {
    int exitLeft;    // twips
    int listWidth;   // the ribbon is as wide
    int listHeight;
};

void buildReportScreen(plat::Form& f, const ReportScreenDesign& d, std::function<void()> print,
                       std::function<std::vector<std::string>()> screenRows);

} // namespace ledger
