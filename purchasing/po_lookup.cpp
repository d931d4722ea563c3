/*
 * Reads the vendor, item and cost exception files to list vendors, pick one by name and price an
 * order line. Each result is returned by value and the session is only read, so a caller can
 * inspect the outcome before changing anything. Pricing goes from item to vendor to exceptions and
 * stops at the first of the first two that is missing.
 */
#include "purchasing/po_lookup.h"

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "core/recordscan.h"
#include "masters/item_files.h"
#include "masters/vendor_files.h"

namespace purchasing {

// --- Vendors -------------------------------------------------------------------

std::vector<std::string> vendorAlphaRows(const core::Session& s, char letter) {
    using V = core::VendorRecord;
    static const core::PackedField name = core::packedField(&V::Name), address = core::packedField(&V::Address),
                                   city = core::packedField(&V::CityStateZip),
                                   alpha = core::packedField(&V::AlphaCode);
    static const std::string gap(3, ' ');
    std::vector<std::string> rows;
    core::RecordStream in(masters::vendorFilePath(s), V::length);
    for (std::string_view b; in.next(b);) {
        // Only the first character of the alpha code is compared, and letter case counts.
        if (core::fieldOf(b, alpha)[0] != letter) continue;
        std::string row;
        // Three fields of 25 and two gaps of 3 make 81 characters.
        row.reserve(81);
        row.append(core::fieldOf(b, name)).append(gap).append(core::fieldOf(b, address)).append(gap);
        row.append(core::fieldOf(b, city));
        rows.push_back(std::move(row));
    }
    return rows;
}

VendorPick pickVendor(const core::Session& s, std::string_view name) {
    static const core::PackedField field = core::packedField(&core::VendorRecord::Name);
    // The stored name is 25 characters wide, so a shorter name needs its blanks to compare equal.
    const std::string key = core::padCut(name, 25);
    VendorPick pick;
    core::RecordStream in(masters::vendorFilePath(s), core::VendorRecord::length);
    std::string last;
    for (std::string_view b; in.next(b);) {
        last.assign(b);
        if (core::fieldOf(b, field) == key) {
            pick.number = in.number();
            break;
        }
    }
    // The text stays empty only when the file gave no record, and then there is nothing to decode.
    if (!last.empty()) pick.lastRead = in.decode<core::VendorRecord>(last);  // the record last read
    return pick;
}

// --- Items ---------------------------------------------------------------------

PurchasePricing pricePurchaseLine(const core::Session& s, std::string_view typed, std::string_view vendorName) {
    PurchasePricing p;
    p.itemRecord = masters::findItemByNumber(s, typed, {}, &p.item);
    if (p.itemRecord == 0) return p;
    p.vendor = masters::findVendorByName(s, vendorName.substr(0, 25));
    if (p.vendor == 0) {
        p.outcome = PurchasePricing::Outcome::NoVendor;
        return p;
    }
    p.outcome = PurchasePricing::Outcome::Priced;
    p.cost = core::toSingle(masters::itemNumberValue(p.item.Cost.str()));
    const std::vector<VendorCostException> entries = readCostExceptions(s, p.vendor).entries;
    p.exception = firstCostException(entries, typed);
    // The match if there is one, else the file's last entry, which may belong to another item; the
    // cost below uses the match alone.
    p.lastRead = p.exception ? p.exception : entries.empty() ? std::nullopt : std::optional(entries.back());
    // With an item cost of 4.50, a new cost of 0 leaves 4.50, while 3.75 or -1 replaces it.
    if (p.exception && p.exception->newCost() != 0) p.cost = p.exception->newCost();
    return p;
}

invoicing::LineFigures extendPurchaseLine(std::string_view quantity, std::string_view unitCost) {
    invoicing::LineFigures f = invoicing::extendLine(quantity, unitCost, "", "");
    f.weight = 0;
    f.beyondStock = false;
    return f;
}

} // namespace purchasing
