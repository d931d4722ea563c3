// The invoice list shared by the transaction list, the recall screen and the
// saved invoices: its entries from "INVOICE.DAT" and "INVPRINT.DAT", its
// screen rows and total, and its printout line by line.
#include <gtest/gtest.h>

#include "invoicing/invoice_list.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "platform/printer.h"

namespace {

using namespace invoicing;
using invoicing_test::InvoicingTest;

// Pads a name to the 25 characters a list entry holds. The name may have at most 25: the
// subtraction is unsigned, so a longer one would wrap to a huge count and the string constructor
// would throw.
std::string name25(const std::string& n) { return n + std::string(25 - n.size(), ' '); }

class InvoiceList : public InvoicingTest {
protected:
    // Prints the list and returns the job.
    plat::PrintJob print(const std::string& title, const std::vector<InvoiceListEntry>& entries) {
        // The printer starts in Arial 12, a font the list does not use for its text, so a test can
        // tell which runs were printed before the list set its own.
        plat::Printer pr;
        pr.fontName = "Arial";
        pr.fontSize = 12;
        plat::PrintJob job;
        pr.onJob = [&job](const plat::PrintJob& j) { job = j; };
        printInvoiceList(pr, title, "03-15-2024", entries);
        // The list must end the job it began. A job still open here would mean the caller has to
        // finish the page itself.
        EXPECT_FALSE(pr.jobOpen());
        return job;
    }
};

TEST_F(InvoiceList, RowsKeepTheirColumnsAndTheNumberItsDigits) {
    struct Case {
        InvoiceListEntry e;
        std::string start;  // the row up to the amount
        std::string amount;
    };
    const std::string date = "03-14-2024", name = name25("BAKER HARDWARE");
    // Behind a five-digit number the amount starts at offset 67: 5 for the number, then 6 + 10 +
    // 11 + 25 + 10 = 62 for this middle part. A number of seven digits is not cut, so it pushes
    // everything after it two places to the right.
    const std::string middle = std::string(6, ' ') + date + std::string(11, ' ') + name + std::string(10, ' ');
    const Case cases[] = {
        {{"123", date, name, 45.5}, "00123" + middle, "000045.50"},
        {{"1050", date, name, 0}, "01050" + middle, "000000.00"},
        {{"1234567", date, name, 1234567.25}, "1234567" + middle, "1234567.25"},  // longer kept whole
        {{"77", date, name, -5}, "00077" + middle, "-000005.00"},                  // a credit
        {{"A12", date, name, 1}, "A12" + middle, "000001.00"},                     // not a number: as read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e.InvoiceNumber);
        const std::string row = invoiceListRow(c.e);
        // The row stays 160 wide even when a long number or a minus sign has moved the amount; the
        // blanks at the end take up the difference, which the last check confirms by finding
        // nothing else there.
        ASSERT_EQ(row.size(), 160u);
        EXPECT_EQ(row.substr(0, c.start.size() + c.amount.size()), c.start + c.amount);
        EXPECT_EQ(row.find_first_not_of(' ', c.start.size() + c.amount.size()), std::string::npos);
    }
}

TEST_F(InvoiceList, TransactionEntriesAndTheirTotal) {
    // The numbers are stored with a leading blank that the entries must not keep: " 123" is read
    // as "123", while the names come back padded to 25. The total is 45.5 + 53 = 98.5, shown with
    // six digits before the point.
    put("INVOICE.DAT",
        " 123\r\n03-14-2024\r\nBAKER HARDWARE\r\n45.5\r\nJD\r\n"
        " 1050\r\n03-15-2024\r\nACME SUPPLY\r\n53.00\r\nJD\r\n");
    const std::vector<InvoiceListEntry> e = invoiceTransactionList(s());
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0], (InvoiceListEntry{"123", "03-14-2024", name25("BAKER HARDWARE"), 45.5}));
    EXPECT_EQ(e[1], (InvoiceListEntry{"1050", "03-15-2024", name25("ACME SUPPLY"), 53}));
    const InvoiceListScreen screen = invoiceListScreen(e);
    ASSERT_EQ(screen.rows.size(), 2u);
    EXPECT_EQ(screen.rows[1].substr(0, 5), "01050");
    EXPECT_EQ(screen.total, "000098.50");
}

