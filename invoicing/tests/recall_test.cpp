// The recall and saved-invoice screens where the scripts cannot look: the
// packing slip of images cut short or holding a comma, the fonts of the
// reprint and the slip, typed text that never names a file, refusals that
// leave the data folder byte for byte, and a Delete in a long list.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "invoicing/form28_invoice_recall.h"
#include "invoicing/form53_saved_invoices.h"
#include "invoicing/packing_slip.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "platform/printer.h"
#include "platform/program.h"

namespace {

using namespace invoicing;
using invoicing_test::InvoicingTest;

// The printed lines of a job, each as its text (blanks before the first
// item kept), page after page.
std::vector<std::string> linesOf(const plat::PrintJob& job) {
    std::vector<std::string> out;
    std::string all = job.text();
    std::size_t start = 0;
    for (std::size_t nl; (nl = all.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(all.substr(start, nl - start));
    return out;
}

plat::PrintJob slipOf(const std::string& image) {
    plat::Printer pr;
    pr.fontSize = 12;
    pr.fontBold = true;
    plat::PrintJob job;
    pr.onJob = [&job](const plat::PrintJob& j) { job = j; };
    printPackingSlip(pr, image);
    EXPECT_FALSE(pr.jobOpen());
    return job;
}

// An image of `values` lines "V1", "V2", ... one value each; line 2 the title.
std::string imageOf(int values) {
    std::string out;
    for (int i = 1; i <= values; ++i)
        out += (i == 2 ? std::string("     *****  INVOICE  ***** ") : "V" + std::to_string(i) + std::string(80, 'x')) +
               "\r\n";
    return out;
}

TEST(PackingSlip, FiftyFourValuesCutByTheirPlaceInTheImage) {
    const plat::PrintJob job = slipOf(imageOf(60));
    const std::vector<std::string> l = linesOf(job);
    ASSERT_EQ(l.size(), 54u);  // values 55 on are never read
    EXPECT_EQ(l[0], "V1" + std::string(80, 'x'));
    EXPECT_EQ(l[1], "**");
    EXPECT_EQ(l[2], std::string(19, ' ') + "     *****  PACKING SLIP  *****");
    EXPECT_EQ(l[19], "V20" + std::string(80, 'x'));
    EXPECT_EQ(l[20], ("V21" + std::string(80, 'x')).substr(0, 71));
    EXPECT_EQ(l[48], ("V49" + std::string(80, 'x')).substr(0, 71));
    EXPECT_EQ(l[49], ("V50" + std::string(80, 'x')).substr(0, 62));
    EXPECT_EQ(l[53], ("V54" + std::string(80, 'x')).substr(0, 62));
    // Courier new 10, bold off, from the first line: no blank line first.
    for (const plat::PrintRun& r : job.pages.at(0).runs) {
        EXPECT_EQ(r.font, "courier new");
        EXPECT_EQ(r.size, 10);
        EXPECT_FALSE(r.bold);
    }
}

TEST(PackingSlip, AShortImageEndsTheSlipAndACommaMovesItOneLine) {
    EXPECT_EQ(linesOf(slipOf(imageOf(5))).size(), 5u);
    EXPECT_EQ(linesOf(slipOf("only\r\n")), std::vector<std::string>{"only"});
    EXPECT_TRUE(slipOf("").pages.empty());  // nothing printed, no job

    // "SPRINGFIELD, IL 62701" on line 8 is two values: every later line
    // falls one place earlier in the table and the slip ends one image
    // line sooner.
    std::string image = imageOf(60);
    const std::string line8 = "V8" + std::string(80, 'x') + "\r\n";
    image.replace(image.find(line8), line8.size(), "SPRINGFIELD, IL 62701\r\n");
    const std::vector<std::string> l = linesOf(slipOf(image));
    ASSERT_EQ(l.size(), 54u);
    EXPECT_EQ(l[7], "SPRINGFIELD");
    EXPECT_EQ(l[8], "IL 62701");
    EXPECT_EQ(l[20], "V20" + std::string(80, 'x').substr(0, 68));  // the 21st value: cut at 71
    EXPECT_EQ(l[53], ("V53" + std::string(80, 'x')).substr(0, 62));
}

class RecallScreens : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        put("invimgs/5.inv", " \r\n                   *****  INVOICE  ***** \r\nBRIGHT TOOLS INC\r\n"
                             "                                                                            SUBTOTAL:      49.00\r\n");
        put("INVOICE.DAT", "5\r\n03-15-2024\r\nACME SUPPLY\r\n49\r\nJD\r\n");
        program = invoicing_test::invoicingProgram(session, {});
    }
    plat::Control& ctl(const std::string& form, const std::string& name) { return program->form(form).get(name); }
    void press(const std::string& form, const std::string& box, const std::string& typed) {
        plat::Control& number = ctl(form, "Text2");
        number.text = typed;
        program->mouseDown(ctl(form, box));
    }
    std::vector<std::string> messages() const { return invoicing_test::loggedTexts(*program, "message"); }

    std::unique_ptr<plat::Program> program;
};

TEST_F(RecallScreens, TheReprintIsAtNinePointsAndTypedTextNeverNamesAFile) {
    put("5.inv", "not an image");          // beside the data folder's files
    put("invimgs/x.inv", "not an image");  // a name that is not a number
    program->show("Form28");
    // Each typed text reads as the number 5 (or as 0 and is refused):
    // only invimgs/5.inv is ever printed.
    for (const char* typed : {"5", "005", " 5", "5/../../5", "5.inv", "x"}) {
        SCOPED_TRACE(typed);
        const std::size_t jobs = program->printJobs().size();
        press("Form28", "ReprintINV", typed);
        EXPECT_EQ(s().SavedInvoiceFileName, "");
        EXPECT_EQ(s().currentFolder(), root);
        if (std::string(typed) == "x") {
            EXPECT_EQ(program->printJobs().size(), jobs);
            continue;
        }
        ASSERT_EQ(program->printJobs().size(), jobs + 1);
        const plat::PrintJob& job = program->printJobs().back();
        const std::vector<plat::PrintRun>& runs = job.pages.at(0).runs;
        EXPECT_EQ(runs.at(1).text, "*****  INVOICE  *****");
        EXPECT_EQ(runs.at(1).column(), 29);
        EXPECT_EQ(runs.at(3).text, "SUBTOTAL:      49.00");
        EXPECT_EQ(runs.at(3).column(), 61);
        for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].size, 9);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{"Invoice Number Query: No Invoice Number Entered"});
}

