#pragma once
// The look-up and pricing of an invoice line and its extension, as the two
// item pages use them; plain functions that read files and change nothing,
// so that a page decides everything before it touches a box or a line.
//
// Look-up. A typed item number is compared, cut or padded with blanks to
// 15 characters, with the 15-character item number of each record of the
// item file from record 1; letter case counts and the first match wins.
// Deleted slots are never found: an item number of blanks only, or "OPEN"
// with a description beginning "OPEN". The invoice customer is found by its
// 25-character name (the first record that carries it). The line is priced
// at the customer's price level ("1" to "9" take Price1 to Price9; any other
// level takes Price1), and the customer's first exception entry for the item
// ("custwks/<n>.txt", compared over 15 characters) replaces that price when
// its new price is not 0. A missing exception file or folder holds no
// exception.
//
// Extension. The leading number of the quantity decides whether the line is
// entered at all (0 refuses it silently); the unit price and the quantity
// must each be wholly a number, and their product in double precision,
// reduced to 15 significant digits, is shown through "######.00". The line
// weight is the quantity times the leading number of the unit weight, as a
// Single.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "masters/price_exceptions.h"

namespace invoicing {

// --- Look-up and pricing -----------------------------------------------------
// A slot the item screens left deleted.
bool isDeletedItemSlot(const core::ItemRecord& r);
// The first record (not a deleted slot) whose item number equals `typed`
// cut or padded to 15; 0 when none. Read through the item index
// (masters::findItemByNumber): the file is walked at most once.
int findLineItem(const core::Session& s, std::string_view typed, core::ItemRecord* found = nullptr);

// The customer's exception entries for one item, as the page reads them.
struct ExceptionLookup {
    // The entry the reading ended on: the first for the item, else the
    // file's last; none for an empty or missing file.
    std::optional<masters::CustomerPriceException> lastRead;
    bool matched = false;
    // The customer's price when an entry for the item carries a new price.
    std::optional<float> newPrice() const;
};
ExceptionLookup findPriceException(const core::Session& s, int customer, std::string_view itemKey);

struct LinePricing {
    enum class Outcome { Priced, NoItem, NoCustomer };
    Outcome outcome = Outcome::NoItem;
    int itemRecord = 0;
    core::ItemRecord item{};
    int customer = 0;
    ExceptionLookup exception;
    float price = 0;  // the level price, or the exception's new price
    // The on-hand text reads as 0 or less.
    bool outOfStock = false;
};
// Looks up `typed` for the customer named `customerName` at `priceLevel`.
// Throws core::RuntimeError naming the file when a file cannot be read.
LinePricing priceLineItem(const core::Session& s, std::string_view typed, std::string_view customerName,
                          std::string_view priceLevel);

// --- Extension ---------------------------------------------------------------
struct LineFigures {
    enum class Outcome {
        ZeroQuantity,  // the quantity's leading number is 0: refused without a sound
        Refused,       // price or quantity not wholly a number, or a figure out of range
        Extended,
    };
    Outcome outcome = Outcome::ZeroQuantity;
    double quantity = 0;     // the leading number of the quantity
    std::string extension;   // through "######.00"
    float weight = 0;        // quantity x unit weight
    bool beyondStock = false;  // the leading number of the stock is below the quantity
};
LineFigures extendLine(std::string_view quantity, std::string_view unitPrice, std::string_view unitWeight,
                       std::string_view stock);

// --- Page totals -------------------------------------------------------------
// The sum of the leading numbers of the texts, in double precision.
double extensionTotal(const std::vector<std::string>& texts);
// The same sum held as a Single.
float weightTotal(const std::vector<std::string>& texts);

} // namespace invoicing
