// The receivables reports: the tests each report makes of an open item,
// the ledger's line forms, the typed numbers, and the runs themselves:
// they change no file, leave the shared totals empty whatever way they
// end, print in their fonts, and a damaged customer of the balances is
// reported once and left out.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <tuple>

#include "core/clock.h"
#include "core/open_items.h"
#include "core/records.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/tests/test_support.h"
#include "masters/customer_files.h"
#include "platform/program.h"
#include "receivables/ar_ledger.h"
#include "receivables/ar_totals.h"
#include "receivables/customer_balances.h"
#include "receivables/past_due.h"
#include "receivables/register.h"

namespace {

using namespace receivables;
namespace fs = std::filesystem;

// Runs a customer's reading as it is, failures passing on.
const BalanceStep direct = [](const std::function<void()>& step) {
    step();
    // Reached when the reading did not throw. A failure leaves through the exception, so with this
    // step it ends the whole run and fails the test instead of skipping a customer.
    return true;
};

// Builds an item whose balance, original amount and payments are set independently of one another.
// invoiceOpenItem makes a fresh, unpaid invoice; the lines after it overwrite what a payment would
// have changed. Nothing checks that the amounts agree, so a case may hold a mix that no real
// payment leaves, such as negative payments.
core::CustomerOpenItem item(const char* date, double balance, float original, const char* lastPaid, float payments,
                            double number = 2001) {
    core::CustomerOpenItem i = core::invoiceOpenItem(date, number, balance, "");
    i.OriginalAmount = original;
    // Stored dates are ten characters wide, so "" becomes ten blanks, the form of an item with no
    // payment yet.
    i.LastPaymentDate = core::padCut(lastPaid, 10);
    i.PaymentsToDate = payments;
    return i;
}

TEST(ArItemTests, EachReportsTestsOfOneItem) {
    // The month comes first, then the year; the cases further down that use {3, 2025} follow the
    // same order.
    const ChosenMonth april{4, 2026};
    struct Case {
        const char* what;
        core::CustomerOpenItem item;
        ChosenMonth m;
        // The five flags of a case stand in this order, which is also the order of the checks in
        // the loop below.
        bool ofMonth, paidInMonth, lastPaidInMonth, ledgerPastDue, pastDueBefore;
        LedgerLineForm line;
    } cases[] = {
        {"of April, paid in April, balance left", item("04-02-2026", 47.5, 150, "04-20-2026", 100), april, true, true,
         true, false, false, LedgerLineForm::Long},
        {"of April, unpaid", item("04-25-2026", 80.5, 80.5, "", 0), april, true, false, false, false, false,
         LedgerLineForm::Short},
        {"of March, paid in full in April", item("03-05-2026", 0, 60, "04-10-2026", 60), april, false, true, true,
         false, false, LedgerLineForm::Long},
        {"of May with a balance: the ledger's past due, not before April", item("05-03-2026", 30, 30, "", 0), april,
         false, false, false, true, false, LedgerLineForm::Short},
        {"of December, paid in February, a credit", item("12-20-2025", -15, 35, "02-01-2026", 50), april, false,
         false, false, true, true, LedgerLineForm::Short},
        {"no balance, no payments, of another month", item("02-11-2025", 0, 20, "", 0), april, false, false, false,
         false, false, LedgerLineForm::None},
        // Mended: an April invoice of original amount 0 with a balance is of
        // the month only, never past due.
        {"of April, original 0, a balance", item("04-15-2026", 10, 0, "", 0), april, true, false, false, false, false,
         LedgerLineForm::Short},
        // Mended: no balance, paid, its month (not its year) the chosen one:
        // no line, so nothing opens the customer's block.
        {"of April 2025, paid in June 2025", item("04-02-2025", 0, 40, "06-01-2025", 40), april, false, false, false,
         false, false, LedgerLineForm::None},
        {"of April with payments and no balance", item("04-08-2026", 0, 75, "03-30-2026", 75), april, true, false,
         false, false, false, LedgerLineForm::Long},
        {"of April with negative payments", item("04-08-2026", 0, 75, "04-30-2026", -5), april, true, false, true,
         false, false, LedgerLineForm::Long},
        {"negative payments dated in April", item("01-08-2026", 0, 75, "04-30-2026", -5), april, false, false, true,
         false, false, LedgerLineForm::None},
        // Past due before the chosen (year, month): March 2025.
        {"February 2025", item("02-15-2025", 5, 5, "", 0), {3, 2025}, false, false, false, true, true,
         LedgerLineForm::Short},
        {"December 2024", item("12-20-2024", 5, 5, "", 0), {3, 2025}, false, false, false, true, true,
         LedgerLineForm::Short},
        {"March 2025", item("03-01-2025", 5, 5, "", 0), {3, 2025}, true, false, false, false, false,
         LedgerLineForm::Short},
        {"April 2025", item("04-10-2025", 5, 5, "", 0), {3, 2025}, false, false, false, true, false,
         LedgerLineForm::Short},
        {"January 2026: a smaller month of a later year", item("01-05-2026", 5, 5, "", 0), {3, 2025}, false, false,
         false, true, false, LedgerLineForm::Short},
        {"no balance is never past due", item("01-05-2020", 0, 5, "", 0), {3, 2025}, false, false, false, false, false,
         LedgerLineForm::None},
        // A month outside 1 to 12 is never met; the dates read as numbers.
        {"month 13", item("04-02-2026", 47.5, 150, "04-20-2026", 100), {13, 2026}, false, false, false, true, true,
         LedgerLineForm::Short},
        {"a one-digit month in the date", item("4-02-2026 ", 1, 1, "", 0), april, false, false, false, true, true,
         LedgerLineForm::Short},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isOfChosenMonth(c.item, c.m), c.ofMonth);
        // This test needs payments above 0 as well as the month of the last payment; the next one
        // looks at the date alone. Payments of -5 dated 04-30-2026 therefore give false here and
        // true there.
        EXPECT_EQ(isPaidInChosenMonth(c.item, c.m), c.paidInMonth);
        EXPECT_EQ(isLastPaidInChosenMonth(c.item, c.m), c.lastPaidInMonth);
        // A balance other than 0 on an invoice not of the chosen month counts, credits and later
        // months included: for April 2026 the May invoice of 30 is past due.
        EXPECT_EQ(isLedgerPastDue(c.item, c.m), c.ledgerPastDue);
        // Here the invoice must also be earlier, the year compared before the month. Against March
        // 2025, December 2024 is before it although 12 is above 3, and January 2026 is not
        // although 1 is below 3.
        EXPECT_EQ(isPastDueBefore(c.item, c.m), c.pastDueBefore);
        // Payments alone do not make the long line: the December credit has payments of 50, but
        // neither its invoice nor its payment is of April, so its balance gives it the short one.
        EXPECT_EQ(ledgerLineForm(c.item, c.m), c.line);
    }
}

