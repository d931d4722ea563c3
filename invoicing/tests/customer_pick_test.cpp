// The customer pick and the customer's open items where the scripts cannot
// look: refusals that leave the data folder byte for byte, numbers beyond
// sixteen bits, two customers of one name, the shared customer a pick
// leaves, and the rows of the open items.
#include <gtest/gtest.h>

#include "invoicing/form20_customer_pick.h"
#include "invoicing/form46_customer_open_items.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "masters/customer_files.h"
#include "platform/program.h"

namespace {

using namespace invoicing;
using invoicing_test::InvoicingTest;

class CustomerPick : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        core::CustomerRecord acme = invoicing_test::customer("ACME SUPPLY", "A", "1");
        acme.Phone = "555-111-2222";
        masters::appendCustomer(s(), acme);                                            // 1
        masters::deleteCustomer(s(), masters::appendCustomer(s(), acme));             // 2, deleted
        core::CustomerRecord second = invoicing_test::customer("ACME SUPPLY", "A", "2");
        second.Address1 = "99 SIDE ST";
        second.Phone = "555-111-2222";
        masters::appendCustomer(s(), second);                                          // 3, the same name
        program = invoicing_test::invoicingProgram(session, {"Form15", "Form75", "Form85"});
        program->show("Form20");
    }
    plat::Control& ctl(const std::string& form, const std::string& name) { return program->form(form).get(name); }
    std::vector<std::string> logged(const std::string& kind, std::size_t from) const {
        return invoicing_test::loggedTexts(*program, kind, from);
    }

    std::unique_ptr<plat::Program> program;
};

TEST_F(CustomerPick, LookUpsLeaveDeletedSlotsOutAndMatchTheWholePhone) {
    // The deleted slot keeps nothing of ACME but its number; give it back the
    // phone and letter to show that it is left out for being deleted.
    core::CustomerRecord slot = masters::readCustomer(s(), 2);
    slot.Phone = "555-111-2222";
    slot.AlphaCode = "A";
    masters::writeCustomer(s(), 2, slot);

    const std::vector<std::string> rows = customerRowsByPhone(s(), "555-111-2222");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "ACME SUPPLY                1 MAIN ST                  DAYTON" + std::string(130 - 60, ' '));
    EXPECT_EQ(rows[1].substr(0, 40), "ACME SUPPLY                99 SIDE ST   ");
    EXPECT_TRUE(customerRowsByPhone(s(), "555-111-222").empty());   // eleven characters
    EXPECT_TRUE(customerRowsByPhone(s(), "555 111 2222").empty());  // blanks for hyphens
    EXPECT_EQ(customerRowsByAlpha(s(), 'A').size(), 2u);
    EXPECT_TRUE(customerRowsByAlpha(s(), 'O').empty());
}

