// The statements, the correction of open items and the purge of paid
// invoices at the edges their scripts do not reach: which balances are
// paid, the statement's length with many items, a note written as typed,
// and rewrites that fail half-way leaving the old file whole.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/clock.h"
#include "core/errors.h"
#include "core/files.h"
#include "core/write_step.h"
#include "core/open_items.h"
#include "core/records.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/tests/test_support.h"
#include "masters/customer_files.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "receivables/open_item_correction.h"
#include "receivables/purge_paid.h"
#include "receivables/register.h"
#include "receivables/statements.h"

namespace {

using namespace receivables;
namespace fs = std::filesystem;

// Builds an open item whose number is free text: the helper is given 0 and the text is put in
// afterwards, so a test can use forms a number could not give, such as an empty string, "-5" or "
// 123 ".
core::CustomerOpenItem item(const char* date, const char* number, double balance, float original = 10,
                            float payments = 0) {
    core::CustomerOpenItem i = core::invoiceOpenItem(date, 0, balance, "");
    i.InvoiceNumber = number;
    i.OriginalAmount = original;
    i.PaymentsToDate = payments;
    return i;
}

// Checks the two rules of the purge apart from any file: which balance counts as paid, and which
// items a month, year or unrestricted rule drops.
TEST(PurgeRules, PaidAndDropped) {
    struct Paid {
        double balance;
        bool paid;
    } paid[] = {{0, true},     {0.00003, true}, {0.00004, true}, {-0.00004, true},
                {0.0001, false}, {-0.01, false}, {12.5, false},  {-15, false}};
    // The limit lies between 0.00004 and 0.0001 on either side of zero, so the residue of rounded
    // arithmetic still counts as paid. A credit such as -0.01 or -15 is not paid and must survive
    // a purge.
    for (const Paid& c : paid) EXPECT_EQ(isPaid(c.balance), c.paid) << c.balance;

    // A month rule looks at the month alone: March drops the paid item of 1997 as well as that of
    // 1998. A year rule compares the full year, and a default rule takes every paid item.
    const PurgeRule march{PurgeKind::Month, 3, {}}, y1998{PurgeKind::Year, 0, "1998"}, all{};
    // Neither of these can match a date, since there is no month 13 and "98" is not "1998". Where
    // their columns are true, the item goes because of its invoice number alone.
    const PurgeRule month13{PurgeKind::Month, 13, {}}, y98{PurgeKind::Year, 0, "98"};
    struct Drop {
        core::CustomerOpenItem item;
        bool march, y1998, all, month13, y98;
    } drops[] = {
        {item("03-15-1997", "1", 0), true, false, true, false, false},
        {item("03-20-1998", "2", 0), true, true, true, false, false},
        {item("03-02-1998", "3", 12.5), false, false, false, false, false},
        {item("04-01-1998", "4", 0), false, true, true, false, false},
        // Without an invoice number an item goes whatever its balance.
        {item("04-01-1998", "0", 99), true, true, true, true, true},
        {item("04-01-1998", "", 99), true, true, true, true, true},
        {item("04-01-1998", "-5", 0), true, true, true, true, true},
    };
    for (const Drop& d : drops) {
        // The date and number name the failing row, as the five checks below look alike in a
        // failure report.
        SCOPED_TRACE(d.item.InvoiceDate + " " + d.item.InvoiceNumber);
        EXPECT_EQ(purgeDrops(d.item, march), d.march);
        EXPECT_EQ(purgeDrops(d.item, y1998), d.y1998);
        EXPECT_EQ(purgeDrops(d.item, all), d.all);
        EXPECT_EQ(purgeDrops(d.item, month13), d.month13);
        EXPECT_EQ(purgeDrops(d.item, y98), d.y98);
    }
}

// An item is listed when it has a nonzero invoice number or payments. The total covers just the
// listed rows: 0 + 5 - 12.5 gives -7.5, while the 9.99 of the hidden row stays out.
TEST(ScreenStatement, ShowsItemsWithANumberOrPayments) {
    const std::vector<core::CustomerOpenItem> items = {
        item("04-08-2026", "2005", 0, 75, 75),
        item("11-30-2025", "0", 9.99f, 9.99f),        // hidden, and not added
        item("12-01-2025", "0", 5, 20, 15),             // no number, but payments
        item("03-01-2026", " 123 ", -12.5, 20, 32.5),  // a credit, the number as a purge writes it
    };
    ScreenStatement st = screenStatement(items);
    // The rows are compared whole because the column spacing and the zero padding are part of the
    // result: " 123 " has to come out as 00123, and a negative balance keeps its sign before the
    // padded digits.
    EXPECT_EQ(st.rows, (std::vector<std::string>{
                           "04-08-2026     Inv #02005         00075.00        00075.00        00000.00",
                           "12-01-2025     Inv #00000         00020.00        00015.00        00005.00",
                           "03-01-2026     Inv #00123         00020.00        00032.50        -00012.50",
                       }));
    // Exact comparison works here because 5, 12.5 and 7.5 are all held exactly in binary.
    EXPECT_EQ(st.presentBalance, -7.5);
}

// Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. An end that comes to zero
// refuses the whole range, which is why 0.5, X and an empty box are refused, while -3 is accepted
// and "4abc" counts as 4.
TEST(StatementRange, RoundedHalfToEvenAndZeroRefused) {
    struct Case {
        const char* from;
        const char* to;
        bool given;
        double f, t;
    } cases[] = {
        {"1", "2", true, 1, 2},       {"2.5", "3.5", true, 2, 4}, {" 4 ", "4abc", true, 4, 4},
        {"-3", "1E6", true, -3, 1e6}, {"", "2", false, 0, 0},     {"1", "", false, 0, 0},
        {"0.5", "2", false, 0, 0},    {"X", "2", false, 0, 0},    {"0", "0", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " / " + c.to);
        std::optional<StatementRange> r = statementRange(c.from, c.to);
        // The assertion ends the test on a mismatch, so the code below never reads a range that
        // was not given. The two zeros in a refused case are fillers and are not compared.
        ASSERT_EQ(r.has_value(), c.given);
        if (!r) continue;
        EXPECT_EQ(r->from, c.f);
        EXPECT_EQ(r->to, c.t);
    }
}

// A folder of three customers: HARBOR SUPPLY with a paid invoice and one of
// 150.00, MAPLE DINER without items, HILLTOP FARM with a paid invoice and
// one of 20.00.
class Receivables : public ::testing::Test {
protected:
    // Customer numbers come from the order of the appends, so the names must stay in this order:
    // the tests address HARBOR SUPPLY as 1, MAPLE DINER as 2 and HILLTOP FARM as 3, and find their
    // items in 1.mon to 3.mon.
    void SetUp() override {
        for (const char* name : {"HARBOR SUPPLY", "MAPLE DINER", "HILLTOP FARM"}) {
            core::CustomerRecord r{};
            r.Name = name;
            r.Address1 = "1 MAIN ST";
            r.City = "PORTVILLE";
            r.AlphaCode = std::string(1, name[0]);
            masters::appendCustomer(s, r);
        }
        core::writeHeadings(s, 1, {"ORCHARD TRADING CO", "400 MARKET ST", "SPRINGFIELD IL 62701", "217-555-0100"});
        // Paid in full: 60 billed, 60 received and a balance of 0. This is the item a purge drops
        // from customer 1, so a purge has to rewrite 1.mon.
        core::CustomerOpenItem paid = core::invoiceOpenItem("03-05-2026", 1950, 0, "");
        paid.OriginalAmount = paid.PaymentsToDate = 60;
        core::appendOpenItem(s, 1, paid);
        core::appendOpenItem(s, 1, core::invoiceOpenItem("04-02-2026", 2001, 150, "NET 30"));
        core::appendOpenItem(s, 3, core::invoiceOpenItem("04-08-2026", 2005, 0, ""));
        core::appendOpenItem(s, 3, core::invoiceOpenItem("04-09-2026", 2006, 20, ""));
    }
    // The write hook is shared by the whole process and outlives the fixture. Clearing it here
    // keeps a test that stops early from making the writes of the next one fail.
    void TearDown() override { core::setBeforeWriteHook(nullptr); }

