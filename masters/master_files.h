#pragma once
// File helpers shared by the customer and vendor files: the OPEN-slot test,
// per-account files made or emptied in folders that may be missing, and the
// balance summed from an open-item file.
#include <string>
#include <string_view>

#include "core/files.h"

namespace masters {

// A free slot of any master file: the stored name begins with "OPEN".
bool isOpenSlot(std::string_view storedName);
template <class R> bool isOpenSlot(const R& r) { return isOpenSlot(std::string_view(r.Name.str())); }

// Makes `folder` when it is missing; throws core::RuntimeError(FileIo)
// naming it when that fails.
void ensureFolder(const core::fs::path& folder);

// Writes the whole file (empty contents make a zero-byte file), creating a
// missing file and cutting an existing one.
void writeWholeFile(const core::fs::path& file, std::string_view bytes = {});

// The sum of value `balanceValue` (counted from 1) of each entry of
// `valuesPerEntry` values of a sequential open-item file; 0 for an empty or
// missing file. The sum is a double, as the screens keep it.
double sumOpenItemBalances(const core::fs::path& file, int valuesPerEntry, int balanceValue = 5);

// A balance through a mask: "######.00" shows 0 as ".00" and 1234.5 as
// "1234.50".
std::string balanceText(double total, std::string_view mask);

} // namespace masters
