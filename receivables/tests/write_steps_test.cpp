// The receivables steps that write, each through its screen: the payment,
// the correction of an open item, the payment log's purge and one
// customer's purge of paid invoices. For every k the k-th write of the
// step fails: the data folder is byte for byte as before and one message
// names the file; the payment screen then lists what the file holds and a
// second Enter posts once. And the reports: a folder standing where a
// report's file belongs is named, never read as an empty file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/clock.h"
#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/open_items.h"
#include "core/records.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/tests/lock_holder.h"
#include "core/tests/test_support.h"
#include "core/write_step.h"
#include "ledger/gl_transactions.h"
#include "masters/customer_files.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "receivables/register.h"

namespace {

namespace fs = std::filesystem;

core::CustomerOpenItem item(const char* date, double number, double balance, float original, const char* lastPaid,
                            float payments) {
    core::CustomerOpenItem i = core::invoiceOpenItem(date, number, balance, "");
    i.OriginalAmount = original;
    i.LastPaymentDate = core::padCut(lastPaid, 10);
    i.PaymentsToDate = payments;
    return i;
}

// A data folder (today 04-20-2026) and the receivables screens on it:
// HARBOR SUPPLY (1, H) owes 150.00 on invoice 2001 and has paid 1950;
// MAPLE DINER (2, M) owes 80.50 of March; HILLTOP FARM (3, H) 20.00 of
// April. The accounts 101, 110 and 511, one transaction in the journal,
// one payment in the log.
class Folder {
public:
    Folder() {
        core::writeAlphaOrder(s);
        core::writeHeadings(s, 1, {"ORCHARD TRADING CO", "400 MARKET ST", "SPRINGFIELD IL 62701", "217-555-0100"});
        for (auto [name, alpha] : {std::pair{"HARBOR SUPPLY", "H"}, {"MAPLE DINER", "M"}, {"HILLTOP FARM", "H"}}) {
            core::CustomerRecord r{};
            r.Name = name;
            r.AlphaCode = alpha;
            r.Address1 = "1 MAIN ST";
            r.City = "PORTVILLE";
            r.CompanyNumber = "1";
            masters::appendCustomer(s, r);
        }
        core::rewriteOpenItems(s, 1, {item("03-05-2026", 1950, 0, 60, "03-20-2026", 60),
                                      item("04-02-2026", 2001, 150, 150, "", 0)});
        core::rewriteOpenItems(s, 2, {item("03-11-2026", 1990, 80.5, 80.5, "", 0)});
        core::rewriteOpenItems(s, 3, {item("04-09-2026", 2006, 20, 20, "", 0)});
        std::string accounts;
        for (auto [number, balance] : {std::pair{"101", 500.0f}, {"110", 250.5f}, {"511", 0.0f}}) {
            core::GlAccountRecord r{};
            r.AccountNumber = number;
            r.AccountType = "A";
            r.MonthBalance = r.YearBalance = balance;
            accounts += core::encodeRecord(r);
        }
        testsupport::put(root() / "Gl.dat", accounts);
        ledger::postTransaction(s, ledger::newTransaction("GENJOUR", "04-01-2026 ", "OPENING"), {});
        core::appendPaymentEntry(s, {"MAPLE DINER", "1980", "04-10-2026", "25", "0"});
    }

    const fs::path& root() const { return folder_.path(); }
    std::string bytes(const std::string& rel) const { return testsupport::bytesOf(root() / rel); }

    plat::Program& program() {
        if (!program_) {
            program_ = std::make_unique<plat::Program>(plat::ProgramId::Usa, session_);
            receivables::registerForms(*program_);
        }
        return *program_;
    }
    plat::Control& control(const char* form, const char* name) { return program().form(form).get(name); }
    void type(const char* form, const char* box, const std::string& text) {
        program().typeText(control(form, box), text);
    }
    void select(const char* form, const char* list, int row) { program().selectRow(control(form, list), row); }

    // The message boxes shown since the last call.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        const auto& log = program().log();
        for (; seen_ < log.size(); ++seen_)
            if (log[seen_].kind == "message") out.push_back(log[seen_].text);
        return out;
    }

private:
    testsupport::TempFolder folder_{"receivables-steps"};
    std::shared_ptr<core::Session> session_ = std::make_shared<core::Session>(
        folder_.path(), core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 4, 20}));

public:
    core::Session& s = *session_;

private:
    std::unique_ptr<plat::Program> program_;
    std::size_t seen_ = 0;
};

// --- The steps, each write failing in turn -----------------------------------------

