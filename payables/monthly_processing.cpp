#include "payables/monthly_processing.h"

#include <algorithm>

#include "core/files.h"
#include "core/numbers.h"
#include "core/write_step.h"
#include "masters/vendor_files.h"

namespace payables {

bool isPaidAtTheCent(double balanceDue) { return core::val(core::formatNumber(balanceDue, "0.00")) == 0; }

bool monthlyProcessingDrops(const core::VendorOpenItem& item, double month) {
    return item.poNumberValue() > 0 && core::val(item.InvoiceDate.substr(0, 2)) == month &&
           isPaidAtTheCent(item.BalanceDue);
}

bool planVendorProcessing(core::WriteStep& step, const core::Session& s, int vendor, double month) {
    std::optional<std::vector<core::VendorOpenItem>> items = core::plannedVendorOpenItems(step, s, vendor);
    if (!items) return false;
    // A file that cannot be rewritten is named now, with its vendor, and
    // left out: the others' processing goes on.
    core::requireWritable(core::vendorOpenItemPath(s, vendor));
    std::erase_if(*items, [month](const core::VendorOpenItem& item) { return monthlyProcessingDrops(item, month); });
    core::rewriteVendorOpenItems(step, s, vendor, *items);
    return true;
}

bool processVendorItems(const core::Session& s, int vendor, double month) {
    core::WriteStep step(s.root(), "A/P monthly processing");
    const bool processed = planVendorProcessing(step, s, vendor, month);
    step.commit();
    return processed;
}

void processPaidVendorItems(core::Session& s, double month,
                            const std::function<void(int vendor, const std::function<void()>& process)>& step) {
    // One write step for the walk: the lock held across it, no other program
    // writing a vendor's file between two of them, and every vendor's file
    // rewritten at its end, all or none, synced to the disk once.
    core::WriteStep all(s.root(), "A/P monthly processing");
    const int count = masters::vendorCount(s);
    for (int n = 1; n <= count; ++n) {
        s.SecondRecordNumber = static_cast<int16_t>(n);
        s.RecordNumberText = core::signText(n);
        step(n, [&all, &s, n, month] { planVendorProcessing(all, s, n, month); });
    }
    all.commit();
    s.SecondRecordNumber = 0;
    s.GoToDataFolder();
}

} // namespace payables
