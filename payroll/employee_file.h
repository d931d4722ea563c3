#pragma once
// The employee file "Payroll.dat": 340-byte EmployeeRecord records
// (core/records.h), record n the employee numbered n. Every screen of the
// payroll program reaches it through these functions, from the data root
// whatever the current folder.
//
// Reading: the count is the record file's (core/recordfile.h): a cut-short
// last record is counted, read with its missing bytes as zeros and named,
// and the next Add goes after it, leaving its bytes as they are; a missing
// file holds no records. A walk over the file reads it once
// (forEachEmployee, readEmployees). Writing: records are planned into the
// caller's write step, whole records only; Add appends at the count + 1
// and is refused past record 32767.
#include <string>
#include <vector>

#include "core/files.h"
#include "core/recordfile.h"
#include "core/records.h"
#include "core/recordscan.h"

namespace core {
class Session;
class WriteStep;
} // namespace core

namespace payroll {

using core::EmployeeRecord;

inline constexpr const char* kEmployeeFileName = "Payroll.dat";
// The refusal of an Add to a file that holds 32767 records.
inline constexpr const char* kEmployeeFileFullText = "Employee file is full";
inline constexpr const char* kEmployeeQueryTitle = "Employee Input Query";

core::fs::path employeeFilePath(const core::Session& s);
// The file opened for reading records by number. A missing file is not
// made: it holds no records until the first Add's step writes it.
core::RecordFile openEmployeeFile(const core::Session& s);

// The number of records. Throws RuntimeError naming the file when it is
// there and cannot be read.
int employeeCount(const core::Session& s);
// Record n (1 to the count); throws RuntimeError(BadRecord) naming the
// file for any other n.
EmployeeRecord readEmployee(const core::Session& s, int n);
// Every record in record order (element 0 is record 1).
std::vector<EmployeeRecord> readEmployees(const core::Session& s);
// Visits every record in record order: f(record, number); a bool result
// false ends the walk.
template <class F> int forEachEmployee(const core::Session& s, F&& f) {
    return core::forEachRecord<EmployeeRecord>(employeeFilePath(s), std::forward<F>(f));
}

// The three tests by which the readers of the file pass records over. Each
// reader names the tests it applies; the list screens apply none.
struct EmployeeSkips {
    bool emptyName = false;  // the first character of Name is a blank
    bool openSlot = false;   // Name begins "OPEN"
    bool inactive = false;   // Active is "N" or "n"
};
bool hasEmptyName(const EmployeeRecord& r);
bool isOpenSlot(const EmployeeRecord& r);
bool isInactive(const EmployeeRecord& r);
// Whether one of the chosen tests passes the record over.
bool skipsEmployee(const EmployeeRecord& r, EmployeeSkips tests);

// Record n rewritten in place (n from 1 to the count as the step leaves it).
void writeEmployee(core::WriteStep& step, const core::Session& s, int n, const EmployeeRecord& r);
// The record appended as the count + 1, as the step leaves the file;
// returns its number. Throws RuntimeError(Refused) "Employee file is full"
// naming the file when the file holds 32767 records; nothing is planned.
int appendEmployee(core::WriteStep& step, const core::Session& s, const EmployeeRecord& r);
// The number the next Add gets: the count + 1 as the step leaves the file.
int nextEmployeeNumber(const core::WriteStep& step, const core::Session& s);

// The OPEN slot that a Delete leaves of `r`: number 0, Name "OPEN", the
// other texts blank, every number 0; Reserved keeps its bytes.
EmployeeRecord openSlotOf(const EmployeeRecord& r);

// A list row of the Employees screen and the lists: the record's Name (19
// characters) followed by blanks to 50.
std::string employeeListRow(const EmployeeRecord& r);
// The rows of every record in record order, in one walk of the file.
std::vector<std::string> employeeListRows(const core::Session& s);

} // namespace payroll
