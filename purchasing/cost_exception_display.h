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

// A vendor's file that cannot be read, or is damaged (it ends inside an
// entry, a number is beyond its type), is passed over: the others are shown
// and printed all the same, and `skipped` names each file passed over and
// what is wrong with it ("vendwks/2.txt: entry 1 ends before its 5
// values"), in vendor order, for the screen to tell.
//
// For each vendor in record order, each entry of its file whose item
// number, padded to 15, equals `typed` padded to 15 (letter case
// counting): the vendor's name (25), 25 blanks and the new cost in
// "#####.00".
std::vector<std::string> itemCostExceptionLines(const core::Session& s, std::string_view typed,
                                                std::vector<std::string>& skipped);

// The printout: a blank line, then in courier new 10 a blank line and the
// title "PRINT-OUT OF VENDOR COST EXCEPTIONS AS OF " with `today`; for each
// vendor whose file counts, a rule of dashes, "VENDOR NUMBER = " with its
// number and name, the headings and a line for each entry that counts
// (description, item number, new cost in "####.00"); the rule once more.
void printCostExceptions(plat::Printer& pr, const core::Session& s, const std::string& today,
                         std::vector<std::string>& skipped);

} // namespace purchasing
