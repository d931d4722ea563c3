// The expense tracker at the edges its scripts do not reach: a full log
// refuses an addition, and a payment or a correction that fails leaves the
// files and the screen as they were and names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/errors.h"
#include "core/files.h"
#include "core/write_step.h"
#include "core/recordcodec.h"
#include "core/tests/test_support.h"
#include "ledger/expense_log.h"
#include "ledger/register.h"
#include "platform/program.h"

namespace fs = std::filesystem;

namespace {

// Drives the real form through a program on a temporary data folder, so each test checks three
// things together: the files' bytes, the messages logged and the rows listed. A test puts its log
// on file before open() when the screen is to list it, and later changes to the file play the part
// of another program.
class ExpenseTracker : public ::testing::Test {
protected:
    void SetUp() override {
        std::string gl;
        for (const char* number : {"101", "520"}) {
            core::GlAccountRecord r{};
            r.AccountNumber = number;
            r.Description = std::string("ACCOUNT ") + number;
            // The first digit settles the type: 101 becomes an "A" account and 520 an "X" account,
            // both with zero balances.
            r.AccountType = number[0] == '1' ? "A" : "X";
            gl += core::encodeRecord(r);
        }
        testsupport::put(root / "Gl.dat", gl);
        session = std::make_shared<core::Session>(root, core::Edition::Usa);
        program = std::make_unique<plat::Program>(plat::ProgramId::Usa, session);
        ledger::registerForms(*program);
    }
    // The hooks are set through functions of core, not on the fixture, so one left behind by a
    // test that stopped at a failed ASSERT would reach the next test.
    void TearDown() override {
        core::setBeforeWriteHook(nullptr);
        core::setWriteRefusalHook(nullptr);
    }

    plat::Form& open() {
        program->show("Form62");
        return program->form("Form62");
    }
    plat::Control& control(const char* name) { return program->form("Form62").get(name); }
    void type(const char* box, const std::string& text) { program->typeText(control(box), text); }
    // The texts of all messages logged since the program was made, oldest first. Nothing clears
    // them, so a test that provokes several looks at back() for the latest.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }
    // The order is log, transactions, accounts: files()[0] is the expense log, and comparing the
    // whole vector shows that no posting slipped through either.
    std::vector<std::string> files() const {
        return {testsupport::bytesOf(root / "Expenses.Dat"), testsupport::bytesOf(root / "GLTRANS.DAT"),
                testsupport::bytesOf(root / "Gl.dat")};
    }
    // Writes entries numbered 1 to n, alike but for the number, with invoice number and dates left
    // blank. The blank invoice numbers let a test tell these from entries it marks itself. The
    // largest n used, 5000, fits the 16-bit number.
    void putLog(std::size_t entries) {
        ledger::ExpenseEntry e;
        e.GlAccountNumber = 520;
        e.Payee = "RENT";
        e.OriginalAmount = e.CurrentAmount = "300";
        ledger::ExpenseLog log(entries, e);
        for (std::size_t i = 0; i < entries; ++i) log[i].EntryNumber = static_cast<int16_t>(i + 1);
        testsupport::put(root / "Expenses.Dat", ledger::logBytes(log));
    }
    // Another program adds an entry like the last, with its own invoice
    // number; the log as it then stands.
    ledger::ExpenseLog appendedByAnother(const char* invoice) {
        // The log must hold at least one entry, since the last one is copied. With two on file the
        // copy becomes entry 3.
        ledger::ExpenseLog log = ledger::readLog(root / "Expenses.Dat");
        log.push_back(log.back());
        log.back().EntryNumber = static_cast<int16_t>(log.size());
        log.back().InvoiceNumber = invoice;
        testsupport::put(root / "Expenses.Dat", ledger::logBytes(log));
        return log;
    }

