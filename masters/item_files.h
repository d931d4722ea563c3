#pragma once
// The item file: the inventory master every item screen, invoice, purchase
// order, list and the ledger read.
//
// An item is one 260-byte core::ItemRecord of "Item.dat" (the World
// edition's "ItemI01.dat", named by the session's edition); its record
// number is its identity everywhere else (price and cost exceptions name
// items by it). Records are only appended (at count + 1) or rewritten in
// place: nothing is moved, removed or renumbered. The count is the record
// file's (core/recordfile.h): a cut-short last record is counted and read
// with its missing bytes as zeros, and the next append goes after it,
// leaving its bytes as they are.
//
// Walks (look-ups, the duplicate test, lists) read the file once through
// core::RecordImage; writes go through a write step (core/write_step.h):
// each function without a step argument is a step of its own, the data
// folder's lock taken before the record it rewrites is read, and each
// overload that takes a core::WriteStep plans its write into the caller's
// step. The functions reach the file by full path and leave the session's
// current folder and file slots as they found them. A file that cannot be
// read or written throws core::RuntimeError naming it, before anything is
// written.
//
// Numbers kept as text. Cost (8 characters), OnHand, Reorder and Weight
// (6 each) hold numbers as text; every reader takes their leading number
// (itemNumberValue). Writers store one of three forms: the text as typed in
// a box, the plain form (plainNumberText: "12", "-3", "0.5") or the
// signed-blank form (signedBlankText: " 12", "-3", " .5"). A number is never
// stored cut: the fit functions below tell whether a text can be stored in
// its member and the writer refuses the step when it cannot.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/recordscan.h"
#include "core/records.h"
#include "core/session.h"

namespace core { class WriteStep; }

