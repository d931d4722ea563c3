// Print / Process and Save Only through order entry: every refusal leaves
// the data folder byte for byte as it was and prints nothing; the item
// counters over the billed slots and every matching record; copies,
// numbering, the journal of an invoice with a tax-exempt amount, the open item, the
// saved file's rows, the printed page's rows and the image's reprint.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/settings.h"
#include "invoicing/customer_history.h"
#include "invoicing/form8_order_entry.h"
#include "invoicing/invoice_image.h"
#include "invoicing/invoice_processing.h"
#include "invoicing/invoice_transactions.h"
#include "invoicing/register.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"
#include "platform/program.h"
#include "core/open_items.h"

namespace {

using namespace invoicing;
using invoicing_test::InvoicingTest;
namespace fs = std::filesystem;

// The extension is given, not worked out: openInvoice adds it up as it stands, so a test billing 4
// at 12.50 has to write "50.00" itself.
struct Line {
    const char *number, *quantity, *price, *extension;
};

// The fixture for the tests that go through the order entry form. The two using lines and the
// public helpers are there for the refusal table, whose lambdas stand outside the class and can
// reach only public members.
class Processing : public InvoicingTest {
public:
    using InvoicingTest::put;
    using InvoicingTest::s;

protected:
    // The base set-up must run first, as the rest writes through its session. ACME SUPPLY is the
    // first customer appended and W100 the first item, so both are record 1, which later tests
    // rely on for the open items, the history file and the item updates.
    void SetUp() override {
        InvoicingTest::SetUp();
        core::CustomerRecord acme = invoicing_test::customer("ACME SUPPLY", "A", "1");
        acme.UseSsp = "N";
        masters::appendCustomer(s(), acme);
        addItem("W100", "50");
        // The second value is the numbering option. Y numbers invoices automatically; the
        // numbering test puts the same file with n there.
        put("SYSRUN.DAT", " 1 \r\nY\r\nN\r\nY\r\n");
        put("STATETAX.DAT", " 6 \r\n");
        // The number the next new invoice opens with. The refusals that put 1050.inv depend on it,
        // since they leave Text7 alone.
        put("INVSEQEN.DAT", "1050\r\n");
        put("HEADINGS.DAT", "BRIGHT TOOLS INC\r\n12 MILL ROAD\r\nSPRINGFIELD IL 62701\r\n555-0100\r\n");
        ledger::installDefaultAccounts(s());
        program = invoicing_test::invoicingProgram(session, {"Form14", "Form22", "Form23", "Form76"});
    }
public:
    // Appends without looking for the number, so a second call with "W100" makes a second record
    // of that item. Record numbers follow the order of the calls, after the W100 of the set-up.
    void addItem(const std::string& number, const std::string& onHand) {
        core::ItemRecord r = invoicing_test::item(number, "WIDGET", "AB", 10);
        r.OnHand = onHand;
        r.SKU = "SKU-" + number;
        masters::appendItem(s(), r);
    }
    Form8OrderEntry& form() { return program->formAs<Form8OrderEntry>("Form8"); }
    plat::Control& ctl(const std::string& name) { return form().get(name); }
    void setText(const std::string& box, const std::string& t) { ctl(box).text = t; }

protected:
    // Picks the messages out of the program's whole log, not just those of the last press. A test
    // that compares the full list therefore also proves that its earlier steps raised none.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }
    // A new invoice of ACME SUPPLY back from the item pages with these lines
    // in slots 1, 2, ...; its subtotal and balance the sum of the extensions.
    void openInvoice(const std::vector<Line>& lines) {
        writeCustomerHeader(s(), {"ACME SUPPLY", "1 MAIN ST", "SUITE 5", "DAYTON", "A", "", "1", "CALL AHEAD",
                                  "NET 30", "1", "UPS", "", "JD"});
        // Several tests open one invoice after another in the same session. Without this, slots
        // filled by an earlier invoice beyond the lines given here would be billed again.
        clearLineSlots(s());
        double subtotal = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Slots count from 1 and the vector from 0. The typed and the found item number start
            // out equal; a test that needs them to differ changes LineFoundItem after this call.
            const int slot = static_cast<int>(i) + 1;
            s().LineItemNumber[slot] = lines[i].number;
            s().LineFoundItem[slot] = lines[i].number;
            s().LineQuantity[slot] = lines[i].quantity;
            s().LinePrice[slot] = lines[i].price;
            s().LineExtension[slot] = lines[i].extension;
            s().LineDescription[slot] = "WIDGET";
            subtotal += core::val(lines[i].extension);
        }
        s().ItemsEnteredFlag = "YES";
        // The whole subtotal goes to page 1, so the lines passed in must fit on that page. The
        // test that bills slots of page 2 fills them itself and does not open the form.
        s().Page1Subtotal = subtotal;
        s().Page2Subtotal = 0;
        s().Page1Sum = 0;
        writeItemLines(s());
        s().NewInvoiceFlag = "Y";
        program->show("Form8");
    }
    void press(const char* ribbon) { program->mouseDown(ctl(ribbon)); }
    // The journal's debits less its credits.
    double journalDifference() {
        // Slots run from 1 to kSlots. A debit counts up and a credit down, so a balanced journal
        // gives 0. An empty journal gives 0 as well, which is why the account balances are checked
        // beside it.
        double d = 0;
        for (const ledger::GlTransaction& t : ledger::readTransactions(s()))
            for (int n = 1; n <= ledger::kSlots; ++n)
                d += (ledger::isDebit(t, n) ? 1 : -1) * static_cast<double>(t.Amount[n]);
        return d;
    }

