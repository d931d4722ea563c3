/*
 * Reads, searches and changes the vendor records and keeps each vendor's two files in step with
 * them. Each change exists in two forms: one plans its writes into a step the caller already has,
 * the other opens a step of its own and calls the first, so several changes can be joined into one
 * that succeeds or fails as a whole. Checks on record numbers go by the count the step has planned
 * so far, not by the file on disk. Reading functions need no step and go straight to the file.
 */
#include "masters/vendor_files.h"

#include "core/errors.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "core/vendor_open_items.h"
#include "core/write_step.h"

namespace masters {

namespace {

// The vendor file for reading: a missing file is not made.
core::RecordFile openFile(const core::Session& s) {
    return core::RecordFile(vendorFilePath(s), core::VendorRecord::length, false);
}

constexpr std::size_t kLength = core::VendorRecord::length;

core::fs::path exceptionFile(const core::Session& s, int n) {
    return core::resolveName(vendorFolder(s, "vendwks"), core::accountFileName(n, ".txt"));
}

// Record n of the file as the step leaves it so far; nothing when n is not
// a record of it.
bool inFile(core::WriteStep& step, const core::Session& s, int n) {
    // The planned count includes records added earlier in the same step, so a vendor just appended
    // can be written again before the step ends.
    return n >= 1 && n <= step.plannedRecordCount(vendorFilePath(s), kLength);
}

// Touches the ten texts only. That lets an add use it on a record of zeros and a change use it on
// a stored record whose amounts must stay.
void setTexts(core::VendorRecord& r, const VendorTexts& t) {
    r.Name = t.Name;
    r.Address = t.Address;
    r.Address2 = t.Address2;
    r.CityStateZip = t.CityStateZip;
    r.Phone = t.Phone;
    r.Fax = t.Fax;
    r.CompanyNumber = t.CompanyNumber;
    r.Terms = t.Terms;
    r.Notes = t.Notes;
    r.AlphaCode = t.AlphaCode;
}

} // namespace

// The empty braces set all amounts to zero and leave the other texts empty, so nothing of the
// deleted vendor stays in the slot.
core::VendorRecord openVendorSlot() {
    core::VendorRecord r{};
    r.Name = "OPEN";
    r.AlphaCode = "O";
    return r;
}

core::fs::path vendorFilePath(const core::Session& s) { return s.dataPath("VENDOR.dat"); }

int vendorCount(const core::Session& s) {
    auto p = vendorFilePath(s);
    // Tested first so that a data folder without a vendor file counts as having no vendors.
    if (!core::fileExists(p)) return 0;
    return core::RecordFile(p, core::VendorRecord::length, false).count();
}

core::VendorRecord readVendor(const core::Session& s, int n) { return openFile(s).get<core::VendorRecord>(n); }

std::vector<core::VendorRecord> readAllVendors(const core::Session& s) {
    return core::readAllRecords<core::VendorRecord>(vendorFilePath(s));
}

std::vector<std::string> vendorNames(const core::Session& s) {
    // The place of the name within a record is the same for every record, so it is worked out once
    // and kept.
    static const core::PackedField name = core::packedField(&core::VendorRecord::Name);
    core::RecordStream in(vendorFilePath(s), kLength);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(in.count()));
    for (std::string_view b; in.next(b);) names.emplace_back(core::fieldOf(b, name));
    return names;
}

void writeVendor(core::WriteStep& step, const core::Session& s, int n, const core::VendorRecord& r) {
    // A number outside the file is refused here, so a write can neither add a record nor leave a
    // gap.
    if (!inFile(step, s, n))
        throw core::RuntimeError(core::ErrorKind::BadRecord, core::messageName(vendorFilePath(s)),
                                 "record " + std::to_string(n) + " is not in the file");
    step.putRecord(vendorFilePath(s), kLength, n, core::encodeRecord(r));
}

void writeVendor(const core::Session& s, int n, const core::VendorRecord& r) {
    inOwnStep(s.root(), "Change vendor", [&](core::WriteStep& step) { writeVendor(step, s, n, r); });
}

int findVendorByNamePrefix(const core::Session& s, std::string_view typed) {
    return findByNamePrefix<core::VendorRecord>(vendorFilePath(s), typed);
}

int findVendorByName(const core::Session& s, std::string_view name) {
    return findByName<core::VendorRecord>(vendorFilePath(s), name);
}

