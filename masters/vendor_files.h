#pragma once
// The vendor file and each vendor's two per-vendor files.
//
// A vendor is one 272-byte record of "VENDOR.dat" (World "VENDORI01.dat");
// its number is its record number. Vendor n owns "n.ven" in vendors (open
// items, core/vendor_open_items.h) and "n.txt" in vendwks (cost
// exceptions), named by all the digits
// of n (World folders with the suffix I01). The file and folders follow the
// session's edition. The functions reach the files by full path and leave
// the session's current folder and file slots as they found them.
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "core/write_step.h"
#include "masters/master_files.h"

namespace masters {

// The record a delete leaves: Name "OPEN", AlphaCode "O", CompanyNumber
// and the other texts blank, the 24 amounts 0.
core::VendorRecord openVendorSlot();

core::fs::path vendorFilePath(const core::Session& s);
// Records in the file (0 when missing).
int vendorCount(const core::Session& s);
// Record n, 1 <= n <= count; throws core::RuntimeError otherwise.
core::VendorRecord readVendor(const core::Session& s, int n);
// Every record in file order (element 0 is vendor 1), OPEN slots included.
std::vector<core::VendorRecord> readAllVendors(const core::Session& s);
// Every record's stored name (padded to 25) in file order, OPEN slots
// included, read in the records' bytes: nothing else is decoded.
std::vector<std::string> vendorNames(const core::Session& s);
// Rewrites record n in place (1 <= n <= count); throws
// core::RuntimeError(BadRecord) for any other n.
void writeVendor(const core::Session& s, int n, const core::VendorRecord& r);
void writeVendor(core::WriteStep& step, const core::Session& s, int n, const core::VendorRecord& r);

// The first vendor (OPEN slots included) whose stored 25-character name
// begins with `typed`, with case and trailing blanks; 0 when none, when
// `typed` is empty or longer than 25.
int findVendorByNamePrefix(const core::Session& s, std::string_view typed);
// The first vendor whose stored name equals `name` padded to 25; 0 when none.
int findVendorByName(const core::Session& s, std::string_view name);
// The same vendor for a step that follows a pick by name which found
// `picked`: `picked` while its record, read alone, still bears the name;
// otherwise the first vendor of that name (findVendorByName).
int pickedVendor(const core::Session& s, std::string_view name, int picked);
// Vendors whose alpha code is `letter`, in file order (OPEN slots under "O").
std::vector<int> findVendorsByAlpha(const core::Session& s, char letter);
// The same vendors with their stored names, from one reading of the file.
std::vector<FoundRecord> vendorsByAlpha(const core::Session& s, char letter);

// The ten text members a vendor screen edits; the amounts are not here.
struct VendorTexts {
    std::string Name, Address, Address2, CityStateZip, Phone, Fax, CompanyNumber, Terms, Notes, AlphaCode;
};
VendorTexts vendorTexts(const core::VendorRecord& r);

// Adds a vendor from the ten texts (each cut to its width, the 24 amounts
// 0) as number count + 1, in one write step: its two files made empty
// first (the folders too when missing), the record last; a failure leaves
// every file as it was and throws core::RuntimeError naming the file or
// folder. Throws core::RuntimeError(Refused) when the file already holds
// 32767 records. Returns the new number.
int appendVendor(const core::Session& s, const VendorTexts& t);
int appendVendor(core::WriteStep& step, const core::Session& s, const VendorTexts& t);
// Replaces the ten texts of record n as the file holds it (read under the
// step's lock), keeping its amounts; nothing when n is not a record of the
// file.
void changeVendor(const core::Session& s, int n, const VendorTexts& t);
void changeVendor(core::WriteStep& step, const core::Session& s, int n, const VendorTexts& t);
// Makes record n an OPEN slot, then empties its two files; nothing when n
// is not a record of the file. Balances are not tested, and the files'
// contents are not read.
void deleteVendor(const core::Session& s, int n);
void deleteVendor(core::WriteStep& step, const core::Session& s, int n);

// The folder "vendors" or "vendwks" (USA names) of the session's edition.
core::fs::path vendorFolder(const core::Session& s, std::string_view usaFolder);
// Plans both files of vendor n made or emptied (the open items through
// core/vendor_open_items.h), making missing folders; or a step of its own.
void emptyVendorFiles(const core::Session& s, int n);
void emptyVendorFiles(core::WriteStep& step, const core::Session& s, int n);

// What vendor n owes: the sum of the balances due of its open items
// (core/vendor_open_items.h); 0 for an empty or missing file. Throws
// core::RuntimeError naming the file when it ends inside an item.
double vendorBalance(const core::Session& s, int n);

} // namespace masters