    std::unique_ptr<plat::Program> program;
};

// --- Refusals -------------------------------------------------------------------

struct RefusalCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores, or GoogleTest rejects it.
    const char* name;
    const char* ribbon;
    std::function<void(Processing&)> arrange;  // after the invoice is on the screen
    // The full text as the program logs it, title and message joined by a colon. The test compares
    // it exactly and expects it to be the only one.
    const char* message;
    const char* focus;  // "" when the focus is not moved
};

// Adds the parameter in a class of its own, so the plain tests can go on using Processing without
// one.
class Refusals : public Processing, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, LeaveEveryFileAsItWasPrintNothingAndKeepTheInvoice) {
    const RefusalCase& c = GetParam();
    openInvoice({{"W100", "4", "12.50", "50.00"}});
    // A mark typed by the user. Finding it again after the refusal shows that the form was neither
    // cleared nor loaded anew.
    setText("Text4", "PO-1");
    c.arrange(*this);
    // Taken after the arrangement, because some cases put files of their own. What is compared is
    // the effect of the button alone.
    const auto before = snapshot();
    press(c.ribbon);
    EXPECT_EQ(messages(), std::vector<std::string>{c.message});
    EXPECT_TRUE(program->printJobs().empty());
    EXPECT_EQ(snapshot(), before);
    // Must hold before the checks below, which read controls of this form.
    ASSERT_TRUE(program->isLoaded("Form8"));
    EXPECT_EQ(ctl("Text4").text, "PO-1");
    if (*c.focus) {
        EXPECT_EQ(form().focus(), &ctl(c.focus));
    }
}

