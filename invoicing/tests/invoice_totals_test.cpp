// The totals of an invoice: the working-out itself, and key sequences on
// order entry after which the balance shown, the printed TOTAL NET DUE and
// the rows above it, the open item, the transaction list, the image and the
// posting all agree, and the posting's debits equal its credits to the cent.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/numbers.h"
#include "core/open_items.h"
#include "invoicing/form8_order_entry.h"
#include "invoicing/invoice_processing.h"
#include "invoicing/invoice_totals.h"
#include "invoicing/invoice_transactions.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "ledger/gl_accounts.h"
#include "ledger/gl_transactions.h"
#include "platform/keys.h"
#include "platform/program.h"

namespace {

using namespace invoicing;
using invoicing_test::InvoicingTest;

// --- The working-out ------------------------------------------------------------

TEST(InvoiceTotalsTest, EachAmountOnceToTheCent) {
    using D = InvoiceDiscount;
    const struct {
        const char* name;
        InvoiceTotalsBoxes boxes;  // subtotal, tax, exempt, shipping, discount, tendered
        InvoiceDiscount discount;
        double discountAmount, balance;
    } cases[] = {
        {"nothing", {}, D::out(), 0, 0},
        {"every amount", {"100.00", "6.00", "4", "10", "", "20"}, D::out(), 0, 100},
        {"a discount typed but not taken", {"100.00", "", "", "", "10", ""}, D::out(), 0, 100},
        {"percent of subtotal, tax, exempt and shipping", {"100.00", "6.00", "4", "10", "10", "20"},
         D::fromBox(DiscountChoice::Percent), 12, 88},
        {"money", {"100.00", "", "", "", "5.5", ""}, D::fromBox(DiscountChoice::Money), 5.5, 94.5},
        {"the choice none takes nothing", {"100.00", "", "", "", "5", ""}, D::fromBox(DiscountChoice::None), 0, 100},
        {"a percent rounded to the cent", {"33.33", "", "", "", "15", ""}, D::fromBox(DiscountChoice::Percent), 5, 28.33},
        {"a half cent away from zero", {"10.005", "", "", "", "", ""}, D::out(), 0, 10.01},
        {"amounts as their leading numbers", {"50abc", " 2.5x", "", "1,000", "", "abc"}, D::out(), 0, 53.5},
        {"a saved invoice's discount, whatever its box says", {"100.00", "", "", "", "10", ""}, D::fixed(7.25), 7.25,
         92.75},
        {"a balance below 0", {"10.00", "", "", "", "", "25"}, D::out(), 0, -15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const InvoiceTotals t = invoiceTotals(c.boxes, c.discount);
        EXPECT_DOUBLE_EQ(t.discount, c.discountAmount);
        EXPECT_DOUBLE_EQ(t.balance, c.balance);
        EXPECT_DOUBLE_EQ(t.balance, toCents(t.beforeDiscount() - t.discount - t.tendered));
    }
    const InvoiceTotals t = invoiceTotals({"100", "6.5", "", "", "", ""}, D::out());
    EXPECT_EQ(t.balanceText(), "106.50");
    EXPECT_EQ(t.plainBalanceText(), "106.5");
    // What a saved balance took off: 49 + 2.94 + 5 - 20 - 34.94.
    EXPECT_DOUBLE_EQ(savedInvoiceDiscount("49.00", "2.94", "", "5", "20", "34.94"), 2);
}

// --- Key sequences on order entry --------------------------------------------------

class TotalsAgree : public InvoicingTest {
public:
    void SetUp() override {
        InvoicingTest::SetUp();
        core::CustomerRecord acme = invoicing_test::customer("ACME SUPPLY", "A", "1");
        acme.UseSsp = "N";
        masters::appendCustomer(s(), acme);
        core::ItemRecord w = invoicing_test::item("W100", "WIDGET", "AB", 10);
        w.OnHand = "500";
        masters::appendItem(s(), w);
        put("SYSRUN.DAT", " 1 \r\nY\r\nN\r\nY\r\n");
        put("STATETAX.DAT", " 6 \r\n");
        put("INVSEQEN.DAT", "1050\r\n");
        put("HEADINGS.DAT", "BRIGHT TOOLS INC\r\n12 MILL ROAD\r\nSPRINGFIELD IL 62701\r\n555-0100\r\n");
        ledger::installDefaultAccounts(s());
        program = invoicing_test::invoicingProgram(session, {"Form14", "Form22", "Form23", "Form53", "Form76"});
    }

    // A new invoice back from the item pages: ten W100 at 10.00, a
    // subtotal of 100.
    void openInvoice() {
        writeCustomerHeader(s(), {"ACME SUPPLY", "1 MAIN ST", "SUITE 5", "DAYTON", "A", "", "1", "CALL AHEAD",
                                  "NET 30", "1", "UPS", "", "JD"});
        clearLineSlots(s());
        s().LineItemNumber[1] = "W100";
        s().LineFoundItem[1] = "W100";
        s().LineQuantity[1] = "10";
        s().LinePrice[1] = "10.00";
        s().LineExtension[1] = "100.00";
        s().LineDescription[1] = "WIDGET";
        s().ItemsEnteredFlag = "YES";
        s().Page1Subtotal = 100;
        s().Page2Subtotal = 0;
        writeItemLines(s());
        s().NewInvoiceFlag = "Y";
        program->show("Form8");
    }
    Form8OrderEntry& form() { return program->formAs<Form8OrderEntry>("Form8"); }
    plat::Control& ctl(const std::string& name) { return form().get(name); }
    // A box's text as typed, without Enter.
    void set(const std::string& box, const std::string& text) { ctl(box).text = text; }
    void enter(const std::string& box) { program->pressKey(ctl(box), plat::key::Enter); }
    // Typed, then Enter.
    void entered(const std::string& box, const std::string& text) {
        set(box, text);
        enter(box);
    }
    void click(const std::string& name) { program->click(ctl(name)); }
    void press(const std::string& ribbon) { program->mouseDown(ctl(ribbon)); }
    // Saved, then opened again from the saved-invoice list to be completed.
    void saveAndReopen() {
        press("SaveInvoice");
        ASSERT_FALSE(program->isLoaded("Form8"));
        s().SavedInvoiceFileName = "1050.inv";
        s().SavedInvoiceOpened = "Y";
        s().CompletingSavedInvoice = "Y";
        s().FromSavedInvoices = "Y";
        program->show("Form8");
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }

    std::unique_ptr<plat::Program> program;
};

// The amount after `label` on a line of `text` ("TOTAL NET DUE: 110.00").
std::optional<double> amountAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t end = text.find('\n', at);
    return core::val(text.substr(at + label.size(), end - at - label.size()));
}

struct KeyCase {
    const char* name;
    std::function<void(TotalsAgree&)> keys;  // on a new invoice of subtotal 100
    const char* shown;                        // Text70 before Print / Process; nullptr: not looked at
    double balance, discount, sales;          // the balance due, 511 and 401
};

const KeyCase kKeyCases[] = {
    {"Enter twice in shipping", [](TotalsAgree& f) { f.entered("Text8", "10"); f.enter("Text8"); }, "110.00", 110, 0,
     100},
    {"Enter twice in the sales tax box",
     [](TotalsAgree& f) {
         f.enter("Text19");
         f.enter("Text5");
         f.enter("Text5");
     },
     "106.00", 106, 0, 100},
    {"Enter twice in the rate box", [](TotalsAgree& f) { f.enter("Text19"); f.enter("Text19"); }, "106", 106, 0, 100},
    {"Enter twice in tax exempt", [](TotalsAgree& f) { f.entered("Text11", "4"); f.enter("Text11"); }, "104.00", 104, 0,
     104},
    {"Enter twice in the amount tendered", [](TotalsAgree& f) { f.entered("Text69", "30"); f.enter("Text69"); },
     "70.00", 70, 0, 100},
    {"Apply Discount twice",
     [](TotalsAgree& f) {
         f.set("Text1", "10");
         f.click("ApplyDiscount");
         f.click("ApplyDiscount");
     },
     "90.00", 90, 10, 100},
    {"Apply Tax after shipping, tendered and a discount",
     [](TotalsAgree& f) {
         f.entered("Text8", "10");
         f.entered("Text69", "20");
         f.set("Text1", "10");
         f.click("ApplyDiscount");
         f.click("ApplySalesTax");
     },
     "84.40", 84.4, 11.6, 100},
    {"Refresh between",
     [](TotalsAgree& f) {
         f.entered("Text8", "10");
         f.set("Text1", "10");
         f.click("ApplyDiscount");
         f.click("RefreshButton");
         f.entered("Text8", "5");
     },
     "105.00", 105, 0, 100},
    {"shipping typed without Enter", [](TotalsAgree& f) { f.set("Text8", "7.5"); }, "100.00", 107.5, 0, 100},
    {"a balance typed by hand", [](TotalsAgree& f) { f.set("Text70", "1.00"); }, "1.00", 100, 0, 100},
    {"a money discount that follows its box",
     [](TotalsAgree& f) {
         f.click("CheckDiscountDollars");
         f.set("Text1", "5");
         f.click("ApplyDiscount");
         f.set("Text1", "7.25");
     },
     "95.00", 92.75, 7.25, 100},
    {"the choice changed after Apply Discount",
     [](TotalsAgree& f) {
         f.entered("Text8", "20");
         f.click("CheckDiscountDollars");
         f.set("Text1", "6");
         f.click("ApplyDiscount");
         f.click("CheckDicountPercent");
     },
     "112.80", 112.8, 7.2, 100},
    {"a tax-exempt amount with tax and shipping",
     [](TotalsAgree& f) {
         f.click("ApplySalesTax");
         f.entered("Text11", "12.34");
         f.entered("Text8", "3");
     },
     "121.34", 121.34, 0, 112.34},
    {"a completed saved invoice with a money discount",
     [](TotalsAgree& f) {
         f.entered("Text8", "10");
         f.click("CheckDiscountDollars");
         f.set("Text1", "5");
         f.click("ApplyDiscount");
         f.saveAndReopen();
         f.entered("Text69", "20");
     },
     "85.00", 85, 5, 100},
    {"a completed saved invoice with a percent discount",
     [](TotalsAgree& f) {
         f.click("ApplySalesTax");
         f.entered("Text8", "10");
         f.set("Text1", "10");
         f.click("ApplyDiscount");
         f.saveAndReopen();
         // Enter again in the loaded shipping box takes it once.
         f.enter("Text8");
     },
     "104.40", 104.4, 11.6, 100},
};

class KeySequences : public TotalsAgree, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequences, BalancePrintoutOpenItemAndPostingAgree) {
    const KeyCase& c = GetParam();
    openInvoice();
    ASSERT_EQ(ctl("Text70").text, "100.00");
    c.keys(*this);
    ASSERT_TRUE(program->isLoaded("Form8"));
    if (c.shown) {
        EXPECT_EQ(ctl("Text70").text, c.shown);
    }
    press("PrintandProcess");
    ASSERT_EQ(messages(), std::vector<std::string>{});
    ASSERT_FALSE(program->isLoaded("Form8"));
    const std::string due = core::formatNumber(c.balance, "######.00");

