/*
 * Turns an open item into a list row and edit boxes, and turns edited boxes back into an item that
 * replaces the old one in the customer's file. An item passes through correctionBoxesOf to become
 * text, and saveCorrection feeds the edited text to correctedItem. The picked row number is only a
 * claim about the file, so it is checked against a fresh read made under the write step before
 * anything is changed.
 */
#include "receivables/open_item_correction.h"

#include <algorithm>

#include "core/fixedtext.h"
#include "core/numbers.h"
#include "platform/report_layout.h"

namespace receivables {

namespace {
constexpr std::size_t kListRowWidth = 160;
constexpr const char* kAmountMask = "######.00";
constexpr const char* kListAmountMask = "00000.00";
} // namespace

std::string correctionListRow(const core::CustomerOpenItem& item) {
    return plat::screenRow({core::padCut(item.InvoiceDate, 10), plat::blanks(3),
                            core::formatText(item.InvoiceNumber, "00000"), plat::blanks(9),
                            core::formatText(item.CheckNumber1, "000000"), plat::blanks(9),
                            core::formatText(item.CheckNumber2, "000000"), plat::blanks(8),
                            core::formatNumber(item.OriginalAmount, kListAmountMask), plat::blanks(4),
                            core::formatNumber(item.BalanceDue, kListAmountMask)},
                           kListRowWidth);
}

CorrectionBoxes correctionBoxesOf(const core::CustomerOpenItem& item) {
    return {item.InvoiceDate,
            core::formatText(item.InvoiceNumber, "00000"),
            item.CheckNumber1,
            item.CheckNumber2,
            core::formatNumber(item.OriginalAmount, kAmountMask),
            core::formatNumber(item.BalanceDue, kAmountMask),
            item.StatementNote};
}

core::CustomerOpenItem correctedItem(const core::CustomerOpenItem& item, const CorrectionBoxes& boxes,
                                     const std::string& today) {
    // Starting from a copy keeps PaymentsToDate, which has no edit box. An amount left untouched
    // still goes through its two-decimal text: a balance held as 10.004 is shown as 10.00 and
    // comes back as 10.
    core::CustomerOpenItem out = item;
    out.InvoiceDate = boxes.invoiceDate;
    out.InvoiceNumber = boxes.invoiceNumber;
    out.CheckNumber1 = boxes.checkNumber1;
    out.CheckNumber2 = boxes.checkNumber2;
    out.OriginalAmount = core::toSingle(core::val(boxes.originalAmount));
    out.BalanceDue = core::val(boxes.balanceDue);
    out.LastPaymentDate = today;
    out.StatementNote = boxes.note;
    return out;
}

// An exact test on both amounts: a fully paid invoice of 250 has balance 0 but original amount
// 250, so it stays.
bool droppedAtSave(const core::CustomerOpenItem& item) { return item.BalanceDue == 0 && item.OriginalAmount == 0; }

CorrectionResult saveCorrection(const core::Session& s, const CorrectionRequest& r) {
    // One step: the data folder is locked, then the file as it is now is
    // read whole before anything is written.
    core::WriteStep step(s.root(), "Correction of open items");
    std::vector<core::CustomerOpenItem> items = core::readOpenItems(s, r.customer);
    // Rows count from 1, so with three items 1 to 3 pass and row 3 is items[2]. The range test
    // must come before the indexing below.
    if (r.row < 1 || static_cast<std::size_t>(r.row) > items.size()) return CorrectionResult::ItemsChanged;
    core::CustomerOpenItem& item = items[static_cast<std::size_t>(r.row - 1)];
    if (item.InvoiceDate != r.picked.InvoiceDate || item.InvoiceNumber != r.picked.InvoiceNumber)
        return CorrectionResult::ItemsChanged;

    // `item` refers into `items`, so this edits the list in place. An Overflow thrown here leaves
    // before the rewrite has begun.
    item = correctedItem(item, r.boxes, s.todayText());
    // Runs over the whole list, so other items with both amounts 0 go too, and later rows move up.
    // `item` must not be used after this.
    items.erase(std::remove_if(items.begin(), items.end(), droppedAtSave), items.end());
    // The texts are written as held: what was typed for the edited item,
    // the others as read.
    core::rewriteOpenItems(step, s, r.customer, items, core::OpenItemTexts::AsHeld);
    step.commit();
    return CorrectionResult::Saved;
}

} // namespace receivables