    // Declared first, so it is destroyed after the program and session that use its files, and is
    // ready when root takes its path below.
    testsupport::TempFolder folder{"expense-tracker"};  // goes last
    const fs::path root = folder.path();
    std::shared_ptr<core::Session> session;
    std::unique_ptr<plat::Program> program;
};

TEST_F(ExpenseTracker, AFullLogRefusesTheAdditionAndTheNextNeedsANewPick) {
    putLog(ledger::kMaxLogEntries);
    const std::vector<std::string> before = files();
    open();
    EXPECT_EQ(control("List2").ListCount(), 5000);
    program->selectRow(control("List1"), 0);
    type("Text8", "R-1");
    program->click(control("AddEntry"));
    // The second press shows that the refusal dropped the account pick: it stops at the missing
    // account and does not report the full file again.
    program->click(control("AddEntry"));
    EXPECT_EQ(messages(), (std::vector<std::string>{"Expense Entry Query: Expense File Full",
                                                    "G/L Account Number Query: No G/L Account Selected"}));
    EXPECT_EQ(files(), before);
    EXPECT_EQ(control("List2").ListCount(), 5000);
    EXPECT_EQ(control("Text8").text, "R-1") << "the refused entry stays in its boxes";
}

TEST_F(ExpenseTracker, AFailedPaymentChangesNoFileAndNoRow) {
    putLog(2);
    // An empty transaction file is put in place so that the comparison also covers a posting
    // written and then taken back.
    testsupport::put(root / "GLTRANS.DAT", "");
    const std::vector<std::string> before = files();
    open();
    const std::vector<std::string> rows = control("List2").rows;
    program->selectRow(control("List2"), 1);
    // Failing at Gl.dat alone lets the writes to the other files go ahead, so the test covers
    // undoing them and not just a refusal at the start.
    core::setBeforeWriteHook([](const fs::path& p) {
        if (p.filename() == "Gl.dat") throw core::RuntimeError(core::ErrorKind::FileIo, "Gl.dat", "disk full");
    });
    // The carriage return stands for Enter, which makes the payment; the retry below sends the
    // same key as code 13.
    type("Text2", "50\r");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("Gl.dat: disk full"), std::string::npos) << messages()[0];
    EXPECT_EQ(files(), before);
    EXPECT_EQ(control("List2").rows, rows);

    // Once the account file takes the write, the same payment goes through.
    core::setBeforeWriteHook(nullptr);
    // Neither the row nor the amount is entered again, so this also proves that the failure left
    // both in place. 300 less 50 leaves 250, and the single transaction shows that the failed try
    // left none behind.
    program->pressKey(control("Text2"), 13);
    EXPECT_NE(files()[0], before[0]);
    EXPECT_EQ(ledger::readLog(root / "Expenses.Dat")[1].CurrentAmount, "250");
    EXPECT_EQ(ledger::readTransactions(*session).size(), 1u);
}

TEST_F(ExpenseTracker, ALogThatCannotBeWrittenIsNamedAndTheEntryStaysPicked) {
    putLog(2);
    const std::vector<std::string> before = files();
    open();
    program->selectRow(control("List2"), 0);
    control("Text11").text = "X-1";
    {
        // The refusal lasts as long as this object, so the block's end makes the log writable
        // again for the last correction. Each of the three presses must give its own message.
        testsupport::Unwritable ro(testsupport::Refusal::ByHook, {root / "Expenses.Dat"});
        program->click(control("CorrectEntry"));
        program->click(control("DeleteEntry"));
        program->click(control("ClearEntries"));
    }
    ASSERT_EQ(messages().size(), 3u);
    for (const std::string& m : messages()) EXPECT_NE(m.find("Expenses.Dat: cannot be written"), std::string::npos) << m;
    EXPECT_EQ(files(), before);
    EXPECT_EQ(control("List2").ListCount(), 2);
    // Row 0 is not picked again: the correction reaches entry 1 because the pick outlived all
    // three refusals, the deletion's included.
    program->click(control("CorrectEntry"));
    EXPECT_EQ(ledger::readLog(root / "Expenses.Dat")[0].InvoiceNumber, "X-1");
}

// Correct and Delete rewrite the log as it stands when they write: an
// entry another program appended after the screen read the log is kept,
// and a picked entry that changed meanwhile is refused with nothing
// written, the list showing the file.
TEST_F(ExpenseTracker, CorrectAndDeleteKeepWhatAnotherProgramAppended) {
    putLog(2);
    open();
    const fs::path log = root / "Expenses.Dat";
    auto appendOther = [&](const char* invoice) {
        ledger::ExpenseLog now = ledger::readLog(log);
        ledger::ExpenseEntry e;
        e.EntryNumber = static_cast<int16_t>(now.size() + 1);
        e.GlAccountNumber = 520;
        e.Payee = "OTHER DESK";
        e.InvoiceNumber = invoice;
        now.push_back(e);
        testsupport::put(log, ledger::logBytes(now));
    };
    auto invoices = [&] {
        std::vector<std::string> out;
        // Trimmed because the log pads an invoice number with blanks to a fixed width.
        for (const ledger::ExpenseEntry& e : ledger::readLog(log)) out.push_back(e.InvoiceNumber.trimmed());
        return out;
    };

    // The append comes after open(), so the screen still lists two entries when the first is
    // picked and the file already holds three.
    appendOther("OD-1");
    program->selectRow(control("List2"), 0);
    control("Text11").text = "X-1";
    program->click(control("CorrectEntry"));
    EXPECT_EQ(invoices(), (std::vector<std::string>{"X-1", "", "OD-1"}));
    EXPECT_EQ(control("List2").ListCount(), 3);

    appendOther("OD-2");
    program->selectRow(control("List2"), 1);
    // Four entries are on file and the list shows three. Deleting the second, whose invoice number
    // is blank, moves OD-2 from number 4 to 3, and the list again has three rows, now the file's.
    program->click(control("DeleteEntry"));
    EXPECT_EQ(invoices(), (std::vector<std::string>{"X-1", "OD-1", "OD-2"}));
    EXPECT_EQ(ledger::readLog(log)[2].EntryNumber, 3);
    EXPECT_EQ(control("List2").ListCount(), 3);
    EXPECT_TRUE(messages().empty());

    for (const char* button : {"CorrectEntry", "DeleteEntry"}) {
        SCOPED_TRACE(button);
        // The row is picked before the file changes, so the pick rests on the old listing. On the
        // second pass the list already shows the first pass's change, and the added digit makes
        // the entry differ once more.
        program->selectRow(control("List2"), 0);
        control("Text11").text = "X-2";
        ledger::ExpenseLog changed = ledger::readLog(log);
        changed[0].CurrentAmount = changed[0].CurrentAmount + "1";
        testsupport::put(log, ledger::logBytes(changed));
        const std::vector<std::string> before = files();
        program->click(control(button));
        ASSERT_FALSE(messages().empty());
        EXPECT_EQ(messages().back(),
                  "Entry Choice Query: Expenses.Dat: entry 1 has changed since the log was listed - pick it again");
        EXPECT_EQ(files(), before);
        EXPECT_EQ(control("List2").rows[0], ledger::logRow(changed[0], ledger::kExpenseRow));
        EXPECT_EQ(control("Text11").text, "X-2");  // what was typed stays
    }
}

