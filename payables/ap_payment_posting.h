#pragma once
// A payment to a vendor against one of its vendor invoices. One posting is
// one write step (core/write_step.h) of three files, in this order: the
// vendor's open items (rewritten with its vendor invoice items alone, the
// paid one changed: every open purchase-order item leaves the file), one
// "A/P PAYMENTS" transaction of the general journal ("GLTRANS.DAT", debit
// payables 210, credit cash 101), and the two accounts' balances in
// "Gl.dat" (each lowered by the payment; a missing account is skipped
// silently).
//
// The step is taken first; then the vendor's file is read again, and the
// payment goes to the chosen invoice only while the file still holds it
// (the same invoice date, purchase-order number and invoice number): a
// purchase order processed meanwhile may have rewritten the file or added
// an invoice, which is then kept. Every check is made before the first
// write; a failure leaves every file byte for byte as it was.
#include <string>
#include <string_view>

#include "core/session.h"
#include "core/vendor_open_items.h"
#include "ledger/gl_transactions.h"

namespace payables {

// The payment screen's row of a vendor invoice item: the invoice date (10)
// and 3 blanks, the invoice number through "00000000" and 6 blanks, the
// check numbers through "000000" with 10 and 12 blanks after them, the
// original amount through "00000.00" and 6 blanks, the balance due through
// "00000.00". A value wider than its mask pushes the later columns right.
std::string apPaymentRow(const core::VendorOpenItem& item);

// The chosen item's boxes when the last Enter posts.
struct ApPaymentBoxes {
    std::string invoiceDate;    // as shown
    std::string invoiceNumber;  // as shown
    std::string checkNumber1;   // as typed
    std::string checkNumber2;   // as typed
    std::string originalShown;  // the original amount as shown, to the cent
};

// The item after a payment P: date, invoice number and check numbers from
// the boxes, the balance lowered by P and rounded to the cent (a half away
// from zero), the original amount the one shown, the last payment date
// today, the payments to date raised by P; the other values as they were.
core::VendorOpenItem paidVendorItem(const core::VendorOpenItem& item, const ApPaymentBoxes& boxes, float payment,
                                    const std::string& today);

// The journal transaction: "GENJOUR", today and a blank, "A/P PAYMENTS";
// D 210 P, C 101 P and four empty slots.
ledger::GlTransaction apPaymentTransaction(const std::string& today, float payment);

// Whether two items are the same invoice: the same invoice date, PO number
// and invoice number.
bool sameInvoice(const core::VendorOpenItem& a, const core::VendorOpenItem& b);
// The place (from 1) among the vendor invoice items of `items` of the
// invoice `chosen` shown at place `row`: that place when it still holds
// it, else the first that does; 0 when none does.
int placeOfInvoice(const std::vector<core::VendorOpenItem>& invoices, const core::VendorOpenItem& chosen, int row);

// One posting, as the screen asks for it.
struct ApPaymentRequest {
    int vendor = 0;
    int row = 0;                  // the chosen item's place in the list, from 1
    core::VendorOpenItem chosen;  // the item as the list showed it
    ApPaymentBoxes boxes;
    float payment = 0;
};

enum class ApPostingResult {
    Posted,
    InvoicesChanged,  // the file no longer holds the chosen invoice: nothing written
};

// The payment as posted: the amount typed to the cent (a half away from
// zero), so the item, the journal, 101, 210 and the payments to date all
// move by it (0.004 posts 0; 10.006 posts 10.01). Throws Overflow beyond a
// Single.
float apPaymentAmount(double typed);

// Posts the payment (see above), r.payment taken to the cent. Returns InvoicesChanged, writing nothing,
// when the vendor's file read again does not hold the chosen invoice.
// Failures throw core::RuntimeError naming the file ("GLTRANS.DAT: cannot
// be read", "1.ven: ends inside an open item (16 values each)"); every
// file is then as it was.
ApPostingResult postApPayment(core::Session& s, const ApPaymentRequest& r);

} // namespace payables
