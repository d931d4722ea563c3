// A ledger posting across a kill, a power cut's points and other programs:
// killed at every write (the disk synced as in use), the next start finds
// the books before the posting; killed once its journal is voided, after
// it. Four programs posting at once leave every balance equal to the
// transactions posted, and a statement read while they post always shows
// balanced books.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "core/consistent_read.h"
#include "core/records.h"
#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/step_fixture.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"
#include "ledger/ledger_statements.h"

namespace {

namespace fs = std::filesystem;
using testsupport::snapshot;

// A folder with CASH (101, an asset) and SALES (401, income) at 0, and an
// empty transaction file.
struct Books {
    testsupport::TempFolder dir{"posting"};
    core::Session s{dir.path(), core::Edition::Usa};
    Books() {
        core::Bytes gl;
        for (auto [number, name, type] : {std::tuple{"101", "CASH", "A"}, {"401", "SALES", "I"}}) {
            core::GlAccountRecord r{};
            r.AccountNumber = number;
            r.Description = name;
            r.AccountType = type;
            gl += core::encodeRecord(r);
        }
        testsupport::put(dir.path() / "Gl.dat", gl);
        testsupport::put(dir.path() / "GLTRANS.DAT", "");
    }
};

// A sale of `amount`: cash debited, sales credited, both balances up.
void postSale(const core::Session& s, float amount) {
    ledger::GlTransaction t = ledger::newTransaction("GENJOUR", "03-15-2026", "SALE");
    ledger::setSlot(t, 1, "D", 101, amount);
    ledger::setSlot(t, 2, "C", 401, amount);
    for (int slot = 3; slot <= 6; ++slot) ledger::emptySlot(t, slot);
    ledger::postTransaction(s, t, {{101, amount, ledger::PostSign::Add}, {401, amount, ledger::PostSign::Add}});
}

float balanceOf(const std::vector<core::GlAccountRecord>& accounts, const char* number) {
    for (const auto& r : accounts)
        if (r.AccountNumber.trimmed() == number) return r.YearBalance;
    return -1;
}

// Runs the posting in a child killed at the k-th write (or, with k = 0, at
// the point given), syncing as a program does; false when it ended first.
bool postingKilled(const core::Session& s, int k, core::StepPoint at = core::StepPoint::Finished) {
    const auto kill = k > 0 ? stepfixture::killAfterWrite(k) : stepfixture::killAt(at);
    return stepfixture::killedIn(
        [&] {
            core::setSyncing(true);
            kill();
        },
        [&] { postSale(s, 25); });
}

TEST(PostingAcrossPrograms, KilledAtEveryWriteThePostingIsPutBackAndOnceVoidedItStays) {
    Books before;
    postSale(before.s, 10);
    const auto start = snapshot(before.dir.path());
    Books after;
    postSale(after.s, 10);
    postSale(after.s, 25);
    const auto posted = snapshot(after.dir.path());

    int writes = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed after write " + std::to_string(k));
        Books b;
        postSale(b.s, 10);
        if (!postingKilled(b.s, k)) break;
        ++writes;
        EXPECT_EQ(core::recoverAtStart(b.dir.path()), core::unfinishedStepText("Posting"));
        EXPECT_EQ(snapshot(b.dir.path()), start);
    }
    EXPECT_EQ(writes, 2);  // the transaction appended, the account file rewritten
    for (auto [at, putBack] : {std::pair{core::StepPoint::WritesSynced, true}, {core::StepPoint::JournalVoided, false}}) {
        SCOPED_TRACE("killed at point " + std::to_string(static_cast<int>(at)));
        Books b;
        postSale(b.s, 10);
        ASSERT_TRUE(postingKilled(b.s, 0, at));
        core::recoverAtStart(b.dir.path());
        EXPECT_EQ(snapshot(b.dir.path()), putBack ? start : posted);
    }
}

TEST(PostingAcrossPrograms, FourProgramsPostingAtOnceLeaveEveryBalanceEqualToItsTransactions) {
    Books b;
    constexpr int kPrograms = 4, kPostings = 25;
    std::vector<pid_t> children;
    for (int c = 0; c < kPrograms; ++c) {
        const pid_t child = ::fork();
        if (child == 0) {
            core::setSyncing(false);  // a hundred steps; the lock is what is tested
            core::setLockWaitMilliseconds(20000);
            core::Session s(b.dir.path(), core::Edition::Usa);
            for (int i = 0; i < kPostings; ++i) {
                postSale(s, static_cast<float>(c + 1));
                ::usleep(2000);  // a person's next entry
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    // A statement read meanwhile shows the books of one moment: cash and
    // sales always equal. Under four writers a reader may be told that the
    // data kept changing and be refused (it shows nothing, which is never a
    // wrong statement); once they are done, one is always shown.
    int statements = 0;
    auto statement = [&] {
        try {
            const std::vector<core::GlAccountRecord> accounts = ledger::readAccountsForStatement(b.s);
            EXPECT_EQ(balanceOf(accounts, "101"), balanceOf(accounts, "401")) << "statement " << statements;
            ++statements;
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(std::string(e.what()), core::kDataKeptChangingText);
        }
    };
    for (bool running = true; running;) {
        statement();
        running = false;
        for (pid_t child : children) running = running || ::waitpid(child, nullptr, WNOHANG) == 0;
    }
    for (pid_t child : children) ::waitpid(child, nullptr, 0);
    statement();
    const std::vector<core::GlAccountRecord> accounts = ledger::readAllAccounts(b.s);
    const float total = kPostings * (1 + 2 + 3 + 4);
    EXPECT_EQ(balanceOf(accounts, "101"), total);
    EXPECT_EQ(balanceOf(accounts, "401"), total);
    const std::string journal = testsupport::bytesOf(b.dir.path() / "GLTRANS.DAT");
    int entries = 0;
    for (std::size_t at = 0; (at = journal.find("GENJOUR", at)) != std::string::npos; ++at) ++entries;
    EXPECT_EQ(entries, kPrograms * kPostings);
    EXPECT_GT(statements, 0);
}

} // namespace
