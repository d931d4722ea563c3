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

// Every transaction of the file, in file order. A missing file and a file
// of 5 bytes or fewer hold none. A damaged file (one that ends inside a
// transaction, or a number beyond a Single) throws core::RuntimeError
// (BadRecord) naming the file and the transaction ("GLTRANS.DAT: entry 12
// ends before its 21 values", "GLTRANS.DAT: entry 3, value 9 is out of
// range"); with `damage`, the transactions before the damage come back and
// its message is put there.
std::vector<GlTransaction> readTransactions(const core::Session& s, std::string* damage = nullptr);
std::vector<GlTransaction> parseTransactions(const std::string& bytes, const std::string& fileName,
                                             std::string* damage = nullptr);
// The same transactions visited one at a time, in file order, none kept:
// for a listing of a long file that needs each only once. Damage as above;
// without `damage`, the transactions before it have been visited when the
// error is thrown.
void forEachTransaction(const std::string& bytes, const std::string& fileName,
                        const std::function<void(const GlTransaction&)>& f, std::string* damage = nullptr);
void forEachTransaction(const core::Session& s, const std::function<void(const GlTransaction&)>& f,
                        std::string* damage = nullptr);
// The cut tail of the file, read without decoding it: the message naming
// the transaction the file ends inside ("GLTRANS.DAT: entry 12 ends before
// its 21 values"), or empty for a file that holds whole transactions (a
// missing one, or one of 5 bytes or fewer, holds none). The screens that
// show the balances the file's postings moved (the account display, the
// statements) name it, and the closes refuse to empty such a file.
std::string transactionFileCut(const core::Session& s);
std::string transactionFileCut(const std::string& bytes, const std::string& fileName);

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

// What postTransaction checks of a transaction before anything is planned.
enum class PostingCheck {
    // Every automatic posting (invoice, payments, purchase orders, cash
    // purchase, payroll, expense payment): its amounts are numbers and its
    // debits equal its credits.
    Balanced,
    // A journal entry typed by hand (the general journal and the cash
    // journals): its amounts are numbers; the debits need not equal the
    // credits.
    AsTyped,
};

// The one check of a posting. Every amount (each slot's and each balance
// change's) must be a number: NaN or an infinity refuses the posting,
// RuntimeError(Overflow) "PAYROLL ENTRY: the amount of account 510 is not a
// number; nothing was posted" ("is out of range" for an infinity). Under
// Balanced, the debits (the posting slots flagged "D") must equal the
// credits (the other posting slots) to the cent: they may differ by half a
// cent (a box shown rounded to the cent) and by each amount's Single
// rounding (a unit of its last place: a Single holds no cents past
// 167,772.16), no more. Otherwise RuntimeError(Unbalanced) "VENDOR CASH
// PURCHASE does not balance: debits 100.00, credits 80.00; nothing was
// posted".
void checkPosting(const GlTransaction& t, const std::vector<BalanceChange>& changes, PostingCheck check);

// Posts one transaction as part of `step`: checks it (checkPosting), then
// plans its append to the transaction file by `rule` (a file that ends
// inside a transaction refuses the posting, naming it; the file's last
// transaction is read, not the whole file: ledger/log_append.h), then the
// changes applied in order to the account file as the step leaves it (a later change sees what an earlier
// one did; an account not on file, an amount of 0 or a type the sign does
// not move changes nothing), the account file rewritten whole when a
// balance changes; it never grows. The account file is read here: one that
// cannot be read, or a sum beyond a Single (Overflow naming the account
// file), refuses the posting before anything is written. The step's
// commit checks, writes and, on a failure, puts both files back.
void postTransaction(core::WriteStep& step, const core::Session& s, const GlTransaction& t,
                     const std::vector<BalanceChange>& changes, AppendRule rule = AppendRule::ReplaceShort,
                     PostingCheck check = PostingCheck::Balanced);
// A posting that is a step of its own ("Posting").
void postTransaction(const core::Session& s, const GlTransaction& t, const std::vector<BalanceChange>& changes,
                     AppendRule rule = AppendRule::ReplaceShort, PostingCheck check = PostingCheck::Balanced);

} // namespace ledger
