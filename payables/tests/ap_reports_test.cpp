// The payables reports: the tests the A/P ledger and its past-due report
// make of one open item, the lines and sums of one vendor's block, the
// runs over a small data folder (they change no file, leave the shared
// totals and the pending-order values as they were, have no limit on the
// past-due list and cut a range to the vendor file), and each report
// meeting a folder where one of its files belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/clock.h"
#include "core/fixedtext.h"
#include "core/records.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/tests/test_support.h"
#include "core/vendor_open_items.h"
#include "core/write_step.h"
#include "masters/vendor_files.h"
#include "payables/ap_items.h"
#include "payables/ap_ledger.h"
#include "payables/ap_totals.h"
#include "payables/due_dates.h"
#include "payables/register.h"
#include "payables/vendor_balances.h"
#include "platform/backend.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "purchasing/po_files.h"

namespace {

using namespace payables;
namespace fs = std::filesystem;

core::VendorOpenItem item(const char* date, double balance, float original, const char* lastPaid, float payments,
                          const char* invoice = "7001", const char* kind = "") {
    // The original amount, the payments and the date of the last payment are set after the item is
    // made, so a case can hold figures that do not add up, such as payments of -5. The balance
    // comes before the original amount: 300, 500 and then 200 is an invoice of 500 with 200 paid
    // and 300 still due. With the kind left blank the item counts as an invoice, with "DEPOSIT" as
    // a deposit.
    core::VendorOpenItem i = core::vendorInvoiceItem(date, 61, balance, 0, invoice, "");
    i.OriginalAmount = original;
    // An item without a payment still gets a date ten characters wide, all of them blank.
    i.LastPaymentDate = core::padCut(lastPaid, 10);
    i.PaymentsToDate = payments;
    i.EntryKind = kind;
    return i;
}

TEST(ApItemTests, EachTestOfOneItem) {
    const ChosenMonth june{6, 2009};
    struct Case {
        const char* what;
        core::VendorOpenItem item;
        ChosenMonth m;
        // The eight flags follow the order of the checks in the loop. The first row is no deposit,
        // is of the month, was paid in it, is shown and has both a full and a balance line; as an
        // item of the month it is past due by neither test. The row after it differs in its
        // balance of 0, which takes away the balance line alone.
        bool deposit, ofMonth, paidInMonth, shown, fullLine, balanceLine, ledgerPastDue, pastDueByRange;
    } cases[] = {
        {"of June, 500 less 200 paid in June", item("06-05-2009", 300, 500, "06-15-2009", 200), june, false, true,
         true, true, true, true, false, false},
        {"of June, paid in full in June", item("06-05-2009", 0, 500, "06-15-2009", 500), june, false, true, true, true,
         true, false, false, false},
        {"of April with a balance", item("04-10-2009", 80, 80, "", 0), june, false, false, false, true, false, true,
         true, true},
        {"of March, paid in April: shown by its year, no line", item("03-10-2009", 0, 100, "04-02-2009", 100), june,
         false, false, false, true, false, false, false, false},
        {"of March 2008, paid in April 2008: nothing", item("03-10-2008", 0, 100, "04-02-2008", 100), june, false,
         false, false, false, false, false, false, false},
        {"of June with negative payments", item("06-05-2009", 0, 75, "06-30-2009", -5), june, false, true, false, true,
         true, false, false, false},
        {"a deposit of June", item("06-02-2009", -50, 400, "", 50, "", "DEPOSIT"), june, true, false, false, true,
         false, true, false, false},
        {"a deposit of May: past due by range only", item("05-02-2009", -50, 400, "", 50, "", "DEPOSIT"), june, true,
         false, false, true, false, true, false, true},
        {"a deposit paid in June counts as no date", item("06-02-2009", 0, 400, "06-03-2009", 50, "", "DEPOSIT"),
         june, true, false, false, true, false, false, false, false},
        // Mended: an item of the month of original 0 with a balance is of
        // the month only, never past due as well.
        {"of June, original 0, balance 40", item("06-18-2009", 40, 0, "", 0), june, false, true, false, true, false,
         true, false, false},
        // Mended: by range, the (year, month) comes before the chosen one.
        {"March 2010: the ledger's past due, not by range", item("03-01-2010", 25, 25, "", 0), june, false, false,
         false, true, false, true, true, false},
        {"August 2008", item("08-01-2008", 25, 25, "", 0), june, false, false, false, true, false, true, true, true},
        {"August 2009", item("08-01-2009", 25, 25, "", 0), june, false, false, false, true, false, true, true, false},
        // A year typed "09" is the year 9: no item is of the month.
        {"the year 09", item("06-05-2009", 300, 500, "06-15-2009", 200), {6, 9}, false, false, false, true, false,
         true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isDepositItem(c.item), c.deposit);
        EXPECT_EQ(isOfChosenMonth(c.item, c.m), c.ofMonth);
        // Paid in the month needs more than a date in it: negative payments dated 06-30-2009 do
        // not count, nor does a deposit paid on 06-03-2009.
        EXPECT_EQ(isPaidInChosenMonth(c.item, c.m), c.paidInMonth);
        // An item can be shown without getting a line: March 2009 paid off in April is shown for
        // its year alone, while the same item a year earlier is not shown at all.
        EXPECT_EQ(isShownInLedger(c.item, c.m), c.shown);
        EXPECT_EQ(hasFullLine(c.item, c.m), c.fullLine);
        EXPECT_EQ(hasBalanceLine(c.item), c.balanceLine);
        // The two past-due tests differ in the months they take. With June 2009 chosen, 25 owing
        // from August 2009 is past due for the ledger, which takes other months on either side,
        // but not by range, which takes earlier ones. A deposit of May shows the reverse: the
        // ledger leaves it out and the range keeps it.
        EXPECT_EQ(isLedgerPastDue(c.item, c.m), c.ledgerPastDue);
        EXPECT_EQ(isPastDueByRange(c.item, c.m), c.pastDueByRange);
    }
}

TEST(ApItemTests, TheInvoiceNumberAsTheLedgerReadsIt) {
    // The first pair names its type so that the bare braces after it can take it over. Blanks
    // around the digits are passed over and a number ends at the first letter, so "12B" gives 12
    // and "A12" gives 0. "1E400" is beyond a Double and "1E39" beyond a Single, whose largest
    // value is about 3.4E38; both come out as 0 and not as an error.
    for (auto [text, value] : {std::pair{"7001", 7001.0f}, {" 8102 ", 8102.0f}, {"", 0.0f}, {"A12", 0.0f},
                               {"12B", 12.0f}, {"1E400", 0.0f}, {"1E39", 0.0f}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ledgerInvoiceNumber(item("06-05-2009", 1, 1, "", 0, text)), value);
    }
}

// One vendor's block: which lines print, in which form, and the sums.
TEST(ApLedger, OneVendorsBlock) {
    using F = VendorLedgerLine::Form;
    const ChosenMonth june{6, 2009};
    core::VendorRecord r{};
    r.Name = "HARTWELL SUPPLY";
    r.Phone = "419-555-0180";
    // A block takes its orders by pointer, so this one order serves several cases, the last of
    // them twice over, and has to live as long as the table does.
    const purchasing::PendingPurchaseOrder order{"63", 63, "06-14-2009", core::padCut("HARTWELL SUPPLY", 25), 30, 180};
    struct Case {
        const char* what;
        std::vector<core::VendorOpenItem> items;
        std::vector<const purchasing::PendingPurchaseOrder*> orders;
        // The heading and the lines are separate answers. An item can open the block without
        // printing a line, as the one paid off in April does, and a saved order can print its
        // deposit line without a heading, as in the last case.
        bool headed;
        std::vector<F> lines;
        // The sums take in different items: the amount due counts balances of earlier months too,
        // purchases and payments just the chosen month's. So 80 left from April gives 80, 0, 0 and
        // one item past due, where June's 500 less 200 gives 300, 500, 200 and none.
        double amountDue, purchases, payments;
        std::size_t pastDue;
    } cases[] = {
        {"the month's example", {item("06-05-2009", 300, 500, "06-15-2009", 200)}, {}, true, {F::Full, F::Balance},
         300, 500, 200, 0},
        {"paid in full in the month", {item("06-05-2009", 0, 500, "06-15-2009", 500)}, {}, true, {F::Full}, 0, 500,
         500, 0},
        {"an earlier month's 80", {item("04-10-2009", 80, 80, "", 0)}, {}, true, {F::Balance}, 80, 0, 0, 1},
        {"a block without a line", {item("03-10-2009", 0, 100, "04-02-2009", 100)}, {}, true, {}, 0, 0, 0, 0},
        {"no block", {item("03-10-2008", 0, 100, "04-02-2008", 100)}, {}, false, {}, 0, 0, 0, 0},
        {"a deposit item", {item("06-02-2009", -50, 400, "", 50, "", "DEPOSIT")}, {}, true, {F::Balance}, -50, 0, 0,
         0},
        // Mended: counted once, in the month.
        {"of the month, original 0, balance 40", {item("06-18-2009", 40, 0, "", 0)}, {}, true, {F::Balance}, 40, 0,
         0, 0},
        // A saved order's deposit line follows the items and changes no sum;
        // it prints even when no item opened the block.
        {"a saved order", {item("04-10-2009", 80, 80, "", 0)}, {&order}, true, {F::Balance, F::Deposit}, 80, 0, 0, 1},
        {"a saved order alone", {item("03-10-2008", 0, 100, "", 0)}, {&order, &order}, false, {F::Deposit, F::Deposit},
         0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VendorLedger v = vendorLedger(r, 1, c.items, c.orders, june);
        EXPECT_EQ(v.headed, c.headed);
        std::vector<F> forms;
        // The forms are compared as one list, so a line too many, too few or out of its place
        // fails the case.
        for (const VendorLedgerLine& l : v.lines) forms.push_back(l.form);
        EXPECT_EQ(forms, c.lines);
        EXPECT_EQ(v.amountDue(), c.amountDue);
        EXPECT_EQ(v.purchases, c.purchases);
        EXPECT_EQ(v.payments, c.payments);
        EXPECT_EQ(v.pastDue.size(), c.pastDue);
    }
}

// The data folder of the reports (today 06-20-2025) and the payables
// screens on it: HARTWELL SUPPLY (1, H, company 1) with an invoice of June
// part paid, one paid in June, one of April and its saved order 63 with a
// deposit of 30; a free slot (2); KESTREL PRINTING (3, K, company 2) owing
// .01; HAZEL FARMS (4, H, company 1) owing 35 of June. "POPRINT.DAT" holds
// orders 63 and 66 (KESTREL's, its item gone).
class Folder {
public:
    Folder() {
        // The order of the letters is written first, since the vendor balances reach the vendors
        // through their letters.
        core::writeAlphaOrder(s);
        struct V {
            const char *name, *address, *city, *phone, *company, *alpha;
        };
        // The vendors are numbered 1 to 4 in this order, and the item files below are written by
        // those numbers. The free slot stands between two vendors that owe something, so a run has
        // to get past it to reach the full total.
        for (const V& v : {V{"HARTWELL SUPPLY", "9 MILL LANE", "TOLEDO OH 43604", "419-555-0180", "1", "H"},
                           V{"OPEN", "", "", "", "", "O"},
                           V{"KESTREL PRINTING", "71 PRESS ST", "LIMA OH 45801", "419-555-0133", "2", "K"},
                           V{"HAZEL FARMS", "3 ORCHARD WAY", "ADA OH 45810", "419-555-0107", "1", "H"}}) {
            masters::VendorTexts t;
            t.Name = v.name;
            t.Address = v.address;
            t.CityStateZip = v.city;
            t.Phone = v.phone;
            t.CompanyNumber = v.company;
            t.AlphaCode = v.alpha;
            masters::appendVendor(s, t);
        }
        // HARTWELL's invoices come to 120 + 0 + 65 = 185, and the item of order 63 lowers its
        // amount due by the deposit of 30, to 155. With HAZEL's 35 and KESTREL's .01 this makes
        // the 190.01 that the ledger tests look for. The April invoice is the one with a balance
        // from before June, hence the past-due total of 65.
        core::rewriteVendorOpenItems(s, 1,
                                     {item("06-03-2025", 120, 200, "06-12-2025", 80, "7001"),
                                      item("05-10-2025", 0, 150, "06-05-2025", 150, "6950"),
                                      item("04-20-2025", 65, 65, "", 0, "6900"),
                                      core::purchaseOrderItem("06-14-2025", 63, 210, 30)});
        core::rewriteVendorOpenItems(s, 3, {item("06-09-2025", .01, 45, "06-11-2025", 44.99f, "8102")});
        core::rewriteVendorOpenItems(s, 4, {item("06-18-2025", 35, 0, "", 0, "9010")});
        core::WriteStep step(s.root(), "Orders");
        // Both orders are written by one step, at its commit. Order 66 has no item in KESTREL's
        // file, so its deposit of 15 shows whether a total is taken from the saved orders or from
        // the items.
        purchasing::appendPendingOrder(step, s, {" 63", "06-14-2025", core::padCut("HARTWELL SUPPLY", 25), 30, 180});
        purchasing::appendPendingOrder(step, s, {" 66", "06-19-2025", core::padCut("KESTREL PRINTING", 25), 15, 85});
        step.commit();
    }

    const fs::path& root() const { return folder_.path(); }
    plat::Program& program() {
        // Made at the first use and not in the constructor, so a test can damage the folder before
        // the program exists, and a test that calls the reports directly needs no program.
        // messages() and lastJob() make one too if there is none yet.
        if (!program_) {
            program_ = std::make_unique<plat::Program>(plat::ProgramId::Usa, session_);
            payables::registerForms(*program_);
        }
        return *program_;
    }
    plat::Control& control(const char* form, const char* name) { return program().form(form).get(name); }
    void type(const char* form, const char* box, const std::string& text) {
        program().typeText(control(form, box), text);
    }
    void press(const char* box) { program().mouseDown(control("Form16", box)); }
    void click(const char* form, const char* button) { program().click(control(form, button)); }
    void ledgerMonth() {
        program().show("Form16");
        // The Enter inside the text moves on from the month to the year box, so one typing fills
        // both.
        type("Form16", "Text1", "6\r2025");
    }
    // The message boxes shown since the last call.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        const auto& log = program().log();
        for (; seen_ < log.size(); ++seen_)
            if (log[seen_].kind == "message") out.push_back(log[seen_].text);
        return out;
    }
    std::string lastJob() {
        // With nothing printed the text is empty and no word is found in it; the number of jobs
        // tells this apart from a job that lacks the word.
        return program().printJobs().empty() ? std::string() : program().printJobs().back().text();
    }

private:
    testsupport::TempFolder folder_{"ap-reports"};

public:
    // Members are built in the order they stand: the folder, the session on its path, then the
    // reference to that session. With session_ above folder_ the session would be given the path
    // of a folder not yet made. At the end the program goes first, before the session and the
    // folder it works on.
    std::shared_ptr<core::Session> session_ = std::make_shared<core::Session>(
        folder_.path(), core::Edition::Usa, std::make_shared<core::FixedClock>(core::Date{2025, 6, 20}));
    core::Session& s = *session_;

private:
    std::unique_ptr<plat::Program> program_;
    std::size_t seen_ = 0;
};

class ApReports : public ::testing::Test {
protected:
    // Built anew for each test, so one test may damage or add files without a trace in the next.
    Folder f;
    core::Session& s = f.s;
};

// Runs a vendor's reading as it is, failures passing on.
const receivables::BalanceStep direct = [](const std::function<void()>& step) {
    step();
    return true;
};

TEST_F(ApReports, TheRunsChangeNoFile) {
    // Taken before the first run and compared after the last, so a file changed by one of the
    // reports in between fails the test.
    const auto before = testsupport::snapshot(f.root());
    plat::Printer pr;
    std::vector<std::string> texts;
    pr.onJob = [&](plat::PrintJob&& j) { texts.push_back(j.text()); };
    const ChosenMonth june{6, 2025};
    for (LedgerVendors::Kind kind : {LedgerVendors::Kind::All, LedgerVendors::Kind::Company, LedgerVendors::Kind::Range}) {
        LedgerVendors v;
        v.kind = kind;
        v.company = 1;
        // The bounds lie outside the file on both sides and must be cut to vendors 1 to 4, which
        // gives the same 190.01 as the run over all. The company's run takes vendors 1 and 4 and
        // lacks KESTREL's .01, so it gives 190.
        v.from = -5;
        v.to = 40000;
        const ApLedgerTotals t = printApLedger(s, pr, june, v);
        EXPECT_EQ(t.totalDue, kind == LedgerVendors::Kind::Company ? 190 : 190.01);
        EXPECT_EQ(t.pastDueTotal, 65);
    }
    EXPECT_EQ(printApPastDueReport(pr, apPastDueByRange(s, june, 1, 4)), 65);
    pr.endDoc();
    // 175.01 is the 220.01 of open invoices less the deposits on the saved orders, 30 + 15.
    // Company 2 owes .01 and has the deposit of 15, so its total falls below zero.
    EXPECT_EQ(apTotalTexts(apScreenTotals(s, std::nullopt)).totalAp, "175.01");
    EXPECT_EQ(apTotalTexts(apScreenTotals(s, 2)).totalAp, "-14.99");
    printVendorBalances(s, pr, vendorBalances(s, direct));
    // One job for each run that prints: three ledgers, the past-due report and the vendor
    // balances.
    EXPECT_EQ(texts.size(), 5u);
    EXPECT_EQ(vendorStatement(core::readVendorOpenItems(s, 1)).total, 185);
    EXPECT_EQ(testsupport::snapshot(f.root()), before);
}

TEST_F(ApReports, RunsFromTheScreenLeaveTheSharedValuesAsThePartsDo) {
    f.program().show("Form16");
    f.type("Form16", "Text1", "6\r2025");
    f.type("Form16", "Text7", "1\r99999");  // beyond 16 bits: cut to the file's four records
    // Set to 99 so that a run adding to what it found would print too much. AllVendors is pressed
    // again after the range for the same reason: a sum carried over from run to run would no
    // longer be 190.01.
    s.LedgerTotal = s.LedgerTotal3 = s.LedgerTotal5 = 99;  // left by another screen
    for (const char* box : {"AllVendors", "ByRange", "AllVendors"}) {
        SCOPED_TRACE(box);
        f.program().mouseDown(f.control("Form16", box));
        EXPECT_EQ(f.messages(), std::vector<std::string>{});
        EXPECT_NE(f.lastJob().find("TOTAL AMOUNT DUE: 190.01"), std::string::npos) << f.lastJob();
        EXPECT_NE(f.lastJob().find("PAST DUE TOTAL =   65.00"), std::string::npos);
        for (double t : {s.LedgerTotal, s.LedgerTotal2, s.LedgerTotal3, s.LedgerTotal4, s.LedgerTotal5})
            EXPECT_EQ(t, 0);
        EXPECT_EQ(s.SelectedMonth, "");
        EXPECT_EQ(s.SelectedYear, "2025");
    }

    // A damaged file ends the run; the next run starts from 0 all the same.
    const std::string kept = testsupport::bytesOf(core::vendorOpenItemPath(s, 3));
    // Forty characters end inside the first entry, so the reading of vendor 3 throws after vendor
    // 1 has been added up. LedgerTotal2, set to 7 beforehand, shows that a failed run puts the
    // totals back to 0 as well.
    testsupport::put(core::vendorOpenItemPath(s, 3), kept.substr(0, 40));
    s.LedgerTotal2 = 7;
    f.program().mouseDown(f.control("Form16", "AllVendors"));
    EXPECT_EQ(f.messages(), std::vector<std::string>{"File Status Query: vendors/3.ven: entry 1 ends before its 16 values"});
    EXPECT_EQ(s.LedgerTotal2, 0);
    EXPECT_EQ(s.SelectedMonth, "");
    EXPECT_EQ(f.lastJob().find("MONTHLY"), std::string::npos);
    testsupport::put(core::vendorOpenItemPath(s, 3), kept);
    f.program().mouseDown(f.control("Form16", "AllVendors"));
    EXPECT_NE(f.lastJob().find("TOTAL AMOUNT DUE: 190.01"), std::string::npos);

    // The screen totals write none of the values a purchase-order screen
    // reads: the order it is to open stays the one it was.
    s.SavedPoFileName = "288.po";
    s.PendingBalance = 12.5;
    f.type("Form16", "Text11", "2");
    for (const char* box : {"ScreenTotAP", "ScreenByCo"}) {
        f.program().mouseDown(f.control("Form16", box));
        EXPECT_EQ(s.SavedPoFileName, "288.po");
        EXPECT_EQ(s.PendingBalance, 12.5);
    }
    // The press by company comes last, so the box holds company 2's total, .01 less 15, and no
    // longer that of all vendors.
    EXPECT_EQ(f.control("Form16", "Text5").text, "-14.99");
    EXPECT_EQ(f.messages(), std::vector<std::string>{});
}

// "Bad OR Missing Data for Above Vendor" stands under the number of the
// vendor it is about: the "Reading #" box shows it when the message is
// shown; once the run is over the box shows the last vendor read.
TEST_F(ApReports, TheMessageOfADamagedVendorStandsUnderItsNumber) {
    // The box has to be read at the moment the message is shown, as the run then moves on and
    // overwrites it. The hook stays empty until the form's controls exist, hence the test before
    // the call.
    struct Recording : plat::Backend {
        std::function<void()> shown;
        void messageBox(const std::string&, const std::string&) override {
            if (shown) shown();
        }
    } backend;
    plat::Program p(plat::ProgramId::Usa, f.session_, &backend);
    payables::registerForms(p);
    p.show("Form44");
    plat::Control& reading = p.form("Form44").get("Text2");
    std::vector<std::string> above;
    backend.shown = [&] { above.push_back(reading.text); };
    testsupport::put(core::vendorOpenItemPath(s, 1), "06-03-2025\r\n");
    p.click(p.form("Form44").get("cmdScreen"));
    EXPECT_EQ(above, std::vector<std::string>{" 1"});
    // The vendors are read by letter, the two of H first and KESTREL of K after them, so the last
    // number is 3 and not 4. The text of a number begins with a blank where a minus sign would
    // stand.
    EXPECT_EQ(reading.text, " 3");
    const auto error = std::find_if(p.log().begin(), p.log().end(), [](const auto& e) { return e.kind == "error"; });
    ASSERT_NE(error, p.log().end());
    // The file and the place of the damage go to the log as an entry of their own kind, apart from
    // the message box.
    EXPECT_EQ(error->text, "vendors/1.ven: entry 1 ends before its 16 values");
}

TEST_F(ApReports, OnlyVendorsOfALetterOfTheFileAreListed) {
    // A lower-case, a blank and an unknown alpha code: never read, never
    // listed, whatever they owe.
    for (const char* alpha : {"h", " ", "#"}) {
        // These become vendors 5, 6 and 7, each owing 500, so listing even one of them would
        // change both the numbers and the total below.
        masters::VendorTexts t;
        t.Name = std::string("CODE ") + alpha;
        t.AlphaCode = alpha;
        const int n = masters::appendVendor(s, t);
        core::rewriteVendorOpenItems(s, n, {item("06-01-2025", 500, 500, "", 0)});
    }
    // Exactly .01 is not listed, .02 is.
    core::rewriteVendorOpenItems(s, 3, {item("06-09-2025", .02, 45, "", 0)});
    const VendorBalances b = vendorBalances(s, direct);
    std::vector<int> listed;
    for (const VendorBalanceLine& l : b.lines) listed.push_back(l.number);
    // Letter by letter, and within a letter by number: 1 and 4 under H, then 3 under K.
    EXPECT_EQ(listed, (std::vector<int>{1, 4, 3}));
    // 155 for HARTWELL, 35 for HAZEL and .02 for KESTREL. A vendor kept off the list is kept out
    // of the total as well.
    EXPECT_EQ(b.totalDue, 190.02);
    EXPECT_EQ(b.lastRead, 3);
    EXPECT_EQ(vendorBalanceRow(b.lines[2]).substr(0, 80),
              "0003       KESTREL PRINTING           LIMA OH 45801                  000000.02  ");
}

TEST_F(ApReports, ThePastDueListHasNoLimit) {
    // Replaces KESTREL's item of .01 with 700 of 1.25 each, an amount that binary fractions hold
    // exactly, so the sum 875 + 65 = 940 can be compared without a tolerance.
    core::rewriteVendorOpenItems(s, 3, std::vector<core::VendorOpenItem>(700, item("01-15-2025", 1.25, 1.25, "", 0)));
    const ChosenMonth june{6, 2025};
    EXPECT_EQ(apPastDueByRange(s, june, 1, 4).size(), 701u);  // HARTWELL's April too
    plat::Printer pr;
    const ApLedgerTotals t = printApLedger(s, pr, june, {});
    EXPECT_EQ(t.pastDue.size(), 701u);
    EXPECT_EQ(t.pastDueTotal, 700 * 1.25 + 65);
}

TEST_F(ApReports, TheScreenTotalsAndTheSingleSums) {
    struct Case {
        const char* what;
        std::optional<int> company;
        ApTotalTexts want;
    } cases[] = {
        {"all vendors", std::nullopt, {"175.01", "670.00", "304.99", "45.00"}},
        {"company 1", 1, {"190.00", "625.00", "260.00", "30.00"}},
        {"company 2", 2, {"-14.99", "45.00", "44.99", "15.00"}},
        {"no such company", 7, {".00", ".00", ".00", ".00"}},
    };
    // Company 1 worked by hand: balances of 120 + 65 + 35 = 220 less the deposit of 30 give
    // 190.00; purchases are 200 + 150 + 65 + 210 = 625, HAZEL's original amount being 0; payments
    // are 80 + 150 + 30 = 260, with the deposit on order 63 among them. A company without vendors
    // gives ".00" four times and no error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ApTotalTexts t = apTotalTexts(apScreenTotals(s, c.company));
        EXPECT_EQ(std::tie(t.totalAp, t.purchases, t.payments, t.deposits),
                  std::tie(c.want.totalAp, c.want.purchases, c.want.payments, c.want.deposits));
    }
    // A Single sum shows as held (123456.78, not a 7-digit cut of it); the
    // balance through its fifteen digits.
    ApScreenTotals big;
    big.balance = 123456.78;
    // The nearest Single to 123456.78 is 123456.78125, which shows as 123456.78 at two places,
    // where seven digits would give 123456.8. The total is the balance less the deposits of .5.
    big.purchases = 123456.78f;
    big.deposits = 0.5f;
    const ApTotalTexts t = apTotalTexts(big);
    EXPECT_EQ(t.purchases, "123456.78");
    EXPECT_EQ(t.totalAp, "123456.28");
    // A file of 1 to 9 bytes: read by the total of all vendors, passed over
    // by the company's (this one is a damaged item either way).
    testsupport::put(core::vendorOpenItemPath(s, 4), "06-18\r\n");
    // Vendor 4's file is now 7 bytes long. Company 1 loses its 35, so 190 - 35 = 155, and nothing
    // is thrown, while the total of all vendors reads the file and fails on it.
    EXPECT_EQ(apTotalTexts(apScreenTotals(s, 1)).totalAp, "155.00");
    EXPECT_THROW(apScreenTotals(s, std::nullopt), core::RuntimeError);
}

