/*
 * Turns logs of eight-value entries into bytes and back, and plans additions, rewrites and
 * payments into a write step. parseEntries and logBytes are the two directions and must keep the
 * same order of values. The planning functions can take an earlier reading, whose stamp or bytes
 * decide whether it may stand in for the file. For an append to a kept log, planAppend comes
 * first, then the caller's commit, then takeAppend; stampWritten can then stamp the log anew. The
 * last functions format entries as list rows.
 */
#include "ledger/expense_log.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/seqfile.h"

namespace ledger {

namespace {

constexpr float kCashAccount = 101;

// Must equal the number of reads in parseEntries and of values logBytes writes for an entry.
constexpr int kValues = 8;

// The entries of the bytes. A damaged file (an entry cut short, a number
// beyond an Integer) throws, naming the file and the entry; with `damage`,
// gives the entries before the damage and the message there.
ExpenseLog parseEntries(const std::string& bytes, const std::string& fileName, std::string* damage) {
    ExpenseLog log;
    // Room for every entry the lines could hold, so the log is never moved
    // as it grows.
    log.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) / kValues + 1);
    core::SeqReader r(bytes, fileName);
    // Tells the handler whether the last place in the log is half filled. It is set before
    // beginEntry, so an entry refused there is removed too, while an error between entries removes
    // nothing.
    bool reading = false;  // an entry is being read in its place in the log
    try {
        while (!r.atEnd()) {
            ExpenseEntry& e = log.emplace_back();
            reading = true;
            r.beginEntry(kValues);
            e.EntryNumber = r.readInteger();
            e.GlAccountNumber = r.readInteger();
            e.Payee = r.readText();
            e.InvoiceNumber = r.readText();
            e.InvoiceDate = r.readText();
            e.DueDate = r.readText();
            e.OriginalAmount = r.readText();
            e.CurrentAmount = r.readText();
            reading = false;
        }
    } catch (const core::RuntimeError& err) {
        // Only a damaged record can be turned into a message, and only for a caller that asked for
        // it; other errors go on up.
        if (!damage || err.kind() != core::ErrorKind::BadRecord) throw;
        if (reading) log.pop_back();  // the entry the damage cut short
        *damage = err.message();
    }
    return log;
}

std::string fileNameOf(const core::fs::path& p) { return core::messageName(p); }

std::string bytesOf(const core::fs::path& p) { return core::readFileIfPresent(p).value_or(std::string()); }

} // namespace

core::fs::path expenseLogPath(const core::Session& s) { return s.dataPath("Expenses.Dat"); }

// --- The file -----------------------------------------------------------------

std::string logBytes(const ExpenseLog& log) {
    core::SeqWriter w;
    for (const ExpenseEntry& e : log) {
        w.number(static_cast<int>(e.EntryNumber)).number(static_cast<int>(e.GlAccountNumber));
        w.text(e.Payee.str()).text(e.InvoiceNumber.str()).text(e.InvoiceDate.str()).text(e.DueDate.str());
        w.text(e.OriginalAmount).text(e.CurrentAmount);
    }
    return w.bytes();
}

ExpenseLog parseLog(const std::string& bytes, const std::string& fileName, std::string* damage) {
    return parseEntries(bytes, fileName, damage);
}

ExpenseLog readLog(const core::fs::path& p, std::string* damage) { return parseLog(bytesOf(p), fileNameOf(p), damage); }

LogRead readLogFile(const core::fs::path& p) {
    LogRead r;
    // Taken before the bytes are read: a stamp taken only afterwards could describe a newer file
    // than the bytes in hand.
    const FileStamp before = stampNow(p);
    r.bytes = bytesOf(p);
    r.stamp = stampOfRead(before, p, r.bytes);
    r.entries = parseEntries(r.bytes, fileNameOf(p), &r.damage);
    return r;
}

void stampWritten(LogRead& log, const core::fs::path& p) { log.stamp = stampOfRead(stampNow(p), p, log.bytes); }

