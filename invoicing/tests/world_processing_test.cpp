// Print / Process in the World program: the checks, the printed copies with
// the five address lines, and every file of the step on the World files
// ("INVSEQENI01.DAT", "INVOICEI01.DAT", "ItemI01.dat", actsrecI01,
// custhistI01, invoicesI01, invimgsI01, "GLTRANSI01.dat", "GlI01.dat"),
// while the USA files stay as they were; a write failing at any point puts
// every file back; the World clean-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/numbers.h"
#include "core/open_items.h"
#include "core/recordscan.h"
#include "core/settings.h"
#include "invoicing/customer_history.h"
#include "invoicing/invoice_fax.h"
#include "invoicing/invoice_image.h"
#include "invoicing/invoice_processing.h"
#include "invoicing/invoice_transactions.h"
#include "invoicing/packing_slip.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"
#include "masters/price_exceptions.h"
#include "platform/printer.h"

namespace {

using namespace invoicing;
namespace fs = std::filesystem;

// Each piece ends at an occurrence of `end`. The text after the last one counts only if it isn't
// empty, so "a\nb\n" gives two pieces, "a\n\nb" gives three and "" gives none. `end` must not be
// empty: the search would then match at the same place again and again and the loop would not
// finish.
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

// Only blanks go; a carriage return or tab at the end stays. The fixed-width fields and the
// printed rows are padded with blanks, so both sides of a comparison pass through here.
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Text at columns: each item's text from its column (1-based).
std::string at(std::initializer_list<std::pair<int, std::string>> items) {
    std::string out;
    for (const auto& [column, text] : items) {
        // Resizing pads a short line and also cuts a long one, so the items must come in rising
        // columns and each text must end before the next column. {1, "6"}, {10, "BRASS HINGE"}
        // gives "6", eight blanks and the description; a first text of twelve characters would
        // lose its last three.
        out.resize(static_cast<std::size_t>(column - 1), ' ');
        out += text;
    }
    // The result has no trailing blanks, so it must be compared with a row trimmed the same way or
    // one that holds none.
    return rtrim(out);
}

// The first customer, with all five address lines filled so that a row missing on the invoice
// shows. Its rate and rounding marks differ from those of alpenSki, which takes the other branch
// of each.
core::WorldCustomerRecord harbourLine() {
    core::WorldCustomerRecord c{};
    c.Name = "HARBOUR LINE TRADING";
    c.Address1 = "14 QUAY STREET";
    c.Address2 = "UNIT 3";
    c.Address3 = "CORK";
    c.Address4 = "CO CORK";
    c.Address5 = "T12 X8YZ";
    c.Fax = "021-555-0148";
    c.PriceLevel = "1";
    c.CompanyNumber = "1";
    c.Terms = "NET 30";
    c.Notes = "DOCK 4";
    c.AlphaCode = "H";
    c.DeliveryMethod = "COURIER";
    c.SalesCode = "MK";
    c.UseSsp = "N";
    c.RoundToNine = "Y";
    // The ship-to lines equal the billing lines, which is why the tests look for the same text at
    // column 1 and at column 35 of one row.
    c.ShipName = c.Name;
    c.ShipAddress1 = c.Address1;
    c.ShipAddress2 = c.Address2;
    c.ShipAddress3 = c.Address3;
    c.ShipAddress4 = c.Address4;
    c.ShipAddress5 = c.Address5;
    return c;
}

// The second customer: company 3, whose heading is in HEAD3.DAT, and two address lines only. The
// remaining fields stay empty through the value initialisation.
core::WorldCustomerRecord alpenSki() {
    core::WorldCustomerRecord c{};
    c.Name = "ALPEN SKI AG";
    c.Address1 = "DORFSTRASSE 1";
    c.Address2 = "7270 DAVOS";
    c.PriceLevel = "1";
    c.CompanyNumber = "3";
    c.Terms = "30 TAGE";
    c.AlphaCode = "A";
    c.UseSsp = "Y";
    // 40 percent on the 13.50 of C310 is 5.40, giving the 18.90 that the test of this customer
    // expects.
    c.SspPercent = 40;
    c.RoundToNine = "N";
    c.ShipName = c.Name;
    return c;
}

// One invoice line as the texts of its boxes. The extension holds the tax while the price does
// not: 6 x 4.20 = 25.20, and with 13.5 % tax 28.60. The pointers are to string literals, so
// nothing is owned here.
struct LineOf {
    const char *number, *description, *quantity, *price, *extension;
};

// The fixture builds a World data folder, fills the session as order entry would, and runs the
// step through process(), which collects the print jobs in `jobs`. Tests then compare the files,
// the jobs and the session with what was set up.
class WorldProcessing : public invoicing_test::InvoicingTest {
public:
    using InvoicingTest::put;
    using InvoicingTest::root;
    using InvoicingTest::s;

