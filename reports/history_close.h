#pragma once
// The sales-history close. The daily, weekly and monthly closes work on
// the item file alone: the daily close zeroes each item's day sales, the
// weekly close its week sales, the monthly close its month sales and
// starts its stock month (the beginning inventory taken from the on-hand
// text, the four movements zeroed). The yearly close moves this year's
// twelve months into last year's and zeroes this year's, in the item file,
// in the item history file of every customer number of the customer file
// (free slots included; a missing history file is made empty, and a
// missing history folder made) and in the vendor file.
//
// Every record of each file is visited, free slots and records of any
// category alike, and only the members a close names change: every other
// member keeps its bytes (a record the close leaves as it was is not
// written, so a cut-short last record stays as it is unless it changes). Each close is one write step (core/write_step.h): its files
// are read whole, changed in memory and replaced together, the item file
// first, then the history files in customer order, then the vendor file;
// a failure anywhere leaves every file as it was. A file a close leaves
// unchanged is not written. A missing item, customer or vendor file is
// made empty, as opening it for its pass makes it.
//
// The World program closes its own files ("ItemI01.dat", "CustomerI01.dat"
// with records of 501 bytes, "custhistI01", "VENDORI01.dat") through the
// session's names.
#include <filesystem>
#include <string_view>

#include "core/recordcodec.h"
#include "core/records.h"

namespace core {
class Session;
class WriteStep;
} // namespace core

namespace reports {

enum class SalesClose { Daily, Weekly, Monthly, Yearly };

// One record as a close leaves it. The monthly close reads the on-hand
// text as a number (blanks anywhere ignored; no leading number reads 0);
// throws core::RuntimeError(Overflow) when it does not fit a Single.
void closeItem(core::ItemRecord& r, SalesClose c);
void rollHistory(core::CustomerItemHistoryRecord& r);
void rollVendor(core::VendorRecord& r);

// A file's bytes as the close leaves them: each record that the close
// changes written (a cut-short last one whole), the other bytes kept.
// Throws core::RuntimeError(BadRecord) naming the file, record and member
// of a value no writer stores (`file` names it), before anything is
// written: "Item.dat: record 5, OnHand \"9E99\" does not fit a
// single-precision number".
core::Bytes closedItemFile(const std::filesystem::path& file, std::string_view bytes, SalesClose c);
core::Bytes rolledHistoryFile(const std::filesystem::path& file, std::string_view bytes);
core::Bytes rolledVendorFile(const std::filesystem::path& file, std::string_view bytes);

// Plans the close's writes into the step. Throws core::RuntimeError naming
// a file that cannot be read (nothing is planned then that matters: the
// step is not committed).
void planSalesClose(core::WriteStep& step, const core::Session& s, SalesClose c);
// The close as a step of its own: every file changed, or none (the failing
// write's error thrown, naming the file). A value no writer stores, or one
// the close cannot hold, is thrown naming the file, record and member and
// what was not done: "Item.dat: record 1, OnHand \"9E99\" does not fit a
// single-precision number - Monthly close not done".
void runSalesClose(const core::Session& s, SalesClose c);

} // namespace reports
