#pragma once
// The customers' item histories as the ranking and no-buy reports read
// them: customer n's file "<n>.txt" (every digit of n) in the edition's
// history folder ("custhist" or "custhistI01"), 239-byte
// core::CustomerItemHistoryRecords, read once, whole, at its full path. A
// missing file holds no records; the reports then leave an empty file in
// its place, as opening a customer's history always has.
#include <vector>

#include "core/files.h"
#include "core/records.h"

namespace core { class Session; }

namespace reports {

core::fs::path historyFilePath(const core::Session& s, int n);

// Every record of customer n's history, in record order; `missing` (when
// given) says whether the file was missing. A file that cannot be read
// throws core::RuntimeError naming it.
std::vector<core::CustomerItemHistoryRecord> readHistory(const core::Session& s, int n, bool* missing = nullptr);

// Makes the history files of the customers numbered in `numbers` empty
// where they are still missing, in one write step. Where the history
// folder is missing or cannot be written nothing is made and nothing is
// said: the reports have read those customers as holding no history.
void createMissingHistories(const core::Session& s, const std::vector<int>& numbers);

} // namespace reports