    void SetUp() override {
        // The session is made here for the World edition, and the base SetUp is not called. It
        // must come before the calls below, which write their files through s().
        session = std::make_shared<core::Session>(root, core::Edition::World);
        // The order of these two calls gives the record numbers the tests rely on: HARBOUR LINE
        // TRADING is 1 (custhistI01/1.txt, actsrecI01/1.mon) and ALPEN SKI AG is 2, the customer
        // of the price exception below.
        masters::appendCustomer(s(), harbourLine());
        masters::appendCustomer(s(), alpenSki());
        // Records 1, 2 and 3 in this order; itemRecord() and the expected stock figures count on
        // it.
        addItem("B200", "BRASS HINGE", "12", "BH-200", 4.5f, "34");
        // The stock is below nothing already, so selling 8 checks that it goes further down, from
        // -3 to -11.
        addItem("C310", "COPPER PIPE 1M", "7", "CP-310", 13.5f, "-3");
        // D45 has no SKU, so its printed row has nothing at column 58. It is also the one item
        // with a weight of its own, 1.5, which the completed saved invoice uses.
        addItem("D45", "DRILL BIT SET", "3", "", 26, "10", "1.5");
        put("custwksI01/1.txt", "");
        // For customer 2 this exception puts AS-77 in the place of the item's own CP-310 on the
        // printed line.
        masters::writePriceExceptions(
            s(), 2, masters::encodePriceException({"2", "C310", "COPPER PIPE 1M", "13.50", "0", "0", "AS-77"},
                                                  masters::ExceptionForm::Masked));
        put("SYSRUNI01.DAT", " 1 \r\nY\r\nN\r\nY\r\n");
        // The number harbourInvoice() bills; after a processed invoice the file holds 2042.
        put("INVSEQENI01.DAT", "2041\r\n");
        put("HEADINGSI01.dat", "LIFFEY IMPORTS LTD\r\n4 DOCK ROAD\r\nDUBLIN 1\r\n+353 1 555 0100\r\n");
        put("HEAD3.DAT", "ALPINE DIVISION\r\nBAHNHOFSTRASSE 2\r\nCHUR\r\n+41 81 555 0200\r\n");
        ledger::installDefaultAccounts(s());
        // An unrelated entry: it must still be in the list after every invoice processed here,
        // also when a completed one is taken out.
        appendPendingInvoice(s(), {"1990", "10-01-2026", "HARBOUR LINE TRADING", "0", "12.00"});
        // USA files that the World step must leave alone.
        put("INVOICE.DAT", " 7 \r\n");
        put("Gl.dat", std::string(40, 'U'));
        put("INVSEQEN.DAT", "500\r\n");
        put("invimgs/7.inv", " \r\n");
        // This file and the two after it do change: the closing writes " 1 " here and empties
        // importit.dat and inptcust.dat. They start with other contents so that those writes can
        // be seen.
        put("Custpick.DAT", " 2 \r\n");
        put("importit.dat", "LINES\r\n");
        put("inptcust.dat", "HEADER\r\n");
    }
    // A fresh data folder and session, as SetUp leaves them.
    void reset() {
        // The folder has to be emptied first, because SetUp appends customers and items: run over
        // the old files it would add them a second time and shift the record numbers. SetUp also
        // makes a new session, so lines entered earlier are gone. `jobs` and `roundText` are not
        // cleared.
        fs::remove_all(root);
        fs::create_directories(root);
        SetUp();
    }
    void addItem(const char* number, const char* description, const char* category, const char* sku, float price1,
                 const char* onHand, const char* weight = "") {
        core::ItemRecord r = invoicing_test::item(number, description, category, price1);
        r.SKU = sku;
        r.OnHand = onHand;
        r.Weight = weight;
        masters::appendItem(s(), r);
    }

    // The lines on the item pages, and the customer as order entry holds it.
    void enterLines(const std::vector<LineOf>& lines, const core::WorldCustomerRecord& c) {
        // Clearing first lets a test call this again with fewer lines without keeping any of the
        // earlier ones, as the completed saved invoice does after harbourInvoice().
        clearLineSlots(s());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The slots count from 1 and the vector from 0.
            const int slot = static_cast<int>(i) + 1;
            s().LineItemNumber[slot] = lines[i].number;
            s().LineFoundItem[slot] = lines[i].number;
            s().LineDescription[slot] = lines[i].description;
            s().LineQuantity[slot] = lines[i].quantity;
            s().LinePrice[slot] = lines[i].price;
            s().LineExtension[slot] = lines[i].extension;
            // The two 1s are not worked-out amounts; they only have to differ from 0, so that the
            // clean-up which zeroes them can be checked.
            s().LineTax[static_cast<std::size_t>(slot)] = 1;
            s().LineNetAmount[static_cast<std::size_t>(slot)] = 1;
            // Ten for each line, so three lines weigh 30, the figure in Page1Sum below.
            s().LineWeight[slot] = 10;
        }
        // One past the last filled slot: 4 for three lines.
        s().LineIndex = static_cast<int>(lines.size()) + 1;
        s().Page1Sum = 30;
        // The tax of harbourInvoice()'s lines: 28.60 - 25.20 = 3.40 and 125.95 - 102.40 = 23.55,
        // together 26.95. It is set whatever lines are passed.
        s().PageTaxTotal = 26.95f;
        s().InvoiceLineTaxTotal = 26.95f;
        s().ItemsReviewedFlag = "Y";
        // The record is emptied and only these few fields are filled, so RoundToNine and the other
        // fields start blank; a value found in them after the step was put there by the step.
        s().WorldCurrentCustomer = {};
        s().WorldCurrentCustomer.Address1 = c.Address1;
        s().WorldCurrentCustomer.Address2 = c.Address2;
        s().WorldCurrentCustomer.Address3 = c.Address3;
        s().WorldCurrentCustomer.Terms = c.Terms;
        s().NewInvoiceFlag = "Y";
    }

