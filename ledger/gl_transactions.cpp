#include "ledger/gl_transactions.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/errors.h"
#include "core/files.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "core/seqfile.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "ledger/log_append.h"

namespace ledger {

namespace {

constexpr std::uintmax_t kShortFile = 5;  // a file this long or shorter holds no transaction
constexpr int kTransactionValues = 3 + 3 * kSlots;

bool isFlag(std::string_view line) {
    const std::string_view v = valueOf(line);
    return v == "D" || v == "C" || v == "X";
}

// A whole transaction as the posters write it: each slot's first line a
// flag "D", "C" or "X", the journal code none of them. A journal that ends
// inside a transaction puts a number or the code of the transaction cut
// short where a flag stands, or a flag where the code stands.
bool wholeTransaction(const LastEntryLines& lines) {
    if (isFlag(lines[0])) return false;
    for (int slot = 0; slot < kSlots; ++slot)
        if (!isFlag(lines[static_cast<std::size_t>(3 + 3 * slot)])) return false;
    return true;
}

} // namespace

// --- Transactions ------------------------------------------------------------

GlTransaction newTransaction(std::string_view journalCode, std::string_view date, std::string_view description) {
    GlTransaction t;
    t.JournalCode = journalCode;
    t.TransactionDate = date;
    t.Description = description;
    for (int n = 1; n <= kSlots; ++n) emptySlot(t, n);
    return t;
}

void setSlot(GlTransaction& t, int slot, std::string_view flag, float account, float amount) {
    t.DebitCredit[slot] = flag;
    t.Account[slot] = account;
    t.Amount[slot] = amount;
}

void emptySlot(GlTransaction& t, int slot) { setSlot(t, slot, "X", 0, 0); }

bool isPosting(const GlTransaction& t, int slot) { return t.DebitCredit[slot] != "X" && t.Amount[slot] != 0; }

bool isDebit(const GlTransaction& t, int slot) { return t.DebitCredit[slot] == "D"; }

// --- The file ---------------------------------------------------------------

core::fs::path transactionFilePath(const core::Session& s) { return s.dataPath("GLTRANS.DAT"); }

std::string transactionBytes(const GlTransaction& t) {
    core::SeqWriter w;
    w.text(t.JournalCode.str()).text(t.TransactionDate.str()).text(t.Description.str());
    for (int n = 1; n <= kSlots; ++n)
        w.text(t.DebitCredit[n].str()).number(t.Account[n]).number(t.Amount[n]);
    return w.bytes();
}

namespace {

// Visits each transaction; a damaged file throws its error, or, with
// `damage`, puts its message there.
void visitTransactions(core::SeqReader& r, const std::function<void(const GlTransaction&)>& f, std::string* damage) {
    GlTransaction t;
    while (!r.atEnd()) {
        try {
            r.beginEntry(kTransactionValues);
            t.JournalCode = r.readText();
            t.TransactionDate = r.readText();
            t.Description = r.readText();
            for (int n = 1; n <= kSlots; ++n) {
                t.DebitCredit[n] = r.readText();
                t.Account[n] = r.readSingle();
                t.Amount[n] = r.readSingle();
            }
        } catch (const core::RuntimeError& err) {
            if (!damage || err.kind() != core::ErrorKind::BadRecord) throw;
            *damage = err.message();
            return;
        }
        f(t);
    }
}

} // namespace

void forEachTransaction(const std::string& bytes, const std::string& fileName,
                        const std::function<void(const GlTransaction&)>& f, std::string* damage) {
    if (bytes.size() <= kShortFile) return;
    core::SeqReader r(bytes, fileName);
    visitTransactions(r, f, damage);
}

void forEachTransaction(const core::Session& s, const std::function<void(const GlTransaction&)>& f,
                        std::string* damage) {
    core::fs::path p = transactionFilePath(s);
    if (core::fileLength(p) <= kShortFile) return;
    core::SeqReader r(core::readFile(p), core::messageName(p));  // the bytes read are not copied again
    if (r.length() <= kShortFile) return;
    visitTransactions(r, f, damage);
}

std::string transactionFileCut(const std::string& bytes, const std::string& fileName) {
    if (bytes.size() <= kShortFile) return {};
    const std::size_t cut = core::cutEntry(bytes, kTransactionValues);
    return cut ? core::entryCutShort(fileName, static_cast<int>(cut), kTransactionValues).message() : std::string();
}

std::string transactionFileCut(const core::Session& s) {
    const core::fs::path p = transactionFilePath(s);
    if (core::fileLength(p) <= kShortFile) return {};
    return transactionFileCut(core::readFile(p), core::messageName(p));
}

std::vector<GlTransaction> parseTransactions(const std::string& bytes, const std::string& fileName,
                                             std::string* damage) {
    std::vector<GlTransaction> out;
    if (bytes.size() <= kShortFile) return out;
    // Room for as many transactions as the bytes could hold (21 values of
    // at least three bytes each), so the list is never moved as it grows:
    // pages never written are never touched.
    out.reserve(bytes.size() / 63 + 1);
    forEachTransaction(bytes, fileName, [&out](const GlTransaction& t) { out.push_back(t); }, damage);
    return out;
}

std::vector<GlTransaction> readTransactions(const core::Session& s, std::string* damage) {
    core::fs::path p = transactionFilePath(s);
    if (core::fileLength(p) <= kShortFile) return {};
    return parseTransactions(core::readFile(p), core::messageName(p), damage);
}

// --- Posting --------------------------------------------------------------

int signFor(PostSign sign, const core::GlAccountRecord& r) {
    switch (sign) {
    case PostSign::Add: return 1;
    case PostSign::Subtract: return -1;
    case PostSign::Debit:
    case PostSign::Credit: break;
    }
    const std::string& type = r.AccountType.str();
    int debit = 0;
    if (type == "A" || type == "X") debit = 1;
    else if (type == "L" || type == "P" || type == "I") debit = -1;
    return sign == PostSign::Debit ? debit : -debit;
}

namespace {

std::string postingName(const GlTransaction& t) {
    const std::string name = core::trimBoth(t.Description.str());
    return name.empty() ? std::string("The posting") : name;
}

// An amount that is NaN or infinite refuses the posting, naming it.
void requireNumber(const GlTransaction& t, const char* what, double account, float amount) {
    if (std::isfinite(amount)) return;
    throw core::RuntimeError(core::ErrorKind::Overflow, "",
                             postingName(t) + ": the " + what + " account " + core::generalText(account) +
                                 (std::isnan(amount) ? " is not a number" : " is out of range") +
                                 "; nothing was posted");
}

} // namespace

void checkPosting(const GlTransaction& t, const std::vector<BalanceChange>& changes, PostingCheck check) {
    // To the cent, each amount allowed its Single's rounding (a slot holds
    // a Single, which past 2^24 cents holds no cents at all): half a cent
    // and a unit of the last place of each amount.
    double debits = 0, credits = 0, allowed = 0.005;
    for (int n = 1; n <= kSlots; ++n) {
        requireNumber(t, "amount of", t.Account[n], t.Amount[n]);
        if (!isPosting(t, n)) continue;
        (isDebit(t, n) ? debits : credits) += static_cast<double>(t.Amount[n]);
        const float size = std::fabs(t.Amount[n]);
        allowed += static_cast<double>(std::nextafter(size, HUGE_VALF)) - size;
    }
    for (const BalanceChange& c : changes) requireNumber(t, "change to", c.account, c.amount);
    if (check == PostingCheck::AsTyped) return;
    if (std::fabs(debits - credits) <= allowed) return;
    throw core::RuntimeError(core::ErrorKind::Unbalanced, "",
                             postingName(t) + " does not balance: debits " + core::formatNumber(debits, "0.00") +
                                 ", credits " + core::formatNumber(credits, "0.00") + "; nothing was posted");
}

void postTransaction(core::WriteStep& step, const core::Session& s, const GlTransaction& t,
                     const std::vector<BalanceChange>& changes, AppendRule rule, PostingCheck check) {
    checkPosting(t, changes, check);
    // The new balances, in memory: the account file as the step leaves it
    // is read once and each change applied in order, as if the file were
    // opened for each. An account file that cannot be read refuses the
    // posting here, before anything is written.
    const core::fs::path gl = glFilePath(s);
    const std::string glName = core::messageName(gl);
    std::string accounts = step.planned(gl).value_or(std::string());
    const std::size_t length = core::GlAccountRecord::length;
    std::vector<core::GlAccountRecord> records =
        core::allRecords<core::GlAccountRecord>(core::RecordImage(gl, accounts, length));

    std::vector<bool> changed(records.size(), false);
    for (const BalanceChange& c : changes) {
        if (c.amount == 0) continue;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (!postsTo(records[i], c.account)) continue;
            int sign = signFor(c.sign, records[i]);
            if (sign != 0) {
                addToBalances(records[i], sign > 0 ? c.amount : -c.amount, glName);
                changed[i] = true;
            }
            break;
        }
    }
    bool anyChanged = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!changed[i]) continue;
        accounts.replace(i * length, length, core::encodeRecord(records[i]));
        anyChanged = true;
    }

    // The transaction, then the balances.
    const core::fs::path journal = transactionFilePath(s);
    const std::uintmax_t replaceUpTo = rule == AppendRule::ReplaceShort ? kShortFile : 0;
    if (step.plannedSize(journal).value_or(0) <= replaceUpTo) step.rewrite(journal, transactionBytes(t));
    else appendToLongLog(step, journal, kTransactionValues, transactionBytes(t), wholeTransaction);
    if (anyChanged) step.rewrite(gl, std::move(accounts));
}

void postTransaction(const core::Session& s, const GlTransaction& t, const std::vector<BalanceChange>& changes,
                     AppendRule rule, PostingCheck check) {
    core::WriteStep step(s.root(), "Posting");
    postTransaction(step, s, t, changes, rule, check);
    step.commit();
}

} // namespace ledger
