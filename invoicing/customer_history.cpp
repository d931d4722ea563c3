/*
 * Works out what an invoice's lines do to the customer's item records and plans those changes into
 * a write step. One helper counts the records to be added; both the questions asked beforehand and
 * the refusal before writing use it, so they follow the same rules. The writing then goes line by
 * line over a copy of the records held in memory, which is kept equal to what has been planned so
 * that later lines build on earlier ones.
 */
#include "invoicing/customer_history.h"

#include "invoicing/invoice_files.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "masters/customer_files.h"
#include "masters/item_files.h"

namespace invoicing {

namespace {

using History = core::CustomerItemHistoryRecord;

// An empty slot: its item number begins with five blanks.
bool isEmptySlot(const core::FixedText<15>& number) { return number.str().compare(0, 5, "     ") == 0; }


core::fs::path historyPath(const core::Session& s, int customer) {
    return core::resolveName(s.accountFolder(History::folderName), core::accountFileName(customer, History::extension));
}

// The record index (from 0) of `number` among the first `count` records; -1 when none.
int findHistory(const std::vector<History>& records, std::size_t count, const core::FixedText<15>& number) {
    // The count may come from the planned file rather than from this vector, so it is capped to
    // keep the loop inside the records at hand.
    count = std::min(count, records.size());
    for (std::size_t r = 0; r < count; ++r)
        if (records[r].ItemNumber == number) return static_cast<int>(r);
    return -1;
}

// The records the invoice's lines would append to `records`.
int appendsFor(const core::Session& s, int lineCount, const masters::ItemsByNumber& items,
               std::vector<History> records) {
    // `records` is the caller's list by value, so the trial appends below never reach the caller.
    // They make a repeated item count once: lines A, A, B with neither on file give 2.
    int appends = 0;
    for (int i = 1; i <= lineCount; ++i) {
        const core::FixedText<15>& number = s.LineItemNumber[i];
        // These two skips must match those of the writing loop in updateCustomerHistory, or the
        // room check would count other records than are written.
        if (isEmptySlot(number) || !firstItemOf(items, number.str())) continue;
        if (findHistory(records, records.size(), number) >= 0) continue;
        History h;
        h.ItemNumber = number;
        records.push_back(h);
        ++appends;
    }
    return appends;
}

// The month amounts of line i added to record h.
void addMonthAmounts(const core::Session& s, int i, int month, History& h) {
    // Without this return, month - 1 would wrap to a huge index in the casts below.
    if (month == 0) return;
    double q = core::val(s.SavedLineQuantity[i].str());
    double p = core::val(s.LinePrice[i]);
    std::size_t m = static_cast<std::size_t>(month - 1);
    // For month 3, quantity 4 and price 2.5, index 2 gains 4 in SalesCount and 10 in SalesMoney.
    h.SalesCount[m] = core::toSingle(static_cast<double>(h.SalesCount[m]) + q);
    h.SalesMoney[m] = core::toSingle(p * q + static_cast<double>(h.SalesMoney[m]));
}

} // namespace

int invoiceMonth(std::string_view date) {
    static const char* const months[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    // substr from 0 accepts a short or empty date; the shorter piece then equals no month and the
    // result is 0.
    std::string_view mm = date.substr(0, 2);
    for (int m = 0; m < 12; ++m)
        if (mm == months[m]) return m + 1;
    return 0;
}

namespace {
struct Growth {
    int count = 0, appends = 0;
};
// The customer's history file as it is and the records the invoice would
// add. A plain file standing where the history folder must be holds no
// records: the step that writes the history names it.
Growth growthOf(core::Session& s, int lineCount) {
    int customer = findInvoiceCustomer(s, s.CustomerKey.str());
    // Both numbers stay 0 here, so without a customer there is nothing to append and
    // customerHistoryHasRoom answers true.
    if (customer == 0) return {};
    const core::fs::path folder = s.accountFolder(History::folderName);
    std::error_code ec;
    const bool inTheWay = core::fs::exists(folder, ec) && !core::fs::is_directory(folder, ec);
    const core::RecordImage history =
        inTheWay ? core::RecordImage() : core::RecordImage(historyPath(s, customer), History::length);
    return {history.count(), appendsFor(s, lineCount, invoiceItems(s, lineCount), core::allRecords<History>(history))};
}
} // namespace

int customerHistoryAppends(core::Session& s, int lineCount) { return growthOf(s, lineCount).appends; }

bool customerHistoryHasRoom(core::Session& s, int lineCount) {
    Growth g = growthOf(s, lineCount);
    // The last record number is itself usable: with 32766 records on file one append fits and two
    // do not.
    return g.count + g.appends <= core::kMaxRecordNumber;
}

void updateCustomerHistory(core::WriteStep& step, core::Session& s, int lineCount,
                           const masters::ItemsByNumber& items) {
    s.GoToDataFolder();
    int customer = findInvoiceCustomer(s, s.CustomerKey.str());
    if (customer == 0) return;

    s.CurrentRecordNumber = static_cast<int16_t>(customer);
    s.RecordNumberText = std::to_string(customer);
    const core::fs::path path = historyPath(s, customer);
    step.makeFolder(s.accountFolder(History::folderName));
    step.create(path);
    // The records are taken from the step's planned content of the file, so the loop starts from
    // what the step holds and not from a separate reading of the disk.
    std::vector<History> records =
        core::allRecords<History>(core::RecordImage(path, step.planned(path).value_or(core::Bytes()), History::length));
    if (records.size() + static_cast<std::size_t>(appendsFor(s, lineCount, items, records)) >
        static_cast<std::size_t>(core::kMaxRecordNumber))
        throw core::RuntimeError(core::ErrorKind::Refused, core::messageName(path),
                                 "the customer's item history is full");

    const int month = invoiceMonth(s.OpenItemDate.str());
    for (int i = 1; i <= lineCount; ++i) {
        const core::FixedText<15>& number = s.LineItemNumber[i];
        if (isEmptySlot(number)) continue;
        const std::pair<int, core::ItemRecord>* item = firstItemOf(items, number.str());
        if (!item) continue;
        const core::ItemRecord& found = item->second;
        // The count is taken again for every line, so records appended by
        // earlier lines of the invoice are found.
        std::size_t count = static_cast<std::size_t>(step.plannedRecordCount(path, History::length));
        int r = findHistory(records, count, number);
        History h;
        if (r >= 0) {
            h = records[static_cast<std::size_t>(r)];
        } else {
            h.ItemNumber = number;
            r = static_cast<int>(count);
            // Cutting the vector to `count` makes push_back land at index r, the place the record
            // takes in the file.
            if (records.size() > count) records.resize(count);
            records.push_back(h);
        }
        h.Category = found.Category;
        h.Description = found.Description;
        addMonthAmounts(s, i, month, h);
        // r counts from 0 and file records from 1: with 4 records on file a new item gets r = 4
        // and is written as record 5.
        step.putRecord(path, History::length, r + 1, core::encodeRecord(h));
        // Keeps the copy level with the plan. Two lines of the same item with quantities 2 and 3
        // add 5 in all; without this the second would start from the old amounts and overwrite the
        // first.
        records[static_cast<std::size_t>(r)] = h;
        s.CurrentHistory = h;
    }
}

void updateCustomerHistory(core::Session& s, int lineCount) {
    core::WriteStep step(s.root(), "Item history");
    updateCustomerHistory(step, s, lineCount, invoiceItems(s, lineCount));
    // A refusal thrown while planning leaves this function before the commit is reached.
    step.commit();
    s.GoToDataFolder();
}

} // namespace invoicing