    // Invoice 2041 of HARBOUR LINE TRADING: three lines with their taxes
    // (13.5 %, 23 %, none), shipping, a 10 % discount and 50 tendered.
    InvoiceScreen harbourInvoice() {
        // This fills the session as well as the returned screen, so it must run after reset(),
        // which replaces the session, and before a test alters any line slot.
        enterLines({{"B200", "BRASS HINGE", "6", "4.20", "28.60"},
                    {"C310", "COPPER PIPE 1M", "8", "12.80", "125.95"},
                    {"D45", "DRILL BIT SET", "2", "25.00", "50.00"}},
                   harbourLine());
        InvoiceScreen inv;
        inv.CustomerName = "HARBOUR LINE TRADING";
        inv.Address1 = "14 QUAY STREET";
        inv.Address2 = "UNIT 3";
        inv.InvoiceDate = "10-14-2026";
        // The leading blank is kept on paper, so the printed row shows two blanks between the
        // colon and 2041.
        inv.InvoiceNumber = " 2041";
        inv.Salesperson = "MK";
        inv.DeliveryMethod = "COURIER";
        inv.CustomerNotes = "DOCK 4";
        inv.Copies = "2";
        inv.InvoiceNotes = "PALLET 2";
        // 25.20 + 102.40 + 50.00 = 177.60. With tax 26.95 and shipping 15.45 that makes 220.00;
        // less 22.00 discount and 50.00 tendered, 148.00 is due.
        inv.SubTotal = "177.60";
        inv.Shipping = "15.45";
        // A percentage here, by the DiscountState set below; the invoice prints the amount, 22.00.
        inv.Discount = "10";
        inv.SalesTax = "26.95";
        inv.AmountTendered = "50";
        inv.BalanceDue = "148.00";
        inv.DiscountState = invoicing::InvoiceDiscount::fromBox(invoicing::DiscountChoice::Percent);  // 10 % of 220.00
        inv.CompanyNumber = "1";
        return inv;
    }

    // Print / Process as order entry runs it: one step, checked before the
    // copies print. The refusal, if any.
    std::optional<Refusal> process(const InvoiceScreen& inv) {
        plat::Printer pr;
        pr.onJob = [this](const plat::PrintJob& j) { jobs.push_back(j); };
        std::optional<Refusal> refusal;
        // Held outside the block because endInvoiceProcessing() needs the page after the step has
        // been closed.
        std::optional<InvoicePage> page;
        {
            // The step lives only in this block. Leaving it early, by a refusal or an exception,
            // skips commit(), and the tests check that every file is then as it was.
            core::WriteStep step(root, "Print / Process");
            refusal = checkInvoiceForProcessing(s(), inv);
            if (refusal) return refusal;
            // Both plans go into the same step, so the invoice's files and the closing writes are
            // committed together or not at all. The order matters: plan, check, print, commit, so
            // that a step that does not pass its check prints no copies.
            page = planInvoiceProcessing(step, s(), inv, roundText);
            planProcessedInvoiceClosing(step, s(), inv);
            step.check();
            printInvoiceCopies(pr, *page, copiesToPrint(inv));
            step.commit();
        }
        // The session is cleaned up only after the commit. An exception from the block skips both
        // calls.
        endInvoiceProcessing(s(), *page);
        finishProcessedInvoice(s());
        return std::nullopt;
    }
    // `n` counts from 1 in the order SetUp added the items. The file is read at each call, so a
    // call after process() sees the committed record.
    core::ItemRecord itemRecord(int n) { return masters::readItemImage(s()).get<core::ItemRecord>(n); }
    // The job's lines, trailing blanks dropped.
    std::vector<std::string> jobLines(std::size_t job = 0) {
        // The index of a row is one less than its line on the page: rows[7] is the eighth line.
        // at() throws if no such job was printed, which fails the test instead of reading past the
        // end.
        std::vector<std::string> out;
        for (const std::string& l : splitLines(jobs.at(job).text(), "\n")) out.push_back(rtrim(l));
        return out;
    }

    // Every job process() has printed, oldest first. A test that runs several invoices and looks
    // at the jobs has to clear it in between.
    std::vector<plat::PrintJob> jobs;
    std::string roundText;
};

