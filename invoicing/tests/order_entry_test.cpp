// Order entry where the scripts cannot look: the form's own variables
// across loads, what a saved invoice leaves in the shared variables, the
// load after a recall reprint, missing settings files, refusals that leave
// every file as it was, and the suggested selling price through the form.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "invoicing/form8_order_entry.h"
#include "invoicing/invoice_files.h"
#include "invoicing/register.h"
#include "invoicing/tests/invoicing_fixture.h"
#include "platform/program.h"

namespace {

using invoicing::Form8OrderEntry;
using invoicing_test::InvoicingTest;
namespace fs = std::filesystem;

// The screens order entry opens, as empty forms.
class OrderEntry : public InvoicingTest {
protected:
    void SetUp() override {
        InvoicingTest::SetUp();
        masters::appendCustomer(s(), invoicing_test::customer("ACME SUPPLY", "A", "3"));
        masters::appendItem(s(), invoicing_test::item("W100", "WIDGET", "AB", 10));
        put("SYSRUN.DAT", " 1 \r\nY\r\nN\r\nY\r\n");
        // The tax rate in percent. The file after it holds the next invoice number, which the form
        // shows with a blank in front.
        put("STATETAX.DAT", " 6 \r\n");
        put("INVSEQEN.DAT", "1050\r\n");
        program = invoicing_test::invoicingProgram(session, {"Form14", "Form22", "Form23", "Form76"});
    }
    // The form object can be reached while the screen is unloaded, and its variables keep their
    // values. Tests use this to read or set them between two loads.
    Form8OrderEntry& form() { return program->formAs<Form8OrderEntry>("Form8"); }
    plat::Control& ctl(const std::string& name) { return form().get(name); }
    std::string text(const std::string& name) { return ctl(name).text; }
    void type(const std::string& box, const std::string& t) { program->typeText(ctl(box), t); }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& e : program->log())
            if (e.kind == "message") out.push_back(e.text);
        return out;
    }
    // A new invoice back from the pages with a subtotal of 100.
    void newInvoiceWithLines() {
        // The files and flags must be in place before the form is shown, because it reads them as
        // it loads.
        invoicing::writeCustomerHeader(s(), {"ACME SUPPLY", "1 MAIN ST", "SUITE 5", "DAYTON", "A", "", "1",
                                             "CALL AHEAD", "NET 30", "3", "UPS", "", "JD"});
        // The items flag, then the subtotal of page 1, 100, and that of page 2, 0.
        put("importit.dat", "YES\r\n 100 \r\n 0 \r\n 24 \r\n 0 \r\n 0 \r\n");
        s().NewInvoiceFlag = "Y";
        s().ItemsEnteredFlag = "YES";
        program->show("Form8");
    }

    std::unique_ptr<plat::Program> program;
};

