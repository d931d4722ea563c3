#include "ledger/gl_transactions.h"

#include <algorithm>
#include <system_error>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/recordcodec.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "core/seqfile.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"

namespace ledger {

namespace {

constexpr std::uintmax_t kShortFile = 5;  // a file this long or shorter holds no transaction

// The sign-position text of a value with `digits` significant digits
// (" 12.5", "-.5").
std::string signTextOf(float v, int digits) {
    std::string t = core::generalText(static_cast<double>(v), digits);
    bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    if (t.size() > 1 && t[0] == '0' && t[1] == '.') t.erase(0, 1);
    return (negative ? "-" : " ") + t;
}

bool readsBackAs(const std::string& text, float v) {
    try {
        return core::toSingle(core::val(text)) == v;
    } catch (const core::RuntimeError&) {
        return false;
    }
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

std::string slotNumberText(float v) {
    for (int digits = 7; digits < 9; ++digits) {
        std::string t = signTextOf(v, digits);
        if (readsBackAs(t, v)) return t + " ";
    }
    return signTextOf(v, 9) + " ";  // nine digits always read back as the same Single
}

std::string transactionBytes(const GlTransaction& t) {
    core::SeqWriter w;
    w.text(t.JournalCode.str()).text(t.TransactionDate.str()).text(t.Description.str());
    for (int n = 1; n <= kSlots; ++n)
        w.text(t.DebitCredit[n].str()).line(slotNumberText(t.Account[n])).line(slotNumberText(t.Amount[n]));
    return w.bytes();
}

namespace {

void visitTransactions(core::SeqReader& r, const std::function<void(const GlTransaction&)>& f) {
    GlTransaction t;
    while (!r.atEnd()) {
        try {
            t.JournalCode = r.readText();
            t.TransactionDate = r.readText();
            t.Description = r.readText();
            for (int n = 1; n <= kSlots; ++n) {
                t.DebitCredit[n] = r.readText();
                t.Account[n] = r.readSingle();
                t.Amount[n] = r.readSingle();
            }
        } catch (const core::RuntimeError&) {
            break;  // a cut or garbled tail: what came before stands
        }
        f(t);
    }
}

} // namespace

void forEachTransaction(const std::string& bytes, const std::string& fileName,
                        const std::function<void(const GlTransaction&)>& f) {
    if (bytes.size() <= kShortFile) return;
    core::SeqReader r(bytes, fileName);
    visitTransactions(r, f);
}

void forEachTransaction(const core::Session& s, const std::function<void(const GlTransaction&)>& f) {
    core::fs::path p = transactionFilePath(s);
    if (core::fileLength(p) <= kShortFile) return;
    core::SeqReader r(core::readFile(p), p.filename().string());  // the bytes read are not copied again
    if (r.length() <= kShortFile) return;
    visitTransactions(r, f);
}

std::vector<GlTransaction> parseTransactions(const std::string& bytes, const std::string& fileName) {
    std::vector<GlTransaction> out;
    if (bytes.size() <= kShortFile) return out;
    // Room for as many transactions as the bytes could hold (21 values of
    // at least three bytes each), so the list is never moved as it grows:
    // pages never written are never touched.
    out.reserve(bytes.size() / 63 + 1);
    forEachTransaction(bytes, fileName, [&out](const GlTransaction& t) { out.push_back(t); });
    return out;
}

std::vector<GlTransaction> readTransactions(const core::Session& s) {
    core::fs::path p = transactionFilePath(s);
    if (core::fileLength(p) <= kShortFile) return {};
    return parseTransactions(core::readFile(p), p.filename().string());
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

void postTransaction(core::WriteStep& step, const core::Session& s, const GlTransaction& t,
                     const std::vector<BalanceChange>& changes, AppendRule rule) {
    // The new balances, in memory: the account file as the step leaves it
    // is read once and each change applied in order, as if the file were
    // opened for each. An account file that cannot be read refuses the
    // posting here, before anything is written.
    const core::fs::path gl = glFilePath(s);
    const std::string glName = gl.filename().string();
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
    else step.append(journal, transactionBytes(t));
    if (anyChanged) step.rewrite(gl, std::move(accounts));
}

void postTransaction(const core::Session& s, const GlTransaction& t, const std::vector<BalanceChange>& changes,
                     AppendRule rule) {
    core::WriteStep step(s.root(), "Posting");
    postTransaction(step, s, t, changes, rule);
    step.commit();
}

} // namespace ledger