TEST_F(WorldProcessing, TheInvoiceIsPrintedAndProcessedOnTheWorldFiles) {
    // Taken after SetUp and before the step, as the state the USA files are compared with at the
    // end.
    const auto before = snapshot();
    ASSERT_EQ(process(harbourInvoice()), std::nullopt);

    // The copies: two pages of one job, the World address lines in rows 17
    // to 19 under and beside the box and the first two lines.
    ASSERT_EQ(jobs.size(), 1u);
    // One page for each of the two copies asked for.
    EXPECT_EQ(jobs[0].pages.size(), 2u);
    const std::vector<std::string> rows = jobLines();
    EXPECT_EQ(rows[7], at({{1, "LIFFEY IMPORTS LTD"}, {70, "DATE: 10-14-2026"}}));
    EXPECT_EQ(rows[8], at({{1, "4 DOCK ROAD"}, {64, "INVOICE # :  2041"}}));
    EXPECT_EQ(rows[12], at({{1, "CUSTOMER:"}, {35, "SHIP TO:"}, {65, "DELIVERY: COURIER"}}));
    EXPECT_EQ(rows[13], at({{1, "HARBOUR LINE TRADING"}, {35, "HARBOUR LINE TRADING"}, {65, "SALESMAN: MK"}}));
    EXPECT_EQ(rows[14], at({{1, "14 QUAY STREET"}, {35, "14 QUAY STREET"}}));
    EXPECT_EQ(rows[15], at({{1, "UNIT 3"}, {35, "UNIT 3"}}));
    EXPECT_EQ(rows[16], at({{1, "CORK"}, {35, "CORK"}}));
    EXPECT_EQ(rows[17], at({{1, "CO CORK"}, {35, "CO CORK"}}));
    EXPECT_EQ(rows[18], at({{1, "T12 X8YZ"}, {35, "T12 X8YZ"}}));
    EXPECT_EQ(rows[20], "TERMS: NET 30");
    // Searches the whole page, since these rows are checked for their text and columns but not for
    // the line they stand on.
    auto row = [&](const std::string& text) { return std::find(rows.begin(), rows.end(), text) != rows.end(); };
    EXPECT_TRUE(row(at({{1, "6"}, {10, "BRASS HINGE"}, {40, "B200"}, {58, "BH-200"}, {75, "4.20"}, {86, "28.60"}})));
    EXPECT_TRUE(row(at({{1, "8"}, {10, "COPPER PIPE 1M"}, {40, "C310"}, {58, "CP-310"}, {75, "12.80"}, {86, "125.95"}})));
    EXPECT_TRUE(row(at({{1, "2"}, {10, "DRILL BIT SET"}, {40, "D45"}, {75, "25.00"}, {86, "50.00"}})));
    const std::pair<const char*, const char*> totals[] = {{"SUBTOTAL:", "177.60"}, {"SALES TAX:", "26.95"},
                                                          {"SHIPPING:", "15.45"},  {"DISCOUNT:", "22.00"},
                                                          {"AMT. TEND:", "50.00"}};
    for (const auto& [label, amount] : totals) EXPECT_TRUE(row(at({{67, label}, {82, amount}}))) << label;
    EXPECT_TRUE(row(at({{1, "RECEIVED IN GOOD ORDER BY: " + std::string(28, '-') + "X"},
                        {67, "TOTAL NET DUE:"},
                        {82, "148.00"}})));

    // Numbering, the transaction list, the items.
    EXPECT_EQ(bytes("INVSEQENI01.DAT"), "2042\r\n");
    const std::vector<InvoiceTransaction> listed = readInvoiceTransactions(s());
    ASSERT_EQ(listed.size(), 1u);
    // Compared as a number, so that blanks around the text in the file make no difference.
    EXPECT_EQ(core::val(listed[0].InvoiceNumber), 2041);
    EXPECT_EQ(listed[0].InvoiceDate, "10-14-2026");
    EXPECT_EQ(rtrim(listed[0].CustomerName), "HARBOUR LINE TRADING");
    EXPECT_EQ(listed[0].BalanceDue, 148);
    EXPECT_EQ(listed[0].Salesperson, "MK");
    struct ItemCase {
        int record;
        const char* onHand;
        float sold;
    };
    // 34 - 6 = 28, -3 - 8 = -11 and 10 - 2 = 8. The stock is text padded to six characters, so the
    // expected value is padded too.
    for (const ItemCase& c : {ItemCase{1, "28", 6}, ItemCase{2, "-11", 8}, ItemCase{3, "8", 2}}) {
        const core::ItemRecord r = itemRecord(c.record);
        EXPECT_EQ(r.OnHand.str(), core::padCut(c.onHand, 6));
        EXPECT_EQ(r.SoldDay, c.sold);
        EXPECT_EQ(r.SoldYear, c.sold);
        // The months count from 0: an invoice of 10-14 goes to index 9, and index 8, September,
        // must stay at nothing.
        EXPECT_EQ(r.MonthSales[9], c.sold);
        EXPECT_EQ(r.MonthSales[8], 0);
    }

    // The open item and the history, whose money is the net amount.
    const std::vector<core::CustomerOpenItem> open = core::readOpenItems(s(), 1);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].InvoiceDate, "10-14-2026");
    EXPECT_EQ(open[0].InvoiceNumber, "2041");
    EXPECT_EQ(open[0].BalanceDue, 148);
    EXPECT_EQ(open[0].StatementNote, core::padCut("PALLET 2", 25));
    const core::RecordImage history(root / "custhistI01/1.txt", core::CustomerItemHistoryRecord::length);
    ASSERT_EQ(history.count(), 3);
    struct HistoryCase {
        const char *number, *category;
        float count, money;
    };
    // The money is quantity times price before tax: 6 x 4.20 = 25.20 and 8 x 12.80 = 102.40, not
    // the extensions 28.60 and 125.95.
    const HistoryCase histories[] = {{"B200", "12", 6, 25.2f}, {"C310", "7", 8, 102.4f}, {"D45", "3", 2, 50}};
    for (int n = 1; n <= 3; ++n) {
        const auto h = history.get<core::CustomerItemHistoryRecord>(n);
        const HistoryCase& c = histories[n - 1];
        EXPECT_EQ(h.ItemNumber.str(), core::padCut(c.number, 15));
        EXPECT_EQ(h.Category.str(), core::padCut(c.category, 2));
        EXPECT_EQ(h.SalesCount[9], c.count);
        EXPECT_FLOAT_EQ(h.SalesMoney[9], c.money);
    }

    // The saved invoice: the tax-inclusive extensions, the World terms.
    const std::optional<SavedInvoice> saved = readSavedInvoice(s(), "2041.inv");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->lines.size(), 3u);
    const SavedInvoiceLine& pipe = saved->lines[1];
    EXPECT_EQ(rtrim(pipe.ItemNumber) + "|" + pipe.Description + "|" + rtrim(pipe.Product) + "|" + rtrim(pipe.Quantity) +
                  "|" + rtrim(pipe.UnitPrice) + "|" + rtrim(pipe.Extension),
              "C310|COPPER PIPE 1M|C310|8|12.80|125.95");
    EXPECT_EQ(saved->Terms, "NET 30");
    // Three lines at 10 each; the text keeps its decimal point with no digits after it.
    EXPECT_EQ(saved->Weight, "30.");

    // The image: address lines 3 to 5 beside ship-to lines 3 to 5, the
    // description heading at 11, the totals at 77.
    const std::vector<std::string> image = lines("invimgsI01/2041.inv");
    EXPECT_EQ(rtrim(image[14]), at({{1, "CORK"}, {35, "CORK"}}));
    EXPECT_EQ(rtrim(image[15]), at({{1, "CO CORK"}, {35, "CO CORK"}}));
    EXPECT_EQ(rtrim(image[16]), at({{1, "T12 X8YZ"}, {35, "T12 X8YZ"}}));
    EXPECT_EQ(image[20].substr(0, 22), "QUANT:    DESCRIPTION:");
    EXPECT_NE(std::find(image.begin(), image.end(), at({{77, "DISCOUNT:"}, {92, "22.00"}})), image.end());

    // One transaction on "GLTRANSI01.dat", the balances of "GlI01.dat".
    const std::vector<ledger::GlTransaction> journal = ledger::readTransactions(s());
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].JournalCode.str(), "GENJOUR");
    // Debits are 148.00 due, 22.00 discount and 50.00 tendered; credits are 177.60 sales, 15.45
    // shipping and 26.95 tax. Each side comes to 220.00. The amounts are singles, so the sums are
    // compared with a tolerance.
    double debits = 0, credits = 0;
    for (int n = 1; n <= ledger::kSlots; ++n)
        (ledger::isDebit(journal[0], n) ? debits : credits) += static_cast<double>(journal[0].Amount[n]);
    EXPECT_NEAR(debits, 220, 1e-4);
    EXPECT_NEAR(credits, 220, 1e-4);
    EXPECT_TRUE(fs::exists(root / "GLTRANSI01.dat"));
    // Keyed by the account number as an integer. Asking for an account that is not there gives 0,
    // so a missing one shows up as a failed comparison below.
    std::map<int, float> balances;
    for (const core::GlAccountRecord& a : ledger::readAllAccounts(s()))
        balances[static_cast<int>(core::val(a.AccountNumber.str()))] = a.YearBalance;
    EXPECT_FLOAT_EQ(balances[401], 177.6f);
    EXPECT_FLOAT_EQ(balances[402], 15.45f);
    EXPECT_FLOAT_EQ(balances[213], 26.95f);
    EXPECT_FLOAT_EQ(balances[110], 148);
    EXPECT_FLOAT_EQ(balances[511], 22);
    EXPECT_FLOAT_EQ(balances[101], 50);

    // The closing writes; the USA files as they were.
    EXPECT_EQ(bytes("importit.dat"), "");
    EXPECT_EQ(bytes("inptcust.dat"), "");
    EXPECT_EQ(bytes("Custpick.DAT"), " 1 \r\n");
    const auto after = snapshot();
    for (const char* usa : {"INVOICE.DAT", "Gl.dat", "INVSEQEN.DAT", "invimgs/7.inv", "Item.dat", "GLTRANS.DAT"})
        EXPECT_EQ(after.count(usa) ? after.at(usa) : "<none>", before.count(usa) ? before.at(usa) : "<none>") << usa;
    EXPECT_EQ(readPendingInvoices(s()).size(), 1u);  // not a completed saved invoice: the list stays

    // The World clean-up: the working copies, SSPs and tax state emptied;
    // the rounding mark and ItemsReviewedFlag kept.
    EXPECT_EQ(s().SavedLineProduct[1].str(), core::padCut("", 30));
    EXPECT_EQ(s().SavedLineExtension[2].str(), core::padCut("", 10));
    EXPECT_EQ(s().LineTax[1], 0);
    EXPECT_EQ(s().LineNetAmount[2], 0);
    EXPECT_EQ(s().PageTaxTotal, 0);
    EXPECT_EQ(s().InvoiceLineTaxTotal, 0);
    // enterLines() left this mark blank, so the Y was set during the step and then survived the
    // clean-up that blanks Address3.
    EXPECT_EQ(s().WorldCurrentCustomer.RoundToNine.str(), "Y");
    EXPECT_EQ(s().ItemsReviewedFlag.str(), "Y");
    EXPECT_EQ(s().WorldCurrentCustomer.Address3.str(), core::padCut("", 25));
}

