// Two programs entering invoices on one data folder: the first pick holds
// the invoice in progress; the second program's pick is refused, naming
// it, and writes nothing, so neither invoice is billed with the other's
// customer or lines; once the first invoice is exited the second goes on.
// Four programs entering invoices at once each bill their own customer
// with their own lines.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "core/fixedtext.h"
#include "core/settings.h"
#include "core/write_step.h"
#include "invoicing/invoice_transactions.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "ledger/gl_accounts.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;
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

// Four programs entering invoices at once, each for a customer of its own
// with a quantity of its own: a pick refused while another program's
// invoice is in progress is tried again, and every invoice is billed to
// its own customer for its own lines.
TEST(FourPrograms, EnteringInvoicesAtOnceBillEveryInvoiceToItsOwnCustomerWithItsOwnLines) {
    testsupport::TempFolder folder{"four-invoicing"};
    const fs::path root = folder.path();
    {
        core::Session s(root, core::Edition::Usa);
        core::installDefaults(s);
        ledger::installDefaultAccounts(s);
        fs::create_directories(root / "invoices");
        for (const char* name : {"ALPHA ONE", "BRAVO TWO", "CHARLIE THREE", "DELTA FOUR"})
            masters::appendCustomer(s, invoicing_test::customer(name, std::string(1, name[0]), "1"));
        core::ItemRecord w = invoicing_test::item("W100", "WIDGET", "AB", 10);
        w.OnHand = "1000";
        masters::appendItem(s, w);
    }
    constexpr int kPrograms = 4, kInvoices = 3;
    std::vector<pid_t> children;
    for (int c = 1; c <= kPrograms; ++c) {
        const pid_t child = ::fork();
        if (child == 0) {
            core::setSyncing(false);  // the document's hold is what is tested
            core::setLockWaitMilliseconds(20000);
            auto session = std::make_shared<core::Session>(root, core::Edition::Usa);
            auto p = invoicing_test::invoicingProgram(session, {"Form13", "Form14", "Form15", "Form75", "Form76", "Form85"});
            auto ctl = [&](const char* form, const char* name) -> plat::Control& { return p->form(form).get(name); };
            for (int n = 0; n < kInvoices; ++n) {
                for (int tries = 0; !p->isLoaded("Form46"); ++tries) {
                    if (tries == 2000) ::_exit(2);
                    p->show("Form20");
                    ctl("Form20", "Text12").text.clear();
                    p->typeText(ctl("Form20", "Text12"), std::to_string(c) + "\r");
                    if (!p->isLoaded("Form46")) ::usleep(5000);
                }
                p->click(ctl("Form46", "ExitButton"));
                p->mouseDown(ctl("Form8", "EnterItems"));
                p->typeText(ctl("Form22", "Text20"), "w100\r");
                p->typeText(ctl("Form22", "Text11"), std::to_string(c) + "\r");
                p->click(ctl("Form22", "vaBtn2"));
                p->mouseDown(ctl("Form8", "PrintandProcess"));
            }
            // Nothing said but the refusals of the pick.
            for (const std::string& m : invoicing_test::loggedTexts(*p, "message"))
                if (m != "File Status Query: An invoice is in progress in another window: finish or exit it first") {
                    std::fprintf(stderr, "program %d: %s\n", c, m.c_str());
                    ::_exit(3);
                }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a program ended with " << status;
    }
    core::Session s(root, core::Edition::Usa);
    const std::vector<invoicing::InvoiceTransaction> invoices = invoicing::readInvoiceTransactions(s);
    ASSERT_EQ(invoices.size(), static_cast<std::size_t>(kPrograms * kInvoices));
    std::map<std::string, int> perCustomer;
    for (const auto& inv : invoices) {
        const std::string name = core::trimRight(inv.CustomerName);
        const int c = name == "ALPHA ONE" ? 1 : name == "BRAVO TWO" ? 2 : name == "CHARLIE THREE" ? 3 : 4;
        EXPECT_EQ(inv.BalanceDue, 10.0 * c) << "invoice " << inv.InvoiceNumber << " of " << name;
        ++perCustomer[name];
    }
    for (const auto& [name, count] : perCustomer) EXPECT_EQ(count, kInvoices) << name;
    EXPECT_EQ(perCustomer.size(), static_cast<std::size_t>(kPrograms));
}

} // namespace
