#pragma once
// How the lists and sorts walk a master file: in record order, or in the
// 26 passes of the alpha order, on the shared counters CurrentRecordNumber
// and AlphaPass. The caller opens the file in slot 1 first
// (OpenCustomerFile or OpenVendorFile, which create a missing file); the
// records are read one at a time through the master-file functions.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/records.h"
#include "core/session.h"
#include "masters/customer_files.h"
#include "masters/vendor_files.h"

namespace masters {

// Record n of the master file of a record type, and the file's record
// count (its length over the record length, rounded down).
template <class R> R readRecordAt(const core::Session& s, int n);
template <> inline core::CustomerRecord readRecordAt<core::CustomerRecord>(const core::Session& s, int n) {
    return readCustomer<core::CustomerRecord>(s, n);
}
template <> inline core::VendorRecord readRecordAt<core::VendorRecord>(const core::Session& s, int n) {
    return readVendor(s, n);
}
template <class R> int recordCount(const core::Session& s);
template <> inline int recordCount<core::CustomerRecord>(const core::Session& s) {
    return customerCount<core::CustomerRecord>(s);
}
template <> inline int recordCount<core::VendorRecord>(const core::Session& s) { return vendorCount(s); }

// Reads the 26 letters of "SortAlphaDat.Dat" into AlphaOrderLetters(1..26),
// each value cut to its first character (an empty value is a blank). Slot 1
// is closed first, as the letters are read through it. A missing file or
// one of fewer than 26 values throws, before anything is listed or printed.
void readAlphaOrderLetters(core::Session& s);

namespace detail {
inline int16_t counter(int n) { return static_cast<int16_t>(std::min(n, static_cast<int>(INT16_MAX))); }
} // namespace detail

// Every record from 1 to the count, in record order: f(record, number).
// Leaves CurrentRecordNumber one past the count.
template <class R, class F> void forEachInRecordOrder(core::Session& s, F&& f) {
    int count = recordCount<R>(s);
    int n = 1;
    for (; n <= count; ++n) {
        s.CurrentRecordNumber = detail::counter(n);
        f(readRecordAt<R>(s, n), n);
    }
    s.CurrentRecordNumber = detail::counter(n);
}

// The 26 passes of the alpha order: pass k takes the count afresh and
// visits, in record order, the records whose alpha code equals letter k of
// AlphaOrderLetters (exactly, case and blanks included): f(record, number).
// A letter that stands twice visits its records twice. `onRead(number)` sees
// every record read, listed or not. Leaves AlphaPass at 27.
template <class R, class F, class G> void forEachInAlphaOrder(core::Session& s, F&& f, G&& onRead) {
    for (int pass = 1; pass <= 26; ++pass) {
        s.AlphaPass = static_cast<int16_t>(pass);
        const core::FixedText<1> letter = s.AlphaOrderLetters[static_cast<std::size_t>(pass)];
        forEachInRecordOrder<R>(s, [&](const R& r, int n) {
            onRead(n);
            if (r.AlphaCode == letter) f(r, n);
        });
    }
    s.AlphaPass = 27;
}
template <class R, class F> void forEachInAlphaOrder(core::Session& s, F&& f) {
    forEachInAlphaOrder<R>(s, std::forward<F>(f), [](int) {});
}

} // namespace masters
