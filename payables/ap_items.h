#pragma once
// What the A/P ledger and the past-due report ask of one vendor open item
// against the month and year typed. The dates are read as the receivables
// reports read theirs (receivables/ar_items.h: the month is the leading
// number of the date's first two characters, the year that of its last
// four), and each test has its own name, since the reports differ:
//   deposit item               "DEPOSIT" as its kind: the open item of an
//                              order saved with a deposit. The ledger takes
//                              its dates for 0, so it is never of the chosen
//                              month, never paid in it and never past due
//   of the chosen month        invoice month and year both the chosen ones
//   paid in the chosen month   payments above 0, last paid in the chosen
//                              month and year
//   shown                      the item opens its vendor's block: a deposit
//                              item always; any other when it is paid in the
//                              chosen month, has a balance, or has payments
//                              (not 0) and its invoice month or (either one)
//                              its invoice year is the chosen one
//   full line                  of the chosen month with payments (not 0), or
//                              paid in the chosen month: the line with the
//                              payments column
//   balance line               a balance (also after a full line)
//   past due in the ledger     a balance, and not of the chosen month (later
//                              invoices too); never a deposit item
//   past due by range          a balance, and an invoice (year, month) before
//                              the chosen one; deposit items too
#include "core/vendor_open_items.h"
#include "receivables/ar_items.h"

namespace payables {

using receivables::ChosenMonth;

bool isDepositItem(const core::VendorOpenItem& item);
bool isOfChosenMonth(const core::VendorOpenItem& item, ChosenMonth m);
bool isPaidInChosenMonth(const core::VendorOpenItem& item, ChosenMonth m);
bool isShownInLedger(const core::VendorOpenItem& item, ChosenMonth m);
bool hasFullLine(const core::VendorOpenItem& item, ChosenMonth m);
bool hasBalanceLine(const core::VendorOpenItem& item);
bool isLedgerPastDue(const core::VendorOpenItem& item, ChosenMonth m);
bool isPastDueByRange(const core::VendorOpenItem& item, ChosenMonth m);

// The vendor's invoice number as the ledger prints it and the past-due
// report lists it: the number the text begins with as a Single, 0 when it
// begins with none or with one beyond a Single (an open purchase-order
// item has none).
float ledgerInvoiceNumber(const core::VendorOpenItem& item);
// The purchase-order number as a Single, 0 when it begins with no number
// or one beyond a Single.
float ledgerPoNumber(const core::VendorOpenItem& item);

// Vendor n's items for the reports that stop or go on at a vendor whose
// file is missing: a missing file throws core::RuntimeError(FileNotFound)
// naming it ("7.ven: file not found"), one that ends inside an item
// throws naming it too.
std::vector<core::VendorOpenItem> requiredVendorItems(const core::Session& s, int vendor,
                                                      core::OpenItemLengthTest test);

} // namespace payables
