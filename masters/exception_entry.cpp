/*
 * Merges the item file with one customer's exception file into list rows, carries a clicked row's
 * values to and from the boxes, and rewrites the exception file. The sheet is the shared state:
 * buildExceptionRows fills its rows, row count, file length and damage text, and saveExceptionRow
 * trusts those instead of reading the file again. A build must therefore come before a save, and a
 * clicked row goes through takeExceptionBoxes in between so that it is marked.
 */
#include "masters/exception_entry.h"

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/numbers.h"
#include "masters/item_files.h"
#include "platform/report_layout.h"

namespace masters {

namespace {
// Files shorter than this hold no entries for the list; a file shorter than
// kEmptyForSave when the list was built is rewritten with the boxes alone.
constexpr std::uintmax_t kEntriesFrom = 10;
constexpr std::uintmax_t kEmptyForSave = 4;
} // namespace

// Only a single digit "1" to "9" picks a price: "3" gives price(3), while "", "0" and "10" fall
// back to Price1.
float exceptionLevelPrice(const core::ItemRecord& item, const std::string& level) {
    if (level.size() == 1 && level[0] >= '1' && level[0] <= '9') return item.price(level[0] - '0');
    return item.Price1;
}

// Padding both to 15 first keeps the three-character comparison in range even for an empty SKU.
// When both begin with blanks the entry's text is returned.
std::string shownExceptionSku(const std::string& entrySku, const std::string& itemSku) {
    const std::string e = core::padCut(entrySku, 15), i = core::padCut(itemSku, 15);
    if (e.compare(0, 3, "   ") == 0 && i.compare(0, 3, "   ") != 0) return i;
    return e;
}

std::string exceptionRowLine(const ExceptionRow& row) {
    // The pieces add up to the 107 passed at the end: 4+2+15+2+30+2+8+5+8+5+8+3+15. A change to
    // one width has to be carried into that total.
    return plat::screenRow({core::formatNumber(row.record, "0000"), plat::blanks(2), core::padCut(row.itemNumber, 15),
                            plat::blanks(2), core::padCut(row.description, 30), plat::blanks(2),
                            core::formatNumber(row.levelPrice, "00000.00"), plat::blanks(5),
                            core::formatNumber(row.newPrice, "00000.00"), plat::blanks(5),
                            core::formatNumber(row.ssp, "00000.00"), plat::blanks(3), core::padCut(row.sku, 15)},
                           107);
}

std::vector<std::string> buildExceptionRows(const core::Session& s, ExceptionSheet& sheet) {
    std::vector<core::ItemRecord> items = readAllItems(s);
    PriceExceptionFile file = readPriceExceptions(s, sheet.customer, true);
    // Only the entries are dropped; file.length stays as read and goes into the sheet. A 6-byte
    // file thus lists no exceptions, yet a save still takes the marked-rows branch because 6 is
    // not below kEmptyForSave.
    if (file.length < kEntriesFrom) file.entries.clear();
    sheet.damage = file.damage;
    const auto first = firstExceptionByRecord(file.entries);

    const int count = static_cast<int>(items.size());
    // The vector grows but never shrinks, so rowCount, not rows.size(), bounds the current list.
    if (static_cast<int>(sheet.rows.size()) < count) sheet.rows.resize(static_cast<std::size_t>(count));
    std::vector<std::string> lines;
    lines.reserve(items.size());
    for (int r = 1; r <= count; ++r) {
        const core::ItemRecord& item = items[static_cast<std::size_t>(r - 1)];
        ExceptionRow& row = sheet.rows[static_cast<std::size_t>(r - 1)];
        auto found = first.find(r);
        const CustomerPriceException* e = found == first.end() ? nullptr : &file.entries[found->second];
        // Marks are set here and never cleared, so the marks of a previous customer must be gone
        // before a build for another one.
        if (e) {
            row.entry = *e;
            row.marked = true;
        }
        row.record = r;
        row.itemNumber = item.ItemNumber.str();
        row.description = item.Description.str();
        row.levelPrice = exceptionLevelPrice(item, sheet.priceLevel);
        row.newPrice = e ? e->newPrice() : 0;
        row.ssp = e ? e->ssp() : 0;
        row.sku = shownExceptionSku(e ? e->SKU : "", item.SKU.str());
        lines.push_back(exceptionRowLine(row));
    }
    sheet.rowCount = count;
    sheet.fileLength = file.length;
    return lines;
}

CustomerPriceException exceptionBoxes(const ExceptionRow& row) {
    CustomerPriceException b;
    b.ItemRecordNumber = std::to_string(row.record);
    b.ItemNumber = row.itemNumber;
    b.Description = row.description;
    b.Price = core::formatNumber(row.levelPrice, "#####.00");
    b.NewPrice = core::formatNumber(row.newPrice, "#####.00");
    b.SSP = core::formatNumber(row.ssp, "#####.00");
    b.SKU = row.sku;
    return b;
}

// Replaces the whole entry, but leaves the row's shown newPrice and ssp as they were until the
// next build.
void takeExceptionBoxes(ExceptionRow& row, const CustomerPriceException& boxes) {
    row.entry = boxes;
    row.sku = boxes.SKU;
    row.marked = true;
}

bool saveExceptionRow(const core::Session& s, ExceptionSheet& sheet, int picked, const CustomerPriceException& boxes) {
    if (sheet.customer < 1 || picked < 1 || picked > sheet.rowCount) return false;
    // A damaged file is never rewritten: the entries after the damage would go.
    if (!sheet.damage.empty()) throw core::RuntimeError(core::ErrorKind::Refused, "", sheet.damage);
    ExceptionRow& row = sheet.rows[static_cast<std::size_t>(picked - 1)];
    // Just the price, SSP and SKU come from the boxes in the marked-rows branch; the other values
    // stay those of row.entry. The mark is not set here, so an unmarked picked row would be left
    // out of that branch.
    row.entry.NewPrice = boxes.NewPrice;
    row.entry.SSP = boxes.SSP;
    row.sku = core::padCut(boxes.SKU, 15);

    std::string bytes;
    // The length is the one from the last build and is not updated after the write, so the rows
    // need building again before another save.
    if (sheet.fileLength < kEmptyForSave) {
        bytes = encodePriceException(boxes, ExceptionForm::AsHeld);
    } else {
        for (int r = 1; r <= sheet.rowCount; ++r) {
            const ExceptionRow& m = sheet.rows[static_cast<std::size_t>(r - 1)];
            if (!m.marked) continue;
            CustomerPriceException e = m.entry;
            // The row's SKU replaces the entry's, so an item SKU shown in place of a blank one is
            // written to the customer's file too.
            e.SKU = m.sku;
            bytes += encodePriceException(e, ExceptionForm::Masked);
        }
    }
    writePriceExceptions(s, sheet.customer, bytes);
    return true;
}

} // namespace masters
