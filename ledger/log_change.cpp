/*
 * Plans a correction or deletion in a log the user picked from a list. The log is read again under
 * the write step, and the picked entry must still equal the one shown; otherwise the fresh log
 * goes back marked pickChanged and no rewrite is planned. Neither planner commits the step: that
 * is left to the caller.
 */
#include "ledger/log_change.h"

#include "core/files.h"

namespace ledger {

namespace {

// The log as it stands under the step, and whether the entry picked at
// `position` is still there as `shown` lists it.
struct LogUnderStep {
    LogRead log;
    bool pickStands = false;
};
LogUnderStep logUnderStep(const core::WriteStep& step, const core::fs::path& p, const LogRead& shown, int position) {
    LogUnderStep u;
    u.log = plannedLogRead(step, p, &shown);
    const ExpenseLog& entries = u.log.entries;
    const auto k = static_cast<std::size_t>(position);
    // Positions count from 1, and the bounds are tested before indexing: position 3 in a log of
    // two entries gives false.
    u.pickStands = position >= 1 && k <= entries.size() && k <= shown.entries.size() &&
                   entries[k - 1] == shown.entries[k - 1];
    return u;
}

LogChange pickChanged(LogRead log) {
    LogChange c;
    c.log = std::move(log);
    c.pickChanged = true;
    return c;
}

LogChange rewritten(core::WriteStep& step, const core::fs::path& p, const LogRead& shown, const ExpenseLog& entries) {
    LogChange c;
    c.log = rewriteLog(step, p, entries, &shown);
    return c;
}

} // namespace

LogChange planLogCorrection(core::WriteStep& step, const core::fs::path& p, const LogRead& shown, int position,
                            const ExpenseEntry& corrected) {
    LogUnderStep u = logUnderStep(step, p, shown, position);
    if (!u.pickStands) return pickChanged(std::move(u.log));
    u.log.entries[static_cast<std::size_t>(position - 1)] = corrected;
    return rewritten(step, p, shown, u.log.entries);
}

// Without `remove` the pick is not checked, yet the log is still renumbered and rewritten.
LogChange planLogDeletion(core::WriteStep& step, const core::fs::path& p, const LogRead& shown, int position,
                          bool remove) {
    LogUnderStep u = logUnderStep(step, p, shown, position);
    if (remove) {
        if (!u.pickStands) return pickChanged(std::move(u.log));
        // Blanked in place, leaving the removal to dropAndRenumber.
        u.log.entries[static_cast<std::size_t>(position - 1)] = ExpenseEntry{};
    }
    return rewritten(step, p, shown, dropAndRenumber(u.log.entries));
}

std::string pickChangedText(const core::fs::path& p, int position) {
    return core::messageName(p) + ": entry " + std::to_string(position) +
           " has changed since the log was listed - pick it again";
}

} // namespace ledger
