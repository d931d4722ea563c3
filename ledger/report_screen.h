#pragma once
// The controls the ledger reports share (the chart of accounts, the
// transaction register): Print and Screen, whose captions turn bold while
// the mouse is over them, Exit, a ribbon under the buttons, and the list in
// Courier New 8.25 to which each press of Screen appends the report's rows.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/form.h"

namespace ledger {

struct ReportScreenDesign {
    int exitLeft;    // twips
    int listWidth;   // the ribbon is as wide
    int listHeight;
};

// A bold caption over a column of the list, placed by the list's character
// column (Courier New 8.25 is 105 twips a character) so that its word
// stands over the column.
struct ColumnHead {
    const char* name;
    const char* caption;
    int column;
    int colour;  // &HBBGGRR
};
void addColumnHeads(plat::Form& f, std::initializer_list<ColumnHead> heads, int width = 1500);

void buildReportScreen(plat::Form& f, const ReportScreenDesign& d, std::function<void()> print,
                       std::function<std::vector<std::string>()> screenRows);

// Names a cut tail of the transaction file (ledger::transactionFileCut) in
// a "File Status Query" message: the balances a screen shows may hold
// postings the file no longer lists whole. Nothing when the file reads
// whole.
void nameCutJournal(plat::Form& f);
// The same after each press of the buttons named, once the press has done
// its work.
void nameCutJournalAfter(plat::Form& f, std::initializer_list<const char*> buttons);

} // namespace ledger
