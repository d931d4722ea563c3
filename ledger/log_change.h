#pragma once
// Correct and Delete on a log a screen keeps (the expense tracker's, the
// cash purchase log): the log is rewritten as it stands under the step, not
// as the screen listed it, so an entry another program appended since the
// screen read the file is kept. While the file is unchanged since the
// screen read it (its stamp), the screen's copy is the log and the file is
// not read again.
//
// The picked entry (its place `position`, from 1, as `shown` lists it) must
// still be there as listed; else nothing is planned and `pickChanged` is
// set, the log returned as it stands so that the screen lists it again
// (pickChangedText is the refusal's text). A damaged log refuses the
// rewrite (its damage thrown, nothing planned): it is never shortened.
#include <string>

#include "core/write_step.h"
#include "ledger/expense_log.h"

namespace ledger {

struct LogChange {
    LogRead log;  // as it will stand, or as it stands when the pick changed
    bool pickChanged = false;
};

// The picked entry replaced by `corrected`.
LogChange planLogCorrection(core::WriteStep& step, const core::fs::path& p, const LogRead& shown, int position,
                            const ExpenseEntry& corrected);
// The picked entry removed when `remove` (else none), the log numbered 1 to n.
LogChange planLogDeletion(core::WriteStep& step, const core::fs::path& p, const LogRead& shown, int position,
                          bool remove);

// "VendorCashPurch.Dat: entry 2 has changed since the log was listed - pick
// it again" (the file by its path from the data root).
std::string pickChangedText(const core::fs::path& p, int position);

} // namespace ledger
