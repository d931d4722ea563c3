#pragma once
// The ledger's transaction file "GLTRANS.DAT" (World "GLTRANSI01.dat"): the
// journal of the month, emptied by the month and year close. Every screen
// that posts to the ledger appends one transaction to it and moves the
// balances of the accounts it names; both happen in one step,
// postTransaction, which every poster calls.
//
// A transaction is 21 values, one a line, each line ended by CR LF:
//   1  journal code, 7 characters ("GENJOUR", "RECEIPT", "DISBURS")
//   2  date, 11 characters (normally "MM-DD-YYYY" and a blank)
//   3  description, 25 characters
//   4..21 six slots of three values: the flag ("D" debit, "C" credit, "X"
//      an empty slot), the account number and the amount, the numbers in
//      the printed form " 101 ", " 12.5 ", "-3 ".
// Texts are cut or padded with blanks to their widths; a text holding a
// comma is written in double quotes so it reads back whole. An empty slot
// is "X", 0, 0. There is no header, separator or count.
#include <functional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "core/shared.h"
#include "core/write_step.h"

namespace ledger {

// One transaction; the shared variable GlEntry holds the one being posted
// or the last one read. Slots are numbered 1 to 6.
using GlTransaction = core::GlEntryValues;
constexpr int kSlots = 6;

// A transaction with the code, date and description given and six empty
// slots.
GlTransaction newTransaction(std::string_view journalCode, std::string_view date, std::string_view description);
void setSlot(GlTransaction& t, int slot, std::string_view flag, float account, float amount);
void emptySlot(GlTransaction& t, int slot);

// A slot is a posting when its flag is not "X" and its amount is not 0; the
// flag "D" makes it a debit, any other flag a credit.
bool isPosting(const GlTransaction& t, int slot);
bool isDebit(const GlTransaction& t, int slot);

// --- The file ---------------------------------------------------------------

core::fs::path transactionFilePath(const core::Session& s);

// The 21 lines of a transaction, as written.
std::string transactionBytes(const GlTransaction& t);

// Whether a new transaction goes after what the file holds or replaces it.
enum class AppendRule {
    ReplaceShort,        // a file of 5 bytes or fewer is replaced; a longer one is appended to
    AppendWhenNotEmpty,  // only an empty file is replaced (the vendor cash purchase)
};

// Every complete transaction of the file, in file order. A missing file and
// a file of 5 bytes or fewer hold none. Reading stops at the last complete
// transaction: a cut or garbled tail is left out, never an error.
std::vector<GlTransaction> readTransactions(const core::Session& s);
std::vector<GlTransaction> parseTransactions(const std::string& bytes, const std::string& fileName);
// The same transactions visited one at a time, in file order, none kept:
// for a listing of a long file that needs each only once.
void forEachTransaction(const std::string& bytes, const std::string& fileName,
                        const std::function<void(const GlTransaction&)>& f);
void forEachTransaction(const core::Session& s, const std::function<void(const GlTransaction&)>& f);

// --- Posting --------------------------------------------------------------

// How a posting moves the balances of its account.
enum class PostSign {
    Add,       // the amount is added to both balances
    Subtract,  // subtracted from both
    Debit,     // by the account's type: added to "A" and "X", subtracted from "L", "P" and "I"
    Credit,    // the reverse of Debit
};
// +1, -1, or 0 for a type the sign does not move.
int signFor(PostSign sign, const core::GlAccountRecord& r);

// One balance change: the account (found by ledger::postsTo, the first
// match), the amount as the slot holds it, and its sign.
struct BalanceChange {
    double account = 0;
    float amount = 0;
    PostSign sign = PostSign::Add;
};

// Posts one transaction as part of `step`: plans its append to the
// transaction file by `rule`, then the changes applied in order to the
// account file as the step leaves it (a later change sees what an earlier
// one did; an account not on file, an amount of 0 or a type the sign does
// not move changes nothing), the account file rewritten whole when a
// balance changes; it never grows. The account file is read here: one that
// cannot be read, or a sum beyond a Single (Overflow naming the account
// file), refuses the posting before anything is written. The step's
// commit checks, writes and, on a failure, puts both files back.
void postTransaction(core::WriteStep& step, const core::Session& s, const GlTransaction& t,
                     const std::vector<BalanceChange>& changes, AppendRule rule = AppendRule::ReplaceShort);
// A posting that is a step of its own ("Posting").
void postTransaction(const core::Session& s, const GlTransaction& t, const std::vector<BalanceChange>& changes,
                     AppendRule rule = AppendRule::ReplaceShort);

} // namespace ledger