// A tax-exempt amount is a sale: 401 takes it with the net subtotal, and
// the journal's debits equal its credits.
TEST_F(WorldProcessing, ATaxExemptInvoicePostsBalanced) {
    InvoiceScreen inv = harbourInvoice();
    // The exempt 30.00 raises the amount under the 10 % discount from 220.00 to 250.00, so the
    // discount grows from 22.00 to 25.00 and the balance by 27.00, from 148.00 to 175.00.
    inv.TaxExempt = "30.00";
    inv.BalanceDue = "175.00";
    ASSERT_EQ(process(inv), std::nullopt);
    const std::vector<ledger::GlTransaction> journal = ledger::readTransactions(s());
    ASSERT_EQ(journal.size(), 1u);
    double debits = 0, credits = 0;
    for (int n = 1; n <= ledger::kSlots; ++n)
        (ledger::isDebit(journal[0], n) ? debits : credits) += static_cast<double>(journal[0].Amount[n]);
    EXPECT_NEAR(debits, credits, 1e-3);
    std::map<int, float> balances;
    for (const core::GlAccountRecord& a : ledger::readAllAccounts(s()))
        balances[static_cast<int>(core::val(a.AccountNumber.str()))] = a.YearBalance;
    EXPECT_FLOAT_EQ(balances[401], 207.6f);  // 177.60 + 30.00
    EXPECT_FLOAT_EQ(balances[213], 26.95f);
    EXPECT_FLOAT_EQ(balances[110], 175);     // 177.60 + 26.95 + 30.00 + 15.45 - 25.00 - 50.00
    EXPECT_FLOAT_EQ(balances[511], 25);      // 10 % of 250.00
}

