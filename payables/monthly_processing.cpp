#include "payables/monthly_processing.h"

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

namespace {

// The processing of the open-item file at `file`, planned; false when it is
// missing.
bool planProcessingOf(core::WriteStep& step, const core::fs::path& file, double month) {
    const std::optional<std::string_view> bytes = step.plannedView(file);
    if (!bytes) return false;
    // A file that cannot be rewritten is named now, with its vendor, and
    // left out: the others' processing goes on.
    step.checkWritableNow(file);
    std::vector<core::VendorOpenItem> items = core::decodeVendorOpenItems(*bytes, core::messageName(file));
    std::erase_if(items, [month](const core::VendorOpenItem& item) { return monthlyProcessingDrops(item, month); });
    core::Bytes kept = core::encodeVendorOpenItems(items);
    if (kept != *bytes) step.rewrite(file, std::move(kept));  // a file left as it is is not written
    return true;
}

} // namespace

bool planVendorProcessing(core::WriteStep& step, const core::Session& s, int vendor, double month) {
    return planProcessingOf(step, core::vendorOpenItemPath(s, vendor), month);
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
    const core::FolderNames files(core::vendorOpenItemFolder(s));  // listed once
    // Read while the walk works.
    const std::vector<core::fs::path>& paths =
        all.readAhead(core::accountPaths(files, count, core::kVendorOpenItemExtension));
    for (int n = 1; n <= count; ++n) {
        s.SecondRecordNumber = static_cast<int16_t>(n);
        s.RecordNumberText = core::signText(n);
        step(n, [&all, &paths, n, month] { planProcessingOf(all, paths[static_cast<std::size_t>(n - 1)], month); });
    }
    all.commit();
    s.SecondRecordNumber = 0;
    s.GoToDataFolder();
}

} // namespace payables
