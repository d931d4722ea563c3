#pragma once
// A customer's payment against one open invoice. One posting is one write
// step (core/write_step.h) of three parts, written in this order: the
// customer's open items rewritten (the invoice's balance, payments, check
// numbers and last payment date), one "A/R PAYMENTS" transaction of the
// general journal with its account balances (cash 101 up by the payment,
// receivables 110 down by payment and discount, discounts taken 511 up by
// the discount), and one entry appended to the payment log. The journal
// and the log are appended to after their last entry is read, not the
// whole file (ledger/log_append.h).
//
// The step takes the data folder's lock before the customer's file is read
// again: it must still hold the chosen invoice at its place. Every write is
// checked before the first; when one fails all the same, every file is put
// back as it was and the failing write's error names the file, so the
// posting is made whole or not at all.
#include <string>
#include <string_view>
#include <vector>

#include "core/open_items.h"
#include "core/session.h"
#include "ledger/gl_transactions.h"

namespace receivables {

// Whether a box holds a plain decimal number: blanks allowed around it, an
// optional sign, then digits with an optional point and decimals (or a
// point and decimals). "1,5", "1E3", "abc" and an empty box are not.
bool isPlainDecimal(std::string_view text);

// The payment screen's row of an item: the invoice date (10) and 2 blanks,
// the invoice number through "00000" and 4 blanks, the check numbers
// through "000000" with 4 and 6 blanks after them, the original amount
// through "00000.00" and 3 blanks, the balance due through "00000.00".
std::string paymentListRow(const core::CustomerOpenItem& item);

// What the payment screen's boxes hold when its last Enter posts.
struct PaymentBoxes {
    std::string invoiceDate;    // the chosen item's, as shown
    std::string invoiceNumber;  // as shown
    std::string checkNumber1;   // as typed
    std::string checkNumber2;   // as typed
    std::string originalShown;  // the original amount as shown, to the cent
    std::string payment;        // as typed
    std::string discount;       // as typed
};

// The item after a payment P with discount D: date, number and check
// numbers from the boxes, the balance lowered by P + D in double precision
// and rounded to the cent (a half away from zero), the original amount the
// one shown, the last payment date today, the payments to date raised by
// P, the note a single blank.
core::CustomerOpenItem paidItem(const core::CustomerOpenItem& item, const PaymentBoxes& boxes, float payment,
                                float discount, const std::string& today);

// The journal transaction: "GENJOUR", today and a blank, "A/R PAYMENTS";
// D 101 P, C 110 P + D, D 511 D (written even when D is 0), and three
// empty slots.
ledger::GlTransaction paymentTransaction(const std::string& today, float payment, float discount);

// One posting, as the screen asks for it.
struct PaymentRequest {
    int customer = 0;
    std::string customerName;      // the customer record's, 25 characters
    int row = 0;                   // the chosen item's place in the list, from 1
    core::CustomerOpenItem chosen; // the item as the list showed it
    PaymentBoxes boxes;
    float payment = 0;
    float discount = 0;
};

enum class PostingResult {
    Posted,
    ItemsChanged,  // the file no longer holds the chosen invoice at its place: nothing written
};

// Posts the payment (see above). Returns ItemsChanged, writing nothing,
// when the customer's file read again does not hold the chosen item's
// invoice date and number at its row. Failures throw core::RuntimeError
// naming the file (one that cannot be read, or the write that failed);
// every file is then as it was. A posted payment is left in GlEntry.
PostingResult postPayment(core::Session& s, const PaymentRequest& r);

// What a payment screen says when the payment was posted but the open items
// cannot be read again to list them (a read error): that the payment was
// posted, and what failed, so that it is never posted a second time. The A/R
// and A/P payment screens share it ("Payment Posted Query").
std::string postedButNotListedText(const core::RuntimeError& e);

} // namespace receivables
