/*
 * Decides whether a number text fits a Single, words the faults of damaged members and formats
 * values and records as text. The templates of core/recordcodec.h call in here. One wording of a
 * fault serves both directions: BadRecord while decoding, Overflow while encoding.
 */
#include "core/recordcodec.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "core/numbers.h"

namespace core {

bool numberTextFits(std::string_view text) {
    try {
        return std::fabs(val(text)) <= FLT_MAX;
    } catch (const RuntimeError&) {
        return false;  // beyond a double
    }
}

namespace detail {

std::string memberFault(const char* member, std::string_view text, const char* fault) {
    std::string out = member;
    if (!text.empty()) out += " \"" + trimBoth(text) + "\"";
    return out + " " + fault;
}

void throwBadValue(const RecordPlace* place, const char* member, std::string_view text, const char* fault) {
    // The empty file name marks the error as unplaced, which is what placedError looks for.
    if (!place) throw RuntimeError(ErrorKind::BadRecord, "", memberFault(member, text, fault));
    throw RuntimeError(ErrorKind::BadRecord, place->file,
                       "record " + std::to_string(place->record) + ", " + memberFault(member, text, fault));
}

void throwUnstorable(const char* member, std::string_view text, const char* fault) {
    throw RuntimeError(ErrorKind::Overflow, "", "Overflow: " + memberFault(member, text, fault));
}

std::string describeFloat(float v) {
    char b[32];
    // Seven significant digits hide the noise of widening to double: 0.1f prints as 0.1, not
    // 0.100000001.
    std::snprintf(b, sizeof b, "%.7g", static_cast<double>(v));
    return b;
}

std::string describeDouble(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}

} // namespace detail

RuntimeError placedError(const RuntimeError& e, const RecordPlace& place) {
    // An error that already names a file is left alone, so the record number is not put in front
    // twice.
    if (e.kind() != ErrorKind::BadRecord || !e.file().empty()) return e;
    return RuntimeError(ErrorKind::BadRecord, place.file, "record " + std::to_string(place.record) + ", " + e.what());
}

std::string describeLine(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [n, v] : fields) {
        if (!out.empty()) out += " | ";
        out += n + "=[" + v + "]";
    }
    return out;
}

} // namespace core