// Text is read up to where its leading number ends, so "12ab" gives 12 and "x" gives 0. A number
// too large for a double, "1E400", counts as 0, while "9E99" fits a double and is held at the
// largest int when made whole. Halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
TEST(ArItemTests, TypedNumbers) {
    struct Case {
        const char* typed;
        double value;
        int whole;
    } cases[] = {
        {"", 0, 0},       {"x", 0, 0},     {"05", 5, 5},      {" 5", 5, 5},         {"2.5", 2.5, 2},
        {"3.5", 3.5, 4},  {"0.4", 0.4, 0}, {"-3", -3, -3},    {"12ab", 12, 12},     {"1E400", 0, 0},
        {"9E99", 9e99, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typedValue(c.typed), c.value);
        EXPECT_EQ(typedWholeNumber(c.typed), c.whole);
    }
}

// A small data folder: HARBOR SUPPLY (1, H, company 1) with an April and a
// May invoice, a free slot (2), MAPLE DINER (3, M, company 2) with a credit
// of January.
class ArReports : public ::testing::Test {
protected:
    void SetUp() override {
        core::writeAlphaOrder(s);
        // The place in this list becomes the customer number, because each record is appended
        // after the one before. The free slot takes number 2, which makes MAPLE DINER 3; the item
        // files written below rely on that.
        for (auto [name, alpha, company] :
             {std::tuple{"HARBOR SUPPLY", "H", "1"}, {"OPEN", "O", " "}, {"MAPLE DINER", "M", "2"}}) {
            core::CustomerRecord r{};
            r.Name = name;
            r.AlphaCode = alpha;
            r.CompanyNumber = company;
            r.City = "PORTVILLE";
            r.Phone = "555-0101";
            masters::appendCustomer(s, r);
        }
        // The balances are 50 and 30 here and -20 for customer 3. The totals expected in the tests
        // follow from them: 80 for company 1, -20 for company 2, 60 together.
        core::rewriteOpenItems(s, 1, {item("04-02-2026", 50, 150, "04-20-2026", 100, 2001),
                                      item("05-03-2026", 30, 30, "", 0, 2020)});
        core::rewriteOpenItems(s, 3, {item("01-15-2026", -20, 20, "02-01-2026", 40, 1900)});
    }

