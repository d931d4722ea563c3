// The steps that move the pay: the calculation's walk and Save, the current
// payroll with its posting (totals, history, transaction, balances), its
// refusals and failures, which leave every file as it was, and the period
// steps.
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/lock_holder.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"
#include "ledger/tests/ledger_test_support.h"
#include "payroll/employee_file.h"
#include "payroll/payroll_processing.h"
#include "payroll/tests/pay_fixture.h"

namespace {

namespace fs = std::filesystem;
using core::EmployeeRecord;
using ledgertest::account;

// An employee with a week of pay: the amounts given, the rest 0.
EmployeeRecord paid(const char* name, float wages, float net, float fica, float medicare, int16_t federal, float state,
                    float other, float nonTax, float insurance) {
    // Nothing is computed here, so the amounts passed in must agree with each other for the
    // posting to balance: 500 less 90 of taxes and 30 of other deductions is a net of 380. Wages
    // serve as regular pay too, as there is no overtime or added income.
    EmployeeRecord r = paytest::employee(name, "S", 0, 0, " ", 0, insurance, 10, 15);
    r.CurrentHours = 40;
    r.CurrentRegularPay = wages;
    r.CurrentWages = wages;
    r.CurrentFica = fica;
    r.CurrentMedicare = medicare;
    r.CurrentFedWithholding = federal;
    r.CurrentStateWithholding = state;
    r.CurrentOtherDeductions = other;
    r.CurrentNonTaxDeduction = nonTax;
    r.CurrentInsurance = insurance;
    r.CurrentNetPay = net;
    return r;
}

class Processing : public ::testing::Test {
protected:
    // The five records are numbered from 1 by their place in Payroll.dat, and just 1 and 5 may be
    // paid. The three between them show that passing over a record does not end the walk. One test
    // calls this again by hand to start each of its cases from undamaged files.
    void SetUp() override {
        session.setClock(std::make_shared<core::FixedClock>(core::Date{2026, 5, 22}));
        // 500 and 300 of wages: taxes 90 and 45, other deductions 30 and 15,
        // net 380 and 240; an inactive one, an OPEN slot and an empty record
        // with pay that nothing may take.
        EmployeeRecord inactive = paid("IDA", 100, 70, 10, 5, 10, 5, 0, 0, 0);
        inactive.Active = "n";
        EmployeeRecord open = payroll::openSlotOf(paid("GONE", 100, 70, 0, 0, 0, 0, 0, 0, 0));
        open.CurrentNetPay = 70;
        EmployeeRecord empty = paid(" BLANK", 100, 70, 0, 0, 0, 0, 0, 0, 0);
        // The taxes are 31 + 7.25 + 40 + 11.75 = 90, and the other deductions 10 + 12 + 8 = 30.
        // The three net pay histories differ so that each column has to grow from its own start.
        first = paid("ANNA", 500, 380, 31, 7.25f, 40, 11.75f, 10, 12, 8);
        first.history(12, 1) = 1000;
        first.history(12, 2) = 2000;
        first.history(12, 3) = 3000;
        second = paid("BEN", 300, 240, 18.6f, 4.35f, 20, 2.05f, 5, 5, 5);
        records = {first, inactive, open, empty, second};
        putEmployees(records);
        // The last account shares its first three characters with the wages account and comes
        // after it, which lets the tests show that the wages go to 510 alone.
        put("Gl.dat", ledgertest::bytesOf({account("101", "CASH CHECKING", "A", 8000, 30000, "C"),
                                            account("110", "ACCOUNTS RECEIVABLE", "A", 500, 500),
                                            account("211", "PAYROLL TAXES PAYABLE", "L", 100, 400),
                                            account("212", "OTHER DEDUCTIONS PAYABLE", "L", 0, 50),
                                            account("510", "WAGES EXPENSE", "X", 2000, 9000),
                                            account("5100 ", "WAGES BONUS", "X", 0, 0)}));
    }
    void TearDown() override { core::setBeforeWriteHook(nullptr); }

    void put(const std::string& name, const std::string& bytes) { testsupport::put(root / name, bytes); }
    // Records are joined without a separator, so record n starts at (n - 1) x 340 bytes. The tests
    // that change or compare single bytes rest on that.
    void putEmployees(const std::vector<EmployeeRecord>& rs) {
        std::string b;
        for (const EmployeeRecord& r : rs) b += core::encodeRecord(r);
        put("Payroll.dat", b);
    }
    EmployeeRecord record(int n) { return payroll::readEmployee(session, n); }
    core::GlAccountRecord glRecord(int n) { return ledger::readAllAccounts(session).at(static_cast<std::size_t>(n - 1)); }

