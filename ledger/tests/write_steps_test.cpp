// The ledger's writing steps, all or nothing: whichever write of a step
// fails, the data folder is byte for byte as it was and one message names
// the file; four programs posting into one folder at once each land whole
// or are refused; and a file that cannot be read (a folder standing at its
// path) stops every ledger screen with one message naming it, with no
// print job and no write.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/errors.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "ledger/expense_log.h"
#include "ledger/form70_general_journal.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"
#include "ledger/register.h"
#include "ledger/tests/ledger_test_support.h"
#include "platform/program.h"

namespace fs = std::filesystem;

namespace {

using ledgertest::account;

// A company's ledger: a chart with its cash, inventory and earnings
// accounts, a transaction of the month and an expense owed.
struct Ledger {
    // Members are destroyed in reverse order, so the program and the session go before the folder
    // they work in. `root` is initialised from `folder` and has to stay declared after it.
    testsupport::TempFolder folder{"ledger-steps"};
    const fs::path root = folder.path();
    std::shared_ptr<core::Session> session;
    std::unique_ptr<plat::Program> program;

    // The data files are put in place before the session and the program exist, so the forms meet
    // a finished ledger. They are written straight to disk and post nothing: the 25 of OPENING is
    // not added to the balances given in Gl.dat.
    Ledger() {
        testsupport::put(root / "Gl.dat",
                         ledgertest::bytesOf({account("101", "CASH", "A", 1000, 1000, "C"),
                                              account("130", "INVENTORY", "A", 0, 0),
                                              account("301", "RETAINED EARNINGS", "P", 0, 5000, "R"),
                                              account("302", "CURRENT EARNINGS", "P", 0, 700, "E"),
                                              account("401", "SALES", "I", 500, 1500),
                                              account("520", "RENT", "X", 200, 800)}));
        ledger::GlTransaction t = ledger::newTransaction("GENJOUR", "05-01-2024", "OPENING");
        ledger::setSlot(t, 1, "D", 101, 25);
        ledger::setSlot(t, 2, "C", 401, 25);
        testsupport::put(root / "GLTRANS.DAT", ledger::transactionBytes(t));
        // One expense of 300 on account 520, with nothing paid yet. The payment case types 120
        // against it, so it is a part payment and not a settlement.
        ledger::ExpenseEntry e;
        e.EntryNumber = 1;
        e.GlAccountNumber = 520;
        e.Payee = "LANDLORD";
        e.InvoiceNumber = "R-5";
        e.OriginalAmount = e.CurrentAmount = "300";
        testsupport::put(root / "Expenses.Dat", ledger::logBytes({e}));
        session = std::make_shared<core::Session>(root, core::Edition::Usa);
        // The clock stands on 2 May 2024, the month of the OPENING transaction and the date typed
        // into the journal screens, so no result depends on the day the test is run. It is set
        // before the program is built on the session.
        session->setClock(std::make_shared<core::FixedClock>(core::Date{2024, 5, 2}));
        program = std::make_unique<plat::Program>(plat::ProgramId::Usa, session);
        ledger::registerForms(*program);
    }