// Tries the cheapest source first: known's entries if the stamp still holds, then known's entries
// if the bytes are equal, then a fresh parse. A known with damage is not used, as its entries are
// only those before the damage. The result carries no stamp, whichever way it was made.
LogRead plannedLogRead(const core::WriteStep& step, const core::fs::path& p, const LogRead* known) {
    const bool whole = known && known->damage.empty();
    if (whole && unchangedSince(step, p, known->stamp)) {
        LogRead same;
        same.entries.reserve(known->entries.size() + 1);  // room for an entry appended
        same.entries.assign(known->entries.begin(), known->entries.end());
        same.bytes = known->bytes;
        return same;
    }
    LogRead now;
    // No planned content counts as an empty log, the same as a missing file.
    now.bytes = step.planned(p).value_or(std::string());
    now.entries = whole && known->bytes == now.bytes ? known->entries : parseEntries(now.bytes, fileNameOf(p), nullptr);
    return now;
}

ExpenseLog plannedLog(const core::WriteStep& step, const core::fs::path& p, const LogRead* known) {
    return plannedLogRead(step, p, known).entries;
}

std::optional<PlannedAppend> planAppend(core::WriteStep& step, const core::fs::path& p, ExpenseEntry e,
                                        std::size_t limit, const LogRead* known) {
    const std::string name = fileNameOf(p);
    // The screen's copy stands for the file while the file is unchanged
    // since; otherwise the log is read as the step leaves it (a damaged
    // file refuses the addition).
    const bool same = known && known->damage.empty() && unchangedSince(step, p, known->stamp);
    std::optional<LogRead> now;
    if (!same) now = plannedLogRead(step, p, known);
    // Refers to either the caller's copy or the fresh reading, so it must not be used once `now`
    // is moved into the result below.
    const LogRead& log = same ? *known : *now;
    if (log.entries.size() >= limit) return std::nullopt;
    // The cast holds as long as `limit` is at most 32767: with 32766 entries on file the new one
    // gets 32767, and the next is refused above.
    e.EntryNumber = static_cast<int16_t>(log.entries.size() + 1);
    const std::string entry = logBytes({e});
    PlannedAppend a;
    a.appended = core::entryAppendBytes(log.bytes, name, kValues, entry);
    // Parsed back from its own bytes, so the kept entry equals what a later reading gives. This
    // and the append check come before step.append, so an error in either leaves nothing planned.
    a.entry = parseEntries(entry, name, nullptr).front();
    step.append(p, a.appended);
    // The log is handed over only when the caller's copy could not be used; takeAppend goes by its
    // presence.
    if (now) {
        now->bytes += a.appended;
        now->entries.push_back(a.entry);
        a.log = std::move(now);
    }
    return a;
}

void takeAppend(LogRead& known, PlannedAppend a) {
    if (a.log) {
        known = std::move(*a.log);
        return;
    }
    known.bytes += a.appended;
    known.entries.push_back(std::move(a.entry));
    // The old stamp describes the file before the append, so it is cleared rather than kept with
    // the longer bytes.
    known.stamp = {};
}

std::optional<LogRead> appendToLog(core::WriteStep& step, const core::fs::path& p, ExpenseEntry e, std::size_t limit,
                                   const LogRead* known) {
    std::optional<PlannedAppend> a = planAppend(step, p, std::move(e), limit, known);
    if (!a) return std::nullopt;
    LogRead log;
    // No log in the plan means planAppend accepted `known`, so the pointer is not null here. The
    // extra place lets takeAppend add the entry without moving the others.
    if (!a->log) {
        log.entries.reserve(known->entries.size() + 1);
        log.entries.assign(known->entries.begin(), known->entries.end());
        log.bytes = known->bytes;
    }
    takeAppend(log, std::move(*a));
    return log;
}

LogRead rewriteLog(core::WriteStep& step, const core::fs::path& p, const ExpenseLog& log, const LogRead* known) {
    // A damaged file is never written anew: what follows the damage would go.
    plannedLogRead(step, p, known);
    LogRead written;
    written.bytes = logBytes(log);
    // Parsed without a damage string, so bytes that would not read back throw before the rewrite
    // is planned.
    written.entries = parseLog(written.bytes, fileNameOf(p));
    step.rewrite(p, written.bytes);
    return written;
}

