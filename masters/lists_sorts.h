#pragma once
// The customer sorts: nine choices that select customers of the customer
// file, listed as rows of a list box or printed as a report. The screen and
// the printer look at the choices in their own order and fall back to
// different choices when none is made.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "platform/report_layout.h"

namespace plat { class Printer; }

namespace masters {

enum class SortChoice { AlphaSort, NoAlpha, BuyCode1, BuyCode2, BuyCode3, NoTaxId, ZipCode, State, City };
constexpr std::size_t kSortChoices = 9;

// The choice box of each choice, its caption and the box its value is typed in.
struct SortBox {
    SortChoice choice;
    const char* control;  // "CustSortAlpha", ...
    const char* caption;  // "Alpha Sort", ...
    const char* input;    // "Text1", "Text61".. or "" for none
};
const std::array<SortBox, kSortChoices>& sortBoxes();
const SortBox& sortBox(SortChoice c);

// The order in which a command looks for the chosen box, and what it runs
// when none is chosen.
struct SortPrecedence {
    std::array<SortChoice, kSortChoices> order;
    SortChoice none;
};
const SortPrecedence& screenPrecedence();   // State first; none: No Alpha
const SortPrecedence& printerPrecedence();  // No Alpha first; none: Alpha Sort
// `chosen(c)` tells whether the box of c is the chosen one (its value False).
SortChoice pickChoice(const SortPrecedence& p, const std::function<bool(SortChoice)>& chosen);

// What an edition's three address choices (ZipCode, State, City) compare:
// the width of the prepared value, and the words of the printed title
// before it. The compared member follows from the record type (the USA
// zip, state and city; the World first three address lines).
struct SortSettings {
    std::array<std::size_t, 3> widths;
    std::array<std::string, 3> headingWords;
};
const SortSettings& usaSortSettings();  // 10, 2, 25; WITH ZIPCODE, FOR STATE, FOR CITY

// What a choice is run with.
struct SortRequest {
    SortChoice choice = SortChoice::NoAlpha;
    std::string value;  // the prepared value: leading blanks off, cut or filled to the field's width
    std::string typed;  // the box's text as typed (the buy-code heading repeats it)
    const SortSettings* settings = &usaSortSettings();
};

struct SortRefusal {
    std::string text, title;
};

// The prepared value of a choice from the typed text: the zip (10), state
// (2) and city (25) from Text1 (the World address lines 25 each), a buy
// code's first character; empty for the choices without input.
std::string prepareSortValue(SortChoice c, const std::string& typed, const SortSettings& e = usaSortSettings());
// The refusal of a choice whose prepared value is all blanks, if any.
std::optional<SortRefusal> sortRefusal(const SortRequest& r);

// The selection test of a choice (free slots are the caller's matter).
bool sortMatches(const SortRequest& r, const core::CustomerRecord& c);
bool sortMatches(const SortRequest& r, const core::WorldCustomerRecord& c);

// Screen lines, 130 characters each.
std::string sortScreenLine(const core::CustomerRecord& c, int number);
std::string sortScreenLine(const core::WorldCustomerRecord& c, int number);
std::string buyCodeHeadingLine(SortChoice c, const std::string& typed);
std::string buyCodeRuleLine();  // 76 hyphens
bool isBuyCode(SortChoice c);
// The screen listing beeps at its end after these choices.
bool sortScreenBeeps(SortChoice c);

// The lines the screen listing appends for a request, from the customer
// file of the session's edition. Slot 1 stays open on the customer file; the shared counters are left as the walk leaves them.
std::vector<std::string> sortScreenLines(core::Session& s, const SortRequest& r);

// The printed report: its heading block, the row items of a customer, and
// the whole report as one print job. Slot 1 is closed at the end.
plat::ReportHeading sortHeading(const SortRequest& r, const std::string& date);
std::vector<plat::ReportItem> sortPrintItems(const core::CustomerRecord& c, int number);
std::vector<plat::ReportItem> sortPrintItems(const core::WorldCustomerRecord& c, int number);
void printSortReport(core::Session& s, plat::Printer& pr, const SortRequest& r);

} // namespace masters
