#pragma once
// The price exception report: the customer list that helps choose a range
// of customer numbers, and the printed exceptions of every customer of a
// range.
#include <string>
#include <vector>

#include "core/session.h"

namespace plat { class Printer; }

namespace masters {

// A row of the customer list: the alpha code, `afterAlpha` blanks, the
// record number through "0000", `afterNumber` blanks, the 25-character name.
std::string exceptionCustomerRow(const std::string& alpha, int number, const std::string& name, int afterAlpha,
                                 int afterNumber);

// The customers in the 26 letter passes of "SortAlphaDat.Dat" (customers of
// no letter left out, deleted customers too); or every record in record
// order, deleted customers included.
std::vector<std::string> exceptionCustomerRows(core::Session& s, bool alphaOrder, int afterAlpha, int afterNumber);

// The report for customer record numbers `from` to `to`, as one print job.
// Numbers outside the customer file print nothing; a customer whose file
// (missing or) holds 10 bytes or fewer prints only the rule after it. Every
// file is read before the job starts.
void printExceptionReport(core::Session& s, plat::Printer& pr, int from, int to);

} // namespace masters
