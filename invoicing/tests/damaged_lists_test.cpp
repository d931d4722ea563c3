// The two invoice lists ("INVOICE.DAT", "INVPRINT.DAT") when they are
// damaged: every reader names the file and the entry, the screens list the
// entries before the damage, the printouts print nothing, no step rewrites
// the file, and no entry is appended onto one cut short (after whole
// entries it goes on); the zeroing still empties it.
#include <gtest/gtest.h>

#include "core/tests/test_support.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_list.h"
#include "invoicing/invoice_transactions.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "platform/program.h"

namespace {

using invoicing_test::InvoicingTest;

// One whole entry, then a second one damaged.
struct Damage {
    const char* name;
    std::string tail;  // what follows the whole first entry
    std::string message;
    bool cut;  // the file ends inside an entry: an append is refused
};

const std::string kTransaction = " 1050\r\n03-15-2024\r\nACME SUPPLY\r\n53.00\r\nJD\r\n";
const std::string kPending = " 700 \r\n03-01-2024\r\nACME SUPPLY\r\n 0 \r\n 100 \r\n";

std::vector<Damage> transactionDamage() {
    return {
        {"cut after its first value", " 1051\r\n", "INVOICE.DAT: entry 2 ends before its 5 values", true},
        {"cut inside its balance", " 1051\r\n03-16-2024\r\nBAKER BROS\r\n12.", "INVOICE.DAT: entry 2 ends before its 5 values", true},
        {"its salesperson's line lost", " 1051\r\n03-16-2024\r\nBAKER BROS\r\n12.50\r\n",
         "INVOICE.DAT: entry 2 ends before its 5 values", true},
        {"a balance beyond a number", " 1051\r\n03-16-2024\r\nBAKER BROS\r\n1E400\r\nJD\r\n",
         "INVOICE.DAT: entry 2, value 4 is out of range", false},
        {"a name with an unquoted comma (read out of step)", " 1051\r\n03-16-2024\r\nSMITH, JOHN\r\n12.50\r\nJD\r\n",
         "INVOICE.DAT: entry 3 ends before its 5 values", true},
    };
}

std::vector<Damage> pendingDamage() {
    return {
        {"cut after its first value", " 701 \r\n", "INVPRINT.DAT: entry 2 ends before its 5 values", true},
        {"cut inside its name", " 701 \r\n03-02-2024\r\nBAK", "INVPRINT.DAT: entry 2 ends before its 5 values", true},
        {"an amount tendered beyond a Single", " 701 \r\n03-02-2024\r\nBAKER BROS\r\n 1E39 \r\n 5 \r\n",
         "INVPRINT.DAT: entry 2, value 4 is out of range", false},
        {"a number beyond a Single", " 1E39 \r\n03-02-2024\r\nBAKER BROS\r\n 0 \r\n 5 \r\n",
         "INVPRINT.DAT: entry 2, value 1 is out of range", false},
    };
}

class DamagedLists : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        program = invoicing_test::invoicingProgram(session, {"Form8"});
    }
    std::vector<std::string> messages(std::size_t from = 0) const {
        return invoicing_test::loggedTexts(*program, "message", from);
    }
    std::unique_ptr<plat::Program> program;
};