    plat::Form& show(const char* form) {
        program->show(form);
        return program->form(form);
    }
    plat::Control& control(const char* form, const char* name) { return program->form(form).get(name); }
    // Puts the text straight into the controls, without going through the key input that
    // `typeText` gives. Where the Enter key starts the work, as in the expense payment, the case
    // uses `typeText` with a closing \r instead.
    void set(const char* form, std::initializer_list<std::pair<const char*, const char*>> boxes) {
        for (auto [name, text] : boxes) control(form, name).text = text;
    }
    // Picks the messages out of the program's log, oldest first. The log is not cleared between
    // calls, so a caller that wants the messages of one action must note the count beforehand.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }
    // Something that is not a file stands where the file was.
    void folderAt(const char* file) {
        // Removing a file that does not exist is no error, which the Item.dat case needs because
        // the constructor does not make that file. A folder in its place makes reading fail even
        // for a user whom file permissions would not stop.
        fs::remove(root / file);
        fs::create_directory(root / file);
    }
};

// The ledger's steps that write more than one file, each run as its user
// runs it: the screen opened and filled in, then the press that writes.
struct StepCase {
    const char* what;
    std::vector<const char*> writes;  // the files of its writes, in order
    // Runs before the snapshot of the folder is taken. In the whole run the write hook is already
    // set by then, so a write made while a screen opens would appear in the list and fail the
    // comparison with `writes`.
    std::function<void(Ledger&)> open;
    std::function<void(Ledger&)> act;
};

// Fills in a balanced entry, 75 on 101 and 75 on 401, and leaves it unsaved. The second amount
// goes into Text14 here, where the cash journals take it in Text8.
void fillGeneralJournal(Ledger& l) {
    l.show("Form70");
    l.set("Form70", {{"Text1", "05-02-2024"}, {"Text2", "LOAN"}, {"Text3", "101"}, {"Text5", "75"},
                     {"Text6", "401"}, {"Text14", "75"}});
}

// Form64 and Form26 take the same boxes, so one filling serves both the receipts and the
// disbursements.
void fillCashJournal(Ledger& l, const char* form) {
    l.show(form);
    l.set(form, {{"Text1", "05-02-2024"}, {"Text2", "SALE"}, {"Text3", "101"}, {"Text5", "40"}, {"Text6", "401"},
                 {"Text8", "40"}});
}

// The log was put with a single expense, so row 0 is the one to pay.
void pickExpense(Ledger& l) {
    l.show("Form62");
    l.program->selectRow(l.control("Form62", "List2"), 0);
}

// The control is looked up when the function runs, since the Ledger it belongs to does not exist
// while the table is being built. The captured pointers stay valid because the callers pass string
// literals.
std::function<void(Ledger&)> pressOn(const char* form, const char* button) {
    return [form, button](Ledger& l) { l.program->click(l.control(form, button)); };
}

// The closing boxes of Form71 are driven by the mouse going down, not by a click.
std::function<void(Ledger&)> pressDownOn(const char* form, const char* box) {
    return [form, box](Ledger& l) { l.program->mouseDown(l.control(form, box)); };
}

// Built once, on the first call, and shared by two tests. The functions in it keep no state
// between runs, so a case can be repeated on one fresh Ledger after another. The order of `writes`
// matters: the journal entries write GLTRANS.DAT before Gl.dat, the closes the other way round.
const std::vector<StepCase>& stepCases() {
    static const std::vector<StepCase> cases = {
        {"expense payment", {"Expenses.Dat", "GLTRANS.DAT", "Gl.dat"}, pickExpense,
         [](Ledger& l) { l.program->typeText(l.control("Form62", "Text2"), "120\r"); }},
        {"month close", {"Gl.dat", "GLTRANS.DAT"}, [](Ledger& l) { l.show("Form71"); },
         pressDownOn("Form71", "MonthlyProc")},
        {"year close", {"Gl.dat", "GLTRANS.DAT"}, [](Ledger& l) { l.show("Form71"); },
         pressDownOn("Form71", "YearlyProc")},
        {"general journal entry", {"GLTRANS.DAT", "Gl.dat"}, fillGeneralJournal, pressOn("Form70", "SaveButton")},
        {"cash receipts entry", {"GLTRANS.DAT", "Gl.dat"}, [](Ledger& l) { fillCashJournal(l, "Form64"); },
         pressOn("Form64", "SaveButton")},
        {"cash disbursements entry", {"GLTRANS.DAT", "Gl.dat"}, [](Ledger& l) { fillCashJournal(l, "Form26"); },
         pressOn("Form26", "SaveButton")},
    };
    return cases;
}

// The hook is global and one of the hooks below refers to a local vector. Clearing it on the way
// out keeps it from outliving that vector if the test is left early.
struct HookReset {
    ~HookReset() { core::setBeforeWriteHook(nullptr); }
};

// A case with w writes runs w + 1 times, on a new Ledger each time. The expense payment has three,
// so it runs once whole and then with Expenses.Dat, GLTRANS.DAT and Gl.dat failing in turn.
TEST(LedgerSteps, WhicheverWriteFailsTheFolderIsAsItWasAndOneMessageNamesTheFile) {
    HookReset reset;
    for (const StepCase& c : stepCases()) {
        SCOPED_TRACE(c.what);
        // Run whole, the step makes exactly these writes, in this order.
        {
            Ledger l;
            std::vector<std::string> made;
            core::setBeforeWriteHook([&made](const fs::path& p) { made.push_back(p.filename().string()); });
            c.open(l);
            const auto before = testsupport::snapshot(l.root);
            c.act(l);
            core::setBeforeWriteHook(nullptr);
            EXPECT_EQ(l.messages(), std::vector<std::string>{});
            EXPECT_EQ(made, std::vector<std::string>(c.writes.begin(), c.writes.end()));
            // Shows that the step does change the folder. Without this, a press that did nothing
            // would also pass the comparisons for unchanged files below.
            EXPECT_NE(testsupport::snapshot(l.root), before);
        }
        for (std::size_t k = 1; k <= c.writes.size(); ++k) {
            SCOPED_TRACE("write " + std::to_string(k) + " fails");
            Ledger l;
            c.open(l);
            const auto before = testsupport::snapshot(l.root);
            // The counter lives inside the hook and starts at 0 for each k. With k = 2 the first
            // write passes and the second throws, so the message must name `writes[1]`. The count
            // equals k just once, so the hook stops no later write.
            core::setBeforeWriteHook([k, n = std::size_t{0}](const fs::path& p) mutable {
                if (++n == k)
                    throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "cannot be written");
            });
            c.act(l);
            core::setBeforeWriteHook(nullptr);
            EXPECT_EQ(testsupport::snapshot(l.root), before);
            // The whole list is compared, so a second message, or one given while the screen
            // opened, fails as well.
            EXPECT_EQ(l.messages(), std::vector<std::string>{std::string("File Status Query: ") + c.writes[k - 1] +
                                                             ": cannot be written"});
        }
    }
}