TEST_F(WorldProcessing, ARefusedInvoicePrintsNothingAndLeavesEveryFileAsItWas) {
    // `change` turns a good invoice into one that must be refused, by altering the screen, the
    // files or the session; `refusal` is compared whole.
    struct Case {
        const char* name;
        std::function<void(WorldProcessing&, InvoiceScreen&)> change;
        Refusal refusal;
    };
    const Case cases[] = {
        {"copies that round to 0", [](WorldProcessing&, InvoiceScreen& inv) { inv.Copies = "0.4"; },
         {"No Copies Number", "Copies Query", "Text16"}},
        {"no number", [](WorldProcessing&, InvoiceScreen& inv) { inv.InvoiceNumber = "abc"; },
         {"No Invoice Number", "Invoice Query", "Text7"}},
        {"no totals",
         [](WorldProcessing&, InvoiceScreen& inv) {
             // The balance is worked out from the boxes: every amount empty.
             inv.SubTotal = "0";
             inv.SalesTax = inv.Shipping = inv.Discount = inv.AmountTendered = inv.TaxExempt = "";
             inv.BalanceDue = "";
         },
         {"INCOMPLETE ENTRIES", "FIELD ENTRIES QUERY", "Text4"}},
        {"a name only the USA file carries",
         [](WorldProcessing& t, InvoiceScreen& inv) {
             // The plain CustomerRecord goes to the USA customer file even in a World session, so
             // the name exists on disk but must not be found by the World check.
             core::CustomerRecord usa{};
             usa.Name = "USA ONLY CUSTOMER";
             masters::appendCustomer(t.s(), usa);
             inv.CustomerName = "USA ONLY CUSTOMER";
         },
         {"Customer not found", "Customer Query", "Text14"}},
        {"a number whose image is on file",
         [](WorldProcessing& t, InvoiceScreen&) { t.put("invimgsI01/2041.inv", " \r\n"); },
         {"Invoice Number Already Used", "Invoice Query", "Text7"}},
        {"a number an open item of the World customer carries",
         [](WorldProcessing& t, InvoiceScreen&) {
             // Open items of customer 1. No image of 2041 exists here, so the refusal has to come
             // from this file.
             t.put("actsrecI01/1.mon", core::encodeOpenItem(core::invoiceOpenItem("09-30-2026", 2041, 10, "")));
         },
         {"Invoice Number Already Used", "Invoice Query", "Text7"}},
        {"an on hand that would not fit",
         [](WorldProcessing& t, InvoiceScreen&) {
             // 99999 less 0.5 is 99998.5, seven characters for a field of six. The record is
             // written straight to the file so that only the step's own check meets the figure.
             core::ItemRecord r = t.itemRecord(1);
             r.OnHand = "99999";
             core::RecordFile(t.root / "ItemI01.dat", core::ItemRecord::length).put(1, r);
             t.s().LineQuantity[1] = "0.5";
         },
         {"The new quantity on hand of item B200 will not fit in 6 characters", "Quantity Query", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a new folder and session; otherwise a file put by one case, such
        // as the image of 2041, would refuse the next for the wrong reason.
        reset();
        InvoiceScreen inv = harbourInvoice();
        c.change(*this, inv);
        // Taken after the change, so that files the case itself adds belong to the state that must
        // be kept.
        const auto before = snapshot();
        jobs.clear();
        EXPECT_EQ(process(inv), c.refusal);
        EXPECT_TRUE(jobs.empty());
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(WorldProcessing, AWriteFailingAnywherePutsEveryFileBack) {
    int writes = 0;
    // The first run only counts the writes of a successful step; the loop below then repeats the
    // step once for each of them with that write failing.
    core::setBeforeWriteHook([&writes](const fs::path&) { ++writes; });
    const auto before = snapshot();
    ASSERT_EQ(process(harbourInvoice()), std::nullopt);
    // The hook holds a reference to a local variable and would also count the writes made by
    // reset(), so it is taken out before going on.
    core::setBeforeWriteHook(nullptr);
    // Without this, a hook that was never called would leave the loop with nothing to run and the
    // test would pass empty.
    ASSERT_GT(writes, 10);
    for (int k = 1; k <= writes; ++k) {
        SCOPED_TRACE(k);
        reset();
        // Shows that reset() rebuilds the same bytes, which makes `before` a valid yardstick for
        // every round.
        ASSERT_EQ(snapshot(), before);
        const InvoiceScreen inv = harbourInvoice();
        // Set only after the folder and the invoice are ready, so that the count covers process()
        // alone. With k = 3 the first two writes go through and the third throws before it is
        // made, leaving two files to be put back.
        core::setBeforeWriteHook([k, n = 0](const fs::path& p) mutable {
            if (++n == k) throw core::RuntimeError(core::ErrorKind::FileIo, p.filename().string(), "cannot be written");
        });
        EXPECT_THROW(process(inv), core::RuntimeError);
        // Removed before the next round, whose reset() writes files of its own.
        core::setBeforeWriteHook(nullptr);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(WorldProcessing, TheSkuCustomerGetsItsCompanyHeadingsExceptionSkuAndSsp) {
    // 2 x 13.50 = 27.00, and with 2.43 tax 29.43.
    enterLines({{"C310", "COPPER PIPE 1M", "2", "13.50", "29.43"}}, alpenSki());
    InvoiceScreen inv;
    inv.CustomerName = "ALPEN SKI AG";
    inv.Address1 = "DORFSTRASSE 1";
    inv.InvoiceDate = "10-14-2026";
    inv.InvoiceNumber = "2041";
    inv.Copies = "1";
    inv.SubTotal = "27.00";
    inv.SalesTax = "2.43";
    inv.BalanceDue = "29.43";
    inv.CompanyNumber = "3";
    ASSERT_EQ(process(inv), std::nullopt);

    const std::vector<std::string> rows = jobLines();
    EXPECT_EQ(rows[7], at({{1, "ALPINE DIVISION"}, {70, "DATE: 10-14-2026"}}));
    // The suggested price takes column 75, so the price moves to 85 and the extension to 95; rows
    // without one have them at 75 and 86.
    const std::string line = at({{1, "2"}, {10, "COPPER PIPE 1M"}, {40, "C310"}, {58, "AS-77"}, {75, "18.90"},
                                 {85, "13.50"}, {95, "29.43"}});
    EXPECT_NE(std::find(rows.begin(), rows.end(), line), rows.end());
    // The retail row is the suggested price times the quantity: 2 x 18.90 = 37.80.
    EXPECT_NE(std::find(rows.begin(), rows.end(), at({{61, "RETAIL= 37.80"}})), rows.end());
    const std::optional<SavedInvoice> saved = readSavedInvoice(s(), "2041.inv");
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->lines[0].SSP, 18.9f);
    const std::vector<std::string> image = lines("invimgsI01/2041.inv");
    EXPECT_NE(std::find(image.begin(), image.end(), at({{61, "RETAIL= 37.80"}})), image.end());
}

TEST_F(WorldProcessing, ACompletedSavedInvoiceKeepsItsNumberProductAndLeavesTheList) {
    appendPendingInvoice(s(), {"2042", "10-14-2026", "HARBOUR LINE TRADING", "0", "27.25"});
    // Already past 2042, since that number was given out when the invoice was saved; completing it
    // must not move the sequence again.
    put("INVSEQENI01.DAT", "2043\r\n");
    InvoiceScreen inv = harbourInvoice();
    // Replaces the three lines harbourInvoice() entered, and must come before the slot changes
    // below, which it would overwrite.
    enterLines({{"D45", "DRILL BIT SET", "1", "25.00", "27.25"}}, harbourLine());
    // As loaded from the saved file: the product text is the item number,
    // the found item the description, no weight of its own.
    s().SavedLineProduct[1] = "D45";
    s().LineFoundItem[1] = "DRILL BIT SET";
    // With no weight in the slot or in Page1Sum, the 1.5 expected below can come only from the
    // item's record.
    s().LineWeight[1] = 0;
    s().Page1Sum = 0;
    s().CompletingSavedInvoice = "Y";
    s().SavedInvoiceOpened = "Y";
    inv.InvoiceNumber = " 2042";
    inv.SubTotal = "25.00";
    inv.SalesTax = "2.25";
    inv.BalanceDue = "27.25";
    // Emptied so that the balance is just 25.00 + 2.25 = 27.25.
    inv.Shipping = inv.Discount = inv.AmountTendered = "";
    inv.CompletedFileName = "2042.inv";
    // The saved file exists before the step, here empty, and has to hold the whole invoice
    // afterwards.
    put("invoicesI01/2042.inv", "");
    ASSERT_EQ(process(inv), std::nullopt);

    EXPECT_EQ(bytes("INVSEQENI01.DAT"), "2043\r\n");
    const std::vector<PendingInvoice> pending = readPendingInvoices(s());
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].InvoiceNumber, 1990);
    const std::optional<SavedInvoice> saved = readSavedInvoice(s(), "2042.inv");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->lines[0].Product, "D45");
    const std::vector<std::string> image = lines("invimgsI01/2042.inv");
    // Columns 40 to 54 of the first item line, where the product is padded to 15 characters.
    EXPECT_EQ(image[22].substr(39, 15), core::padCut("D45", 15));
    // Its weight is worked out from its line: one D45 at 1.5.
    EXPECT_EQ(saved->Weight, "1.5");
    // The image row has a blank before its text and the printed row has none, yet POUNDS stands at
    // column 24 in both.
    EXPECT_NE(std::find(image.begin(), image.end(), at({{1, " PRODUCT WEIGHT= 1.5"}, {24, "POUNDS"}})), image.end());
    const std::vector<std::string> rows = jobLines();
    EXPECT_NE(std::find(rows.begin(), rows.end(), at({{1, "PRODUCT WEIGHT= 1.5"}, {24, "POUNDS"}})), rows.end());
}

// The weight printed, imaged and saved is that of every billed line, on
// page 2 too; a line with no quantity is not billed and weighs nothing.
TEST_F(WorldProcessing, TheWeightIsThatOfEveryBilledLine) {
    InvoiceScreen inv = harbourInvoice();
    // D45 moves to line 14 (page 2) at 3 pounds; line 5 has a weight but no
    // quantity.
    std::swap(s().LineItemNumber[3], s().LineItemNumber[14]);
    for (auto a : {&core::SharedVariables::LineFoundItem, &core::SharedVariables::LineDescription,
                   &core::SharedVariables::LineQuantity, &core::SharedVariables::LinePrice,
                   &core::SharedVariables::LineExtension})
        std::swap((s().*a)[3], (s().*a)[14]);
    s().LineWeight[3] = 0;
    s().LineWeight[14] = 3;
    // This weight must be left out: 10 + 10 + 3 = 23, where counting it would give 30.
    s().LineWeight[5] = 7;
    s().LineIndex = 25;
    // 27 and 3 add up to 30 because they include the line with no quantity, so a weight taken from
    // these sums would not match the 23 expected.
    s().Page1Sum = 27;
    s().Page2Sum = 3;
    ASSERT_EQ(process(inv), std::nullopt);

    const std::vector<std::string> rows = jobLines();
    EXPECT_NE(std::find(rows.begin(), rows.end(), at({{1, "PRODUCT WEIGHT= 23."}, {24, "POUNDS"}})), rows.end());
    const std::vector<std::string> image = lines("invimgsI01/2041.inv");
    EXPECT_NE(std::find(image.begin(), image.end(), at({{1, " PRODUCT WEIGHT= 23."}, {24, "POUNDS"}})), image.end());
    EXPECT_EQ(readSavedInvoice(s(), "2041.inv")->Weight, "23.");
}

// Invoice notes that begin with a double quote: the image holds them as
// typed, and its reprint (and packing slip) goes on past them to the
// weight, the totals and TOTAL NET DUE.
TEST_F(WorldProcessing, NotesBeginningWithAQuoteReprintWhole) {
    InvoiceScreen inv = harbourInvoice();
    inv.InvoiceNotes = "\"FRAGILE";
    ASSERT_EQ(process(inv), std::nullopt);
    const std::vector<std::string> image = lines("invimgsI01/2041.inv");

    plat::Printer pr;
    std::vector<plat::PrintJob> printed;
    pr.onJob = [&](const plat::PrintJob& j) { printed.push_back(j); };
    // Size 9, with the totals starting at column 77.
    ASSERT_TRUE(reprintInvoiceImage(s(), pr, "2041", 9, 77));
    ASSERT_TRUE(printPackingSlipOf(s(), pr, "2041"));
    ASSERT_EQ(printed.size(), 2u);
    std::vector<std::string> rows;
    for (const std::string& l : splitLines(printed[0].text(), "\n")) rows.push_back(rtrim(l));
    // One printed line a line of the image (none holds a comma), after the
    // blank first one.
    EXPECT_EQ(rows.size(), 1 + image.size());
    // The reprint drops the blank the image has before PRODUCT, while the gap before POUNDS stays.
    for (const char* text : {"\"FRAGILE", "PRODUCT WEIGHT= 30.   POUNDS"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), text), rows.end()) << text;
    EXPECT_NE(std::find(rows.begin(), rows.end(), at({{77, "SUBTOTAL:      177.60"}})), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        at({{1, "RECEIVED IN GOOD ORDER BY: " + std::string(22, '-') + "X"},
                            {77, "TOTAL NET DUE:"},
                            {92, "148.00"}})),
              rows.end());
    // The slip is the second job; finding the weight there shows that it too went on past the
    // quoted note.
    EXPECT_NE(printed[1].text().find("PRODUCT WEIGHT= 30."), std::string::npos);
}

