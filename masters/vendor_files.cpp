#include "masters/vendor_files.h"

#include "core/errors.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "core/vendor_open_items.h"
#include "core/write_step.h"

namespace masters {

namespace {

core::RecordFile openFile(const core::Session& s) { return core::RecordFile(vendorFilePath(s), core::VendorRecord::length); }

core::fs::path exceptionFile(const core::Session& s, int n) {
    return core::resolveName(vendorFolder(s, "vendwks"), core::accountFileName(n, ".txt"));
}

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

core::VendorRecord openVendorSlot() {
    core::VendorRecord r{};
    r.Name = "OPEN";
    r.AlphaCode = "O";
    return r;
}

core::fs::path vendorFilePath(const core::Session& s) { return s.dataPath("VENDOR.dat"); }

int vendorCount(const core::Session& s) {
    auto p = vendorFilePath(s);
    if (!core::fileExists(p)) return 0;
    return core::RecordFile(p, core::VendorRecord::length, false).count();
}

core::VendorRecord readVendor(const core::Session& s, int n) { return openFile(s).get<core::VendorRecord>(n); }

std::vector<core::VendorRecord> readAllVendors(const core::Session& s) {
    return core::readAllRecords<core::VendorRecord>(vendorFilePath(s));
}

void writeVendor(const core::Session& s, int n, const core::VendorRecord& r) {
    core::RecordFile f = openFile(s);
    if (n < 1 || n > f.count())
        throw core::RuntimeError(core::ErrorKind::BadRecord, f.path().filename().string(),
                                 "record " + std::to_string(n) + " is not in the file");
    f.put(n, r);
}

int findVendorByNamePrefix(const core::Session& s, std::string_view typed) {
    return findByNamePrefix<core::VendorRecord>(vendorFilePath(s), typed);
}

int findVendorByName(const core::Session& s, std::string_view name) {
    return findByName<core::VendorRecord>(vendorFilePath(s), name);
}

std::vector<FoundRecord> vendorsByAlpha(const core::Session& s, char letter) {
    return findAllByAlpha<core::VendorRecord>(vendorFilePath(s), letter, false);
}

std::vector<int> findVendorsByAlpha(const core::Session& s, char letter) { return numbersOf(vendorsByAlpha(s, letter)); }

VendorTexts vendorTexts(const core::VendorRecord& r) {
    return {r.Name, r.Address, r.Address2, r.CityStateZip, r.Phone, r.Fax, r.CompanyNumber, r.Terms, r.Notes, r.AlphaCode};
}

int appendVendor(const core::Session& s, const VendorTexts& t) {
    // One step: the vendor's two files made empty first, the record last,
    // every write checked before the first; a failure leaves every file as
    // it was and the number free.
    core::WriteStep step(s.root(), "Add vendor");
    const core::fs::path file = vendorFilePath(s);
    int n = step.plannedRecordCount(file, core::VendorRecord::length) + 1;
    if (n > core::kMaxRecordNumber)
        throw core::RuntimeError(core::ErrorKind::Refused, file.filename().string(), "the vendor file is full");
    emptyVendorFiles(step, s, n);
    core::VendorRecord r{};
    setTexts(r, t);
    step.putRecord(file, core::VendorRecord::length, n, core::encodeRecord(r));
    step.commit();
    return n;
}

void changeVendor(const core::Session& s, int n, const VendorTexts& t) {
    core::RecordFile f = openFile(s);
    if (n < 1 || n > f.count()) return;
    auto r = f.get<core::VendorRecord>(n);
    setTexts(r, t);
    f.put(n, r);
}

void deleteVendor(const core::Session& s, int n) {
    if (n < 1 || n > vendorCount(s)) return;
    // One step: the record goes first, so the files of a vendor are never
    // emptied while its record stays.
    core::WriteStep step(s.root(), "Delete vendor");
    step.putRecord(vendorFilePath(s), core::VendorRecord::length, n, core::encodeRecord(openVendorSlot()));
    emptyVendorFiles(step, s, n);
    step.commit();
}

core::fs::path vendorFolder(const core::Session& s, std::string_view usaFolder) { return s.accountFolder(usaFolder); }

void emptyVendorFiles(core::WriteStep& step, const core::Session& s, int n) {
    core::emptyVendorOpenItems(step, s, n);
    step.makeFolder(vendorFolder(s, "vendwks"));
    step.empty(exceptionFile(s, n));
}

void emptyVendorFiles(const core::Session& s, int n) {
    core::WriteStep step(s.root(), "Vendor files");
    emptyVendorFiles(step, s, n);
    step.commit();
}

double vendorBalance(const core::Session& s, int n) { return core::vendorBalanceOf(core::readVendorOpenItems(s, n)); }

} // namespace masters
