#pragma once
// The items list, its edit row, the item search's save and the low-stock
// list: walks of the item file in record order or by category number, with
// the stock value (cost times stock on hand).
//
// Every walk reads the item file once. Category order makes a pass for each
// category 1 to `categories` and takes, in record order, the items whose
// category reads as that number; items of any other category (a letter, 0,
// a number above the categories in use) are in no category list. Deleted
// slots are listed like any other record.
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "masters/item_files.h"

namespace plat { class Printer; }

namespace masters {

// The records of an item listing in the order listed: every record in
// record order (`categories` < 0), or a pass for each category 1 to
// `categories` over the records whose category reads as that number. Every
// record is decoded here, into one record, so a damaged one stops the
// listing before anything is listed or printed.
std::vector<int> listedRecords(const core::RecordImage& items, int categories);

// --- Items list -------------------------------------------------------------
// A record's line of the screen list, 160 characters: record "0000",
// number, description, cost and price 1 through "00000.00" (a cost that is
// no number shown as it stands), on hand, category, reorder.
std::string itemsListLine(const core::ItemRecord& r, int n);

struct ItemsListing {
    std::vector<int> numbers;               // record number of each line
    core::RecordImage items;                // the item file as it was read: the record of each line
    std::vector<std::string> lines;
    float total = 0;  // the sum of cost x on hand, kept in single precision
};
// The total is added before anything is listed or printed: one beyond a
// Single refuses the list ("Overflow: the total value with item W100 does
// not fit a single-precision number; nothing was listed").
// The list in record order (`categories` < 0) or by category number.
ItemsListing itemsListing(const core::Session& s, int categories = -1);
// The total as the screen and the print show it ("######.00": 0 is ".00").
std::string itemsTotalText(float total);
// The printed list; both orders carry the category-order title.
void printItemsList(core::Session& s, plat::Printer& pr, int categories = -1);

// The edit row of the record-order list, as typed.
struct ItemsListEdit {
    std::string description, cost, price1, onHand, category, reorder;
};
// Record n with the edit row: the description (30), price 1 (the leading
// number), and cost, on hand, category and reorder in their plain number
// form; with `misfit` set (and the record not to be written) when a
// number's text does not fit its member.
struct ItemsListSave {
    core::ItemRecord record;
    std::optional<ItemMisfit> misfit;
};
ItemsListSave itemsListEdited(const core::ItemRecord& r, const ItemsListEdit& e);

// --- Item search --------------------------------------------------------------
// The boxes of the item search, as typed.
struct ItemSearchBoxes {
    std::string description, category, cost, sku, onHand, reorder, price1;
};
// The boxes of a record found.
ItemSearchBoxes itemSearchBoxes(const core::ItemRecord& r);
// The record with the boxes: cost, SKU, on hand and reorder as typed,
// price 1 the leading number of its box; every other member kept.
core::ItemRecord itemSearchEdited(const core::ItemRecord& r, const ItemSearchBoxes& b);

// --- Low stock ---------------------------------------------------------------
// An item whose stock on hand reads below its reorder level.
bool isLowStock(const core::ItemRecord& r);
// The low-stock list by category number, 1 to `categories`.
void printLowStock(core::Session& s, plat::Printer& pr, int categories);

} // namespace masters
