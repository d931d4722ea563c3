#pragma once
// Order entry "Order Entry": the screen of one invoice. It holds the
// invoice's header (customer, address lines, P.O., date, number,
// salesperson, delivery, notes), works out its totals from the lines
// (subtotal, sales tax by rate or by amount, tax exempt, shipping,
// discount by percent or by amount, amount tendered, balance due) and the
// number of copies to print. The lines are entered on the two item pages
// (Form22, Form23) and come back through "importit.dat".
//
// No menu opens it: another screen sets the shared flags and the hand-over
// files and shows it, and the load takes the road the flags name:
//   new invoice        the customer pick wrote "inptcust.dat" and set
//                      NewInvoiceFlag "Y": the header, today's date, the
//                      next invoice number (hand numbering: the header's);
//   return from pages  ItemsEnteredFlag "YES": the lines and page subtotals
//                      of "importit.dat" as well;
//   recalled invoice   ProcessedInvoiceShown "Y" and SavedInvoiceFileName:
//                      the header, lines and totals of the saved file;
//   saved invoice      SavedInvoiceOpened, CompletingSavedInvoice,
//                      FromSavedInvoices "Y" and SavedInvoiceFileName: the
//                      same, to be completed;
//   after a reprint    CameFromRecallINV2 "Y": the rate, the number, one copy.
// Exit clears the invoice in progress and returns to the screen of its road.
//
// The form's own variables below live as long as the program: closing the
// screen does not clear them.
#include <functional>
#include <memory>
#include <string>

#include "invoicing/invoice_files.h"
#include "invoicing/invoice_processing.h"
#include "invoicing/invoice_totals.h"
#include "invoicing/line_tax_steps.h"
#include "platform/form.h"

namespace invoicing {

class Form8OrderEntry : public plat::Form {
public:
    explicit Form8OrderEntry(plat::Program& p) : Form(p, "Form8") {}
    // Order entry of an edition whose lines carry their own tax: the box
    // beside "Tax Override" starts empty, the sales tax shown on the return
    // from the pages is the sum of the line taxes (in the balance due too,
    // worked out from the boxes as the totals keys work it), an override's
    // tax takes its place (Enter in the box left empty changes nothing but
    // the focus), and Exit and Save clear the tax state with the invoice.
    Form8OrderEntry(plat::Program& p, std::unique_ptr<LineTaxSteps> taxes)
        : Form(p, "Form8"), taxes_(std::move(taxes)) {}
    void build() override;
    void Load() override;

    // The suggested selling price of CurrentItem for CurrentCustomer, into
    // the shared SspValue and the side results below.
    void GetPlainSSP();
    void RoundSSPToNine();

    // Form variables.
    double TEXT70TOTAL = 0;      // the balance due last shown in Text70 with its mask
    float discounttotal = 0;     // the discount amount of the last working-out of the totals
    float TaxExempt = 0;         // Text11 at its last Enter, or from the saved file
    float SalesTax = 0;          // the sales tax read from a saved file
    std::string Alpha, CompanyNumber, DeliveryMethod, PoNumber, Salesperson;  // of the invoice's header
    std::string llist3;          // the customer name read from a saved file
    std::string CameFromRecallINV2;  // "Y": a recall reprint closed the screen
    float MarkupPer = 0, MarkupSubTotal = 0, TotalSSP = 0;  // of the last SSP worked out

    using DiscountChoice = invoicing::DiscountChoice;
    enum class TaxChoice { Percent, Money };
    DiscountChoice discountChoice() const { return discountChoice_; }
    // Whether and how the discount stands in the balance (invoicing/invoice_totals.h).
    InvoiceDiscount::State discountState() const { return discountState_; }
    TaxChoice taxChoice() const { return taxChoice_; }

private:
    void buildHeader();
    void buildTotals();
    void buildActions();
    void setTabOrder();
    plat::Control& boxCaption(const std::string& name, const std::string& text, plat::Rect r);
    plat::Control& box(const std::string& name, plat::Rect r);
    void hint(const std::string& name, plat::Rect r);
    void stepNumber(const std::string& name, const std::string& digit, plat::Rect r);
    plat::Control& checkBox(const std::string& name, const std::string& text, plat::Rect r);
    plat::Control& ribbon(const std::string& name, const std::string& text, plat::Rect r, bool grows);
    // A check box that acts when pressed and then shows as chosen.
    plat::Control& pressBox(const std::string& name, const std::string& text, plat::Rect r,
                            std::function<void()> action);
    // A frame with its box, the Percent and Money choice boxes and the
    // Apply box (the tax frame and the discount frame).
    struct ChoiceFrame {
        const char *frame, *captionLabel, *caption, *box, *percentBox, *moneyBox, *applyBox, *applyCaption;
    };
    void buildChoiceFrame(const ChoiceFrame& f, int top, std::function<void(bool money)> choose,
                          std::function<void()> reshow, std::function<void()> apply);
    void showPair(const char* percentBox, const char* moneyBox, bool percent, bool money);
    void onEnter(const std::string& box, void (Form8OrderEntry::*step)());
    void enterMovesTo(const char* box, const char* next);

    // Load.
    void loadHeader(float rate);
    // The header values held for the invoice in progress: CustomerName, the
    // edition's current customer (address lines, price level, notes,
    // terms) and the form's variables.
    void holdHeader(const InvoiceCustomerHeader& h);
    // false when the saved file is missing and the screen has closed.
    bool loadSavedFile();
    void showNextNumber();
    void returnToRoad(bool clearAll);
    void closeInvoiceScreens();

    // Totals. Every key and button of the totals works the balance out
    // afresh from the boxes as they stand (invoicing/invoice_totals.h) and
    // shows it: in its plain form after the rate box's Enter, else through
    // "######.00".
    double boxValue(const std::string& name) const;
    InvoiceTotalsBoxes totalsBoxes() const;
    InvoiceDiscount discount() const;
    InvoiceTotals showTotals(bool plain = false);
    void rateEnter();
    void taxEnter();
    void exemptEnter();
    void shippingEnter();
    void tenderedEnter();
    void totalsEnter();  // the discount and balance boxes: the balance afresh
    void applyTax();
    void applyDiscount();
    void refresh();
    void chooseTax(TaxChoice c);
    void chooseDiscount(DiscountChoice c);
    void chooseCopies(const char* copies, const char* chosen, const char* other);

    // Items and exit.
    bool findCustomerForItems();
    void writeHeaderFromScreen();
    // The header file's values from the invoice in progress, with the
    // delivery method and the P.O. given.
    InvoiceCustomerHeader headerOfInvoice(const std::string& delivery, const std::string& po) const;
    void enterItems();
    void reviewItems();
    void exitInvoice();

    // Print / Process and Save Only (invoicing/invoice_processing.h).
    InvoiceScreen screenInvoice() const;
    void printAndProcess();
    void saveOnly();
    void refuseWith(const Refusal& r);
    void clearInvoiceVariables();

    DiscountChoice discountChoice_ = DiscountChoice::Percent;
    TaxChoice taxChoice_ = TaxChoice::Percent;
    InvoiceDiscount::State discountState_ = InvoiceDiscount::State::Out;
    double fixedDiscount_ = 0;  // the discount of a loaded saved invoice (State::Fixed)
    std::string sspResultText_;  // the round-to-nine result text, kept between calls
    std::string completedFile_;  // the saved-invoice file of the saved invoice being completed
    std::unique_ptr<LineTaxSteps> taxes_;  // the line taxes of the edition; none in the USA program
};

} // namespace invoicing
