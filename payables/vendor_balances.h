#pragma once
// Vendor balances: every vendor whose open items add up to more than 0.01
// (deposits, which are below 0, included), grouped by alpha code in the
// order of "SortAlphaDat.Dat" and within a letter in record order, with the
// total due; listed on the screen or printed. Deleted (OPEN) vendors and
// those whose alpha code is none of the letters (blank, lower case) are
// never read; a letter that stands twice in the letter file lists its
// vendors twice. Nothing here changes a file.
//
// The run reports and goes on: each step that can fail goes through
// `runStep` (the screen passes plat::Program::trapStep, which shows the
// failure's message and returns false):
//   - the letter file, read once: when it is missing, short or cannot be
//     read, the letters stay as they stood (none in a program just started,
//     so nothing is listed);
//   - each vendor's open items (a file of 0 bytes holds none): a missing
//     file, one that ends inside an item or one that cannot be read leaves
//     the vendor neither listed nor totalled.
// The vendor file itself is read once; one that cannot be read throws.
#include <string>
#include <vector>

#include "core/session.h"
#include "receivables/customer_balances.h"

namespace plat { class Printer; }

namespace payables {

struct VendorBalanceLine {
    int number = 0;
    std::string name, city, phone;  // 25, the first 20 of the city line, 12
    double balance = 0;
};

struct VendorBalances {
    std::vector<VendorBalanceLine> lines;
    double totalDue = 0;
    int lastRead = 0;  // the number of the last vendor read, 0 for none
};

VendorBalances vendorBalances(core::Session& s, const receivables::BalanceStep& runStep,
                              const receivables::ReadingNumber& reading = {});

// A vendor's row on the screen: the number through "0000", 7 blanks, the
// name, 2 blanks, the city, 11 blanks and the balance through
// "000000.00", filled with blanks to 130.
std::string vendorBalanceRow(const VendorBalanceLine& l);

// The whole print job: a blank line, the font "courier new" 10, a blank
// line, the title dated today, a blank line, the column heads, a rule of
// 166 "-"; a line for each vendor (the number at 1, the name at 9, the
// city at 36, the phone at 70, the balance at 85); two blank lines and
// "TOTAL DUE = " with the total through "000000.00" at 72; the end of the
// job.
void printVendorBalances(const core::Session& s, plat::Printer& pr, const VendorBalances& b);

} // namespace payables