// Copies round half to even, so "0.5" gives 0 just as "0.4" does, and both are refused. In the
// on-hand case the set-up's W100 would go from 50 to 46 and fit, but the second record's -99996
// less 4 is -100000, seven characters: one record that does not fit refuses the whole invoice.
const RefusalCase kRefusals[] = {
    {"NumberNotANumber", "PrintandProcess", [](Processing& p) { p.setText("Text7", "abc"); },
     "Invoice Query: No Invoice Number", "Text7"},
    {"NumberZero", "PrintandProcess", [](Processing& p) { p.setText("Text7", "0"); },
     "Invoice Query: No Invoice Number", "Text7"},
    {"CopiesEmpty", "PrintandProcess", [](Processing& p) { p.setText("Text16", ""); },
     "Copies Query: No Copies Number", "Text16"},
    {"CopiesRoundingToNone", "PrintandProcess", [](Processing& p) { p.setText("Text16", "0.4"); },
     "Copies Query: No Copies Number", "Text16"},
    {"CopiesHalfToEvenNone", "PrintandProcess", [](Processing& p) { p.setText("Text16", "0.5"); },
     "Copies Query: No Copies Number", "Text16"},
    {"NoTotals", "PrintandProcess",
     [](Processing& p) {
         // An empty box and a 0 both count as no total. The save case further down swaps the two,
         // so each box is tried with each value.
         p.setText("Text68", "");
         p.setText("Text70", "0");
     },
     "FIELD ENTRIES QUERY: INCOMPLETE ENTRIES", "Text4"},
    {"UnknownCustomer", "PrintandProcess", [](Processing& p) { p.setText("Text14", "NOBODY"); },
     "Customer Query: Customer not found", "Text14"},
    {"NumberOfAnImage", "PrintandProcess", [](Processing& p) { p.put("invimgs/1050.inv", " \r\n"); },
     "Invoice Query: Invoice Number Already Used", "Text7"},
    {"NumberOfASavedInvoice", "PrintandProcess", [](Processing& p) { p.put("invoices/1050.inv", " \r\n"); },
     "Invoice Query: Invoice Number Already Used", "Text7"},
    {"OnHandTooLong", "PrintandProcess",
     [](Processing& p) {
         // A second W100 record whose on hand would become "-100000".
         p.addItem("W100", "-99996");
     },
     "Quantity Query: The new quantity on hand of item W100 will not fit in 6 characters", ""},
    {"HistoryFull", "PrintandProcess",
     [](Processing& p) {
         core::CustomerItemHistoryRecord h{};
         // None of the records is for W100, so billing it would need a record beyond the highest
         // number a file can have.
         h.ItemNumber = "OTHER";
         std::string one = core::encodeRecord(h), all;
         all.reserve(one.size() * core::kMaxRecordNumber);
         for (int n = 0; n < core::kMaxRecordNumber; ++n) all += one;
         // The history file carries the customer's record number, 1 for ACME SUPPLY.
         p.put("custhist/1.txt", all);
     },
     "History Query: The customer's item history is full", ""},
    {"SaveNumberZero", "SaveInvoice", [](Processing& p) { p.setText("Text7", ""); },
     "Invoice Query: No Invoice Number", "Text7"},
    {"SaveNoTotals", "SaveInvoice",
     [](Processing& p) {
         // The same two empty totals as in the print case, with the boxes exchanged.
         p.setText("Text68", "0");
         p.setText("Text70", "");
     },
     "FIELD ENTRIES QUERY: INCOMPLETE ENTRIES", "Text4"},
    {"SaveOnTheRecallRoad", "SaveInvoice", [](Processing& p) { p.s().ReprintFromRecall = "Y"; },
     "Invoice Query: Invoice Already Processed", ""},
    {"SaveOnTheOpenItemsRoad", "SaveInvoice", [](Processing& p) { p.s().ReprintFromCustomerAr = "Y"; },
     "Invoice Query: Invoice Already Processed", ""},
    {"SaveANumberOfAnImage", "SaveInvoice", [](Processing& p) { p.put("invimgs/1050.inv", " \r\n"); },
     "Invoice Query: Invoice Number Already Used", "Text7"},
};
// Names each run after its case, as in Invoice/Refusals with NumberZero at the end, instead of by
// its index.
INSTANTIATE_TEST_SUITE_P(Invoice, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Processing, AFileThatCannotBeWrittenIsNamedBeforeAnythingIsPrinted) {
    openInvoice({{"W100", "4", "12.50", "50.00"}});
    const auto before = snapshot();
    {
        // The refusal lasts as long as this object, so the button has to be pressed inside the
        // block. Only the ledger file is refused; the other files could still be written, and the
        // unchanged snapshot shows that none of them was left altered.
        testsupport::Unwritable refuse(testsupport::Refusal::ByHook, {ledger::glFilePath(s())});
        press("PrintandProcess");
    }
    // Has to stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(messages().back().find("Gl.dat: cannot be written"), std::string::npos) << messages().back();
    EXPECT_TRUE(program->printJobs().empty());
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(program->isLoaded("Form8"));
}

