#include "reports/history_close.h"

#include <algorithm>

#include "core/files.h"
#include "core/numbers.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "core/write_step.h"
#include "masters/item_files.h"
#include "masters/vendor_files.h"

namespace reports {

namespace {

// Every record of the file's bytes (up to the last record number there can
// be) decoded, changed and, where it changed, put back in place (a cut-short
// last record that changed is written whole); the rest kept. Nothing when
// no record changes.
template <class R, class F>
std::optional<core::Bytes> changeRecords(const core::fs::path& file, std::string_view bytes, F&& change) {
    std::optional<core::Bytes> out;
    const core::RecordImage records(file, core::Bytes(bytes), R::length);
    R r{};
    core::Bytes changed;
    for (int n = 1; n <= records.count(); ++n) {
        records.getInto(r, n);
        change(r);
        core::encodeRecordInto(r, changed);
        if (changed == records.bytes(n)) continue;
        if (!out) out.emplace(bytes);
        out->replace(static_cast<std::size_t>(n - 1) * R::length, R::length, changed);
    }
    return out;
}

// A file the close changes: made empty when missing, replaced whole when
// its records change, left alone otherwise.
template <class Change> void planFile(core::WriteStep& step, const core::fs::path& p, Change&& change) {
    const std::optional<std::string_view> old = step.plannedView(p);
    if (!old) {
        step.create(p);
        return;
    }
    if (std::optional<core::Bytes> changed = change(p, *old)) step.rewrite(p, std::move(*changed));
}

std::optional<core::Bytes> closedItems(const core::fs::path& file, std::string_view bytes, SalesClose c) {
    return changeRecords<core::ItemRecord>(file, bytes, [c](core::ItemRecord& r) { closeItem(r, c); });
}
std::optional<core::Bytes> rolledHistory(const core::fs::path& file, std::string_view bytes) {
    return changeRecords<core::CustomerItemHistoryRecord>(file, bytes, rollHistory);
}
std::optional<core::Bytes> rolledVendors(const core::fs::path& file, std::string_view bytes) {
    return changeRecords<core::VendorRecord>(file, bytes, rollVendor);
}
void zeroMonths(core::MonthSingles& m) { m.fill(0); }

const char* stepName(SalesClose c) {
    switch (c) {
    case SalesClose::Daily: return "Daily close";
    case SalesClose::Weekly: return "Weekly close";
    case SalesClose::Monthly: return "Monthly close";
    case SalesClose::Yearly: break;
    }
    return "Yearly close";
}

// Each customer number's history file, in customer order: rolled, or made
// empty when missing (in a history folder made first when it is missing).
void planHistoryPass(core::WriteStep& step, const core::Session& s) {
    const core::fs::path customers = s.dataPath("Customer.dat");
    if (!core::fileExists(customers)) {
        step.create(customers);
        return;
    }
    const int count = core::recordCount(core::fileLength(customers), s.customerRecordLength());
    if (count == 0) return;
    const core::fs::path folder = s.accountFolder("custhist");
    std::error_code ec;
    const bool folderMissing = !core::fs::exists(folder, ec);
    if (!folderMissing && !core::fs::is_directory(folder, ec)) throw core::cannotRead(folder);
    if (folderMissing) step.makeFolder(folder);
    const core::FolderNames names(folder);  // listed once
    std::vector<core::fs::path> files = core::accountPaths(names, count, ".txt");
    if (folderMissing) {
        for (const core::fs::path& p : files) step.create(p);
        return;
    }
    for (const core::fs::path& p : step.readAhead(std::move(files))) planFile(step, p, rolledHistory);  // read while the walk works
}

} // namespace

void closeItem(core::ItemRecord& r, SalesClose c) {
    switch (c) {
    case SalesClose::Daily: r.SoldDay = 0; break;
    case SalesClose::Weekly: r.SoldWeek = 0; break;
    case SalesClose::Monthly:
        r.SoldMonth = 0;
        r.BeginInventory = core::toSingle(core::val(r.OnHand.str()));
        r.Receipts = r.WriteOffs = r.TransfersOut = r.TransfersIn = 0;
        break;
    case SalesClose::Yearly:
        r.LastYearMonthSales = r.MonthSales;
        r.SoldYear = 0;
        zeroMonths(r.MonthSales);
        break;
    }
}

void rollHistory(core::CustomerItemHistoryRecord& r) {
    r.SalesMoneyLastYear = r.SalesMoney;
    zeroMonths(r.SalesMoney);
}

void rollVendor(core::VendorRecord& r) {
    r.PurchasesLastYear = r.PurchasesThisYear;
    zeroMonths(r.PurchasesThisYear);
}

core::Bytes closedItemFile(const core::fs::path& file, std::string_view bytes, SalesClose c) {
    return closedItems(file, bytes, c).value_or(core::Bytes(bytes));
}

core::Bytes rolledHistoryFile(const core::fs::path& file, std::string_view bytes) {
    return rolledHistory(file, bytes).value_or(core::Bytes(bytes));
}

core::Bytes rolledVendorFile(const core::fs::path& file, std::string_view bytes) {
    return rolledVendors(file, bytes).value_or(core::Bytes(bytes));
}

void planSalesClose(core::WriteStep& step, const core::Session& s, SalesClose c) {
    planFile(step, masters::itemFilePath(s),
             [c](const core::fs::path& p, std::string_view b) { return closedItems(p, b, c); });
    if (c != SalesClose::Yearly) return;
    planHistoryPass(step, s);
    planFile(step, masters::vendorFilePath(s), rolledVendors);
}

void runSalesClose(const core::Session& s, SalesClose c) {
    core::WriteStep step(s.root(), stepName(c));
    try {
        planSalesClose(step, s, c);
    } catch (const core::RuntimeError& e) {
        // A value no writer stores, or one the close cannot hold: named, and
        // said what was not done.
        if (e.kind() != core::ErrorKind::BadRecord && e.kind() != core::ErrorKind::Overflow) throw;
        throw core::RuntimeError(e.kind(), e.file(), std::string(e.what()) + " - " + stepName(c) + " not done");
    }
    step.commit();
}

} // namespace reports
