#pragma once
// What is still owed on each vendor invoice, with its due date: the
// screen statement of one vendor, and the due-date listing of every vendor
// on the screen or printed. An item is listed when its balance due is not
// 0 and is above 0.01 (so the open items of saved orders, paid items and
// credits never are); the lines come vendor by vendor in record order and,
// within a vendor, in file order, not sorted by due date. Nothing here
// changes a file.
#include <functional>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "core/vendor_open_items.h"

namespace plat { class Printer; }

namespace payables {

bool isListedDue(const core::VendorOpenItem& item);

// A statement row (the fourth column the payments to date) and a row of
// the all-vendor listing (the fourth column the first 15 characters of the
// vendor's name), each filled with blanks to 160: the invoice date, 3
// blanks, the invoice number through "0000000", 4 blanks, the original
// amount through "000000.00", then the fourth column, the balance through
// "000000.00", 6 blanks and the due date as stored.
std::string statementRow(const core::VendorOpenItem& item);
std::string dueDateRow(const core::VendorOpenItem& item, const core::VendorRecord& vendor);

// One vendor's statement: its listed rows and their total.
struct VendorStatement {
    std::vector<std::string> rows;
    double total = 0;
};
VendorStatement vendorStatement(const std::vector<core::VendorOpenItem>& items);

// Every listed item of every vendor of `vendors` (OPEN slots skipped), in
// order, as f(vendor, item), each vendor's file read once and to its end,
// just before its items are given. A missing file throws
// core::RuntimeError(FileNotFound) naming it; one that ends inside an item
// or cannot be read throws naming it: the listing stops there, after the
// items already given.
void forEachDueItem(const core::Session& s, const std::vector<core::VendorRecord>& vendors,
                    const std::function<void(const core::VendorRecord&, const core::VendorOpenItem&)>& f);

// The printout's head: a blank line, the font "courier new" 9, a blank
// line, the title dated today, two blank lines, the column heads and a rule
// of 132 "-".
void printDueDateHeading(const core::Session& s, plat::Printer& pr);
// A printed line: the date at 1, the invoice number at 15, the original
// amount at 29, the first 20 characters of the name at 44, the balance at
// 67, the due date at 86.
void printDueDateLine(plat::Printer& pr, const core::VendorRecord& vendor, const core::VendorOpenItem& item);
// Two blank lines and "TOTAL DUE = " with the total through "000000.00" at
// 74; the job is left open.
void printDueDateTotal(plat::Printer& pr, double total);

} // namespace payables
