// Every step of the invoice road that writes, failed at each of its writes
// in turn: the data folder is put back byte for byte, one message names the
// file, the screen keeps what was typed, and the step done again leaves the
// files a step that never failed leaves. Then the readers: a folder
// standing where a file is read gives one message naming it, no print job
// and no write.
#include <gtest/gtest.h>

#include <functional>

#include "core/numbers.h"
#include "core/records.h"
#include "core/write_step.h"
#include "invoicing/form8_order_entry.h"
#include "invoicing/invoice_files.h"
#include "invoicing/invoice_transactions.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "ledger/gl_accounts.h"
#include "platform/program.h"

namespace {

namespace fs = std::filesystem;
using invoicing_test::invoicingProgram;

// A data folder of two customers (CORNER STORE's invoices carry suggested
// selling prices rounded to nine), two items, the ledger's accounts, a
// customer item history holding W100, one listed invoice, a saved invoice
// 1042 pending beside 1043, and invoice 1041 processed with its image; and
// the program on it.
struct World {
    testsupport::TempFolder folder{"invoicing-steps"};  // goes last, after the session
    fs::path root = folder.path();
    std::shared_ptr<core::Session> session = std::make_shared<core::Session>(root, core::Edition::Usa);
    std::unique_ptr<plat::Program> program;

    World() {
        core::Session& s = *session;
        core::CustomerRecord acme = invoicing_test::customer("ACME SUPPLY", "A", "1");
        acme.UseSsp = "N";
        masters::appendCustomer(s, acme);
        core::CustomerRecord corner = invoicing_test::customer("CORNER STORE", "C", "1");
        corner.SspPercent = 35;
        corner.RoundToNine = "Y";
        masters::appendCustomer(s, corner);
        for (auto [number, onHand] : {std::pair{"W100", "50"}, std::pair{"G200", "20"}}) {
            core::ItemRecord r = invoicing_test::item(number, "WIDGET", "AB", 10);
            r.OnHand = onHand;
            masters::appendItem(s, r);
        }
        put("SYSRUN.DAT", " 1 \r\nY\r\nN\r\nY\r\n");
        put("STATETAX.DAT", " 6 \r\n");
        put("INVSEQEN.DAT", "1050\r\n");
        put("HEADINGS.DAT", "BRIGHT TOOLS INC\r\n12 MILL ROAD\r\nSPRINGFIELD IL 62701\r\n555-0100\r\n");
        ledger::installDefaultAccounts(s);
        core::CustomerItemHistoryRecord h{};
        h.ItemNumber = "W100";
        put("custhist/1.txt", core::encodeRecord(h));
        invoicing::appendInvoiceTransaction(s, {" 1049", "03-14-2024", "ACME SUPPLY", "10.00", "JD"});
        invoicing::SavedInvoice saved = invoicing_test::invoice1042();
        saved.CustomerName = "ACME SUPPLY";
        invoicing::writeSavedInvoice(s, "1042.inv", saved);
        for (const char* number : {"1042", "1043"})
            invoicing::appendPendingInvoice(s, {number, "03-15-2024", "ACME SUPPLY", "20", "16.34"});
        saved.InvoiceNumber = "1041";
        invoicing::writeSavedInvoice(s, "1041.inv", saved);
        put("invimgs/1041.inv", " \r\n  *****  INVOICE  ***** \r\n");
        program = invoicingProgram(session, {"Form13", "Form14", "Form15", "Form75", "Form76", "Form85"});
    }
    ~World() { program.reset(); }

    core::Session& s() { return *session; }
    void put(const std::string& name, const std::string& bytes) { testsupport::put(root / name, bytes); }
    plat::Control& ctl(const char* form, const std::string& name) { return program->form(form).get(name); }
    void press(const char* form, const std::string& name) { program->mouseDown(ctl(form, name)); }
    std::vector<std::string> messages() const { return invoicing_test::loggedTexts(*program, "message"); }

