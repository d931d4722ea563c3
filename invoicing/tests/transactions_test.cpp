// The invoice transaction list's zeroing: every press empties the one file
// whatever the spelling it has, a missing one is made empty, and the lamp
// follows the box as the press finds it; no message.
#include <gtest/gtest.h>

#include "core/write_step.h"

#include "core/tests/test_support.h"
#include "invoicing/invoice_transactions.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "platform/program.h"

namespace {

using invoicing_test::InvoicingTest;
namespace fs = std::filesystem;

class Transactions : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        program = invoicing_test::invoicingProgram(session, {});
    }
    plat::Control& ctl(const std::string& form, const std::string& name) { return program->form(form).get(name); }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }
    std::vector<std::string> dataFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(root))
            if (e.is_regular_file() && e.path().filename() != core::kLockFileName)
                out.push_back(e.path().filename().string());
        return out;
    }

    std::unique_ptr<plat::Program> program;
};

TEST_F(Transactions, ZeroingEmptiesTheOneFileAndTheLampFollowsTheBoxAtThePress) {
    put("INVOICE.DAT", " 1050\r\n03-15-2024\r\nACME SUPPLY\r\n50.00\r\nJD\r\n");
    program->show("Form37");
    plat::Control& box = ctl("Form37", "ZeroTrans");
    plat::Control& lamp = ctl("Form37", "vaBtn2");
    EXPECT_FALSE(lamp.lampOn);
    // The first click finds the box unchecked: the file is emptied, the lamp
    // stays dark, the box turns checked.
    program->click(box);
    EXPECT_EQ(dataFiles(), std::vector<std::string>{"INVOICE.DAT"});
    EXPECT_EQ(bytes("INVOICE.DAT"), "");
    EXPECT_FALSE(lamp.lampOn);
    EXPECT_NE(box.value, 0);
    // The second finds it checked: the lamp lights green.
    put("INVOICE.DAT", " 1051\r\n");
    program->click(box);
    EXPECT_EQ(bytes("INVOICE.DAT"), "");
    EXPECT_TRUE(lamp.lampOn);
    EXPECT_EQ(lamp.lampColour, 0x8000);
    // A press alone empties again and the lamp stays lit until the screen closes.
    put("INVOICE.DAT", " 1052\r\n");
    program->mouseDown(box);
    EXPECT_EQ(bytes("INVOICE.DAT"), "");
    EXPECT_TRUE(lamp.lampOn);
    program->click(ctl("Form37", "Command4"));
    EXPECT_FALSE(program->isLoaded("Form37"));
    program->show("Form37");
    EXPECT_FALSE(ctl("Form37", "vaBtn2").lampOn);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Transactions, ZeroingWithoutAFileMakesItEmpty) {
    program->show("Form37");
    program->mouseDown(ctl("Form37", "ZeroTrans"));
    EXPECT_EQ(dataFiles(), std::vector<std::string>{"Invoice.dat"});
    EXPECT_EQ(bytes("Invoice.dat"), "");
    EXPECT_TRUE(invoicing::readInvoiceTransactions(s()).empty());
}

} // namespace
