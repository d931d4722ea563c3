#include "core/recordcodec.h"

#include <cstdio>

namespace core {
namespace detail {

std::string describeFloat(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.7g", static_cast<double>(v));
    return b;
}

std::string describeDouble(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}

} // namespace detail

std::string describeLine(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [n, v] : fields) {
        if (!out.empty()) out += " | ";
        out += n + "=[" + v + "]";
    }
    return out;
}

} // namespace core
