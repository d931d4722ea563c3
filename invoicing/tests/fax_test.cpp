// The fax of a past invoice: what the checks find (customer, fax number,
// paths from the number's digits) and refuse; the screen's refusals and
// "No Fax Modem Found" leave the data folder byte for byte as it was; the
// port box; a failing device call; Exit's clean-up.
#include <gtest/gtest.h>

#include <variant>

#include "invoicing/form54_fax_invoice.h"
#include "invoicing/invoice_fax.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "platform/fax.h"
#include "platform/program.h"

namespace {

using namespace invoicing;
using invoicing_test::InvoicingTest;
namespace fs = std::filesystem;

// SetUp lays out one invoice for each outcome of the checks: 1050 can be faxed, 2000 to 2002 stop
// at the fax number, and 3000 and 4000 each lack one of the two files a fax needs. A new outcome
// needs its own customer or invoice here, because the tests share these numbers.
class FaxTest : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        addCustomer("ACME SUPPLY", "555-1234");
        addCustomer("BAKER BROS", "");
        // Seven blanks and five digits fill the twelve characters of the field exactly, so nothing
        // is padded or cut. The checks still refuse it, so some text in the field is not enough to
        // count as a fax number.
        addCustomer("CORNER STORE", "       12345");
        addCustomer("ACME SUPPLY", "555-9999");  // the same name again: the first is used
        addInvoice("1050", "ACME SUPPLY");
        addInvoice("2000", "BAKER BROS");
        addInvoice("2001", "ACME TOOLS");  // renamed since
        addInvoice("2002", "CORNER STORE");
        put("invoices/3000.inv", "ACME SUPPLY\r\n");  // no image
        put("invimgs/4000.inv", "IMAGE\r\n");        // no saved invoice
        program = invoicing_test::invoicingProgram(session, {});
    }
    void addCustomer(const std::string& name, const std::string& fax) {
        core::CustomerRecord c = invoicing_test::customer(name, "A", "1");
        c.Fax = fax;
        masters::appendCustomer(s(), c);
    }
    // A fax needs both files under the same number: the saved invoice, which gives the customer's
    // name, and the image that is sent. The saved invoice holds only its first two values here,
    // which is enough because the fax reads whatever is there.
    void addInvoice(const std::string& number, const std::string& name) {
        put("invoices/" + number + ".inv", name + "\r\n1 MAIN ST\r\n");
        put("invimgs/" + number + ".inv", "IMAGE " + number + "\r\n");
    }
    plat::Control& ctl(const std::string& name) { return program->form("Form54").get(name); }
    // Sets the box directly instead of typing, so no key handling runs, and then uses mouse down,
    // the event the send button answers to.
    void press(const std::string& invoice) {
        ctl("Text2").text = invoice;
        program->mouseDown(ctl("SendFaxRibbon"));
    }
    // Searches the log from the program's start, so entries of earlier presses in the same test
    // are counted too.
    std::vector<std::string> logged(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }
    // Replaces the device in use, if there is one. The caller gets the same object the program
    // holds, so a failure can still be set on it after it is installed.
    std::shared_ptr<plat::FakeFaxDevice> installFake(std::vector<int> ports = {3}) {
        auto d = std::make_shared<plat::FakeFaxDevice>(std::move(ports));
        program->setFaxDevice(d);
        return d;
    }

    std::unique_ptr<plat::Program> program;
};

