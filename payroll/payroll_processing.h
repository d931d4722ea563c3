#pragma once
// The steps that move the pay of "Payroll.dat": the pay calculation's walk
// and Save, the current payroll with its ledger posting, and the monthly,
// quarterly and yearly processing. Each step that writes is one write step
// (core/write_step.h), made before it reads what it writes: all of its
// files change or none do.
//
// The processing passes over an employee record when its name begins with
// a blank or with "OPEN", or when it is inactive ("N" or "n"); the pay
// calculation's walk passes over the same records.
#include <string>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "ledger/gl_transactions.h"
#include "payroll/pay_calculation.h"

namespace payroll {

// --- The pay calculation's walk and Save ---------------------------------------

// The first record from `from` on (1 to the count) that the walk does not
// pass over: its number, 0 when none is left. Reads no record beyond the
// count.
struct EmployeeToPay {
    int number = 0;
    core::EmployeeRecord record{};
};
EmployeeToPay findEmployeeToPay(const core::Session& s, int from);

// Whether record n is still an employee slot (its name neither begins with
// a blank nor "OPEN"), and the record when it is. A number beyond the
// count is none.
bool readEmployeeSlot(const core::Session& s, int n, core::EmployeeRecord& out);

// Save of the calculated pay: record n read again under the step and its
// current pay block written in place (putCurrentPay); nothing else of the
// file changes. Returns false, writing nothing, when the record is no
// longer an employee slot (deleted meanwhile).
bool saveCurrentPay(const core::Session& s, int n, const HeldPay& pay, bool stateWholeDollars);

// --- Current payroll -------------------------------------------------------------

// The four totals of a current payroll, each summed in double precision
// and posted as a Single, rounded once: the entry then balances to a
// Single's rounding however many employees are paid (sums kept in single
// precision drift apart by a rounding for each employee).
struct PayrollTotals {
    double wages = 0;  // the wages (with the non-taxed income): debit 510
    double net = 0;    // the net pay: credit 101
    double tax = 0;    // FICA + Medicare + federal + state: credit 211
    double other = 0;  // other deductions + non-taxable deduction + insurance: credit 212
};

// Adds the record's current pay block into all three columns of its history
// rows (the federal whole dollars as a number), adds the amounts to the
// totals and zeroes the fourteen current members.
void moveCurrentPayToHistory(core::EmployeeRecord& r, PayrollTotals& totals);

// The "PAYROLL ENTRY" transaction of the general journal: today and a
// blank; C 101 net, C 211 tax, C 212 other, D 510 wages, two empty slots.
// A total beyond a Single refuses the payroll: RuntimeError(Overflow)
// "PAYROLL ENTRY: the wage total is out of range; the payroll was not
// processed".
ledger::GlTransaction payrollTransaction(const std::string& today, const PayrollTotals& totals);
// Its balance changes, in order: 510 + wages, 101 - net, 211 + tax,
// 212 + other.
std::vector<ledger::BalanceChange> payrollBalanceChanges(const PayrollTotals& totals);

// The accounts the posting needs.
inline constexpr int kPayrollAccounts[] = {510, 101, 211, 212};

// The refusals, each with nothing written.
inline constexpr const char* kProcessingQueryTitle = "Payroll Processing Query";
inline constexpr const char* kLedgerInUseText = "Ledger Files In Use By Another Program - Payroll Not Processed";
// "Ledger File Gl.dat Not Found - Payroll Not Processed"
std::string ledgerFileMissingText(const std::string& fileName);
// "Ledger Account 212 Not Found - Payroll Not Processed"; more than one:
// "Ledger Account 211, 212 Not Found - Payroll Not Processed".
std::string accountsMissingText(const std::vector<int>& accounts);

struct CurrentPayrollResult {
    std::string refusal;  // not empty: nothing was written
    PayrollTotals totals;
    int employees = 0;    // the employees processed
};

// Current payroll, one step ("Current payroll"): the data folder's lock;
// then, before any record is changed, the account file must be there and
// hold the four accounts by the posting's rule, "Payroll.dat" must read
// and "GLTRANS.DAT", where it is, must read (a file that cannot be read
// throws its error naming it); then each selected employee's pay moved into
// its history, "Payroll.dat" rewritten whole (every other byte as it was),
// and the transaction posted with its four balance changes
// (ledger::postTransaction). A write that fails puts all three files back
// and throws its error naming the file. A value no writer stores in either
// record file, or a history row or total that would leave a Single, is a
// refusal naming the file, the record and the member, nothing written:
// "Payroll.dat: record 3, CurrentWages is not a number - Payroll Not
// Processed", "Payroll.dat: record 2, PayHistory(5,1) would not fit a
// single-precision number - Payroll Not Processed".
CurrentPayrollResult processCurrentPayroll(const core::Session& s);

// --- Monthly, quarterly and yearly processing ---------------------------------------

// Column 1 (month), 2 (quarter) or 3 (year to date) of all twelve history
// rows of each selected employee set to 0, "Payroll.dat" rewritten whole in
// one step; the current pay and the ledger untouched. Returns the
// employees processed.
int processPeriod(const core::Session& s, core::EmployeeRecord::HistoryColumn column);

} // namespace payroll
