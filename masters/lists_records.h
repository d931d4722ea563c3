#pragma once
// How the lists and sorts walk a master file: in record order, or in the
// 26 passes of the alpha order, on the shared counters CurrentRecordNumber
// and AlphaPass. The caller opens the file in slot 1 first
// (OpenCustomerFile or OpenVendorFile, which create a missing file). Each
// walk reads the file once, front to back (core::RecordStream), decoding
// record after record into one buffer; the next walk reads it afresh.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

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
// The file is read front to back once. Leaves CurrentRecordNumber one past
// the count. Returns the count.
template <class R, class F> int forEachInRecordOrder(core::Session& s, F&& f) {
    core::RecordStream in(masterFilePath<R>(s), R::length);
    R r{};
    for (std::string_view b; in.next(b);) {
        s.CurrentRecordNumber = detail::counter(in.number());
        core::decodeRecordInto(r, b);
        f(static_cast<const R&>(r), in.number());
    }
    s.CurrentRecordNumber = detail::counter(in.number() + 1);
    return in.number();
}

// The alpha order. One walk in record order gives each record to
// take(record, number, group), which adds what it makes of it (a row, some
// lines, or nothing to leave it out) to the group of the record's alpha
// code. Then the 26 passes: pass k appends to the result the group of
// letter k of AlphaOrderLetters (matched exactly, case and blanks
// included); a letter that stands twice gives its group twice. Leaves
// AlphaPass at 27 and CurrentRecordNumber one past the count, as 26 walks
// in record order would; `count` (when given) receives the count.
template <class T, class R, class Take>
std::vector<T> collectInAlphaOrder(core::Session& s, Take&& take, int* count = nullptr) {
    static_assert(decltype(R::AlphaCode)::width == 1, "an alpha code is one character");
    std::array<std::vector<T>, 256> groups;
    auto codeOf = [](const core::FixedText<1>& c) { return static_cast<unsigned char>(c.str()[0]); };
    auto letterOf = [&s, &codeOf](int pass) { return codeOf(s.AlphaOrderLetters[static_cast<std::size_t>(pass)]); };
    const int n =
        forEachInRecordOrder<R>(s, [&](const R& r, int number) { take(r, number, groups[codeOf(r.AlphaCode)]); });
    std::array<int, 256> passesLeft{};
    for (int pass = 1; pass <= 26; ++pass) ++passesLeft[letterOf(pass)];
    std::vector<T> out;
    for (int pass = 1; pass <= 26; ++pass) {
        s.AlphaPass = static_cast<int16_t>(pass);
        std::vector<T>& group = groups[letterOf(pass)];
        if (--passesLeft[letterOf(pass)] == 0)  // its last pass: the group moves
            out.insert(out.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
        else
            out.insert(out.end(), group.begin(), group.end());
    }
    s.AlphaPass = 27;
    if (count) *count = n;
    return out;
}

} // namespace masters
