/*
 * Reads, searches and changes the item file, whose fixed-length records are numbered from 1, and
 * works out the numbers those records keep as text. A look-up by number on the file first asks an
 * index held in memory for each path, which serves only while the file's stamp is unchanged;
 * otherwise walkItems reads the file and, when it is settled, makes the index anew. Writes go
 * through a WriteStep, the caller's or one opened here. The functions for adjustments, receipts
 * and margins touch no file: they return new values, which the caller has to write.
 */
#include "masters/item_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/recordfile.h"
#include "masters/master_files.h"

namespace masters {

namespace {

constexpr std::size_t kLength = core::ItemRecord::length;

// Cents as the margins take them: the whole part of value x 100 + 0.05.
double costCents(double cost) { return core::fixTrunc(cost * 100 + 0.05); }
// The f constants keep the sum in Single, the type of the stored price. In double the cut could
// fall on another cent.
float priceCents(float price) { return static_cast<float>(core::fixTrunc(price * 100.0f + 0.05f)); }

constexpr std::size_t kNumberWidth = core::FixedText<15>::width;

// --- The item index -----------------------------------------------------------
// The item number of every record of an item file, sorted by number and then
// record, made by one walk and kept with the stamp the file had when the
// walk began: while the file keeps it, no record has changed.
// The number is held as two integers whose order is the bytes' order (the
// first 8 bytes and the last 7, most significant first), so that sorting
// compares integers.
struct IndexEntry {
    std::uint64_t high = 0, low = 0;
    int record = 0;
};
// Reads fifteen characters without a bounds check, so callers pass the start of a record or the
// text of an itemKey.
IndexEntry entryOf(std::string_view number, int record) {
    IndexEntry e;
    // Without the cast to unsigned, a byte above 127 could be negative as a char, and its sign
    // bits would overwrite the bytes already shifted in.
    for (std::size_t i = 0; i < 8; ++i) e.high = e.high << 8 | static_cast<unsigned char>(number[i]);
    for (std::size_t i = 8; i < kNumberWidth; ++i) e.low = e.low << 8 | static_cast<unsigned char>(number[i]);
    e.record = record;
    return e;
}
bool sameNumber(const IndexEntry& a, const IndexEntry& b) { return a.high == b.high && a.low == b.low; }
bool entryBefore(const IndexEntry& a, const IndexEntry& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    // Records sharing a number stay in record order, which lets the look-ups take the lowest
    // record first.
    return a.record < b.record;
}
struct ItemIndex {
    core::FileStamp stamp;
    std::vector<IndexEntry> entries;
};
// Guards the map and also the entries inside it, as a walk on another thread may replace an index
// while it is being searched.
std::mutex indexLock;
std::map<core::fs::path, ItemIndex>& itemIndexes() {
    static std::map<core::fs::path, ItemIndex> indexes;
    return indexes;
}

// The records of `key` from the file's index, in record order; nullopt when
// there is no index the file's stamp still matches.
std::optional<std::vector<int>> indexedRecords(const core::fs::path& file, const std::string& key) {
    // The stamp is read before the lock is taken, so no look-up waits on another's file access.
    const std::optional<core::FileStamp> now = core::fileStamp(file);
    std::lock_guard<std::mutex> lock(indexLock);
    auto at = itemIndexes().find(file);
    // Nullopt means that the file has to be walked, whereas an empty list further down means that
    // the index is current and the number is not in the file. An outdated index stays in the map
    // until the next settled walk replaces it.
    if (at == itemIndexes().end() || !now || *now != at->second.stamp) return std::nullopt;
    // Record 0 sorts before every real record, so lower_bound lands on the first entry of the
    // number. With the number at records 3 and 9 the loop collects 3, then 9.
    const IndexEntry probe = entryOf(key, 0);
    const std::vector<IndexEntry>& entries = at->second.entries;
    std::vector<int> out;
    for (auto e = std::lower_bound(entries.begin(), entries.end(), probe, entryBefore);
         e != entries.end() && sameNumber(*e, probe); ++e)
        out.push_back(e->record);
    return out;
}

// One walk of the file: the records of the wanted keys, decoded, and the
// index made when the file is settled. `stop` ends the walk early (no index
// is then kept) when it returns true for a record found.
ItemsByNumber walkItems(const core::fs::path& file, const std::vector<std::string>& keys,
                        const std::function<bool(const core::ItemRecord&)>& stop = {}) {
    // The stamp is taken before the walk, so a write made during it shows.
    const std::optional<core::FileStamp> stamp = stop ? std::nullopt : core::settledStamp(file, kLength);
    // The set holds views into keys, so keys must not change during the walk. Whole texts are
    // compared, which is why a key has to be filled to the width of the item number.
    const std::unordered_set<std::string_view> wanted(keys.begin(), keys.end());
    ItemsByNumber out;
    ItemIndex index;
    core::RecordStream in(file, kLength);
    if (stamp) index.entries.reserve(static_cast<std::size_t>(in.count()));
    for (std::string_view b; in.next(b);) {
        const std::string_view number = b.substr(0, kNumberWidth);
        // Each record enters the index before the test for wanted keys, since the index has to
        // answer for every number later.
        if (stamp) index.entries.push_back(entryOf(number, in.number()));
        if (!wanted.contains(number)) continue;
        // An entry is made only once a record is found, so a number missing from the result has no
        // record.
        auto& found = out[std::string(number)];
        found.emplace_back(in.number(), in.decode<core::ItemRecord>(b));
        if (stop && stop(found.back().second)) return out;
    }
    if (stamp) {
        // Sorted before the lock is taken, so that other look-ups wait only for the move.
        // indexedRecords searches by halves and depends on this order.
        std::sort(index.entries.begin(), index.entries.end(), entryBefore);
        index.stamp = *stamp;
        std::lock_guard<std::mutex> lock(indexLock);
        itemIndexes()[file] = std::move(index);
    }
    return out;
}

} // namespace

// --- The file ---------------------------------------------------------------

core::fs::path itemFilePath(const core::Session& s) { return s.dataPath(core::ItemRecord::fileName); }

int itemCount(const core::Session& s) {
    auto p = itemFilePath(s);
    // A missing file counts as one without records, so callers that test 1 to the count refuse
    // every number.
    if (!core::fileExists(p)) return 0;
    return core::RecordFile(p, core::ItemRecord::length, false).count();
}

core::ItemRecord readItem(const core::Session& s, int n) {
    auto p = itemFilePath(s);
    return core::RecordFile(p, core::ItemRecord::length, false).get<core::ItemRecord>(n);
}

core::RecordImage readItemImage(const core::Session& s) {
    return core::RecordImage(itemFilePath(s), core::ItemRecord::length);
}

std::vector<core::ItemRecord> readAllItems(const core::Session& s) {
    return core::readAllRecords<core::ItemRecord>(itemFilePath(s));
}

void writeItem(core::WriteStep& step, const core::Session& s, int n, const core::ItemRecord& r) {
    auto p = itemFilePath(s);
    // The bound is the count from which appendItem takes its next number, so a write here can
    // replace a record but never add one: count + 1 is refused.
    if (n < 1 || n > step.plannedRecordCount(p, kLength))
        throw core::RuntimeError(core::ErrorKind::BadRecord, core::messageName(p),
                                 "record " + std::to_string(n) + " is not in the file");
    step.putRecord(p, kLength, n, core::encodeRecord(r));
}

void writeItem(const core::Session& s, int n, const core::ItemRecord& r) {
    inOwnStep(s.root(), "Change item", [&](core::WriteStep& step) { writeItem(step, s, n, r); });
}

int appendItem(core::WriteStep& step, const core::Session& s, const core::ItemRecord& r) {
    auto p = itemFilePath(s);
    const int n = step.plannedRecordCount(p, kLength) + 1;
    // Refused before putRecord, so a full file gets nothing added to the step.
    if (n > core::kMaxRecordNumber)
        throw core::RuntimeError(core::ErrorKind::Refused, core::messageName(p), "the item file is full");
    step.putRecord(p, kLength, n, core::encodeRecord(r));
    return n;
}

int appendItem(const core::Session& s, const core::ItemRecord& r) {
    return inOwnStep(s.root(), "Add item", [&](core::WriteStep& step) { return appendItem(step, s, r); });
}

std::optional<core::ItemRecord> editItem(const core::Session& s, int n, const std::string& stepName,
                                         const std::function<bool(core::ItemRecord&)>& edit) {
    // Reading, editing and writing share one step, so the edit works on the record as it stands
    // there. When edit returns false, its changes touched only the local copy and are dropped. The
    // number is not checked before the read; callers that may hold one outside the file test it
    // first.
    return inOwnStep(s.root(), stepName, [&](core::WriteStep& step) -> std::optional<core::ItemRecord> {
        core::ItemRecord r = readItem(s, n);
        if (!edit(r)) return std::nullopt;
        writeItem(step, s, n, r);
        return r;
    });
}

// --- Deleted slots ----------------------------------------------------------

bool isOpenItemSlot(const core::ItemRecord& r) { return r.Description.str().starts_with("OPEN"); }

// Marks only the description, whereas inventoryCentreOpenSlot marks the item number as well.
// isOpenItemSlot looks at the description, so it recognises both.
core::ItemRecord itemScreenOpenSlot() {
    core::ItemRecord r{};
    r.Description = "OPEN";
    r.Category = "1";
    r.Weight = std::string(6, '\0');  // never filled: zero bytes, read as 0
    return r;
}

core::ItemRecord inventoryCentreOpenSlot(const core::ItemRecord& old) {
    core::ItemRecord r{};
    r.ItemNumber = "OPEN";
    r.Description = "OPEN";
    // With its category kept, the slot is still listed under the same code; cost, stock and
    // counters start again from a blank record.
    r.Category = old.Category;
    r.Weight = old.Weight;
    return r;
}

bool hasBlankItemNumber(const core::ItemRecord& r) {
    // The blanks alone do not decide: "    12" begins with four of them but reads as 12, so it is
    // a number.
    return r.ItemNumber.str().starts_with("    ") && itemNumberValue(r.ItemNumber.str()) == 0;
}

// --- Look-ups ---------------------------------------------------------------

core::FixedText<15> itemKey(std::string_view typed) { return core::FixedText<15>(typed); }

// The empty function accepts every record, so the first one with the number is taken.
int findItemByNumber(const core::Session& s, std::string_view typed) { return findItemByNumber(s, typed, {}); }

ItemsByNumber itemsByNumber(const core::Session& s, const std::vector<std::string>& typed) {
    const core::fs::path file = itemFilePath(s);
    std::vector<std::string> keys;
    for (const std::string& t : typed) keys.push_back(itemKey(t).str());
    // Points at the strings in keys, which is complete by now; adding to it later could move them.
    std::vector<std::pair<const std::string*, std::vector<int>>> indexed;
    for (const std::string& key : keys) {
        std::optional<std::vector<int>> records = indexedRecords(file, key);
        // One number without a usable index sends all of them to a single walk, which answers them
        // together. What was gathered so far is dropped, as the file may have changed between two
        // look-ups.
        if (!records) return walkItems(file, keys);
        indexed.emplace_back(&key, std::move(*records));
    }
    ItemsByNumber out;
    const core::RecordFile items(file, kLength, false);
    for (const auto& [key, records] : indexed) {
        // A number typed twice is read once, and one without records is left out, as walkItems
        // does it.
        if (records.empty() || out.contains(*key)) continue;
        auto& found = out[*key];
        for (int n : records) found.emplace_back(n, items.get<core::ItemRecord>(n));
    }
    return out;
}

int findItemByNumber(const core::Session& s, std::string_view typed,
                     const std::function<bool(const core::ItemRecord&)>& accept, core::ItemRecord* found) {
    const core::fs::path file = itemFilePath(s);
    const std::string key = itemKey(typed).str();
    // Fills found only for a record that is accepted, so after a result of 0 the caller's record
    // is unchanged.
    auto take = [&](const core::ItemRecord& r) {
        if (accept && !accept(r)) return false;
        if (found) *found = r;
        return true;
    };
    if (const std::optional<std::vector<int>> records = indexedRecords(file, key)) {
        if (records->empty()) return 0;
        const core::RecordFile items(file, kLength, false);
        // Records come in ascending order and the first accepted one wins: with 3 and 9 found and
        // 3 refused, the answer is 9.
        for (int n : *records)
            if (take(items.get<core::ItemRecord>(n))) return n;
        return 0;
    }
    // A settled file is walked whole, making its index; any other up to
    // the record taken.
    std::function<bool(const core::ItemRecord&)> stop;
    // Setting stop also tells walkItems to make no index. It asks accept alone and leaves found to
    // take, which runs on the result below, so accept is called twice for the same record and has
    // to answer the same both times.
    if (!core::settledStamp(file, kLength)) stop = [&](const core::ItemRecord& r) { return !accept || accept(r); };
    const ItemsByNumber walked = walkItems(file, {key}, stop);
    if (auto at = walked.find(key); at != walked.end())
        for (const auto& [n, r] : at->second)
            if (take(r)) return n;
    return 0;
}

int findItemByNumber(const core::RecordImage& items, std::string_view typed) {
    const std::string key = itemKey(typed).str();
    // Compares the raw bytes in the image, so letter case and blanks count, and the lowest record
    // wins.
    for (int n = 1; n <= items.count(); ++n)
        if (items.bytes(n).substr(0, 15) == key) return n;
    return 0;
}

int findItemInUse(const core::Session& s, std::string_view number, std::string_view description) {
    const core::FixedText<15> key(number);
    const core::FixedText<30> desc(description);
    int found = 0;
    core::forEachRecord<core::ItemRecord>(itemFilePath(s), [&](const core::ItemRecord& r, int n) {
        // Either match is enough. Returning false ends the walk, so the result is the first such
        // record, or 0 when there is none.
        if (r.Description == desc || r.ItemNumber == key) {
            found = n;
            return false;
        }
        return true;
    });
    return found;
}

// --- Numbers kept as text ---------------------------------------------------

double itemNumberValue(std::string_view text) { return core::val(text); }

std::string plainNumberText(double v) { return core::generalText(v); }

std::string signedBlankText(float v) { return core::signText(v); }

std::optional<std::string> fittedNumberText(std::string_view text, std::size_t width) {
    if (text.size() <= width) return std::string(text);
    // Only a leading blank is given up, never a digit: at width 6, " 123456" becomes "123456",
    // while "1234567" gives nullopt.
    if (text.size() == width + 1 && text[0] == ' ') return std::string(text.substr(1));
    return std::nullopt;
}

bool typedNumberFits(std::string_view typed, std::size_t width) {
    if (typed.size() <= width) return true;
    try {
        // A longer text fits when the cut leaves its value alone: at width 6, "100.000" reads the
        // same as "100.00", but "1234567" would become 123456.
        return core::val(typed) == core::val(typed.substr(0, width));
    } catch (const core::RuntimeError&) {
        return false;  // beyond any number
    }
}

// --- Screen texts -----------------------------------------------------------

std::optional<ItemMisfit> misfitOf(const ItemTexts& t) {
    struct Member {
        const std::string& text;
        const char* caption;
        std::size_t width;
    };
    const Member members[] = {
        {t.Cost, "Cost", decltype(core::ItemRecord::Cost)::width},
        {t.OnHand, "Quantity", decltype(core::ItemRecord::OnHand)::width},
        {t.Reorder, "Reorder", decltype(core::ItemRecord::Reorder)::width},
        {t.Weight, "Weight", decltype(core::ItemRecord::Weight)::width},
    };
    // The first member in the table's order is the one reported, even when several do not fit.
    for (const Member& m : members)
        if (!typedNumberFits(m.text, m.width)) return ItemMisfit{m.caption, m.width};
    return std::nullopt;
}

void setItemTexts(core::ItemRecord& r, const ItemTexts& t) {
    // No width is checked here, so misfitOf has to be asked beforehand.
    r.Description = t.Description;
    r.Category = t.Category;
    r.Cost = t.Cost;
    r.SKU = t.SKU;
    r.OnHand = t.OnHand;
    r.Reorder = t.Reorder;
    r.Weight = t.Weight;
    // Levels 1 to 9 lie at indexes 0 to 8. A price beyond a Single throws in this loop, when the
    // texts above are already set in r.
    for (int level = 1; level <= 9; ++level)
        r.price(level) = core::toSingle(core::val(t.Prices[static_cast<std::size_t>(level - 1)]));
}

// --- Stock adjustment -------------------------------------------------------

std::optional<core::ItemRecord> adjustedItem(const core::ItemRecord& r, StockAdjustment kind, double quantity) {
    const double h = itemNumberValue(r.OnHand.str());
    const float q = core::toSingle(quantity);
    core::ItemRecord out = r;
    std::string text;
    switch (kind) {
    case StockAdjustment::Receipts:
        // Receipts add in Single and use the signed form, with a blank before a positive number:
        // 200 and 1.3 give " 201.3". The other kinds work in double and use the plain form.
        text = signedBlankText(core::toSingle(h) + q);
        out.Receipts += q;
        break;
    case StockAdjustment::WriteOffs:
        // On hand may go below zero: 10 less 15 is kept as "-5".
        text = plainNumberText(h - quantity);
        out.WriteOffs += q;
        break;
    case StockAdjustment::TransfersIn:
        text = plainNumberText(h + quantity);
        out.TransfersIn += q;
        break;
    case StockAdjustment::TransfersOut:
        text = plainNumberText(h - quantity);
        out.TransfersOut += q;
        break;
    }
    std::optional<std::string> fitted = fittedNumberText(text, decltype(out.OnHand)::width);
    // The counter was already raised in out, but out is a copy, so a result too wide for on hand
    // changes nothing for the caller.
    if (!fitted) return std::nullopt;
    out.OnHand = *fitted;
    return out;
}

// --- Stock received ---------------------------------------------------------

StockUpdates receivedStockUpdates(const core::RecordImage& items, const std::vector<StockReceipt>& receipts) {
    // The records of each item number received, from one walk.
    ItemsByNumber found;
    // The wanted numbers go in before the walk, so one pass serves all receipts. A number without
    // a record keeps an empty list, which the other overload passes over.
    for (const StockReceipt& r : receipts)
        if (r.quantity != 0) found.emplace(itemKey(r.itemNumber).str(), ItemsByNumber::mapped_type{});
    if (found.empty()) return {};
    for (int n = 1; n <= items.count(); ++n) {
        auto at = found.find(std::string(items.bytes(n).substr(0, core::FixedText<15>::width)));
        if (at != found.end()) at->second.emplace_back(n, items.get<core::ItemRecord>(n));
    }
    return receivedStockUpdates(found, receipts);
}

StockUpdates receivedStockUpdates(const ItemsByNumber& items, const std::vector<StockReceipt>& receipts) {
    StockUpdates out;
    // Holds each record as changed so far, so that receipts of the same item add up: 10 on hand
    // with receipts of 5 and 3 becomes 15, then 18. As a map by record number it also gives the
    // result in record order.
    std::map<int, core::ItemRecord> changed;
    for (const StockReceipt& receipt : receipts) {
        if (receipt.quantity == 0) continue;
        const auto records = items.find(itemKey(receipt.itemNumber).str());
        if (records == items.end()) continue;
        float q = receipt.quantity;
        for (const auto& [n, record] : records->second) {
            // try_emplace leaves a record that is already there as it is; assigning the one from
            // items would lose the earlier receipts.
            core::ItemRecord& r = changed.try_emplace(n, record).first->second;
            // The new on hand is a Single, as the quantity received is:
            // 200 + 1.3 is 201.3, not the double 201.299999952316.
            const float sum = core::toSingle(itemNumberValue(r.OnHand.str()) + static_cast<double>(q));
            const std::optional<std::string> onHand = fittedNumberText(core::signText(sum), decltype(r.OnHand)::width);
            if (!onHand) {
                out.misfit = r.ItemNumber.trimmed();
                // All or nothing: one item whose new stock does not fit empties the whole list,
                // and misfit names it.
                out.records.clear();
                return out;
            }
            r.OnHand = *onHand;
            r.Receipts = core::toSingle(static_cast<double>(r.Receipts) + q);
            // The quantity goes to the first record of the number only. Further records with it
            // are still returned, with 0 added and their on hand written anew in the signed form.
            q = 0;
        }
    }
    out.records.assign(changed.begin(), changed.end());
    return out;
}

// --- Margins ----------------------------------------------------------------

std::array<std::string, 9> priceMargins(const core::ItemRecord& r) {
    std::array<std::string, 9> out{};
    const double cost = itemNumberValue(r.Cost.str());
    // Without a cost there is no margin to show, so all nine texts stay empty.
    if (cost == 0) return out;
    const double c = costCents(cost);
    for (int level = 1; level <= 9; ++level) {
        const float p = priceCents(r.price(level));
        // A price of 0 would be divided by. Level 1 also stays empty when the cost is under a
        // cent, as 0.004 cuts to 0.
        if (p == 0 || (level == 1 && c == 0)) continue;
        // The margin is a part of the price: a cost of 6.00 and a price of 8.00 give 1 - 600 / 800
        // = 0.25, shown as "25". A cost above the price gives a negative margin.
        const double exact = 1 - c / p;
        if (!(std::fabs(exact) <= 3.4e38)) continue;  // no Single holds it: nothing to show
        const float m = core::toSingle(exact);
        if (m == 0) continue;
        const std::string shown = core::formatNumber(m, ".##");
        // A margin such as 0.001 leaves no digit under this mask, so it is skipped like a margin
        // of 0.
        if (shown.find_first_of("0123456789") == std::string::npos) continue;
        // The percentage comes from the rounded text and not from m, so it is a whole number: 600
        // against 900 gives ".33" and then "33".
        out[static_cast<std::size_t>(level - 1)] = core::generalText(core::val(shown) * 100);
    }
    return out;
}

} // namespace masters