TEST_F(CustomerPick, NumbersThatAreNoCustomerAreRefusedAndWriteNothing) {
    InvoiceCustomerHeader earlier;
    earlier.CustomerName = "BAKER BROS";
    invoicing::writeCustomerHeader(s(), earlier);
    put("importit.dat", "YES\r\n 100 \r\n");
    const auto before = snapshot();
    struct Case {
        const char* typed;
        bool beep;
    };
    // 0 and an empty box beep; beyond the file, the deleted slot, below 1
    // and six digits (beyond sixteen bits) do not.
    for (const Case& c : {Case{"0", true}, Case{"", true}, Case{"4", false}, Case{"2", false},
                          Case{"0.4", false}, Case{"999999", false}, Case{"-3", false}}) {
        SCOPED_TRACE(c.typed);
        const std::size_t from = program->log().size();
        program->typeText(ctl("Form20", "Text12"), std::string(c.typed) + "\r");
        EXPECT_EQ(logged("message", from), std::vector<std::string>{"Customer Query: Customer not found"});
        EXPECT_EQ(logged("beep", from).size(), c.beep ? 1u : 0u);
        EXPECT_EQ(ctl("Form20", "Text12").text, "");
        EXPECT_EQ(program->form("Form20").focus(), &ctl("Form20", "Text12"));
        EXPECT_FALSE(program->isLoaded("Form46"));
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(s().NewInvoiceFlag, " ");
}

TEST_F(CustomerPick, OfTwoCustomersOfOneNameTheListPicksTheLowerNumber) {
    s().InvoiceNumberText = "777";
    program->typeText(ctl("Form20", "Text1"), "555-111-2222\r");
    plat::Control& list = ctl("Form20", "List1");
    ASSERT_EQ(list.ListCount(), 2);
    program->selectRow(list, 1);  // the row of customer 3
    ASSERT_TRUE(program->isLoaded("Form46"));
    EXPECT_EQ(s().CurrentRecordNumber, 1);  // the open items' scan leaves it at the customer
    EXPECT_EQ(s().CurrentCustomer.Address1, "1 MAIN ST");
    EXPECT_EQ(s().CurrentCustomer.CompanyNumber, "1");
    EXPECT_EQ(s().CustomerKey, "ACME SUPPLY");
    EXPECT_EQ(s().NewInvoiceFlag, "Y");
    EXPECT_EQ(readCustomerHeader(s()).InvoiceNumber, "777");  // handed on as it stood
    EXPECT_EQ(readCustomerHeader(s()).Address1, "1 MAIN ST");
    EXPECT_FALSE(core::fileExists(root / "Custpick.DAT"));
}

TEST_F(CustomerPick, APickByNumberTakesThatCustomerAndStartsWithoutAnInvoiceNumber) {
    s().InvoiceNumberText = "777";
    put("importit.dat", "YES\r\n 100 \r\n");
    program->typeText(ctl("Form20", "Text12"), "3\r");
    ASSERT_TRUE(program->isLoaded("Form46"));
    EXPECT_EQ(bytes("Custpick.DAT"), " 3 \r\n");
    EXPECT_EQ(bytes("importit.dat"), "");
    EXPECT_EQ(s().InvoiceNumberText, "");
    EXPECT_EQ(s().CustomerKey, "ACME SUPPLY");
    const InvoiceCustomerHeader h = readCustomerHeader(s());
    EXPECT_EQ(h.InvoiceNumber, "");
    EXPECT_EQ(h.Address1, "99 SIDE ST");  // the record picked, not the first of the name
    EXPECT_EQ(h.CompanyNumber, "2");
    EXPECT_EQ(h.DeliveryMethod, "UPS");
    EXPECT_EQ(h.Salesperson, "JD");
    EXPECT_EQ(s().CurrentCustomer.UseSsp, "Y");
    EXPECT_EQ(s().CurrentCustomer.SalesCode, "JD");
}

TEST(OpenItemRows, ColumnsMasksAndTheNumberARowRecalls) {
    struct Case {
        core::CustomerOpenItem item;
        std::string row, recalls;
    };
    const Case cases[] = {
        {{"03-15-2001", "1042", "0", "0", 100, 250, "", 0, ""},
         "01042  03-15-2001  000000    000000    0250.00   0100.00", "1042.inv"},
        {{"03-15-2001", "1042", "0", "0", 0, 250, "04-01-2001", 250, ""},  // paid: listed and recallable
         "01042  03-15-2001  000000    000000    0250.00   0000.00", "1042.inv"},
        {{"03-20-2001", "1234567", "1001", " 1002 ", 12.5, 99.99f, "", 0, ""},  // every digit recalled
         "1234567  03-20-2001  001001    001002    0099.99   0012.50", "1234567.inv"},
        {{"03-20-2001", " 77 ", "", "0", -5, 12345.5f, "", 0, ""},  // as a purge writes it; overpaid; an empty check number
         "00077  03-20-2001  000000    000000    12345.50   -0005.00", "77.inv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string row = openItemRow(c.item);
        ASSERT_EQ(row.size(), 160u);
        EXPECT_EQ(core::trimRight(row), c.row);
        EXPECT_EQ(recalledInvoiceFileName(row), c.recalls);
    }
}

} // namespace