// The used-number check reads the transaction list a block at a time: a list
// of many blocks, with quoted names (commas, line breaks) standing across
// the blocks' ends, answers as the whole list does, and damage anywhere in
// it, after the entry carrying the number too, is named as the list's reader
// names it.
TEST_F(Processing, TheUsedNumberCheckReadsALongListAsTheWholeListReads) {
    std::string list;
    // The numbers run from 5001 to 13000. The test for 7 comes first, so entry 35 gets the name
    // with a comma and a line break, not the one with quotes. The names differ in length, so the
    // entries do not fall at regular places in the blocks.
    for (int n = 1; n <= 8000; ++n) {
        std::string name = n % 7 == 0 ? "SMITH, JONES\r\nAND SONS" : n % 5 == 0 ? "\"QUOTED\" CO" : "ACME TOOLS";
        list += encodeInvoiceTransaction({" " + std::to_string(5000 + n), "03-15-2024", name, "53.00", "MK"});
    }
    // Guards the point of the test. The shortest entry takes 42 bytes, so 8000 of them take at
    // least 336000, above the 262144 required here.
    ASSERT_GT(list.size(), 4u * 64 * 1024);
    InvoiceScreen inv;
    // No customer has this name and the test puts no image or saved file, so the answer rests on
    // INVOICE.DAT.
    inv.CustomerName = "NOBODY";
    auto used = [&](const std::string& bytes, const char* number) {
        put("INVOICE.DAT", bytes);
        inv.InvoiceNumber = number;
        return numberInUse(s(), inv);
    };
    struct Case {
        const char* number;
        bool used;
    };
    // The first and the last entry and the numbers just outside them. "07777" must find 7777, so
    // the numbers are compared by value and not as text.
    for (Case c : {Case{"5001", true}, Case{"13000", true}, Case{"07777", true}, Case{"5000", false},
                   Case{"13001", false}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(used(list, c.number), c.used);
        // The last value, "MK", is still there without its line end, so the entry counts as
        // complete. That differs from an empty last value, whose line end is all there is of it.
        EXPECT_EQ(used(list.substr(0, list.size() - 2), c.number), c.used);  // the last line end missing
    }
    const std::string outOfRange = encodeInvoiceTransaction({"13100", "03-15-2024", "X", "1e999", "MK"});
    // An entry of two values. It is tried only at the end of the list: in front of other entries
    // it would take their values as its own and no longer be cut short.
    const std::string cut = "13101\r\n03-15-2024\r\n";
    // A blank inside the balance ends the number: what follows is read as
    // the next value, and the entries after it stand one value off.
    const std::string splitBalance = encodeInvoiceTransaction({"13102", "03-15-2024", "X", "53.00 7", "MK"});
    // 5001 is the first number of the list, so a check that stopped at the match would miss the
    // damage placed at the end. All five must be reported even though the number is found.
    for (const std::string& damaged :
         {list + outOfRange, list + cut, outOfRange + list, list + splitBalance, splitBalance + list}) {
        std::string expected;
        // The expected text comes from the reader of the whole list, not from a literal, so the
        // two ways of reading are held to the same wording and the same entry number.
        decodeInvoiceTransactions(damaged, "INVOICE.DAT", &expected);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(testsupport::errorOf([&] { used(damaged, "5001"); }).message(), expected);
    }
}

// --- Items --------------------------------------------------------------------

TEST_F(Processing, EverySlotMovesEveryRecordOfItsNumber) {
    addItem("W100", "");      // record 2: the same number, a blank on hand
    addItem("G200", "12");    // record 3
    addItem("     X", "9");   // record 4: an item number of five blanks first
    // W100 is billed twice, 5 in slot 1 and 1 in slot 20, and has two records. Both records must
    // move by the sum, 6: the first from 50 to 44, the blank one from 0 to -6. G200 goes from 12
    // to 9.5.
    s().LineItemNumber[1] = "W100";
    s().LineQuantity[1] = "5";
    s().LineItemNumber[7] = "G200";
    s().LineQuantity[7] = "2.5";
    s().LineItemNumber[20] = "W100";  // page 2
    s().LineQuantity[20] = "1";
    // Record 4 has exactly this number, yet no update is expected for it: a number that opens with
    // five blanks is not billed as an item.
    s().LineItemNumber[21] = "     X";
    s().LineQuantity[21] = "3";
    // A number without a record is passed over. It neither adds an update nor counts as a misfit.
    s().LineItemNumber[22] = "NONE";
    s().LineQuantity[22] = "3";

    struct Case {
        const char* date;
        int month;
    };
    // A month written with one digit gives 0: the month's own total then stays as it was, while
    // the stock and the other sold counters still move.
    for (Case c : {Case{"07-04-2024", 7}, Case{"7-04-2024", 0}}) {
        SCOPED_TRACE(c.date);
        // Returns the changed records with their numbers and writes nothing: the second pass
        // starts from the same files and expects the same 44, not 38.
        ItemUpdates u = invoiceItemUpdates(s(), invoiceItems(s(), 24), invoiceMonth(c.date), 24);
        ASSERT_TRUE(u.misfit.empty());
        ASSERT_EQ(u.records.size(), 3u);
        const auto& [n1, w1] = u.records[0];
        const auto& [n2, w2] = u.records[1];
        const auto& [n3, g] = u.records[2];
        EXPECT_EQ((std::vector<int>{n1, n2, n3}), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(w1.OnHand, "44");
        EXPECT_EQ(w2.OnHand, "-6");
        EXPECT_EQ(g.OnHand, "9.5");
        for (const core::ItemRecord* r : {&w1, &w2}) {
            EXPECT_EQ(r->SoldDay, 6);
            EXPECT_EQ(r->SoldYear, 6);
        }
        EXPECT_EQ(g.SoldWeek, 2.5f);
        EXPECT_EQ(g.SoldMonth, 2.5f);
        // The twelve months are added up so that a quantity booked to a wrong month shows too.
        // With 6 in July and 6 in all, the others cancel to nothing.
        float monthTotal = 0;
        for (float m : w1.MonthSales) monthTotal += m;
        EXPECT_EQ(monthTotal, c.month ? 6 : 0);
        if (c.month) {
            EXPECT_EQ(w1.MonthSales[static_cast<std::size_t>(c.month - 1)], 6);
        }
    }
}

// --- The whole step ------------------------------------------------------------

TEST_F(Processing, ATaxExemptAmountIsASaleAndTheOpenItemStartsClean) {
    // What the last open item shown left behind does not reach the new one.
    s().OpenItem.CheckNumber1 = 77;
    s().OpenItem.LastPaymentDate = "01-01-2024";
    s().OpenItem.PaymentsToDate = 5;
    openInvoice({{"W100", "4", "12.50", "50.00"}});
    // Typed with a return, not set through setText, so that the form works out the new total:
    // 50.00 + 10 = 60.00.
    program->typeText(ctl("Text11"), "10\r");
    ASSERT_EQ(ctl("Text70").text, "60.00");
    press("PrintandProcess");
    EXPECT_TRUE(messages().empty());
    EXPECT_DOUBLE_EQ(journalDifference(), 0);
    // The exempt 10 is booked together with the 50 to account 401, and account 110 carries the
    // same 60, which keeps the journal in balance.
    EXPECT_EQ(ledger::findAccountByValue(s(), 401).record.YearBalance, 60);
    EXPECT_EQ(ledger::findAccountByValue(s(), 110).record.YearBalance, 60);

    std::vector<core::CustomerOpenItem> items = core::readOpenItems(s(), 1);
    ASSERT_EQ(items.size(), 1u);
    // The file holds what the invoice appends; its check numbers read back
    // as the text stored, without the blanks of the printed 0.
    core::CustomerOpenItem appended = core::invoiceOpenItem(s().todayText(), 1050, 60, "");
    appended.CheckNumber1 = appended.CheckNumber2 = "0";
    // Compares the whole record, so the check number 77, the date or the payment of 5 left in the
    // session would show up here.
    EXPECT_EQ(items[0], appended);
    // The exempt amount alone brings no totals block.
    const std::string page = program->printJobs().back().text();
    EXPECT_EQ(page.find("TAX EXEMPT:"), std::string::npos);
    EXPECT_NE(page.find("TOTAL NET DUE: 60.00"), std::string::npos);
}

TEST_F(Processing, CopiesRoundHalfToEvenInOneJob) {
    // The halves go to the even neighbour: "2.5" gives 2 copies and "3.5" gives 4, where plain
    // rounding up would print 3 for the first.
    for (auto [copies, pages] : {std::pair{"3", 3}, {"2.5", 2}, {"3.5", 4}}) {
        SCOPED_TRACE(copies);
        // Images and saved files from the round before are removed, since a file under an
        // invoice's number makes the form refuse that number.
        fs::remove_all(root / "invimgs");
        fs::remove_all(root / "invoices");
        openInvoice({{"W100", "1", "10.00", "10.00"}});
        setText("Text16", copies);
        // The program keeps the jobs of earlier rounds, so the new one is found by counting. One
        // more job with several pages means that the copies are not sent as separate jobs.
        const std::size_t jobs = program->printJobs().size();
        press("PrintandProcess");
        ASSERT_EQ(program->printJobs().size(), jobs + 1);
        EXPECT_EQ(program->printJobs().back().pages.size(), static_cast<std::size_t>(pages));
    }
}

TEST_F(Processing, NumberingFollowsTheOptionAndTheSavedInvoice) {
    // Automatic: the typed number + 1, even below the sequence.
    put("INVSEQEN.DAT", "600\r\n");
    openInvoice({{"W100", "1", "10.00", "10.00"}});
    // Below the sequence of 600 on purpose: the next number follows the typed one, so the sequence
    // goes back to 501. The later steps build on that value: processing by hand must leave it, and
    // saving 77 then moves it to 78.
    setText("Text7", "500");
    press("PrintandProcess");
    EXPECT_EQ(bytes("INVSEQEN.DAT"), "501\r\n");
    EXPECT_TRUE(fs::exists(root / "invimgs" / "500.inv"));

    // By hand: processing leaves the sequence, saving still moves it.
    put("SYSRUN.DAT", " 1 \r\nn\r\nN\r\nY\r\n");
    openInvoice({{"W100", "1", "10.00", "10.00"}});
    setText("Text7", "123456");
    press("PrintandProcess");
    EXPECT_EQ(bytes("INVSEQEN.DAT"), "501\r\n");
    EXPECT_TRUE(fs::exists(root / "invoices" / "123456.inv"));
    EXPECT_EQ(readInvoiceTransactions(s()).back().InvoiceNumber, "123456");
    openInvoice({{"W100", "1", "10.00", "10.00"}});
    setText("Text7", "77");
    press("SaveInvoice");
    EXPECT_EQ(bytes("INVSEQEN.DAT"), "78\r\n");
}

TEST_F(Processing, TheSavedFileKeepsTheTypedNumberOnSaveAndTheFoundOneOnProcessing) {
    // Row 1 of a saved-invoice file: its values 10 to 16 (after the eight
    // header values and the line count).
    auto row1 = [this](const std::string& file) {
        std::vector<std::string> l = lines(file);
        return std::vector<std::string>(l.begin() + 9, l.begin() + 16);
    };
    openInvoice({{"W100", "4", "12.50", "50.00"}});
    // Set after the invoice is opened, so that the typed and the found number differ and the file
    // shows which one was written. Saving writes the typed one, 15 wide, in both places and leaves
    // the quantity and prices unpadded.
    s().LineFoundItem[1] = "W100-FOUND";
    press("SaveInvoice");
    EXPECT_EQ(row1("invoices/1050.inv"),
              (std::vector<std::string>{"W100           ", "WIDGET", "W100           ", "4", "12.50", "50.00", " 0 "}));
    // Saving alone records no sale: the transaction list stays empty and the invoice waits in the
    // pending list.
    EXPECT_TRUE(readInvoiceTransactions(s()).empty());
    EXPECT_EQ(readPendingInvoices(s()).size(), 1u);

    openInvoice({{"W100", "4", "12.50", "50.00"}});
    setText("Text7", "1051");
    s().LineFoundItem[1] = "W100-FOUND";
    press("PrintandProcess");
    // Processing writes the found number, 30 wide, as the third value, and pads the quantity to 6
    // and the price and extension to 10.
    EXPECT_EQ(row1("invoices/1051.inv"),
              (std::vector<std::string>{"W100           ", "WIDGET", core::padCut("W100-FOUND", 30), "4     ",
                                        "12.50     ", "50.00     ", " 0 "}));
    // The count is 24, the number of slots, although a single line was billed.
    EXPECT_EQ(lines("invoices/1051.inv")[8], " 24 ");
}

// --- The printed page and the image -----------------------------------------------

InvoicePage pageWith(int lines) {
    InvoicePage p;
    p.HeadingName = "BRIGHT TOOLS INC";
    p.InvoiceDate = "03-15-2024";
    p.InvoiceNumber = " 1050";
    p.CustomerName = "ACME SUPPLY";
    p.Totals.balance = 44;
    p.Totals.subtotal = 40;
    for (int i = 1; i <= lines; ++i) p.Lines.push_back({i, "1", "WIDGET", "W100", "SKU-W100", 0, 0, "10.00", "10.00"});
    return p;
}

// Empty lines in between are kept, and a last piece without an end is kept too, but an end at the
// very end adds no empty piece: "A\n\nB\n" gives "A", "" and "B". The end must not be empty, or
// the loop would never move on.
std::vector<std::string> splitLines(const std::string& text, const std::string& end) {
    std::vector<std::string> out;
    std::size_t at = 0, next;
    while ((next = text.find(end, at)) != std::string::npos) {
        out.push_back(text.substr(at, next - at));
        at = next + end.size();
    }
    if (at < text.size()) out.push_back(text.substr(at));
    return out;
}

TEST(InvoicePageTest, LinesAndBlankRowsFillTwentyEightRowsAndTheFullestPageFitsOnePage) {
    for (int lines : {0, 5, 10, 24}) {
        SCOPED_TRACE(lines);
        plat::Printer pr;
        plat::PrintJob job;
        pr.onJob = [&](const plat::PrintJob& j) { job = j; };
        InvoicePage p = pageWith(lines);
        // The run with 24 lines also gets the SKU column. Together with every total, the weight
        // and the Ssp of each line set below, it makes the fullest page.
        p.SkuCustomer = lines == 24;
        p.Totals.shipping = 4;
        p.Totals.salesTax = 2;
        p.Totals.taxExempt = 1;
        p.Totals.discount = 2;
        p.Totals.tendered = 3;
        p.Weight = 1234.567f;  // reaches column 24: "POUNDS " moves to the next row
        for (InvoicePageLine& l : p.Lines) l.Ssp = 1;
        printInvoiceCopies(pr, p, 2);
        // Two copies on exactly two pages: even the fullest page must not spill onto a further
        // one.
        ASSERT_EQ(job.pages.size(), 2u);
        std::vector<std::string> rows = splitLines(job.text(), "\n");
        // Finds the first copy's rule of dashes; the search for the double rule starts from there,
        // so both belong to the same page. The distance between them must be the same for 0 lines
        // as for 24.
        auto dashes = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("------", 0) == 0; });
        auto notes = std::find_if(dashes, rows.end(), [](const std::string& r) { return r.rfind("=====", 0) == 0; });
        // Between the dashes and the rule under the notes: 28 body rows,
        // the notes row and its three blank rows.
        EXPECT_EQ(notes - dashes - 1, 28 + 4);
        EXPECT_EQ(*(notes + 1), "PRODUCT WEIGHT= 1234.567");
        EXPECT_EQ(*(notes + 2), "                       POUNDS");
    }
    {
        // Invoice 1050 of WI-4: two lines, shipping only.
        InvoicePage p = pageWith(2);
        p.Totals.shipping = 4;
        // Shipping is enough to bring the totals block. An exempt amount in its place is not, and
        // the block then vanishes along with its subtotal row.
        std::vector<TotalRow> rows = totalRows(p);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].label + rows[0].amount + rows[1].label + rows[1].amount, "SUBTOTAL:40.00SHIPPING:4.00");
        p.Totals.shipping = 0;
        p.Totals.taxExempt = 4;
        EXPECT_TRUE(totalRows(p).empty());
    }
}

