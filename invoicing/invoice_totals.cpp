/*
 * Turns the box texts into rounded amounts and a balance, and works the same sum backwards to
 * recover a saved invoice's discount. Each text is rounded to the cent before it enters a sum, and
 * each sum is rounded again, which clears the binary residue of adding doubles.
 */
#include "invoicing/invoice_totals.h"

#include "core/numbers.h"

namespace invoicing {

namespace {

double amountOf(const std::string& text) { return toCents(core::val(text)); }

} // namespace

double toCents(double amount) { return core::toCents(amount); }

std::string InvoiceTotals::balanceText() const { return core::formatNumber(balance, "######.00"); }

std::string InvoiceTotals::plainBalanceText() const { return core::generalText(balance); }

InvoiceTotals invoiceTotals(const InvoiceTotalsBoxes& boxes, const InvoiceDiscount& discount) {
    InvoiceTotals t;
    // The four charges must be set before the switch, because a percent discount reads them
    // through beforeDiscount().
    t.subtotal = amountOf(boxes.SubTotal);
    t.salesTax = amountOf(boxes.SalesTax);
    t.taxExempt = amountOf(boxes.TaxExempt);
    t.shipping = amountOf(boxes.Shipping);
    t.tendered = amountOf(boxes.AmountTendered);
    switch (discount.state) {
    case InvoiceDiscount::State::Out: break;
    case InvoiceDiscount::State::Fixed: t.discount = toCents(discount.fixedAmount); break;
    case InvoiceDiscount::State::FromBox:
        // The percent itself is not rounded, only its result: 8.125 percent of 200.00 takes off
        // 16.25, where 8.13 would take off 16.26.
        if (discount.choice == DiscountChoice::Money) t.discount = amountOf(boxes.Discount);
        else if (discount.choice == DiscountChoice::Percent)
            t.discount = toCents(t.beforeDiscount() * core::val(boxes.Discount) / 100);
        break;
    }
    // Every amount is whole cents, so the sum is worked to the cent.
    t.balance = toCents(t.beforeDiscount() - t.discount - t.tendered);
    return t;
}

double savedInvoiceDiscount(const std::string& subTotal, const std::string& salesTax, const std::string& taxExempt,
                            const std::string& shipping, const std::string& amountTendered,
                            const std::string& balanceDue) {
    // With subtotal 100.00, tax 6.00, nothing tendered and balance 100.70, the discount is 5.30.
    return toCents(amountOf(subTotal) + amountOf(salesTax) + amountOf(taxExempt) + amountOf(shipping) -
                   amountOf(amountTendered) - amountOf(balanceDue));
}

} // namespace invoicing