    // Every file under the data folder with its bytes.
    std::map<std::string, std::string> snapshot() const {
        // Keys are paths relative to the data folder with forward slashes, such as
        // "actsrec/3.mon", so a test can change one entry by name. Folders get an entry too, so
        // even an empty folder made by a run shows as a difference.
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(folder.path()))
            out[fs::relative(e.path(), folder.path()).generic_string()] =
                e.is_regular_file() ? testsupport::bytesOf(e.path()) : "<folder>";
        return out;
    }

    // The runs of the reports, each through its screen.
    plat::Program& program() {
        // The screens are built at the first use, so tests that call the report functions directly
        // do without them. They share session_ with the fixture, which lets a test set a total
        // through s and see what a button's run does to it.
        if (!program_) {
            program_ = std::make_unique<plat::Program>(plat::ProgramId::Usa, session_);
            receivables::registerForms(*program_);
        }
        return *program_;
    }
    plat::Control& control(const char* form, const char* name) { return program().form(form).get(name); }
    void type(const char* box, const std::string& text) { program().typeText(control("Form5", box), text); }

    // The order of these members matters: the session is built from the folder's path and s refers
    // to that session. They are destroyed in reverse, so the screens go before the session and the
    // folder goes last.
    testsupport::TempFolder folder{"ar-reports"};
    std::shared_ptr<core::Session> session_ = std::make_shared<core::Session>(
        folder.path(), core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2026, 5, 18}));
    core::Session& s = *session_;
    std::unique_ptr<plat::Program> program_;
};