TEST_F(WorldProcessing, TheFaxNumberComesFromTheWorldRecord) {
    ASSERT_EQ(process(harbourInvoice()), std::nullopt);
    // The typed zero in front does not matter: the text is read as the number 2041, and the file
    // names are built from that.
    const auto found = findInvoiceFax(s(), "02041");
    ASSERT_TRUE(std::holds_alternative<InvoiceFax>(found));
    const InvoiceFax& fax = std::get<InvoiceFax>(found);
    // Trimmed because the number comes from a padded field of the customer record.
    EXPECT_EQ(rtrim(fax.faxNumber), "021-555-0148");
    EXPECT_EQ(fax.image, root / "invimgsI01/2041.inv");
    EXPECT_EQ(fax.faxFile, root / "invimgsI01/2041.fmf");
}

// The reprints read an image line by line: a comma splits a line, blanks
// around each piece go, a double quote is text.
TEST(WorldReprint, AnImageIsReadLineByLine) {
    using V = std::vector<std::string>;
    // The edges matter most: an empty image has no values but a blank line has one empty value, a
    // comma at the end of a line adds an empty value, and a last line without its line end is
    // still read.
    const std::pair<std::string, V> cases[] = {
        {"", {}},
        {" \r\n", {""}},
        {"   PALLET 2  \r\n", {"PALLET 2"}},
        {"14 QUAY STREET, CORK\r\n", {"14 QUAY STREET", "CORK"}},
        {"A,\r\n", {"A", ""}},
        {"                             \"FRAGILE\r\n=====\r\nTOTAL\r\n", {"\"FRAGILE", "=====", "TOTAL"}},
        {"SAY \"HI\", THEN \"BYE\r\nNEXT\r\n", {"SAY \"HI\"", "THEN \"BYE", "NEXT"}},
        {"LF ONLY\nLAST", {"LF ONLY", "LAST"}},
    };
    for (const auto& [bytes, values] : cases) EXPECT_EQ(imageValues(bytes), values) << bytes;
}

TEST(WorldReprint, TheTotalRowsGoToTheGivenColumn) {
    // The last row starts with DISCOUNT but stands at column 1 and is no total. It moves to the
    // given column as well, because rows are picked by how their text begins and not by where they
    // stand.
    const std::string image = " \r\n                   *****  INVOICE  ***** \r\nPALLET 2\r\n" + std::string(76, ' ') +
                              "DISCOUNT:      22.00\r\n" + "DISCOUNT HOUSE\r\n";
    for (int column : {62, 77}) {
        plat::Printer pr;
        plat::PrintJob job;
        pr.onJob = [&](const plat::PrintJob& j) { job = j; };
        printInvoiceImage(pr, image, 9, column);
        const std::string pad(static_cast<std::size_t>(column - 1), ' ');
        // Two line ends come first: the blank line that opens the print, then the image's own
        // blank first line. The title stands after 29 blanks, though the image has 19 before it,
        // and does not depend on the column given.
        EXPECT_EQ(job.text(), "\n\n" + std::string(29, ' ') + "*****  INVOICE  *****\nPALLET 2\n" + pad +
                                  "DISCOUNT:      22.00\n" + pad + "DISCOUNT HOUSE\n");
    }
}

} // namespace
