#pragma once
// The totals of an invoice: the one place where the amounts of order
// entry's totals boxes and its discount make the balance due. Order entry
// shows the balance from here after every key and button of its totals;
// Print / Process and Save Only take it from here first, and the printed
// copies, the image, the open item and the ledger posting all take their
// amounts from the same result, so the balance on the screen, the printed
// TOTAL NET DUE, the open item and the journal always agree, and the
// journal's debits equal its credits to the cent. The World edition's
// order entry uses the same function.
//
// In: the texts of the boxes as they stand (each amount is the leading
// number of its text, 0 for an empty box or one that begins with no
// number) and the discount's state. Out: each amount rounded to the cent
// (a half away from zero), and
//
//   balance = subtotal + sales tax + tax exempt + shipping
//             - discount - amount tendered
//
// each amount taken once, whatever order the boxes were filled in or how
// often a key was pressed.
//
// The discount:
//   Out      not in the balance (0): before Apply Discount takes it, after
//            Refresh, on a screen just opened, once the invoice is cleared;
//   FromBox  taken by Apply Discount (its choice Percent or Money and its
//            box not 0); from then on it follows the discount box and the
//            choice as they stand at each working-out: under Money the
//            amount in the box, under Percent that percent of subtotal +
//            sales tax + tax exempt + shipping; none under the choice none;
//   Fixed    a saved or processed invoice loaded from its file: the amount
//            its saved balance took off (savedInvoiceDiscount), whatever the
//            discount box says (the file does not say whether it was a
//            percent or money), until Apply Discount or Refresh.
//
// The posting (invoicing/invoice_processing.h) credits 401 with subtotal +
// tax exempt (a tax-exempt sale is a sale), 402 with shipping and 213 with
// sales tax, and debits 110 with the balance, 511 with the discount and 101
// with the amount tendered: the two sides are equal by the formula above.
#include <string>

namespace invoicing {

// The discount choice of the Percent and Money check boxes; Refresh makes
// it none.
enum class DiscountChoice { Percent, Money, None };

struct InvoiceDiscount {
    enum class State { Out, FromBox, Fixed };
    State state = State::Out;
    DiscountChoice choice = DiscountChoice::Percent;
    double fixedAmount = 0;  // the amount of State::Fixed

    static InvoiceDiscount out() { return {}; }
    static InvoiceDiscount fromBox(DiscountChoice c) { return {State::FromBox, c, 0}; }
    static InvoiceDiscount fixed(double amount) { return {State::Fixed, DiscountChoice::Percent, amount}; }
};

// The texts of the totals boxes (order entry: Text68, Text5, Text11,
// Text8, Text1 and Text69).
struct InvoiceTotalsBoxes {
    std::string SubTotal;        // Text68
    std::string SalesTax;        // Text5: the amount of the tax
    std::string TaxExempt;       // Text11
    std::string Shipping;        // Text8
    std::string Discount;        // Text1: a percent or an amount, by the choice
    std::string AmountTendered;  // Text69
};

// The amounts, each to the cent.
struct InvoiceTotals {
    double subtotal = 0, salesTax = 0, taxExempt = 0, shipping = 0;
    double discount = 0;  // the amount taken off (0 when the discount is out)
    double tendered = 0;
    double balance = 0;
    // The amounts the discount's percent applies to.
    double beforeDiscount() const { return subtotal + salesTax + taxExempt + shipping; }
    // The balance as order entry shows it, "######.00" (106.50), and in its
    // plain form (106.5), which the rate box's Enter shows.
    std::string balanceText() const;
    std::string plainBalanceText() const;
    bool operator==(const InvoiceTotals&) const = default;
};

// The totals of the boxes with the discount as it stands. Throws
// core::RuntimeError(Overflow) for a number beyond the range of a double.
InvoiceTotals invoiceTotals(const InvoiceTotalsBoxes& boxes, const InvoiceDiscount& discount);

// An amount to the cent, a half away from zero, from its 15 significant
// digits (2.675 is 2.68).
double toCents(double amount);

// The discount a saved invoice's balance took off, from the texts of its
// trailer: subtotal (2) + sales tax (5) + tax exempt (8) + shipping (3) -
// amount tendered (6) - balance due (7), to the cent.
double savedInvoiceDiscount(const std::string& subTotal, const std::string& salesTax, const std::string& taxExempt,
                            const std::string& shipping, const std::string& amountTendered,
                            const std::string& balanceDue);

} // namespace invoicing