    std::string bytes(const std::string& rel) const { return testsupport::bytesOf(folder.path() / rel); }

    // Must stand before the session, which takes this folder's path when it is constructed;
    // members are built in order of declaration.
    testsupport::TempFolder folder{"statements"};
    // The fixed day makes dates in the written files predictable: a saved correction carries
    // 05-18-2026.
    core::Session s{folder.path(), core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 5, 18})};
};

// With 47 items a statement has 18 + 47 + 3 = 68 lines and needs no filler; with 48 it has 69. The
// two counts stand on either side of that limit.
TEST_F(Receivables, AStatementIs68LinesUpTo47ItemsAndRunsOnBeyond) {
    for (int items : {47, 48}) {
        SCOPED_TRACE(items);
        // Replaces the customer's whole list, so the second round starts from 48 items and not
        // from 47 + 48. Each item has a balance of 1, which makes the amount due equal to the
        // number of items.
        core::rewriteOpenItems(s, 2, std::vector<core::CustomerOpenItem>(
                                         static_cast<std::size_t>(items), core::invoiceOpenItem("04-02-2026", 7, 1, "")));
        plat::Printer pr;
        std::vector<plat::PrintJob> jobs;
        pr.onJob = [&jobs](plat::PrintJob&& j) { jobs.push_back(std::move(j)); };
        printStatements(s, pr, {2, 2});
        // A range from 2 to 2 must give one job; the assertion also guards the access to the first
        // job below.
        ASSERT_EQ(jobs.size(), 1u);
        const std::string text = jobs[0].text();
        const auto lines = std::count(text.begin(), text.end(), '\n');
        // 18 lines of heading, the items, the filler up to 47, 3 closing lines.
        EXPECT_EQ(lines, 18 + std::max(items, 47) + 3);
        EXPECT_NE(text.find("AMOUNT DUE ===  " + std::to_string(items) + ".00"), std::string::npos);
        EXPECT_EQ(s.LedgerTotal, 0);
        EXPECT_EQ(s.SelectedMonth, "0");
    }
}