int pickedVendor(const core::Session& s, std::string_view name, int picked) {
    // Names need not be unique. If vendors 2 and 5 bear the same name and 5 was picked, a search
    // by name alone would return 2; testing the picked record first keeps 5. The range is tested
    // before the read, because readVendor throws for a number outside the file, and a `picked` of
    // 0 goes straight to the search.
    if (picked >= 1 && picked <= vendorCount(s) && readVendor(s, picked).Name == name) return picked;
    return findVendorByName(s, name);
}

std::vector<FoundRecord> vendorsByAlpha(const core::Session& s, char letter) {
    return findAllByAlpha<core::VendorRecord>(vendorFilePath(s), letter, false);
}

std::vector<int> findVendorsByAlpha(const core::Session& s, char letter) { return numbersOf(vendorsByAlpha(s, letter)); }

VendorTexts vendorTexts(const core::VendorRecord& r) {
    return {r.Name, r.Address, r.Address2, r.CityStateZip, r.Phone, r.Fax, r.CompanyNumber, r.Terms, r.Notes, r.AlphaCode};
}

int appendVendor(core::WriteStep& step, const core::Session& s, const VendorTexts& t) {
    // The vendor's files first and the record last, so the number is given
    // only with its files.
    const core::fs::path file = vendorFilePath(s);
    // Counting planned records too gives two adds in one step different numbers.
    const int n = step.plannedRecordCount(file, kLength) + 1;
    // Tested before anything is planned. With 32766 records the new number 32767 is still allowed;
    // with 32767 records the add is refused.
    if (n > core::kMaxRecordNumber)
        throw core::RuntimeError(core::ErrorKind::Refused, core::messageName(file), "the vendor file is full");
    emptyVendorFiles(step, s, n);
    core::VendorRecord r{};
    setTexts(r, t);
    step.putRecord(file, kLength, n, core::encodeRecord(r));
    return n;
}

int appendVendor(const core::Session& s, const VendorTexts& t) {
    return inOwnStep(s.root(), "Add vendor", [&](core::WriteStep& step) { return appendVendor(step, s, t); });
}

void changeVendor(core::WriteStep& step, const core::Session& s, int n, const VendorTexts& t) {
    if (!inFile(step, s, n)) return;
    // Read inside the step and not taken from the caller, who has only the texts: the amounts kept
    // are those in the file now, not those from when a screen was filled.
    core::VendorRecord r = readVendor(s, n);
    setTexts(r, t);
    step.putRecord(vendorFilePath(s), kLength, n, core::encodeRecord(r));
}

void changeVendor(const core::Session& s, int n, const VendorTexts& t) {
    inOwnStep(s.root(), "Change vendor", [&](core::WriteStep& step) { changeVendor(step, s, n, t); });
}

void deleteVendor(core::WriteStep& step, const core::Session& s, int n) {
    // A number outside the file ends here, before emptyVendorFiles could make files for a vendor
    // that does not exist.
    if (!inFile(step, s, n)) return;
    // The record goes first, so the files of a vendor are never emptied
    // while its record stays.
    step.putRecord(vendorFilePath(s), kLength, n, core::encodeRecord(openVendorSlot()));
    emptyVendorFiles(step, s, n);
}

void deleteVendor(const core::Session& s, int n) {
    inOwnStep(s.root(), "Delete vendor", [&](core::WriteStep& step) { deleteVendor(step, s, n); });
}

core::fs::path vendorFolder(const core::Session& s, std::string_view usaFolder) { return s.accountFolder(usaFolder); }

// Files that are missing are made empty, so the same function serves a new vendor and a deleted
// one. It does not check that n is a record of the file; its callers do.
void emptyVendorFiles(core::WriteStep& step, const core::Session& s, int n) {
    core::emptyVendorOpenItems(step, s, n);
    planAccountFile(step, exceptionFile(s, n));
}

void emptyVendorFiles(const core::Session& s, int n) {
    inOwnStep(s.root(), "Vendor files", [&](core::WriteStep& step) { emptyVendorFiles(step, s, n); });
}

// Deposits come in as negative balances, so they lower the sum: invoices of 250 and 90.5 with a
// deposit of 40 give 300.5.
double vendorBalance(const core::Session& s, int n) { return core::vendorBalanceOf(core::readVendorOpenItems(s, n)); }

} // namespace masters
