#include "receivables/customer_pick.h"

#include <mutex>
#include <optional>
#include <unordered_map>

#include "core/fixedtext.h"
#include "core/recordfile.h"
#include "core/records.h"
#include "core/recordscan.h"
#include "masters/master_files.h"
#include "masters/customer_files.h"

namespace receivables {

namespace {

// The names the last alpha list showed, from a walk of the settled customer
// file (core::settledStamp), each with the first record of the file whose
// stored name hashes as that name does; with the stamp the file had when
// the walk began. While the file keeps that stamp no record has changed, so
// a pick of a listed name reads that one record and, when it carries the
// name, it is the first that does (any earlier one would hash alike); a
// record of another name, a name not listed, or a file written since is
// looked up by a walk as before.
struct ListedNames {
    core::fs::path file;
    core::FileStamp stamp;
    std::unordered_map<std::string, int> firstOf;  // the stored 25 characters -> record
};
std::mutex listedLock;
std::optional<ListedNames>& listedNames() {
    static std::optional<ListedNames> listed;
    return listed;
}

std::size_t nameHash(std::string_view stored) { return std::hash<std::string_view>{}(stored); }

// Keeps the listed names' first records: `hashes` holds the hash of every
// record's name, in record order.
void keepListed(const core::fs::path& file, const core::FileStamp& stamp, const std::vector<std::string>& listed,
                const std::vector<std::size_t>& hashes) {
    std::unordered_map<std::size_t, int> first;
    for (const std::string& name : listed) first.emplace(nameHash(name), 0);
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        auto at = first.find(hashes[i]);
        if (at != first.end() && at->second == 0) at->second = static_cast<int>(i + 1);
    }
    ListedNames kept{file, stamp, {}};
    for (const std::string& name : listed) kept.firstOf.emplace(name, first.at(nameHash(name)));
    std::lock_guard<std::mutex> lock(listedLock);
    listedNames() = std::move(kept);
}

// The first record whose stored name is `key` (padded to 25), as the last
// alpha list found it; 0 when that list does not tell (see above).
template <class R> int firstListedAs(const core::Session& s, const std::string& key) {
    const core::fs::path file = masters::customerFilePath<R>(s);
    int n = 0;
    core::FileStamp stamp;
    {
        std::lock_guard<std::mutex> lock(listedLock);
        const std::optional<ListedNames>& listed = listedNames();
        if (!listed || listed->file != file) return 0;
        auto at = listed->firstOf.find(key);
        if (at == listed->firstOf.end()) return 0;
        n = at->second;
        stamp = listed->stamp;
    }
    if (n == 0 || core::fileStamp(file) != stamp) return 0;
    static const core::PackedField name = core::packedField(&R::Name);
    const core::Bytes b = core::RecordFile(file, R::length, false).readBytes(n);
    return core::fieldOf(b, name) == key ? n : 0;
}

// One walk of the file: the customers of the letter, each decoded, so a
// record of the list holding a value no writer stores is named. A walk of
// a settled file also keeps, for the names listed, where the first of each
// stands (see above).
template <class R> std::vector<std::string> namesOfLetter(const core::Session& s, char letter, bool skipOpen) {
    static const core::PackedField name = core::packedField(&R::Name);
    static const core::PackedField alpha = core::packedField(&R::AlphaCode);
    const core::fs::path file = masters::customerFilePath<R>(s);
    // The stamp is taken before the walk, so a write made during it shows.
    const std::optional<core::FileStamp> stamp = core::settledStamp(file, R::length);
    std::vector<std::string> names;
    std::vector<std::size_t> hashes;
    core::RecordStream in(file, R::length);
    if (stamp) hashes.reserve(static_cast<std::size_t>(in.count()));
    for (std::string_view b; in.next(b);) {
        const std::string_view stored = core::fieldOf(b, name);
        if (stamp) hashes.push_back(nameHash(stored));
        if (core::fieldOf(b, alpha)[0] != letter) continue;
        if (skipOpen && masters::isOpenSlot(stored)) continue;
        names.push_back(in.decode<R>(b).Name.str());
    }
    if (stamp) keepListed(file, *stamp, names, hashes);
    return names;
}

template <class R> PickedCustomer customerOf(const R& r, int number) {
    PickedCustomer c;
    c.number = number;
    c.name = r.Name.str();
    c.address1 = r.Address1.str();
    return c;
}

template <class R> PickedCustomer customerNamed(const core::Session& s, std::string_view name) {
    int number = firstListedAs<R>(s, core::padCut(name, 25));
    if (number == 0) number = masters::findCustomerByName<R>(s, name);
    if (number == 0) return {};
    return customerOf(masters::readCustomer<R>(s, number), number);
}

// Record `number` alone, while its stored name is `name`.
template <class R> PickedCustomer customerStillNamed(const core::Session& s, std::string_view name, int number) {
    if (number < 1 || number > masters::customerCount<R>(s)) return {};
    const R r = masters::readCustomer<R>(s, number);
    if (r.Name != name) return {};
    return customerOf(r, number);
}

} // namespace

std::vector<std::string> customersOfAlphaKey(core::Session& s, int keyCode, bool skipOpen) {
    s.AlphaKeyCode = static_cast<int16_t>(keyCode);
    s.KeyCodeToLetter();
    const char letter = s.AlphaLetter.str()[0];
    return masters::withCustomerRecord(
        s, [&]<class R>(std::type_identity<R>) { return namesOfLetter<R>(s, letter, skipOpen); });
}

PickedCustomer customerOfRow(core::Session& s, std::string_view row) {
    s.CustomerKey = row.substr(0, 25);
    PickedCustomer c = masters::withCustomerRecord(
        s, [&]<class R>(std::type_identity<R>) { return customerNamed<R>(s, s.CustomerKey.str()); });
    if (c) s.CurrentRecordNumber = static_cast<int16_t>(c.number);
    return c;
}

PickedCustomer customerPicked(core::Session& s, std::string_view row, int number) {
    s.CustomerKey = row.substr(0, 25);
    PickedCustomer c = masters::withCustomerRecord(s, [&]<class R>(std::type_identity<R>) {
        return customerStillNamed<R>(s, s.CustomerKey.str(), number);
    });
    if (!c) return customerOfRow(s, row);
    s.CurrentRecordNumber = static_cast<int16_t>(c.number);
    return c;
}

std::vector<core::CustomerOpenItem> customerItems(const core::Session& s, int customer) {
    return core::readOpenItems(s, customer);
}

} // namespace receivables