TEST_F(ArReports, TheRunsChangeNoFile) {
    // Taken away before the snapshot, so a report that made this history file again would add an
    // entry and fail the comparison at the end.
    fs::remove(masters::customerFolder(s, "custhist") / "3.txt");
    const auto before = snapshot();
    plat::Printer pr;
    const ChosenMonth april{4, 2026};
    for (LedgerCustomers::Kind kind :
         {LedgerCustomers::Kind::All, LedgerCustomers::Kind::Company, LedgerCustomers::Kind::Range}) {
        LedgerCustomers c;
        c.kind = kind;
        c.company = 1;
        // The range reaches far past both ends of a file of three records, so the run also meets
        // numbers that have no customer.
        c.from = -5;
        c.to = 40000;
        printArLedger(pr, ledgerTitle(s, c), arLedger(s, april, c));
    }
    printPastDueReport(pr, pastDueByRange(s, april, 1, 3));
    // Without a company the totals cover both: 50 + 30 - 20 = 60. Company 2 below has just the
    // credit.
    EXPECT_EQ(arScreenTotals(s, april, std::nullopt).totalAr, 60);
    EXPECT_EQ(arScreenTotals(s, april, 2).totalAr, -20);
    for (BalancesCopy copy : {BalancesCopy::Printed, BalancesCopy::Screen})
        printCustomerBalances(s, pr, customerBalances(s, copy, direct));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ArReports, EveryRunLeavesTheSharedTotalsEmpty) {
    const auto files = snapshot();
    program().show("Form5");
    // One call fills two boxes: the carriage return moves on from the month to the year. The
    // customer range is typed the same way.
    type("Text1", "4\r2026");
    type("Text13", "1\r3");
    // A run that added to what it found here would print sums too high by 99 and miss the texts
    // expected below.
    s.LedgerTotal = s.LedgerTotal3 = s.LedgerTotal5 = 99;  // left by another screen
    program().mouseDown(control("Form5", "AllCustomers"));
    ASSERT_EQ(program().printJobs().size(), 1u);
    EXPECT_NE(program().printJobs()[0].text().find("TOTAL AMOUNT DUE: 60.00"), std::string::npos);
    // The ledger's past due takes in the May invoice although the chosen month is April: 30 - 20 =
    // 10.
    EXPECT_NE(program().printJobs()[0].text().find("PAST DUE TOTAL =  10.00"), std::string::npos);
    for (double t : {s.LedgerTotal, s.LedgerTotal2, s.LedgerTotal3, s.LedgerTotal4, s.LedgerTotal5}) EXPECT_EQ(t, 0);
    EXPECT_EQ(s.SelectedMonth, "");
    EXPECT_EQ(s.SelectedYear, "2026");

    // A damaged file: the run ends on the message, nothing printed, the
    // totals left empty all the same.
    testsupport::put(core::openItemPath(s, 3), "01-15-2026\r\n1900\r\n");
    type("Text7", "1\r3");
    for (const char* box : {"ByRange", "PastDueRange"}) {
        SCOPED_TRACE(box);
        // Set anew for each button, so the zero and the blank month checked below come from this
        // run and not from the one before.
        s.LedgerTotal2 = 7;
        s.SelectedMonth = "9";
        program().mouseDown(control("Form5", box));
        EXPECT_EQ(program().log().back().text, "File Status Query: actsrec/3.mon: entry 1 ends before its 9 values");
        // Still the one job of the first run.
        EXPECT_EQ(program().printJobs().size(), 1u);
        EXPECT_EQ(s.LedgerTotal2, 0);
        EXPECT_EQ(s.SelectedMonth, "");
    }
    // A refused past-due run keeps the month it took.
    control("Form5", "Text14").text.clear();
    program().mouseDown(control("Form5", "PastDueRange"));
    // A run that starts and then fails leaves "" here, as above; the refusal, caused by the
    // emptied end of the range, comes with the month already stored.
    EXPECT_EQ(s.SelectedMonth, "4");
    EXPECT_EQ(program().printJobs().size(), 1u);

    testsupport::put(core::openItemPath(s, 3), "");
    // The expected state is the first snapshot with just the entry this test rewrote replaced, so
    // a change to another file by one of the runs would still be found.
    auto damaged = files;
    damaged["actsrec/3.mon"] = "";
    EXPECT_EQ(snapshot(), damaged);
}