TEST_F(OrderEntry, TheDiscountStaysInTheBalanceAndTheFormVariablesOutliveTheScreen) {
    using State = invoicing::InvoiceDiscount::State;
    newInvoiceWithLines();
    ASSERT_EQ(text("Text70"), "100.00");
    EXPECT_EQ(form().discountState(), State::Out);
    // No choice is clicked here: a form shown for the first time takes the number as a percent, as
    // the 10.40 further down proves.
    type("Text1", "10");
    program->click(ctl("ApplyDiscount"));
    EXPECT_EQ(text("Text70"), "90.00");
    EXPECT_EQ(form().discounttotal, 10);
    EXPECT_DOUBLE_EQ(form().TEXT70TOTAL, 90);
    EXPECT_EQ(form().discountState(), State::FromBox);
    // The percent follows what comes after it: 10 % of 104.
    type("Text11", "4\r");
    EXPECT_EQ(form().TaxExempt, 4);
    EXPECT_EQ(text("Text70"), "93.60");
    EXPECT_FLOAT_EQ(form().discounttotal, 10.4f);

    // Closed and shown again (as the item pages do): the variables stay;
    // the boxes start afresh, and the discount with them.
    program->unload("Form8");
    program->show("Form8");
    // The amount is still in the variable although the balance no longer has it. discountState,
    // and not discounttotal, tells whether a discount is in the balance.
    EXPECT_FLOAT_EQ(form().discounttotal, 10.4f);
    EXPECT_DOUBLE_EQ(form().TEXT70TOTAL, 93.6);
    EXPECT_EQ(form().TaxExempt, 4);
    EXPECT_EQ(form().Alpha, "A");
    EXPECT_EQ(form().CompanyNumber, "3");
    EXPECT_EQ(form().discountChoice(), Form8OrderEntry::DiscountChoice::Percent);
    EXPECT_EQ(form().discountState(), State::Out);

    // 6 % of 100 is 6. The old discount of 10.40 and the old tax-exempt 4 are still in their
    // variables but do not enter this balance of 106.
    program->click(ctl("ApplySalesTax"));
    EXPECT_EQ(text("Text70"), "106.00");
    EXPECT_EQ(s().SalesTaxAmount, 6);
    EXPECT_DOUBLE_EQ(s().DocumentTotal, 106);
    type("Text1", "5");
    // Now the 5 is taken as dollars: 106 - 5 = 101.
    program->click(ctl("CheckDiscountDollars"));
    program->click(ctl("ApplyDiscount"));
    EXPECT_EQ(form().discounttotal, 5);
    EXPECT_EQ(text("Text70"), "101.00");
    // Apply Tax keeps the discount in the balance.
    program->click(ctl("ApplySalesTax"));
    EXPECT_EQ(text("Text70"), "101.00");
    EXPECT_EQ(form().discounttotal, 5);
    // Refresh takes it out, and keeps the tax-exempt amount and the tax.
    program->click(ctl("RefreshButton"));
    EXPECT_EQ(form().discounttotal, 0);
    EXPECT_EQ(form().discountState(), State::Out);
    EXPECT_EQ(form().TaxExempt, 4);
    EXPECT_EQ(s().SalesTaxAmount, 6);
    EXPECT_EQ(form().discountChoice(), Form8OrderEntry::DiscountChoice::None);
    // The balance is back at the bare subtotal, although SalesTaxAmount still holds 6.
    EXPECT_EQ(text("Text70"), "100.00");
    type("Text1", "5");
    program->click(ctl("ApplyDiscount"));  // no choice: nothing taken
    EXPECT_EQ(text("Text70"), "100.00");
    program->click(ctl("CheckDicountPercent"));
    // 5 % of 100, taken from a balance without the tax.
    program->click(ctl("ApplyDiscount"));
    EXPECT_EQ(form().discounttotal, 5);
    EXPECT_EQ(text("Text70"), "95.00");
    // Exit clears them with the invoice.
    program->click(ctl("ExitButton"));
    EXPECT_FALSE(program->isLoaded("Form8"));
    // Read from the unloaded form. Unloading alone would have kept these values, so it is Exit
    // that cleared them.
    EXPECT_EQ(form().discounttotal, 0);
    EXPECT_EQ(form().TaxExempt, 0);
    EXPECT_EQ(s().SalesTaxAmount, 0);
    EXPECT_EQ(s().Page1Subtotal, 0);
    EXPECT_EQ(s().NewInvoiceFlag, " ");
    EXPECT_EQ(s().ItemsEnteredFlag, "   ");
    EXPECT_EQ(s().LineIndex, 0);
    EXPECT_EQ(s().CustomerName, "");
    EXPECT_EQ(s().CurrentCustomer.Address2, "SUITE 5");  // kept
    EXPECT_TRUE(messages().empty());
}