namespace masters {

// --- The file ---------------------------------------------------------------
// The item file of the session's edition ("Item.dat" or "ItemI01.dat").
core::fs::path itemFilePath(const core::Session& s);
// Records in the file (0 when it is missing).
int itemCount(const core::Session& s);
// Record n, 1 <= n <= count; throws core::RuntimeError(BadRecord) otherwise.
core::ItemRecord readItem(const core::Session& s, int n);
// The whole file read once, for a walk.
core::RecordImage readItemImage(const core::Session& s);
// Every record in record order (element 0 is record 1), deleted slots included.
std::vector<core::ItemRecord> readAllItems(const core::Session& s);
// Rewrites record n in place ("Change item"); throws
// core::RuntimeError(BadRecord) naming the file when n is not from 1 to the
// count (a rewrite never adds records).
void writeItem(const core::Session& s, int n, const core::ItemRecord& r);
void writeItem(core::WriteStep& step, const core::Session& s, int n, const core::ItemRecord& r);
// Writes the record at count + 1 and returns its number ("Add item"); a
// missing file is created. Throws core::RuntimeError(Refused) when the file
// already holds 32767 records.
int appendItem(const core::Session& s, const core::ItemRecord& r);
int appendItem(core::WriteStep& step, const core::Session& s, const core::ItemRecord& r);
// One step named `stepName` ("Stock adjustment"): takes the data folder's
// lock, reads record n, lets `edit` change it and writes it back in place;
// returns the record written. Nothing is written, and nothing returned,
// when `edit` returns false. Throws core::RuntimeError(BadRecord) when n is
// not a record of the file.
std::optional<core::ItemRecord> editItem(const core::Session& s, int n, const std::string& stepName,
                                         const std::function<bool(core::ItemRecord&)>& edit);

// --- Deleted slots ----------------------------------------------------------
// A deleted slot: the description begins "OPEN".
bool isOpenItemSlot(const core::ItemRecord& r);
// The slot the item screen's Delete leaves: a blank item number, the
// description "OPEN", category "1", blank cost, SKU, on hand and reorder,
// six zero bytes as weight and every number 0 (Reserved too).
core::ItemRecord itemScreenOpenSlot();
// The slot the inventory centre's Delete leaves of `old`: "OPEN" as item
// number and description, category and weight kept, every other text blank
// and every number 0.
core::ItemRecord inventoryCentreOpenSlot(const core::ItemRecord& old);
// An item number that can be given anew on the item screen's Change page:
// its first four characters are blanks and it reads as the number 0 (a
// slot deleted on the item screen, or an item added with a blank number).
bool hasBlankItemNumber(const core::ItemRecord& r);

// --- Look-ups ---------------------------------------------------------------
// The look-up key of a typed item number: cut or padded with blanks to 15.
core::FixedText<15> itemKey(std::string_view typed);
// The first record whose 15-character item number equals the key exactly
// (letter case and leading blanks count, deleted slots are not skipped);
// 0 when none.
int findItemByNumber(const core::Session& s, std::string_view typed);
int findItemByNumber(const core::RecordImage& items, std::string_view typed);
// The records carrying each item number, in record order (deleted slots
// included), keyed by itemKey: what a document's lines need of the item
// file. A number no record carries has no entry.
using ItemsByNumber = std::unordered_map<std::string, std::vector<std::pair<int, core::ItemRecord>>>;
// The records of the numbers `typed` (each cut or padded to 15). They come
// from the item index: the item numbers of every record, made by a walk of
// the file and kept with the stamp the file had when the walk began
// (core::FileStamp). While the file keeps that stamp, only the records
// asked for are read; otherwise the file is walked once, and the index made
// again when the file is settled (core::settledStamp).
ItemsByNumber itemsByNumber(const core::Session& s, const std::vector<std::string>& typed);
// The first record carrying the number of `typed` that `accept` takes
// (any, without `accept`), from the item index as above; 0 when none.
int findItemByNumber(const core::Session& s, std::string_view typed,
                     const std::function<bool(const core::ItemRecord&)>& accept, core::ItemRecord* found = nullptr);
// The duplicate test of a new item: the first record whose description
// equals `description` (cut or padded to 30) or whose item number equals
// `number` (cut or padded to 15); 0 when none. Deleted slots count, so no
// item can be added as "OPEN" once a slot is free.
int findItemInUse(const core::Session& s, std::string_view number, std::string_view description);

// --- Numbers kept as text ---------------------------------------------------
// The leading number of a text member ("  12x" 12, "" 0, "-3.5.1" -3.5).
double itemNumberValue(std::string_view text);
// Plain form: the shortest text of up to 15 significant digits, no leading
// blank, a zero before the point of a fraction (12, -3, 0.5).
std::string plainNumberText(double v);
// Signed-blank form: up to 7 significant digits of a Single, a blank for
// the sign of a value not negative, no zero before the point (" 12", "-3",
// " .5").
std::string signedBlankText(float v);
// The text to store for a number written in the plain or signed-blank form
// into a member `width` characters wide: the text itself when it fits; a
// signed-blank text one character too long without its sign blank (it reads
// back as the same number); nullopt when neither fits.
std::optional<std::string> fittedNumberText(std::string_view text, std::size_t width);
// Whether a number typed into a box can be stored in a member `width`
// characters wide: cutting it to the width leaves the number it reads as
// unchanged ("1.5 lbs" in 6 stores "1.5 lb", still 1.5; "1234567" does not).
bool typedNumberFits(std::string_view typed, std::size_t width);

// --- Screen texts -----------------------------------------------------------
// What an item screen's boxes hold for the text members and the nine prices.
struct ItemTexts {
    std::string ItemNumber, Description, Category, Cost, SKU, OnHand, Reorder, Weight;
    std::array<std::string, 9> Prices;  // price levels 1 to 9
};
// A number typed for a member that does not fit it.
struct ItemMisfit {
    std::string caption;  // "Cost", "Quantity", "Reorder", "Weight"
    std::size_t width;
};
// The first of cost, on hand, reorder and weight that does not fit its member.
std::optional<ItemMisfit> misfitOf(const ItemTexts& t);
// Sets the description, category, cost, SKU, on hand, reorder and weight
// (each cut or padded to its width) and the nine prices (each the leading
// number of its text as a Single; empty is 0). The item number and every
// counter are left as they are.
void setItemTexts(core::ItemRecord& r, const ItemTexts& t);

// --- Stock adjustment -------------------------------------------------------
enum class StockAdjustment { Receipts, WriteOffs, TransfersIn, TransfersOut };
// The record after an adjustment of `quantity`: receipts add it to on hand
// in single precision and store the signed-blank form; write-offs and
// transfers out subtract it, transfers in add it, in double precision, in
// the plain form. The quantity is added to the kind's month counter (in
// single precision). nullopt when the new on hand does not fit its six
// characters (nothing may then be written).
std::optional<core::ItemRecord> adjustedItem(const core::ItemRecord& r, StockAdjustment kind, double quantity);

// --- Stock received ---------------------------------------------------------
// Goods received into stock (a purchase order processed, a vendor cash
// purchase): each receipt names an item by the number typed for it and
// the quantity that came.
struct StockReceipt {
    std::string itemNumber;  // as typed; compared at 15 characters
    float quantity = 0;
};
// The item records the receipts change, from one walk of the item file:
// for each receipt in turn whose quantity is not 0, every record whose
// 15-character item number equals the receipt's (letter case counts,
// deleted slots are not skipped) is written back; the first of them takes
// the quantity, on hand becoming the leading number of its text plus the
// quantity in the signed-blank form of a Double (" 17", "-3") and the
// month's receipts rising by it, while later records of that number take
// 0 (their on hand is stored again in that form). Two receipts of one
// item add both quantities to its first record. `misfit` names the first
// item (its number without trailing blanks) whose new on-hand text fits
// its six characters neither as it is nor without its sign blank; nothing
// may then be written.
struct StockUpdates {
    std::vector<std::pair<int, core::ItemRecord>> records;  // in record order
    std::string misfit;
};
StockUpdates receivedStockUpdates(const core::RecordImage& items, const std::vector<StockReceipt>& receipts);
// The same from the records of the item numbers received, as
// itemsByNumber gives them: a step that touches a few items reads those.
StockUpdates receivedStockUpdates(const ItemsByNumber& items, const std::vector<StockReceipt>& receipts);

// --- Margins ----------------------------------------------------------------
// The profit margin of each price level as the Change page shows it
// ("25", "-50", "100"), "" for a level without one. Cost and prices are
// taken in whole cents (the whole part of value x 100 + 0.05), the margin
// is 1 - cost / price in single precision, shown to two decimals times 100.
// No level has a margin when the cost reads as 0; a level whose price is 0
// cents has none, nor has level 1 when the cost is 0 cents; a margin that
// shows no digit at two decimals (under half a percent) is left out.
std::array<std::string, 9> priceMargins(const core::ItemRecord& r);

} // namespace masters
