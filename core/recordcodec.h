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

namespace detail {

struct Packer {
    Bytes out;
    template <std::size_t N> void operator()(const char*, const FixedText<N>& t) { out += t.str(); }
    void operator()(const char*, const int16_t& v) { put(&v, 2); }
    void operator()(const char*, const float& v) { put(&v, 4); }
    void operator()(const char*, const double& v) { put(&v, 8); }
    void put(const void* p, std::size_t n) {
        static_assert(std::endian::native == std::endian::little, "little-endian host expected");
        out.append(static_cast<const char*>(p), n);
    }
};

struct Unpacker {
    std::string_view in;
    std::size_t pos = 0;
    template <std::size_t N> void operator()(const char*, FixedText<N>& t) {
        need(N);
        t = in.substr(pos, N);
        pos += N;
    }
    void operator()(const char*, int16_t& v) { get(&v, 2); }
    void operator()(const char*, float& v) { get(&v, 4); }
    void operator()(const char*, double& v) { get(&v, 8); }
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

template <class R> Bytes encodeRecord(const R& r) {
    detail::Packer p;
    const_cast<R&>(r).visit(p);
    return p.out;
}

// Throws RuntimeError(BadRecord) when the bytes are fewer than the layout.
template <class R> R decodeRecord(std::string_view bytes) {
    R r{};
    detail::Unpacker u{bytes};
    r.visit(u);
    return r;
}
// Decodes into an existing record, every member overwritten; a walk that
// decodes record after record into one keeps its text storage.
template <class R> void decodeRecordInto(R& r, std::string_view bytes) {
    detail::Unpacker u{bytes};
    r.visit(u);
}

// name=value pairs in file order; text members keep their padding.
template <class R> std::vector<std::pair<std::string, std::string>> describeRecord(const R& r) {
    detail::Describer d;
    const_cast<R&>(r).visit(d);
    return d.fields;
}

// One line a record: name=[value] pairs separated by " | ".
std::string describeLine(const std::vector<std::pair<std::string, std::string>>& fields);

} // namespace core