TEST(InvoiceImageTest, TabColumnsGoToTheNextLineWhenPassed) {
    struct Case {
        std::function<void(TabText&)> build;
        std::string bytes;
    };
    // Columns count from 1, so tab(5) on an empty line gives four blanks. After "ABC" the next
    // column is 4 and tab(4) adds nothing; after "ABCD" it is 5, so the text moves to column 4 of
    // a new line. A tab of 0 acts like a tab of 1.
    const Case cases[] = {
        {[](TabText& t) { t.tab(5).text("A").endLine(); }, "    A\r\n"},
        {[](TabText& t) { t.text("ABC").tab(4).text("D").endLine(); }, "ABCD\r\n"},        // the very column
        {[](TabText& t) { t.text("ABCD").tab(4).text("E").endLine(); }, "ABCD\r\n   E\r\n"},  // past it
        {[](TabText& t) { t.text("==").tab(1).text("X").endLine(); }, "==\r\nX\r\n"},     // a rule that stays
        {[](TabText& t) { t.tab(0).text("A").tab(3).text("B").endLine(); }, "A B\r\n"},
        {[](TabText& t) { t.text(" ").endLine().endLine(); }, " \r\n\r\n"},
    };
    for (const Case& c : cases) {
        TabText t;
        c.build(t);
        EXPECT_EQ(t.bytes(), c.bytes);
    }
}