// The files of a step's writes, in order, as the write hook sees them; with
// `failAt`, that write fails as a failing disk would.
struct Writes {
    explicit Writes(int failAt = 0) {
        core::setBeforeWriteHook([this, failAt](const fs::path& p) {
            files.push_back(p.filename().string());
            if (static_cast<int>(files.size()) == failAt)
                throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "cannot be written");
        });
    }
    ~Writes() { core::setBeforeWriteHook(nullptr); }
    std::vector<std::string> files;
};

struct StepCase {
    const char* what;
    std::function<void(Folder&)> prepare;  // the folder made ready (nothing when null)
    std::function<void(Folder&)> run;      // the step through its screen
    std::vector<std::string> writes;       // the files written, in order
    std::string refusal;                   // the message of a failed write of FILE
    std::function<void(Folder&)> retry;    // after a failure: what the screen shows, and the step once more
};

void paymentTyped(Folder& f) {
    f.program().show("Form19");
    f.type("Form19", "Text15", "h");
    f.select("Form19", "List1", 0);
    f.select("Form19", "List2", 1);
    f.type("Form19", "Text4", "100\r2.5\r\r\r");
}

void correctionSaved(Folder& f) {
    f.program().show("Form38");
    f.type("Form38", "Text15", "h");
    f.select("Form38", "List1", 0);
    f.select("Form38", "List2", 1);
    f.control("Form38", "Text12").text = "47.50";
    f.program().click(f.control("Form38", "SaveButton"));
}

const StepCase kSteps[] = {
    {"payment", nullptr, paymentTyped, {"1.mon", "GLTRANS.DAT", "Gl.dat", "PAYDATA.DAT"},
     "File Status Query: FILE: cannot be written",
     [](Folder& f) {
         // The list shows the file's balance, the invoice stays chosen and
         // the typed amounts stay: a second Enter posts once.
         EXPECT_EQ(f.control("Form19", "List2").rows[1],
                   "04-02-2026  02001    000000    000000      00150.00   00150.00");
         EXPECT_EQ(f.control("Form19", "Text12").text, "150.00");
         EXPECT_EQ(f.control("Form19", "Text4").text, "100");
         EXPECT_EQ(f.control("Form19", "Text13").text, "2.5");
         f.program().pressKey(f.control("Form19", "Text6"), plat::key::Enter);
         EXPECT_EQ(f.messages(), std::vector<std::string>{});
         EXPECT_EQ(core::readOpenItems(f.s, 1)[1].BalanceDue, 47.5);
         EXPECT_EQ(ledger::readTransactions(f.s).size(), 2u);
         EXPECT_EQ(core::readPaymentLog(f.s).size(), 2u);
         EXPECT_EQ(f.control("Form19", "List2").rows[1],
                   "04-02-2026  02001    000000    000000      00150.00   00047.50");
         EXPECT_EQ(f.control("Form19", "Text3").text, "100.00");
     }},
    {"correction of one open item", nullptr, correctionSaved, {"1.mon"}, "File Status Query: FILE: cannot be written",
     [](Folder& f) {
         // The typed boxes stay; Save again writes them.
         EXPECT_EQ(f.control("Form38", "Text12").text, "47.50");
         f.program().click(f.control("Form38", "SaveButton"));
         EXPECT_EQ(f.messages(), std::vector<std::string>{});
         EXPECT_EQ(core::readOpenItems(f.s, 1)[1].BalanceDue, 47.5);
     }},
    {"payment log purge", nullptr,
     [](Folder& f) {
         f.program().show("Form4");
         f.program().mouseDown(f.control("Form4", "ZeroTrans"));
     },
     {"PAYDATA.DAT"}, "File Status Query: FILE: cannot be written", nullptr},
    {"one customer's purge of paid invoices",
     [](Folder& f) {
         fs::remove(core::openItemPath(f.s, 2));
         fs::remove(core::openItemPath(f.s, 3));
     },
     [](Folder& f) {
         f.program().show("Form2");
         f.program().mouseDown(f.control("Form2", "ProcAllMnYr"));
     },
     // The purge is one step: its write failing is the step's failure.
     {"1.mon"}, "File Status Query: FILE: cannot be written", nullptr},
};

