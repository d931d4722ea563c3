#include "masters/master_files.h"

#include <system_error>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/seqfile.h"

namespace masters {

bool isOpenSlot(std::string_view storedName) { return storedName.substr(0, 4) == "OPEN"; }

std::vector<int> numbersOf(const std::vector<FoundRecord>& found) {
    std::vector<int> out;
    out.reserve(found.size());
    for (const FoundRecord& f : found) out.push_back(f.number);
    return out;
}

void ensureFolder(const core::fs::path& folder) {
    std::error_code ec;
    if (core::fs::is_directory(folder, ec)) return;
    core::fs::create_directories(folder, ec);
    if (ec || !core::fs::is_directory(folder))
        throw core::RuntimeError(core::ErrorKind::FileIo, folder.filename().string(), "folder cannot be created");
}

void writeWholeFile(const core::fs::path& file, std::string_view bytes) { core::writeFileAtomic(file, bytes); }

double sumOpenItemBalances(const core::fs::path& file, int valuesPerEntry, int balanceValue) {
    if (!core::fileExists(file)) return 0;
    core::SeqReader r(core::readFile(file), file.filename().string());
    double total = 0;
    while (!r.atEnd()) {
        for (int v = 1; v <= valuesPerEntry; ++v) {
            if (v == balanceValue) total += r.readNumber();
            else r.readText();
        }
    }
    return total;
}

std::string balanceText(double total, std::string_view mask) { return core::formatNumber(total, mask); }

} // namespace masters
