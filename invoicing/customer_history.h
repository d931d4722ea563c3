#pragma once
// A customer's item history: the file custhist/<n>.txt of customer n (every
// digit of n), one 239-byte core::CustomerItemHistoryRecord for each item
// number the customer was ever invoiced: this year's quantity and money by
// month, and last year's money by month. Invoice processing is the only
// writer that adds records or raises amounts; the yearly close rolls the
// money into last year.
//
// The history step of invoice processing takes from the shared variables
// the invoice's customer (CustomerKey, the 25-character name), its date
// (OpenItemDate, month first) and line slots 1 to `lineCount`
// (LineItemNumber, SavedLineQuantity, LinePrice). For each slot in order:
//   - a slot whose item number begins with five blanks is empty: skipped;
//   - an item number not in the item file (all 15 characters, case
//     counting) is skipped without a word;
//   - the customer's record of that item number is looked for among all the
//     records the file holds at that moment, those appended by earlier
//     lines of the invoice included; found, its category and description
//     are refreshed from the item; not found, a record is appended with
//     every amount 0;
//   - the month is the date's first two characters, "01" to "12"; with any
//     other pair the record is still written, with its amounts unchanged;
//     otherwise the quantity q (the leading number of the quantity text) is
//     added to SalesCount(m) and unit price x q to SalesMoney(m), both in
//     double precision and stored as Singles. The unit price text that is
//     not a number reads as its leading number.
// Each filled line thus costs no more than one search of records already
// read: the records of the invoice's items and the history file are each
// read once per step.
// A plain file standing where the history folder must be is counted as
// holding no records; the step's checks name it.
#include <string_view>

#include "core/recordscan.h"
#include "core/session.h"
#include "core/write_step.h"
#include "masters/item_files.h"

namespace invoicing {

// The month of an invoice date "MM-...": 1 to 12 for "01" to "12", 0 for
// any other pair ("7-04-2024" has none). The history step and the item
// counters of processing raise that month.
int invoiceMonth(std::string_view date);

// How many records the step would append for the invoice in progress.
// Nothing is written. 0 when no customer carries CustomerKey.
int customerHistoryAppends(core::Session& s, int lineCount);
// Whether the customer's history file can take those appends without
// passing record 32767. Processing asks before its first write.
bool customerHistoryHasRoom(core::Session& s, int lineCount);

// The history step, planned into `step` (core/write_step.h): finds the
// customer by CustomerKey (nothing happens when no customer carries it),
// makes the history folder and file when they are missing (an existing
// file is kept) and plans each line's record, written in place or
// appended, as above; `items` holds the records of the lines' item numbers
// (invoiceItems, invoicing/invoice_files.h). It refuses,
// throwing core::RuntimeError(Refused) naming the file, when an append
// would pass record 32767, before it plans a record. Leaves the data folder
// current; CurrentHistory holds the record planned last. Without a step,
// the history step is a step of its own, the item file read for it.
void updateCustomerHistory(core::WriteStep& step, core::Session& s, int lineCount,
                           const masters::ItemsByNumber& items);
void updateCustomerHistory(core::Session& s, int lineCount);

} // namespace invoicing