// A payment rewrites the log as it stands too: another program's entry is
// kept, and a picked entry changed meanwhile is refused with nothing
// written (the posting neither).
TEST_F(ExpenseTracker, APaymentKeepsWhatAnotherProgramAppended) {
    putLog(2);
    open();
    const fs::path log = root / "Expenses.Dat";
    const ledger::ExpenseLog other = appendedByAnother("OD-1");
    const std::string journal = testsupport::bytesOf(root / "GLTRANS.DAT");

    program->selectRow(control("List2"), 0);
    control("Text14").text = "520";
    program->typeText(control("Text2"), "120\r");
    EXPECT_TRUE(messages().empty());
    const ledger::ExpenseLog paid = ledger::readLog(log);
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[2].InvoiceNumber.trimmed(), "OD-1");
    // Compared with the log as it stood after the other program's entry, so the difference comes
    // from the payment.
    EXPECT_NE(paid[0].CurrentAmount, other[0].CurrentAmount);
    EXPECT_NE(testsupport::bytesOf(root / "GLTRANS.DAT"), journal);
    EXPECT_EQ(control("List2").ListCount(), 3);

    program->selectRow(control("List2"), 1);
    ledger::ExpenseLog changed = paid;
    // An added digit is enough to make entry 2 differ from its listed form. The change starts from
    // the log as paid, so the other entries stay as listed.
    changed[1].CurrentAmount = changed[1].CurrentAmount + "1";
    testsupport::put(log, ledger::logBytes(changed));
    const std::vector<std::string> before = files();
    control("Text14").text = "520";
    program->typeText(control("Text2"), "5\r");
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back(),
              "Entry Choice Query: Expenses.Dat: entry 2 has changed since the log was listed - pick it again");
    // The comparison takes in the transaction and account files, so a posting made before the
    // refusal would show here.
    EXPECT_EQ(files(), before);
}

// Add Entry numbers the entry after those on file: one another program
// appended since the screen read the log counts, and the list shows it;
// while the file is as the screen left it, the entry is appended to the
// screen's own log.
TEST_F(ExpenseTracker, AddEntryCountsWhatAnotherProgramAppended) {
    putLog(2);
    open();
    const fs::path log = root / "Expenses.Dat";
    appendedByAnother("OD-1");
    // The first pass meets a file with three entries while the screen has read two, and must
    // number its entry 4. The second finds the file as the first left it and must arrive at 5 from
    // the screen's own log.
    for (const char* invoice : {"A-1", "A-2"}) {
        program->selectRow(control("List1"), 0);
        control("Text8").text = invoice;
        program->click(control("AddEntry"));
    }
    const ledger::ExpenseLog now = ledger::readLog(log);
    ASSERT_EQ(now.size(), 5u);
    EXPECT_EQ(now[3].EntryNumber, 4);
    EXPECT_EQ(now[4].InvoiceNumber.trimmed(), "A-2");
    EXPECT_EQ(now[4].EntryNumber, 5);
    std::vector<std::string> rows;
    for (const ledger::ExpenseEntry& e : now) rows.push_back(ledger::logRow(e, ledger::kExpenseRow));
    // Comparing every row shows that the list picked up the other program's entry in its place,
    // not just the two added here.
    EXPECT_EQ(control("List2").rows, rows);
    EXPECT_TRUE(messages().empty());
}

} // namespace