TEST_F(OrderEntry, ASavedInvoiceFillsTheSharedVariablesAndMarksPageTwo) {
    invoicing::SavedInvoice inv = invoicing_test::invoice1042();
    inv.CustomerName = "ACME SUPPLY";
    inv.lines[12] = {"W100", "WIDGET", "W100", "1", "10.00", "10.00", 0};
    inv.SubTotal = "40.00";
    inv.SalesTax = "2.4";
    inv.TaxExempt = "1.5";
    inv.AmountTendered = "";
    inv.BalanceDue = "";
    inv.Terms = "NET 10";
    // The form finds the invoice by the file name in the session, so the file has to be there
    // before the form is shown.
    invoicing::writeSavedInvoice(s(), "1042.inv", inv);
    s().SavedInvoiceOpened = "Y";
    s().CompletingSavedInvoice = "Y";
    s().FromSavedInvoices = "Y";
    s().SavedInvoiceFileName = "1042.inv";
    // Set to see it go: loading a saved invoice turns the flag to a blank.
    s().NewInvoiceFlag = "Y";
    program->show("Form8");

    EXPECT_EQ(form().llist3, "ACME SUPPLY");
    EXPECT_EQ(form().SalesTax, 2.4f);
    EXPECT_EQ(form().TaxExempt, 1.5f);
    // The invoice names the customer; the number comes from the customer file.
    EXPECT_EQ(form().CompanyNumber, "3");  // from the customer found by name
    EXPECT_EQ(s().SavedInvoiceWeight, 7.5f);
    EXPECT_EQ(s().Page1Sum, 7.5f);
    EXPECT_EQ(s().Page1Subtotal, 40);
    EXPECT_EQ(s().ItemsEnteredFlag, "YES");
    EXPECT_EQ(s().NewInvoiceFlag, " ");
    // The invoice's own terms are the ones in force.
    EXPECT_EQ(s().CurrentCustomer.Terms, "NET 10");
    EXPECT_EQ(s().CurrentCustomer.ShipName, "ACME WAREHOUSE");
    EXPECT_EQ(s().CurrentCustomer.UseSsp, "Y");
    EXPECT_EQ(s().CustomerKey, "ACME SUPPLY");
    EXPECT_EQ(s().LineSsp[1], 13.49f);
    // The product text is 30 characters wide: 4 for the number and 26 blanks.
    EXPECT_EQ(s().SavedLineProduct[1].str(), "W100" + std::string(26, ' '));
    EXPECT_EQ(s().LineQuantity[1], "3     ");
    EXPECT_EQ(s().LineFoundItem[1], "WIDGET");
    EXPECT_EQ(s().PageTwoHasLinesFlag, "YES");
    EXPECT_EQ(s().PageTwoExtensionSum, 10);
    EXPECT_EQ(text("Text5"), "2.40");
    EXPECT_EQ(text("Text11"), "1.50");
    EXPECT_EQ(text("Text69"), "");
    // The empty balance is shown as .00, while the empty amount tendered stays empty.
    EXPECT_EQ(text("Text70"), ".00");
    EXPECT_EQ(text("Text7"), "1042");
    EXPECT_EQ(s().ProcessedInvoiceShown, " ");
    // The load uses this flag up, so it has to be set again before the second load below.
    EXPECT_EQ(s().SavedInvoiceOpened, " ");

    // The sum of page 2 is never reset: a second load adds again.
    s().SavedInvoiceOpened = "Y";
    program->unload("Form8");
    program->show("Form8");
    EXPECT_EQ(s().PageTwoExtensionSum, 20);
}

TEST_F(OrderEntry, AfterARecallReprintOnlyTheRateTheNumberAndOneCopy) {
    invoicing::InvoiceCustomerHeader h;
    h.CustomerName = "ACME SUPPLY";
    // A usual load would show this name, so the empty Text14 below shows that the header was
    // passed over.
    invoicing::writeCustomerHeader(s(), h);
    program->show("Form8");
    program->unload("Form8");
    // Set between the unload and the show, when the form's variables are still there to be read by
    // the next load.
    form().CameFromRecallINV2 = "Y";
    program->show("Form8");
    EXPECT_EQ(text("Text14"), "");
    EXPECT_EQ(text("Text19"), "6");
    EXPECT_EQ(text("Text7"), " 1050");
    EXPECT_EQ(text("Text16"), "1");
    // Used up by one load, so the next one is a usual load again.
    EXPECT_EQ(form().CameFromRecallINV2, "");
    // "YES" is not "Y": the invoice loads as usual.
    program->unload("Form8");
    form().CameFromRecallINV2 = "YES";
    program->show("Form8");
    EXPECT_EQ(text("Text14"), "ACME SUPPLY              ");
}

