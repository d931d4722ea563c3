#pragma once
// The pay check: one page for each employee with pay this period, printed
// by the run over every employee (Form56) and by the run over a range of
// employee numbers (Form57).
//
// A page, in "courier new" of regular weight across a landscape sheet (its
// rules and the check part run past a portrait one): the pay statement at
// size 10 (the name, the hours and pay with labels at column 35 and
// amounts at column 60), the year-to-date sums at size 6.5 (the history's
// year column plus this period, in single precision), then at size 10,
// after twelve blank lines, the date at column 68 and the net pay at
// column 99, and after three more the name at column 10. No check number,
// heading lines or week-ending date are printed (no file holds a week's
// end).
#include <string>

#include "core/records.h"
#include "core/session.h"

namespace plat {
class Printer;
}

namespace payroll {

// Whether the record gets a page: its name does not begin with a blank, it
// is not inactive ("N" or "n") and its current net pay is not 0 (an OPEN
// slot has none). A negative net pay prints.
bool printsCheck(const core::EmployeeRecord& r);

// One page, then a new page. `today` is "MM-DD-YYYY".
void printCheckPage(plat::Printer& pr, const core::EmployeeRecord& r, const std::string& today);

// The run: every record numbered from `first` to `last` (taken within 1 to
// the count; nothing when first is past last) that gets a page, in record
// order, in one job; no job when no page prints. The file is read whole
// before the first page. Returns the pages printed.
int printChecks(plat::Printer& pr, const core::Session& s, int first, int last);

// A box of the range screen as an employee number: its leading number
// rounded to a whole number, a half to the even one; a value beyond 16 bits
// is past every record (32768).
int rangeNumber(const std::string& text);

} // namespace payroll
