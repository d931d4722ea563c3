#include "receivables/purge_paid.h"

#include <algorithm>
#include <cmath>

#include "core/files.h"
#include "core/write_step.h"
#include "core/numbers.h"
#include "core/records.h"
#include "masters/customer_files.h"

namespace receivables {

bool isPaid(double balanceDue) {
    // Rounded at four decimals, a half to the even neighbour.
    return balanceDue == 0 || std::nearbyint(balanceDue * 10000) == 0;
}

bool purgeDrops(const core::CustomerOpenItem& item, const PurgeRule& rule) {
    if (!(item.invoiceNumberValue() > 0)) return true;
    if (!isPaid(item.BalanceDue)) return false;
    switch (rule.kind) {
    case PurgeKind::Month: return core::val(item.InvoiceDate.substr(0, 2)) == rule.month;
    case PurgeKind::Year: return item.InvoiceDate.substr(6, 4) == rule.year;  // the date is 10 characters
    case PurgeKind::All: return true;
    }
    return false;
}

namespace {

// The purge of the open-item file at `file`, planned; false when it is missing.
bool planPurgeOf(core::WriteStep& step, const core::fs::path& file, const PurgeRule& rule) {
    const std::optional<std::string_view> bytes = step.plannedView(file);
    if (!bytes) return false;
    // A file that cannot be rewritten is named now, with its customer, and
    // left out: the others' purge goes on.
    step.checkWritableNow(file);
    std::vector<core::CustomerOpenItem> items =
        core::decodeOpenItems(*bytes, core::messageName(file), core::InvoiceNumberAs::Single);
    std::erase_if(items, [&rule](const core::CustomerOpenItem& item) { return purgeDrops(item, rule); });
    core::Bytes purged = core::encodeOpenItems(items);
    if (purged != *bytes) step.rewrite(file, std::move(purged));  // a file the purge leaves as it is is not written
    return true;
}

} // namespace

bool planCustomerPurge(core::WriteStep& step, const core::Session& s, int customer, const PurgeRule& rule) {
    return planPurgeOf(step, core::openItemPath(s, customer), rule);
}

bool purgeCustomerItems(const core::Session& s, int customer, const PurgeRule& rule) {
    core::WriteStep step(s.root(), "Purge of paid invoices");
    const bool purged = planCustomerPurge(step, s, customer, rule);
    step.commit();
    return purged;
}

void purgePaidInvoices(core::Session& s, const PurgeRule& rule,
                       const std::function<void(int customer, const std::function<void()>& purge)>& step) {
    // One write step for the walk: the lock held across it (held by another
    // program, the purge is refused before the first customer), and the
    // files of every customer rewritten at its end, all or none, synced to
    // the disk once.
    core::WriteStep all(s.root(), "Purge of paid invoices");
    const int count =
        masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) { return masters::customerCount<R>(s); });
    const core::FolderNames files(core::openItemFolder(s));  // listed once
    // Read while the walk works.
    const std::vector<core::fs::path>& paths = all.readAhead(core::accountPaths(files, count, core::kOpenItemExtension));
    for (int n = 1; n <= count; ++n) {
        s.SecondRecordNumber = static_cast<int16_t>(n);
        s.RecordNumberText = core::signText(n);
        step(n, [&all, &paths, n, &rule] { planPurgeOf(all, paths[static_cast<std::size_t>(n - 1)], rule); });
    }
    all.commit();
    s.OpenItem = core::OpenItemValues{};
    s.OpenItemDate = "";
    s.InvoiceNumberValue = 0;
    s.GoToDataFolder();
}

} // namespace receivables
