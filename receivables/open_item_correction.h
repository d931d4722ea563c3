#pragma once
// The correction of open items ("Fix Entered Invoices"): one item of a
// customer set by hand, its boxes stored as typed, and the customer's file
// rewritten whole without the items whose balance due and original amount
// are both 0.
//
// Save is one write step (core/write_step.h): it takes the data folder's
// lock, then reads the customer's file again: the edit goes to the item
// only while the file still holds the picked invoice (date and number) at
// the picked place, and every item the file holds then is written, so an
// invoice posted meanwhile is kept. A file that cannot be read whole is
// never rewritten, and the rewrite replaces the file in one step.
#include <string>
#include <vector>

#include "core/open_items.h"
#include "core/session.h"

namespace receivables {

// The list row of an item, 160 characters: the invoice date (10), 3
// blanks, the invoice number through "00000", 9 blanks, the check numbers
// through "000000" with 9 and 8 blanks after them, the original amount
// through "00000.00", 4 blanks, the balance due through "00000.00".
std::string correctionListRow(const core::CustomerOpenItem& item);

// The edit boxes, as an item pick fills them and as Save takes them.
struct CorrectionBoxes {
    std::string invoiceDate;     // as held
    std::string invoiceNumber;   // through "00000"
    std::string checkNumber1;    // as held
    std::string checkNumber2;    // as held
    std::string originalAmount;  // through "######.00"
    std::string balanceDue;      // through "######.00"
    std::string note;            // as held
};
CorrectionBoxes correctionBoxesOf(const core::CustomerOpenItem& item);

// The item Save makes of the boxes: the texts as typed (the note whole),
// the original amount the boxes's leading number as a Single, the balance
// due as a Double, today as the last payment date whatever was changed,
// the payments as they were. Throws core::RuntimeError(Overflow) for an
// amount beyond its type.
core::CustomerOpenItem correctedItem(const core::CustomerOpenItem& item, const CorrectionBoxes& boxes,
                                     const std::string& today);

// Whether Save leaves the item out of the file: balance due and original
// amount both 0.
bool droppedAtSave(const core::CustomerOpenItem& item);

struct CorrectionRequest {
    int customer = 0;
    int row = 0;                    // the picked item's place in the list, from 1
    core::CustomerOpenItem picked;  // the item as the list showed it
    CorrectionBoxes boxes;
};

enum class CorrectionResult {
    Saved,
    ItemsChanged,  // the file no longer holds the picked invoice at its place: nothing written
};

// Save (see above). Failures throw core::RuntimeError naming the file, with
// the file as it was.
CorrectionResult saveCorrection(const core::Session& s, const CorrectionRequest& r);

} // namespace receivables
