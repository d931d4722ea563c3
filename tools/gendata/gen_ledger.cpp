// The ledger: "Gl.dat" with the seventeen built-in accounts and A more
// (three-digit numbers, the type by the first digit: 1 assets, 2
// liabilities, 3 equity, 4 income, 5 to 9 expenses), in the order they
// were added; "GLTRANS.DAT" with T transactions spread over 2026 (general
// journal entries, receipts and disbursements, each balanced), whose
// postings make the accounts' balances (the year's all, the month's those
// of December); and "Expenses.Dat" with E expense invoices logged against
// the expense accounts, some paid in part or whole.
#include <algorithm>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/numbers.h"
#include "core/files.h"
#include "core/recordscan.h"
#include "core/records.h"
#include "gendata.h"
#include "ledger/expense_log.h"
#include "ledger/form62_expense_tracker.h"
#include "ledger/form66_transaction_register.h"
#include "ledger/form67_chart_of_accounts.h"
#include "ledger/form68_profit_and_loss.h"
#include "ledger/form69_balance_sheet.h"
#include "ledger/ledger_statements.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"

namespace gendata {

namespace {

// Generates a repeatable set of ledger files from a seed, then works out from those files the
// values the ledger screens are expected to show. writeLedger builds the chart of accounts in
// memory, makes the transactions one by one, posts them to that chart while collecting their
// bytes, and encodes the chart once the last balance is in. The expense log comes last and changes
// no balance. ledgerFacts needs the files to exist already: it reads them back and shares nothing
// with the writer but the disk. ledgerArea hands both functions and the option limits to the
// caller.
constexpr const char* kAssetWords[] = {"PETTY CASH", "SAVINGS", "EQUIPMENT", "VEHICLES", "FURNITURE", "DEPOSITS",
                                       "NOTES RECEIVABLE", "BUILDING", "LAND", "INVESTMENTS"};
constexpr const char* kLiabilityWords[] = {"ACCRUED WAGES", "CREDIT CARD", "LINE OF CREDIT", "NOTES PAYABLE",
                                           "LEASE PAYABLE", "CUSTOMER DEPOSITS", "ACCRUED TAXES"};
constexpr const char* kEquityWords[] = {"CAPITAL STOCK", "OWNER DRAWINGS", "PAID IN CAPITAL", "PARTNER CAPITAL"};
constexpr const char* kIncomeWords[] = {"SERVICE INCOME", "RENTAL INCOME", "INTEREST INCOME", "REPAIR INCOME",
                                        "COMMISSIONS", "INSTALLATION", "FREIGHT BILLED"};
constexpr const char* kExpenseWords[] = {"RENT", "UTILITIES", "TELEPHONE", "INSURANCE", "OFFICE SUPPLIES",
                                         "ADVERTISING", "TRAVEL", "REPAIRS", "FUEL", "POSTAGE", "LEGAL FEES",
                                         "BANK CHARGES", "DUES", "TRAINING", "JANITORIAL"};
constexpr const char* kPayees[] = {"CITY POWER CO", "BELL TELEPHONE", "STATE INSURANCE", "OFFICE DEPOT CO",
                                   "DAILY HERALD", "SHELL FUEL", "FIRST BANK", "LANDMARK REALTY", "SPEEDY POSTAL",
                                   "CLEAN SWEEP INC"};

// Integer division leaves the first digit of a three-digit number, so 345 gives 3 and "P".
// Whatever lies outside 100 to 499 falls to "X", so the argument is expected to be a three-digit
// number.
std::string typeOf(int number) {
    switch (number / 100) {
    case 1: return "A";
    case 2: return "L";
    case 3: return "P";
    case 4: return "I";
    default: return "X";
    }
}

// The numbers of the accounts beyond the built-in ones, in the order they
// were added: the same list whatever the count, its first A taken.
std::vector<int> extraAccountNumbers(const Request& req) {
    std::vector<int> out;
    // Leaving the built-in numbers out of the candidates keeps an extra account from repeating one
    // of them.
    for (int n = 100; n <= 999; ++n)
        if (!ledger::isBuiltInAccount(n)) out.push_back(n);
    Rng g = recordRng(req.seed, "account order", 0);
    // Shuffles from the back, swapping place i - 1 with a place from 0 to i - 1. The full list is
    // shuffled before it is cut, so with one seed a run of 20 accounts starts with the same 10 as
    // a run of 10.
    for (std::size_t i = out.size(); i > 1; --i) std::swap(out[i - 1], out[static_cast<std::size_t>(g.below(static_cast<int>(i)))]);
    // The minimum keeps resize from lengthening the list, which would add accounts numbered 0.
    out.resize(std::min<std::size_t>(out.size(), static_cast<std::size_t>(req.value("accounts"))));
    return out;
}

// Built-in accounts come first, then the extra ones, and this order becomes the record order of
// the file. Balances are not set here; writeLedger adds the postings to them later.
std::vector<core::GlAccountRecord> chartOfAccounts(const Request& req) {
    std::vector<core::GlAccountRecord> out;
    auto add = [&out](const std::string& number, const std::string& type, const std::string& description) {
        core::GlAccountRecord r{};
        r.AccountNumber = number;
        r.Description = description;
        r.AccountType = type;
        r.SpecialFlag = ledger::specialFlagFor(core::val(number));
        out.push_back(r);
    };
    for (const ledger::BuiltInAccount& a : ledger::builtInAccounts()) add(a.number, a.type, a.description);
    for (int n : extraAccountNumbers(req)) {
        // The random stream is keyed by the account number, not by its place, so an account keeps
        // its description when the number of accounts changes.
        Rng g = recordRng(req.seed, "account", static_cast<std::uint64_t>(n));
        const std::string type = typeOf(n);
        std::string word = type == "A"   ? g.pick(kAssetWords)
                           : type == "L" ? g.pick(kLiabilityWords)
                           : type == "P" ? g.pick(kEquityWords)
                           : type == "I" ? g.pick(kIncomeWords)
                                         : g.pick(kExpenseWords);
        // The number at the end keeps descriptions of extra accounts apart when they draw the same
        // word, as in "RENT 512" and "RENT 730".
        add(std::to_string(n), type, word + " " + std::to_string(n));
    }
    return out;
}

// Keeps the order of the chart, so a random index into the result picks the same account as long
// as the chart is the same.
std::vector<int> accountsOfType(const std::vector<core::GlAccountRecord>& chart, const char* type) {
    std::vector<int> out;
    for (const auto& r : chart)
        if (r.AccountType == type) out.push_back(static_cast<int>(ledger::accountValue(r)));
    return out;
}

// Transaction i of T: its date moves through 2026 as i does.
core::Date transactionDate(long i, long count) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Counts days from 0 for 1 January. With i from 1 to count the result stays at 364 or less,
    // which keeps the month loop inside its table. At 1,000,000 transactions the product is below
    // 365,000,000 and fits a 32-bit long. The maximum avoids dividing by zero.
    int day = static_cast<int>((i - 1) * 365 / std::max(count, 1L));
    int month = 0;
    while (day >= kDays[month]) day -= kDays[month++];
    // Month and day go back to counting from 1. Transaction 500 of 1000 has day 499 * 365 / 1000 =
    // 182; taking off January to June (181 days) leaves 1 with month 6, so the date is 2 July.
    return {2026, month + 1, day + 1};
}

ledger::GlTransaction makeTransaction(const Request& req, long i, const std::vector<int>& all,
                                      const std::vector<int>& expenses) {
    // Each transaction has its own stream, so it can be made without the ones before it. Adding or
    // moving a draw changes the values drawn after it in that transaction. Its date also depends
    // on the count, and its accounts on the two lists passed in.
    Rng g = recordRng(req.seed, "transaction", static_cast<std::uint64_t>(i));
    const std::string date = core::dateText(transactionDate(i, req.value("transactions")));
    // Draws whole cents, 1.00 to 9000.00, and converts them to single precision.
    auto amount = [&g] { return static_cast<float>(g.between(100, 900000)) / 100.0f; };
    // Of ten values, 0 to 2 make a receipt, 3 to 5 a disbursement and 6 to 9 a general journal
    // entry.
    const int kind = g.below(10);
    if (kind < 3) {
        ledger::GlTransaction t = ledger::newTransaction("RECEIPT", date, "CASH RECEIPTS");
        // The amount is drawn once and used in both slots, so debit and credit match exactly.
        const float a = amount();
        ledger::setSlot(t, 1, "D", 101, a);
        ledger::setSlot(t, 2, "C", g.oneIn(2) ? 110 : 401, a);
        return t;
    }
    if (kind < 6) {
        ledger::GlTransaction t = ledger::newTransaction("DISBURS", date, "CASH DISBURSEMENTS");
        const float a = amount();
        // The index is drawn from the size of the list, so expenses must hold at least one
        // account.
        ledger::setSlot(t, 1, "D", static_cast<float>(expenses[static_cast<std::size_t>(g.below(static_cast<int>(expenses.size())))]), a);
        ledger::setSlot(t, 2, "C", 101, a);
        return t;
    }
    // A general journal entry of two to five lines, its debits equal to its credits.
    ledger::GlTransaction t = ledger::newTransaction("GENJOUR", date, "JOURNAL ENTRY " + std::to_string(i));
    // Slots 1 to lines - 1 are debits and the last slot is the one credit. With lines at 4 there
    // are three debits, and slot 4 takes their sum.
    const int lines = g.between(2, 5);
    // The sum is kept in double and rounded to single once, when it becomes the credit. The
    // accounts are drawn separately, so one entry may name the same account more than once.
    double debits = 0;
    for (int slot = 1; slot < lines; ++slot) {
        const float a = amount();
        debits += a;
        ledger::setSlot(t, slot, "D", static_cast<float>(all[static_cast<std::size_t>(g.below(static_cast<int>(all.size())))]), a);
    }
    ledger::setSlot(t, lines, "C", static_cast<float>(all[static_cast<std::size_t>(g.below(static_cast<int>(all.size())))]),
                    core::toSingle(debits));
    return t;
}

// The entry number and the account are stored in 16 bits, so k has to stay in that range;
// ledgerArea caps the number of expenses at kMaxLogEntries.
ledger::ExpenseEntry makeExpense(const Request& req, int k, const std::vector<int>& expenses) {
    Rng g = recordRng(req.seed, "expense", static_cast<std::uint64_t>(k));
    ledger::ExpenseEntry e;
    e.EntryNumber = static_cast<int16_t>(k);
    e.GlAccountNumber = static_cast<int16_t>(expenses[static_cast<std::size_t>(g.below(static_cast<int>(expenses.size())))]);
    e.Payee = g.pick(kPayees);
    e.InvoiceNumber = "EX" + g.digits(6);
    e.InvoiceDate = dateIn2026(g);
    e.DueDate = dateIn2026(g);
    const int cents = g.between(500, 250000);
    e.OriginalAmount = moneyText(cents);
    // One invoice in four is paid in full, one in four in part, and the rest are untouched. A part
    // payment runs from one cent to one cent below the invoice; since the invoice is at least
    // 5.00, that range is never empty.
    const int paid = g.below(4);
    e.CurrentAmount = paid == 0   ? "0"
                      : paid == 1 ? ledger::amountAfterPayment(e.OriginalAmount, moneyText(g.between(1, cents - 1)))
                                  : e.OriginalAmount;
    return e;
}

void writeLedger(const Request& req, core::Session& s) {
    std::vector<core::GlAccountRecord> chart = chartOfAccounts(req);
    const std::vector<int> expenses = accountsOfType(chart, "X");
    std::vector<int> every;
    for (const auto& r : chart) every.push_back(static_cast<int>(ledger::accountValue(r)));

    const long count = req.value("transactions");
    std::string journal;
    for (long i = 1; i <= count; ++i) {
        const ledger::GlTransaction t = makeTransaction(req, i, every, expenses);
        journal += ledger::transactionBytes(t);
        // The date text starts with the month, as in "12-17-2026", so its first two characters
        // tell whether the posting also counts for the month.
        const bool december = t.TransactionDate.str().substr(0, 2) == "12";
        for (int slot = 1; slot <= ledger::kSlots; ++slot) {
            if (!ledger::isPosting(t, slot)) continue;
            for (core::GlAccountRecord& r : chart) {
                // The posting goes to the first account that takes it, and the break below stops
                // it from being counted twice. If no account takes it, no balance changes.
                if (!ledger::postsTo(r, t.Account[slot])) continue;
                // The sign depends on both the side of the posting and the account, so a debit may
                // raise one account and lower another.
                const int sign = ledger::signFor(ledger::isDebit(t, slot) ? ledger::PostSign::Debit : ledger::PostSign::Credit, r);
                const float a = sign > 0 ? t.Amount[slot] : -t.Amount[slot];
                // Adds in double and rounds back to single after each posting. The rounding
                // happens step by step, so posting in another order could change the last digits
                // of a balance.
                r.YearBalance = core::toSingle(static_cast<double>(r.YearBalance) + a);
                if (december) r.MonthBalance = core::toSingle(static_cast<double>(r.MonthBalance) + a);
                break;
            }
        }
    }
    // The chart can be encoded only now, since any transaction up to the last may still change a
    // balance.
    core::Bytes file;
    for (const auto& r : chart) file += core::encodeRecord(r);
    writeNewFile(ledger::glFilePath(s), file);
    writeNewFile(ledger::transactionFilePath(s), journal);

    ledger::ExpenseLog log;
    for (long k = 1; k <= req.value("expenses"); ++k) log.push_back(makeExpense(req, static_cast<int>(k), expenses));
    writeNewFile(ledger::expenseLogPath(s), ledger::logBytes(log));
}

// --- Facts ------------------------------------------------------------------
// What the ledger screens show of these files: which accounts and
// transactions, how many and in which order are worked out here; the text
// of a row is the ledger's own row function's.
void ledgerFacts(const Request&, const core::Session& s, Facts& facts) {
    // Works from the stored records, so the facts reflect what encoding kept of each field and not
    // the values the generator held in memory.
    const std::vector<core::GlAccountRecord> chart = core::readAllRecords<core::GlAccountRecord>(ledger::glFilePath(s));
    const std::vector<ledger::GlTransaction> journal = ledger::parseTransactions(
        core::readFile(ledger::transactionFilePath(s)), "GLTRANS.DAT");
    FactList f(facts);
    f.put("ACCOUNTS", static_cast<long>(chart.size()));
    // The general journal's entry of the benchmark, appended at the end.
    ledger::GlTransaction entry = ledger::newTransaction("GENJOUR", "12-17-2026", "BENCH ENTRY");
    ledger::setSlot(entry, 1, "D", 101, 12.5f);
    ledger::setSlot(entry, 2, "C", 401, 12.5f);
    const std::string entryBytes = ledger::transactionBytes(entry);
    // The length is that of the file without the benchmark's entry, which is encoded here but not
    // written. After the append the file should be longer by JOURNAL_ENTRY_LENGTH.
    f.put("GLTRANS_BYTES", static_cast<long>(core::fileLength(ledger::transactionFilePath(s))));
    f.put("JOURNAL_ENTRY_LENGTH", static_cast<long>(entryBytes.size()));
    f.put("JOURNAL_ENTRY", entryBytes);

    // The chart of accounts, sorted by number, under the five group headings.
    std::vector<core::GlAccountRecord> sorted = chart;
    // Compares the numbers as text, which for three-digit numbers is also their numeric order.
    // Accounts with equal numbers stay in file order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.AccountNumber.str() < b.AccountNumber.str(); });
    // Holds pointers into sorted, which must not be changed or resized while they are in use.
    std::vector<const core::GlAccountRecord*> grouped;
    for (const char* type : {"A", "L", "P", "I", "X"})
        for (const auto& r : sorted)
            if (r.AccountType == type) grouped.push_back(&r);
    // Ten rows are counted beside the accounts, even for an empty chart, so 17 grouped accounts
    // give 27.
    f.put("CHART_ROWS", static_cast<long>(grouped.size()) + 10);
    f.put("CHART_FIRST", grouped.empty() ? std::string() : ledger::chartLine(*grouped.front()));
    f.put("CHART_LAST", grouped.empty() ? std::string() : ledger::chartLine(*grouped.back()));

    // The register: each posting, a rule after each transaction, the totals.
    long rows = 1;
    float debits = 0, credits = 0;
    for (const ledger::GlTransaction& t : journal) {
        ++rows;
        for (int slot = 1; slot <= ledger::kSlots; ++slot) {
            if (!ledger::isPosting(t, slot)) continue;
            ++rows;
            float& total = ledger::isDebit(t, slot) ? debits : credits;
            // The running total is rounded to single at each step, as the balances are, so a long
            // journal carries the same kind of rounding. Summing in double throughout could give
            // other cents.
            total = core::toSingle(static_cast<double>(total) + t.Amount[slot]);
        }
    }
    // The count starts at 1, and a transaction adds one row plus one for each posting. Three
    // transactions of two postings give 1 + 3 * 3 = 10.
    f.put("REGISTER_ROWS", rows);
    // Only the first transaction is listed, since the first line is all that is needed from it.
    f.put("REGISTER_FIRST", journal.empty()
                                ? std::string()
                                : ledger::registerListing({journal.front()}, ledger::RegisterCopy::Screen).lines.front());
    f.put("REGISTER_TOTALS", std::string(61, ' ') + core::formatNumber(debits, "000000.00") + std::string(4, ' ') +
                                 core::formatNumber(credits, "000000.00"));

    // The profit and loss statement: the income accounts, then the expense
    // accounts, with a balance, in file order, among eleven rows of its own;
    // the screen's rows are 160 characters wide.
    std::vector<const core::GlAccountRecord*> income, expense;
    for (const auto& r : chart) {
        // An account with a balance in either period stays; one with zero in both gets no row and
        // is not counted in PL_ROWS.
        if (r.MonthBalance == 0 && r.YearBalance == 0) continue;
        if (ledger::isIncomeAccount(r)) income.push_back(&r);
        if (ledger::isExpenseAccount(r)) expense.push_back(&r);
    }
    f.put("PL_ROWS", static_cast<long>(income.size() + expense.size()) + 11);
    // Without an expense row, the heading word stands in for both the key and the last row.
    f.put("PL_LAST_KEY", expense.empty() ? std::string("Expenses") : expense.back()->Description.str());
    f.put("PL_LAST", expense.empty() ? std::string("Expenses")
                                     : core::padCut(ledger::profitAndLossLine(*expense.back(), ledger::StatementCopy::Screen), 160));

    // The balance sheet: the asset accounts, then liabilities and capital,
    // among six rows of its own.
    long assets = 0;
    double liabilitiesCapital = 0;
    long lc = 0;
    for (const auto& r : chart) {
        // Unlike the profit and loss rows, accounts with a zero balance are counted here too.
        if (r.AccountType == "A") ++assets;
        if (r.AccountType == "L" || r.AccountType == "P") {
            ++lc;
            liabilitiesCapital += r.YearBalance;
        }
    }
    f.put("BS_ROWS", assets + lc + 6);
    f.put("BS_TOTAL_LC", ledger::totalLiabilitiesCapitalLine(liabilitiesCapital));

    // The expense tracker: the expense accounts in file order, the log.
    std::vector<int> expenseAccounts;
    // Keeps positions in the chart instead of copies of the records; the row function below looks
    // them up again.
    for (std::size_t i = 0; i < chart.size(); ++i)
        if (chart[i].AccountType == "X") expenseAccounts.push_back(static_cast<int>(i));
    f.put("EXPENSE_ACCOUNTS", static_cast<long>(expenseAccounts.size()));
    f.ends("EXPENSE_ACCOUNT", expenseAccounts,
           [&](int i) { return ledger::expenseAccountRow(chart[static_cast<std::size_t>(i)]); });
    const ledger::ExpenseLog log = ledger::readLog(ledger::expenseLogPath(s));
    std::vector<int> entries;
    for (std::size_t i = 0; i < log.size(); ++i) entries.push_back(static_cast<int>(i));
    f.put("EXPENSES", static_cast<long>(log.size()));
    f.ends("EXPENSE", entries, [&](int i) { return ledger::logRow(log[static_cast<std::size_t>(i)], ledger::kExpenseRow); });
}

} // namespace

Area ledgerArea() {
    // The option names must match the keys given to req.value. The 883 is the 900 three-digit
    // numbers less the 17 built-in ones, the most that extraAccountNumbers can supply.
    return {"ledger",
            {{"accounts", "ledger accounts beside the 17 built-in ones", 0, 883},
             {"transactions", "transactions of 2026 in GLTRANS.DAT", 0, 1000000},
             {"expenses", "expense invoices in Expenses.Dat", 0, static_cast<long>(ledger::kMaxLogEntries)}},
            &writeLedger,
            &ledgerFacts};
}

} // namespace gendata