TEST(InvoiceImageTest, BodyLinesHeadingsThatPassTheirColumnAndTheTotals) {
    InvoicePage p = pageWith(5);
    p.Totals.shipping = 4;
    std::vector<std::string> lines = splitLines(invoiceImageBytes(p), "\r\n");
    ASSERT_EQ(lines.size(), 59u);  // 22 + 28 + notes, rule, weight, rule, blank, 2 totals, received, closing
    // Indexes count from 0: the body takes 22 to 49. With five lines, 27 is the first of the
    // filler rows, each a single blank, and 50 is the notes row.
    EXPECT_EQ(lines[22], "1        WIDGET                        W100              SKU-W100         10.00      10.00");
    EXPECT_EQ(lines[27], " ");
    EXPECT_EQ(lines[50], std::string(29, ' '));
    EXPECT_EQ(lines[55], std::string(76, ' ') + "SUBTOTAL:      40.00");
    EXPECT_EQ(lines[57], "RECEIVED IN GOOD ORDER BY: ----------------------X" + std::string(26, ' ') +
                             "TOTAL NET DUE: 44.00");
    EXPECT_EQ(lines[58], "    ");

    // A heading name of 58 characters passes column 58: the date goes to a
    // line of its own and every later line moves one down.
    p.HeadingName = std::string(58, 'N');
    lines = splitLines(invoiceImageBytes(p), "\r\n");
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[6], std::string(57, ' ') + "DATE: 03-15-2024");
}