TEST(ReceivablesSteps, EveryWriteFailingInTurnLeavesTheFolderAsItWas) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.what);
        {
            Folder f;
            if (c.prepare) c.prepare(f);
            Writes writes;
            c.run(f);
            EXPECT_EQ(writes.files, c.writes);
            EXPECT_EQ(f.messages(), std::vector<std::string>{});
        }
        for (std::size_t k = 1; k <= c.writes.size(); ++k) {
            SCOPED_TRACE("write " + std::to_string(k) + " fails");
            Folder f;
            if (c.prepare) c.prepare(f);
            const auto before = testsupport::snapshot(f.root());
            {
                Writes failing(static_cast<int>(k));
                c.run(f);
            }
            EXPECT_EQ(testsupport::snapshot(f.root()), before);
            std::string refusal = c.refusal;
            refusal.replace(refusal.find("FILE"), 4, c.writes[k - 1]);
            EXPECT_EQ(f.messages(), std::vector<std::string>{refusal});
            if (c.retry) c.retry(f);
        }
    }
}

TEST(ReceivablesSteps, APurgeRefusedByTheLockChangesNothing) {
    Folder f;
    const auto before = testsupport::snapshot(f.root());
    {
        // Another program's step holds the lock while the purge is pressed here.
        testsupport::AnotherProgramHoldsTheLock held(f.root());
        f.program().show("Form2");
        f.program().mouseDown(f.control("Form2", "ProcAllMnYr"));
    }
    EXPECT_EQ(f.messages(), std::vector<std::string>{"File Status Query: " + std::string(core::kLockedText)});
    EXPECT_EQ(testsupport::snapshot(f.root()), before);
    EXPECT_EQ(f.control("Form2", "Text2").text, "");
}

TEST(ReceivablesSteps, APurgeWritesOnlyTheFilesItChanges) {
    Folder f;
    auto purgeAll = [&f] {
        f.program().show("Form2");
        f.program().mouseDown(f.control("Form2", "ProcAllMnYr"));
    };
    {
        Writes writes;
        purgeAll();
        EXPECT_FALSE(writes.files.empty());
    }
    const auto purged = testsupport::snapshot(f.root());
    Writes writes;
    purgeAll();  // nothing left to purge
    EXPECT_EQ(writes.files, std::vector<std::string>{});
    EXPECT_EQ(f.messages(), std::vector<std::string>{});
    EXPECT_EQ(testsupport::snapshot(f.root()), purged);
}

// --- The reports: a folder standing at a file ------------------------------------

struct ReaderCase {
    const char* what;
    const char* folderAt;  // the file a folder stands in place of
    std::function<void(Folder&)> run;
    std::vector<std::string> messages;
    std::size_t printJobs;
    std::function<void(Folder&)> shows;  // what the screen shows afterwards (nothing when null)
};

void ledgerMonth(Folder& f) {
    f.program().show("Form5");
    f.type("Form5", "Text1", "4\r2026");
}