    // The printed copy: its total net due, and the rows above it adding up
    // to it.
    const std::string page = program->printJobs().back().text();
    EXPECT_EQ(amountAfter(page, "TOTAL NET DUE:"), c.balance);
    if (page.find("SUBTOTAL:") != std::string::npos) {
        double sum = 0;
        for (auto [label, sign] : {std::pair{"SUBTOTAL:", 1}, {"SALES TAX:", 1}, {"TAX EXEMPT:", 1}, {"SHIPPING:", 1},
                                   {"DISCOUNT:", -1}, {"AMT. TEND:", -1}})
            sum += sign * amountAfter(page, label).value_or(0);
        EXPECT_DOUBLE_EQ(toCents(sum), c.balance);
    }
    // The image, the transaction list and the open item.
    EXPECT_EQ(amountAfter(bytes("invimgs/1050.inv"), "TOTAL NET DUE:"), c.balance);
    const std::vector<InvoiceTransaction> listed = readInvoiceTransactions(s());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_DOUBLE_EQ(listed[0].BalanceDue, c.balance);
    const std::vector<core::CustomerOpenItem> items = core::readOpenItems(s(), 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_DOUBLE_EQ(items[0].BalanceDue, c.balance);
    EXPECT_EQ(core::formatNumber(items[0].OriginalAmount, "######.00"), due);

    // The posting: 110 the balance, 511 the discount, 401 the sales, and the
    // two sides equal to the cent.
    const std::vector<ledger::GlTransaction> journal = ledger::readTransactions(s());
    ASSERT_EQ(journal.size(), 1u);
    const ledger::GlTransaction& t = journal[0];
    EXPECT_FLOAT_EQ(t.Account[1], 401);
    EXPECT_FLOAT_EQ(t.Amount[1], static_cast<float>(c.sales));
    EXPECT_FLOAT_EQ(t.Account[4], 110);
    EXPECT_EQ(core::formatNumber(t.Amount[4], "######.00"), due);
    EXPECT_FLOAT_EQ(t.Amount[5], static_cast<float>(c.discount));
    double debits = 0, credits = 0;
    for (int n = 1; n <= ledger::kSlots; ++n)
        (ledger::isDebit(t, n) ? debits : credits) += toCents(t.Amount[n]);
    EXPECT_LT(std::abs(debits - credits), 0.005) << debits << " against " << credits;
    EXPECT_EQ(core::formatNumber(ledger::findAccountByValue(s(), 110).record.YearBalance, "######.00"), due);
}

INSTANTIATE_TEST_SUITE_P(OrderEntry, KeySequences, ::testing::ValuesIn(kKeyCases), [](const auto& i) {
    std::string name;
    for (char ch : std::string(i.param.name))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
});

// The discount stays in the balance through Apply Tax and Enter in any box,
// until Refresh; the saved road's discount is what the saved balance took
// off until Apply Discount takes the box again.
TEST_F(TotalsAgree, TheDiscountStandsUntilRefreshAndTheSavedOneUntilApplyDiscount) {
    using State = InvoiceDiscount::State;
    openInvoice();
    set("Text1", "10");
    click("ApplyDiscount");
    EXPECT_EQ(form().discountState(), State::FromBox);
    click("ApplySalesTax");
    EXPECT_EQ(ctl("Text70").text, "95.40");
    entered("Text8", "4");
    EXPECT_EQ(ctl("Text70").text, "99.00");
    EXPECT_FLOAT_EQ(form().discounttotal, 11);
    saveAndReopen();
    EXPECT_EQ(form().discountState(), State::Fixed);
    EXPECT_EQ(ctl("Text1").text, "10.00");
    EXPECT_EQ(ctl("Text70").text, "99.00");
    // The file does not say it was a percent: the 11.00 taken off stays,
    // whatever the discount box says, until Apply Discount.
    set("Text1", "50");
    enter("Text8");
    EXPECT_EQ(ctl("Text70").text, "99.00");
    click("ApplyDiscount");
    EXPECT_EQ(form().discountState(), State::FromBox);
    EXPECT_EQ(ctl("Text70").text, "55.00");
    click("RefreshButton");
    EXPECT_EQ(form().discountState(), State::Out);
    EXPECT_EQ(ctl("Text70").text, "100.00");
}

// Saving a saved invoice again, or processing it, ends its road: a later
// invoice's Exit goes back to no saved-invoice list.
TEST_F(TotalsAgree, TheSavedInvoicesRoadEndsWhenItsInvoiceIsSavedOrProcessed) {
    openInvoice();
    saveAndReopen();
    ASSERT_EQ(s().FromSavedInvoices, "Y");
    press("SaveInvoice");
    ASSERT_FALSE(program->isLoaded("Form8"));
    EXPECT_EQ(s().FromSavedInvoices, "");
    s().SavedInvoiceFileName = "1050.inv";
    s().SavedInvoiceOpened = "Y";
    s().CompletingSavedInvoice = "Y";
    s().FromSavedInvoices = "Y";
    program->show("Form8");
    press("PrintandProcess");
    ASSERT_EQ(messages(), std::vector<std::string>{});
    ASSERT_FALSE(program->isLoaded("Form8"));
    EXPECT_EQ(s().FromSavedInvoices, "");
}

} // namespace