TEST_F(Receivables, TheCorrectionWritesTheTextsAsTyped) {
    // Index 1 in the list is item 2 in the call to saveCorrection, which counts items from 1.
    const core::CustomerOpenItem picked = core::readOpenItems(s, 1)[1];
    CorrectionBoxes b = correctionBoxesOf(picked);
    EXPECT_EQ(b.invoiceNumber, "02001");
    EXPECT_EQ(b.originalAmount, "150.00");
    EXPECT_EQ(b.note, "NET 30                   ");
    b.note = "CALLED TWICE \"URGENT\" SEE FILE 7";  // 32 characters, a quote inside
    // The leading number of a box is what gets stored, so this becomes 12.345, and the empty box
    // below becomes 0. The item stays in the file because its balance is not zero.
    b.balanceDue = "12.345abc";
    b.originalAmount = "";
    ASSERT_EQ(saveCorrection(s, {1, 2, picked, b}), CorrectionResult::Saved);
    // The raw bytes are checked, since reading the items back would cut the note and hide whether
    // its full text was written. The date in the expected lines is the session's day, not the
    // invoice's 04-02-2026.
    const std::string file = bytes("actsrec/1.mon");
    EXPECT_NE(file.find("\r\n02001\r\n0\r\n0\r\n 12.345 \r\n 0 \r\n05-18-2026\r\n 0 \r\n"
                        "CALLED TWICE \"URGENT\" SEE FILE 7\r\n"),
              std::string::npos)
        << file;
    // Readers keep the note's first 25 characters, and the item after it
    // stays in step.
    std::vector<core::CustomerOpenItem> back = core::readOpenItems(s, 1);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].StatementNote, "CALLED TWICE \"URGENT\" SEE");
    EXPECT_EQ(back[1].BalanceDue, 12.345);
    EXPECT_EQ(back[1].OriginalAmount, 0);

    // An amount beyond a Single is refused before anything is written.
    const std::string before = bytes("actsrec/1.mon");
    b = correctionBoxesOf(back[1]);
    // The largest Single is about 3.4E38, so this value fits a Double but not the field.
    b.originalAmount = "1E39";
    EXPECT_EQ(testsupport::errorOf([&] { saveCorrection(s, {1, 2, back[1], b}); }).kind(), core::ErrorKind::Overflow);
    EXPECT_EQ(bytes("actsrec/1.mon"), before);
}