TEST_F(InvoiceList, SavedEntriesTakeTheFifthValueAsTheBalance) {
    // As the save step appends (texts) and the rewrite leaves them (numbers).
    put("INVPRINT.DAT",
        "77\r\n03-14-2024\r\nBAKER HARDWARE\r\n10\r\n90.5\r\n"
        " 640 \r\n03-15-2024\r\nACME SUPPLY              \r\n 0 \r\n 42.5 \r\n");
    // The fourth values here, 10 and 0, differ from the fifth on purpose. Taking the wrong one
    // would total 10 instead of 90.5 + 42.5 = 133.
    const std::vector<InvoiceListEntry> e = savedInvoiceList(s());
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0], (InvoiceListEntry{"77", "03-14-2024", name25("BAKER HARDWARE"), 90.5}));
    EXPECT_EQ(e[1], (InvoiceListEntry{"640", "03-15-2024", name25("ACME SUPPLY"), 42.5}));
    EXPECT_EQ(invoiceListScreen(e).total, "000133.00");
}

TEST_F(InvoiceList, MissingOrEmptyFilesListNothing) {
    // The first pair of checks has to come before the put calls, because after them both files
    // exist, though without a byte in them.
    EXPECT_TRUE(invoiceTransactionList(s()).empty());
    EXPECT_TRUE(savedInvoiceList(s()).empty());
    put("INVOICE.DAT", "");
    put("INVPRINT.DAT", "");
    EXPECT_TRUE(invoiceTransactionList(s()).empty());
    EXPECT_TRUE(savedInvoiceList(s()).empty());
    const InvoiceListScreen screen = invoiceListScreen({});
    EXPECT_TRUE(screen.rows.empty());
    EXPECT_EQ(screen.total, "000000.00");
}

TEST_F(InvoiceList, PrintoutLineByLine) {
    // The paper uses other formats than the screen row: the number is not filled with zeros
    // ("123", not "00123") and neither is the amount ("45.50", not "000045.50").
    const plat::PrintJob job = print(kInvoiceListTitle, {{"123", "03-14-2024", name25("BAKER HARDWARE"), 45.5},
                                                         {"1050", "03-15-2024", name25("ACME SUPPLY"), 53}});
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.text(),
              "\n"
              "                        LIST OF INVOICES AS OF 03-15-2024\n"
              "\n"
              " Invoice    Date                  Name                                 Total\n"
              "\n"
              " 123       03-14-2024            BAKER HARDWARE                       45.50\n"
              " 1050      03-15-2024            ACME SUPPLY                          53.00\n"
              "\n"
              "                                                           TOTAL   =  98.50\n");
    // The first blank line in the printer's font, the rest in courier new 10.
    const std::vector<plat::PrintRun>& runs = job.pages[0].runs;
    EXPECT_EQ(runs.front().font, "Arial");
    EXPECT_EQ(runs.front().size, 12);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].font, "courier new");
        EXPECT_EQ(runs[i].size, 10);
        EXPECT_FALSE(runs[i].bold);
    }
}

TEST_F(InvoiceList, AnEmptyListPrintsItsHeadingsAndATotalOfPointZeroZero) {
    // With no rows, the blank line under the headings and the one above the total stand together.
    // The printed total of nothing is ".00", without a digit before the point, where the screen
    // shows "000000.00".
    const plat::PrintJob job = print(kSavedInvoiceListTitle, {});
    EXPECT_EQ(job.text(),
              "\n"
              "                        LIST OF SAVED INVOICES AS OF 03-15-2024\n"
              "\n"
              " Invoice    Date                  Name                                 Total\n"
              "\n"
              "\n"
              "                                                           TOTAL   =  .00\n");
}

TEST_F(InvoiceList, ALongListRunsOnWithoutHeadings) {
    // A hundred entries of 1 are enough to need a second page, and they make the total 100.00. The
    // title found at the same place from both ends shows that page two does not repeat it.
    std::vector<InvoiceListEntry> entries(100, {"9", "03-15-2024", name25("ACME SUPPLY"), 1});
    const plat::PrintJob job = print(kInvoiceListTitle, entries);
    ASSERT_EQ(job.pages.size(), 2u);
    const std::string text = job.text();
    EXPECT_EQ(text.find("LIST OF INVOICES"), text.rfind("LIST OF INVOICES"));
    EXPECT_NE(text.find("TOTAL   =  100.00"), std::string::npos);
}

} // namespace
