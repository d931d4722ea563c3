#pragma once
// Fixed-length record codec. A record struct lists its members in file order
// through a visit(V&) template:
//
//   struct GlAccountRecord {
//       static constexpr std::size_t length = 40;
//       FixedText<6> Number; float MonthBalance; ...
//       template <class V> void visit(V& v) {
//           v("Number", Number); v("MonthBalance", MonthBalance); ...
//       }
//   };
//
// Members are packed in that order with no gaps: FixedText<N> as N bytes of
// Windows-1252 text, int16_t as 2 bytes, float 4 and double 8 bytes, all
// little-endian. encodeRecord/decodeRecord/describeRecord work on any such
// struct; the packed size must equal `length`.
//
// Values no writer stores. A float or double member that is NaN or
// infinite, and a number kept as text (a member the record lists in its
// numberTexts(v), read by its leading number) that does not fit a Single,
// are damage: decoding throws RuntimeError(BadRecord) naming the member
// ("CurrentWages is not a number", "SalesMoney(4) is infinite", "OnHand
// \"9E99\" does not fit a single-precision number"), preceded by the file
// and the record when the reader gives its place: "Payroll.dat: record 3,
// CurrentWages is not a number". Such a value is never used: the walk,
// posting, total or print that meets it stops there. Encoding refuses the
// same values (RuntimeError(Overflow), "Overflow: CurrentWages is not a
// number"), so nothing writes them. The check costs a compare a float while
// decoding (a number text is read only when it holds an exponent).
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/fixedtext.h"

