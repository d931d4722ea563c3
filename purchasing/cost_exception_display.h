#pragma once
// One item's new costs at every vendor, and the printout of every vendor's
// cost exceptions (purchasing/cost_exceptions.h), both read only.
//
// A vendor's file counts when it is longer than 10 bytes (a missing file
// is passed over); an entry counts when its new cost, read as its leading
// number ("abc" reads 0), is above 0. Deleted vendors are walked like the
// others (their files are empty).
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"

namespace plat {
class Printer;
}

namespace purchasing {

// For each vendor in record order, each entry of its file whose item
// number, padded to 15, equals `typed` padded to 15 (letter case
// counting): the vendor's name (25), 25 blanks and the new cost in
// "#####.00". Throws core::RuntimeError naming a file that cannot be read
// or is damaged.
std::vector<std::string> itemCostExceptionLines(const core::Session& s, std::string_view typed);

// The printout: a blank line, then in courier new 10 a blank line and the
// title "PRINT-OUT OF VENDOR COST EXCEPTIONS AS OF " with `today`; for each
// vendor whose file counts, a rule of dashes, "VENDOR NUMBER = " with its
// number and name, the headings and a line for each entry that counts
// (description, item number, new cost in "####.00"); the rule once more.
void printCostExceptions(plat::Printer& pr, const core::Session& s, const std::string& today);

} // namespace purchasing
