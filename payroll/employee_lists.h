#pragma once
// The employee lists of the payroll program: the list on the screen and on
// paper (Form51) and the printout of every employee's data (Form62). Each
// goes through every record of "Payroll.dat" from 1 to the count in record
// order and passes none over: OPEN slots and empty records are listed like
// employees. The lists show the record number ("000": 7 shows 007, 1234
// shows whole); the data printout shows the stored EmployeeNumber (0 for an
// OPEN slot). Each reads the file in one walk, and a file that cannot be
// read stops the list before anything is shown or printed.
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "platform/report_layout.h"

namespace core {
class Session;
}
namespace plat {
class Printer;
}

namespace payroll {

// The screen row of record n: Name (19), three blanks, the first 20 of
// Address, three blanks, the first 20 of CityStateZip, eight blanks and n
// through "000", blanks to 130.
std::string employeeScreenRow(const core::EmployeeRecord& r, int n);
// The rows of every record in record order.
std::vector<std::string> employeeScreenRows(const core::Session& s);

// The printed list: its heading block, and the items of record n's line
// (each line is followed by a rule of kEmployeeListRule dashes).
inline constexpr int kEmployeeListRule = 181;
plat::ReportHeading employeeListHeading(const std::string& today);
std::vector<plat::ReportItem> employeeListItems(const core::EmployeeRecord& r, int n);
void printEmployeeList(const core::Session& s, plat::Printer& pr);

// The data printout: the items of a record's line, and the printout (its
// two rules of kEmployeeDataRule dashes end no line, so that with no record
// they run on in one).
inline constexpr int kEmployeeDataRule = 197;
std::vector<plat::ReportItem> employeeDataItems(const core::EmployeeRecord& r);
void printEmployeeData(const core::Session& s, plat::Printer& pr);

} // namespace payroll
