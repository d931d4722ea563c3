/*
 * Keeps the customers of both editions: reads, finds, adds, changes and deletes their records,
 * along with four account files named by record number. The record type R selects the customer
 * file, the record length and the edition's folders, and the macro at the end instantiates the
 * functions for both types. Changes are planned in a `WriteStep`: overloads that take one join the
 * caller's step, the others open their own and call the first kind. Record numbers start at 1 and
 * do not shift, because deleting overwrites a record with an open slot. Exact name lookups share a
 * process-wide memory of the last result for each file, guarded by a mutex and checked against the
 * file's stamp.
 */
#include "masters/customer_files.h"

#include <map>
#include <mutex>
#include <optional>
#include <type_traits>

#include "core/errors.h"
#include "core/fixedtext.h"
#include "core/open_items.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "core/seqfile.h"

namespace masters {

namespace {

// A record type other than `WorldCustomerRecord` counts as the Usa edition, so a further type
// would need its own case here.
template <class R> constexpr core::Edition editionOf() {
    return std::is_same_v<R, core::WorldCustomerRecord> ? core::Edition::World : core::Edition::Usa;
}

// The customer file for reading: a missing file is not made.
template <class R> core::RecordFile openFile(const core::Session& s) {
    return core::RecordFile(customerFilePath<R>(s), R::length, false);
}

// Writes the texts one after another, blank address lines included, so an entry keeps its position
// whatever is filled in. Both callers pass six lines for each address, which makes 18 entries: 2,
// 6, 4 and 6.
std::string blockOf(const std::vector<std::string>& billTo, const std::vector<std::string>& shipTo) {
    core::SeqWriter w;
    w.text("Customer").text(" ");
    for (const auto& l : billTo) w.text(l);
    w.text(" ").text(" ").text("Ship to").text(" ");
    for (const auto& l : shipTo) w.text(l);
    return w.bytes();
}

// Where a name was last found in each customer file (or that no customer
// carries it), and the stamp the file had when the walk that found it
// began. While the file keeps that stamp no record of it has changed, so
// the walk would find the same again: the record found is read alone, and
// its name compared all the same.
struct FoundName {
    // The name padded or cut to 25 characters, the form in which it is compared with the bytes of
    // the record.
    std::string key;
    int record = 0;
    core::FileStamp stamp;
};
// Guards the map below. `foundNames()` hands out a bare reference, so a caller must hold this lock
// for as long as it uses it.
std::mutex foundNamesLock;
// Holds one name for each file path. Looking up A, then B, then A again in the same file walks it
// three times, since B replaces A.
std::map<core::fs::path, FoundName>& foundNames() {
    static std::map<core::fs::path, FoundName> found;
    return found;
}

// What the last walk for `key` found (0: no customer), while the file keeps
// the stamp it had then; nullopt when that is not known.
template <class R>
std::optional<int> foundBefore(const core::Session& s, const core::fs::path& file, const std::string& key) {
    // The entry is copied under the lock and used after it is released, so other threads do not
    // wait while the file is read.
    std::optional<FoundName> kept;
    {
        std::lock_guard<std::mutex> lock(foundNamesLock);
        auto at = foundNames().find(file);
        if (at != foundNames().end() && at->second.key == key) kept = at->second;
    }
    if (!kept || core::fileStamp(file) != kept->stamp) return std::nullopt;
    // A name that was not found is remembered too, so asking for it again costs no walk while the
    // file is unchanged.
    if (kept->record == 0) return 0;
    static const core::PackedField name = core::packedField(&R::Name);
    const core::Bytes b = openFile<R>(s).readBytes(kept->record);
    // The file may have changed between the stamp check and this read. A different name then gives
    // nullopt, and the caller walks the file instead of returning a wrong number.
    if (core::fieldOf(b, name) != key) return std::nullopt;
    return kept->record;
}

void keepFound(const core::fs::path& file, const std::string& key, int record,
               const std::optional<core::FileStamp>& stamp) {
    std::lock_guard<std::mutex> lock(foundNamesLock);
    // Without a stamp a later call could not tell whether the result still holds, so the file's
    // entry is dropped, including one left from an earlier lookup.
    if (stamp) foundNames()[file] = FoundName{key, record, *stamp};
    else foundNames().erase(file);
}

} // namespace

// The record that takes a deleted customer's place. Fields not set here stay as the
// value-initialised record has them.
template <class R> R openCustomerSlot() {
    R r{};
    r.Name = "OPEN";
    r.AlphaCode = "O";
    r.ShipName = "OPEN";
    r.SspPercent = 0;
    return r;
}

std::string customerAddressBlock(const core::CustomerRecord& r) {
    return blockOf({r.Name, r.Address1, r.Address2, r.City, r.State, r.Zip},
                   {r.ShipName, r.ShipAddress1, r.ShipAddress2, r.ShipCity, r.ShipState, r.ShipZip});
}

// This edition has five free address lines in place of two lines with city, state and zip, so its
// block has as many entries as the other.
std::string customerAddressBlock(const core::WorldCustomerRecord& r) {
    return blockOf({r.Name, r.Address1, r.Address2, r.Address3, r.Address4, r.Address5},
                   {r.ShipName, r.ShipAddress1, r.ShipAddress2, r.ShipAddress3, r.ShipAddress4, r.ShipAddress5});
}

template <class R> core::fs::path customerFilePath(const core::Session& s) {
    return core::resolveName(s.root(), R::fileName);
}

// A missing file counts as no customers and is not an error.
template <class R> int customerCount(const core::Session& s) {
    auto p = customerFilePath<R>(s);
    if (!core::fileExists(p)) return 0;
    return core::RecordFile(p, R::length, false).count();
}

// The number is passed on without a range check here, unlike in `writeCustomer`.
template <class R> R readCustomer(const core::Session& s, int n) { return openFile<R>(s).template get<R>(n); }

template <class R> std::vector<R> readAllCustomers(const core::Session& s) {
    return core::readAllRecords<R>(customerFilePath<R>(s));
}

template <class R> void writeCustomer(core::WriteStep& step, const core::Session& s, int n, const R& r) {
    const core::fs::path file = customerFilePath<R>(s);
    // The upper bound is the record count as the step plans it. With 10 records, 1 to 10 are
    // accepted while 0 and 11 throw before anything is planned. A new record therefore has to go
    // through `appendCustomer`.
    if (n < 1 || n > step.plannedRecordCount(file, R::length))
        throw core::RuntimeError(core::ErrorKind::BadRecord, core::messageName(file),
                                 "record " + std::to_string(n) + " is not in the file");
    step.putRecord(file, R::length, n, core::encodeRecord(r));
}

template <class R> void writeCustomer(const core::Session& s, int n, const R& r) {
    inOwnStep(s.root(), "Change customer", [&](core::WriteStep& step) { writeCustomer<R>(step, s, n, r); });
}

template <class R> int findCustomerByNamePrefix(const core::Session& s, std::string_view typed) {
    return findByNamePrefix<R>(customerFilePath<R>(s), typed);
}

template <class R> int findCustomerByName(const core::Session& s, std::string_view name) {
    const core::fs::path file = customerFilePath<R>(s);
    // Names that agree in their first 25 characters share a key.
    const std::string key = core::padCut(name, 25);
    if (const std::optional<int> n = foundBefore<R>(s, file, key)) return *n;
    // The stamp is taken before the walk, so a write made during it shows.
    const std::optional<core::FileStamp> stamp = core::settledStamp(file, R::length);
    const int n = findByName<R>(file, name);
    // Stores the result with the stamp from before the walk, also when n is 0 for a name that was
    // not found.
    keepFound(file, key, n, stamp);
    return n;
}

template <class R> std::vector<FoundRecord> customersByAlpha(const core::Session& s, char letter, bool skipOpen) {
    return findAllByAlpha<R>(customerFilePath<R>(s), letter, skipOpen);
}

template <class R> std::vector<int> findCustomersByAlpha(const core::Session& s, char letter, bool skipOpen) {
    return numbersOf(customersByAlpha<R>(s, letter, skipOpen));
}

template <class R> int appendCustomer(core::WriteStep& step, const core::Session& s, const R& r) {
    // The customer's files first and the record last, so the number is
    // given only with its files.
    const core::fs::path file = customerFilePath<R>(s);
    // The new number is one past the planned count: with 41 records it is 42. Open slots left by
    // deleted customers are not filled again.
    const int n = step.plannedRecordCount(file, R::length) + 1;
    // Checked before the first file is planned, so a refused customer adds nothing to the caller's
    // step.
    if (n > core::kMaxRecordNumber)
        throw core::RuntimeError(core::ErrorKind::Refused, core::messageName(file), "the customer file is full");
    createCustomerFiles<R>(step, s, n, r);
    step.putRecord(file, R::length, n, core::encodeRecord(r));
    return n;
}

template <class R> int appendCustomer(const core::Session& s, const R& r) {
    return inOwnStep(s.root(), "Add customer", [&](core::WriteStep& step) { return appendCustomer<R>(step, s, r); });
}

// A number outside the file is passed over silently, where `writeCustomer` throws. The record is
// replaced and not removed, so the count and the numbers of the other customers stay as they are.
template <class R> void deleteCustomer(core::WriteStep& step, const core::Session& s, int n) {
    const core::fs::path file = customerFilePath<R>(s);
    if (n < 1 || n > step.plannedRecordCount(file, R::length)) return;
    // The record goes first, so the files of a customer are never emptied
    // while its record stays.
    step.putRecord(file, R::length, n, core::encodeRecord(openCustomerSlot<R>()));
    emptyCustomerFiles<R>(step, s, n);
}

template <class R> void deleteCustomer(const core::Session& s, int n) {
    inOwnStep(s.root(), "Delete customer", [&](core::WriteStep& step) { deleteCustomer<R>(step, s, n); });
}

template <class R> core::fs::path customerFolder(const core::Session& s, std::string_view usaFolder) {
    return core::resolveName(s.root(), core::editionFolderName(editionOf<R>(), usaFolder));
}

template <class R> std::vector<core::fs::path> customerFiles(const core::Session& s, int n) {
    std::vector<core::fs::path> out;
    out.push_back(core::resolveName(customerFolder<R>(s, "actsrec"), core::accountFileName(n, ".mon")));
    for (const char* f : {"custhist", "custwks", "custtxt"})
        out.push_back(core::resolveName(customerFolder<R>(s, f), core::accountFileName(n, ".txt")));
    return out;
}

template <class R> void createCustomerFiles(core::WriteStep& step, const core::Session& s, int n, const R& r) {
    const auto files = customerFiles<R>(s, n);
    // The first three files are planned without content, as `emptyCustomerFiles` does for the
    // whole set. The last one starts with the customer's addresses.
    for (std::size_t i = 0; i < 3; ++i) planAccountFile(step, files[i]);
    planAccountFile(step, files[3], customerAddressBlock(r));
}

// Empties the files but keeps them in place, in line with the record slot that also stays.
template <class R> void emptyCustomerFiles(core::WriteStep& step, const core::Session& s, int n) {
    for (const auto& p : customerFiles<R>(s, n)) planAccountFile(step, p);
}

// Worked out from the open items in the customer's .mon file on each call; no balance is taken
// from the customer record.
template <class R> double customerBalance(const core::Session& s, int n) {
    return core::balanceOf(core::readOpenItemFile(customerFiles<R>(s, n)[0]));
}

// The templates are defined in this source file, so other sources can link only to the
// instantiations listed here. A new template function of the header needs its line in this list,
// and a function with two overloads needs one for each.
#define MASTERS_CUSTOMER_FUNCTIONS(R)                                                             \
    template R openCustomerSlot<R>();                                                             \
    template core::fs::path customerFilePath<R>(const core::Session&);                            \
    template int customerCount<R>(const core::Session&);                                          \
    template R readCustomer<R>(const core::Session&, int);                                        \
    template std::vector<R> readAllCustomers<R>(const core::Session&);                            \
    template void writeCustomer<R>(const core::Session&, int, const R&);                          \
    template void writeCustomer<R>(core::WriteStep&, const core::Session&, int, const R&);        \
    template int findCustomerByNamePrefix<R>(const core::Session&, std::string_view);             \
    template int findCustomerByName<R>(const core::Session&, std::string_view);                   \
    template std::vector<int> findCustomersByAlpha<R>(const core::Session&, char, bool);          \
    template std::vector<FoundRecord> customersByAlpha<R>(const core::Session&, char, bool);      \
    template int appendCustomer<R>(const core::Session&, const R&);                               \
    template int appendCustomer<R>(core::WriteStep&, const core::Session&, const R&);             \
    template void deleteCustomer<R>(const core::Session&, int);                                   \
    template void deleteCustomer<R>(core::WriteStep&, const core::Session&, int);                 \
    template core::fs::path customerFolder<R>(const core::Session&, std::string_view);            \
    template std::vector<core::fs::path> customerFiles<R>(const core::Session&, int);             \
    template void createCustomerFiles<R>(core::WriteStep&, const core::Session&, int, const R&);  \
    template void emptyCustomerFiles<R>(core::WriteStep&, const core::Session&, int);             \
    template double customerBalance<R>(const core::Session&, int);

MASTERS_CUSTOMER_FUNCTIONS(core::CustomerRecord)
MASTERS_CUSTOMER_FUNCTIONS(core::WorldCustomerRecord)

#undef MASTERS_CUSTOMER_FUNCTIONS

} // namespace masters
