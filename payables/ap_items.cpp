/*
 * Decides which of a vendor's open items belong in a ledger or a past-due listing for a chosen
 * month, and reads those items for callers that need the file to exist. The tests look only at the
 * item and the month passed in, and the later ones are built from the earlier ones, so a change to
 * what counts as a deposit or as the chosen month reaches nearly all of them.
 */
#include "payables/ap_items.h"

#include "core/errors.h"
#include "core/numbers.h"

namespace payables {

namespace {

// The leading number of a text as a Single; 0 when it has none or one
// beyond a Single.
float leadingSingle(std::string_view text) {
    // Text such as "INV1" has no leading number and gives 0, while "12A" gives 12. A number like
    // 1E39 is beyond a Single and makes the conversion throw; it becomes 0 too, so one odd entry
    // does not stop the caller.
    try {
        return core::toSingle(core::val(text));
    } catch (const core::RuntimeError&) {
        return 0;
    }
}

} // namespace

bool isDepositItem(const core::VendorOpenItem& item) { return item.EntryKind == "DEPOSIT"; }

bool isOfChosenMonth(const core::VendorOpenItem& item, ChosenMonth m) {
    return !isDepositItem(item) && receivables::isDateOfChosenMonth(item.InvoiceDate, m);
}

bool isPaidInChosenMonth(const core::VendorOpenItem& item, ChosenMonth m) {
    return !isDepositItem(item) && item.PaymentsToDate > 0 &&
           receivables::isDateOfChosenMonth(item.LastPaymentDate, m);
}

bool isShownInLedger(const core::VendorOpenItem& item, ChosenMonth m) {
    if (isDepositItem(item)) return true;
    // Either match is enough. For March 2026 a settled item with payments is shown when dated
    // March 2025 or July 2026, but not July 2025, unless its last payment fell in the chosen
    // month.
    const bool monthOrYear = receivables::monthOfDate(item.InvoiceDate) == m.month ||
                             receivables::yearOfDate(item.InvoiceDate) == m.year;
    return isPaidInChosenMonth(item, m) || item.BalanceDue != 0 || (item.PaymentsToDate != 0 && monthOrYear);
}

bool hasFullLine(const core::VendorOpenItem& item, ChosenMonth m) {
    return (isOfChosenMonth(item, m) && item.PaymentsToDate != 0) || isPaidInChosenMonth(item, m);
}

bool hasBalanceLine(const core::VendorOpenItem& item) { return item.BalanceDue != 0; }

// An item dated after the chosen month counts here as well; isPastDueByRange takes only earlier
// dates.
bool isLedgerPastDue(const core::VendorOpenItem& item, ChosenMonth m) {
    return !isDepositItem(item) && item.BalanceDue != 0 && !isOfChosenMonth(item, m);
}

bool isPastDueByRange(const core::VendorOpenItem& item, ChosenMonth m) {
    return item.BalanceDue != 0 && receivables::isDateBeforeChosenMonth(item.InvoiceDate, m);
}

float ledgerInvoiceNumber(const core::VendorOpenItem& item) { return leadingSingle(item.InvoiceNumber); }
float ledgerPoNumber(const core::VendorOpenItem& item) { return leadingSingle(item.PoNumber); }

std::vector<core::VendorOpenItem> requiredVendorItems(const core::Session& s, int vendor,
                                                      core::OpenItemLengthTest test) {
    std::optional<std::vector<core::VendorOpenItem>> items = core::readVendorOpenItemsIfPresent(s, vendor, test);
    // A missing file is an error here, while a file that is present but empty gives an empty list.
    if (!items)
        throw core::RuntimeError(core::ErrorKind::FileNotFound,
                                 core::messageName(core::vendorOpenItemPath(s, vendor)), "file not found");
    return std::move(*items);
}

} // namespace payables