TEST_F(ArReports, ThePrintedFonts) {
    plat::Printer pr;
    std::vector<plat::PrintJob> jobs;
    pr.onJob = [&](plat::PrintJob&& j) { jobs.push_back(std::move(j)); };
    // Settings unlike those of the reports, bold included, so that what a report leaves unset
    // shows in its job.
    pr.fontName = "Arial";
    pr.fontSize = 12;
    pr.fontBold = true;
    LedgerCustomers all;
    printArLedger(pr, ledgerTitle(s, all), arLedger(s, {4, 2026}, all));
    printCustomerBalances(s, pr, customerBalances(s, BalancesCopy::Printed, direct));
    ASSERT_EQ(jobs.size(), 2u);
    struct Want {
        const char* font;
        double size;
    };
    // The first run of a page is printed in whatever font the printer had: Arial 12 for the
    // ledger, then the courier new 10 the ledger left behind for the balances. The expected values
    // depend on printing the two in this order on one printer.
    for (auto [job, first, rest] : {std::tuple{0, Want{"Arial", 12}, Want{"courier new", 10}},
                                    std::tuple{1, Want{"courier new", 10}, Want{"courier new", 9}}}) {
        const std::vector<plat::PrintRun>& runs = jobs[static_cast<std::size_t>(job)].pages[0].runs;
        EXPECT_EQ(runs.front().font, first.font);
        EXPECT_EQ(runs.front().size, first.size);
        for (std::size_t i = 1; i < runs.size(); ++i) {
            SCOPED_TRACE(runs[i].text);
            EXPECT_EQ(runs[i].font, rest.font);
            EXPECT_EQ(runs[i].size, rest.size);
            EXPECT_FALSE(runs[i].bold);
        }
    }
}

TEST_F(ArReports, ADamagedCustomerOfTheBalancesIsReportedOnceAndLeftOut) {
    testsupport::put(core::openItemPath(s, 1), "04-02-2026\r\n2001\r\n 0 \r\n");
    int failures = 0;
    // The number the screen shows above the message: the customer being
    // read when its reading fails, not the last one read.
    int shown = 0;
    std::vector<int> above;
    // Returning false tells customerBalances that the reading failed; it then leaves the customer
    // out and goes on with the next. The number is noted at the moment of the failure, because
    // later customers overwrite it.
    const BalanceStep trap = [&](const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const core::RuntimeError&) {
            ++failures;
            above.push_back(shown);
            return false;
        }
    };
    const CustomerBalances b = customerBalances(s, BalancesCopy::Printed, trap, [&](int n) { shown = n; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(above, std::vector<int>{1});
    ASSERT_EQ(b.lines.size(), 1u);
    EXPECT_EQ(b.lines[0].number, 3);
    // Nothing of customer 1 reaches the total, which is customer 3's credit alone.
    EXPECT_EQ(b.totalDue, -20);
    EXPECT_EQ(b.lastRead, 3);

    // Nobody to list: the headings, two blank lines and a total of 0.
    testsupport::put(core::openItemPath(s, 3), "");
    plat::Printer pr;
    std::string text;
    pr.onJob = [&](plat::PrintJob&& j) { text = j.text(); };
    printCustomerBalances(s, pr, customerBalances(s, BalancesCopy::Printed, trap));
    // Customer 1's file is still damaged, so the second run adds one failure to the first; the
    // emptied file of customer 3 is no failure.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(text.substr(text.find("\n---")),
              "\n" + std::string(106, '-') + "\n\n\n" + std::string(81, ' ') + "TOTAL DUE = 000000.00\n");
}

TEST_F(ArReports, ThePastDueListHasNoLimit) {
    // 1.25 has an exact binary form, so 700 of them add up without rounding and the total can be
    // compared exactly: 875 - 20 = 855.
    std::vector<core::CustomerOpenItem> items(700, item("01-15-2026", 1.25, 1.25, "", 0, 1800));
    core::rewriteOpenItems(s, 1, items);
    const std::vector<PastDueEntry> entries = pastDueByRange(s, {4, 2026}, 1, 1);
    EXPECT_EQ(entries.size(), 700u);
    LedgerCustomers all;
    const ArLedger ledger = arLedger(s, {4, 2026}, all);
    EXPECT_EQ(ledger.pastDue.size(), 701u);  // MAPLE DINER's credit too
    plat::Printer pr;
    EXPECT_EQ(printPastDueReport(pr, ledger.pastDue), 700 * 1.25 - 20);
}

} // namespace
