#pragma once
// The customers' sales reports over their item histories: money by
// category and by item for 24 months (the customer members of the 24-month
// printout, reports/history_printout.h), every customer's money in one
// month, and the units each item sold to a customer month by month (the
// count section).
//
// A customer's item history is the file custhist/<n>.txt (every digit of
// the customer number; custhistI01 in the World program), 239-byte
// core::CustomerItemHistoryRecord records. It is read once, whole, per
// customer and report; the per-category passes run over the records in
// memory. A missing file reads as empty and is made empty, as opening it
// for the report always did; where it cannot be made it still reads as
// empty. A missing history folder is no empty history: it is named
// ("custhist: the customers' item history folder is missing"), and the
// report prints nothing. The customer file is read once per run. Every
// file is reached at its full path, whatever folder is current.
//
// The reports over all customers read the customer file whole before the
// job starts; a customer whose history cannot be read, holds a value no
// writer stores or sums beyond a Single is passed over, the job goes on
// with the customers after it, and the files so passed over are returned
// to be named after the job (customersNotPrinted).
//
// A record's category is its two characters read as a number ("07", "7A"
// and " 7" are 7; blank or letters 0): it belongs to category c when that
// number is c.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"
#include "core/records.h"
#include "reports/history_printout.h"

namespace core { class Session; }
namespace plat { class Printer; }

namespace reports {

using CustomerHistory = std::vector<core::CustomerItemHistoryRecord>;

// --- Files -----------------------------------------------------------------
// Customer n's item history, every record in file order (made empty when
// missing). Throws RuntimeError(FileNotFound) naming the history folder
// when it is missing (checkHistoryFolder).
CustomerHistory readCustomerHistory(const core::Session& s, int n);
// Throws RuntimeError(FileNotFound) "custhist: the customers' item history
// folder is missing; nothing was printed" (custhistI01 in the World
// program) unless the folder stands.
void checkHistoryFolder(const core::Session& s);
// The message after a job that passed customers over: "Customers not
// printed: custhist/2.txt (cannot be read), custhist/7.txt (record 3,
// SalesMoney is not a number)".
std::string customersNotPrinted(const std::vector<std::string>& skipped);

// The first customer whose stored 25-character name equals `name` padded
// (or cut) to 25, OPEN slots compared like any; 0 when none.
struct NamedCustomer {
    int number = 0;
    std::string name;  // as stored, 25 characters
    explicit operator bool() const { return number > 0; }
};
NamedCustomer customerNamed(const core::Session& s, std::string_view name);

// Every customer of the edition's customer file in record order:
// f(number, stored 25-character name). A missing file has none.
void forEachCustomerName(const core::Session& s, const std::function<void(int, std::string_view)>& f);

// A name the all-customers reports pass over: a free slot ("OPEN...") or
// one beginning with four blanks.
bool isSkippedName(std::string_view name);
bool isOpenName(std::string_view name);
// The chosen name is missing: its first five characters (padded to 25) are blanks.
bool isBlankChoice(std::string_view name);
// A text cut or blank-padded to 25 characters, as a name key.
std::string nameKey(std::string_view text);

// --- Categories ------------------------------------------------------------
bool isOfCategory(const core::CustomerItemHistoryRecord& r, int category);

// One category's money of one customer: this year's and last year's
// months, each the single-precision sum of the category's records in order;
// a sum beyond a Single is refused, named by `sum` (core::addSingle).
struct CategoryMoney {
    core::MonthSingles thisYear{}, lastYear{};
};
CategoryMoney categoryMoney(const CustomerHistory& h, int category, const core::NamedResult& sum);

// --- The 24-month money printouts ------------------------------------------
// One customer's money by category (CustomerTotalsAll or CustomerTotalsChosen):
// the heading, then a block for each category 1 to `categories` whose 24
// sums do not add up to 0, with the customer's number and name. Every sum
// and difference is checked before the heading prints: one beyond a Single
// refuses the customer before anything of it prints ("Overflow: a month's
// sales money of a category of customer 12 does not fit a single-precision
// number; the customer is not printed").
void printCustomerTotals(HistoryPrintout& out, int number, std::string_view name, const CustomerHistory& h,
                         int categories);
// Every customer's money by category, one document: free slots and names
// beginning with four blanks are passed over (no heading); every other
// customer gets its heading, with or without blocks. Returns the customers
// passed over for their history (see above).
std::vector<std::string> printAllCustomerTotals(plat::Printer& pr, const core::Session& s, int categories);
// One customer's items of categories `from` to `to`, category by category,
// in record order within each: a block for each record whose own 24 amounts
// do not add up to 0. Prints no heading.
void printCustomerItems(HistoryPrintout& out, const CustomerHistory& h, int from, int to);

// --- Monthly money ----------------------------------------------------------
// The month typed (its first two characters): a whole number from 1 to 12
// ("1." reads 1); nothing for any other text (blank, letters, 0, 13, -1, ".5").
std::optional<int> typedMonth(std::string_view text);
inline constexpr const char* kNoMonth = "No Month Entered";

// Every customer's money in month `month` (1 to 12), in customer order:
// each customer not passed over (isSkippedName) whose month money (single
// precision, the history records in order) is not exactly 0, and the
// single-precision sum of those moneys. The customer file is read before
// anything is given; a sum beyond a Single is refused before anything is
// listed or printed, naming the customer or the total.
struct MonthlyCustomer {
    int number = 0;
    std::string name;
    float money = 0;
};
struct MonthlyMoney {
    std::vector<MonthlyCustomer> customers;
    float total = 0;
    int historiesRead = 0;  // customers not passed over
};
MonthlyMoney monthlyCustomerMoney(const core::Session& s, int month);
// The list row of one customer: number "00000", 12 blanks, name (25), 22
// blanks, money "000000.00", filled with blanks to 160.
std::string monthlyMoneyRow(int number, std::string_view name, float money);
// The printed report of one month's money (`monthText` as typed): title,
// heads, a line for each customer, the total line; one job.
void printMonthlyCustomerMoney(plat::Printer& pr, const core::Session& s, const MonthlyMoney& money,
                               std::string_view monthText);

// --- The count section ------------------------------------------------------
inline constexpr const char* kCountTitleAll =
    "     PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  ";
inline constexpr const char* kCountTitleRange =
    "    PRINT-OUT OF 12 MONTH ITEM SALES COUNT HISTORY IN CATEGORY NUMBER ORDER FOR CUSTOMER  ";

// A record's line in the count section: whether its twelve counts (summed
// in single precision, a sum beyond a Single refused naming the item) are
// not 0.
float yearCount(const core::CustomerItemHistoryRecord& r);

// One customer's count section for categories `from` to `to`: the 12-point
// blank line, then at 7 points the title (+ the 25-character name, "AS OF  ",
// the date), the heads and a rule of 241 hyphens; for each category in
// order the records of it whose year count is not 0, each line followed by
// a rule of 240 hyphens; a rule of 137 equals signs. Does not end the job.
// Every year count is worked out before the first line prints.
void printCountSection(plat::Printer& pr, const core::Session& s, std::string_view title, std::string_view name,
                       const CustomerHistory& h, int from, int to);
// Every customer but the free slots (a blank name gets its section),
// categories 1 to `categories`, one job. Returns the customers passed over
// for their history (see above).
std::vector<std::string> printAllCustomerCounts(plat::Printer& pr, const core::Session& s, int categories);

} // namespace reports
