#pragma once
// The work of the exception entry screen: one row per item record for the
// picked customer, showing the item's price at the customer's level and the
// customer's own price, SSP and SKU; a clicked row marked for writing; and
// the save that rewrites the customer's exception file.
//
// The rows live as long as the screen and grow with the item file. Each
// row keeps the entry a save writes for it; a row with no entry in the file
// keeps the entry it last had, unmarked, so only rows read from the file or
// clicked since the customer was picked are ever written.
#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "masters/price_exceptions.h"

namespace masters {

struct ExceptionRow {
    // Shown: the item and the customer's values.
    int record = 0;
    std::string itemNumber;   // 15
    std::string description;  // 30
    float levelPrice = 0, newPrice = 0, ssp = 0;
    std::string sku;          // the row's SKU, 15: shown, and written as value 7
    // Values 1 to 6 of the entry the next save writes for the row.
    CustomerPriceException entry;
    bool marked = false;
};

struct ExceptionSheet {
    int customer = 0;              // record number of the picked customer; 0 for none
    std::string priceLevel;        // the customer's price level, one character
    std::uintmax_t fileLength = 0; // the exception file's length when the rows were last built
    int rowCount = 0;              // rows of the current list
    std::vector<ExceptionRow> rows;  // at least rowCount; row r is rows[r - 1]
    std::string damage;            // the file's damage when the rows were built, "" for none
};

// The item's price at a price level "1" to "9"; Price1 for any other level.
float exceptionLevelPrice(const core::ItemRecord& item, const std::string& level);
// The SKU a row shows: the item's own when the entry's (padded to 15)
// begins with three blanks and the item's does not; else the entry's.
std::string shownExceptionSku(const std::string& entrySku, const std::string& itemSku);
// A row's line of the list: record "0000", number, description, level
// price, new price and SSP through "00000.00", SKU, in the columns 1, 7,
// 24, 56, 69, 82 and 93.
std::string exceptionRowLine(const ExceptionRow& row);

// Makes one row per item record of the file for the sheet's customer: the
// shown values from the item and the customer's entry for it (the first in
// the file), the entry values from that entry, marked. Marks of rows
// without an entry stay as they are. A damaged file gives its entries
// before the damage and the damage in sheet.damage. Returns the lines of
// the list.
std::vector<std::string> buildExceptionRows(const core::Session& s, ExceptionSheet& sheet);
// Row `picked` (1-based) clicked: the box texts the row shows, as the
// entry's seven values (Text4, Text3, Text6, Text5, Text11, Text12, Text7).
CustomerPriceException exceptionBoxes(const ExceptionRow& row);
// The boxes copied into the row's entry and SKU; the row is marked.
void takeExceptionBoxes(ExceptionRow& row, const CustomerPriceException& boxes);

// The save of row `picked` with the boxes as they stand: the row takes the
// new price, SSP and SKU (padded to 15); the file is rewritten with one
// entry of the boxes as they hold it when it held fewer than 4 bytes when
// the rows were built, else with every marked row in record order in the
// masked form. Nothing is written when no customer or row is picked.
// Returns whether the file was written. Throws core::RuntimeError, nothing
// written, when the file was damaged when the rows were built (the damage's
// message) or a value would not read back (core::checkNumberValue).
bool saveExceptionRow(const core::Session& s, ExceptionSheet& sheet, int picked, const CustomerPriceException& boxes);

} // namespace masters
