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
template <> inline core::fs::path masterFilePath<core::WorldCustomerRecord>(const core::Session& s) {
    return customerFilePath<core::WorldCustomerRecord>(s);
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

// Every record from 1 to the count, in record order, as its bytes:
// f(bytes, number). The file is read front to back once; onCount(count) is
// told the count before the first record (to make room for what the walk
// gathers). Leaves CurrentRecordNumber one past the count. Returns the
// count.
template <class R, class F, class C> int forEachRecordInOrder(core::Session& s, F&& f, C&& onCount) {
    core::RecordStream in(masterFilePath<R>(s), R::length);
    onCount(in.count());
    for (std::string_view b; in.next(b);) {
        s.CurrentRecordNumber = detail::counter(in.number());
        in.visit(b, f);
    }
    s.CurrentRecordNumber = detail::counter(in.number() + 1);
    return in.number();
}

// The same walk with each record decoded: f(record, number).
template <class R, class F, class C> int forEachInRecordOrder(core::Session& s, F&& f, C&& onCount) {
    R r{};
    return forEachRecordInOrder<R>(
        s,
        [&](std::string_view b, int n) {
            core::decodeRecordInto(r, b);
            f(static_cast<const R&>(r), n);
        },
        std::forward<C>(onCount));
}
template <class R, class F> int forEachInRecordOrder(core::Session& s, F&& f) {
    return forEachInRecordOrder<R>(s, std::forward<F>(f), [](int) {});
}

// The alpha order. One walk in record order gives each record's bytes to
// take(bytes, number, made), which adds what it makes of the record (a row,
// some lines, or nothing to leave it out) to `made`. Then the 26 passes:
// pass k takes, in record order, what was made of the records whose alpha
// code is letter k of AlphaOrderLetters (matched exactly, case and blanks
// included); a letter that stands twice takes its records twice. Leaves
// AlphaPass at 27 and CurrentRecordNumber one past the count, as 26 walks
// in record order would; `count` (when given) receives the count.
template <class T, class R, class Take>
std::vector<T> collectInAlphaOrder(core::Session& s, Take&& take, int* count = nullptr) {
    static_assert(decltype(R::AlphaCode)::width == 1, "an alpha code is one character");
    static const core::PackedField alpha = core::packedField(&R::AlphaCode);
    auto codeOf = [](const core::FixedText<1>& c) { return static_cast<unsigned char>(c.str()[0]); };
    std::vector<T> made;
    std::vector<unsigned char> codes;  // the alpha code of the record each value was made of
    const int n = forEachRecordInOrder<R>(
        s,
        [&](std::string_view b, int number) {
            take(b, number, made);
            codes.resize(made.size(), static_cast<unsigned char>(core::fieldOf(b, alpha)[0]));
        },
        [&](int records) {
            made.reserve(static_cast<std::size_t>(records));
            codes.reserve(static_cast<std::size_t>(records));
        });
    if (count) *count = n;

    std::array<int, 256> passesOf{};
    std::vector<std::size_t> order;  // the values in the order of the passes
    order.reserve(made.size());
    for (int pass = 1; pass <= 26; ++pass) {
        s.AlphaPass = static_cast<int16_t>(pass);
        const unsigned char letter = codeOf(s.AlphaOrderLetters[static_cast<std::size_t>(pass)]);
        ++passesOf[letter];
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == letter) order.push_back(i);
    }
    s.AlphaPass = 27;

    const bool eachOnce = order.size() == made.size() &&
                          std::all_of(codes.begin(), codes.end(), [&](unsigned char c) { return passesOf[c] == 1; });
    if (!eachOnce) {
        std::vector<T> out;
        out.reserve(order.size());
        for (std::size_t i : order) out.push_back(made[i]);
        return out;
    }
    // Every value once: each moves to its place, cycle by cycle.
    std::vector<bool> placed(made.size());
    for (std::size_t k = 0; k < made.size(); ++k) {
        if (placed[k]) continue;
        T held = std::move(made[k]);
        std::size_t j = k;
        while (order[j] != k) {
            made[j] = std::move(made[order[j]]);
            placed[j] = true;
            j = order[j];
        }
        made[j] = std::move(held);
        placed[j] = true;
    }
    return made;
}

} // namespace masters
