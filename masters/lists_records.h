#pragma once
// How the lists and sorts walk a master file: in record order, or in the
// 26 passes of the alpha order, on the shared counters CurrentRecordNumber
// and AlphaPass. The caller opens the file in slot 1 first
// (OpenCustomerFile or OpenVendorFile, which create a missing file). Each
// walk reads the file once (core::RecordImage) and decodes its records from
// memory; the next walk reads it afresh.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/recordscan.h"
#include "core/records.h"
#include "core/session.h"
#include "masters/customer_files.h"
#include "masters/vendor_files.h"

namespace masters {

// The master file of a record type.
template <class R> core::fs::path masterFilePath(const core::Session& s);
template <> inline core::fs::path masterFilePath<core::CustomerRecord>(const core::Session& s) {
    return customerFilePath<core::CustomerRecord>(s);
}
template <> inline core::fs::path masterFilePath<core::VendorRecord>(const core::Session& s) {
    return vendorFilePath(s);
}

// Reads the 26 letters of "SortAlphaDat.Dat" into AlphaOrderLetters(1..26),
// each value cut to its first character (an empty value is a blank). Slot 1
// is closed first, as the letters are read through it. A missing file or
// one of fewer than 26 values throws, before anything is listed or printed.
void readAlphaOrderLetters(core::Session& s);

namespace detail {
inline int16_t counter(int n) { return static_cast<int16_t>(std::min(n, static_cast<int>(INT16_MAX))); }
} // namespace detail

// Every record from 1 to the count, in record order: f(record, number).
// Leaves CurrentRecordNumber one past the count. Returns the count.
template <class R, class F> int forEachInRecordOrder(core::Session& s, F&& f) {
    const core::RecordImage img(masterFilePath<R>(s), R::length);
    int n = 1;
    for (; n <= img.count(); ++n) {
        s.CurrentRecordNumber = detail::counter(n);
        f(img.get<R>(n), n);
    }
    s.CurrentRecordNumber = detail::counter(n);
    return img.count();
}

// The 26 passes of the alpha order: pass k visits, in record order, the
// records whose alpha code equals letter k of AlphaOrderLetters (exactly,
// case and blanks included): f(record, number). A letter that stands twice
// visits its records twice. The passes run over one reading of the file;
// each tests the alpha codes in the bytes and decodes only the records it
// visits. Leaves AlphaPass at 27 and CurrentRecordNumber one past the
// count, as 26 walks in record order would. Returns the count.
template <class R, class F> int forEachInAlphaOrder(core::Session& s, F&& f) {
    static const core::PackedField alpha = core::packedField(&R::AlphaCode);
    const core::RecordImage img(masterFilePath<R>(s), R::length);
    for (int pass = 1; pass <= 26; ++pass) {
        s.AlphaPass = static_cast<int16_t>(pass);
        const std::string letter = s.AlphaOrderLetters[static_cast<std::size_t>(pass)].str();
        for (int n = 1; n <= img.count(); ++n) {
            if (img.field(n, alpha) != letter) continue;
            s.CurrentRecordNumber = detail::counter(n);
            f(img.get<R>(n), n);
        }
        s.CurrentRecordNumber = detail::counter(img.count() + 1);
    }
    s.AlphaPass = 27;
    return img.count();
}

} // namespace masters
