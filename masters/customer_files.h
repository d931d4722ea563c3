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
//
// Writes. Add, Change and Delete are each one write step (core/write_step.h):
// the functions without a step argument are the whole step, named after what
// the user did ("Add customer", "Change customer", "Delete customer"); the
// overloads that take a core::WriteStep plan their writes into a larger step
// of the caller's, which commits it. Every write is checked before the
// first; a failure leaves every file as it was and throws
// core::RuntimeError naming the file or folder.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records.h"
#include "core/session.h"
#include "masters/master_files.h"

namespace masters {

// --- The record type of an edition -------------------------------------------
// Calls `f` with the customer record type of the edition as a
// std::type_identity tag (core::CustomerRecord in the USA edition,
// core::WorldCustomerRecord in the World edition) and returns what it
// returns, so that a screen running in either program names the record type
// once, where it reads or writes customers:
//     withCustomerRecord(s, [&]<class R>(std::type_identity<R>) { return customerCount<R>(s); });
// A template of this file called without its record type reads the USA
// file; every screen the World program registers goes through here instead.
template <class F> decltype(auto) withCustomerRecord(core::Edition e, F&& f) {
    if (e == core::Edition::World) return std::forward<F>(f)(std::type_identity<core::WorldCustomerRecord>{});
    return std::forward<F>(f)(std::type_identity<core::CustomerRecord>{});
}
template <class F> decltype(auto) withCustomerRecord(const core::Session& s, F&& f) {
    return withCustomerRecord(s.edition(), std::forward<F>(f));
}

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
// Rewrites record n in place (1 <= n <= count); touches no per-customer
// file. Throws core::RuntimeError(BadRecord) for any other n.
template <class R = core::CustomerRecord> void writeCustomer(const core::Session& s, int n, const R& r);
template <class R = core::CustomerRecord>
void writeCustomer(core::WriteStep& step, const core::Session& s, int n, const R& r);

// The name test of Add: the first customer (OPEN slots included) whose
// stored 25-character name begins with `typed`, compared with case and
// trailing blanks; 0 when none, when `typed` is empty or longer than 25.
template <class R = core::CustomerRecord> int findCustomerByNamePrefix(const core::Session& s, std::string_view typed);
// The first customer whose stored name equals `name` padded to 25; 0 when none.
// What a walk of a settled file found (core::settledStamp) is kept with the
// file's stamp: the next look-up of the same name, while the file keeps that
// stamp, reads that record alone and compares its name (or, when no customer
// carried it, reads nothing) instead of walking the file; a write to the
// file since, or a name that no longer matches, walks it again.
template <class R = core::CustomerRecord> int findCustomerByName(const core::Session& s, std::string_view name);
// Customers whose alpha code is `letter`, in file order; OPEN slots (alpha
// code "O") are left out when `skipOpen`.
template <class R = core::CustomerRecord>
std::vector<int> findCustomersByAlpha(const core::Session& s, char letter, bool skipOpen);
// The same customers with their stored names, from one reading of the file.
template <class R = core::CustomerRecord>
std::vector<FoundRecord> customersByAlpha(const core::Session& s, char letter, bool skipOpen);

// Adds the customer as number count + 1 (the count as the step leaves the
// file so far): its four files first, each after its folder when that is
// missing, the record last. Throws core::RuntimeError(Refused) when the file
// already holds 32767 records. Returns the new number.
template <class R = core::CustomerRecord> int appendCustomer(const core::Session& s, const R& r);
template <class R = core::CustomerRecord> int appendCustomer(core::WriteStep& step, const core::Session& s, const R& r);
// Makes record n an OPEN slot, then empties its four files (made empty
// where missing, in folders made where missing); nothing when n is not a
// record of the file. Balances are not tested, and the files' contents are
// not read.
template <class R = core::CustomerRecord> void deleteCustomer(const core::Session& s, int n);
template <class R = core::CustomerRecord> void deleteCustomer(core::WriteStep& step, const core::Session& s, int n);

// --- Per-customer files ----------------------------------------------------
// The folder of one kind ("actsrec", "custhist", "custwks", "custtxt" by
// their USA names) for the record type's edition.
template <class R = core::CustomerRecord> core::fs::path customerFolder(const core::Session& s, std::string_view usaFolder);
// The four files of customer n, in the order they are made: "n.mon" in
// actsrec, "n.txt" in custhist, custwks and custtxt.
template <class R = core::CustomerRecord> std::vector<core::fs::path> customerFiles(const core::Session& s, int n);
// Plans the three empty files of customer n (an existing one cut to
// nothing) and its address block from `r`, making missing folders.
template <class R = core::CustomerRecord>
void createCustomerFiles(core::WriteStep& step, const core::Session& s, int n, const R& r);
// Plans the four files of customer n emptied (none is removed), making
// missing folders and files.
template <class R = core::CustomerRecord> void emptyCustomerFiles(core::WriteStep& step, const core::Session& s, int n);

// What customer n owes: the sum of the balances due of "n.mon", read
// through core/open_items.h; 0 for an empty or missing file. A file that
// ends inside an item throws core::RuntimeError naming it.
template <class R = core::CustomerRecord> double customerBalance(const core::Session& s, int n);

} // namespace masters
