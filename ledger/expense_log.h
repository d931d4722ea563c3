#pragma once
// The entry logs of eight values: the expense tracker's "Expenses.Dat"
// (World "ExpensesI01.dat") and the vendor cash-purchase log
// "VendorCashPurch.Dat" share one layout and these functions; each screen
// names its own file and keeps its own copy of its own log.
//
// An entry is eight values, one a line, lines ended by CR LF; entries
// follow one another with no header or count, and an empty (or missing)
// file is an empty log:
//   1  entry number (Integer, printed " 1 ")
//   2  ledger account (Integer, printed " 520 "; 0 for a cash purchase)
//   3  payee, 20 characters
//   4  invoice number, 15 characters
//   5  invoice date, 10 characters (as typed, not checked)
//   6  due date, 10 characters (as typed)
//   7  original amount, exactly as typed (any text, empty included)
//   8  current amount, as typed, or after a payment the amount still owed
//      in plain decimal ("179.5", "-25")
// Texts are cut or padded with blanks; a text holding a comma is written in
// double quotes so it reads back whole.
//
// The k-th entry normally carries the number k: an addition numbers the new
// entry one more than the entries on file, and a deletion renumbers the
// whole log 1 to n. A correction may give any number; an entry numbered 0
// is left out at the next deletion.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/fixedtext.h"
#include "core/session.h"
#include "core/write_step.h"
#include "ledger/gl_transactions.h"
#include "ledger/log_append.h"
#include "platform/control.h"

namespace ledger {

struct ExpenseEntry {
    int16_t EntryNumber = 0;
    int16_t GlAccountNumber = 0;
    core::FixedText<20> Payee;
    core::FixedText<15> InvoiceNumber;
    core::FixedText<10> InvoiceDate;
    core::FixedText<10> DueDate;
    std::string OriginalAmount;
    std::string CurrentAmount;