    // A new invoice of the customer back from the item pages: W100 and G200.
    void openNewInvoice(const std::string& customer = "ACME SUPPLY") {
        invoicing::writeCustomerHeader(s(), {customer, "1 MAIN ST", "SUITE 5", "DAYTON", "A", "", "1", "CALL AHEAD",
                                             "NET 30", "1", "UPS", "", "JD"});
        invoicing::clearLineSlots(s());
        const char* lines[][4] = {{"W100", "4", "12.50", "50.00"}, {"G200", "2", "4.50", "9.00"}};
        for (int i = 1; i <= 2; ++i) {
            s().LineItemNumber[i] = lines[i - 1][0];
            s().LineFoundItem[i] = lines[i - 1][0];
            s().LineQuantity[i] = lines[i - 1][1];
            s().LinePrice[i] = lines[i - 1][2];
            s().LineExtension[i] = lines[i - 1][3];
            s().LineDescription[i] = "WIDGET";
        }
        s().LineIndex = 3;
        s().ItemsEnteredFlag = "YES";
        s().Page1Subtotal = 59;
        s().NewInvoiceFlag = "Y";
        invoicing::writeItemLines(s());
        program->show("Form8");
    }
    // Saved invoice 1042 opened from the saved-invoice list to be completed.
    void openSavedInvoice() {
        s().SavedInvoiceFileName = "1042.inv";
        s().SavedInvoiceOpened = "Y";
        s().CompletingSavedInvoice = "Y";
        s().FromSavedInvoices = "Y";
        program->show("Form8");
    }
};

// --- Every write failing in turn --------------------------------------------------

struct StepCase {
    const char* name;
    std::function<void(World&)> arrange;  // the screen up, before the press
    std::function<void(World&)> act;      // the press (done again for the retry)
    std::function<bool(World&)> kept;     // what the screen keeps after a failure
};

bool orderEntryKept(World& w, const char* number) {
    return w.program->isLoaded("Form8") && core::val(w.ctl("Form8", "Text7").text) == core::val(number) &&
           w.s().LineItemNumber[1].str().rfind("W100", 0) == 0;
}

const StepCase kSteps[] = {
    {"ProcessNewInvoice", [](World& w) { w.openNewInvoice(); },
     [](World& w) { w.press("Form8", "PrintandProcess"); }, [](World& w) { return orderEntryKept(w, "1050"); }},
    {"ProcessForACustomerWhoUsesSsps", [](World& w) { w.openNewInvoice("CORNER STORE"); },
     [](World& w) { w.press("Form8", "PrintandProcess"); }, [](World& w) { return orderEntryKept(w, "1050"); }},
    {"ProcessWithNumbersTypedByHand",
     [](World& w) {
         w.put("SYSRUN.DAT", " 1 \r\nn\r\nN\r\nY\r\n");
         w.openNewInvoice();
         w.ctl("Form8", "Text7").text = "2001";
     },
     [](World& w) { w.press("Form8", "PrintandProcess"); }, [](World& w) { return orderEntryKept(w, "2001"); }},
    {"ProcessCompletedSavedInvoice", [](World& w) { w.openSavedInvoice(); },
     [](World& w) { w.press("Form8", "PrintandProcess"); },
     [](World& w) { return orderEntryKept(w, "1042") && w.s().CompletingSavedInvoice == "Y"; }},
    {"SaveOnly", [](World& w) { w.openNewInvoice(); }, [](World& w) { w.press("Form8", "SaveInvoice"); },
     [](World& w) { return orderEntryKept(w, "1050"); }},
    {"ReprintOnTheRecallRoad",
     [](World& w) {
         w.s().ReprintFromRecall = "Y";
         w.s().ProcessedInvoiceShown = "Y";
         w.s().SavedInvoiceFileName = "1041.inv";
         w.program->show("Form28");
         w.program->show("Form8");
     },
     [](World& w) { w.press("Form8", "PrintandProcess"); },
     [](World& w) { return w.program->isLoaded("Form28") && orderEntryKept(w, "1041"); }},
    {"OrderEntryExit", [](World& w) { w.openNewInvoice(); }, [](World& w) { w.press("Form8", "ExitButton"); },
     [](World& w) { return orderEntryKept(w, "1050") && w.s().ItemsEnteredFlag == "YES"; }},
    {"CustomerPickByNumber", [](World& w) { w.program->show("Form20"); },
     [](World& w) {
         w.ctl("Form20", "Text12").text = "1";
         w.program->typeText(w.ctl("Form20", "Text12"), "\r");
     },
     [](World& w) { return w.program->isLoaded("Form20") && !w.program->isLoaded("Form46"); }},
    {"SavedInvoiceDelete", [](World& w) { w.program->show("Form53"); },
     [](World& w) {
         w.ctl("Form53", "Text2").text = "1042";
         w.press("Form53", "DeleteINV");
     },
     [](World& w) { return w.ctl("Form53", "List1").rows.size() == 2; }},
    {"TransactionListZeroed", [](World& w) { w.program->show("Form37"); },
     [](World& w) { w.press("Form37", "ZeroTrans"); }, [](World& w) { return w.program->isLoaded("Form37"); }},
};

class WriteSteps : public ::testing::TestWithParam<StepCase> {
protected:
    void TearDown() override { core::setBeforeWriteHook(nullptr); }
};

TEST_P(WriteSteps, EachWriteFailingLeavesTheFolderAsItWasAndTheStepDoneAgainSucceeds) {
    const StepCase& c = GetParam();
    // A run that does not fail: its writes counted, and what it leaves.
    World clean;
    c.arrange(clean);
    ASSERT_TRUE(clean.messages().empty());
    int writes = 0;
    core::setBeforeWriteHook([&writes](const fs::path&) { ++writes; });
    c.act(clean);
    core::setBeforeWriteHook(nullptr);
    ASSERT_TRUE(clean.messages().empty()) << ::testing::PrintToString(clean.messages());
    ASSERT_GT(writes, 0);
    const auto done = testsupport::snapshot(clean.root);

    for (int k = 1; k <= writes; ++k) {
        SCOPED_TRACE("write " + std::to_string(k) + " of " + std::to_string(writes));
        World w;
        c.arrange(w);
        const auto before = testsupport::snapshot(w.root);
        std::string failed;
        int n = 0;
        core::setBeforeWriteHook([&](const fs::path& p) {
            if (++n != k) return;
            failed = p.filename().string();
            throw core::RuntimeError(core::ErrorKind::FileIo, failed, "cannot be written");
        });
        c.act(w);
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(testsupport::snapshot(w.root), before);
        EXPECT_EQ(w.messages(), std::vector<std::string>{"File Status Query: " + failed + ": cannot be written"});
        EXPECT_TRUE(c.kept(w));

        c.act(w);
        EXPECT_EQ(w.messages().size(), 1u);
        EXPECT_EQ(testsupport::snapshot(w.root), done);
    }
}

INSTANTIATE_TEST_SUITE_P(Invoicing, WriteSteps, ::testing::ValuesIn(kSteps),
                         [](const auto& i) { return std::string(i.param.name); });

// --- Files that cannot be read -----------------------------------------------------

struct ReaderCase {
    const char* name;
    const char* file;                     // a folder is made in its place
    std::function<void(World&)> arrange;  // before the folder stands there
    std::function<void(World&)> act;
    const char* front = nullptr;          // the form in front afterwards, when it matters
};

const ReaderCase kReaders[] = {
    {"TransactionList", "INVOICE.DAT", [](World&) {}, [](World& w) { w.program->show("Form30"); }},
    {"TransactionListPrinted", "INVOICE.DAT", [](World& w) { w.program->show("Form30"); },
     [](World& w) { w.press("Form30", "cmdPrint"); }},
    {"RecallList", "INVOICE.DAT", [](World&) {}, [](World& w) { w.program->show("Form28"); }},
    {"RecallListPrinted", "INVOICE.DAT", [](World& w) { w.program->show("Form28"); },
     [](World& w) { w.press("Form28", "cmdPrint"); }},
    {"RecallReprint", "invimgs/1041.inv",
     [](World& w) {
         w.program->show("Form28");
         w.ctl("Form28", "Text2").text = "1041";
     },
     [](World& w) { w.press("Form28", "ReprintINV"); }},
    {"SavedList", "INVPRINT.DAT", [](World&) {}, [](World& w) { w.program->show("Form53"); }},
    {"SavedListPrinted", "INVPRINT.DAT", [](World& w) { w.program->show("Form53"); },
     [](World& w) { w.press("Form53", "cmdPrint"); }},
    {"SavedInvoiceDelete", "INVPRINT.DAT",
     [](World& w) {
         w.program->show("Form53");
         w.ctl("Form53", "Text2").text = "1042";
     },
     [](World& w) { w.press("Form53", "DeleteINV"); }},
    {"SavedInvoiceReview", "invoices/1042.inv",
     [](World& w) {
         w.program->show("Form53");
         w.ctl("Form53", "Text2").text = "1042";
     },
     [](World& w) { w.press("Form53", "ReviewINV"); }, "Form53"},
    {"CustomerOpenItems", "actsrec/1.mon",
     [](World& w) {
         invoicing::writeCustomerHeader(w.s(), {"ACME SUPPLY", "", "", "", "A", "", "1", "", "", "1", "", "", ""});
     },
     [](World& w) { w.program->show("Form46"); }},
    {"CustomerOpenItemsHeader", "inptcust.dat", [](World&) {}, [](World& w) { w.program->show("Form46"); }},
    {"ItemPageLookUp", "Item.dat",
     [](World& w) {
         w.s().CustomerKey = "ACME SUPPLY";
         w.s().CurrentCustomer.PriceLevel = "1";
         w.program->show("Form22");
     },
     [](World& w) { w.program->typeText(w.ctl("Form22", "Text20"), "W100\r"); }},
    {"ProcessWithItemLines", "Item.dat", [](World& w) { w.openNewInvoice(); },
     [](World& w) { w.press("Form8", "PrintandProcess"); }},
};

class Readers : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(Readers, AFolderWhereTheFileIsReadIsNamedWithNoPrintAndNoWrite) {
    const ReaderCase& c = GetParam();
    World w;
    c.arrange(w);
    ASSERT_TRUE(w.messages().empty()) << w.messages().front();
    fs::remove(w.root / c.file);
    fs::create_directories(w.root / c.file);
    const auto before = testsupport::snapshot(w.root);
    const std::size_t jobs = w.program->printJobs().size();
    c.act(w);
    EXPECT_EQ(w.messages(), std::vector<std::string>{"File Status Query: " + std::string(c.file) +
                                                     ": cannot be read"});
    EXPECT_EQ(w.program->printJobs().size(), jobs);
    EXPECT_EQ(testsupport::snapshot(w.root), before);
    if (c.front) {
        EXPECT_EQ(w.program->frontForm(), &w.program->form(c.front));
    }
}

INSTANTIATE_TEST_SUITE_P(Invoicing, Readers, ::testing::ValuesIn(kReaders),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