TEST_F(OrderEntry, MissingSettingsFilesReadAsEmpty) {
    // One file is removed and the other emptied, to try both ways of having no value.
    fs::remove(root / "STATETAX.DAT");
    put("INVSEQEN.DAT", "");
    newInvoiceWithLines();
    EXPECT_EQ(text("Text19"), "0");
    EXPECT_EQ(text("Text7"), "");
    EXPECT_EQ(text("Text68"), "100.00");
    // With a rate above 0 there would be tax to apply first; here the focus skips that step.
    EXPECT_EQ(form().focus(), &ctl("Text11"));  // no rate: straight to tax exempt
    EXPECT_TRUE(messages().empty());
    // A header file cut short, or none: the missing values are empty.
    program->unload("Form8");
    // The file ends after its first line: the name is shown and the boxes of the other values stay
    // empty.
    put("inptcust.dat", "ACME SUPPLY\r\n");
    program->show("Form8");
    EXPECT_EQ(text("Text14"), "ACME SUPPLY              ");
    EXPECT_EQ(text("Text9"), "");
    program->unload("Form8");
    fs::remove(root / "inptcust.dat");
    program->show("Form8");
    // Without a file the name is still padded to its 25 characters.
    EXPECT_EQ(text("Text14"), std::string(25, ' '));
    EXPECT_TRUE(messages().empty());
}

TEST_F(OrderEntry, RefusalsLeaveEveryFileAsItWas) {
    newInvoiceWithLines();
    auto before = snapshot();
    program->click(ctl("ReviewItems"));
    // The name box holds 25 characters with its padding, so it takes 25 backspaces to empty it;
    // fewer would leave part of the old name in front of NOBODY.
    type("Text14", std::string(25, '\b') + "NOBODY");
    program->click(ctl("EnterItems"));
    // Without the flag the invoice is no longer new, so Review Items is the right button and the
    // unknown customer alone stops it.
    s().NewInvoiceFlag = "";
    program->click(ctl("ReviewItems"));
    // NOBODY was typed without padding, so six backspaces are enough.
    type("Text14", std::string(6, '\b') + "ACME SUPPLY");
    program->click(ctl("EnterItems"));
    EXPECT_EQ(snapshot(), before);
    // One message for each click, in order: wrong button, unknown customer on Enter Items, unknown
    // customer on Review Items, wrong button.
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Review Items Button Query: Use Enter Items for New Invoice",
                              "Customer Query: Customer not found",
                              "Customer Query: Customer not found",
                              "Enter Items Button Query: Use Review Items for Editing",
                          }));
    EXPECT_TRUE(program->isLoaded("Form8"));
    EXPECT_FALSE(program->isLoaded("Form22"));
}

TEST_F(OrderEntry, ExitThatCannotWriteTheHeaderEmptiesNothing) {
    newInvoiceWithLines();
    // Refuses the header file alone; writes to other files would still go through and show in the
    // snapshot.
    core::setWriteRefusalHook([](const fs::path& p) { return p.filename() == "inptcust.dat"; });
    auto before = snapshot();
    program->click(ctl("ExitButton"));
    // Taken off before the checks so that it cannot reach into later tests.
    core::setWriteRefusalHook(nullptr);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(messages(), (std::vector<std::string>{"File Status Query: inptcust.dat: cannot be written"}));
    EXPECT_TRUE(program->isLoaded("Form8"));
    // The flags still hold their values, so the invoice can be carried on or Exit tried again.
    EXPECT_EQ(s().ItemsEnteredFlag, "YES");
    EXPECT_EQ(s().NewInvoiceFlag, "Y");
}

TEST_F(OrderEntry, SuggestedSellingPriceOfTheItemInHand) {
    program->show("Form8");
    s().CurrentItem.Price1 = 10;
    s().CurrentCustomer.SspPercent = 35;
    // Works on the item and customer in the session: 35 % becomes 0.35, the markup is 10 x 0.35 =
    // 3.50 and the price 13.50.
    form().GetPlainSSP();
    EXPECT_EQ(s().SspValue, 13.5f);
    EXPECT_EQ(form().MarkupPer, 0.35f);
    EXPECT_EQ(form().MarkupSubTotal, 3.5f);
    EXPECT_EQ(form().TotalSSP, 13.5f);
    // Takes the 13.50 left in SspValue down to 13.49, so GetPlainSSP has to run first.
    form().RoundSSPToNine();
    EXPECT_EQ(s().SspValue, 13.49f);
}

} // namespace
