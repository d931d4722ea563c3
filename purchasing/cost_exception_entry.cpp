/*
 * Keeps a sheet of rows, one per item record, and rewrites a vendor's cost exception file from it.
 * A listing fills the rows from the item file and the vendor's file, a pick replaces one row's
 * entry with its box texts, and a save encodes the marked rows. The calls must come in that order:
 * the save trusts the row count and file length left by the last listing and does not read the
 * file again.
 */
#include "purchasing/cost_exception_entry.h"

#include <unordered_map>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "core/records.h"
#include "core/write_step.h"
#include "masters/item_files.h"

namespace purchasing {

namespace {
// The listing takes entries from files longer than kEntriesFrom - 1 bytes;
// a file shorter than kEmptyForSave at the listing gets the boxes alone.
constexpr std::uintmax_t kEntriesFrom = 10;
// Lengths 4 to 9 fall between the two limits: a file of 6 bytes lists no entries, yet its save
// writes the marked rows, which are then just those picked since the listing.
constexpr std::uintmax_t kEmptyForSave = 4;
} // namespace

std::string costExceptionRowLine(const CostExceptionRow& row) {
    std::string line;
    line.reserve(96);
    line.append(core::formatNumber(row.record, "0000"))
        .append(2, ' ')
        .append(core::padCut(row.itemNumber, 15))
        .append(2, ' ')
        .append(core::padCut(row.description, 30))
        .append(8, ' ')
        .append(core::formatNumber(core::toSingle(core::val(row.costText)), "00000.00"))
        .append(6, ' ')
        .append(core::formatNumber(row.newCost, "0000.00"));
    return line;
}

// Both files are read before any row is touched, so a throw from either read leaves the sheet's
// rows, count and length as they were.
std::vector<std::string> listCostExceptions(const core::Session& s, CostExceptionSheet& sheet) {
    using I = core::ItemRecord;
    static const core::PackedField number = core::packedField(&I::ItemNumber),
                                   description = core::packedField(&I::Description),
                                   cost = core::packedField(&I::Cost);
    const core::RecordImage items = masters::readItemImage(s);
    CostExceptionFile file = readCostExceptions(s, sheet.vendor);
    // The entries alone are dropped; the true length is still stored below, because the save
    // chooses its form by it.
    if (file.length < kEntriesFrom) file.entries.clear();
    // The first entry of each record number.
    std::unordered_map<int, std::size_t> first;
    // try_emplace ignores a key already present: with record 5 at places 0 and 3, place 0 stays.
    // The later one reaches no row, so a save from the rows does not write it.
    for (std::size_t i = 0; i < file.entries.size(); ++i) first.try_emplace(file.entries[i].itemRecord(), i);

    const int count = items.count();
    // The rows only grow, so after the item file shrinks the vector is longer than the list;
    // rowCount, not its size, is the limit to use.
    if (static_cast<int>(sheet.rows.size()) < count) sheet.rows.resize(static_cast<std::size_t>(count));
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int r = 1; r <= count; ++r) {
        const std::string_view b = items.bytes(r);
        CostExceptionRow& row = sheet.rows[static_cast<std::size_t>(r - 1)];
        row.record = r;
        row.itemNumber = core::fieldOf(b, number);
        row.description = core::fieldOf(b, description);
        row.costText = core::fieldOf(b, cost);
        // The row's old entry is not cleared and may belong to the vendor listed before, so
        // `entry` means something only while `marked` is true.
        row.marked = false;
        row.newCost = 0;
        if (auto found = first.find(r); found != first.end()) {
            row.entry = file.entries[found->second];
            row.entry.Cost = core::trimBoth(core::fileNumber(row.entry.cost()));
            row.newCost = row.entry.newCost();
            row.marked = true;
        }
        lines.push_back(costExceptionRowLine(row));
    }
    // Rows past the item file (it shrank) keep no marks.
    for (std::size_t r = static_cast<std::size_t>(count); r < sheet.rows.size(); ++r) sheet.rows[r].marked = false;
    sheet.rowCount = count;
    sheet.fileLength = file.length;
    return lines;
}

VendorCostException pickCostExceptionRow(CostExceptionRow& row) {
    VendorCostException b;
    b.ItemRecordNumber = std::to_string(row.record);
    b.Description = row.description;
    b.ItemNumber = row.itemNumber;
    b.Cost = core::formatNumber(core::toSingle(core::val(row.costText)), "####.00");
    b.NewCost = core::formatNumber(row.newCost, "####.00");
    // This replaces an entry read from the file, so the row's description and cost become those
    // the item file had at the listing.
    row.entry = b;
    row.marked = true;
    return b;
}

namespace {
// Whether a value reads back as its reader takes it.
template <class F> bool readsBack(F read) {
    try {
        read();
        return true;
    } catch (const core::RuntimeError&) {
        return false;
    }
}
} // namespace

CostSave saveCostExceptionRow(const core::Session& s, CostExceptionSheet& sheet, int picked,
                              const VendorCostException& boxes) {
    // Each refusal comes before the sheet is changed, so a refused save leaves the row's entry as
    // it was.
    if (sheet.vendor < 1 || picked < 1 || picked > sheet.rowCount) return CostSave::NothingPicked;
    const bool asTyped = sheet.fileLength < kEmptyForSave;
    if (asTyped && !readsBack([&] { boxes.itemRecord(); })) return CostSave::RecordOutOfRange;
    if (asTyped && !readsBack([&] { boxes.cost(); })) return CostSave::CostOutOfRange;
    if (!readsBack([&] { boxes.newCost(); })) return CostSave::NewCostOutOfRange;
    // In the marked-row form this is the one box that reaches the file; the other four values come
    // from the row's entry, which is why the pick must come first.
    sheet.rows[static_cast<std::size_t>(picked - 1)].entry.NewCost = boxes.NewCost;

    std::string bytes;
    if (asTyped) {
        bytes = encodeCostException(boxes, CostExceptionForm::AsTyped);
    } else {
        // Row r - 1 holds record r, so counting upwards gives record order. If no row is marked,
        // the file is rewritten empty.
        for (int r = 1; r <= sheet.rowCount; ++r) {
            const CostExceptionRow& m = sheet.rows[static_cast<std::size_t>(r - 1)];
            if (m.marked) bytes += encodeCostException(m.entry, CostExceptionForm::Listed);
        }
    }
    core::WriteStep step(s.root(), "Vendor cost exceptions");
    writeCostExceptions(step, s, sheet.vendor, bytes);
    step.commit();
    return CostSave::Saved;
}

} // namespace purchasing