TEST(InvoiceImageTest, TheReprintSplitsAtCommasAndPlacesTitleAndTotals) {
    // The image's columns are not all kept on paper: the title moves from 24 blanks to 29 and the
    // subtotal from 76 to 61, while the line with the net due stays as it is. The comma in
    // "DAYTON, OH" starts a new line and the blank after it is dropped.
    const std::string image = " \r\n                        *****  INVOICE  ***** \r\nDAYTON, OH\r\n" +
                              std::string(76, ' ') + "SUBTOTAL:      40.00\r\n" +
                              "RECEIVED IN GOOD ORDER BY: ----------------------X" + std::string(26, ' ') +
                              "TOTAL NET DUE: 44.00\r\n    \r\n";
    plat::Printer pr;
    plat::PrintJob job;
    pr.onJob = [&](const plat::PrintJob& j) { job = j; };
    printInvoiceImage(pr, image, 9);
    EXPECT_EQ(job.text(), "\n\n" + std::string(29, ' ') + "*****  INVOICE  *****\nDAYTON\nOH\n" + std::string(61, ' ') +
                              "SUBTOTAL:      40.00\nRECEIVED IN GOOD ORDER BY: ----------------------X" +
                              std::string(26, ' ') + "TOTAL NET DUE: 44.00\n\n");
    EXPECT_EQ(job.pages[0].runs.back().size, 9);
}

