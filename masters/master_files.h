#pragma once
// File helpers shared by the customer and vendor files: the OPEN-slot test,
// per-account files made or emptied in folders that may be missing, and the
// balance summed from an open-item file.
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/recordscan.h"

namespace masters {

// A free slot of any master file: the stored name begins with "OPEN".
bool isOpenSlot(std::string_view storedName);
template <class R> bool isOpenSlot(const R& r) { return isOpenSlot(std::string_view(r.Name.str())); }

// --- Look-ups over a master file -------------------------------------------
// Each reads the file once, front to back, and tests the stored name and
// alpha code in the records' bytes, decoding nothing.

// A record found by a look-up: its number and its stored name (padded).
struct FoundRecord {
    int number = 0;
    std::string name;
    bool operator==(const FoundRecord&) const = default;
};

// The first record whose stored name passes `test`; 0 when none. The walk
// ends at the first match.
template <class R, class T> int findFirstByName(const core::fs::path& file, T&& test) {
    static const core::PackedField name = core::packedField(&R::Name);
    core::RecordStream in(file, R::length);
    for (std::string_view b; in.next(b);)
        if (test(core::fieldOf(b, name))) return in.number();
    return 0;
}

// The name test of Add: the first record (OPEN slots included) whose
// stored 25-character name begins with `typed`, compared with case and
// trailing blanks; 0 when none, when `typed` is empty or longer than 25.
template <class R> int findByNamePrefix(const core::fs::path& file, std::string_view typed) {
    if (typed.empty() || typed.size() > 25) return 0;
    return findFirstByName<R>(file, [typed](std::string_view name) { return name.substr(0, typed.size()) == typed; });
}

// The first record whose stored name equals `name` padded to 25; 0 when none.
template <class R> int findByName(const core::fs::path& file, std::string_view name) {
    const std::string key = core::padCut(name, 25);
    return findFirstByName<R>(file, [&key](std::string_view stored) { return stored == key; });
}

// The records whose alpha code begins with `letter`, in file order; OPEN
// slots are left out when `skipOpen`.
template <class R>
std::vector<FoundRecord> findAllByAlpha(const core::fs::path& file, char letter, bool skipOpen) {
    static const core::PackedField name = core::packedField(&R::Name);
    static const core::PackedField alpha = core::packedField(&R::AlphaCode);
    core::RecordStream in(file, R::length);
    std::vector<FoundRecord> out;
    for (std::string_view b; in.next(b);) {
        if (core::fieldOf(b, alpha)[0] != letter) continue;
        std::string_view stored = core::fieldOf(b, name);
        if (skipOpen && isOpenSlot(stored)) continue;
        out.push_back({in.number(), std::string(stored)});
    }
    return out;
}

std::vector<int> numbersOf(const std::vector<FoundRecord>& found);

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
