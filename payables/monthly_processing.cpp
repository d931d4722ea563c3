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

bool processVendorItems(const core::Session& s, int vendor, double month) {
    core::WriteStep step(s.root(), "A/P monthly processing");
    std::optional<std::vector<core::VendorOpenItem>> items = core::plannedVendorOpenItems(step, s, vendor);
    if (!items) return false;
    std::erase_if(*items, [month](const core::VendorOpenItem& item) { return monthlyProcessingDrops(item, month); });
    core::rewriteVendorOpenItems(step, s, vendor, *items);
    step.commit();
    return true;
}

void processPaidVendorItems(core::Session& s, double month,
                            const std::function<void(int vendor, const std::function<void()>& process)>& step) {
    // One lock for the walk: each vendor's step takes it again at no cost,
    // and no other program writes a vendor's file between two of them.
    core::DataFolderLock lock(s.root());
    const int count = masters::vendorCount(s);
    for (int n = 1; n <= count; ++n) {
        s.SecondRecordNumber = static_cast<int16_t>(n);
        s.RecordNumberText = core::signText(n);
        step(n, [&s, n, month] { processVendorItems(s, n, month); });
    }
    s.SecondRecordNumber = 0;
    s.GoToDataFolder();
}

} // namespace payables