TEST_F(ApReports, TheWorldProgramReadsItsOwnFiles) {
    // A second session on the same folder, told apart by its edition alone. Both editions have a
    // vendor 1, so a shared file name would show: LUMEN's 40 would take the place of HARTWELL's
    // items. The 40.00 is also free of the 45 of deposits on the other edition's orders.
    const auto world = std::make_shared<core::Session>(f.root(), core::Edition::World,
                                                       std::make_shared<core::FixedClock>(core::Date{2025, 6, 20}));
    core::Session& w = *world;
    masters::VendorTexts t;
    t.Name = "LUMEN TRADING";
    t.CompanyNumber = "1";
    t.AlphaCode = "L";
    masters::appendVendor(w, t);
    core::rewriteVendorOpenItems(w, 1, {item("06-01-2025", 40, 40, "", 0, "77")});
    EXPECT_EQ(apTotalTexts(apScreenTotals(w, std::nullopt)).totalAp, "40.00");
    EXPECT_EQ(apTotalTexts(apScreenTotals(s, std::nullopt)).totalAp, "175.01");
    const VendorBalances b = vendorBalances(w, direct);
    // An ASSERT and not an EXPECT, because the next line indexes the list and must not run on an
    // empty one.
    ASSERT_EQ(b.lines.size(), 1u);
    EXPECT_EQ(b.lines[0].name, core::padCut("LUMEN TRADING", 25));

    plat::Program p(plat::ProgramId::World, world);
    payables::registerForms(p);
    for (const char* form : {"Form44", "Form16", "Form36"}) {
        // The screens are opened here without a run; the count of controls shows that build() has
        // filled them.
        p.show(form);
        EXPECT_GT(p.form(form).controls.size(), 5u) << form;
    }
}

