/*
 * Totals the income and expense accounts for statements and closes the books for a month or a
 * year. closeLedger opens one write step, checks the transaction file, decodes the accounts
 * through that step and gives them to closeAccounts, which works only in memory and marks the
 * records it changed. Just those records are then encoded back into the file's bytes, and the
 * commit covers both the accounts and the emptied transaction file. Refusals come back as values
 * and range failures are thrown, in both cases before the commit.
 */
#include "ledger/ledger_statements.h"

#include <algorithm>

#include "core/consistent_read.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"

namespace ledger {

namespace {

using core::GlAccountRecord;

constexpr const char* kCloseTitle = "Ledger Close Query";

// The first record flagged `flag`, as an index; -1 for none.
int firstFlagged(const std::vector<GlAccountRecord>& records, const char* flag) {
    // File order decides: when several records carry the flag, the first is used and the later
    // ones are ignored.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].SpecialFlag == flag) return static_cast<int>(i);
    return -1;
}

// A balance plus an amount, as a Single; out of range names the account.
float addedBalance(const GlAccountRecord& r, float balance, double amount, const std::string& fileName) {
    // The sum is formed in double precision and rounded once, by toSingle, so the amount is not
    // rounded on its own first.
    try {
        return core::toSingle(static_cast<double>(balance) + amount);
    } catch (const core::RuntimeError&) {
        throw core::RuntimeError(core::ErrorKind::Overflow, fileName,
                                 "the balance of account " + r.AccountNumber.trimmed() + " would be out of range");
    }
}

} // namespace

// --- The income rule ---------------------------------------------------------

IncomeKind incomeKind(const GlAccountRecord& r) {
    const std::string& d = r.Description.str();
    if (d.starts_with("INVENTORY PURCHASES")) return IncomeKind::InventoryPurchases;
    if (d.starts_with("FREIGHT IN")) return IncomeKind::FreightIn;
    return IncomeKind::Revenue;
}

bool isIncomeAccount(const GlAccountRecord& r) { return r.AccountType == "I"; }

bool isExpenseAccount(const GlAccountRecord& r) { return r.AccountType == "X"; }

// With revenue of 1000, inventory purchases of 300, freight in of 50 and expenses of 200 for the
// month, monthRevenue is 650 and monthNet() gives 450.
IncomeTotals incomeTotals(const std::vector<GlAccountRecord>& records) {
    IncomeTotals t;
    for (const GlAccountRecord& r : records) {
        if (isIncomeAccount(r)) {
            double sign = incomeKind(r) == IncomeKind::Revenue ? 1 : -1;
            t.monthRevenue += sign * r.MonthBalance;
            t.yearRevenue += sign * r.YearBalance;
        } else if (isExpenseAccount(r)) {
            t.monthExpenses += r.MonthBalance;
            t.yearExpenses += r.YearBalance;
        }
    }
    return t;
}

CloseSums closeSums(const std::vector<GlAccountRecord>& records) {
    CloseSums sums;
    for (const GlAccountRecord& r : records)
        if (isIncomeAccount(r)) {
            const double sign = incomeKind(r) == IncomeKind::Revenue ? 1 : -1;
            // Rounding after each addition makes the result depend on file order. From 16777216,
            // adding 1 twice stays at 16777216, where a double would reach 16777218.
            sums.income = core::toSingle(static_cast<double>(sums.income) + sign * r.MonthBalance);
        }
    for (const GlAccountRecord& r : records)
        if (isExpenseAccount(r)) sums.expenses = core::toSingle(static_cast<double>(sums.expenses) + r.MonthBalance);
    return sums;
}

std::vector<GlAccountRecord> readAccountsForStatement(core::Session& s) {
    // A posting writes several accounts in place: the statement reads them
    // as one state of the books.
    std::vector<GlAccountRecord> records =
        core::readConsistently(s.root(), [&] { return readAllAccounts(s); });
    // back() needs at least one record; with an empty file the session keeps the account it had.
    if (!records.empty()) s.CurrentAccount = records.back();
    return records;
}

// --- The close ----------------------------------------------------------------

std::optional<CloseRefusal> closeAccounts(std::vector<GlAccountRecord>& records, ClosePeriod period,
                                          const std::string& fileName, CloseChanges& changes) {
    // Both flags are looked up before a balance is touched, so a refusal returns the records
    // unchanged. A month close does not need the retained-earnings account, and its -1 is then
    // never used as an index.
    const int earnings = firstFlagged(records, "E");
    const int retained = firstFlagged(records, "R");
    if (earnings < 0) return CloseRefusal{"No Current Earnings Account (flag E) in " + fileName, kCloseTitle};
    if (period == ClosePeriod::Year && retained < 0)
        return CloseRefusal{"No Retained Earnings Account (flag R) in " + fileName, kCloseTitle};

    // The sums must be taken before the passes below, which set the month balances they add up to
    // 0.
    CloseSums sums;
    try {
        sums = closeSums(records);
    } catch (const core::RuntimeError& e) {
        if (e.kind() != core::ErrorKind::Overflow) throw;
        throw core::RuntimeError(core::ErrorKind::Overflow, fileName, "the month's sums would be out of range");
    }
    const double net = static_cast<double>(sums.income) - static_cast<double>(sums.expenses);
    // One element for each record, all false; closeLedger indexes it with the same positions when
    // it writes back.
    changes.written.assign(records.size(), false);
    // The income pass, then the expense pass.
    for (auto isClosed : {isIncomeAccount, isExpenseAccount}) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (!isClosed(records[i])) continue;
            records[i].MonthBalance = 0;
            if (period == ClosePeriod::Year) records[i].YearBalance = 0;
            changes.written[i] = true;
        }
    }
    GlAccountRecord& e = records[static_cast<std::size_t>(earnings)];
    changes.written[static_cast<std::size_t>(earnings)] = true;
    changes.lastExamined = earnings + 1;
    // With income 650, expenses 200 and 1000 already in the earnings account's year balance, a
    // month close leaves 1450 there.
    if (period == ClosePeriod::Month) {
        e.YearBalance = addedBalance(e, e.YearBalance, net, fileName);
        return std::nullopt;
    }
    // The carried earnings are a Single, as the sums are.
    float carried = 0;
    try {
        // With the same figures a year close carries 650 + 1000 - 200 = 1450. Retained earnings of
        // 5000 become 6450 and the current earnings go to 0, so this must be read before
        // e.YearBalance is cleared.
        carried = core::toSingle(static_cast<double>(sums.income) + e.YearBalance - static_cast<double>(sums.expenses));
    } catch (const core::RuntimeError&) {
        throw core::RuntimeError(core::ErrorKind::Overflow, fileName, "the year's earnings would be out of range");
    }
    e.YearBalance = 0;
    GlAccountRecord& r = records[static_cast<std::size_t>(retained)];
    r.YearBalance = addedBalance(r, r.YearBalance, carried, fileName);
    changes.written[static_cast<std::size_t>(retained)] = true;
    changes.lastExamined = retained + 1;
    return std::nullopt;
}

