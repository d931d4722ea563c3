// Two programs entering invoices on one data folder: the first pick holds
// the invoice in progress; the second program's pick is refused, naming
// it, and writes nothing, so neither invoice is billed with the other's
// customer or lines; once the first invoice is exited the second goes on.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "platform/program.h"

namespace {

using invoicing_test::InvoicingTest;

class TwoPrograms : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        core::installDefaults(s());
        addAcmeAndWidget();
        masters::appendCustomer(s(), invoicing_test::customer("BAKER BROS", "B", "1"));
        first = invoicing_test::invoicingProgram(session, {"Form15", "Form75", "Form85"});
        secondSession = std::make_shared<core::Session>(root, core::Edition::Usa);
        second = invoicing_test::invoicingProgram(secondSession, {"Form15", "Form75", "Form85"});
    }
    void pick(plat::Program& p, const char* number) {
        p.show("Form20");
        p.form("Form20").get("Text12").text.clear();
        p.typeText(p.form("Form20").get("Text12"), std::string(number) + "\r");
    }
    std::vector<std::string> messages(const plat::Program& p) const {
        return invoicing_test::loggedTexts(p, "message");
    }

    std::shared_ptr<core::Session> secondSession;
    std::unique_ptr<plat::Program> first, second;
};

TEST_F(TwoPrograms, TheSecondPickIsRefusedWhileTheFirstInvoiceIsInProgress) {
    pick(*first, "1");
    ASSERT_TRUE(first->isLoaded("Form46"));
    const auto held = snapshot();
    pick(*second, "2");
    EXPECT_EQ(messages(*second), std::vector<std::string>{
                                     "File Status Query: An invoice is in progress in another window: finish or exit it first"});
    EXPECT_FALSE(second->isLoaded("Form46"));
    EXPECT_EQ(snapshot(), held);
    EXPECT_EQ(invoicing::readCustomerHeader(s()).CustomerName, "ACME SUPPLY");

    // The first invoice goes on to order entry and is exited: the second
    // program's pick then starts its own.
    first->click(first->form("Form46").get("ExitButton"));
    ASSERT_TRUE(first->isLoaded("Form8"));
    first->mouseDown(first->form("Form8").get("ExitButton"));
    EXPECT_FALSE(s().holdsDocument(core::DocumentRoad::Invoice));
    pick(*second, "2");
    EXPECT_EQ(messages(*second).size(), 1u);  // the first refusal only
    EXPECT_TRUE(second->isLoaded("Form46"));
    EXPECT_EQ(invoicing::readCustomerHeader(*secondSession).CustomerName, "BAKER BROS");
    // And the first program's next pick is refused in turn.
    pick(*first, "1");
    EXPECT_EQ(messages(*first), std::vector<std::string>{
                                    "File Status Query: An invoice is in progress in another window: finish or exit it first"});
}

} // namespace