const ReaderCase kReaders[] = {
    {"A/R ledger, all customers", "actsrec/2.mon",
     [](Folder& f) {
         ledgerMonth(f);
         f.program().mouseDown(f.control("Form5", "AllCustomers"));
     },
     {"File Status Query: actsrec/2.mon: cannot be read"}, 0, nullptr},
    {"A/R ledger, the customer file", "Customer.dat",
     [](Folder& f) {
         ledgerMonth(f);
         f.program().mouseDown(f.control("Form5", "AllCustomers"));
     },
     {"File Status Query: Customer.dat: cannot be read"}, 0, nullptr},
    {"past-due report by range", "actsrec/3.mon",
     [](Folder& f) {
         ledgerMonth(f);
         f.type("Form5", "Text13", "1\r3");
         f.program().mouseDown(f.control("Form5", "PastDueRange"));
     },
     {"File Status Query: actsrec/3.mon: cannot be read"}, 0, nullptr},
    {"A/R totals on screen", "actsrec/2.mon",
     [](Folder& f) {
         ledgerMonth(f);
         f.program().mouseDown(f.control("Form5", "ScreenTotAR"));
     },
     {"File Status Query: actsrec/2.mon: cannot be read"}, 0,
     [](Folder& f) { EXPECT_EQ(f.control("Form5", "Text5").text, ""); }},
    {"A/R totals on screen, the item history", "custhist/1.txt",
     [](Folder& f) {
         ledgerMonth(f);
         f.program().mouseDown(f.control("Form5", "ScreenTotAR"));
     },
     {"File Status Query: custhist/1.txt: cannot be read"}, 0,
     [](Folder& f) { EXPECT_EQ(f.control("Form5", "Text5").text, ""); }},
    // The balances go on past a customer whose file cannot be read, as past
    // a damaged one: MAPLE DINER is left out of the list and the total.
    {"customer balances printed", "actsrec/2.mon",
     [](Folder& f) {
         f.program().show("Form43");
         f.program().click(f.control("Form43", "cmdPrint"));
     },
     {"File Status Query: Bad OR Missing Data for Above Customer (Click OK Twice)"}, 1,
     [](Folder& f) {
         ASSERT_EQ(f.program().printJobs().size(), 1u);
         const std::string text = f.program().printJobs()[0].text();
         EXPECT_EQ(text.find("MAPLE DINER"), std::string::npos);
         EXPECT_NE(text.find("TOTAL DUE = 000170.00"), std::string::npos);
     }},
    {"customer balances on screen", "actsrec/2.mon",
     [](Folder& f) {
         f.program().show("Form43");
         f.program().click(f.control("Form43", "cmdScreen"));
     },
     {"File Status Query: Bad OR Missing Data for Above Customer (Click OK Twice)"}, 0,
     [](Folder& f) {
         EXPECT_EQ(f.control("Form43", "List1").rows.size(), 2u);
         EXPECT_EQ(f.control("Form43", "Text1").text, "170.00");
     }},
    {"statements printed", "actsrec/1.mon",
     [](Folder& f) {
         f.program().show("Form45");
         f.type("Form45", "Text7", "1\r3");
         f.program().mouseDown(f.control("Form45", "PrintByRange"));
     },
     // The others are printed; the file is named after the job.
     {"File Status Query: Statements not printed for: actsrec/1.mon (cannot be read)"}, 1,
     [](Folder& f) {
         const std::string text = f.program().printJobs()[0].text();
         EXPECT_EQ(text.find("HARBOR SUPPLY"), std::string::npos);
         EXPECT_NE(text.find("MAPLE DINER"), std::string::npos);
     }},
    {"statement on screen", "actsrec/1.mon",
     [](Folder& f) {
         f.program().show("Form21");
         f.type("Form21", "Text15", "h");
         f.select("Form21", "List2", 0);
     },
     {"File Status Query: actsrec/1.mon: cannot be read"}, 0,
     [](Folder& f) { EXPECT_EQ(f.control("Form21", "List1").rows.size(), 0u); }},
    {"payment log on screen", "PAYDATA.DAT",
     [](Folder& f) {
         f.program().show("Form18");
         f.program().click(f.control("Form18", "cmdScreen"));
     },
     {"File Status Query: PAYDATA.DAT: cannot be read"}, 0,
     [](Folder& f) { EXPECT_EQ(f.control("Form18", "Text1").text, ""); }},
    {"payment log printed", "PAYDATA.DAT",
     [](Folder& f) {
         f.program().show("Form18");
         f.program().click(f.control("Form18", "cmdPrint"));
     },
     {"File Status Query: PAYDATA.DAT: cannot be read"}, 0, nullptr},
    {"the payment screen's pick", "actsrec/1.mon",
     [](Folder& f) {
         f.program().show("Form19");
         f.type("Form19", "Text15", "h");
         f.select("Form19", "List1", 0);
     },
     {"File Status Query: actsrec/1.mon: cannot be read"}, 0,
     [](Folder& f) { EXPECT_EQ(f.control("Form19", "List2").rows.size(), 0u); }},
    {"the correction's pick", "actsrec/1.mon",
     [](Folder& f) {
         f.program().show("Form38");
         f.type("Form38", "Text15", "h");
         f.select("Form38", "List1", 0);
     },
     {"File Status Query: actsrec/1.mon: cannot be read"}, 0,
     [](Folder& f) { EXPECT_EQ(f.control("Form38", "List2").rows.size(), 0u); }},
};

TEST(ReceivablesReaders, AFolderAtAReportsFileIsNamedNeverReadAsEmpty) {
    for (const ReaderCase& c : kReaders) {
        SCOPED_TRACE(c.what);
        Folder f;
        fs::remove(f.root() / c.folderAt);
        fs::create_directories(f.root() / c.folderAt);
        const auto before = testsupport::snapshot(f.root());
        c.run(f);
        EXPECT_EQ(f.messages(), c.messages);
        EXPECT_EQ(f.program().printJobs().size(), c.printJobs);
        if (c.shows) c.shows(f);
        EXPECT_EQ(testsupport::snapshot(f.root()), before);
    }
}

// What the folder holds without the folder in the way: the A/R ledger's
// total due is every balance (the reports above name the file rather
// than print a smaller one).
TEST(ReceivablesReaders, TheLedgersTotalDueIsEveryBalance) {
    Folder f;
    ledgerMonth(f);
    f.program().mouseDown(f.control("Form5", "AllCustomers"));
    ASSERT_EQ(f.program().printJobs().size(), 1u);
    EXPECT_NE(f.program().printJobs()[0].text().find("TOTAL AMOUNT DUE: 250.50"), std::string::npos)
        << f.program().printJobs()[0].text();
}

} // namespace