std::optional<CloseRefusal> closeLedger(core::Session& s, ClosePeriod period) {
    // The step, and the data folder's lock, before the account file is read.
    const char* stepName = period == ClosePeriod::Month ? "Monthly Processing" : "Yearly Processing";
    core::WriteStep step(s.root(), stepName);
    // The transaction file is checked before the accounts are decoded, since the close goes on to
    // empty it. An empty `cut` means no complaint; any other text ends the close with nothing
    // planned.
    const core::fs::path journal = transactionFilePath(s);
    if (const std::string cut = transactionFileCut(step.planned(journal).value_or(std::string()),
                                                   core::messageName(journal));
        !cut.empty())
        return CloseRefusal{cut + "; nothing was closed", "File Status Query"};
    const core::fs::path gl = glFilePath(s);
    const std::string glName = core::messageName(gl);
    const std::string before = step.planned(gl).value_or(std::string());
    const std::size_t length = GlAccountRecord::length;
    std::vector<GlAccountRecord> records;
    try {
        records = core::allRecords<GlAccountRecord>(core::RecordImage(gl, before, length));
    } catch (const core::RuntimeError& e) {
        // A balance no writer stores: named, and nothing carried.
        if (e.kind() != core::ErrorKind::BadRecord) throw;
        return CloseRefusal{e.message() + " - " + stepName + " not done", "Ledger Close Query"};
    }
    const std::size_t count = records.size();

    CloseChanges changes;
    // A refusal or an exception here leaves before the first rewrite is planned, so half-closed
    // records in memory never reach the file.
    if (auto refusal = closeAccounts(records, period, glName, changes)) return refusal;

    // Only the records the close wrote change (a cut-short last one written
    // whole); the bytes of the others stay as they are.
    std::string after = before;
    // Record i starts at byte i * length, so the third starts at 2 * length. On a cut-short last
    // record replace() takes only the bytes present and puts in the full encoding, which lengthens
    // the file.
    for (std::size_t i = 0; i < count; ++i)
        if (changes.written[i]) after.replace(i * length, length, core::encodeRecord(records[i]));

    // The accounts, then the transaction file emptied (made when missing).
    step.rewrite(gl, std::move(after));
    step.empty(transactionFilePath(s));
    step.commit();
    // Set only once the commit has succeeded. lastExamined counts from 1, hence the subtraction.
    s.CurrentAccount = records[static_cast<std::size_t>(changes.lastExamined - 1)];
    return std::nullopt;
}

} // namespace ledger
