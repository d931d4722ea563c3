/*
 * Tests and lists master-file records, makes folders and files through write steps, and totals an
 * open-item file into a balance. ensureFolder and createMasterFileIfMissing each commit a step of
 * their own, whereas planAccountFile only adds to the caller's step and leaves the commit to the
 * caller.
 */
#include "masters/master_files.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/seqfile.h"
#include "core/write_step.h"

namespace masters {

bool isOpenSlot(std::string_view storedName) { return storedName.substr(0, 4) == "OPEN"; }

std::vector<int> numbersOf(const std::vector<FoundRecord>& found) {
    std::vector<int> out;
    out.reserve(found.size());
    for (const FoundRecord& f : found) out.push_back(f.number);
    return out;
}

void ensureFolder(const core::fs::path& folder) {
    core::fs::path root = folder.parent_path();
    // A bare relative name has no parent path; "." then stands for the current folder as the
    // step's root.
    if (root.empty()) root = ".";
    core::WriteStep step(root, "Make folder");
    step.makeFolder(folder);
    step.commit();
}

void planAccountFile(core::WriteStep& step, const core::fs::path& file, std::string bytes) {
    step.makeFolder(file.parent_path());
    if (bytes.empty()) step.empty(file);
    else step.rewrite(file, std::move(bytes));
}

void createMasterFileIfMissing(const core::fs::path& file) {
    if (core::fileExists(file)) return;
    core::fs::path root = file.parent_path();
    if (root.empty()) root = ".";
    core::WriteStep step(root, "Make " + core::messageName(file));
    step.create(file);
    step.commit();
}

double sumOpenItemBalances(const core::fs::path& file, int valuesPerEntry, int balanceValue) {
    if (!core::fileExists(file)) return 0;
    core::SeqReader r(core::readFile(file), core::messageName(file));
    double total = 0;
    while (!r.atEnd()) {
        // Each value must be read, wanted or not, to keep the reader at an entry's start. With 5
        // values and balanceValue 5, four are read past and the fifth added.
        for (int v = 1; v <= valuesPerEntry; ++v) {
            if (v == balanceValue) total += r.readNumber();
            else r.readText();
        }
    }
    return total;
}

std::string balanceText(double total, std::string_view mask) { return core::formatNumber(total, mask); }

} // namespace masters
