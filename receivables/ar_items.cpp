/*
 * Turns stored dates and typed texts into numbers and builds the item tests of the reports on
 * them. The tests read dates through monthOfDate and yearOfDate, so a date that does not parse
 * compares as month 0 or year 0 instead of stopping a report. Nothing here keeps state;
 * clearLedgerTotals alone changes the session.
 */
#include "receivables/ar_items.h"

#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "masters/customer_files.h"

namespace receivables {

namespace {

double leadingNumber(std::string_view text) {
    try {
        return core::val(text);
    } catch (const core::RuntimeError&) {
        return 0;
    }
}

} // namespace

// The month of a 10-character date: its first two characters; the year:
// its last four.
double monthOfDate(std::string_view date) { return leadingNumber(date.substr(0, 2)); }
// The size test keeps size() - 4 from wrapping below zero, which would make substr throw; a text
// of four characters or fewer is read whole.
double yearOfDate(std::string_view date) {
    return leadingNumber(date.size() > 4 ? date.substr(date.size() - 4) : date);
}

bool isDateOfChosenMonth(std::string_view date, ChosenMonth m) {
    return monthOfDate(date) == m.month && yearOfDate(date) == m.year;
}

// The month decides only within the same year: for 3/2024, "12/15/2023" comes before and
// "04/01/2024" does not.
bool isDateBeforeChosenMonth(std::string_view date, ChosenMonth m) {
    const double year = yearOfDate(date);
    return year < m.year || (year == m.year && monthOfDate(date) < m.month);
}

double typedValue(std::string_view text) { return leadingNumber(text); }

// Clamped while still a double, because casting a double beyond the int range is undefined: "2.5"
// gives 2, "3000000000" gives 2147483647.
int typedWholeNumber(std::string_view text) {
    const double v = std::nearbyint(typedValue(text));
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

double invoiceMonthOf(const core::CustomerOpenItem& item) { return monthOfDate(item.InvoiceDate); }
double invoiceYearOf(const core::CustomerOpenItem& item) { return yearOfDate(item.InvoiceDate); }
double paymentMonthOf(const core::CustomerOpenItem& item) { return monthOfDate(item.LastPaymentDate); }
double paymentYearOf(const core::CustomerOpenItem& item) { return yearOfDate(item.LastPaymentDate); }

bool isOfChosenMonth(const core::CustomerOpenItem& item, ChosenMonth m) {
    return isDateOfChosenMonth(item.InvoiceDate, m);
}

bool isLastPaidInChosenMonth(const core::CustomerOpenItem& item, ChosenMonth m) {
    return isDateOfChosenMonth(item.LastPaymentDate, m);
}

bool isPaidInChosenMonth(const core::CustomerOpenItem& item, ChosenMonth m) {
    return item.PaymentsToDate > 0 && isLastPaidInChosenMonth(item, m);
}

bool isLedgerPastDue(const core::CustomerOpenItem& item, ChosenMonth m) {
    return item.isOpen() && !isOfChosenMonth(item, m);
}

bool isPastDueBefore(const core::CustomerOpenItem& item, ChosenMonth m) {
    return item.isOpen() && isDateBeforeChosenMonth(item.InvoiceDate, m);
}

// A February invoice paid off in March has no balance left, yet gets the long form when March is
// chosen and none when April is.
LedgerLineForm ledgerLineForm(const core::CustomerOpenItem& item, ChosenMonth m) {
    if (isPaidInChosenMonth(item, m) || (isOfChosenMonth(item, m) && item.PaymentsToDate != 0))
        return LedgerLineForm::Long;
    return item.isOpen() ? LedgerLineForm::Short : LedgerLineForm::None;
}

void clearLedgerTotals(core::Session& s) {
    s.LedgerTotal = s.LedgerTotal2 = s.LedgerTotal3 = s.LedgerTotal4 = s.LedgerTotal5 = 0;
    s.OpenItem.BalanceDue = 0;
    s.OpenItem.OriginalAmount = 0;
    s.SelectedMonth.clear();
}

} // namespace receivables
