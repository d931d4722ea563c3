// The invoice screens around processing in the World program: the recall
// screen lists "INVOICEI01.DAT" and reprints from invimgsI01 with the totals
// at 77; the saved invoices of "INVPRINTI01.DAT"; the transaction list and
// its zeroing on "INVOICEI01.DAT"; the fax screen's Exit clears the World
// image folder only. The USA files stay as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "invoicing/invoice_files.h"
#include "invoicing/invoice_transactions.h"
#include "platform/printer.h"
#include "world/tests/world_fixture.h"

namespace {

using world_test::WorldTest;

// Takes off trailing blanks only, so the leading blanks that place a printed line in its column
// still count in the comparison.
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

class WorldInvoiceScreens : public WorldTest {
protected:
    void SetUp() override {
        start();
        core::Session& s = session();
        // The transaction and the pending invoice carry different numbers, 2041 and 2042, so a
        // screen that lists from the wrong file shows.
        invoicing::appendInvoiceTransaction(s, {" 2041", "10-14-2026", "HARBOUR LINE TRADING", "148.00", "MK"});
        invoicing::appendPendingInvoice(s, {"2042", "10-14-2026", "HARBOUR LINE TRADING", "0", "27.25"});
        // The 76 blanks put SUBTOTAL and DISCOUNT at column 77. The 26 blanks after the signature
        // line bring TOTAL NET DUE to the same column.
        put("invimgsI01/2041.inv", " \r\n                   *****  INVOICE  ***** \r\nLIFFEY IMPORTS LTD\r\n" +
                                       std::string(76, ' ') + "SUBTOTAL:      177.60\r\n" + std::string(76, ' ') +
                                       "DISCOUNT:      22.00\r\nRECEIVED IN GOOD ORDER BY: ----------------------X" +
                                       std::string(26, ' ') + "TOTAL NET DUE:      148.00\r\n    \r\n");
        put("invimgsI01/2041.fmf", "FAX");
        // Stand beside the World files with contents of their own, so that a screen clearing the
        // wrong folder or file is noticed.
        put("INVOICE.DAT", " 7 \r\n");
        put("invimgs/7.fmf", "USA FAX");
        // Each job is copied into the list, so its pages can be examined after printing has ended.
        program->printer().onJob = [this](const plat::PrintJob& j) { jobs.push_back(j); };
    }
    std::vector<plat::PrintJob> jobs;
};

TEST_F(WorldInvoiceScreens, TheRecallScreenListsAndReprintsTheWorldInvoicesWithTotalsAt77) {
    show("Form28");
    EXPECT_EQ(ctl("Form28", "List1").rows.size(), 1u);
    EXPECT_NE(ctl("Form28", "List1").rows.at(0).find("HARBOUR LINE TRADING"), std::string::npos);

    struct Case {
        const char* typed;
        std::string message;  // empty: printed
    };
    // 02041 finds the same invoice as 2041, so a leading zero makes no difference, while an
    // unknown number and an empty box each get their own message.
    const Case cases[] = {{"2041", ""}, {"02041", ""}, {"999", "Invoice Not Found"}, {"", "No Invoice Number Entered"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Jobs and messages of the case before are dropped, so the counts below belong to this
        // press alone.
        jobs.clear();
        newLog("message");
        retype("Form28", "Text2", c.typed);
        program->mouseDown(ctl("Form28", "ReprintINV"));
        const std::vector<std::string> messages = newLog("message");
        if (!c.message.empty()) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(c.message), std::string::npos);
            EXPECT_TRUE(jobs.empty());
            continue;
        }
        EXPECT_TRUE(messages.empty());
        ASSERT_EQ(jobs.size(), 1u);
        std::vector<std::string> lines;
        std::string text = jobs[0].text(), line;
        // Splits the job's text at each line feed. Text after the last line feed would not be
        // collected.
        for (char ch : text) {
            if (ch == '\n') {
                lines.push_back(rtrim(line));
                line.clear();
            } else {
                line += ch;
            }
        }
        // The heading is expected after 29 blanks, so it starts at column 30.
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(29, ' ') + "*****  INVOICE  *****"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(76, ' ') + "SUBTOTAL:      177.60"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(76, ' ') + "DISCOUNT:      22.00"), lines.end());
        EXPECT_EQ(jobs[0].pages.at(0).runs.back().size, 9);
    }
}

TEST_F(WorldInvoiceScreens, TheOtherScreensWorkOnTheWorldFilesAndLeaveTheUsaOnes) {
    show("Form53");
    ASSERT_EQ(ctl("Form53", "List1").rows.size(), 1u);
    EXPECT_NE(ctl("Form53", "List1").rows.at(0).find("2042"), std::string::npos);
    show("Form30");
    EXPECT_EQ(ctl("Form30", "List1").rows.size(), 1u);

    show("Form54");
    program->click(ctl("Form54", "ExitButton"));
    // Exit removes the fax file of the invoice but leaves its printable image, which the recall
    // screen reprints from.
    EXPECT_FALSE(exists("invimgsI01/2041.fmf"));
    EXPECT_TRUE(exists("invimgsI01/2041.inv"));
    EXPECT_EQ(bytes("invimgs/7.fmf"), "USA FAX");

    // Zeroing comes last because it empties the file that the transaction list above reads its row
    // from.
    show("Form37");
    program->mouseDown(ctl("Form37", "ZeroTrans"));
    EXPECT_EQ(bytes("INVOICEI01.DAT"), "");
    EXPECT_EQ(bytes("INVOICE.DAT"), " 7 \r\n");
}

} // namespace
