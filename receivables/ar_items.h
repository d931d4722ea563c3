#pragma once
// What the A/R ledger, the past-due report and the A/R totals share: the
// month and year typed, the tests they make of one open item against them,
// and the walk over a range of the customer file.
//
// Months and years are compared as numbers: an item's invoice month is the
// leading number of the first two characters of its invoice date, its
// invoice year that of the last four; its payment month and year come the
// same way from the last payment date (a blank date gives 0). So "05" and
// "5" are the same month, and a month outside 1 to 12 is simply never met.
//
// The reports differ in their tests, so each test has its own name:
//   of the chosen month       invoice month and year both the chosen ones
//   paid in the chosen month  payments above 0 and the last payment in the
//                             chosen month and year (the ledger)
//   last paid in the month    the last payment in the chosen month and year,
//                             whatever the payments (the totals on screen)
//   past due in the ledger    a balance, and not of the chosen month: later
//                             invoices too, as the ledger's amount due
//                             counts them there
//   past due before           a balance, and an invoice (year, month) before
//                             the chosen one (the past-due report by range)
#include <functional>
#include <string_view>

#include "core/open_items.h"
#include "core/records.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "masters/customer_files.h"

namespace receivables {

// The number a typed text begins with, blanks skipped; 0 when it begins
// with none, or with one beyond a double. 0 counts as not entered.
double typedValue(std::string_view text);
// A whole number typed (a customer number, a company number): its value
// rounded (a half to the even neighbour), kept within the int range.
int typedWholeNumber(std::string_view text);

struct ChosenMonth {
    double month = 0;
    double year = 0;
};

// A date's month and year as the reports read them: the leading numbers of
// its first two and of its last four characters (0 for a blank date). The
// payables reports read their vendors' dates the same way.
double monthOfDate(std::string_view date);
double yearOfDate(std::string_view date);
// Whether a date is of the chosen month and year; whether its (year,
// month) comes before the chosen one.
bool isDateOfChosenMonth(std::string_view date, ChosenMonth m);
bool isDateBeforeChosenMonth(std::string_view date, ChosenMonth m);

double invoiceMonthOf(const core::CustomerOpenItem& item);
double invoiceYearOf(const core::CustomerOpenItem& item);
double paymentMonthOf(const core::CustomerOpenItem& item);
double paymentYearOf(const core::CustomerOpenItem& item);

bool isOfChosenMonth(const core::CustomerOpenItem& item, ChosenMonth m);
bool isPaidInChosenMonth(const core::CustomerOpenItem& item, ChosenMonth m);
bool isLastPaidInChosenMonth(const core::CustomerOpenItem& item, ChosenMonth m);
bool isLedgerPastDue(const core::CustomerOpenItem& item, ChosenMonth m);
bool isPastDueBefore(const core::CustomerOpenItem& item, ChosenMonth m);

// The ledger's line for an item: the long form (with the payments) for an
// item paid in the chosen month or of the chosen month with payments (not
// 0, negative ones too); the short form for any other item with a balance;
// none for the rest.
enum class LedgerLineForm { None, Long, Short };
LedgerLineForm ledgerLineForm(const core::CustomerOpenItem& item, ChosenMonth m);

// How the printed reports and the totals read an open-item file: value 2
// as a number, and a file of 9 bytes or fewer holds nothing.
inline constexpr core::OpenItemReading kReportReading{core::InvoiceNumberAs::Single,
                                                      core::OpenItemLengthTest::MoreThanNineBytes};

// Customers `from` to `to` of the customer file of the session's edition in
// record order, the range cut to the records the file holds: f(record,
// number), the record a core::CustomerRecord or a core::WorldCustomerRecord
// (f takes either). One reading of the file.
template <class F> void forEachCustomer(const core::Session& s, int from, int to, F&& f) {
    if (from > to) return;
    masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        core::forEachRecord<R>(masters::customerFilePath<R>(s), [&](const R& r, int n) {
            if (n > to) return false;
            if (n >= from) f(r, n);
            return true;
        });
    });
}

// The third line of a customer's address block on the ledger and the
// statements: the USA city, the World second address line.
inline std::string addressBlockLine3(const core::CustomerRecord& r) { return r.City.str(); }
inline std::string addressBlockLine3(const core::WorldCustomerRecord& r) { return r.Address2.str(); }

// Empties what a ledger or past-due run leaves in the shared variables:
// the report totals, the balance and original amount of the open-item
// line, and the chosen month.
void clearLedgerTotals(core::Session& s);

} // namespace receivables