    testsupport::TempFolder folder{"payroll-processing"};
    const fs::path root = folder.path();
    core::Session session{root, core::Edition::Usa};
    EmployeeRecord first, second;
    std::vector<EmployeeRecord> records;
};

// The entry balances: credits of 620 net, 135 taxes and 45 other deductions equal the debit of 800
// wages. The effect depends on the kind of account: a credit takes cash from 8000 down to 7380 but
// raises the taxes payable from 100 to 235, and the debit raises the expense from 2000 to 2800.
// Month and year balances move by the same amount.
TEST_F(Processing, CurrentPayrollMovesTheWeekAndPostsTheTotals) {
    const payroll::CurrentPayrollResult done = payroll::processCurrentPayroll(session);
    ASSERT_EQ(done.refusal, "");
    EXPECT_EQ(done.employees, 2);
    EXPECT_FLOAT_EQ(done.totals.wages, 800);
    EXPECT_FLOAT_EQ(done.totals.net, 620);
    EXPECT_FLOAT_EQ(done.totals.tax, 135);
    EXPECT_FLOAT_EQ(done.totals.other, 45);

    EXPECT_EQ(testsupport::bytesOf(root / "GLTRANS.DAT"),
              "GENJOUR\r\n05-22-2026 \r\nPAYROLL ENTRY            \r\n"
              "C\r\n 101 \r\n 620 \r\nC\r\n 211 \r\n 135 \r\nC\r\n 212 \r\n 45 \r\nD\r\n 510 \r\n 800 \r\n"
              "X\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n");
    // 510 up by the wages, cash down by the net, 211 and 212 up; 5100 and
    // 110 as they were.
    const struct {
        int record;
        float month, year;
    } balances[] = {{1, 7380, 29380}, {2, 500, 500}, {3, 235, 535}, {4, 45, 95}, {5, 2800, 9800}, {6, 0, 0}};
    for (const auto& b : balances) {
        EXPECT_FLOAT_EQ(glRecord(b.record).MonthBalance, b.month) << b.record;
        EXPECT_FLOAT_EQ(glRecord(b.record).YearBalance, b.year) << b.record;
    }

    // Each history row grew in all three columns; the current block is 0.
    EmployeeRecord a = record(1);
    EXPECT_FLOAT_EQ(a.history(12, 1), 1380);
    EXPECT_FLOAT_EQ(a.history(12, 2), 2380);
    EXPECT_FLOAT_EQ(a.history(12, 3), 3380);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_FLOAT_EQ(a.history(EmployeeRecord::RegularPayRow, c), 500);
        EXPECT_FLOAT_EQ(a.history(EmployeeRecord::InsuranceRow, c), 8);
        EXPECT_FLOAT_EQ(a.history(EmployeeRecord::FedWithholdingRow, c), 40);
        EXPECT_FLOAT_EQ(a.history(EmployeeRecord::StateWithholdingRow, c), 11.75f);
        EXPECT_FLOAT_EQ(a.history(EmployeeRecord::NonTaxDeductionRow, c), 12);
    }
    // The current block is the last 54 bytes of the 340-byte record. Clearing it is what keeps the
    // second run below from moving the same week twice.
    EXPECT_EQ(core::encodeRecord(a).substr(286), std::string(54, '\0'));
    EXPECT_EQ(core::encodeRecord(record(5)).substr(286), std::string(54, '\0'));
    // The others byte for byte as they were.
    for (int n : {2, 3, 4}) EXPECT_EQ(core::encodeRecord(record(n)), core::encodeRecord(records[n - 1])) << n;

    // Again with nothing new: zeros appended, no balance moved, the history
    // as it stands.
    const std::string gl = testsupport::bytesOf(root / "Gl.dat");
    const std::string payroll = testsupport::bytesOf(root / "Payroll.dat");
    ASSERT_EQ(payroll::processCurrentPayroll(session).refusal, "");
    const std::vector<ledger::GlTransaction> all = ledger::readTransactions(session);
    ASSERT_EQ(all.size(), 2u);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(all[1].Amount[slot], 0) << slot;
    EXPECT_EQ(testsupport::bytesOf(root / "Gl.dat"), gl);
    EXPECT_EQ(testsupport::bytesOf(root / "Payroll.dat"), payroll);
}

