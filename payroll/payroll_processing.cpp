/*
 * Walks the employee file to find whose pay to calculate, saves that pay, moves saved pay into
 * history with one ledger entry, and clears history columns when a period closes. The two bulk
 * runs share changeSelected, which edits an image of the file in memory that is then handed to a
 * write step. Writers create their step before reading, so the data cannot change under them, and
 * leaving before commit drops what was planned. Amounts pass from the record walk to the ledger
 * through PayrollTotals. Calculated pay must be saved before the current payroll runs, since that
 * run zeroes the current block.
 */
#include "payroll/payroll_processing.h"

#include <algorithm>
#include <optional>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/recordscan.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "payroll/employee_file.h"

namespace payroll {

namespace {

// Used by both the pay walk and the bulk runs. If the two tested differently, pay could be
// calculated for a record that the payroll then passes over.
constexpr EmployeeSkips kAllTests{true, true, true};

// total + amount in single precision; what() names the sum in the refusal
// when it leaves a Single's range.
template <class What> float sum(float total, double amount, What&& what) {
    try {
        // The addition is done in double and rounded to a Single once. what is a callable so that
        // its text is built only when a sum fails, not for each cell of each record.
        return core::toSingle(static_cast<double>(total) + amount);
    } catch (const core::RuntimeError& e) {
        if (e.kind() != core::ErrorKind::Overflow) throw;
        throw core::RuntimeError(core::ErrorKind::Overflow, "",
                                 std::string(what()) + " would not fit a single-precision number");
    }
}
auto named(const char* what) {
    return [what] { return what; };
}

// The file's records, each visited as a record that may be changed; the
// bytes of a record visited are put back encoded where it changed (a
// cut-short last record written whole). Bytes of records passed over or
// left as they were stay as they are. A value no writer stores, or a sum
// that leaves a Single, throws naming the file and the record
// ("Payroll.dat: record 3, CurrentWages is not a number").
template <class F> int changeSelected(const core::fs::path& p, core::Bytes& file, F&& change) {
    const std::size_t length = core::EmployeeRecord::length;
    const core::RecordImage records(p, file, length);
    int changed = 0;
    core::EmployeeRecord r;
    for (int n = 1; n <= records.count(); ++n) {
        records.getInto(r, n);
        if (skipsEmployee(r, kAllTests)) continue;
        try {
            change(r);
        } catch (const core::RuntimeError& e) {
            // Only an overflow that names no file yet is given the file and record here, which is
            // how sum throws it; an error that already names its file passes unchanged.
            if (e.kind() != core::ErrorKind::Overflow || !e.file().empty()) throw;
            throw core::RuntimeError(e.kind(), records.name(), "record " + std::to_string(n) + ", " + e.what());
        }
        const core::Bytes encoded = core::encodeRecord(r);
        // Comparing encoded bytes leaves a record alone when change made no difference to it.
        if (encoded != records.bytes(n)) {
            const std::size_t at = static_cast<std::size_t>(n - 1) * length;
            // The length is held to the bytes left in the file: a last record with only 40 bytes
            // gives up those 40 and takes the full encoding, so the file grows.
            file.replace(at, std::min(length, file.size() - at), encoded);
        }
        // Counts records visited, not records altered, so an employee with no current pay is
        // included.
        ++changed;
    }
    return changed;
}

const char* periodStepName(core::EmployeeRecord::HistoryColumn column) {
    switch (column) {
    case core::EmployeeRecord::MonthToDate: return "Monthly processing";
    case core::EmployeeRecord::QuarterToDate: return "Quarterly processing";
    // Leaves the switch for the return below, which also gives every path a value.
    case core::EmployeeRecord::YearToDate: break;
    }
    return "Yearly processing";
}

} // namespace

// --- The pay calculation's walk and Save ---------------------------------------

EmployeeToPay findEmployeeToPay(const core::Session& s, int from) {
    EmployeeToPay found;
    core::RecordStream in(employeeFilePath(s), core::EmployeeRecord::length);
    for (std::string_view b; in.next(b);) {
        // Records before from are passed by number alone, without being decoded. A caller goes on
        // with the found number plus 1.
        if (in.number() < from) continue;
        core::EmployeeRecord r = in.decode<core::EmployeeRecord>(b);
        if (skipsEmployee(r, kAllTests)) continue;
        found.number = in.number();
        found.record = r;
        break;
    }
    return found;
}

bool readEmployeeSlot(const core::Session& s, int n, core::EmployeeRecord& out) {
    if (n < 1 || n > employeeCount(s)) return false;
    core::EmployeeRecord r = readEmployee(s, n);
    // Only two tests here, unlike the walk: an employee made inactive after the calculation still
    // counts as a slot and can have the pay saved. out is left untouched whenever the result is
    // false.
    if (hasEmptyName(r) || isOpenSlot(r)) return false;
    out = r;
    return true;
}

bool saveCurrentPay(const core::Session& s, int n, const HeldPay& pay, bool stateWholeDollars) {
    // Made before the record is read, so no other step can change it between the read and the
    // write.
    core::WriteStep step(s.root(), "Save pay");
    core::EmployeeRecord r;
    if (!readEmployeeSlot(s, n, r)) return false;
    // The pay goes onto the freshly read record, so changes made to its other members since the
    // calculation are kept.
    putCurrentPay(r, pay, stateWholeDollars);
    writeEmployee(step, s, n, r);
    step.commit();
    return true;
}

// --- Current payroll -------------------------------------------------------------

void moveCurrentPayToHistory(core::EmployeeRecord& r, PayrollTotals& totals) {
    using E = core::EmployeeRecord;
    // Totals are taken first because the current members are zeroed at the end. The entry balances
    // when net, tax and other make up the wages: 750 + 200 + 50 against 1000.
    totals.wages += r.CurrentWages;
    totals.net += r.CurrentNetPay;
    // The cast on the first term makes the additions run in double from left to right; without it
    // they could round in single precision before reaching the total.
    totals.tax += static_cast<double>(r.CurrentFica) + r.CurrentMedicare + r.CurrentFedWithholding +
                  r.CurrentStateWithholding;
    totals.other += static_cast<double>(r.CurrentOtherDeductions) + r.CurrentNonTaxDeduction + r.CurrentInsurance;
    // Hours and overtime hours have no history row, so they are missing here and are simply zeroed
    // below.
    const std::pair<E::HistoryRow, double> rows[] = {
        {E::RegularPayRow, r.CurrentRegularPay},
        {E::InsuranceRow, r.CurrentInsurance},
        {E::OvertimePayRow, r.CurrentOvertimePay},
        {E::AdditionalIncomeRow, r.CurrentAdditionalIncome},
        {E::WagesRow, r.CurrentWages},
        {E::FicaRow, r.CurrentFica},
        {E::MedicareRow, r.CurrentMedicare},
        {E::NonTaxDeductionRow, r.CurrentNonTaxDeduction},
        {E::FedWithholdingRow, r.CurrentFedWithholding},
        {E::StateWithholdingRow, r.CurrentStateWithholding},
        {E::OtherDeductionsRow, r.CurrentOtherDeductions},
        {E::NetPayRow, r.CurrentNetPay},
    };
    // Each amount goes into all three columns at once, so no period is ever rolled up into the
    // next: 100 added to 300, 900 and 5000 gives 400, 1000 and 5100. A sum that throws leaves r
    // half changed, but the exception also skips its encoding.
    for (const auto& [row, amount] : rows)
        for (int c = E::MonthToDate; c <= E::YearToDate; ++c)
            r.history(row, c) = sum(r.history(row, c), amount, [row, c] {
                return "PayHistory(" + std::to_string(row) + "," + std::to_string(c) + ")";
            });
    // Zeroing keeps the next payroll from adding the same pay to history and ledger a second time.
    r.CurrentHours = r.CurrentRegularPay = r.CurrentOvertimeHours = r.CurrentOvertimePay = 0;
    r.CurrentAdditionalIncome = r.CurrentWages = r.CurrentFica = r.CurrentMedicare = r.CurrentNonTaxDeduction = 0;
    r.CurrentFedWithholding = 0;
    r.CurrentStateWithholding = r.CurrentOtherDeductions = r.CurrentNetPay = r.CurrentInsurance = 0;
}

namespace {

// A total as posted: a Single; one beyond it refuses the payroll.
float posted(double total, const char* what) {
    try {
        return core::toSingle(total);
    } catch (const core::RuntimeError&) {
        throw core::RuntimeError(core::ErrorKind::Overflow, "",
                                 std::string("PAYROLL ENTRY: the ") + what +
                                     " total is out of range; the payroll was not processed");
    }
}

} // namespace

ledger::GlTransaction payrollTransaction(const std::string& today, const PayrollTotals& totals) {
    ledger::GlTransaction t = ledger::newTransaction("GENJOUR", today + " ", "PAYROLL ENTRY");
    // Slots 1 to 3 are the credits and slot 4 the one debit.
    ledger::setSlot(t, 1, "C", 101, posted(totals.net, "net pay"));
    ledger::setSlot(t, 2, "C", 211, posted(totals.tax, "tax"));
    ledger::setSlot(t, 3, "C", 212, posted(totals.other, "other deduction"));
    ledger::setSlot(t, 4, "D", 510, posted(totals.wages, "wage"));
    return t;
}

std::vector<ledger::BalanceChange> payrollBalanceChanges(const PayrollTotals& totals) {
    using ledger::PostSign;
    // The sign follows the account, not the side of the entry: 101 and 211 are both credited, yet
    // 101 falls and 211 rises. The same posted values as in the transaction are used, so journal
    // and balances agree.
    return {{510, posted(totals.wages, "wage"), PostSign::Add},
            {101, posted(totals.net, "net pay"), PostSign::Subtract},
            {211, posted(totals.tax, "tax"), PostSign::Add},
            {212, posted(totals.other, "other deduction"), PostSign::Add}};
}

std::string ledgerFileMissingText(const std::string& fileName) {
    return "Ledger File " + fileName + " Not Found - Payroll Not Processed";
}

std::string accountsMissingText(const std::vector<int>& accounts) {
    std::string list;
    for (int a : accounts) list += (list.empty() ? "" : ", ") + std::to_string(a);
    return "Ledger Account " + list + " Not Found - Payroll Not Processed";
}

CurrentPayrollResult processCurrentPayroll(const core::Session& s) {
    CurrentPayrollResult out;
    // The lock first: another program posting to the same ledger waits, and
    // nothing changes between the checks below and the last write.
    std::optional<core::WriteStep> step;
    // The optional lets the constructor fail inside its own try while the step, and its lock, live
    // on to the end of the function.
    try {
        step.emplace(s.root(), "Current payroll");
    } catch (const core::RuntimeError& e) {
        // Only the locked case becomes a refusal text; any other error goes to the caller.
        if (e.kind() != core::ErrorKind::Refused || e.message() != core::kLockedText) throw;
        out.refusal = kLedgerInUseText;
        return out;
    }

    // Every check before the first record is changed.
    const core::fs::path gl = ledger::glFilePath(s);
    if (!core::fileExists(gl)) {
        out.refusal = ledgerFileMissingText(core::GlAccountRecord::fileName);
        return out;
    }
    // A value no writer stores in either file, or a sum beyond a Single,
    // refuses the payroll naming the file and the record.
    try {
        const std::vector<core::GlAccountRecord> accounts = ledger::readAllAccounts(s);
        std::vector<int> missing;
        for (int account : kPayrollAccounts)
            if (std::none_of(accounts.begin(), accounts.end(),
                             [account](const core::GlAccountRecord& r) { return ledger::postsTo(r, account); }))
                missing.push_back(account);
        if (!missing.empty()) {
            // The accounts were checked in the order 510, 101, 211, 212; sorting makes the message
            // list them upwards, as "101, 510".
            std::sort(missing.begin(), missing.end());
            out.refusal = accountsMissingText(missing);
            return out;
        }
        const core::fs::path payroll = employeeFilePath(s);
        core::Bytes file = step->planned(payroll).value_or(core::Bytes());
        core::fileExists(ledger::transactionFilePath(s));  // a journal that cannot be read names itself here

        // This walk fills out.totals through the lambda, so it must finish before the transaction
        // and the balance changes are built from them.
        out.employees =
            changeSelected(payroll, file, [&out](core::EmployeeRecord& r) { moveCurrentPayToHistory(r, out.totals); });
        if (out.employees > 0) step->rewrite(payroll, std::move(file));
        ledger::postTransaction(*step, s, payrollTransaction(s.todayText(), out.totals),
                                payrollBalanceChanges(out.totals));
    } catch (const core::RuntimeError& e) {
        if (e.kind() != core::ErrorKind::BadRecord && e.kind() != core::ErrorKind::Overflow) throw;
        // The walk may have stopped partway with some totals already added, so the result is reset
        // before the refusal is set.
        out = CurrentPayrollResult{};
        out.refusal = e.message() + " - Payroll Not Processed";
        return out;
    }
    // Outside the try, so a failed write reaches the caller as an error and never as a refusal,
    // which promises that nothing was written.
    step->commit();
    return out;
}

// --- Monthly, quarterly and yearly processing ---------------------------------------

int processPeriod(const core::Session& s, core::EmployeeRecord::HistoryColumn column) {
    core::WriteStep step(s.root(), periodStepName(column));
    const core::fs::path payroll = employeeFilePath(s);
    core::Bytes file = step.planned(payroll).value_or(core::Bytes());
    // Clears one column and leaves the others: closing the month turns 400, 1000 and 5100 into 0,
    // 1000 and 5100. Pay still in the current block is not in history yet, so the current payroll
    // must run first or that pay counts in the next period. The loop relies on the row numbers
    // running without gaps from RegularPayRow to NetPayRow.
    const int employees = changeSelected(payroll, file, [column](core::EmployeeRecord& r) {
        for (int row = core::EmployeeRecord::RegularPayRow; row <= core::EmployeeRecord::NetPayRow; ++row)
            r.history(row, column) = 0;
    });
    // With no employee selected the step ends without a commit and the file is not rewritten.
    if (employees > 0) {
        step.rewrite(payroll, std::move(file));
        step.commit();
    }
    return employees;
}

} // namespace payroll
