#pragma once
// File helpers shared by the customer and vendor files: the OPEN-slot test,
// per-account files made or emptied in folders that may be missing (planned
// into a write step), and the balance summed from an open-item file.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/files.h"
#include "core/recordscan.h"
#include "core/write_step.h"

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

// Plans a step of its own in the data folder `root`, named after what the
// user did ("Add customer"), with `plan(step)`, and commits it; returns what
// `plan` returns, once every write is made.
template <class F> auto inOwnStep(const core::fs::path& root, const std::string& name, F&& plan) {
    core::WriteStep step(root, name);
    if constexpr (std::is_void_v<std::invoke_result_t<F&, core::WriteStep&>>) {
        plan(step);
        step.commit();
    } else {
        auto result = plan(step);
        step.commit();
        return result;
    }
}

// Makes `folder` when it is missing, as a step of its own in the data
// folder that holds it; throws core::RuntimeError(FileIo) naming it when it
// cannot be made.
void ensureFolder(const core::fs::path& folder);

// Plans, into `step`, one per-account file written whole with `bytes`
// (empty bytes: a new file made empty, an existing one cut to nothing),
// its folder made first when missing.
void planAccountFile(core::WriteStep& step, const core::fs::path& file, std::string bytes = {});

// Makes the master file of a list or sort when it is missing, as the
// openers of the master files do, as a step of its own; a path that stands
// and cannot be read as a file throws core::RuntimeError naming it.
void createMasterFileIfMissing(const core::fs::path& file);

// The sum of value `balanceValue` (counted from 1) of each entry of
// `valuesPerEntry` values of a sequential open-item file; 0 for an empty or
// missing file. The sum is a double, as the screens keep it.
double sumOpenItemBalances(const core::fs::path& file, int valuesPerEntry, int balanceValue = 5);

// A balance through a mask: "######.00" shows 0 as ".00" and 1234.5 as
// "1234.50".
std::string balanceText(double total, std::string_view mask);

} // namespace masters