// A posting whose account file cannot be read is refused before anything is
// written: no transaction without its balances, and the expense still owed
// in full.
TEST(LedgerSteps, APostingWhoseAccountFileCannotBeReadWritesNothing) {
    for (const StepCase& c : stepCases()) {
        SCOPED_TRACE(c.what);
        Ledger l;
        c.open(l);
        // The file is spoiled after the screen is open. Form62 reads Gl.dat when shown, so
        // spoiling it earlier would bring the message from the opening and not from the posting.
        l.folderAt("Gl.dat");
        const auto before = testsupport::snapshot(l.root);
        c.act(l);
        EXPECT_EQ(testsupport::snapshot(l.root), before);
        EXPECT_EQ(l.messages(), std::vector<std::string>{"File Status Query: Gl.dat: cannot be read"});
    }
}

// Four programs post 25 general journal entries each (1.00 from 401 to
// 101), as the journal's Save does, into one data folder at the same time.
TEST(LedgerSteps, FourProgramsPostingAtOnceLandWholeOrAreRefused) {
    // Uses plain sessions without forms. GLTRANS.DAT is not there at the start, and both accounts
    // begin at 0 so that the final balances can be compared directly with the sums of the
    // transactions.
    testsupport::TempFolder folder{"ledger-lock"};
    const fs::path root = folder.path();
    testsupport::put(root / "Gl.dat", ledgertest::bytesOf({account("101", "CASH", "A", 0, 0, "C"),
                                                           account("401", "SALES", "I", 0, 0)}));
    constexpr int kPrograms = 4, kEntries = 25;
    // The pipe is a starting gate. Nothing is written to it: a child's read returns when the last
    // copy of the write end is closed, which is why each child closes its own copy first and the
    // parent closes its copy after the last fork.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kPrograms; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child: waits for the start, then posts; its exit status is
            // the number of postings refused, 100 for any other failure.
            ::close(go[1]);
            char c;
            (void)!::read(go[0], &c, 1);
            int refused = 0;
            try {
                core::Session s(root, core::Edition::Usa);
                // One entry with two used lines and two blank ones, posted unchanged 25 times.
                // Each posting that lands adds 1 to both balances.
                ledger::GeneralJournalLines lines{{{101, 1, 0}, {401, 0, 1}, {}, {}}};
                const ledger::JournalEntry entry = ledger::generalJournalEntry("05-02-2024", "CONCURRENT", lines);
                for (int n = 0; n < kEntries; ++n) {
                    try {
                        ledger::postJournalEntry(s, entry, "General Journal Entry");
                    } catch (const core::RuntimeError& e) {
                        // Being refused by the lock is an allowed outcome and is counted without
                        // another try. `_exit` ends the child without running destructors, so its
                        // copy of `folder` is not destroyed while the others still post there.
                        if (e.message() != core::kLockedText) ::_exit(100);
                        ++refused;
                    }
                }
            } catch (...) {
                ::_exit(100);
            }
            ::_exit(refused);
        }
        children.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);  // all start at once
    int refused = 0;
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        // A child can refuse at most 25 postings, which fits in an exit status and cannot be
        // confused with the 100 of another failure.
        ASSERT_LE(WEXITSTATUS(status), kEntries) << "a posting failed otherwise than by the lock";
        refused += WEXITSTATUS(status);
    }

    core::Session s(root, core::Edition::Usa);
    const std::vector<ledger::GlTransaction> all = ledger::readTransactions(s);
    // With 3 postings refused, for instance, exactly 97 transactions must be in the file.
    EXPECT_EQ(static_cast<int>(all.size()), kPrograms * kEntries - refused);
    double cash = 0, sales = 0;
    for (const ledger::GlTransaction& t : all) {
        EXPECT_EQ(t.Description.trimmed(), "CONCURRENT");
        for (int slot = 1; slot <= ledger::kSlots; ++slot) {
            // Unused slots are skipped. Whatever is not on 101 counts as sales, which holds
            // because the entry names just 101 and 401.
            if (!ledger::isPosting(t, slot)) continue;
            (t.Account[slot] == 101 ? cash : sales) += t.Amount[slot];
        }
    }
    const std::vector<core::GlAccountRecord> accounts = ledger::readAllAccounts(s);
    EXPECT_EQ(cash, static_cast<double>(all.size()));
    // The accounts come in the order they were put, 101 and then 401. If two programs had both
    // started from the same old balance, one addition would be lost and the balance would fall
    // short of the transactions. Whole amounts of 1 add up exactly, so plain equality will do.
    EXPECT_EQ(accounts[0].MonthBalance, cash);
    EXPECT_EQ(accounts[0].YearBalance, cash);
    EXPECT_EQ(accounts[1].MonthBalance, sales);
    EXPECT_EQ(accounts[1].YearBalance, sales);
    // No step may leave its journal behind once the programs have ended.
    EXPECT_FALSE(fs::exists(root / core::kJournalFileName));
}

