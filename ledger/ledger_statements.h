#pragma once
// The ledger's income rule and its period close.
//
// One rule says how the income and expense accounts make the net income:
// the profit and loss statement shows it, and the month and year close carry
// it into the earnings accounts, so the net a statement shows before a close
// is the net that close carries.
//
// The close folds the income (type "I") and expense (type "X") balances of
// the period into the current-earnings account (flag "E") and, at the year
// close, into the retained-earnings account (flag "R"), then empties the
// transaction file. Accounts of other types, and the month balances of the
// two earnings accounts, are never changed.
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"

namespace core { class Session; }

namespace ledger {

// --- The income rule ---------------------------------------------------------

// How an income account counts toward revenue. Inventory purchases (a
// description beginning "INVENTORY PURCHASES") and freight in ("FREIGHT
// IN"), in capitals, are negative incomes: their balances are subtracted
// from revenue. Any other income account is added ("Freight In" too).
enum class IncomeKind { Revenue, InventoryPurchases, FreightIn };
IncomeKind incomeKind(const core::GlAccountRecord& r);

// Types compared whole and case counting: "i" is neither.
bool isIncomeAccount(const core::GlAccountRecord& r);   // type "I"
bool isExpenseAccount(const core::GlAccountRecord& r);  // type "X"

// Revenue, expenses and their difference for the month and the year, summed
// in double precision over the accounts given.
struct IncomeTotals {
    double monthRevenue = 0, yearRevenue = 0;
    double monthExpenses = 0, yearExpenses = 0;
    double monthNet() const { return monthRevenue - monthExpenses; }
    double yearNet() const { return yearRevenue - yearExpenses; }
};
IncomeTotals incomeTotals(const std::vector<core::GlAccountRecord>& records);

// The close's own sums of the month balances (the income rule above), kept
// as Singles: each addition, income accounts then expense accounts in file
// order, is rounded to single precision, so a sum past 2^24 loses what a
// Single cannot hold, as the close always has; the statement's totals above
// stay in double precision. Throws core::RuntimeError(Overflow) for a sum
// beyond a Single.
struct CloseSums {
    float income = 0, expenses = 0;
};
CloseSums closeSums(const std::vector<core::GlAccountRecord>& records);

// Every account of the file, for a statement: the last record read stays in
// the session's CurrentAccount, as every ledger listing leaves it.
std::vector<core::GlAccountRecord> readAccountsForStatement(core::Session& s);

// --- The close ----------------------------------------------------------------

enum class ClosePeriod { Month, Year };

// The refusal of a close that would have nowhere to carry the net: the
// chart has no current-earnings account or, for the year, no retained-
// earnings account.
struct CloseRefusal {
    std::string text;
    std::string title;
};

// What a close did to the records in memory: which records it wrote back
// (element i for record i + 1) and the record it examined last (its number
// from 1: the current-earnings account after a month close, the retained-
// earnings account after a year close).
struct CloseChanges {
    std::vector<bool> written;
    int lastExamined = 0;
};

// The close applied to records in memory, pass after pass as the file is
// walked:
//   month: every income and expense account's month balance becomes 0, and
//          the month's net income is added to the year balance of the first
//          account flagged "E";
//   year:  both balances of every income and expense account become 0; the
//          month's net income plus the current-earnings year balance is
//          added to the year balance of the first account flagged "R", and
//          the current-earnings year balance becomes 0.
// The month's net income is closeSums(...) of the records as they were,
// income less expenses; the carried earnings of the year close are a Single
// too. New balances are rounded to single precision; a sum beyond a Single
// throws RuntimeError(Overflow) naming `fileName` (and the account), the
// records then being only partly closed (the caller writes nothing).
// A chart without the account the close carries into is refused: the
// refusal names `fileName`, and the records are left as they were.
std::optional<CloseRefusal> closeAccounts(std::vector<core::GlAccountRecord>& records, ClosePeriod period,
                                          const std::string& fileName, CloseChanges& changes);

// Runs a close on the account file ("Gl.dat", World "GlI01.dat") and empties
// the transaction file ("GLTRANS.DAT", World "GLTRANSI01.dat"), creating it
// empty when it is missing: one write step ("Monthly Processing", "Yearly
// Processing"), made before the account file is read. An account file that
// cannot be read is named ("Gl.dat: cannot be read"), never taken for an
// empty chart. Everything is checked before the first write (the earnings
// accounts, every new balance, that both files may be written); the account
// file is then rewritten whole, and the transaction file emptied after it.
// A refusal or a failure leaves both files byte for byte as they were; an
// account holding a value no writer stores is a refusal naming the file,
// record and member ("Gl.dat: record 5, MonthBalance is not a number -
// Monthly Processing not done"). The session's CurrentAccount holds the last
// record examined.
//
// A transaction file that ends inside a transaction refuses the close
// ("GLTRANS.DAT: entry 12 ends before its 21 values; nothing was closed",
// "File Status Query"): a close does more than empty the file (the month's
// income and expenses go into the earnings), and once emptied the month's
// journal could never be listed or printed whole; the file is mended first
// (the cut transaction completed or removed), then the register prints it
// and the close runs.
std::optional<CloseRefusal> closeLedger(core::Session& s, ClosePeriod period);

} // namespace ledger
