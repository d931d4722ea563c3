#pragma once
// The payment log "A/R Payment Data": every payment posted since the log
// was last emptied, with the totals of the payments and of the discounts,
// listed on the screen or printed, and the log's purge. A missing log
// lists as an empty one; a log that cannot be read is named, never listed
// as empty.
#include <string>
#include <vector>

#include "core/session.h"

namespace plat { class Printer; }

namespace receivables {

// The screen listing: one row per entry (the name (25) and 6 blanks, the
// invoice number through "00000" and 7 blanks, the date (10) and 6 blanks,
// the discount through "000000.00" and 5 blanks, the payment through
// "000000.00"), and the totals of the payments and the discounts, summed in
// double precision.
// A damaged log lists the entries before the damage and names it in
// `damage` ("PAYDATA.DAT: entry 3 ends before its 5 values"); the printout
// of a damaged log throws that error before the job starts.
struct PaymentLogListing {
    std::vector<std::string> rows;
    double payments = 0;
    double discounts = 0;
    std::string damage;
};
PaymentLogListing paymentLogListing(const core::Session& s);

// The printout: a blank line, the font "courier new", a blank line, size
// 10; the title " A/R Payment Data as of " and today's short date at column
// 30; a blank line, the column headings, a blank line; one line per entry
// (the name's first 23 characters, the invoice number through "00000" at
// 27, the date at 42, the discount and the payment through "00000.00" at
// 62 and 84); a blank line and the totals line. No page breaks of its own.
void printPaymentLog(const core::Session& s, plat::Printer& pr);

// The purge: the log cut to 0 bytes (made empty when missing), a write
// step of its own ("Payment log purge"). Throws core::RuntimeError naming
// the log when it cannot be written; it is then as it was.
void purgePaymentLog(const core::Session& s);

} // namespace receivables