// --- A folder standing where a report's file belongs -----------------------------

struct ReaderCase {
    const char* what;
    // The path is taken from the root of the data folder, and each case names a file that the
    // Folder constructor has written.
    const char* folderAt;  // the file a folder stands in place of
    std::function<void(Folder&)> run;
    std::vector<std::string> messages;
    // A run that prints while it reads leaves a job behind although it failed; 0 stands for one
    // that failed before its first line was printed.
    std::size_t printJobs;
    // May be null, and the message and the number of jobs are then the whole of the case.
    std::function<void(Folder&)> shows;  // what the screen or job shows afterwards
};

// The due-date listings show the first text and end there. The vendor balances show the second and
// go on, so their cases can still expect a total.
const char* const kStop = "File Status Query: Bad or Missing Data for a Vendor";
const char* const kGoOn = "File Status Query: Bad OR Missing Data for Above Vendor (Click OK Twice)";

const ReaderCase kReaders[] = {
    // The ledger ends on the vendor it cannot read, the job ending with
    // what it printed.
    {"A/P ledger, a vendor's file", "vendors/3.ven",
     [](Folder& r) {
         r.ledgerMonth();
         r.press("AllVendors");
     },
     {"File Status Query: vendors/3.ven: cannot be read"}, 1,
     [](Folder& f) {
         // Vendor 1 was printed before the file of vendor 3 failed, so the job holds HARTWELL. The
         // run ended there, and neither KESTREL nor the "MONTHLY" text follows.
         const std::string job = f.lastJob();
         EXPECT_NE(job.find("HARTWELL SUPPLY"), std::string::npos);
         EXPECT_EQ(job.find("KESTREL"), std::string::npos);
         EXPECT_EQ(job.find("MONTHLY"), std::string::npos);
     }},
    {"A/P ledger, the vendor file", "VENDOR.dat",
     [](Folder& r) {
         r.ledgerMonth();
         r.press("AllVendors");
     },
     {"File Status Query: VENDOR.dat: cannot be read"}, 0, nullptr},
    {"A/P ledger, the saved orders", "POPRINT.DAT",
     [](Folder& r) {
         r.ledgerMonth();
         // No job is expected here, not even a heading: the saved orders have to be read before
         // the printing can begin.
         r.type("Form16", "Text4", "2");
         r.press("ByCompany");
     },
     {"File Status Query: POPRINT.DAT: cannot be read"}, 0, nullptr},
    {"past-due report by range", "vendors/4.ven",
     [](Folder& r) {
         r.ledgerMonth();
         // Vendors 1 to 3 can be read, yet nothing is printed, because the list is gathered over
         // the whole range before the report starts.
         r.type("Form16", "Text13", "1\r4");
         r.press("PastDueRange");
     },
     {"File Status Query: vendors/4.ven: cannot be read"}, 0, nullptr},
    {"A/P totals, a vendor's file", "vendors/1.ven",
     [](Folder& r) {
         r.program().show("Form16");
         // The total's box is expected to stay empty, so that no sum lacking a vendor stands on
         // the screen.
         r.press("ScreenTotAP");
     },
     {"File Status Query: vendors/1.ven: cannot be read"}, 0,
     [](Folder& f) { EXPECT_EQ(f.control("Form16", "Text5").text, ""); }},
    {"A/P totals of a company, the saved orders", "POPRINT.DAT",
     [](Folder& r) {
         r.program().show("Form16");
         r.type("Form16", "Text11", "1");
         r.press("ScreenByCo");
     },
     {"File Status Query: POPRINT.DAT: cannot be read"}, 0,
     [](Folder& f) { EXPECT_EQ(f.control("Form16", "Text10").text, ""); }},
    // The balances go on past a vendor they cannot read, leaving it out.
    {"vendor balances printed, a vendor's file", "vendors/4.ven",
     [](Folder& r) {
         r.program().show("Form44");
         r.program().click(r.control("Form44", "cmdPrint"));
     },
     {kGoOn}, 1,
     [](Folder& f) {
         const std::string job = f.lastJob();
         EXPECT_EQ(job.find("HAZEL"), std::string::npos);
         // HARTWELL's 120 + 65 - 30 = 155 is all that is left: HAZEL's 35 goes with its file, and
         // KESTREL's .01 is not over the limit.
         EXPECT_NE(job.find("TOTAL DUE = 000155.00"), std::string::npos);
     }},
    {"vendor balances on screen, the letter file", "SortAlphaDat.Dat",
     [](Folder& r) {
         r.program().show("Form44");
         r.program().click(r.control("Form44", "cmdScreen"));
     },
     {kGoOn}, 0,
     [](Folder& r) {
         // Without the letters no vendor is reached. The run still comes to its end, so the
         // total's box shows a formatted zero and is not blank.
         EXPECT_TRUE(r.control("Form44", "List1").rows.empty());
         EXPECT_EQ(r.control("Form44", "Text1").text, "000000.00");
     }},
    {"vendor balances, the vendor file", "VENDOR.dat",
     [](Folder& r) {
         r.program().show("Form44");
         r.program().click(r.control("Form44", "cmdPrint"));
     },
     {"File Status Query: VENDOR.dat: cannot be read"}, 0, nullptr},
    // The due-date listings stop at the first vendor they cannot read.
    {"due dates on screen", "vendors/3.ven",
     [](Folder& r) {
         r.program().show("Form36");
         r.program().click(r.control("Form36", "ScreenAllDueDates"));
     },
     {kStop}, 0,
     [](Folder& r) {
         // The rows listed before the stop remain, but the total's box stays empty, as a sum would
         // lack the vendors not reached.
         EXPECT_EQ(r.control("Form36", "List1").rows.size(), 2u);
         EXPECT_EQ(r.control("Form36", "Text3").text, "");
     }},
    {"due dates printed", "vendors/3.ven",
     [](Folder& r) {
         r.program().show("Form36");
         r.program().click(r.control("Form36", "PrintAllDueDates"));
     },
     {kStop}, 1,
     [](Folder& f) {
         const std::string job = f.lastJob();
         EXPECT_NE(job.find("0006900"), std::string::npos);
         EXPECT_EQ(job.find("TOTAL DUE ="), std::string::npos);
     }},
    {"due dates printed, the vendor file", "VENDOR.dat",
     [](Folder& r) {
         r.program().show("Form36");
         r.program().click(r.control("Form36", "PrintAllDueDates"));
     },
     {kStop}, 0, nullptr},
    {"a vendor's statement", "vendors/3.ven",
     [](Folder& r) {
         r.program().show("Form36");
         // The letter is typed in lower case though the vendor's code is "K". KESTREL is the one
         // vendor under it, so row 0 is the vendor whose file has been replaced.
         r.type("Form36", "Text15", "k");
         r.program().selectRow(r.control("Form36", "List2"), 0);
     },
     {"File Status Query: vendors/3.ven: cannot be read"}, 0,
     [](Folder& r) {
         EXPECT_TRUE(r.control("Form36", "List1").rows.empty());
         EXPECT_EQ(r.control("Form36", "Text3").text, "");
     }},
    {"the letter pick", "VENDOR.dat",
     [](Folder& r) {
         r.program().show("Form36");
         r.type("Form36", "Text15", "h");
     },
     {"File Status Query: VENDOR.dat: cannot be read"}, 0,
     [](Folder& f) { EXPECT_TRUE(f.control("Form36", "List2").rows.empty()); }},
};

TEST(ApReportReaders, AFolderAtAReportsFileIsNamedNeverReadAsEmpty) {
    for (const ReaderCase& c : kReaders) {
        SCOPED_TRACE(c.what);
        Folder f;
        fs::remove(f.root() / c.folderAt);
        // The file has to be removed before a folder can be made under its name. The name then
        // exists but cannot be read as a file, which a report must tell apart from a vendor
        // without items.
        fs::create_directories(f.root() / c.folderAt);
        // Taken after the swap, so it describes the folder as the run meets it. The comparison at
        // the end then covers the failing run too, which may not write a file on its way out.
        const auto before = testsupport::snapshot(f.root());
        c.run(f);
        // The whole list is compared, so a second message about the same failure fails the case as
        // much as a missing one.
        EXPECT_EQ(f.messages(), c.messages);
        EXPECT_EQ(f.program().printJobs().size(), c.printJobs);
        if (c.shows) c.shows(f);
        EXPECT_EQ(testsupport::snapshot(f.root()), before);
    }
}

} // namespace