    bool operator==(const ExpenseEntry&) const = default;
};
using ExpenseLog = std::vector<ExpenseEntry>;

// The screens keep a log in 5000 slots: a log never grows past this.
constexpr std::size_t kMaxLogEntries = 5000;
// The cash purchase log is kept whole in memory: it holds as many entries
// as the entry number can count.
constexpr std::size_t kMaxCashLogEntries = 32767;

// "Expenses.Dat", or "ExpensesI01.dat" in the World edition.
core::fs::path expenseLogPath(const core::Session& s);

// --- The file -----------------------------------------------------------------

std::string logBytes(const ExpenseLog& log);

// Every entry, in file order. A damaged file (values that run out inside
// an entry, a number out of the Integer range) throws RuntimeError
// (BadRecord) naming the file and the entry ("Expenses.Dat: entry 2 ends
// before its 8 values"); with `damage`, it gives the entries before the
// damage and the message there.
ExpenseLog parseLog(const std::string& bytes, const std::string& fileName, std::string* damage = nullptr);
// A missing file is an empty log.
ExpenseLog readLog(const core::fs::path& p, std::string* damage = nullptr);

// A log as a screen read it: its entries, the bytes they were read from,
// the damage where the reading stopped (empty when the file read whole;
// the entries are then those before the damage), and the file's stamp
// (ledger/log_append.h) taken with the reading.
struct LogRead {
    ExpenseLog entries;
    std::string bytes;
    std::string damage;
    FileStamp stamp;
};
LogRead readLogFile(const core::fs::path& p);
// The stamp of the file once a step that wrote `log` (as the writers below
// return it) has committed, taken while the step still holds the data
// folder: valid when the file holds those bytes.
void stampWritten(LogRead& log, const core::fs::path& p);

// The writers plan into a write step: the log is read as the step leaves
// it, and nothing is written until the step commits. Given `known` (the log
// as a screen read it), a file the step finds unchanged since (its stamp)
// is not read again, and one that still holds the bytes `known` was read
// from is not parsed again: its entries are known's. Each returns the log
// as it will read back, with its bytes.

// The log as the step leaves the file. A damaged file throws (BadRecord).
LogRead plannedLogRead(const core::WriteStep& step, const core::fs::path& p, const LogRead* known = nullptr);
ExpenseLog plannedLog(const core::WriteStep& step, const core::fs::path& p, const LogRead* known = nullptr);

// Appends `e` with the number of entries on file plus 1, as the one check
// of appends allows (core::entryAppendBytes). Returns the log as it will
// stand, or nullopt when it already holds `limit` entries (nothing
// planned). A damaged file refuses the addition (the damage's error,
// nothing planned), so the new entry never joins a broken one. `limit` is
// the most entries the log may hold: the expense tracker's kMaxLogEntries,
// the cash purchase log's kMaxCashLogEntries.
std::optional<LogRead> appendToLog(core::WriteStep& step, const core::fs::path& p, ExpenseEntry e,
                                   std::size_t limit = kMaxLogEntries, const LogRead* known = nullptr);
// The same append for a screen that keeps its log: its copy (`known`) is
// not copied. What is planned is the entry as numbered and the bytes
// appended, and, when the file no longer is as `known` was read from it,
// the log as it will stand (`log`). Once the step has committed,
// takeAppend makes `known` the log as it stands.
struct PlannedAppend {
    ExpenseEntry entry;
    std::string appended;
    std::optional<LogRead> log;
};
std::optional<PlannedAppend> planAppend(core::WriteStep& step, const core::fs::path& p, ExpenseEntry e,
                                        std::size_t limit = kMaxLogEntries, const LogRead* known = nullptr);
void takeAppend(LogRead& known, PlannedAppend a);

// Replaces the file with these entries (through a temporary file, so a
// failure leaves the old file whole). Returns them as they will read back.
// A damaged file is refused (the damage's error, nothing planned): it is
// never shortened.
LogRead rewriteLog(core::WriteStep& step, const core::fs::path& p, const ExpenseLog& log,
                   const LogRead* known = nullptr);

// The deletion: every entry numbered 0 left out, the rest numbered 1 to n
// in order.
ExpenseLog dropAndRenumber(const ExpenseLog& log);

// --- Paying -------------------------------------------------------------------

// The amount still owed after a payment: the number at the start of
// `current` less that of `payment`, in double precision, as plain decimal
// text of up to 15 significant digits ("100", "99.75", "-25"). Throws
// RuntimeError(Overflow) when either number or the result is beyond the
// range of a double.
std::string amountAfterPayment(std::string_view current, std::string_view payment);

// The payment's transaction: "DISBURS" of today, "EXPENSE PAYMENTS", a
// debit of the payment to the expense account and a credit to cash 101.
GlTransaction paymentTransaction(const std::string& today, int16_t account, float payment);

// Plans the log rewritten with `log` (the paid entry changed in it) and the
// payment posted, in one step: the transaction appended to "GLTRANS.DAT",
// the payment added to both balances of the expense account and taken from
// those of 101. The step's commit makes all three writes or none; an
// account file that cannot be read refuses the payment here, before
// anything is written. GlEntry holds the transaction. Returns the log as it
// will read back.
ExpenseLog payFromLog(core::WriteStep& step, core::Session& s, const core::fs::path& p, const ExpenseLog& log,
                      int16_t account, float payment);
// The payment's posting alone, planned after the log's rewrite (the
// screen's step plans that from the log as it stands): as payFromLog.
void postExpensePayment(core::WriteStep& step, core::Session& s, int16_t account, float payment);

// --- The list row -------------------------------------------------------------

// How a screen lines up an entry in its list: the entry number "00000",
// three blanks, the payee, six blanks, the invoice number, then the gap
// before the invoice date, the invoice date, a blank, the due date, two
// blanks, the original amount in `amountMask`, the gap between the amounts
// and the current amount. An amount that is wholly a number is shown in the
// mask; any other text as it stands.
struct LogRowLayout {
    int gapBeforeInvoiceDate;
    const char* amountMask;
    int gapBetweenAmounts;
};
// The expense tracker's rows.
constexpr LogRowLayout kExpenseRow{3, "00000.00", 3};
// The cash purchase screen's rows, and the lines of its printed log.
constexpr LogRowLayout kCashRow{2, "0000.00", 4};
constexpr LogRowLayout kCashPrintRow{1, "0000.00", 4};

std::string logRow(const ExpenseEntry& e, const LogRowLayout& layout);
void appendLogRow(std::string& out, const ExpenseEntry& e, const LogRowLayout& layout);
// A list's rows made the rows of the log's entries, each formatted in
// place.
void listLog(plat::ListRows& rows, const ExpenseLog& log, const LogRowLayout& layout);

} // namespace ledger
