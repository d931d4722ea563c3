/*
 * Finds, adds, changes, sorts and posts to the records of the general ledger's account file, and
 * works out the value of the stock from the item file. Searches come in two kinds: one reads the
 * file as it is on disk, the other reads it as a write step would leave it, so that a later change
 * in a step sees the earlier ones. Routines given a step leave the commit to their caller, while
 * the installation opens and commits its own. Accounts are matched on the first three characters
 * of the number, either as text or by value.
 */
#include "ledger/gl_accounts.h"

#include <algorithm>

#include "core/errors.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/recordfile.h"
#include "core/recordscan.h"

namespace ledger {

namespace {

using core::GlAccountRecord;

// A shorter text comes back whole. The result points into the text given, so it must be used
// before that text goes away.
std::string_view firstThree(std::string_view s) { return s.substr(0, 3); }

// The first record of the file that `match` accepts.
template <class Match> AccountMatch findFirst(const core::Session& s, Match&& match) {
    AccountMatch found;
    core::forEachRecord<GlAccountRecord>(glFilePath(s), [&](const GlAccountRecord& r, int n) {
        // Returning true goes on to the next record and false ends the scan, so the first match in
        // file order wins.
        if (!match(r)) return true;
        found = {n, r};
        return false;
    });
    return found;
}

// The first record of the account file as `step` leaves it that `match`
// accepts.
template <class Match> AccountMatch findPlanned(const core::WriteStep& step, const core::Session& s, Match&& match) {
    // No planned content, as when there is no file, gives the same empty match as a search that
    // finds nothing.
    AccountMatch found;
    std::optional<core::Bytes> bytes = step.planned(glFilePath(s));
    if (!bytes) return found;
    const core::RecordImage accounts(glFilePath(s), std::move(*bytes), GlAccountRecord::length);
    // Record numbers start at 1, which leaves 0 free to mean no account in postAmount.
    for (int n = 1; n <= accounts.count(); ++n) {
        GlAccountRecord r = accounts.get<GlAccountRecord>(n);
        if (match(r)) return {n, r};
    }
    return found;
}

} // namespace

core::fs::path glFilePath(const core::Session& s) { return s.dataPath("Gl.dat"); }

int accountCount(const core::Session& s) { return core::RecordImage(glFilePath(s), GlAccountRecord::length).count(); }

std::vector<GlAccountRecord> readAllAccounts(const core::Session& s) {
    return core::readAllRecords<GlAccountRecord>(glFilePath(s));
}

// --- Look-ups ---------------------------------------------------------------

double accountValue(const GlAccountRecord& r) { return core::val(firstThree(r.AccountNumber.str())); }

// Values ignore how a number is written, so "45" and "045" are equal here, while matchesTyped
// compares the characters and tells them apart.
bool matchesValue(const GlAccountRecord& r, double value) { return accountValue(r) == value; }

bool matchesTyped(const GlAccountRecord& r, std::string_view typed) {
    return firstThree(r.AccountNumber.str()) == firstThree(typed);
}

AccountMatch findAccountByValue(const core::Session& s, double value) {
    return findFirst(s, [value](const GlAccountRecord& r) { return matchesValue(r, value); });
}

AccountMatch findAccountByTyped(const core::Session& s, std::string_view typed) {
    return findFirst(s, [typed](const GlAccountRecord& r) { return matchesTyped(r, typed); });
}

AccountMatch findAccountByTyped(const core::WriteStep& step, const core::Session& s, std::string_view typed) {
    return findPlanned(step, s, [typed](const GlAccountRecord& r) { return matchesTyped(r, typed); });
}

// Either kind of match makes a number taken. With "45" on file, a typed "045" differs as text but
// has the same value, so it counts as in use.
bool accountInUse(const core::Session& s, std::string_view typed) {
    double value = core::val(typed);
    return bool(findFirst(s, [&](const GlAccountRecord& r) { return matchesTyped(r, typed) || matchesValue(r, value); }));
}

bool accountInUse(const core::WriteStep& step, const core::Session& s, std::string_view typed) {
    double value = core::val(typed);
    return bool(
        findPlanned(step, s, [&](const GlAccountRecord& r) { return matchesTyped(r, typed) || matchesValue(r, value); }));
}

// Replaces record n whole, or adds it when n is one past the last. Callers change a record they
// have read, so that the other fields keep their values.
void putAccount(core::WriteStep& step, const core::Session& s, int n, const GlAccountRecord& r) {
    step.putRecord(glFilePath(s), GlAccountRecord::length, n, core::encodeRecord(r));
}

// --- Posting ------------------------------------------------------------------

bool postsTo(const GlAccountRecord& r, double account) {
    // The account is turned into text and cut to three characters like the stored number, so both
    // sides are shortened the same way before their values are compared.
    return accountValue(r) == core::val(firstThree(core::generalText(account)));
}

// The amount is added as given, so the caller must already have applied the sign. The sum is made
// in double precision and rounded once to single.
void addToBalances(GlAccountRecord& r, float amount, const std::string& fileName) {
    // Both sums are made before either is stored.
    try {
        float month = core::toSingle(static_cast<double>(r.MonthBalance) + amount);
        float year = core::toSingle(static_cast<double>(r.YearBalance) + amount);
        // If either sum is out of range the exception comes before this point, so the record never
        // holds a new month balance beside an old year balance.
        r.MonthBalance = month;
        r.YearBalance = year;
    } catch (const core::RuntimeError&) {
        // Raised again so that the message names the file and the account, which the rounding
        // routine doesn't know.
        throw core::RuntimeError(core::ErrorKind::Overflow, fileName,
                                 "the balance of account " + r.AccountNumber.trimmed() + " would be out of range");
    }
}

// Reads the balance through the step, so two postings to one account add up: from 100, amounts of
// 50 and 25 leave 175. Returns the record number, or 0 with nothing written when no account
// matches.
int postAmount(core::WriteStep& step, const core::Session& s, double account, float amount) {
    AccountMatch m = findPlanned(step, s, [account](const GlAccountRecord& r) { return postsTo(r, account); });
    if (!m) return 0;
    addToBalances(m.record, amount, core::messageName(glFilePath(s)));
    putAccount(step, s, m.number, m.record);
    return m.number;
}

// --- Accounts ----------------------------------------------------------------

std::string specialFlagFor(double value) {
    // The flag is given when an account is made. changeAccount leaves it as it stands, even when
    // it writes a new type.
    if (value == 101) return "C";
    if (value == 301) return "R";
    if (value == 302) return "E";
    return " ";
}

// The table is made on the first call and lasts as long as the program, so the reference stays
// good. Its rows ascend by number, and installDefaultAccounts writes them in this order.
const std::array<BuiltInAccount, 17>& builtInAccounts() {
    // The descriptions are the roles the ledger integration display names.
    static const std::array<BuiltInAccount, 17> accounts{{
        {"101", "A", "CASH CHECKING"},
        {"109", "A", "PREPAID DEPOSITS"},
        {"110", "A", "ACCOUNTS RECEIVABLE"},
        {"130", "A", "INVENTORY"},
        {"210", "L", "ACCOUNTS PAYABLE"},
        {"211", "L", "PAYROLL TAXES PAYABLE"},
        {"212", "L", "OTHER DEDUCTIONS PAYABLE"},
        {"213", "L", "SALES TAXES PAYABLE"},
        {"301", "P", "RETAINED EARNINGS"},
        {"302", "P", "CURRENT EARNINGS"},
        {"401", "I", "SALES OR INCOME"},
        {"402", "I", "SHIPPING AND HANDLING"},
        {"409", "I", "DISCOUNTS GIVEN"},
        {"410", "I", "INVENTORY PURCHASES"},
        {"420", "I", "FREIGHT IN"},
        {"510", "X", "WAGES EXPENSE"},
        {"511", "X", "DISCOUNTS TAKEN"},
    }};
    return accounts;
}

bool isBuiltInAccount(double value) {
    const auto& all = builtInAccounts();
    return std::any_of(all.begin(), all.end(), [value](const BuiltInAccount& a) { return core::val(a.number) == value; });
}

namespace {
GlAccountRecord newAccount(std::string_view number, std::string_view description, std::string_view type) {
    // Starts from an empty record, so a new account has zero balances.
    GlAccountRecord r{};
    r.AccountNumber = number;
    r.Description = description;
    r.AccountType = type;
    r.SpecialFlag = specialFlagFor(core::val(number));
    return r;
}
} // namespace

int appendAccount(core::WriteStep& step, const core::Session& s, std::string_view number,
                  std::string_view description, std::string_view type) {
    const core::fs::path p = glFilePath(s);
    // Counts records already planned in this step, so several appends in one step get numbers of
    // their own: with 17 records the next is written as 18.
    const int count = step.plannedRecordCount(p, GlAccountRecord::length);
    if (count >= core::kMaxRecordNumber)
        throw core::RuntimeError(core::ErrorKind::Refused, core::messageName(p), "the account file is full");
    putAccount(step, s, count + 1, newAccount(number, description, type));
    return count + 1;
}

bool changeAccount(core::WriteStep& step, const core::Session& s, std::string_view typed,
                   std::string_view description, std::string_view type) {
    AccountMatch m = findAccountByTyped(step, s, typed);
    double value = core::val(typed);
    // A built-in number is refused like an unknown one, before anything is put in the step.
    if (!m || isBuiltInAccount(value)) return false;
    // The number is written back from its value, so leading zeros that were typed are not kept.
    m.record.AccountNumber = core::generalText(value);
    m.record.Description = description;
    m.record.AccountType = type;
    putAccount(step, s, m.number, m.record);
    return true;
}

std::vector<GlAccountRecord> sortAccounts(core::WriteStep& step, const core::Session& s) {
    const core::fs::path p = glFilePath(s);
    std::optional<core::Bytes> bytes = step.planned(p);
    const std::size_t length = GlAccountRecord::length;
    // With less than one full record there is nothing to sort, and the file is left untouched.
    if (!bytes || bytes->size() < length) return {};
    // Records past the last record number are never dropped.
    if ((bytes->size() + length - 1) / length > static_cast<std::size_t>(core::kMaxRecordNumber))
        throw core::RuntimeError(core::ErrorKind::Refused, core::messageName(p),
                                 "holds more accounts than the file may number");
    // A cut-short last account is sorted as it reads, its missing bytes zeros.
    const core::RecordImage accounts(p, std::move(*bytes), length);
    // The entries point into the image's bytes, so the image must outlive them and the sorted
    // bytes go to a separate buffer.
    std::vector<std::pair<std::string_view, int>> records;
    records.reserve(static_cast<std::size_t>(accounts.count()));
    for (int n = 1; n <= accounts.count(); ++n) records.emplace_back(accounts.bytes(n), n);
    // Byte order of the five characters (a blank before the digits); a
    // stable sort keeps records sharing a number, in their file order.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.first.substr(0, 5) < b.first.substr(0, 5); });
    core::Bytes out;
    out.reserve(records.size() * GlAccountRecord::length);
    std::vector<GlAccountRecord> sorted;
    sorted.reserve(records.size());
    for (const auto& [r, n] : records) {
        // Copies the stored bytes instead of encoding the record again, so a sort changes the
        // order and not the contents. The returned list follows the same order.
        out += r;
        sorted.push_back(accounts.get<GlAccountRecord>(n));
    }
    step.rewrite(p, std::move(out));
    return sorted;
}

void installDefaultAccounts(const core::Session& s) {
    const core::fs::path p = glFilePath(s);
    if (core::fileExists(p)) return;  // before the lock: a start on a company's folder takes none
    core::WriteStep step(s.root(), "Installation");
    // Tested again inside the step, since another start may have made the file after the first
    // test. Leaving here without a commit writes nothing.
    if (step.planned(p)) return;
    core::Bytes out;
    for (const BuiltInAccount& a : builtInAccounts()) out += core::encodeRecord(newAccount(a.number, a.description, a.type));
    // The accounts are built up in memory and written as one file, so the commit doesn't cover
    // just some of them.
    step.rewrite(p, std::move(out));
    step.commit();
}

// --- Inventory value ----------------------------------------------------------

double inventoryValue(const core::Session& s) {
    double total = 0;
    core::forEachRecord<core::ItemRecord>(s.dataPath("Item.dat"), [&total](const core::ItemRecord& r, int) {
        // Quantity and cost are stored as text, and each is read as a number: 3 on hand at 2.50
        // adds 7.50. The sum stays in double precision, and callers round it if they need to.
        total += core::val(r.OnHand.str()) * core::val(r.Cost.str());
    });
    return total;
}

float shownBalance(const core::Session& s, const GlAccountRecord& r, float stored) {
    // Tests the start of the number as text. Such an account costs a full pass over the item file
    // on each call, and the others return at once.
    if (!r.AccountNumber.str().starts_with("130")) return stored;
    return core::toSingle(inventoryValue(s));
}

} // namespace ledger