TEST_F(Processing, TheRecallRoadsReprintFromTheImageAndAMissingImageIsRefused) {
    openInvoice({{"W100", "4", "12.50", "50.00"}});
    press("PrintandProcess");
    ASSERT_EQ(program->printJobs().size(), 1u);

    // Recalled on the recall screen: the image is named by the number's
    // digits, whatever the box holds around them.
    s().ReprintFromRecall = "Y";
    s().ProcessedInvoiceShown = "Y";
    s().SavedInvoiceFileName = "1050.inv";
    program->show("Form28");
    program->show("Form8");
    setText("Text7", "01050 ");
    auto before = snapshot();
    press("PrintandProcess");
    EXPECT_TRUE(messages().empty());
    ASSERT_EQ(program->printJobs().size(), 2u);
    EXPECT_EQ(program->printJobs().back().pages[0].runs[1].text, "*****  INVOICE  *****");
    auto after = snapshot();
    // The three files a reprint may change. They are checked here and then taken out of both
    // snapshots, so the comparison below proves that stock, journal, open items and numbering are
    // not posted a second time.
    for (const char* f : {"importit.dat", "inptcust.dat", "Custpick.DAT"}) {
        EXPECT_EQ(after[f], std::string(f) == std::string("Custpick.DAT") ? " 1 \r\n" : "") << f;
        before.erase(f);
        after.erase(f);
    }
    EXPECT_EQ(after, before);
    EXPECT_FALSE(program->isLoaded("Form8"));
    EXPECT_FALSE(program->isLoaded("Form28"));
    // Read after the form has been unloaded: its object and this value are still there.
    EXPECT_EQ(form().CameFromRecallINV2, "Y");
    // Cleared once the reprint is done, so that the next invoice is not handled as a recalled one.
    EXPECT_EQ(s().ReprintFromRecall, "");

    // From the customer's open items, with the image gone.
    fs::remove(root / "invimgs" / "1050.inv");
    s().ReprintFromCustomerAr = "Y";
    s().ProcessedInvoiceShown = "Y";
    s().SavedInvoiceFileName = "1050.inv";
    for (const char* f : {"Form20", "Form46", "Form8"}) program->show(f);
    press("PrintandProcess");
    EXPECT_EQ(messages(), std::vector<std::string>{"Invoice Query: Invoice Not Found"});
    EXPECT_EQ(program->printJobs().size(), 2u);
    for (const char* f : {"Form20", "Form46", "Form8"}) EXPECT_FALSE(program->isLoaded(f)) << f;
    EXPECT_EQ(s().ReprintFromCustomerAr, "");
    EXPECT_EQ(s().ProcessedInvoiceShown, "");
    EXPECT_EQ(s().currentFolder(), root);
}

} // namespace

namespace {

TEST(InvoiceTransactionsTest, TextsAsGivenReadBackAtTheReadersWidths) {
    // The name is quoted because of its comma; the other texts are written as given, the leading
    // blank of " 1050" included. Reading pads the date to 10, the name to 25 and the salesperson
    // to 2, but leaves the number unpadded.
    const std::string bytes = invoicing::encodeInvoiceTransaction({" 1050", "03-15-2024", "SMITH, JOHN", "53.00", "JD"}) +
                              invoicing::encodeInvoiceTransaction({"1051", "3-16-2024", "ACME SUPPLY", "7", ""});
    EXPECT_EQ(bytes, " 1050\r\n03-15-2024\r\n\"SMITH, JOHN\"\r\n53.00\r\nJD\r\n1051\r\n3-16-2024\r\nACME SUPPLY\r\n7\r\n\r\n");
    // The reader drops the blanks around a value; an empty salesperson is
    // an empty line.
    std::vector<invoicing::InvoiceTransaction> all = invoicing::decodeInvoiceTransactions(bytes, "INVOICE.DAT");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], (invoicing::InvoiceTransaction{"1050", "03-15-2024", "SMITH, JOHN              ", 53, "JD"}));
    EXPECT_EQ(all[1], (invoicing::InvoiceTransaction{"1051", "3-16-2024 ", "ACME SUPPLY              ", 7, "  "}));
    // Without that line the last entry is cut short: named, never read as
    // a salesperson left empty.
    std::string damage;
    // The two bytes removed are the whole of the empty salesperson, so entry 2 is left with four
    // values. The complete entry before it is still returned along with the damage text.
    all = invoicing::decodeInvoiceTransactions(bytes.substr(0, bytes.size() - 2), "INVOICE.DAT", &damage);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(damage, "INVOICE.DAT: entry 2 ends before its 5 values");
}

} // namespace