TEST_F(RecallScreens, RefusalsLeaveTheDataFolderAsItWasAndPrintNothing) {
    put("INVPRINT.DAT", "77\r\n03-01-2024\r\nBAKER BROS\r\n10\r\n88.5\r\n");
    const auto before = snapshot();
    program->show("Form28");
    for (const char* box : {"ReviewINV", "ReprintINV", "PackingSlip"}) {
        for (const char* typed : {"", "abc", "0", "999"}) {
            if (std::string(box) == "ReviewINV" && std::string(typed) == "999") continue;  // order entry's refusal
            SCOPED_TRACE(std::string(box) + " " + typed);
            press("Form28", box, typed);
            EXPECT_EQ(ctl("Form28", box).value, -1);
            EXPECT_EQ(s().SavedInvoiceFileName, "");
            EXPECT_TRUE(program->isLoaded("Form28"));
        }
    }
    program->show("Form53");
    press("Form53", "ReviewINV", "abc");
    press("Form53", "DeleteINV", "abc");
    press("Form53", "DeleteINV", "");
    EXPECT_TRUE(program->printJobs().empty());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(s().SavedInvoiceOpened, " ");
    EXPECT_EQ(s().ReprintFromRecall, " ");
    EXPECT_EQ(messages().back(), "Invoice Number Query: No INVOICE Number Entered");
}

TEST_F(RecallScreens, ADeleteKeepsEveryOtherEntryOfALongList) {
    std::string file;
    for (int i = 1; i <= 1500; ++i)
        file += std::to_string(i % 700 == 0 ? 77 : i) + "\r\n03-01-2024\r\nNAME " + std::to_string(i) + "\r\n0\r\n" +
                std::to_string(i) + ".5\r\n";
    put("INVPRINT.DAT", file);
    program->show("Form53");
    ASSERT_EQ(ctl("Form53", "List1").ListCount(), 1500);
    press("Form53", "DeleteINV", "77");
    // Entries 77, 700 and 1400 (all numbered 77) go; 1497 stay in order.
    const std::vector<PendingInvoice> left = readPendingInvoices(s());
    ASSERT_EQ(left.size(), 1497u);
    EXPECT_EQ(left.front().InvoiceNumber, 1);
    EXPECT_EQ(left[75].InvoiceNumber, 76);
    EXPECT_EQ(left[76].InvoiceNumber, 78);
    EXPECT_EQ(left.back().InvoiceNumber, 1500);
    EXPECT_EQ(left.back().BalanceDue, 1500.5);
    EXPECT_EQ(ctl("Form53", "List1").ListCount(), 1497);  // the screen loaded anew
}

} // namespace