TEST_F(Receivables, ACorrectionWhoseRewriteFailsLeavesTheFileWhole) {
    const std::string before = bytes("actsrec/1.mon");
    const core::CustomerOpenItem picked = core::readOpenItems(s, 1)[0];
    CorrectionBoxes b = correctionBoxesOf(picked);
    b.balanceDue = "0";
    b.originalAmount = "0";  // the item would be dropped
    // The hook runs before a write and throws for this one file name, so other writes go through.
    core::setBeforeWriteHook([](const fs::path& p) {
        if (p.filename() == "1.mon") throw core::RuntimeError(core::ErrorKind::FileIo, "1.mon", "disk full");
    });
    EXPECT_EQ(testsupport::errorOf([&] { saveCorrection(s, {1, 1, picked, b}); }).file(), "1.mon");
    EXPECT_EQ(bytes("actsrec/1.mon"), before);
    // The listing shows that the failed rewrite leaves no extra working file beside the three.
    EXPECT_EQ(testsupport::names(folder.path() / "actsrec"),
              (std::vector<std::string>{"1.mon", "2.mon", "3.mon"}));
}

TEST_F(Receivables, APurgeWhoseRewriteFailsPutsEveryCustomersFileBack) {
    // The purge is one step: a write that fails puts back every file
    // already rewritten and names the file.
    const auto before = testsupport::snapshot(folder.path());
    // Customers 1 and 3 both have a paid invoice. Failing at the last file means that 1.mon has
    // already been rewritten and has to be restored.
    core::setBeforeWriteHook([](const fs::path& p) {
        if (p.filename() == "3.mon") throw core::RuntimeError(core::ErrorKind::FileIo, "3.mon", "disk full");
    });
    // The program needs a shared session, so a second one is opened on the same folder and day as
    // the fixture's.
    auto session = std::make_shared<core::Session>(folder.path(), core::Edition::Usa,
                                                   std::make_shared<core::FixedClock>(core::Date{2026, 5, 18}));
    plat::Program program(plat::ProgramId::Usa, session);
    receivables::registerForms(program);
    program.show("Form2");
    program.mouseDown(program.form("Form2").get("ProcAllMnYr"));

    std::vector<std::string> messages;
    for (const plat::LogEntry& e : program.log())
        if (e.kind == "message" || e.kind == "error") messages.push_back(e.kind + " " + e.text);
    // The failure is logged first as an error and then shown once as a message, both naming the
    // file.
    EXPECT_EQ(messages, (std::vector<std::string>{"error 3.mon: disk full", "message File Status Query: 3.mon: disk full"}));
    core::setBeforeWriteHook(nullptr);
    EXPECT_EQ(testsupport::snapshot(folder.path()), before);
    // The box keeps the number of the customer whose file failed.
    EXPECT_EQ(program.form("Form2").get("Text2").text, "3");
}

} // namespace