TEST_F(DamagedLists, TheTransactionListIsNamedListedUpToTheDamageAndTakesNoEntryOntoACutOne) {
    for (const Damage& d : transactionDamage()) {
        SCOPED_TRACE(d.name);
        put("INVOICE.DAT", kTransaction + d.tail);
        const auto before = snapshot();

        EXPECT_EQ(testsupport::errorOf([&] { invoicing::readInvoiceTransactions(s()); }).message(), d.message);
        std::string damage;
        const auto read = invoicing::readInvoiceTransactions(s(), &damage);
        EXPECT_EQ(damage, d.message);
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(read[0].InvoiceNumber, "1050");

        // The two screens that list it: the entries before the damage, then
        // the message; their printouts print nothing.
        for (const char* form : {"Form30", "Form28"}) {
            SCOPED_TRACE(form);
            const std::size_t from = program->log().size();
            program->show(form);
            const auto& rows = program->form(form).get("List1").rows;
            ASSERT_EQ(rows.size(), read.size());
            EXPECT_EQ(rows[0].substr(0, 5), "01050");
            EXPECT_EQ(messages(from), std::vector<std::string>{"File Status Query: " + d.message});
            const std::size_t jobs = program->printJobs().size();
            program->click(program->form(form).get("cmdPrint"));
            EXPECT_EQ(program->printJobs().size(), jobs);
            EXPECT_EQ(messages(from).back(), "File Status Query: " + d.message);
            program->unload(form);
        }

        // Listing changed nothing. Processing's entry would join a cut one:
        // refused, naming it, and nothing written; after whole entries (a
        // value out of range) it is appended and the damage named again.
        EXPECT_EQ(snapshot(), before);
        auto append = [&] { invoicing::appendInvoiceTransaction(s(), {" 1052", "03-17-2024", "ACME SUPPLY", "1", "JD"}); };
        if (d.cut) {
            EXPECT_EQ(testsupport::errorOf(append).message(), d.message);
            EXPECT_EQ(snapshot(), before);
        } else {
            append();
            EXPECT_EQ(bytes("INVOICE.DAT"), kTransaction + d.tail + " 1052\r\n03-17-2024\r\nACME SUPPLY\r\n1\r\nJD\r\n");
            EXPECT_EQ(testsupport::errorOf([&] { invoicing::readInvoiceTransactions(s()); }).message(), d.message);
        }
    }
    // The zeroing empties a damaged list all the same.
    invoicing::emptyInvoiceTransactions(s());
    EXPECT_EQ(bytes("INVOICE.DAT"), "");
    invoicing::appendInvoiceTransaction(s(), {" 1052", "03-17-2024", "ACME SUPPLY", "1", "JD"});
    EXPECT_EQ(invoicing::readInvoiceTransactions(s()).size(), 1u);
}

TEST_F(DamagedLists, TheSavedInvoiceListIsNamedListedUpToTheDamageAndTakesNoEntryOntoACutOne) {
    for (const Damage& d : pendingDamage()) {
        SCOPED_TRACE(d.name);
        put("INVPRINT.DAT", kPending + d.tail);
        const auto before = snapshot();

        EXPECT_EQ(testsupport::errorOf([&] { invoicing::readPendingInvoices(s()); }).message(), d.message);
        std::string damage;
        const auto read = invoicing::readPendingInvoices(s(), &damage);
        EXPECT_EQ(damage, d.message);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].InvoiceNumber, 700);

        // The saved-invoice screen lists what stands before the damage (its
        // list reads the amount tendered as text, so a value there beyond a
        // number is passed over) and names it; its printout prints nothing.
        std::string listDamage;
        std::size_t listed = 0;
        invoicing::forEachSavedInvoiceEntry(s(), [&](const invoicing::InvoiceListEntry&) { ++listed; }, &listDamage);
        const std::size_t from = program->log().size();
        program->show("Form53");
        EXPECT_EQ(program->form("Form53").get("List1").rows.size(), listed);
        if (listDamage.empty()) {
            EXPECT_TRUE(messages(from).empty());
        } else {
            EXPECT_EQ(listDamage, d.message);
            EXPECT_EQ(listed, 1u);
            EXPECT_EQ(messages(from), std::vector<std::string>{"File Status Query: " + d.message});
            const std::size_t jobs = program->printJobs().size();
            program->click(program->form("Form53").get("cmdPrint"));
            EXPECT_EQ(program->printJobs().size(), jobs);
        }

        // Its Delete is refused; so is a Save onto an entry cut short. The
        // folder stays as it was. After whole entries the Save goes on.
        program->form("Form53").get("Text2").text = "700";
        const std::size_t beforeDelete = program->log().size();
        program->click(program->form("Form53").get("DeleteINV"));
        EXPECT_EQ(messages(beforeDelete).front(), "File Status Query: " + d.message);
        EXPECT_EQ(snapshot(), before);
        auto save = [&] { invoicing::appendPendingInvoice(s(), {" 702", "03-03-2024", "ACME SUPPLY", "0", "5"}); };
        if (d.cut) {
            EXPECT_EQ(testsupport::errorOf(save).message(), d.message);
            EXPECT_EQ(snapshot(), before);
        } else {
            save();
            EXPECT_EQ(bytes("INVPRINT.DAT"), kPending + d.tail + " 702\r\n03-03-2024\r\nACME SUPPLY\r\n0\r\n5\r\n");
        }
        program->unload("Form53");
    }
}

} // namespace
