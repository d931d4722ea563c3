#include "payroll/employee_file.h"

#include "core/errors.h"
#include "core/recordfile.h"
#include "core/session.h"
#include "core/write_step.h"

namespace payroll {

core::fs::path employeeFilePath(const core::Session& s) { return s.dataPath(kEmployeeFileName); }

int employeeCount(const core::Session& s) {
    return core::RecordStream(employeeFilePath(s), EmployeeRecord::length).count();
}

EmployeeRecord readEmployee(const core::Session& s, int n) {
    // One record: read from its place, not the whole file.
    core::fs::path p = employeeFilePath(s);
    if (n >= 1 && n <= employeeCount(s)) {
        core::RecordFile f(p, EmployeeRecord::length, false);
        return f.get<EmployeeRecord>(n);
    }
    throw core::RuntimeError(core::ErrorKind::BadRecord, p.filename().string(),
                             "record " + std::to_string(n) + " is not in the file");
}

std::vector<EmployeeRecord> readEmployees(const core::Session& s) {
    return core::readAllRecords<EmployeeRecord>(employeeFilePath(s));
}

bool hasEmptyName(const EmployeeRecord& r) { return r.Name.str()[0] == ' '; }
bool isOpenSlot(const EmployeeRecord& r) { return r.Name.str().compare(0, 4, "OPEN") == 0; }
bool isInactive(const EmployeeRecord& r) { return r.Active == "N" || r.Active == "n"; }

bool skipsEmployee(const EmployeeRecord& r, EmployeeSkips tests) {
    return (tests.emptyName && hasEmptyName(r)) || (tests.openSlot && isOpenSlot(r)) ||
           (tests.inactive && isInactive(r));
}

void writeEmployee(core::WriteStep& step, const core::Session& s, int n, const EmployeeRecord& r) {
    step.putRecord(employeeFilePath(s), EmployeeRecord::length, n, core::encodeRecord(r));
}

int nextEmployeeNumber(const core::WriteStep& step, const core::Session& s) {
    return step.plannedRecordCount(employeeFilePath(s), EmployeeRecord::length) + 1;
}

int appendEmployee(core::WriteStep& step, const core::Session& s, const EmployeeRecord& r) {
    const int n = nextEmployeeNumber(step, s);
    if (n > core::kMaxRecordNumber)
        throw core::RuntimeError(core::ErrorKind::Refused, kEmployeeFileName, kEmployeeFileFullText);
    writeEmployee(step, s, n, r);
    return n;
}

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

} // namespace payroll
