/*
 * Gives access to the employee file: reading one record, all of them or just the names, testing
 * whether a record is passed over, and planning writes. Reads open the file by its path, while
 * writes and the numbering of new records go through the caller's write step, so a number takes
 * account of what that step has already planned.
 */
#include "payroll/employee_file.h"

#include "core/errors.h"
#include "core/recordfile.h"
#include "core/session.h"
#include "core/write_step.h"

namespace payroll {

core::fs::path employeeFilePath(const core::Session& s) { return s.dataPath(kEmployeeFileName); }

core::RecordFile openEmployeeFile(const core::Session& s) {
    return core::RecordFile(employeeFilePath(s), EmployeeRecord::length, false);
}

int employeeCount(const core::Session& s) {
    return core::RecordStream(employeeFilePath(s), EmployeeRecord::length).count();
}

// Opens the file for this one record; a loop over many numbers would open it each time, which
// readEmployees avoids.
EmployeeRecord readEmployee(const core::Session& s, int n) { return openEmployeeFile(s).get<EmployeeRecord>(n); }

std::vector<EmployeeRecord> readEmployees(const core::Session& s) {
    return core::readAllRecords<EmployeeRecord>(employeeFilePath(s));
}

bool hasEmptyName(const EmployeeRecord& r) { return r.Name.str()[0] == ' '; }
bool isOpenSlot(const EmployeeRecord& r) { return r.Name.str().compare(0, 4, "OPEN") == 0; }
bool isInactive(const EmployeeRecord& r) { return r.Active == "N" || r.Active == "n"; }

bool skipsEmployee(const EmployeeRecord& r, EmployeeSkips tests) {
    // A test counts only when its flag is set, so with no flags every record is kept.
    return (tests.emptyName && hasEmptyName(r)) || (tests.openSlot && isOpenSlot(r)) ||
           (tests.inactive && isInactive(r));
}

void writeEmployee(core::WriteStep& step, const core::Session& s, int n, const EmployeeRecord& r) {
    step.putRecord(employeeFilePath(s), EmployeeRecord::length, n, core::encodeRecord(r));
}

int nextEmployeeNumber(const core::WriteStep& step, const core::Session& s) {
    // Two appends in one step get different numbers: with 40 records on file the first gets 41 and
    // the second 42.
    return step.plannedRecordCount(employeeFilePath(s), EmployeeRecord::length) + 1;
}

int appendEmployee(core::WriteStep& step, const core::Session& s, const EmployeeRecord& r) {
    const int n = nextEmployeeNumber(step, s);
    if (n > core::kMaxRecordNumber)
        throw core::RuntimeError(core::ErrorKind::Refused, kEmployeeFileName, kEmployeeFileFullText);
    writeEmployee(step, s, n, r);
    return n;
}

// Starts from a fresh record, so a field not copied here loses its value on a Delete.
EmployeeRecord openSlotOf(const EmployeeRecord& r) {
    EmployeeRecord open;
    open.Name = "OPEN";
    open.Reserved = r.Reserved.str();
    return open;
}

std::string employeeListRow(const EmployeeRecord& r) {
    std::string row = r.Name.str();
    row.resize(50, ' ');
    return row;
}

std::vector<std::string> employeeListRows(const core::Session& s) {
    // The name is read where it lies; the rest of the record is not decoded.
    static const core::PackedField name = core::packedField(&EmployeeRecord::Name);
    core::RecordStream in(employeeFilePath(s), EmployeeRecord::length);
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(in.count()));
    for (std::string_view b; in.next(b);) {
        // Must give the same row as employeeListRow: the name laid over the start of 50 blanks,
        // which leaves the length at 50.
        std::string row(50, ' ');
        row.replace(0, name.size, core::fieldOf(b, name));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace payroll