TEST_F(FaxTest, TheChecksFindTheCustomerAndTheFaxNumberOrRefuse) {
    struct Case {
        const char* typed;
        const char* refusal;  // "" : found
        // The customer's fax field at its full width of twelve. An empty text means the check
        // stopped before a customer was looked up, so the field is not compared.
        const char* fax;
    } cases[] = {
        {"", "No Invoice Number Entered", ""},
        {"abc", "No Invoice Number Entered", ""},
        {"0", "No Invoice Number Entered", ""},
        {"9999", "Invoice Not Found", ""},
        {"3000", "Invoice Not Found", ""},
        {"4000", "Invoice Not Found", ""},
        {"../1050", "No Invoice Number Entered", ""},
        {"2000", "No Fax Number For Customer", "            "},
        {"2001", "No Fax Number For Customer", "            "},
        {"2002", "No Fax Number For Customer", "       12345"},
        {" 1050", "", "555-1234    "},
        {"1050abc", "", "555-1234    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The result is either the fax's details or a refusal with its text and the control that
        // gets the focus; here that is the number box in each refusal.
        auto found = findInvoiceFax(s(), c.typed);
        if (*c.refusal) {
            ASSERT_TRUE(std::holds_alternative<Refusal>(found));
            EXPECT_EQ(std::get<Refusal>(found).text, c.refusal);
            EXPECT_EQ(std::get<Refusal>(found).focus, "Text2");
        } else {
            ASSERT_TRUE(std::holds_alternative<InvoiceFax>(found));
            const InvoiceFax& f = std::get<InvoiceFax>(found);
            EXPECT_EQ(f.invoiceNumber, "1050");
            EXPECT_EQ(f.customerKey, "ACME SUPPLY              ");
            EXPECT_EQ(f.faxNumber, c.fax);
            // Both names are built from the number that was read, not from the typed text: " 1050"
            // and "1050abc" both lead to 1050.fmf and 1050.inv.
            EXPECT_EQ(f.faxFile, root / "invimgs" / "1050.fmf");
            EXPECT_EQ(f.image, root / "invimgs" / "1050.inv");
        }
        // A refusal for the fax number comes after the customer was read, so the shared customer
        // is filled in even though nothing was found to send.
        if (*c.fax) {
            EXPECT_EQ(s().CurrentCustomer.Fax.str(), c.fax);
        }
    }
    // These hold what the last case, "1050abc", left in the session: the digits alone, and the
    // customer's name padded to 25 characters.
    EXPECT_EQ(s().OpenItem.InvoiceNumber, "1050");
    EXPECT_EQ(s().CustomerKey.str(), "ACME SUPPLY              ");
}

TEST_F(FaxTest, RefusalsAndNoModemLeaveTheDataFolderAsItWas) {
    // Taken before the screen opens, so that opening it is covered as well as the presses.
    auto before = snapshot();
    program->show("Form54");
    // The first six stop at a check. Only 1050 passes them all and gets as far as the missing
    // modem.
    for (const char* typed : {"", "9999", "3000", "2000", "2001", "2002", "1050"}) press(typed);
    EXPECT_EQ(logged("message"),
              (std::vector<std::string>{"Invoice Number Query: No Invoice Number Entered", "Invoice Query: Invoice Not Found",
                                        "Invoice Query: Invoice Not Found", "Fax Number Query: No Fax Number For Customer",
                                        "Fax Number Query: No Fax Number For Customer",
                                        "Fax Number Query: No Fax Number For Customer",
                                        "Fax Modem Query: No Fax Modem Found"}));
    EXPECT_EQ(ctl("Label1").caption, "No Fax Modem Found");
    EXPECT_EQ(ctl("Text3").text, "");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(s().currentFolder(), root);
    // With a device the refusals ask it for its modems and nothing more.
    installFake();
    for (const char* typed : {"", "9999", "2001"}) press(typed);
    // The log still holds one entry for each of the seven earlier presses, the refused ones
    // included. The three presses just made add none, otherwise the count would be higher.
    EXPECT_EQ(logged("fax"), std::vector<std::string>(7, "no fax modem"));  // the presses without a device
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FaxTest, TheFaxFileIsMadeFromTheImageOnThePortOfTheBox) {
    installFake({3, 5});
    program->show("Form54");
    press("1050");
    EXPECT_EQ(ctl("Text3").text, " 3");  // the first modem's port
    // The fake device writes the image's bytes into the fax file, so equal contents show that the
    // right image was handed over.
    EXPECT_EQ(bytes("invimgs/1050.fmf"), "IMAGE 1050\r\n");
    // A port typed by the user is read whole, blanks inside passed over.
    ctl("Text3").text = " 1 1";
    // The box is no longer empty, so its port is used instead of the first modem's. " 1 1" reads
    // as 11, and the fake has modems only on 3 and 5.
    press("1050");
    auto fax = logged("fax");
    EXPECT_EQ(fax[fax.size() - 2], "port 11");
    EXPECT_EQ(fax.back(), "failed: No fax modem on port 11");
    // The failure leaves the typed port in the box for the user to correct.
    EXPECT_EQ(ctl("Text3").text, " 1 1");
}

TEST_F(FaxTest, AFailingCallShowsInTheMessagesAndTheScreenGoesOn) {
    auto device = installFake();
    // The failure is set on the step that makes the fax file, so no 1050.fmf may be left behind.
    device->failOn("make", "The disk is full");
    program->show("Form54");
    press("1050");
    EXPECT_EQ(ctl("Text1").text, "The disk is full\r\n");
    EXPECT_FALSE(fs::exists(root / "invimgs" / "1050.fmf"));
    // A device failure goes into the screen's own text box; no message box interrupts the user.
    EXPECT_TRUE(logged("message").empty());
    // A fresh device without the failure, on the screen still open: the earlier failure must not
    // block a second try.
    installFake();
    press("1050");
    EXPECT_EQ(ctl("Label1").caption, "Fax sent");
    EXPECT_TRUE(fs::exists(root / "invimgs" / "1050.fmf"));
}

TEST_F(FaxTest, MessagesGoInAtTheInsertionPoint) {
    installFake();
    program->show("Form54");
    ctl("Text1").text = "AB";
    // The caret stands between A and B. Each message moves it on, so the messages follow one
    // another in order after A, and B stays at the very end.
    ctl("Text1").setCaret(1);
    press("1050");
    const std::string& t = ctl("Text1").text;
    EXPECT_EQ(t.substr(0, 30), "AConverting invimgs/1050.inv\r\n");
    EXPECT_EQ(t.substr(t.size() - 11), "Fax sent\r\nB");
}

TEST_F(FaxTest, ExitRemovesEveryFaxFileAndClosesTheScreen) {
    put("invimgs/1050.fmf", "F");
    // Another invoice's number and an extension in capitals: the clean-up goes by the extension in
    // either case, not by the invoice last sent.
    put("invimgs/7.FMF", "F");
    put("invimgs/notes.txt", "N");
    program->show("Form54");
    program->click(ctl("ExitButton"));
    EXPECT_FALSE(program->isLoaded("Form54"));
    EXPECT_FALSE(fs::exists(root / "invimgs" / "1050.fmf"));
    EXPECT_FALSE(fs::exists(root / "invimgs" / "7.FMF"));
    EXPECT_TRUE(fs::exists(root / "invimgs" / "notes.txt"));
    // The image must stay, since the fax file can be made again only from it.
    EXPECT_TRUE(fs::exists(root / "invimgs" / "1050.inv"));
    EXPECT_TRUE(logged("start").empty());
}

} // namespace
