#pragma once
// Customer statements: one customer's on the screen ("A/R Screen
// Statements") and the monthly statements printed for a range of customer
// numbers ("Print A/R Statements"), with the customer list from which the
// numbers of the range are chosen. Nothing here changes a file.
//
// The two differ in what they show: the screen leaves out an item whose
// invoice number is not above 0 and that has no payments, the printout
// prints every item. Each total is the sum of the balances it shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/open_items.h"
#include "core/session.h"

namespace plat { class Printer; }

namespace receivables {

// --- The statement on the screen ---------------------------------------------

// Whether the screen shows the item: an invoice number (its leading value)
// above 0, or payments above 0.
bool shownOnScreenStatement(const core::CustomerOpenItem& item);

// The screen's row of an item: the invoice date (10), "     Inv #", the
// invoice number through "00000", 9 blanks, the original amount, 8 blanks,
// the payments, 8 blanks, the balance due, the amounts through "00000.00"
// (a credit's minus sign moves the rest of its row one character right).
std::string screenStatementRow(const core::CustomerOpenItem& item);

struct ScreenStatement {
    std::vector<std::string> rows;  // the items shown, in file order
    double presentBalance = 0;      // the sum of their balances
};
ScreenStatement screenStatement(const std::vector<core::CustomerOpenItem>& items);

// --- The customer list of the printed statements ------------------------------

enum class StatementListOrder {
    Alpha,  // by the letters of "SortAlphaDat.Dat", OPEN slots left out
    File,   // every record in record order, OPEN slots included
};
// How the list was filled: as the screen loads (blanks 6 and 4 around the
// number) or by a list button (7 and 5).
enum class StatementListFill { AtLoad, ByButton };

// Rows of 50 characters: the alpha code, blanks, the customer number
// through "0000", blanks, the 25-character name. The alpha order reads
// "SortAlphaDat.Dat" first; a missing or short file throws naming it. One
// walk of the customer file either way (a missing file lists nothing).
std::vector<std::string> statementCustomerRows(core::Session& s, StatementListOrder order, StatementListFill fill);

// --- The printed statements ------------------------------------------------------

// The range as typed: each box's leading number rounded to a whole number
// (a half to the even one). Either 0: no range (nullopt).
struct StatementRange {
    double from = 0, to = 0;
};
std::optional<StatementRange> statementRange(std::string_view typedFrom, std::string_view typedTo);

// Prints "MONTHLY STATEMENT" for every customer from `r.from` to `r.to`,
// cut to 1 ... the customer count, whose open-item file holds more than 9
// bytes (a missing file prints nothing). Company 1's headings are read
// first: a missing or short "HEADINGS.DAT" throws naming it before anything
// is printed. A customer whose file cannot be read, or ends inside an
// item, gets no statement and the run goes on: the files so skipped are
// returned, each with what is wrong ("actsrec/2.mon (entry 3 ends before
// its 9 values)", "actsrec/7.mon (cannot be read)"). When the two numbers differ each statement is
// followed by a new page (the last one, still empty, is not printed). Ends
// the document, also when nothing was printed. Leaves LedgerTotal to
// LedgerTotal4 and the open-item amounts at 0 and SelectedMonth at "0".
std::vector<std::string> printStatements(core::Session& s, plat::Printer& pr, const StatementRange& r);
// The message after a job that skipped files: "Statements not printed for:
// actsrec/2.mon (entry 3 ends before its 9 values), actsrec/7.mon (cannot be
// read)".
std::string statementsNotPrinted(const std::vector<std::string>& skipped);

} // namespace receivables