namespace core {

using Bytes = std::string;  // raw bytes, one char a byte

// Where decoded bytes come from, for naming a value no writer stores: the
// file as messages name it and the record's number.
struct RecordPlace {
    const std::string& file;
    int record = 0;
};

// Whether the leading number of a text fits a Single (a text that is no
// number reads 0 and fits).
bool numberTextFits(std::string_view text);

namespace detail {

// What is wrong with a member's value, or nullptr when nothing is.
inline const char* floatFault(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    if ((bits & 0x7f800000u) != 0x7f800000u) return nullptr;
    return (bits & 0x007fffffu) ? "is not a number" : "is infinite";
}
inline const char* doubleFault(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    if ((bits & 0x7ff0000000000000u) != 0x7ff0000000000000u) return nullptr;
    return (bits & 0x000fffffffffffffu) ? "is not a number" : "is infinite";
}
inline const char* numberTextFault(std::string_view text) {
    // Only a text with an exponent (E or D), or of more digits than a
    // Single's range has, can read beyond it: the rest is not read.
    bool exponent = text.size() > 38;
    for (char c : text) exponent |= (c | 0x20) == 'e' || (c | 0x20) == 'd';
    if (!exponent) [[likely]]
        return nullptr;
    return numberTextFits(text) ? nullptr : "does not fit a single-precision number";
}
// The member and what is wrong with it: "OnHand \"9E99\" does not fit ...".
std::string memberFault(const char* member, std::string_view text, const char* fault);
[[noreturn]] void throwBadValue(const RecordPlace* place, const char* member, std::string_view text,
                                const char* fault);
[[noreturn]] void throwUnstorable(const char* member, std::string_view text, const char* fault);

struct Packer {
    Bytes out;
    template <std::size_t N> void operator()(const char*, const FixedText<N>& t) { out += t.str(); }
    void operator()(const char*, const int16_t& v) { put(&v, 2); }
    void operator()(const char* name, const float& v) {
        if (const char* f = floatFault(v)) throwUnstorable(name, {}, f);
        put(&v, 4);
    }
    void operator()(const char* name, const double& v) {
        if (const char* f = doubleFault(v)) throwUnstorable(name, {}, f);
        put(&v, 8);
    }
    void put(const void* p, std::size_t n) {
        static_assert(std::endian::native == std::endian::little, "little-endian host expected");
        out.append(static_cast<const char*>(p), n);
    }
};

struct Unpacker {
    std::string_view in;
    const RecordPlace* place = nullptr;
    bool check = true;  // false: every value as it stands (a dump of the file)
    std::size_t pos = 0;
    template <std::size_t N> void operator()(const char*, FixedText<N>& t) {
        need(N);
        t = in.substr(pos, N);
        pos += N;
    }
    void operator()(const char*, int16_t& v) { get(&v, 2); }
    void operator()(const char* name, float& v) {
        get(&v, 4);
        if (const char* f = floatFault(v); f && check) [[unlikely]]
            throwBadValue(place, name, {}, f);
    }
    void operator()(const char* name, double& v) {
        get(&v, 8);
        if (const char* f = doubleFault(v); f && check) [[unlikely]]
            throwBadValue(place, name, {}, f);
    }
    void get(void* p, std::size_t n) {
        need(n);
        std::memcpy(p, in.data() + pos, n);
        pos += n;
    }
    void need(std::size_t n) {
        if (pos + n > in.size())
            throw RuntimeError(ErrorKind::BadRecord, "", "record is shorter than its layout");
    }
};

struct Sizer {
    std::size_t size = 0;
    template <std::size_t N> void operator()(const char*, const FixedText<N>&) { size += N; }
    void operator()(const char*, const int16_t&) { size += 2; }
    void operator()(const char*, const float&) { size += 4; }
    void operator()(const char*, const double&) { size += 8; }
};

// Finds the member at one address: its offset in the packed record.
struct Locator {
    const void* want;
    std::size_t offset = 0, size = 0;
    bool found = false;
    template <class T> void operator()(const char*, const T& m) {
        if (found) return;
        Sizer s;
        s(nullptr, m);
        if (static_cast<const void*>(&m) == want) {
            size = s.size;
            found = true;
        } else {
            offset += s.size;
        }
    }
};

std::string describeFloat(float v);
std::string describeDouble(double v);

struct Describer {
    std::vector<std::pair<std::string, std::string>> fields;
    template <std::size_t N> void operator()(const char* n, const FixedText<N>& t) {
        fields.emplace_back(n, t.str());
    }
    void operator()(const char* n, const int16_t& v) { fields.emplace_back(n, std::to_string(v)); }
    void operator()(const char* n, const float& v) { fields.emplace_back(n, describeFloat(v)); }
    void operator()(const char* n, const double& v) { fields.emplace_back(n, describeDouble(v)); }
};

} // namespace detail

template <class R> std::size_t packedSize() {
    R r{};
    detail::Sizer s;
    r.visit(s);
    return s.size;
}

// Where a member lies in the packed record, so that a walk can test it in
// the record's bytes without decoding the rest.
struct PackedField {
    std::size_t offset = 0, size = 0;
};

// The bytes of a member in a record's bytes; a text member keeps its padding.
inline std::string_view fieldOf(std::string_view record, PackedField f) { return record.substr(f.offset, f.size); }

template <class R, class M> PackedField packedField(M R::*member) {
    R r{};
    detail::Locator l{&(r.*member)};
    r.visit(l);
    if (!l.found) throw std::logic_error("member is not part of the record's layout");
    return {l.offset, l.size};
}

namespace detail {
// The numbers a record keeps as text, listed by its numberTexts(v) (an
// item's cost, on hand, reorder point and weight): each must read, by its
// leading number, as a Single.
template <class R, class Fault> void checkNumberTexts(const R& r, Fault&& fault) {
    if constexpr (requires { r.numberTexts(fault); }) {
        r.numberTexts([&](const char* name, const auto& t) {
            if (const char* f = numberTextFault(t.str())) fault(name, t.str(), f);
        });
    }
}
} // namespace detail

// Into `out`, whose storage a walk that encodes record after record keeps.
template <class R> void encodeRecordInto(const R& r, Bytes& out) {
    detail::checkNumberTexts(r, detail::throwUnstorable);
    detail::Packer p;
    p.out = std::move(out);
    p.out.clear();
    const_cast<R&>(r).visit(p);
    out = std::move(p.out);
}
template <class R> Bytes encodeRecord(const R& r) {
    Bytes out;
    encodeRecordInto(r, out);
    return out;
}

// Throws RuntimeError(BadRecord) when the bytes are fewer than the layout,
// and for a value no writer stores (see above), named with `place` when
// given. Readers of record files decode through RecordImage, RecordStream
// and RecordFile (core/recordscan.h, core/recordfile.h), which give it.
template <class R> void decodeRecordInto(R& r, std::string_view bytes, const RecordPlace* place = nullptr);
template <class R> R decodeRecord(std::string_view bytes, const RecordPlace* place = nullptr) {
    R r{};
    decodeRecordInto(r, bytes, place);
    return r;
}
// Decodes into an existing record, every member overwritten; a walk that
// decodes record after record into one keeps its text storage.
template <class R> void decodeRecordInto(R& r, std::string_view bytes, const RecordPlace* place) {
    detail::Unpacker u{bytes, place};
    r.visit(u);
    detail::checkNumberTexts(r, [place](const char* name, std::string_view text, const char* fault) {
        detail::throwBadValue(place, name, text, fault);
    });
}

// The error of a record decoded without its place, named with it: a walk
// that hands a record's bytes to code that decodes them catches what it
// throws and names the file and record ("Customer.dat: record 4, SspPercent
// is not a number"). Any other error is returned as it is.
RuntimeError placedError(const RuntimeError& e, const RecordPlace& place);

// name=value pairs in file order; text members keep their padding.
template <class R> std::vector<std::pair<std::string, std::string>> describeRecord(const R& r) {
    detail::Describer d;
    const_cast<R&>(r).visit(d);
    return d.fields;
}

// One line a record: name=[value] pairs separated by " | ".
std::string describeLine(const std::vector<std::pair<std::string, std::string>>& fields);

} // namespace core
