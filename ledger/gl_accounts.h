#pragma once
// The ledger account file and the rules every ledger screen and every poster
// shares.
//
// An account is one 40-byte core::GlAccountRecord of "Gl.dat" (World
// "GlI01.dat") in the data folder; records stand in the order they were
// added until the chart of accounts sorts the file, and none is ever
// removed. Only the first three characters of the account number identify
// an account, in one of two ways:
//   - by number value: the three characters read as a number ("10 " is 10,
//     "050" is 50), for numbers fixed by the system or held as numbers;
//   - by typed number: the three characters compared as text with the first
//     three characters of what was typed (the whole text when shorter),
//     blanks and case counting, for numbers typed into a box.
// Both walk from record 1 and the first match wins.
//
// The functions reach the file by its full path and leave the session's
// current folder and file slots as they found them. Each walk reads the file
// once. The writers plan their writes into a core::WriteStep (a record in
// place, or the whole file rewritten by the sort) and read the file as the
// step leaves it: the step is made, and the data folder locked, before they
// read what they will write.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "core/write_step.h"

namespace ledger {

// "Gl.dat", or "GlI01.dat" in the World edition.
core::fs::path glFilePath(const core::Session& s);
// Records in the file (0 when it is missing).
int accountCount(const core::Session& s);
// Every record in file order (element 0 is record 1).
std::vector<core::GlAccountRecord> readAllAccounts(const core::Session& s);

// --- Look-ups ---------------------------------------------------------------

// The value of an account number: its first three characters read as a
// number (blanks skipped; 0 when they hold none).
double accountValue(const core::GlAccountRecord& r);
bool matchesValue(const core::GlAccountRecord& r, double value);
bool matchesTyped(const core::GlAccountRecord& r, std::string_view typed);

// The first matching record: its number (0 for none) and its contents.
struct AccountMatch {
    int number = 0;
    core::GlAccountRecord record{};
    explicit operator bool() const { return number > 0; }
};
AccountMatch findAccountByValue(const core::Session& s, double value);
AccountMatch findAccountByTyped(const core::Session& s, std::string_view typed);
// The look-up by typed number in the account file as `step` leaves it.
AccountMatch findAccountByTyped(const core::WriteStep& step, const core::Session& s, std::string_view typed);

// Whether a typed number names an account already on file: by typed number,
// or by the value of the typed number (a one- or two-digit account is
// stored with blanks among its first three characters, so "50" typed does
// not match "50 " as text, yet every poster takes the two for one account).
bool accountInUse(const core::Session& s, std::string_view typed);
bool accountInUse(const core::WriteStep& step, const core::Session& s, std::string_view typed);

// Plans record n of the account file, written in place, into `step`.
void putAccount(core::WriteStep& step, const core::Session& s, int n, const core::GlAccountRecord& r);

// --- Posting ------------------------------------------------------------------

// The account a posting reaches: the first record whose number begins with
// the same three characters as the account number posted to. A posting names
// its account as a number (the journal slot holds it so, and the posters of
// fixed accounts know theirs by number), so the rule compares by value: the
// first three characters of the number's plain text ("1015" gives 101) read
// as a number, against the value of the record's first three characters.
// For the three-digit accounts every poster uses this is exactly the text
// rule; in addition a one- or two-digit account ("50" stored "50 ") and a
// zero-padded one ("050") are reached by their number, as the account
// screen already takes them for one account, so a journal line and the
// balance it moves always name the same account.
bool postsTo(const core::GlAccountRecord& r, double account);

// Adds a signed amount to the month and the year balance, each sum rounded
// to single precision. Throws core::RuntimeError(Overflow) naming `fileName`
// and the account when a sum does not fit a Single; the record is then left
// as it was.
void addToBalances(core::GlAccountRecord& r, float amount, const std::string& fileName);

// Adds a signed amount to both balances of the account a posting reaches
// and plans the record written back in place into `step`. An account not
// on file is skipped without a word: nothing is written. Returns the record
// posted to, 0 for none. This moves one balance alone; a screen that posts
// a transaction posts through ledger::postTransaction (gl_transactions.h),
// which applies the same rule to all its lines before it writes anything.
int postAmount(core::WriteStep& step, const core::Session& s, double account, float amount);

// --- Accounts ----------------------------------------------------------------

// The flag an account gets when it is added, from its number's value: "C"
// for 101 (cash), "R" for 301 (retained earnings), "E" for 302 (current
// earnings), a blank for any other.
std::string specialFlagFor(double value);

// The seventeen accounts the posting screens address by number.
struct BuiltInAccount {
    const char* number;
    const char* type;
    const char* description;
};
const std::array<BuiltInAccount, 17>& builtInAccounts();
bool isBuiltInAccount(double value);

// Plans an account appended at count + 1: number, description and type as
// given (each cut or padded to its width), both balances 0, the flag from
// the number's value. Throws core::RuntimeError(Refused) naming the file
// when it already holds 32767 records. Returns the new record's number.
int appendAccount(core::WriteStep& step, const core::Session& s, std::string_view number,
                  std::string_view description, std::string_view type);

// The Change rule: finds the typed number (by typed number); a built-in
// account, or none found, is left alone. Otherwise the record gets the
// typed number's value in plain decimal ("050" becomes "50"), the
// description and the type, keeps its balances and flag, and is planned
// written back in place. Returns whether a record is written.
bool changeAccount(core::WriteStep& step, const core::Session& s, std::string_view typed,
                   std::string_view description, std::string_view type);

// Puts the file in ascending text order of the five-character account
// number (a blank before the digits: "101" < "1010" < "11", "499" < "5" <
// "50"). Records move unchanged (a cut-short last one whole, its missing
// bytes zeros as it reads); records sharing a number keep their
// order, so none is lost. The file is planned rewritten whole into `step`
// (through a temporary file: a failure leaves the old file whole). A
// missing or empty file is left as it is. Returns the records in their new
// order.
std::vector<core::GlAccountRecord> sortAccounts(core::WriteStep& step, const core::Session& s);

// Lays down the file with the seventeen built-in accounts (balances 0) when
// the data folder has none, so that a new company can post at once: a step
// of its own. An existing file is never touched; something that is not a
// file standing at its path is named ("Gl.dat: cannot be read").
void installDefaultAccounts(const core::Session& s);

// --- Inventory value ----------------------------------------------------------

// The value of the stock: over every record of "Item.dat" (World
// "ItemI01.dat"), free slots included, the leading number of the on-hand
// text times that of the cost text, summed in double precision; 0 for a
// missing or empty file. Account 130 shows it in place of its stored
// balance, and the balance sheet shows it for its inventory accounts.
double inventoryValue(const core::Session& s);

// The balance a ledger display shows for an account: `stored` (the month or
// the year balance, as the screen shows), or for an account whose number
// begins "130" the inventory value rounded to single precision; the stored
// balance is not changed.
float shownBalance(const core::Session& s, const core::GlAccountRecord& r, float stored);

} // namespace ledger