// A missing employee file counts as a payroll of nobody, not as a failure: the journal still gets
// its entry, and no empty employee file is created.
TEST_F(Processing, AnEmptyPayrollPostsAnEntryOfZeros) {
    fs::remove(root / "Payroll.dat");
    const std::string gl = testsupport::bytesOf(root / "Gl.dat");
    ASSERT_EQ(payroll::processCurrentPayroll(session).refusal, "");
    EXPECT_FALSE(fs::exists(root / "Payroll.dat"));
    EXPECT_EQ(ledger::readTransactions(session).size(), 1u);
    EXPECT_EQ(testsupport::bytesOf(root / "Gl.dat"), gl);
}

TEST_F(Processing, AShortJournalIsReplacedALongerOneAppendedTo) {
    const std::string entry = "GENJOUR\r\n";
    const std::string whole = ledger::transactionBytes(ledger::newTransaction("GENJOUR", "03-01-2026", "EARLIER"));
    // Nine is the length of GENJOUR with its line end. The five bytes hold no transaction and are
    // replaced, so the new entry opens the file; after a whole transaction it starts right behind
    // the old bytes. The employees are put back each time because a run clears their week.
    for (const auto& [bytes, kept] : {std::pair<std::string, bool>{"12345", false}, {whole, true}}) {
        put("GLTRANS.DAT", bytes);
        putEmployees(records);
        ASSERT_EQ(payroll::processCurrentPayroll(session).refusal, "");
        const std::string now = testsupport::bytesOf(root / "GLTRANS.DAT");
        EXPECT_EQ(now.substr(0, kept ? bytes.size() + 9 : 9), kept ? bytes + entry : entry) << bytes;
    }
    // A journal cut inside a transaction takes none after it: the payroll
    // is refused naming the transaction, and nothing is written.
    put("GLTRANS.DAT", whole + "GENJOUR\r\n");
    putEmployees(records);
    const auto before = testsupport::snapshot(root);
    EXPECT_EQ(payroll::processCurrentPayroll(session).refusal,
              "GLTRANS.DAT: entry 2 ends before its 21 values - Payroll Not Processed");
    EXPECT_EQ(testsupport::snapshot(root), before);
}

