#pragma once
// The customer file and each customer's four per-customer files.
//
// A customer is one record of the edition's customer file ("Customer.dat",
// 425 bytes, or the World "CustomerI01.dat", 501 bytes); its number is its
// record number. Each customer n owns four files named by all the digits of
// n: "n.mon" in actsrec (open items), "n.txt" in custhist (item history),
// custwks (price exceptions) and custtxt (the 18-line address block); the
// World edition's folders carry the suffix I01.
//
// Every function takes the record type as its template argument, the USA
// record by default; the file and the folders follow from the record type,
// so a World screen calls the same functions with core::WorldCustomerRecord.
// The functions reach the files by full path and leave the session's
// current folder and file slots as they found them.
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "masters/master_files.h"

namespace masters {

// The record a delete leaves: Name and ShipName "OPEN", AlphaCode "O",
// SspPercent 0, every other text blank.
template <class R = core::CustomerRecord> R openCustomerSlot();

// The address block file's contents: "Customer", " ", the bill-to lines,
// " ", " ", "Ship to", " ", the ship-to lines, each at its member's full
// width and ended by CR LF (18 lines for both editions).
std::string customerAddressBlock(const core::CustomerRecord& r);
std::string customerAddressBlock(const core::WorldCustomerRecord& r);

// --- The customer file ----------------------------------------------------
template <class R = core::CustomerRecord> core::fs::path customerFilePath(const core::Session& s);
// Records in the file: its length divided by the record length (0 when missing).
template <class R = core::CustomerRecord> int customerCount(const core::Session& s);
// Record n, 1 <= n <= count; throws core::RuntimeError otherwise.
template <class R = core::CustomerRecord> R readCustomer(const core::Session& s, int n);
// Every record, in file order (element 0 is customer 1), OPEN slots included.
template <class R = core::CustomerRecord> std::vector<R> readAllCustomers(const core::Session& s);
// Rewrites record n in place (1 <= n <= count); touches no per-customer file.
template <class R = core::CustomerRecord> void writeCustomer(const core::Session& s, int n, const R& r);

// The name test of Add: the first customer (OPEN slots included) whose
// stored 25-character name begins with `typed`, compared with case and
// trailing blanks; 0 when none, when `typed` is empty or longer than 25.
template <class R = core::CustomerRecord> int findCustomerByNamePrefix(const core::Session& s, std::string_view typed);
// The first customer whose stored name equals `name` padded to 25; 0 when none.
template <class R = core::CustomerRecord> int findCustomerByName(const core::Session& s, std::string_view name);
// Customers whose alpha code is `letter`, in file order; OPEN slots (alpha
// code "O") are left out when `skipOpen`.
template <class R = core::CustomerRecord>
std::vector<int> findCustomersByAlpha(const core::Session& s, char letter, bool skipOpen);
// The same customers with their stored names, from one reading of the file.
template <class R = core::CustomerRecord>
std::vector<FoundRecord> customersByAlpha(const core::Session& s, char letter, bool skipOpen);

// Adds the customer as number count + 1: its four files first (the folders
// too when missing), the record last, once the customer file and every one
// of the four files were found writable; a failure leaves the customer file
// as it was and throws core::RuntimeError naming the file or folder. Throws
// core::RuntimeError(Refused) when the file already holds 32767 records.
// Returns the new number.
template <class R = core::CustomerRecord> int appendCustomer(const core::Session& s, const R& r);
// Makes record n an OPEN slot and empties its four files, once all five
// were found writable; nothing when n is not a record of the file.
// Balances are not tested, and the files' contents are not read.
template <class R = core::CustomerRecord> void deleteCustomer(const core::Session& s, int n);

// --- Per-customer files ----------------------------------------------------
// The folder of one kind ("actsrec", "custhist", "custwks", "custtxt" by
// their USA names) for the record type's edition.
template <class R = core::CustomerRecord> core::fs::path customerFolder(const core::Session& s, std::string_view usaFolder);
// Creates (or cuts to nothing) the three empty files of customer n and
// writes its address block from `r`, creating missing folders.
template <class R = core::CustomerRecord> void createCustomerFiles(const core::Session& s, int n, const R& r);
// Empties the four files of customer n (none is removed), creating missing
// folders and files.
template <class R = core::CustomerRecord> void emptyCustomerFiles(const core::Session& s, int n);

// What customer n owes: the sum of the balances due of "n.mon", read
// through core/open_items.h; 0 for an empty or missing file. A file that
// ends inside an item throws core::RuntimeError naming it.
template <class R = core::CustomerRecord> double customerBalance(const core::Session& s, int n);

} // namespace masters