ExpenseLog dropAndRenumber(const ExpenseLog& log) {
    ExpenseLog kept;
    for (const ExpenseEntry& e : log) {
        if (e.EntryNumber == 0) continue;
        kept.push_back(e);
        // Numbered after the push, so the size is already the new number: entries numbered 1, 0, 3
        // come out as 1, 2.
        kept.back().EntryNumber = static_cast<int16_t>(kept.size());
    }
    return kept;
}

// --- Paying -------------------------------------------------------------------

std::string amountAfterPayment(std::string_view current, std::string_view payment) {
    // "200" less "20.5" gives "179.5". Paying more than is owed is allowed and leaves a negative
    // amount: "100" less "125" gives "-25".
    const double left = core::val(current) - core::val(payment);
    if (!std::isfinite(left)) throw core::RuntimeError(core::ErrorKind::Overflow, "", "the amount owed is too large");
    return core::generalText(left);
}

GlTransaction paymentTransaction(const std::string& today, int16_t account, float payment) {
    GlTransaction t = newTransaction("DISBURS", today, "EXPENSE PAYMENTS");
    setSlot(t, 1, "D", account, payment);
    setSlot(t, 2, "C", kCashAccount, payment);
    return t;
}

// The payment is not taken off the entry here: `log` must already hold the reduced amount. Both
// parts go into the caller's step, which must not be committed if the posting throws after the
// rewrite was planned.
ExpenseLog payFromLog(core::WriteStep& step, core::Session& s, const core::fs::path& p, const ExpenseLog& log,
                      int16_t account, float payment) {
    // The log first, then the posting, as the step writes them.
    ExpenseLog written = rewriteLog(step, p, log).entries;
    postExpensePayment(step, s, account, payment);
    return written;
}

void postExpensePayment(core::WriteStep& step, core::Session& s, int16_t account, float payment) {
    // Set before the posting is planned, so GlEntry holds this payment even when postTransaction
    // throws.
    s.GlEntry = paymentTransaction(s.todayText(), account, payment);
    // The account is cast because an integer variable turned into a floating value inside braces
    // counts as narrowing.
    postTransaction(step, s, s.GlEntry,
                    {{static_cast<double>(account), payment, PostSign::Add}, {kCashAccount, payment, PostSign::Subtract}});
}

// --- The list row -------------------------------------------------------------

void appendLogRow(std::string& out, const ExpenseEntry& e, const LogRowLayout& layout) {
    core::appendNumber(out, static_cast<int>(e.EntryNumber), "00000");
    out.append(3, ' ');
    out += e.Payee.str();
    out.append(6, ' ');
    out += e.InvoiceNumber.str();
    out.append(static_cast<std::size_t>(layout.gapBeforeInvoiceDate), ' ');
    out += e.InvoiceDate.str();
    out += ' ';
    out += e.DueDate.str();
    out.append(2, ' ');
    core::appendText(out, e.OriginalAmount, layout.amountMask);
    out.append(static_cast<std::size_t>(layout.gapBetweenAmounts), ' ');
    core::appendText(out, e.CurrentAmount, layout.amountMask);
}

std::string logRow(const ExpenseEntry& e, const LogRowLayout& layout) {
    std::string row;
    appendLogRow(row, e, layout);
    return row;
}

void listLog(plat::ListRows& rows, const ExpenseLog& log, const LogRowLayout& layout) {
    rows.clear();
    rows.reserve(log.size());
    // Room for a row of the widest amounts, so each row is formatted into
    // its own storage once.
    constexpr std::size_t kRowRoom = 5 + 3 + 20 + 6 + 15 + 3 + 10 + 1 + 10 + 2 + 12 + 4 + 12;
    for (const ExpenseEntry& e : log) {
        std::string& row = rows.emplace_back();
        // The room is 103 characters, using the wider of the layouts' gaps. It is no limit:
        // amounts are free text, and a longer one just makes the string grow.
        row.reserve(kRowRoom);
        appendLogRow(row, e, layout);
    }
}

} // namespace ledger