// Every ledger screen that reads a file: a folder standing at its path gives
// one message naming it, no print job and no write.
struct ReaderCase {
    const char* what;
    // The name is used both to place the folder and to build the expected message, so it must be
    // spelled as the message spells it.
    const char* file;
    std::function<void(Ledger&)> open;  // before the file is spoiled
    std::function<void(Ledger&)> read;
};

// Showing the screen is part of the reading here: both the opening and the press come after the
// file is spoiled, and together they may give one message.
void press(Ledger& l, const char* form, const char* button) {
    l.show(form);
    l.program->click(l.control(form, button));
}

void close(Ledger& l, const char* box) {
    l.show("Form71");
    l.program->mouseDown(l.control("Form71", box));
}

TEST(LedgerReaders, AFileThatCannotBeReadIsNamedWithNoJobAndNoWrite) {
    // For the cases whose screen is opened after the file is spoiled.
    auto none = [](Ledger&) {};
    const ReaderCase cases[] = {
        {"chart on screen", "Gl.dat", none, [](Ledger& l) { press(l, "Form67", "cmdScreen"); }},
        {"chart printed", "Gl.dat", none, [](Ledger& l) { press(l, "Form67", "cmdPrint"); }},
        {"profit and loss on screen", "Gl.dat", none, [](Ledger& l) { press(l, "Form68", "cmdScreen"); }},
        {"profit and loss printed", "Gl.dat", none, [](Ledger& l) { press(l, "Form68", "cmdPrint"); }},
        {"balance sheet on screen", "Gl.dat", none, [](Ledger& l) { press(l, "Form69", "cmdScreen"); }},
        {"balance sheet printed", "Gl.dat", none, [](Ledger& l) { press(l, "Form69", "cmdPrint"); }},
        {"balance sheet's stock", "Item.dat", none, [](Ledger& l) { press(l, "Form69", "cmdPrint"); }},
        {"register on screen", "GLTRANS.DAT", none, [](Ledger& l) { press(l, "Form66", "cmdScreen"); }},
        {"register printed", "GLTRANS.DAT", none, [](Ledger& l) { press(l, "Form66", "cmdPrint"); }},
        {"account display", "Gl.dat", [](Ledger& l) { l.show("Form65"); },
         [](Ledger& l) { l.program->typeText(l.control("Form65", "Text1"), "101\r"); }},
        {"expense tracker's log", "Expenses.Dat", none, [](Ledger& l) { l.show("Form62"); }},
        {"expense tracker's accounts", "Gl.dat", none, [](Ledger& l) { l.show("Form62"); }},
        {"expense tracker's refresh", "Expenses.Dat", [](Ledger& l) { l.show("Form62"); },
         [](Ledger& l) { l.program->mouseDown(l.control("Form62", "RefreshRibbon")); }},
        {"month close", "Gl.dat", none, [](Ledger& l) { close(l, "MonthlyProc"); }},
        {"year close", "Gl.dat", none, [](Ledger& l) { close(l, "YearlyProc"); }},
        {"manual adjustment's save", "Gl.dat", [](Ledger& l) { l.show("Form42"); },
         [](Ledger& l) {
             l.set("Form42", {{"Text22", "520"}, {"Text2", "RENT"}, {"Text4", "X"}, {"Text5", "1"}, {"Text6", "2"}});
             l.program->click(l.control("Form42", "SaveButton"));
         }},
        {"account add", "Gl.dat", [](Ledger& l) { l.program->chooseTab(l.show("Form78").get("SSTab1"), 1); },
         [](Ledger& l) {
             // 530 is not in the chart that was put, so the number is no reason to refuse the new
             // account. The refusal has to come from the unreadable file.
             l.set("Form78", {{"Text1", "530"}, {"Text2", "PHONE"}, {"Text3", "X"}});
             l.program->click(l.control("Form78", "SaveButton"));
         }},
        {"account change", "Gl.dat", [](Ledger& l) { l.program->chooseTab(l.show("Form78").get("SSTab1"), 2); },
         [](Ledger& l) {
             // 520 is in the chart that was put, so the change has an existing account to aim at.
             // This tab has its own boxes and its own save button.
             l.set("Form78", {{"Text5", "520"}, {"Text6", "OFFICE RENT"}, {"Text7", "X"}});
             l.program->click(l.control("Form78", "SaveButton2"));
         }},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        Ledger l;
        c.open(l);
        l.folderAt(c.file);
        // Messages given while the screen opened are left out of the comparison below, which
        // starts at this count.
        const std::size_t earlier = l.messages().size();
        const auto before = testsupport::snapshot(l.root);
        c.read(l);
        const std::vector<std::string> got = l.messages();
        EXPECT_EQ(std::vector<std::string>(got.begin() + static_cast<std::ptrdiff_t>(earlier), got.end()),
                  std::vector<std::string>{std::string("File Status Query: ") + c.file + ": cannot be read"});
        // Matters most for the printed reports: the reading must fail before a job is handed to
        // the printer.
        EXPECT_TRUE(l.program->printJobs().empty());
        EXPECT_EQ(testsupport::snapshot(l.root), before);
    }
}

} // namespace
