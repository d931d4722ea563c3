#pragma once
// The look-ups of a purchase order: the vendors of an alpha code and the
// vendor picked on the entry screen, and the item of a line priced at the
// vendor's cost with its extension. Plain functions that read the files
// once each and change nothing, so that a screen decides everything before
// it touches a box or a shared variable.
//
// Vendors are compared by their 25-character name (letter case counting,
// the first record from record 1 winning) and items by their 15-character
// number; neither look-up skips a free slot. Deleted vendors are listed
// under their alpha code "O".
//
// Pricing. The line's unit cost is the number the item's Cost text begins
// with (0 when it begins with none), unless the vendor's first cost
// exception for the item (purchasing/cost_exceptions.h) carries a new cost
// that is not 0, negative included. A missing exception file or folder
// holds no exception. A name that matches no vendor refuses the line:
// without the vendor's record number no exception file can be named.
//
// Extension. The leading number of the quantity decides whether the line
// is entered at all (0 refuses it silently); the unit cost and the quantity
// must each be wholly a number (blanks around it allowed: a saved order's
// quantities come back padded to 6). Their product in double precision,
// reduced to 15 significant digits, is shown through "######.00".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "invoicing/line_pricing.h"
#include "purchasing/cost_exceptions.h"

namespace purchasing {

// --- Vendors -------------------------------------------------------------------
// The rows the entry screen lists for an alpha code: name (25), three
// blanks, address (25), three blanks, city, state and zip (25), for every
// record whose alpha code is `letter`, in record order. One walk of the file.
std::vector<std::string> vendorAlphaRows(const core::Session& s, char letter);

// A vendor picked by its name: the first record whose 25-character name
// equals `name` cut or padded to 25 (0 when none), and the record the walk
// ended on (the match, else the file's last record; nothing for an empty
// file).
struct VendorPick {
    int number = 0;
    std::optional<core::VendorRecord> lastRead;
};
VendorPick pickVendor(const core::Session& s, std::string_view name);

// --- Items ---------------------------------------------------------------------
struct PurchasePricing {
    enum class Outcome { Priced, NoItem, NoVendor };
    Outcome outcome = Outcome::NoItem;
    int itemRecord = 0;
    core::ItemRecord item{};
    int vendor = 0;
    // The vendor's entry for the item (the first), and the entry the
    // reading ended on: that one, else the file's last; none for an empty
    // or missing file.
    std::optional<VendorCostException> exception;
    std::optional<VendorCostException> lastRead;
    float cost = 0;  // the item's cost, or the exception's new cost
};
// The item `typed` for the vendor named `vendorName` (its first 25
// characters). Throws core::RuntimeError naming the file when a file cannot
// be read or an exception file is damaged.
PurchasePricing pricePurchaseLine(const core::Session& s, std::string_view typed, std::string_view vendorName);

// The extension of a line; `weight` and `beyondStock` are never set.
invoicing::LineFigures extendPurchaseLine(std::string_view quantity, std::string_view unitCost);

} // namespace purchasing