// The four accounts are looked up before the first write, and one refusal lists those missing, in
// number order. An account matches by its first three characters, so 5100 satisfies 510 when it
// stands alone; with both in the file, the posting test shows 510 taking the amount.
TEST_F(Processing, AMissingLedgerOrAccountIsRefusedBeforeAnythingIsWritten) {
    const struct {
        const char* what;
        std::string gl;  // empty: no file
        std::string refusal;
    } cases[] = {
        {"no account file", "", "Ledger File Gl.dat Not Found - Payroll Not Processed"},
        {"212 missing",
         ledgertest::bytesOf({account("101", "CASH", "A"), account("211", "TAXES", "L"), account("510", "WAGES", "X")}),
         "Ledger Account 212 Not Found - Payroll Not Processed"},
        {"two missing; 5100 stands for 510 by its first three characters",
         ledgertest::bytesOf({account("211", "TAXES", "L"), account("5100 ", "BONUS", "X")}),
         "Ledger Account 101, 212 Not Found - Payroll Not Processed"},
        {"an empty account file", " ", "Ledger Account 101, 211, 212, 510 Not Found - Payroll Not Processed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(root / "Gl.dat");
        // A single blank in the table stands for an account file without records, since an empty
        // string already means no file. The two give different refusals.
        if (!c.gl.empty()) put("Gl.dat", c.gl == " " ? "" : c.gl);
        const auto before = testsupport::snapshot(root);
        EXPECT_EQ(payroll::processCurrentPayroll(session).refusal, c.refusal);
        EXPECT_EQ(testsupport::snapshot(root), before);
    }
    EXPECT_FALSE(fs::exists(root / "GLTRANS.DAT"));
}

// A folder in the file's place exists but cannot be read as a file. Unlike a refusal, this failure
// arrives as an exception with the file's name in its message. The journal does not exist at
// first, so its kept bytes are empty and it is not put back.
TEST_F(Processing, AFileThatCannotBeReadIsNamedAndNothingIsWritten) {
    for (const char* name : {"GLTRANS.DAT", "Payroll.dat", "Gl.dat"}) {
        SCOPED_TRACE(name);
        const fs::path p = root / name;
        const std::string kept = testsupport::bytesOf(p);
        fs::remove(p);
        fs::create_directory(p);
        const auto before = testsupport::snapshot(root);
        EXPECT_EQ(testsupport::errorOf([&] { payroll::processCurrentPayroll(session); }).message(),
                  std::string(name) + ": cannot be read");
        EXPECT_EQ(testsupport::snapshot(root), before);
        fs::remove(p);
        if (!kept.empty()) put(name, kept);
    }
}

TEST_F(Processing, ABalanceBeyondASingleRefusesThePostingAndTheWholeStep) {
    // 3.0e38 plus 1.0e38 is beyond the 3.4e38 a single can hold. With taxes and deductions at zero
    // and net pay equal to wages, the entry balances and the history rows still fit, so the month
    // balance of 510 is what stops the payroll.
    put("Gl.dat", ledgertest::bytesOf({account("101", "CASH", "A"), account("211", "TAXES", "L"),
                                        account("212", "OTHER", "L"), account("510", "WAGES", "X", 3.0e38f, 0)}));
    records[0].CurrentWages = 1.0e38f;  // a balanced entry: net pay as large
    records[0].CurrentNetPay = 1.0e38f;
    records[0].CurrentFica = records[0].CurrentMedicare = records[0].CurrentFedWithholding = 0;
    records[0].CurrentStateWithholding = records[0].CurrentOtherDeductions = 0;
    records[0].CurrentNonTaxDeduction = records[0].CurrentInsurance = 0;
    putEmployees(records);
    const auto before = testsupport::snapshot(root);
    const payroll::CurrentPayrollResult done = payroll::processCurrentPayroll(session);
    EXPECT_TRUE(done.refusal.starts_with("Gl.dat: ")) << done.refusal;
    EXPECT_TRUE(done.refusal.ends_with(" - Payroll Not Processed")) << done.refusal;
    EXPECT_EQ(done.employees, 0);
    EXPECT_EQ(testsupport::snapshot(root), before);
}

// A value no writer stores in either file, or a history row that would
// leave a Single, refuses the payroll naming the file, the record and the
// member; nothing is posted and no file changes.
TEST_F(Processing, ADamagedRecordRefusesThePayrollNamingItsFileRecordAndMember) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* says;  // "": any refusal naming Payroll.dat's record
    };
    // A value written over a member of record n, as damage leaves it (no
    // writer stores one).
    auto poke = [&](int n, std::size_t offset, float v) {
        std::string b = testsupport::bytesOf(root / "Payroll.dat");
        // Exactly four bytes are replaced, the size of a single, so that the fields and records
        // after it do not shift.
        b.replace(static_cast<std::size_t>(n - 1) * EmployeeRecord::length + offset, 4,
                  std::string(reinterpret_cast<const char*>(&v), 4));
        put("Payroll.dat", b);
    };
    const std::size_t history = core::packedField(&EmployeeRecord::PayHistory).offset;
    // History is stored row by row, three singles to a row, so (2 x 3 + 1) x 4 = 28 bytes in is
    // row 3, column 2, the PayHistory(3,2) of the refusal. That case also shows that the check
    // covers a record the payroll would pass over.
    const Case cases[] = {
        {"NaN wages", [&] { poke(1, core::packedField(&EmployeeRecord::CurrentWages).offset, nan); },
         "Payroll.dat: record 1, CurrentWages is not a number - Payroll Not Processed"},
        {"NaN hourly rate", [&] { poke(5, core::packedField(&EmployeeRecord::HourlyRate).offset, nan); },
         "Payroll.dat: record 5, HourlyRate is not a number - Payroll Not Processed"},
        {"infinite history of an inactive employee", [&] { poke(2, history + (2 * 3 + 1) * 4, -inf); },
         "Payroll.dat: record 2, PayHistory(3,2) is infinite - Payroll Not Processed"},
        {"a history row that overflows", [&] {
             // The wages must be large enough to count. Near FLT_MAX neighbouring singles lie
             // about 2e31 apart, so 300 would vanish in the rounding and the sum would still fit,
             // while 1.0e35 pushes it over the limit.
             records[4].history(5, 1) = FLT_MAX;
             records[4].CurrentWages = 1.0e35f;
             putEmployees(records);
         },
         "Payroll.dat: record 5, PayHistory(5,1) would not fit a single-precision number - Payroll Not Processed"},
        {"NaN balance in the ledger",
         [&] {
             std::string b = testsupport::bytesOf(root / "Gl.dat");
             // Record 5 starts at 4 x 40, and the balance lies 31 bytes into it. Stored low byte
             // first, the bytes form 7fffffff: the exponent bits all set and a fraction that is
             // not 0, which makes a NaN.
             b.replace(4 * 40 + 31, 4, "\xff\xff\xff\x7f");  // 510's month balance
             put("Gl.dat", b);
         },
         "Gl.dat: record 5, MonthBalance is not a number - Payroll Not Processed"},
        {"a garbage employee file",
         [&] {
             // The standard fixes this generator's sequence for a given seed, so each run sees the
             // same garbage. Which record and member is named is left open, hence the empty text
             // below.
             std::mt19937 rng(14);
             std::string b(20 * EmployeeRecord::length, '\0');
             for (char& c : b) c = static_cast<char>(rng() & 0xff);
             put("Payroll.dat", b);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may write over the employee file, the ledger or the records vector. Without a
        // rebuilt set, the damage of the case before could be refused in place of its own.
        SetUp();
        c.damage();
        const auto before = testsupport::snapshot(root);
        const payroll::CurrentPayrollResult done = payroll::processCurrentPayroll(session);
        if (*c.says) {
            EXPECT_EQ(done.refusal, c.says);
        } else {
            EXPECT_TRUE(done.refusal.starts_with("Payroll.dat: record ")) << done.refusal;
            EXPECT_TRUE(done.refusal.ends_with(" - Payroll Not Processed")) << done.refusal;
        }
        EXPECT_EQ(done.employees, 0);
        EXPECT_EQ(testsupport::snapshot(root), before);
    }
}

// A cut-short last employee is processed as it reads (its missing bytes
// zeros); with no pay to move its bytes stay as they are.
TEST_F(Processing, ACutShortLastEmployeeIsPaidAsItReadsAndKeepsItsBytes) {
    std::string b = testsupport::bytesOf(root / "Payroll.dat");
    EmployeeRecord cut = paid("CARLA MENDEZ", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    cut.EmployeeNumber = 6;
    // Twelve bytes are enough to be read as an employee, so the count goes to 3 while wages stay
    // at 800. The file must end 12 bytes longer and not a full record longer, which shows that the
    // cut record was not written back filled out.
    const std::string twelve = core::encodeRecord(cut).substr(0, 12);
    put("Payroll.dat", b + twelve);
    const payroll::CurrentPayrollResult done = payroll::processCurrentPayroll(session);
    ASSERT_EQ(done.refusal, "");
    EXPECT_EQ(done.employees, 3);
    const std::string after = testsupport::bytesOf(root / "Payroll.dat");
    EXPECT_EQ(after.size(), b.size() + 12);
    EXPECT_EQ(after.substr(b.size()), twelve);
    EXPECT_FLOAT_EQ(done.totals.wages, 800);
}

TEST_F(Processing, AWriteThatFailsAnywherePutsEveryFileBack) {
    put("GLTRANS.DAT", "GENJOUR\r\n01-02-2026 \r\nOLD                      \r\n"
                       "D\r\n 101 \r\n 1 \r\nC\r\n 110 \r\n 1 \r\nX\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n"
                       "X\r\n 0 \r\n 0 \r\nX\r\n 0 \r\n 0 \r\n");
    const auto before = testsupport::snapshot(root);
    // k rises until a run makes fewer than k writes. At 1, 2 and 3 the hook throws and the folder
    // must match the snapshot; at 4 it never throws, failed stays empty and the payroll has gone
    // through. A step that gains or loses a write changes the 4.
    for (int k = 1;; ++k) {
        int writes = 0;
        std::string failed;
        core::setBeforeWriteHook([&](const fs::path& p) {
            if (++writes == k) {
                failed = p.filename().string();
                throw core::RuntimeError(core::ErrorKind::FileIo, failed, "disk full");
            }
        });
        try {
            payroll::processCurrentPayroll(session);
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.message(), failed + ": disk full");
        }
        core::setBeforeWriteHook(nullptr);
        if (failed.empty()) {
            EXPECT_EQ(k, 4) << "Payroll.dat, the journal, Gl.dat: one write each, and the k-th of none";
            break;
        }
        EXPECT_EQ(testsupport::snapshot(root), before) << "write " << k << " to " << failed;
    }
    // Mended, the same step writes once.
    EXPECT_EQ(ledger::readTransactions(session).size(), 2u);
    EXPECT_FLOAT_EQ(glRecord(5).MonthBalance, 2800);
}

TEST_F(Processing, AnotherProgramsLockRefusesItsOwnDoesNot) {
    const auto before = testsupport::snapshot(root);
    std::string refusal;
    {
        // The other program's lock is released at the end of this block, so the second run below
        // meets just the program's own.
        testsupport::AnotherProgramHoldsTheLock held(root);
        refusal = payroll::processCurrentPayroll(session).refusal;
    }
    EXPECT_EQ(refusal, "Ledger Files In Use By Another Program - Payroll Not Processed");
    EXPECT_EQ(testsupport::snapshot(root), before);

    // The program's own lock, held around the step, does not refuse it.
    core::DataFolderLock own(root);
    EXPECT_EQ(payroll::processCurrentPayroll(session).refusal, "");
    EXPECT_EQ(ledger::readTransactions(session).size(), 1u);
}

TEST_F(Processing, APeriodStepZeroesItsColumnOfTheSelectedOnly) {
    // Row x 10 + column gives each cell of a record its own value, 32 for row 3, column 2, so
    // clearing a wrong row or column would show in the byte comparison.
    for (EmployeeRecord& r : records)
        for (int row = 1; row <= 12; ++row)
            for (int c = 1; c <= 3; ++c) r.history(row, c) = static_cast<float>(row * 10 + c);
    putEmployees(records);
    for (int column = 1; column <= 3; ++column) {
        SCOPED_TRACE(column);
        putEmployees(records);
        const std::string gl = testsupport::bytesOf(root / "Gl.dat");
        EXPECT_EQ(payroll::processPeriod(session, static_cast<EmployeeRecord::HistoryColumn>(column)), 2);
        for (int n : {1, 5}) {
            EmployeeRecord got = record(n), want = records[static_cast<std::size_t>(n - 1)];
            for (int row = 1; row <= 12; ++row) want.history(row, column) = 0;
            EXPECT_EQ(core::encodeRecord(got), core::encodeRecord(want)) << n;
        }
        for (int n : {2, 3, 4}) EXPECT_EQ(core::encodeRecord(record(n)), core::encodeRecord(records[n - 1])) << n;
        EXPECT_EQ(testsupport::bytesOf(root / "Gl.dat"), gl);
        EXPECT_FALSE(fs::exists(root / "GLTRANS.DAT"));
    }
}

// findEmployeeToPay takes the number to start from and returns the first active employee at or
// after it, or 0 when none is left. saveCurrentPay takes the exact number and does not search: it
// returns false for an open, empty or absent slot, but writes the inactive employee that the walk
// skips.
TEST_F(Processing, TheWalkAndSaveReachOnlyEmployeeSlots) {
    EXPECT_EQ(payroll::findEmployeeToPay(session, 1).number, 1);
    EXPECT_EQ(payroll::findEmployeeToPay(session, 2).number, 5);  // inactive, OPEN and empty passed over
    EXPECT_EQ(payroll::findEmployeeToPay(session, 5).record.Name.trimmed(), "BEN");
    EXPECT_EQ(payroll::findEmployeeToPay(session, 6).number, 0);
    EXPECT_EQ(payroll::findEmployeeToPay(session, 40).number, 0);

    payroll::HeldPay pay;
    pay.hours = 20;
    pay.regularPay = pay.wages = pay.netPay = 200;
    pay.federal = 12;
    pay.state = 3.4f;
    pay.stateWhole = 3;
    pay.taxedIncome = 1;
    pay.nonTaxedIncome = 2;
    const std::string before = testsupport::bytesOf(root / "Payroll.dat");
    ASSERT_TRUE(payroll::saveCurrentPay(session, 5, pay, true));
    const std::string after = testsupport::bytesOf(root / "Payroll.dat");
    // Record 5 starts at 4 x 340 and its current block 286 bytes on, so this compares the four
    // records before it and the part of its own record that a save must leave alone.
    EXPECT_EQ(after.substr(0, 4 * 340 + 286), before.substr(0, 4 * 340 + 286));
    EXPECT_EQ(record(5).CurrentStateWithholding, 3.0f);
    EXPECT_EQ(record(5).CurrentAdditionalIncome, 3.0f);
    EXPECT_EQ(record(5).CurrentFedWithholding, 12);
    // A slot deleted meanwhile, an empty record, a number past the file:
    // nothing written. An inactive employee is written.
    for (int n : {3, 4, 6, 0}) EXPECT_FALSE(payroll::saveCurrentPay(session, n, pay, true)) << n;
    EXPECT_EQ(testsupport::bytesOf(root / "Payroll.dat"), after);
    EXPECT_TRUE(payroll::saveCurrentPay(session, 2, pay, false));
    EXPECT_FLOAT_EQ(record(2).CurrentStateWithholding, 3.4f);
}

} // namespace
