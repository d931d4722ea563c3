/*
 * Finds, reads and creates the per-customer history files; the read and the creation take their
 * path from one function, so a file found missing is the same one made later.
 */
#include "reports/history_files.h"

#include <system_error>

#include "core/errors.h"
#include "core/recordscan.h"
#include "core/session.h"
#include "core/write_step.h"

namespace reports {

core::fs::path historyFilePath(const core::Session& s, int n) {
    return core::resolveName(s.accountFolder("custhist"), core::accountFileName(n, ".txt"));
}

std::vector<core::CustomerItemHistoryRecord> readHistory(const core::Session& s, int n, bool* missing) {
    const core::fs::path p = historyFilePath(s, n);
    // Asked separately because an empty file and a missing one both read as no records.
    if (missing) *missing = core::pathKind(p) == core::PathKind::Missing;
    return core::readAllRecords<core::CustomerItemHistoryRecord>(p);
}

void createMissingHistories(const core::Session& s, const std::vector<int>& numbers) {
    if (numbers.empty()) return;
    const core::fs::path folder = s.accountFolder("custhist");
    std::error_code ec;
    // With an error code passed, is_directory reports trouble as false instead of throwing, so
    // that case returns quietly too.
    if (!core::fs::is_directory(folder, ec)) return;
    try {
        core::WriteStep step(s.root(), "Customer history files");
        for (int n : numbers) step.create(historyFilePath(s, n));
        step.commit();
    } catch (const core::RuntimeError&) {
        // A folder that cannot be written: the histories stay missing, and
        // read as empty the next time too.
    }
}

} // namespace reports
