// The salesman report: which invoices a code finds, each invoice's
// commission and the two sums, the screen rows and the printout, over the
// USA and the World customer files.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/recordcodec.h"
#include "core/session.h"
#include "core/tests/test_support.h"
#include "invoicing/invoice_transactions.h"
#include "platform/printer.h"
#include "reports/salesman_report.h"

namespace {

using testsupport::put;

// Checks the salesman report from stored invoices to printed page. Each test writes customer
// records with a commission percent and a fixed set of invoices into a temporary folder, then
// opens a session on it and asks for one salesman code. The report joins each found invoice to a
// customer by name to get its commission, and the sums, screen rows and printout are all drawn
// from that one result. Files must be written before the report is asked for, because it reads
// them from disk.
struct Customer {
    const char* name;
    const char* percent;
};

// Holds what the tests share: the folder the files go into, and a printer whose finished jobs are
// collected in `jobs` so that their text and fonts can be examined.
class SalesmanReport : public ::testing::Test {
protected:
    SalesmanReport() { printer.onJob = [this](plat::PrintJob&& j) { jobs.push_back(std::move(j)); }; }
    // Sessions may be opened repeatedly on the same folder; the edition decides which file names
    // are read. The fixed clock supplies the 4/10/2026 of the printed heading.
    core::Session session(core::Edition e = core::Edition::Usa) {
        return core::Session(folder.path(), e, std::make_shared<core::FixedClock>(core::Date{2026, 4, 10}));
    }
    // R sets the record layout the bytes are written in, so a World file must be asked for with
    // WorldCustomerRecord; the file name alone does not change the layout.
    template <class R = core::CustomerRecord> void customers(std::initializer_list<Customer> list, const char* file) {
        std::string bytes;
        for (const Customer& c : list) {
            R r;
            r.Name = c.name;
            r.CommissionPercent = c.percent;
            bytes += core::encodeRecord(r);
        }
        put(folder.path() / file, bytes);
    }
    // The fixture's five invoices, and `tail` after them.
    void invoices(const char* file = "INVOICE.DAT", const std::string& tail = "") {
        std::string bytes;
        // JD owns three invoices, among them a credit of -60 and one for a customer that no test
        // puts on file. The last invoice has the one-letter code J, which must not be found under
        // JD.
        for (const invoicing::InvoiceTransactionTexts& t :
             {invoicing::InvoiceTransactionTexts{"2041", "04-02-2026", "HARBOR SUPPLY", "480.00", "JD"},
              {"2042", "04-03-2026", "MAPLE DINER", "75.50", "KL"},
              {"2043", "04-06-2026", "HARBOR SUPPLY", "-60.00", "JD"},
              {"2044", "04-07-2026", "CLOSED ACCOUNT CO", "200.00", "JD"},
              {"2045", "04-08-2026", "MAPLE DINER", "19.99", "J"}})
            bytes += invoicing::encodeInvoiceTransaction(t);
        put(folder.path() / file, bytes + tail);
    }
    // Reduces a report to its invoice numbers in the order found, so one comparison checks both
    // choice and order.
    static std::vector<std::string> numbers(const reports::SalesmanReport& r) {
        std::vector<std::string> out;
        for (const auto& i : r.invoices) out.push_back(i.invoice.InvoiceNumber);
        return out;
    }
    testsupport::TempFolder folder{"reports-salesman"};
    plat::Printer printer;
    std::vector<plat::PrintJob> jobs;
};

TEST_F(SalesmanReport, ACodeFindsItsInvoicesWithTheFirstCustomersPercent) {
    // HARBOR SUPPLY stands twice with different percents: 12 gives 57.60 on invoice 2041, where 50
    // would give 240.00. The blank after the 12 must not disturb the reading of the number.
    customers({{"HARBOR SUPPLY", "12 "}, {"MAPLE DINER", "7.5"}, {"HARBOR SUPPLY", "50 "}}, "Customer.dat");
    // Two invoices without a code follow the usual five. 2047 has no total either, and counts as 0
    // in both sums.
    invoices("INVOICE.DAT", invoicing::encodeInvoiceTransaction({"2046", "04-09-2026", "MAPLE DINER", "10", ""}) +
                                invoicing::encodeInvoiceTransaction({"2047", "04-09-2026", "MAPLE DINER", "", ""}));
    const core::Session s = session();
    struct Case {
        const char* typed;
        std::vector<std::string> found;
        std::vector<float> commissions;
        double total;
        const char* totalText;
        const char* commissionText;
    };
    // JD: the credit lowers both sums; CLOSED ACCOUNT CO is in no record and
    // earns nothing; record 3's 50 % is never used. A code of one character
    // is filled with a blank; small letters differ; two blanks find the
    // invoices without a code, the one cut short after its name among them.
    for (const Case& c : {Case{"JD", {"2041", "2043", "2044"}, {57.6f, -7.2f, 0}, 620, "620.00", "50.40"},
                          Case{"J", {"2045"}, {1.49925f}, 19.99, "19.99", "1.50"},
                          Case{"J ", {"2045"}, {1.49925f}, 19.99, "19.99", "1.50"},
                          Case{"jd", {}, {}, 0, ".00", ".00"},
                          Case{"JDX", {"2041", "2043", "2044"}, {57.6f, -7.2f, 0}, 620, "620.00", "50.40"},
                          Case{"  ", {"2046", "2047"}, {0.75f, 0}, 10, "10.00", ".75"},
                          Case{" ", {"2046", "2047"}, {0.75f, 0}, 10, "10.00", ".75"},
                          Case{"KL", {"2042"}, {5.6625f}, 75.5, "75.50", "5.66"}}) {
        // For JD the total is 480 - 60 + 200 = 620 and the commission 57.60 - 7.20 + 0 = 50.40.
        // JDX gives the same because two characters of the typed code count. KL earns 75.50 * 7.5
        // % = 5.6625, which is shown as 5.66.
        const reports::SalesmanReport r = reports::salesmanReport(s, c.typed);
        EXPECT_EQ(numbers(r), c.found) << c.typed;
        // Stops the test on a wrong count, since the loop below indexes both lists by the same k.
        ASSERT_EQ(r.invoices.size(), c.commissions.size()) << c.typed;
        for (std::size_t k = 0; k < c.commissions.size(); ++k)
            EXPECT_FLOAT_EQ(r.invoices[k].commission, c.commissions[k]) << c.typed << " " << k;
        // The tight limit asks for a total in double precision: 19.99 held as a float is already
        // off by about 2e-7 and would fail.
        EXPECT_NEAR(r.total, c.total, 1e-9) << c.typed;
        EXPECT_EQ(reports::salesmanSumText(r.total), c.totalText) << c.typed;
        EXPECT_EQ(reports::salesmanSumText(r.commissionTotal), c.commissionText) << c.typed;
    }
}

TEST_F(SalesmanReport, MissingFilesReadAsEmpty) {
    const core::Session s = session();
    EXPECT_TRUE(reports::salesmanReport(s, "JD").invoices.empty());
    invoices();  // no customer file: every commission 0, and none made
    // Taken after the invoices are written, so an empty customer file made by the report would
    // count as a change.
    const auto before = testsupport::snapshot(folder.path());
    const reports::SalesmanReport r = reports::salesmanReport(s, "JD");
    EXPECT_EQ(numbers(r), (std::vector<std::string>{"2041", "2043", "2044"}));
    EXPECT_EQ(reports::salesmanSumText(r.commissionTotal), ".00");
    EXPECT_EQ(testsupport::snapshot(folder.path()), before);
}

TEST_F(SalesmanReport, TheWorldProgramReadsItsOwnFiles) {
    // Both editions' customer files lie in one folder with different percents. 480 at 10 % is 48,
    // at 50 % it would be 240, so the commission tells which file was read.
    customers<core::WorldCustomerRecord>({{"HARBOR SUPPLY", "10"}}, "CustomerI01.dat");
    customers({{"HARBOR SUPPLY", "50"}}, "Customer.dat");
    invoices("INVOICEI01.DAT");
    const reports::SalesmanReport r = reports::salesmanReport(session(core::Edition::World), "JD");
    EXPECT_EQ(numbers(r), (std::vector<std::string>{"2041", "2043", "2044"}));
    EXPECT_FLOAT_EQ(r.invoices[0].commission, 48);
    // The USA session looks for INVOICE.DAT, which is not there, and does not fall back on the
    // World invoices beside it.
    EXPECT_TRUE(reports::salesmanReport(session(), "JD").invoices.empty());
}

TEST_F(SalesmanReport, RowsAndPrintout) {
    customers({{"HARBOR SUPPLY", "12 "}, {"MAPLE DINER", "7.5"}}, "Customer.dat");
    // One invoice number that is no plain number and one that is very short, to show how each is
    // laid out on screen and on paper.
    invoices("INVOICE.DAT", invoicing::encodeInvoiceTransaction({"A-7", "04-09-2026", "MAPLE DINER", "250", "JD"}) +
                                invoicing::encodeInvoiceTransaction({"7", "04-09-2026", "MAPLE DINER", "0", "JD"}));
    const core::Session s = session();
    const reports::SalesmanReport r = reports::salesmanReport(s, "JD");
    ASSERT_EQ(r.invoices.size(), 5u);
    std::vector<std::string> rows;
    for (const auto& i : r.invoices) rows.push_back(reports::salesmanRow(i));
    for (const std::string& row : rows) EXPECT_EQ(row.size(), 160u);
    // For a text of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    auto trimmed = [](std::string t) { return t.erase(t.find_last_not_of(' ') + 1); };
    // On screen a numeric invoice number is filled to five digits, 2041 to 02041 and 7 to 00007,
    // while A-7 stays as it is. A minus goes in front of the five whole digits, so a credit's
    // amounts are one character longer.
    EXPECT_EQ(trimmed(rows[0]), "02041    04-02-2026       HARBOR SUPPLY                  00480.00      00057.60");
    EXPECT_EQ(trimmed(rows[1]), "02043    04-06-2026       HARBOR SUPPLY                  -00060.00      -00007.20");
    EXPECT_EQ(trimmed(rows[3]), "A-7    04-09-2026       MAPLE DINER                    00250.00      00018.75");
    EXPECT_EQ(trimmed(rows[4]), "00007    04-09-2026       MAPLE DINER                    00000.00      00000.00");

    // Set before printing and different from what the job should end up with in weight, so the run
    // checks below show what the report sets itself and what it leaves alone.
    printer.fontName = "Arial";
    printer.fontBold = true;
    reports::printSalesmanReport(printer, s, "JD", r);
    ASSERT_EQ(jobs.size(), 1u);
    // On paper the invoice numbers stand as stored, without the zeros of the screen rows, and the
    // code is shown in three places as "JD ". The sums are 480 - 60 + 200 + 250 + 0 = 870 and
    // 57.60 - 7.20 + 0 + 18.75 + 0 = 69.15.
    const std::string expected =
        "\n"
        "                LIST OF SALESMAN    (JD ) INVOICES AS OF 4/10/2026\n"
        "\n"
        " Invoice  Date             Name                              Total           Commish\n"
        "\n"
        " 2041    04-02-2026       HARBOR SUPPLY                     00480.00          00057.60\n"
        " 2043    04-06-2026       HARBOR SUPPLY                     -00060.00         -00007.20\n"
        " 2044    04-07-2026       CLOSED ACCOUNT CO                 00200.00          00000.00\n"
        " A-7     04-09-2026       MAPLE DINER                       00250.00          00018.75\n"
        " 7       04-09-2026       MAPLE DINER                       00000.00          00000.00\n"
        "\n"
        "                                                     TOTAL= 00870.00   COMM.= 00069.15\n";
    EXPECT_EQ(jobs[0].text(), expected);
    // The face is the printer's own; the size 10, not bold.
    for (const plat::PrintRun& run : jobs[0].pages[0].runs) {
        EXPECT_EQ(run.font, "Arial");
        EXPECT_EQ(run.size, 10);
        EXPECT_FALSE(run.bold);
    }
}

} // namespace
