#include "masters/vendor_files.h"

#include "core/errors.h"
#include "core/recordfile.h"
#include "core/recordscan.h"

namespace masters {

namespace {

core::RecordFile openFile(const core::Session& s) { return core::RecordFile(vendorFilePath(s), core::VendorRecord::length); }

void ensureVendorFolders(const core::Session& s) {
    ensureFolder(vendorFolder(s, "vendors"));
    ensureFolder(vendorFolder(s, "vendwks"));
}

core::fs::path openItemFile(const core::Session& s, int n) {
    return core::resolveName(vendorFolder(s, "vendors"), core::accountFileName(n, ".ven"));
}

core::fs::path exceptionFile(const core::Session& s, int n) {
    return core::resolveName(vendorFolder(s, "vendwks"), core::accountFileName(n, ".txt"));
}

// The vendor file and both files of vendor n can be written.
void requireVendorWritable(const core::Session& s, const core::fs::path& vendorFile, int n) {
    core::requireWritable(vendorFile);
    core::requireWritable(openItemFile(s, n));
    core::requireWritable(exceptionFile(s, n));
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
    // Everything that can be checked is checked before the first write, and
    // the record comes last: a failure on the way leaves the vendor file as
    // it was and the number free.
    core::fs::path file = vendorFilePath(s);
    int n = vendorCount(s) + 1;
    if (n > core::kMaxRecordNumber)
        throw core::RuntimeError(core::ErrorKind::Refused, file.filename().string(), "the vendor file is full");
    ensureVendorFolders(s);
    requireVendorWritable(s, file, n);
    emptyVendorFiles(s, n);
    core::VendorRecord r{};
    setTexts(r, t);
    return openFile(s).append(r);
}

void changeVendor(const core::Session& s, int n, const VendorTexts& t) {
    core::RecordFile f = openFile(s);
    if (n < 1 || n > f.count()) return;
    auto r = f.get<core::VendorRecord>(n);
    setTexts(r, t);
    f.put(n, r);
}

void deleteVendor(const core::Session& s, int n) {
    core::RecordFile f = openFile(s);
    if (n < 1 || n > f.count()) return;
    // Every file is checked first; the record goes first, so the files of a
    // vendor are never emptied while its record stays.
    ensureVendorFolders(s);
    requireVendorWritable(s, f.path(), n);
    f.put(n, openVendorSlot());
    emptyVendorFiles(s, n);
}

core::fs::path vendorFolder(const core::Session& s, std::string_view usaFolder) { return s.accountFolder(usaFolder); }

void emptyVendorFiles(const core::Session& s, int n) {
    ensureVendorFolders(s);
    writeWholeFile(openItemFile(s, n));
    writeWholeFile(exceptionFile(s, n));
}

double vendorBalance(const core::Session& s, int n) { return sumOpenItemBalances(openItemFile(s, n), 16, 5); }

} // namespace masters
