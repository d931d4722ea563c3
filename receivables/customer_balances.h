#pragma once
// Customer balances: every customer whose open items add up to a balance
// other than 0 (below 0 too), grouped by alpha code in the order of
// "SortAlphaDat.Dat" and within a letter in record order, with the total
// due; printed or listed on the screen. Deleted (OPEN) customers and those
// whose alpha code is none of the file's letters are never read. Nothing
// here changes a file.
#include <functional>
#include <string>
#include <vector>

#include "core/session.h"

namespace plat { class Printer; }

namespace receivables {

// The printout skips a customer whose open-item file holds 9 bytes or
// fewer; the screen reads every file of at least one byte.
enum class BalancesCopy { Printed, Screen };

struct CustomerBalanceLine {
    int number = 0;
    std::string name, city, phone;  // 25, 25 and 12 characters; `city` is the World first address line
    double balance = 0;
};

struct CustomerBalances {
    std::vector<CustomerBalanceLine> lines;
    double totalDue = 0;
    int lastRead = 0;  // the number of the last customer read, 0 for none
    std::string addressHeading = "|    CITY";  // the printed head of the address column
};

// Runs one customer's reading; when it fails it reports the failure, and
// returns false. The screen passes plat::Program::trapStep, so that a
// damaged customer brings one message and the run goes on.
using BalanceStep = std::function<bool(const std::function<void()>& step)>;
// Told the number of each customer (vendor) before its reading runs: the
// screen shows it in its "Reading #" box, so that the message of a reading
// that fails ("Bad OR Missing Data for Above Customer") stands under the
// number it is about.
using ReadingNumber = std::function<void(int number)>;

// Reads "SortAlphaDat.Dat" (a missing or short file throws
// core::RuntimeError naming it, before anything is read), the customer file
// once and each customer's open-item file once. A customer whose file is
// missing or cannot be read (one that ends inside an item) goes through
// `runStep`, and is then neither listed nor totalled.
CustomerBalances customerBalances(core::Session& s, BalancesCopy copy, const BalanceStep& runStep,
                                  const ReadingNumber& reading = {});

// A customer's line on paper: the number through "00000", 9 blanks, the
// name, 4 blanks, the city, 7 blanks, the phone, 7 blanks and the balance
// through "000000.00".
std::string printedBalanceLine(const CustomerBalanceLine& l);
// A customer's row on the screen: the number through "00000", 7 blanks, the
// name, 2 blanks, the city's first 20 characters, 11 blanks and the balance
// through "######.00", filled with blanks to 130.
std::string screenBalanceRow(const CustomerBalanceLine& l);

// The whole print job: a blank line, the font "courier new" 9, a blank
// line, the title dated today, a blank line, the column heads, a rule; the
// customers' lines; two blank lines and "TOTAL DUE = " with the total
// through "000000.00" at 82; the end of the job.
void printCustomerBalances(const core::Session& s, plat::Printer& pr, const CustomerBalances& b);

} // namespace receivables
