#pragma once
// A/P monthly processing: the paid items of one month (of any year)
// dropped from every vendor's open-item file. No confirmation, no ledger
// posting, no message at the end: the rewritten files are the only trace.
//
// Every vendor number from 1 to the count of the edition's vendor file is
// walked, OPEN slots included. Each file is read whole and written back
// whole (each its own write step, through a temporary file renamed over
// it), the kept items in their order, also when nothing was dropped: its
// purchase-order and check numbers are then written as the text read. A
// missing file is skipped and not made; a file that ends inside an item,
// or whose rewrite fails, stays as it was, and the walk goes on with the
// next vendor.
#include <functional>

#include "core/session.h"
#include "core/vendor_open_items.h"

namespace payables {

// Paid: a balance due that rounds to 0.00 at the cent (a half away from
// zero): a residue such as 1.4E-14 left by a sum of Singles counts as
// paid, as does -0.004; 0.01, 0.005 and -0.005 do not.
bool isPaidAtTheCent(double balanceDue);

// Whether monthly processing drops the item: its purchase-order number is
// above 0, the value of its date's first two characters is `month`, and
// it is paid.
bool monthlyProcessingDrops(const core::VendorOpenItem& item, double month);

// Vendor n's file processed, planned into `step`. Returns false, planning
// nothing, when the file is missing. Throws core::RuntimeError naming the
// file when it ends inside an item or may not be written; nothing is then
// planned for it.
bool planVendorProcessing(core::WriteStep& step, const core::Session& s, int vendor, double month);
// The same as a write step of its own.
bool processVendorItems(const core::Session& s, int vendor, double month);

// The walk over the edition's vendors, 1 to the count of its vendor file,
// as one write step (the data folder's lock held throughout). Each
// vendor's processing is planned through step(n, process): the screen runs
// `process` in its trap, which reports a failure, leaves that vendor out
// and goes on, and shows n; the files are rewritten at the end, all of
// them or, should a write fail, none (the failure thrown). Sets SecondRecordNumber and
// RecordNumberText to each vendor in turn, and SecondRecordNumber to 0 at
// the end; leaves the data folder current.
void processPaidVendorItems(core::Session& s, double month,
                            const std::function<void(int vendor, const std::function<void()>& process)>& step);

} // namespace payables
