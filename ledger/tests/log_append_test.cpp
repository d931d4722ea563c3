// Logs appended to and kept without reading them whole: a step that has
// already written a long log appends after what it wrote, and a log a
// screen read is known unchanged only while it is the same file with the
// same length, time and last bytes, and the step writes nothing to it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/files.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "ledger/expense_log.h"
#include "ledger/gl_transactions.h"
#include "ledger/log_append.h"

namespace fs = std::filesystem;

namespace {

class LogAppend : public ::testing::Test {
protected:
    std::string bytes(const fs::path& p) const { return testsupport::bytesOf(p); }

    testsupport::TempFolder folder{"log-append"};
    const fs::path root = folder.path();
    core::Session session{root, core::Edition::Usa};
};

TEST_F(LogAppend, ALongJournalTakesTwoPostingsOfOneStepInTurn) {
    ledger::GlTransaction t = ledger::newTransaction("GENJOUR", "05-01-2024", "TEST");
    ledger::setSlot(t, 1, "D", 101, 5);
    ledger::setSlot(t, 2, "C", 401, 5);
    const std::string one = ledger::transactionBytes(t);
    std::string before;
    for (int i = 0; i < 40; ++i) before += one;
    testsupport::put(root / "GLTRANS.DAT", before);
    core::WriteStep step(root, "Test");
    ledger::postTransaction(step, session, t, {});
    ledger::postTransaction(step, session, t, {});
    step.commit();
    EXPECT_EQ(bytes(root / "GLTRANS.DAT"), before + one + one);
}

TEST_F(LogAppend, AKeptLogIsUnchangedOnlyWhileItIsTheSameFile) {
    const fs::path log = root / "VendorCashPurch.Dat";
    const std::string entry = " 1 \r\n 0 \r\nACME\r\n1\r\n01-02-2026\r\n01-02-2026\r\n10\r\n10\r\n";
    std::string whole;
    for (int i = 0; i < 100; ++i) whole += entry;
    auto inNewFile = [&](std::string b) {
        return [&log, b, fresh = root / "new"] {
            testsupport::put(fresh, b);
            fs::rename(fresh, log);
        };
    };
    struct Case {
        const char* name;
        const char* held;  // nullptr: no file when read
        std::function<void()> change;
        bool unchanged;
    } cases[] = {
        {"untouched", "whole", [] {}, true},
        {"missing and still missing", nullptr, [] {}, true},
        {"made since", nullptr, [&] { testsupport::put(log, entry); }, false},
        {"appended to", "whole", [&] { core::appendFile(log, entry); }, false},
        {"the same bytes in a new file", "whole", inNewFile(whole), false},
        {"its last bytes changed in place", "whole",
         [&] {
             std::string b = whole;
             b[b.size() - 3] = '9';
             const int fd = ::open(log.c_str(), O_WRONLY);
             ASSERT_EQ(::pwrite(fd, b.data() + b.size() - 3, 1, static_cast<off_t>(b.size() - 3)), 1);
             ::close(fd);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::removeFile(log);
        if (c.held) testsupport::put(log, whole);
        const ledger::LogRead read = ledger::readLogFile(log);
        ASSERT_TRUE(read.stamp.valid);
        c.change();
        core::WriteStep step(root, "Test");
        EXPECT_EQ(ledger::unchangedSince(step, log, read.stamp), c.unchanged);
        // What the step takes for the log is what the file holds.
        EXPECT_EQ(ledger::plannedLogRead(step, log, &read).bytes, core::readFileIfPresent(log).value_or(""));
    }

    // A write the step has planned to the log.
    testsupport::put(log, whole);
    const ledger::LogRead read = ledger::readLogFile(log);
    core::WriteStep step(root, "Test");
    step.append(log, entry);
    EXPECT_FALSE(ledger::unchangedSince(step, log, read.stamp));
    EXPECT_EQ(ledger::plannedLogRead(step, log, &read).entries.size(), 101u);
}

} // namespace
